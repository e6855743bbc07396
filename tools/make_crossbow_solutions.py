#!/usr/bin/env python3
"""Writes the solution script of the crossbow level (see tools/make_crossbow_level.py): press on
the crossbow, draw the pointer along the shot to the mirror, let go; the arrow comes off the
mirror, grips the worm and draws it out of its fruit.

Run from the repository root: python3 tools/make_crossbow_solutions.py
"""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_crossbow_level import CROSSBOW_AT, mirror_hit  # noqa: E402
from make_worm_solutions import AFTER_COVER, CAMERA_Y, drag, write  # noqa: E402

CAMERA = (0, CAMERA_Y, -20)


def aim_pixel(target, crossbow=CROSSBOW_AT):
    """The level-plane point to point at so that the crossbow at `crossbow` reads `target` as its
    aim: it takes the pointer at its own distance from the camera, a little behind the plane."""
    depth = math.dist(CAMERA, (crossbow[0], crossbow[1], 0))
    scale = -CAMERA[2] / depth
    return CAMERA[0] + (target[0] - CAMERA[0]) * scale, CAMERA[1] + (target[1] - CAMERA[1]) * scale


if __name__ == "__main__":
    # Press on the crossbow, draw the pointer toward the mirror, hold a moment, let go: the arrow
    # comes off the mirror, grips the worm in passing and draws it out. Aims some 17 pixels either
    # side of this one win too.
    write("Level_2_4", drag(AFTER_COVER + 60, CROSSBOW_AT, aim_pixel(mirror_hit()), 30, 10))
