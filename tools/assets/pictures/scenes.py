"""One function per picture of the Quillmoor pack. Scene pictures show the place of a case as the
briefing tells it and its first clue in plain sight, never the culprit or the hiding place, with
room left free for the search spots the game lays on top."""

import math

import characters as C
import palette as P
import places as L
import props as T
from svg import circle, document, ellipse, group, line, path, polygon, rect, stroke_path

W, H = L.W, L.H


def outdoor(*children, horizon=640, sun_at=(1700, 170), clouds=((300, 160), (1100, 120))):
    gradient, sky = L.sky()
    return document(W, H, sky, L.sun(*sun_at) if sun_at else "",
                    *(L.cloud(x, y) for x, y in clouds), L.hills(horizon), *children, gradients=[gradient])


def museum_crown():
    keeper = C.person(skin=P.SKIN[1], shirt=P.PURPLE, hair=P.GREY_LIGHT, hair_style="bald", arms="wave",
                      extra=C.glasses(0, -304))
    return document(
        W, H, L.room(800),
        group(T.painting(260, 190, "hills"), x=140, y=190), group(T.painting(200, 240, "flower"), x=520, y=170),
        L.window(1220, 170, 380, 360, L.outside_view(380, 360), open_=True),
        group(T.rope_barrier(360), x=720, y=960),
        group(T.pedestal_with_cushion(), x=900, y=920),
        group(keeper, x=420, y=1010, scale=0.95),
        group(T.feather(), x=1420, y=900, scale=1.3, rotate=70),
    )


def park_picnic():
    grandpa = C.person(skin=P.SKIN[0], shirt=P.SKY_BLUE, trousers=P.WOOD_DARK, hair=P.GREY_LIGHT, hair_style="bald",
                       arms="wave", extra=C.glasses(0, -352) + stroke_path("M-30 -262 Q 0 -250 30 -262", P.GREY_LIGHT, 12))
    return outdoor(
        L.ground(760, P.GRASS),
        path("M760 1080 Q 900 900 1040 780 Q 1150 700 1300 690 L 1400 690 Q 1220 760 1160 860 Q 1080 980 1100 1080 Z",
             P.PATH),
        group(T.tree(420), x=260, y=800), group(T.tree(300, P.LEAF_LIGHT, P.GRASS_LIGHT), x=1620, y=720),
        group(T.fence(520), x=1240, y=680, scale=0.7),
        group(T.bench(), x=620, y=900), group(T.basket(), x=560, y=812),
        group(grandpa, x=900, y=960),
        T.flower_row(80, 1040, 7, 80), T.flower_row(1400, 1000, 7, 70),
        group(C.duck(0.8), x=1500, y=900),
    )


def library_socks():
    # The first clue is the tiny mouse hole at the foot of the wall between the shelves. Nothing
    # hints at the robot: no tracks, and the front desk shows no gap beneath it.
    mouse_hole = path("M522 782 L 522 756 Q 522 734 545 734 Q 568 734 568 756 L 568 782 Z", P.INK)
    librarian = C.person(skin=P.SKIN[2], shirt=P.GOLD, trousers=P.NAVY, hair=P.INK, hair_style="bun", dress=True,
                         arms="hold")
    return document(
        W, H, L.room(780, floor=P.CARPET, floor_line="#c45a52"),
        group(T.bookshelf(), x=280, y=790), group(T.bookshelf(380, 520), x=760, y=790),
        L.window(1120, 140, 300, 300, L.outside_view(300, 300)),
        group(T.front_desk(560), x=1580, y=880), group(T.bookshelf(160, 60, 1), x=1660, y=630),
        group(T.box_of_socks(), x=480, y=1000), mouse_hole,
        group(librarian, x=1120, y=900, scale=0.9),
    )


def shop_bell():
    # The first clue is the bell's long red ribbon; its scratched end and whoever reaches it are
    # for later clues, so the ribbon ends clean and the mat is bare.
    mat = rect(160, 960, 420, 70, P.CORAL, rx=16)
    jolly = C.person(skin=P.SKIN[0], shirt=P.CORAL, hair=P.TRUNK, arms="wave",
                     extra=stroke_path("M-30 -276 Q -14 -262 0 -274 Q 14 -262 30 -276", P.TRUNK, 12))
    return document(
        W, H, L.room(800, wall="#d8f2ec"),
        group(T.door_with_bell(), x=380, y=800), mat,
        group(T.shop_shelf(), x=1100, y=360), group(T.shop_shelf(), x=1100, y=600, scale=1),
        group(T.shop_shelf(440), x=1640, y=300, scale=0.9),
        group(jolly, x=820, y=1000),
    )


def doughnut_mix_up():
    # The delivery bike has already left: the window shows its empty stand by the street.
    street = (L.outside_view(420, 340) + rect(0, 270, 420, 70, P.STONE) + rect(0, 262, 420, 10, P.STONE_SHADE)
              + stroke_path("M150 300 L 150 240 Q 150 220 170 220 L 230 220 Q 250 220 250 240 L 250 300", P.GREY, 10))
    baker = C.person(skin=P.SKIN[3], shirt=P.WHITE, trousers=P.NAVY, hair=P.INK, hair_style="curly", arms="down",
                     extra=path("M-50 -350 Q -70 -420 -20 -410 Q 0 -450 30 -410 Q 76 -420 54 -350 Z", P.WHITE)
                     + rect(-54, -356, 108, 24, P.WHITE, rx=8) + rect(-40, -230, 80, 120, P.PINK, rx=14))
    return document(
        W, H, L.room(820, wall="#ffe3ea"),
        group(T.cork_board(), x=330, y=560), L.window(1380, 150, 420, 340, street),
        group(T.bread_shelf(), x=900, y=300), group(T.bread_shelf(), x=900, y=520),
        group(baker, x=1060, y=860, scale=0.8),
        group(T.counter(), x=900, y=1000), group(T.cake_stand(), x=740, y=720),
    )


def hamster_hunt():
    # Only the first clue is here: the open cage and a few seeds under it. The classroom door
    # stands a little open onto the hall, where the trail goes on out of sight.
    dropped_seeds = T.seeds([(1010, 860), (1080, 885), (1150, 862), (1200, 900)], size=2)
    hall = rect(1560, 300, 260, 500, P.WALL_SHADE) + rect(1560, 300, 260, 500, P.INK, opacity=0.12)
    teacher = C.person(skin=P.SKIN[1], shirt=P.LEAF_LIGHT, trousers=P.NAVY, hair=P.ORANGE, hair_style="bun", dress=True,
                       arms="wave")
    return document(
        W, H, L.room(800, wall="#fff1c9"),
        group(T.blackboard(), x=120, y=160), hall, group(T.door(210, 500), x=1725, y=800),
        rect(1540, 280, 20, 520, P.WOOD) + rect(1820, 280, 20, 520, P.WOOD) + rect(1540, 270, 300, 24, P.WOOD),
        group(teacher, x=560, y=880, scale=0.9),
        group(T.desk(340, 150, P.SKY_BLUE), x=300, y=1040), group(T.desk(340, 150, P.CORAL), x=760, y=1040),
        group(T.desk(300, 170), x=980, y=820), group(T.cage(), x=980, y=620),
        dropped_seeds,
    )


def clock_tower_bell():
    # Noon, just after the bells: a green feather on the ledge of the empty little window.
    tom = C.person(skin=P.SKIN[0], shirt=P.NAVY, trousers=P.WOOD_DARK, hair=P.GREY_LIGHT, hair_style="short", arms="wave",
                   extra=stroke_path("M-32 -270 Q 0 -240 32 -270", P.GREY_LIGHT, 14))
    houses = (L.house(60, 960, 300, 240, P.SKY_BLUE, P.NAVY) + L.house(1340, 960, 260, 220, P.GOLD, P.CORAL)
              + L.house(1600, 960, 280, 260, P.PINK, P.NAVY))
    green_feather = group(T.feather(P.LEAF, P.YELLOW, rotate=0), x=-50, y=4, scale=1.5, rotate=62)
    return outdoor(
        L.ground(900, P.STONE), rect(0, 900, W, 12, P.STONE_SHADE),
        houses, T.clock_tower(860, 980, 0.68, hour=12, minute=0, on_sill=green_feather),
        group(tom, x=1220, y=1040), group(T.lamp_post(), x=420, y=1010),
        group(T.bush(220), x=560, y=1000), group(C.bird(P.SKY_BLUE, P.WHITE, P.ORANGE), x=1500, y=260, scale=0.6),
        sun_at=(1650, 200),
    )


def runaway_boats():
    # The grass where the boats were left is empty; tall reeds in the middle of the pond hide the
    # little island from the shore.
    webbed = T.prints([(280, 1030, 20), (370, 990, -10), (460, 965, 15), (550, 935, -5)], "webbed", P.ORANGE, size=1.6)
    ripples = (ellipse(660, 885, 46, 12, "none", stroke=P.WATER_LIGHT, stroke_width=5)
               + ellipse(660, 885, 80, 22, "none", stroke=P.WATER_LIGHT, stroke_width=4, opacity=0.6))
    reed_bed = "".join(group(T.reeds(7), x=x, y=y, scale=1.6) for x, y in ((860, 760), (960, 730), (1060, 770), (1150, 740)))
    return outdoor(
        L.ground(700, P.GRASS),
        T.pond(980, 760, 720, 190), ellipse(1020, 760, 240, 40, P.GRASS_DARK, opacity=0.5), reed_bed,
        group(T.tree(300), x=200, y=720), group(T.tree(260, P.LEAF_LIGHT, P.GRASS_LIGHT), x=1780, y=730),
        group(T.reeds(), x=1560, y=860), group(T.reeds(4), x=340, y=800),
        ripples, webbed, T.flower_row(1500, 1040, 5, 80),
    )


def snowman_nose():
    # No nose, and horseshoe prints in a ring round the snowman; whoever made them is gone.
    gradient, sky = L.sky(P.WINTER_TOP, P.WINTER_BOTTOM, "winter")
    # Each print's open end trails behind it as the animal walks round.
    ring = [(800 + 300 * math.cos(a), 975 + 70 * math.sin(a), math.degrees(a) + 180)
            for a in (i * 2 * math.pi / 9 for i in range(9))]
    hoofs = T.prints(ring, "hoof", P.GREY, size=1.3)
    flakes = T.snowflakes([(x, y, 6 + (x * y) % 5) for x, y in ((120, 120), (380, 260), (640, 90), (900, 220), (1180, 140),
                                                                 (1440, 250), (1700, 110), (1840, 320), (260, 420), (1580, 430))])
    return document(
        W, H, sky, L.cloud(400, 180, 1, P.WHITE), L.cloud(1400, 140, 0.8, P.WHITE),
        L.hills(640, (P.SNOW_SHADE, P.SNOW)), L.ground(780, P.SNOW),
        L.house(60, 800, 280, 240, P.CORAL, P.NAVY, snow=True), L.house(1500, 800, 300, 250, P.SKY_BLUE, P.CORAL, snow=True),
        rect(0, 806, W, 56, "#cdd8e4"), rect(0, 830, W, 6, P.WHITE, opacity=0.7),
        group(T.lamp_post(snow=True), x=420, y=830),
        hoofs, group(T.snowman(), x=800, y=980),
        flakes, gradients=[gradient],
    )


def dinosaur_bone():
    # Small dusty paw prints lead from the dinosaur's missing leg away from the guard's chair to
    # the dog door in the far wall.
    paws = T.prints([(760, 1000, 80), (900, 1030, 90), (1040, 1000, 80), (1180, 1030, 90), (1320, 1000, 80),
                     (1460, 1020, 90), (1580, 900, 60)], "paw", P.GREY, size=1.2)
    gus = C.person(skin=P.SKIN[2], shirt=P.NAVY, trousers=P.NAVY, hair=P.INK, hair_style="short", arms="down",
                   extra=path("M-60 -340 Q -50 -390 0 -392 Q 50 -390 60 -340 Z", P.NAVY) + rect(-70, -346, 140, 16, P.INK, rx=6)
                   + circle(0, -370, 10, P.GOLD))
    return document(
        W, H, L.room(820, wall=P.STONE, floor="#b9b0a0", floor_line="#a59c8c"),
        "".join(rect(x, 0, 80, 800, P.STONE_SHADE) for x in (80, 1760)),
        group(T.door(260, 560, P.WOOD, dog_door=True), x=1560, y=820),
        group(T.dinosaur_skeleton(), x=900, y=920),
        group(T.rope_barrier(380), x=480, y=1040),
        group(T.chair(), x=190, y=900, scale=0.9), group(gus, x=320, y=940, scale=0.8),
        paws,
    )


def cover():
    """The pack's cover: Quillmoor's landmarks, a young detective and a friend, and a songbird. No
    culprit of any case is on it: the cover is seen before every case."""
    detective = C.person(skin=P.SKIN[1], shirt=P.GOLD, trousers=P.NAVY, hair=P.INK, hair_style="curly", arms="hold",
                         extra=C.detective_cap())
    friend = C.person(skin=P.SKIN[3], shirt=P.TEAL, trousers=P.WOOD_DARK, hair=P.TRUNK, hair_style="bun", dress=True,
                      arms="wave")
    return outdoor(
        L.ground(820, P.GRASS),
        L.museum_front(120, 820, 0.8), T.clock_tower(1060, 830, 0.55), L.house(1380, 820, 240, 220, P.PINK, P.NAVY),
        L.house(1640, 820, 240, 240, P.SKY_BLUE, P.CORAL), group(T.tree(320), x=700, y=830),
        path("M700 1080 Q 860 940 960 860 L 1120 860 Q 1080 960 1180 1080 Z", P.PATH),
        group(detective, x=960, y=1050, scale=1.1), C.magnifier(1000, 880, 1.0, -20),
        group(friend, x=1300, y=1050, scale=0.85),
        group(C.bird(P.SKY_BLUE, P.WHITE, P.ORANGE), x=640, y=500, scale=1.1),
        clouds=((300, 160), (1300, 130)),
    )


def badge():
    """The pack badge: a gold medal with a magnifier over a quill, on two ribbons."""
    ribbons = (polygon([(170, 300), (120, 500), (190, 460), (230, 510), (260, 330)], P.CORAL)
               + polygon([(342, 300), (392, 500), (322, 460), (282, 510), (252, 330)], P.TEAL))
    quill = group(path("M0 0 Q 40 -90 20 -200 Q -20 -120 0 0 Z", P.WHITE) + line(0, 0, 14, -170, P.GREY_LIGHT, 4),
                  x=236, y=330, rotate=-30)
    return document(
        512, 512, ribbons, polygon(_star(256, 220, 200, points=16, inner=0.92), P.GOLD_DARK),
        circle(256, 220, 170, P.GOLD), circle(256, 220, 140, P.NAVY), quill,
        C.magnifier(280, 190, 1.15, -35),
        "".join(polygon(_star(256 + dx, 318, 13), P.GOLD) for dx in (-40, 0, 40)),
    )


def logo():
    """The game's logo: a big friendly magnifier with a detective cap, square and full bleed."""
    gradient = '<radialGradient id="glow" cx="0.5" cy="0.45" r="0.7"><stop offset="0" stop-color="#ff9b8c"/><stop offset="1" stop-color="#ff6b5b"/></radialGradient>'
    return document(
        1024, 1024, rect(0, 0, 1024, 1024, "url(#glow)"),
        circle(512, 540, 330, P.NAVY, opacity=0.15),
        group(rect(-40, 170, 80, 300, P.WOOD_DARK, rx=40), x=600, y=600, rotate=-40),
        circle(470, 470, 250, P.WATER_LIGHT), circle(470, 470, 250, "none", stroke=P.GOLD, stroke_width=56),
        circle(470, 470, 250, "none", stroke=P.GOLD_DARK, stroke_width=14),
        path("M330 380 Q 360 300 440 280", stroke=P.WHITE, stroke_width=30, stroke_linecap="round"),
        circle(410, 490, 36, P.NAVY), circle(540, 490, 36, P.NAVY), circle(422, 478, 12, P.WHITE), circle(552, 478, 12, P.WHITE),
        stroke_path("M420 580 Q 475 630 530 580", P.NAVY, 20),
        group(C.detective_cap(P.TEAL), x=470, y=1010, scale=2.2),
        gradients=[gradient],
    )


def _star(cx, cy, r, points=5, inner=0.45):
    """The corners of a star with `points` tips; `inner` is the depth of the notches."""
    corners = points * 2
    return [(cx + r * (1 if i % 2 == 0 else inner) * math.sin(i * 2 * math.pi / corners),
             cy - r * (1 if i % 2 == 0 else inner) * math.cos(i * 2 * math.pi / corners)) for i in range(corners)]


# Picture name -> (drawing, rendered width, rendered height). Scene names match the case numbers.
PICTURES = {
    "backgrounds/case_001": (museum_crown, 1920, 1080),
    "backgrounds/case_002": (park_picnic, 1920, 1080),
    "backgrounds/case_003": (library_socks, 1920, 1080),
    "backgrounds/case_004": (shop_bell, 1920, 1080),
    "backgrounds/case_005": (doughnut_mix_up, 1920, 1080),
    "backgrounds/case_006": (hamster_hunt, 1920, 1080),
    "backgrounds/case_007": (clock_tower_bell, 1920, 1080),
    "backgrounds/case_008": (runaway_boats, 1920, 1080),
    "backgrounds/case_009": (snowman_nose, 1920, 1080),
    "backgrounds/case_010": (dinosaur_bone, 1920, 1080),
    "cover": (cover, 1600, 900),
    "badge": (badge, 512, 512),
    # Twice the welcome screen's logo (Theme.logoSize), for screens at 200 %: no larger, since the
    # first screen decodes it before its first frame.
    "logo": (logo, 400, 400),
}
