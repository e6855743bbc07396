#!/usr/bin/env python3
"""Writes the solution script of the fish level (see tools/make_fish_level.py). The same pull
without the button, which the fish must keep from winning, is a script of
tools/make_without_key_scripts.py.

Run from the repository root: python3 tools/make_fish_solutions.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_fish_level import BUTTON, CAMERA  # noqa: E402
from make_mechanism_solutions import at_depth, click  # noqa: E402
from make_worm_solutions import AFTER_COVER, drag, write  # noqa: E402


def seen(x, y):
    return at_depth(x, y, 0, CAMERA)


def pull(start):
    """The hook drawn straight down through the pond and its drain."""
    return drag(start, seen(0, -0.4), seen(0, -7.6), 200, 150)


if __name__ == "__main__":
    # The button drains the fish's water into the spare tank (half a second of press, three of
    # flow); with the fish stranded on the floor, the worm is drawn down through the drain.
    write("Level_2_3", click(AFTER_COVER + 60, seen(*BUTTON)) + pull(AFTER_COVER + 330))