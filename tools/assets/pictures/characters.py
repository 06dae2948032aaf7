"""The people and animals of Quillmoor. Each is drawn around its feet at (0, 0), facing right
unless flipped, so scenes only choose where to stand them and how big."""

import palette as P
from svg import circle, ellipse, group, path, polygon, rect, shadow, stroke_path


def _face(cx, cy, r, skin):
    return (circle(cx, cy, r, skin)
            + circle(cx - r * 0.36, cy - r * 0.05, r * 0.11, P.INK)
            + circle(cx + r * 0.36, cy - r * 0.05, r * 0.11, P.INK)
            + circle(cx - r * 0.55, cy + r * 0.3, r * 0.16, P.PINK, opacity=0.6)
            + circle(cx + r * 0.55, cy + r * 0.3, r * 0.16, P.PINK, opacity=0.6)
            + stroke_path(f"M{cx - r * 0.3} {cy + r * 0.3} Q {cx} {cy + r * 0.6} {cx + r * 0.3} {cy + r * 0.3}",
                          P.INK, r * 0.08))


def _hair(style, colour, cx, cy, r):
    if style == "short":
        return path(f"M{cx - r} {cy} A {r} {r} 0 0 1 {cx + r} {cy} Q {cx + r * 0.2} {cy - r * 0.5} {cx - r} {cy} Z",
                    colour)
    if style == "bun":
        return (circle(cx, cy - r * 1.05, r * 0.42, colour)
                + path(f"M{cx - r} {cy + r * 0.1} A {r} {r} 0 0 1 {cx + r} {cy + r * 0.1} "
                       f"Q {cx} {cy - r * 0.55} {cx - r} {cy + r * 0.1} Z", colour))
    if style == "curly":
        return "".join(circle(cx + r * dx, cy + r * dy, r * 0.38, colour)
                       for dx, dy in ((-0.8, -0.2), (-0.5, -0.7), (0, -0.9), (0.5, -0.7), (0.8, -0.2)))
    if style == "bald":  # a fringe of grey around the ears
        return (circle(cx - r * 0.95, cy, r * 0.3, colour) + circle(cx + r * 0.95, cy, r * 0.3, colour))
    return ""


def person(skin=P.SKIN[0], shirt=P.TEAL, trousers=P.NAVY, hair=P.TRUNK, hair_style="short",
           arms="down", extra="", dress=False):
    """A friendly town person about 330 units tall. `arms` is down, wave or hold (both hands in
    front, to carry something drawn by the scene at about (0, -150)). `extra` is drawn on top,
    in the same coordinates (hats, glasses, aprons)."""
    legs = (rect(-40, -120, 32, 112, trousers, rx=14) + rect(8, -120, 32, 112, trousers, rx=14)
            + ellipse(-26, -6, 30, 14, P.INK) + ellipse(26, -6, 30, 14, P.INK))
    body = (path("M-70 -110 L-52 -240 Q 0 -262 52 -240 L 70 -110 Z", shirt) if dress
            else rect(-58, -245, 116, 145, shirt, rx=40))
    arm_paths = {
        "down": ("M-50 -225 Q -80 -170 -74 -120", "M50 -225 Q 80 -170 74 -120", (-74, -118), (74, -118)),
        "wave": ("M-50 -225 Q -80 -170 -74 -120", "M50 -225 Q 100 -260 110 -320", (-74, -118), (110, -322)),
        "hold": ("M-50 -225 Q -70 -170 -30 -150", "M50 -225 Q 70 -170 30 -150", (-28, -150), (28, -150)),
    }[arms]
    left, right, left_hand, right_hand = arm_paths
    arm_shapes = (stroke_path(left, shirt, 28) + stroke_path(right, shirt, 28)
                  + circle(*left_hand, 17, skin) + circle(*right_hand, 17, skin))
    head = _face(0, -300, 62, skin) + _hair(hair_style, hair, 0, -300, 62)
    return group(shadow(0, 0, 90), legs, body, arm_shapes, head, extra)


def glasses(cx, cy, colour=P.INK):
    return (circle(cx - 24, cy, 18, "none", stroke=colour, stroke_width=6)
            + circle(cx + 24, cy, 18, "none", stroke=colour, stroke_width=6)
            + stroke_path(f"M{cx - 6} {cy} L {cx + 6} {cy}", colour, 6))


def detective_cap(colour=P.CORAL):
    """The detective's cap with its front brim, sitting on a person's head."""
    return (path("M-66 -336 Q -60 -400 0 -404 Q 60 -400 66 -336 Z", colour)
            + path("M40 -344 Q 100 -348 108 -330 Q 70 -324 40 -330 Z", colour)
            + rect(-66, -348, 132, 14, P.NAVY, rx=6))


def magnifier(x, y, scale=1, rotate=-30):
    return group(rect(-9, 38, 18, 80, P.WOOD_DARK, rx=9)
                 + circle(0, 0, 46, P.WATER_LIGHT, opacity=0.7)
                 + circle(0, 0, 46, "none", stroke=P.GOLD_DARK, stroke_width=12)
                 + path("M-22 -14 Q -16 -28 -2 -32", stroke=P.WHITE, stroke_width=7, stroke_linecap="round"),
                 x=x, y=y, scale=scale, rotate=rotate)


def bird(body, belly, beak, tail_length=60, crest=""):
    """A small perched bird about 90 units tall, facing right."""
    return group(
        polygon([(-30, -40), (-30 - tail_length, -10), (-26 - tail_length, 0), (-20, -28)], body),
        ellipse(0, -45, 40, 30, body), ellipse(6, -36, 26, 18, belly),
        circle(30, -74, 22, body), circle(36, -78, 5, P.WHITE), circle(37, -78, 2.5, P.INK),
        polygon([(50, -78), (70, -72), (50, -66)], beak),
        path("M-14 -50 Q 4 -30 22 -46 Q 2 -60 -14 -50 Z", belly if body == P.INK else body, opacity=0.6),
        stroke_path("M-4 -16 L -6 0 M 8 -16 L 8 0", P.ORANGE, 4),
        crest,
    )








def duck(scale=1, duckling=False):
    body, beak = (P.YELLOW, P.ORANGE) if duckling else (P.WHITE, P.ORANGE)
    return group(
        ellipse(0, -30, 60, 34, body), polygon([(-56, -40), (-84, -58), (-60, -24)], body),
        circle(40, -74, 28, body), circle(48, -80, 5, P.INK),
        ellipse(74, -70, 18, 8, beak),
        path("M-20 -34 Q 4 -14 30 -34", stroke=P.GOLD_DARK if duckling else P.GREY_LIGHT, stroke_width=6),
        scale=scale,
    )
