#!/usr/bin/env python3
"""Draws every picture of the game as SVG (into tools/assets/pictures/svg/) and renders it to
WebP where the game reads it. Rerun after changing a drawing; commit the SVG and the WebP files.

    tools/assets/pictures/make_pictures.py [NAME...]     (needs rsvg-convert and cwebp)

With names (such as backgrounds/case_003 or logo) only those pictures are drawn again."""

import subprocess
import sys
import tempfile
from pathlib import Path

from scenes import PICTURES

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[2]
SVG_FOLDER = HERE / "svg"
PACK_IMAGES = ROOT / "assets/content/quillmoor/images"
# The logo belongs to the game itself, not to the pack.
TARGETS = {"logo": ROOT / "assets/branding/logo.webp"}
WEBP_QUALITY = "82"


def target_of(name):
    return TARGETS.get(name, PACK_IMAGES / f"{name}.webp")


def render(name, draw, width, height, work):
    svg = SVG_FOLDER / f"{name}.svg"
    svg.parent.mkdir(parents=True, exist_ok=True)
    svg.write_text(draw(), encoding="utf-8")
    png = work / "picture.png"
    subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", str(png), str(svg)], check=True)
    target = target_of(name)
    target.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["cwebp", "-quiet", "-q", WEBP_QUALITY, "-m", "6", str(png), "-o", str(target)], check=True)
    print(f"{target.relative_to(ROOT)}: {target.stat().st_size // 1024} KB")


def main(names):
    unknown = [name for name in names if name not in PICTURES]
    if unknown:
        sys.exit(f"unknown pictures: {', '.join(unknown)}; known: {', '.join(PICTURES)}")
    with tempfile.TemporaryDirectory() as work:
        for name in names or PICTURES:
            draw, width, height = PICTURES[name]
            render(name, draw, width, height, Path(work))


if __name__ == "__main__":
    main(sys.argv[1:])
