#!/usr/bin/env python3
"""Writes the solution script of the pipe level (see tools/make_gofra.py): a click turns each of
the two pieces into place, the tube's handle is drawn up to the T-piece under the worm, and the
button switches the vacuum on.

Run from the repository root: python3 tools/make_pipe_solutions.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_gofra as level  # noqa: E402
from make_mechanism_solutions import at_depth, click  # noqa: E402
from make_worm_solutions import AFTER_COVER, drag, write  # noqa: E402


def seen(point):
    """The level's point where the usual camera's script coordinates show it."""
    return at_depth(point[0], point[1], 0, level.CAMERA)


def level_2_2():
    target = level.snap_target()
    drop = (target[0] - 0.8, target[1] - 0.25)
    start = AFTER_COVER + 60
    return (click(start, seen(level.TURN_STRAIGHT)) + click(start + 60, seen(level.TURN_CORNER))
            + drag(start + 140, seen(level.tube_end()), seen(drop), 90, 40) + click(start + 360, seen(level.BUTTON)))


if __name__ == "__main__":
    write("Level_2_2", level_2_2())
