#!/usr/bin/env python3
"""Writes the solution scripts of the mechanism levels (see tools/make_mechanism_levels.py).

Run from the repository root: python3 tools/make_mechanism_solutions.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_worm_solutions import AFTER_COVER, CAMERA_Y, drag, pixel, write  # noqa: E402

CAMERA = (0, CAMERA_Y, -20)


def at_depth(x, y, z, camera=CAMERA):
    """The point's place on screen, for objects off the level plane or seen from another camera
    than the usual one: the point of the level plane the usual camera shows there."""
    scale = -CAMERA[2] / (z - camera[2])
    return (x - camera[0]) * scale, CAMERA_Y + (y - camera[1]) * scale


def click(frame, position):
    x, y = pixel(*position)
    return [{"frame": frame - 5, "type": "move", "x": x, "y": y}, {"frame": frame, "type": "down", "x": x, "y": y},
            {"frame": frame + 3, "type": "up", "x": x, "y": y}]


if __name__ == "__main__":
    # The button opens the gate (half a second of press, a second of slide); the chest is pulled
    # out of its place; then the worm goes down through the open gate.
    start = AFTER_COVER + 60
    write("Level_1_3", click(start, (-2.2, -1.5)) + drag(start + 140, at_depth(2.0, -3.4, -1), at_depth(2.0, -1.0, -1), 80, 40)
          + drag(start + 340, (0, -0.4), (0.6, -5.5), 150, 150))
    # The shelf slides aside into its magnet's place; then the rack carries the catcher down.
    write("Level_2_1", drag(start, (-0.2, -2.1), (1.9, -2.1), 60, 40) + drag(start + 190, (0.2, 0.2), (0.2, -5.2), 150, 200))
