"""Backgrounds that scenes are built on: the sky and the land outside, walls and floors inside,
and the buildings of the town."""

import palette as P
from svg import circle, ellipse, group, path, polygon, rect, vertical_gradient

W, H = 1920, 1080


def sky(top=P.SKY_TOP, bottom=P.SKY_BOTTOM, gradient_id="sky"):
    """The gradient (for the document's defs) and the rectangle that uses it."""
    return vertical_gradient(gradient_id, top, bottom), rect(0, 0, W, H, f"url(#{gradient_id})")


def sun(x, y, r=70):
    rays = "".join(
        group(rect(-8, -r - 46, 16, 30, P.GOLD, rx=8), rotate=angle) for angle in range(0, 360, 30)
    )
    return group(rays, circle(0, 0, r, P.GOLD), circle(0, 0, r * 0.78, P.YELLOW), x=x, y=y)


def cloud(x, y, scale=1, colour=P.WHITE):
    return group(
        ellipse(0, 0, 110, 42, colour), circle(-45, -18, 45, colour), circle(20, -38, 58, colour),
        circle(70, -10, 40, colour), x=x, y=y, scale=scale, opacity=0.95,
    )


def hills(horizon, colours=(P.GRASS_LIGHT, P.GRASS)):
    far, near = colours
    return (
        path(f"M0 {horizon} C 300 {horizon - 120} 600 {horizon - 60} 900 {horizon - 20} "
             f"S 1500 {horizon - 150} 1920 {horizon - 40} L 1920 {H} L 0 {H} Z", far)
        + path(f"M0 {horizon + 40} C 400 {horizon - 20} 900 {horizon + 60} 1300 {horizon + 20} "
               f"S 1800 {horizon - 10} 1920 {horizon + 30} L 1920 {H} L 0 {H} Z", near)
    )


def ground(top, colour=P.GRASS):
    return rect(0, top, W, H - top, colour)


def room(floor_top=760, wall=P.WALL, floor=P.FLOOR, floor_line=P.FLOOR_DARK):
    """An inside wall with a skirting board and a plank floor."""
    planks = "".join(
        rect(0, y, W, 4, floor_line, opacity=0.5) for y in range(floor_top + 60, H, 80)
    )
    return (
        rect(0, 0, W, floor_top, wall)
        + rect(0, floor_top - 250, W, 250, P.WALL_SHADE, opacity=0.45)
        + rect(0, floor_top, W, H - floor_top, floor)
        + planks
        + rect(0, floor_top - 24, W, 28, P.WOOD)
    )


def window(x, y, w, h, view, open_=False, frame=P.WHITE):
    """A window with four panes showing `view`, a drawing in the window's own 0..w, 0..h box.
    An open window has its right half swung into the room."""
    clip_id = f"window-{x}-{y}"
    clip = (f'<clipPath id="{clip_id}"><rect x="0" y="0" width="{w}" height="{h}"/></clipPath>')
    panes = (rect(-14, -14, w + 28, h + 28, frame, rx=10)
             + f'<g clip-path="url(#{clip_id})">{view}</g>'
             + rect(w / 2 - 6, 0, 12, h, frame) + rect(0, h / 2 - 6, w, 12, frame)
             + rect(-30, h + 10, w + 60, 22, frame, rx=8))
    if open_:
        panes += polygon([(w, 0), (w + w * 0.32, 30), (w + w * 0.32, h - 30), (w, h)], P.WATER_LIGHT,
                         stroke=frame, stroke_width=12, opacity=0.9)
    return group(clip + panes, x=x, y=y)


def outside_view(w, h, night=False):
    """What a window shows: sky, a cloud or the moon, and a green hill."""
    top, bottom = (P.NIGHT_TOP, P.NIGHT_BOTTOM) if night else (P.SKY_TOP, P.SKY_BOTTOM)
    extra = (circle(w * 0.7, h * 0.3, 34, P.YELLOW) + circle(w * 0.7 + 16, h * 0.3 - 10, 30, top)
             if night else cloud(w * 0.35, h * 0.35, 0.5))
    return (rect(0, 0, w, h / 2, top) + rect(0, h / 2, w, h / 2, bottom) + extra
            + ellipse(w / 2, h + 40, w * 0.8, h * 0.35, P.GRASS_DARK if night else P.GRASS))


def house(x, y, w=260, h=220, wall=P.CORAL, roof=P.NAVY, door=P.GOLD, snow=False):
    """A small town house, its bottom edge at (x, y)."""
    windows = (rect(28, -h + 50, 62, 62, P.WATER_LIGHT, rx=8) + rect(w - 90, -h + 50, 62, 62, P.WATER_LIGHT, rx=8)
               + rect(56, -h + 50, 6, 62, P.WHITE) + rect(w - 62, -h + 50, 6, 62, P.WHITE))
    roof_shape = polygon([(-20, -h), (w / 2, -h - 120), (w + 20, -h)], roof)
    snow_cap = (path(f"M{-24} {-h} L{w / 2} {-h - 124} L{w + 24} {-h} Q {w * 0.75} {-h - 20} {w / 2} {-h - 10} "
                     f"Q {w * 0.25} {-h - 24} {-24} {-h} Z", P.SNOW) if snow else "")
    return group(rect(0, -h, w, h, wall) + roof_shape + snow_cap + windows
                 + rect(w / 2 - 36, -110, 72, 110, door, rx=30) + circle(w / 2 + 20, -55, 6, P.NAVY),
                 x=x, y=y)


def museum_front(x, y, scale=1):
    """The museum: steps, columns and a triangular roof."""
    columns = "".join(rect(60 + i * 110, -330, 50, 300, P.STONE) + rect(50 + i * 110, -345, 70, 20, P.STONE_SHADE)
                      for i in range(5))
    return group(
        rect(0, -30, 620, 30, P.STONE_SHADE) + rect(20, -50, 580, 22, P.STONE)
        + rect(30, -340, 560, 300, P.WALL_SHADE) + columns
        + rect(10, -380, 600, 40, P.STONE)
        + polygon([(0, -380), (310, -520), (620, -380)], P.STONE_SHADE)
        + polygon([(60, -395), (310, -495), (560, -395)], P.STONE)
        + circle(310, -440, 26, P.GOLD),
        x=x, y=y, scale=scale,
    )
