"""Things that stand in the scenes: plants, furniture, clue objects and the town's landmarks.
Each is drawn around its bottom centre at (0, 0) unless its docstring says otherwise."""

import palette as P
from svg import circle, element, ellipse, group, line, path, polygon, rect, shadow, stroke_path


def tree(height=360, crown=P.LEAF, crown_light=P.LEAF_LIGHT, snow=False):
    top = -height
    snowy = (ellipse(-20, top + 20, 100, 40, P.SNOW) + ellipse(60, top + 60, 60, 26, P.SNOW)) if snow else ""
    return group(
        shadow(0, 0, 110), rect(-22, -height * 0.5, 44, height * 0.5, P.TRUNK, rx=12),
        circle(-70, top + 130, 90, crown), circle(70, top + 130, 90, crown), circle(0, top + 90, 110, crown),
        circle(-30, top + 70, 50, crown_light, opacity=0.7), snowy,
    )


def bush(width=200, colour=P.LEAF, flowers=P.PINK):
    dots = "".join(circle(x, y, 10, flowers) for x, y in ((-50, -70), (10, -100), (60, -60), (-10, -40)))
    return group(ellipse(0, -50, width / 2, 60, colour), circle(-width / 4, -80, 50, colour),
                 circle(width / 4, -70, 46, colour), dots if flowers else "")


def flower(colour=P.PINK, height=60):
    petals = "".join(circle(12 * dx, -height + 12 * dy, 10, colour)
                     for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
    return group(line(0, 0, 0, -height, P.LEAF, 6), petals, circle(0, -height, 8, P.YELLOW))


def flower_row(x, y, count, spacing=70, colours=(P.PINK, P.GOLD, P.PURPLE, P.CORAL)):
    return "".join(group(flower(colours[i % len(colours)], 50 + 16 * (i % 3)), x=x + i * spacing, y=y)
                   for i in range(count))


def bench(width=360):
    slats = "".join(rect(-width / 2, -130 + i * 34, width, 22, P.WOOD, rx=6) for i in range(2))
    return group(shadow(0, 0, width / 2 + 20),
                 rect(-width / 2 + 20, -80, 20, 80, P.INK) + rect(width / 2 - 40, -80, 20, 80, P.INK),
                 rect(-width / 2, -90, width, 26, P.WOOD_DARK, rx=6), slats)


def basket(open_=True):
    lid = (path("M-70 -80 L -90 -150 L 60 -150 L 70 -80 Z", P.WOOD) if open_
           else rect(-74, -96, 148, 20, P.WOOD_DARK, rx=8))
    weave = "".join(line(-60 + i * 24, -80, -60 + i * 24, -10, P.WOOD_DARK, 4) for i in range(6))
    return group(lid, path("M-74 -80 L 74 -80 L 62 0 L -62 0 Z", P.GOLD_DARK), weave,
                 path("M-50 -80 Q 0 -160 50 -80", stroke=P.WOOD_DARK, stroke_width=10),
                 rect(-74, -84, 148, 14, P.CORAL, rx=6))


def bookshelf(width=420, height=560, shelves=4):
    shelf_height = height / shelves
    books = ""
    for s in range(shelves):
        x = -width / 2 + 20
        i = 0
        while x < width / 2 - 50:
            w = 22 + (s * 7 + i * 13) % 18
            h = shelf_height - 30 - (i * 11 + s * 5) % 26
            books += rect(x, -s * shelf_height - 14 - h, w, h, P.BOOK_COLOURS[(i + s * 3) % len(P.BOOK_COLOURS)], rx=4)
            x += w + 4
            i += 1
    boards = "".join(rect(-width / 2, -s * shelf_height - 14, width, 14, P.WOOD_DARK) for s in range(shelves))
    return group(shadow(0, 0, width / 2 + 20), rect(-width / 2 - 16, -height - 10, width + 32, height + 10, P.WOOD, rx=8),
                 books, boards)


def desk(width=520, height=200, colour=P.WOOD):
    return group(shadow(0, 0, width / 2), rect(-width / 2 + 20, -height, 30, height, P.WOOD_DARK),
                 rect(width / 2 - 50, -height, 30, height, P.WOOD_DARK),
                 rect(-width / 2, -height - 30, width, 36, colour, rx=8),
                 rect(-width / 2 + 60, -height + 6, width - 120, 90, colour, opacity=0.85))


def sock(colour, stripe=P.WHITE, rotate=0):
    return group(path("M0 0 L 0 -60 L 26 -60 L 26 -14 Q 60 -10 56 12 Q 30 22 0 0 Z", colour)
                 + rect(0, -60, 26, 10, stripe), rotate=rotate)


def box_of_socks(width=220):
    return group(shadow(0, 0, width / 2 + 10),
                 group(sock(P.CORAL), x=-60, y=-120, rotate=-15), group(sock(P.TEAL), x=-10, y=-126, rotate=10),
                 group(sock(P.PURPLE), x=40, y=-118, rotate=25),
                 rect(-width / 2, -120, width, 120, P.GOLD_DARK, rx=8), rect(-width / 2, -120, width, 20, P.GOLD, rx=6))


def pedestal_with_cushion(crown=False):
    jewel = (polygon([(-50, -276), (-40, -330), (-16, -296), (0, -340), (16, -296), (40, -330), (50, -276)], P.GOLD)
             + circle(0, -300, 8, P.CORAL)) if crown else ""
    return group(shadow(0, 0, 120), rect(-80, -230, 160, 230, P.STONE), rect(-100, -250, 200, 30, P.STONE_SHADE, rx=6),
                 rect(-100, -20, 200, 20, P.STONE_SHADE), ellipse(0, -262, 84, 22, P.RED), ellipse(0, -268, 70, 14, "#f06d64"),
                 jewel)


def painting(w, h, scene="hills"):
    art = {
        "hills": rect(0, 0, w, h, P.SKY_BOTTOM) + ellipse(w / 2, h, w * 0.7, h * 0.45, P.GRASS) + circle(w * 0.75, h * 0.3, h * 0.14, P.GOLD),
        "flower": rect(0, 0, w, h, P.CREAM) + group(flower(P.CORAL, h * 0.5), x=w / 2, y=h * 0.85, scale=1.6),
        "boat": rect(0, 0, w, h, P.SKY_BOTTOM) + rect(0, h * 0.65, w, h * 0.35, P.WATER)
        + polygon([(w * 0.3, h * 0.65), (w * 0.7, h * 0.65), (w * 0.62, h * 0.78), (w * 0.38, h * 0.78)], P.CORAL)
        + polygon([(w * 0.5, h * 0.2), (w * 0.5, h * 0.62), (w * 0.7, h * 0.62)], P.WHITE),
    }[scene]
    clip_id = f"painting-{scene}"
    clip = f'<clipPath id="{clip_id}"><rect x="0" y="0" width="{w}" height="{h}"/></clipPath>'
    return group(clip, rect(-16, -16, w + 32, h + 32, P.GOLD_DARK, rx=6), f'<g clip-path="url(#{clip_id})">{art}</g>')


def feather(colour=P.INK, tip=P.WHITE, rotate=-20):
    return group(path("M0 0 Q 20 -60 0 -120 Q -20 -60 0 0 Z", colour) + path("M0 -40 Q 14 -70 0 -120 Q -10 -80 0 -40 Z", tip)
                 + line(0, 10, 0, -110, P.GREY, 3), rotate=rotate)


def shop_shelf(width=520):
    toys = (circle(-180, -60, 40, P.CORAL) + path("M-220 -60 Q -180 -20 -140 -60", stroke=P.WHITE, stroke_width=6)
            + group(rect(-110, -100, 60, 100, P.GOLD, rx=6) + rect(-50, -70, 60, 70, P.TEAL, rx=6), x=0)
            + group(circle(120, -60, 40, "#c98a56") + circle(92, -102, 16, "#c98a56") + circle(148, -102, 16, "#c98a56")
                    + circle(120, -70, 26, "#c98a56") + circle(110, -76, 4, P.INK) + circle(130, -76, 4, P.INK)
                    + ellipse(120, -64, 9, 6, P.INK), x=0)
            + polygon([(190, 0), (210, -120), (230, 0)], P.PURPLE))
    return group(toys, rect(-width / 2, 0, width, 20, P.WOOD_DARK, rx=4))


def door_with_bell():
    """The shop door with its bell hung from a long red ribbon that ends in a plain knot."""
    return group(rect(-120, -520, 240, 520, P.TEAL, rx=16), rect(-90, -490, 180, 220, P.WATER_LIGHT, rx=10),
                 rect(-90, -250, 180, 220, P.TEAL, stroke="#23998b", stroke_width=8, rx=10),
                 circle(80, -260, 12, P.GOLD),
                 group(path("M-30 0 Q -30 -46 0 -50 Q 30 -46 30 0 Z", P.GOLD) + circle(0, 4, 9, P.GOLD_DARK),
                       x=150, y=-540),
                 line(150, -530, 150, -380, P.CORAL, 8), circle(150, -378, 8, P.CORAL))


def counter(width=760, colour=P.PINK):
    return group(shadow(0, 0, width / 2), rect(-width / 2, -260, width, 260, colour, rx=10),
                 rect(-width / 2 - 20, -280, width + 40, 34, P.WOOD, rx=10),
                 "".join(rect(-width / 2 + 30 + i * (width - 60) / 4, -220, (width - 60) / 4 - 20, 180,
                              P.WHITE, opacity=0.35, rx=8) for i in range(4)))


def doughnut(colour=P.PINK):
    sprinkles = "".join(rect(x, y, 12, 4, c, rx=2, transform=f"rotate({r} {x} {y})")
                        for x, y, c, r in ((-24, -10, P.GOLD, 30), (10, -22, P.TEAL, -20), (18, 4, P.SKY_BLUE, 60),
                                           (-12, 14, P.WHITE, -40)))
    return group(circle(0, 0, 44, "#e2a65e"), circle(0, -2, 38, colour), sprinkles, circle(0, 0, 14, P.WALL))


def cake_stand(count=3):
    return group(rect(-8, -70, 16, 70, P.GREY_LIGHT), ellipse(0, -70, 150, 18, P.WHITE), ellipse(0, 0, 70, 12, P.GREY_LIGHT),
                 "".join(group(doughnut(), x=-90 + i * 90, y=-120) for i in range(count)))


def bread_shelf(width=560):
    loaves = "".join(group(ellipse(0, -36, 60, 36, "#d99b57") + stroke_path("M-30 -50 L -20 -36 M 0 -56 L 10 -40 M 26 -52 L 34 -36", "#b57a3c", 5),
                           x=-width / 2 + 80 + i * 140) for i in range(4))
    return group(loaves, rect(-width / 2, 0, width, 18, P.WOOD_DARK, rx=4))


def cork_board(upside_down_card=True):
    # The order card shows a house, its number 6 and a doughnut, so a child can see at once when
    # the card hangs upside down: the roof points to the floor and the 6 reads as a 9.
    number = element("text", "6", x=8, y=34, fill=P.NAVY, font_family="sans-serif", font_size=96,
                     font_weight="bold", text_anchor="middle")
    card = group(rect(-110, -70, 220, 140, P.WHITE, rx=8)
                 + rect(-96, -4, 56, 44, P.CORAL) + polygon([(-104, -4), (-68, -42), (-32, -4)], P.NAVY)
                 + rect(-76, 16, 16, 24, P.GOLD) + number + group(doughnut(), x=76, y=4, scale=0.6),
                 rotate=180 if upside_down_card else 0)
    return group(rect(-220, -300, 440, 300, "#c69462", rx=12, stroke=P.WOOD_DARK, stroke_width=14),
                 group(card, x=-70, y=-150), circle(-70, -214, 9, P.RED),
                 group(rect(-50, -40, 100, 80, P.YELLOW, rx=4) + rect(-34, -20, 68, 8, P.GOLD_DARK), x=130, y=-210),
                 group(rect(-44, -35, 88, 70, P.SKY_BLUE, rx=4), x=136, y=-90))


def blackboard(width=640, height=320):
    drawings = (stroke_path("M60 240 L 140 120 L 220 240 Z", P.WHITE, 6)
                + circle(340, 160, 60, "none", stroke=P.YELLOW, stroke_width=6)
                + stroke_path("M460 220 Q 500 120 560 200", P.PINK, 6) + circle(500, 100, 16, P.WHITE))
    return group(rect(-20, -20, width + 40, height + 40, P.WOOD, rx=10), rect(0, 0, width, height, "#2f6b57", rx=6),
                 drawings, rect(40, height + 12, 120, 12, P.WHITE, rx=4))


def cage(door_open=True):
    bars = "".join(line(-110 + i * 22, -180, -110 + i * 22, -20, P.GREY, 5) for i in range(11))
    door = (polygon([(110, -120), (170, -130), (170, -50), (110, -40)], "none", stroke=P.GREY, stroke_width=6)
            if door_open else "")
    return group(shadow(0, 0, 140), rect(-130, -30, 260, 30, P.CORAL, rx=6), bars,
                 path("M-120 -180 Q 0 -250 120 -180 Z", P.GREY_LIGHT), door,
                 ellipse(-40, -44, 50, 14, P.GOLD, opacity=0.8))


def seeds(points, size=1):
    """Sunflower seeds lying on the floor, each at its (x, y)."""
    return "".join(group(ellipse(0, 0, 8, 5, P.INK) + ellipse(1, -1, 4, 2, P.GREY_LIGHT), x=x, y=y, rotate=(x * 7) % 180,
                         scale=size) for x, y in points)


def prints(points, kind, colour=P.MUD, size=1):
    """A trail of prints: paw, hoof (shod with a horseshoe) or webbed (duck) feet, each at its (x, y, angle)."""
    shapes = {
        "paw": ellipse(0, 0, 12, 10, colour) + circle(-12, -14, 5, colour) + circle(0, -18, 5, colour) + circle(12, -14, 5, colour),
        "hoof": stroke_path("M-13 14 L -13 0 A 13 13 0 0 1 13 0 L 13 14", colour, 9),  # a horseshoe
        "webbed": polygon([(0, 8), (-16, -14), (0, -6), (16, -14)], colour),
    }[kind]
    return "".join(group(shapes, x=x, y=y, rotate=angle, scale=size) for x, y, angle in points)




def clock_tower(x, y, scale=1, hour=3, minute=0, on_sill=""):
    """The town's clock tower showing `hour`:`minute`; `on_sill` is drawn on the ledge of its little
    window, in coordinates where (0, 0) is the middle of the ledge's top."""
    ticks = "".join(group(rect(-5, -96, 10, 22, P.NAVY, rx=4), rotate=a) for a in range(0, 360, 30))
    hands = (group(stroke_path("M0 0 L 0 -50", P.NAVY, 12), rotate=(hour % 12) * 30 + minute / 2)
             + group(stroke_path("M0 0 L 0 -70", P.NAVY, 12), rotate=minute * 6))
    return group(
        rect(-150, -900, 300, 900, "#d98c6a"),
        "".join(rect(-150, -860 + i * 120, 300, 8, "#c47656") for i in range(7)),
        rect(-170, -930, 340, 40, P.STONE_SHADE),
        group(circle(0, 0, 118, P.STONE_SHADE) + circle(0, 0, 104, P.CREAM) + ticks
              + hands + circle(0, 0, 12, P.NAVY), y=-720),
        rect(-110, -1200, 220, 270, P.NAVY), path("M-90 -940 L -90 -1110 Q 0 -1190 90 -1110 L 90 -940 Z", "#3e5183"),
        group(path("M-60 0 Q -60 -90 0 -96 Q 60 -90 60 0 Z", P.GOLD) + rect(-70, -6, 140, 14, P.GOLD_DARK, rx=6)
              + circle(0, 16, 14, P.GOLD_DARK), y=-1000),
        line(30, -990, 60, -900, P.CORAL, 6),
        polygon([(-140, -1200), (0, -1380), (140, -1200)], P.CORAL),
        group(rect(-50, -60, 100, 120, P.WATER_LIGHT, rx=46, stroke=P.WHITE, stroke_width=10)
              + rect(-80, 60, 160, 20, P.STONE_SHADE, rx=6) + group(on_sill, y=60), x=0, y=-420),
        rect(-60, -180, 120, 180, P.WOOD_DARK, rx=56),
        x=x, y=y, scale=scale,
    )


def snowman(nose=False):
    # A blue-grey rim keeps the white snowballs visible against the snowy ground.
    rim = {"stroke": P.SNOW_SHADE, "stroke_width": 8}
    return group(
        shadow(0, 0, 130), circle(0, -110, 110, P.SNOW, **rim), circle(0, -270, 80, P.SNOW, **rim),
        circle(0, -390, 60, P.SNOW, **rim),
        path("M-100 -110 A 110 110 0 0 0 100 -110", P.SNOW_SHADE, opacity=0.6),
        circle(-20, -400, 8, P.INK), circle(20, -400, 8, P.INK),
        "".join(circle(-30 + i * 15, -365 + (i - 2) ** 2 * 3, 5, P.INK) for i in range(5)),
        polygon([(0, -388), (70, -380), (0, -374)], P.ORANGE) if nose else "",
        "".join(circle(0, -300 + i * 40, 9, P.INK) for i in range(3)),
        rect(-64, -330, 128, 26, P.CORAL, rx=12), rect(20, -330, 30, 90, P.CORAL, rx=12),
        stroke_path("M-70 -270 L -170 -330 M -140 -312 L -160 -350", P.TRUNK, 10),
        stroke_path("M70 -270 L 170 -320 M 140 -304 L 170 -280", P.TRUNK, 10),
        rect(-60, -470, 120, 20, P.NAVY, rx=6), rect(-44, -560, 88, 96, P.NAVY, rx=8),
    )


def snowflakes(points):
    return "".join(circle(x, y, r, P.SNOW, opacity=0.9) for x, y, r in points)


def pond(cx, cy, rx, ry):
    return (ellipse(cx, cy + 12, rx + 20, ry + 16, P.GRASS_DARK) + ellipse(cx, cy, rx, ry, P.WATER)
            + "".join(stroke_path(f"M{cx + dx - 40} {cy + dy} Q {cx + dx} {cy + dy - 12} {cx + dx + 40} {cy + dy}",
                                  P.WATER_LIGHT, 6) for dx, dy in ((-300, -40), (260, 60), (-120, 110), (380, -70))))


def reeds(count=5):
    return "".join(stroke_path(f"M{i * 18} 0 Q {i * 18 + 8} -70 {i * 18 - 4} -140", P.LEAF, 8)
                   + ellipse(i * 18 - 4, -130, 8, 22, P.TRUNK) for i in range(count))


def door(width=240, height=520, colour=P.WOOD, dog_door=False):
    """A plain wooden door; a dog door is a small swinging flap at the bottom, left a little open."""
    flap = (rect(-60, -130, 120, 130, P.INK, rx=14) + rect(-52, -122, 104, 70, colour, rx=10)
            + polygon([(-52, -60), (52, -60), (60, -8), (-60, -8)], P.WOOD_DARK)
            + rect(-70, -140, 140, 14, P.WOOD_DARK, rx=6)) if dog_door else ""
    return group(rect(-width / 2 - 16, -height - 16, width + 32, height + 16, P.WOOD_DARK, rx=10),
                 rect(-width / 2, -height, width, height, colour, rx=6),
                 rect(-width / 2 + 26, -height + 30, width - 52, height * 0.4, P.WOOD_DARK, opacity=0.25, rx=6),
                 circle(width / 2 - 30, -height * 0.48, 12, P.GOLD), flap)


def front_desk(width=520, height=220, colour=P.WOOD):
    """A library's front desk, closed at the front; the dark gap along the floor is just high
    enough for something small to hide in."""
    return group(shadow(0, 0, width / 2), rect(-width / 2 + 12, -height, width - 24, height - 40, P.WOOD_DARK),
                 rect(-width / 2 + 40, -height + 30, width - 80, height - 110, colour, opacity=0.85, rx=8),
                 rect(-width / 2 + 12, -40, width - 24, 40, P.INK, opacity=0.8),
                 rect(-width / 2, -height - 30, width, 36, colour, rx=8))


def chair(colour=P.NAVY):
    return group(shadow(0, 0, 80), rect(-60, -110, 12, 110, P.WOOD_DARK), rect(48, -110, 12, 110, P.WOOD_DARK),
                 rect(-70, -130, 140, 30, colour, rx=8), rect(-66, -300, 24, 180, P.WOOD_DARK, rx=8),
                 rect(-66, -300, 120, 90, colour, rx=16))


def rope_barrier(width):
    return group(rect(-8, -140, 16, 140, P.GOLD_DARK) + circle(0, -148, 16, P.GOLD),
                 rect(width - 8, -140, 16, 140, P.GOLD_DARK) + circle(width, -148, 16, P.GOLD),
                 stroke_path(f"M0 -130 Q {width / 2} -60 {width} -130", P.RED, 14),
                 ellipse(0, 0, 36, 10, P.GOLD_DARK), ellipse(width, 0, 36, 10, P.GOLD_DARK))


def dinosaur_skeleton(missing_leg="back"):
    """A long-necked dinosaur made of bones; one back leg bone is missing."""
    bone = P.CREAM
    ribs = "".join(stroke_path(f"M{x} -430 Q {x + 20} -330 {x - 10} -300", bone, 16) for x in range(-160, 120, 46))
    spine = stroke_path("M-420 -360 Q -300 -470 -120 -440 Q 60 -420 200 -470 Q 320 -560 360 -720", bone, 26)
    tail = stroke_path("M-120 -440 Q -400 -420 -640 -300", bone, 20)
    skull = group(ellipse(0, 0, 70, 40, bone) + circle(20, -6, 12, P.WALL_SHADE) + stroke_path("M-40 20 L 60 20", P.WALL_SHADE, 6),
                  x=400, y=-740, rotate=-10)

    def leg(x, top=-400):
        return (stroke_path(f"M{x} {top} L {x + 10} {top + 200}", bone, 30) + stroke_path(f"M{x + 10} {top + 200} L {x - 10} -30", bone, 26)
                + ellipse(x, -18, 44, 16, bone))

    legs = leg(120) + leg(190, -430) + leg(-170)
    if missing_leg != "back":
        legs += leg(-100)
    stand = rect(-500, -20, 900, 30, P.STONE_SHADE, rx=10) + stroke_path("M-100 -30 L -100 -430", P.GREY, 8)
    return group(shadow(-80, 14, 520, 50), stand, tail, ribs, spine, legs, skull)


def lamp_post(snow=False):
    return group(rect(-10, -420, 20, 420, P.NAVY), rect(-30, -470, 60, 60, P.YELLOW, rx=10),
                 polygon([(-40, -470), (0, -510), (40, -470)], P.NAVY),
                 ellipse(0, -512, 40, 12, P.SNOW) if snow else "")


def fence(width, colour=P.WHITE):
    posts = "".join(rect(i * 40, -110, 24, 110, colour, rx=6) for i in range(int(width / 40)))
    return group(posts, rect(0, -86, width, 14, colour), rect(0, -40, width, 14, colour))
