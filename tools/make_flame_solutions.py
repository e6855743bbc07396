#!/usr/bin/env python3
"""Writes the solution scripts of the flame thrower's hunts: choose the flame thrower, press on
it and sweep it from side to side under the fruit, round after round, so that its flame runs
over every mite.

Run from the repository root: python3 tools/make_flame_solutions.py
"""
from make_flame_levels import DAILY_SCENE, THROWER_START
from make_worm_solutions import click, path, pixel, write

SWEEP = 1.5


def sweep(rounds):
    """The tool's button, then the thrower held and swept `rounds` times across."""
    lines = click(240, 270, 425)
    x, y = pixel(THROWER_START[0], THROWER_START[1])
    lines += [{"frame": 295, "type": "move", "x": x, "y": y}, {"frame": 300, "type": "down", "x": x, "y": y}]
    height = THROWER_START[1]
    points = [(THROWER_START[0], height)]
    for _ in range(rounds):
        points += [(-SWEEP, height), (SWEEP, height)]
    moves, end = path(300, points, frames_per_unit=24, dwell=20)
    lines += moves
    lines.append({"frame": end + 10, "type": "up", "x": lines[-1]["x"], "y": lines[-1]["y"]})
    return lines


if __name__ == "__main__":
    write("Level_2_Bonus", sweep(12))
    # The hunt runs 30 seconds; the sweep goes on until the fruit is clear.
    write(DAILY_SCENE, sweep(24))
