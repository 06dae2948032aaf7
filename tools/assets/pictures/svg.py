"""Tiny helpers that write SVG elements as text, so that drawings read like a list of shapes."""

from xml.sax.saxutils import quoteattr


def _attributes(attrs):
    # Python names use underscores where SVG uses hyphens: stroke_width -> stroke-width.
    return "".join(
        f" {name.rstrip('_').replace('_', '-')}={quoteattr(str(value))}"
        for name, value in attrs.items()
        if value is not None
    )


def element(name, *children, **attrs):
    inner = "".join(children)
    if not inner:
        return f"<{name}{_attributes(attrs)}/>"
    return f"<{name}{_attributes(attrs)}>{inner}</{name}>"


def group(*children, x=0, y=0, scale=1, flip=False, rotate=0, opacity=None):
    """Children drawn around their own origin, then moved to (x, y), turned and scaled."""
    steps = []
    if x or y:
        steps.append(f"translate({x:g} {y:g})")
    if rotate:
        steps.append(f"rotate({rotate:g})")
    if scale != 1 or flip:
        steps.append(f"scale({-scale if flip else scale:g} {scale:g})")
    return element("g", *children, transform=" ".join(steps) or None, opacity=opacity)


def rect(x, y, w, h, fill, rx=0, **attrs):
    return element("rect", x=x, y=y, width=w, height=h, rx=rx or None, fill=fill, **attrs)


def circle(cx, cy, r, fill, **attrs):
    return element("circle", cx=cx, cy=cy, r=r, fill=fill, **attrs)


def ellipse(cx, cy, rx, ry, fill, **attrs):
    return element("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **attrs)


def polygon(points, fill, **attrs):
    return element("polygon", points=" ".join(f"{x:g},{y:g}" for x, y in points), fill=fill, **attrs)


def path(d, fill="none", **attrs):
    return element("path", d=d, fill=fill, **attrs)


def line(x1, y1, x2, y2, stroke, width, **attrs):
    return element("line", x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=width,
                   stroke_linecap="round", **attrs)


def stroke_path(d, stroke, width, **attrs):
    return path(d, "none", stroke=stroke, stroke_width=width, stroke_linecap="round",
                stroke_linejoin="round", **attrs)


def shadow(cx, cy, rx, ry=None):
    """The soft oval shadow that grounds a person or a thing."""
    return ellipse(cx, cy, rx, ry or rx * 0.18, "#1d2b53", opacity=0.14)


def vertical_gradient(gradient_id, top, bottom):
    return element(
        "linearGradient",
        element("stop", offset="0", stop_color=top),
        element("stop", offset="1", stop_color=bottom),
        id=gradient_id, x1="0", y1="0", x2="0", y2="1",
    )


def document(width, height, *children, gradients=()):
    defs = element("defs", *gradients) if gradients else ""
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            + element("svg", defs, *children, xmlns="http://www.w3.org/2000/svg",
                      width=width, height=height, viewBox=f"0 0 {width} {height}")
            + "\n")
