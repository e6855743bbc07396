#!/usr/bin/env python3
"""Writes the solution scripts of the levels. Worm levels: press on a hook, draw it away from the
fruit along a straight path, hold until the worm is out, let go. The bonus mite hunt: choose the
hand, press on it and sweep it in from every side of the fruit and out again, round after round,
tearing off whichever mite it grips on the way.

Run from the repository root: python3 tools/make_worm_solutions.py
Script positions are window pixels of the 540 x 960 portrait window, y counted from the bottom.
"""
import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_ropes import rope_path  # noqa: E402

LEVELS = Path(__file__).resolve().parent.parent / "assets" / "Scenes" / "Levels"
# The level camera of tools/make_worm_levels.py: at y -0.6, 20 units back, 30 degrees high.
CAMERA_Y = -0.6
PIXELS_PER_UNIT = 480 / (20 * math.tan(math.radians(15)))
# The first frame a player can act on: the cover of the first level load lifts after two seconds
# and its fade; a press on the cover reaches no level object.
AFTER_COVER = 180
# Level_1_2's right hook swings through its rest place every second (its worm's wriggle), from
# the level's first frame on; this is one of those moments, half-way between two misses.
RIGHT_HOOK_THROUGH = AFTER_COVER + 480
# Level_1_4's rope: the link two before the hook.
ROPE_GRIP = rope_path()[-2]


def pixel(x, y):
    return round(270 + x * PIXELS_PER_UNIT), round(480 + (y - CAMERA_Y) * PIXELS_PER_UNIT)


def drag(start, begin, end, frames, hold):
    x, y = pixel(*begin)
    lines = [{"frame": start - 5, "type": "move", "x": x, "y": y}, {"frame": start, "type": "down", "x": x, "y": y}]
    steps = frames // 2
    for i in range(1, steps + 1):
        t = i / steps
        x, y = pixel(begin[0] + (end[0] - begin[0]) * t, begin[1] + (end[1] - begin[1]) * t)
        lines.append({"frame": start + 2 * i, "type": "move", "x": x, "y": y})
    lines.append({"frame": start + frames + hold, "type": "up", "x": x, "y": y})
    return lines


def click(frame, x, y):
    """A tap at window pixels (x, y)."""
    return [{"frame": frame - 5, "type": "move", "x": x, "y": y}, {"frame": frame, "type": "down", "x": x, "y": y},
            {"frame": frame + 3, "type": "up", "x": x, "y": y}]


def path(start, points, frames_per_unit=9, dwell=12):
    """Pointer moves through `points`, two frames a step, resting `dwell` frames at each; returns
    (lines, the frame after the last)."""
    lines, frame = [], start
    here = points[0]
    for target in points[1:]:
        distance = math.dist(here, target)
        steps = max(1, round(distance * frames_per_unit / 2))
        for i in range(1, steps + 1):
            t = i / steps
            x, y = pixel(here[0] + (target[0] - here[0]) * t, here[1] + (target[1] - here[1]) * t)
            frame += 2
            lines.append({"frame": frame, "type": "move", "x": x, "y": y})
        frame += dwell
        here = target
    return lines, frame


def hunt():
    # Tools of tools/make_mite_levels.py: the hand's button below the fruit, the hand at
    # (1.7, -3.8), the spots in two rings about the fruit's centre (0, 1.4).
    lines = click(240, 270, 425)
    hand = (1.7, -3.8)
    x, y = pixel(*hand)
    lines += [{"frame": 295, "type": "move", "x": x, "y": y}, {"frame": 300, "type": "down", "x": x, "y": y}]
    points = [hand]
    for _ in range(3):
        for radius, turn, count in ((1.3, 0, 9), (0.7, 45, 4)):
            for k in range(count):
                a = math.radians(turn + 360 * k / count)
                out = (2.7 * math.cos(a), 1.4 + 2.7 * math.sin(a))
                points += [out, (radius * math.cos(a), 1.4 + radius * math.sin(a)), out]
    moves, end = path(300, points)
    lines += moves
    x, y = lines[-1]["x"], lines[-1]["y"]
    lines.append({"frame": end + 10, "type": "up", "x": x, "y": y})
    return lines


def write_script(path, lines):
    """An input script: one event a line."""
    path.write_text("".join(json.dumps(line) + "\n" for line in lines))


def write(name, lines):
    write_script(LEVELS / f"{name}.solution.jsonl", lines)


if __name__ == "__main__":
    write("Level_1_1", drag(AFTER_COVER + 60, (0, -0.4), (2.2, -5.5), 150, 150))
    # Each worm to its own side, clear of the wasp under the fruit; the right one's hook is taken
    # where it hangs at rest, as its wriggle swings it through there.
    write("Level_1_2", drag(AFTER_COVER + 60, (-0.75, -0.2), (-2.7, -5.4), 150, 150)
          + drag(RIGHT_HOOK_THROUGH, (0.75, -0.2), (2.7, -5.4), 150, 150))
    # The rope's link next to the hook, drawn down to the right once the level's fade is gone: the
    # rope pulls the hook.
    write("Level_1_4", drag(AFTER_COVER + 60, ROPE_GRIP, (2.4, -5.7), 150, 150))
    write("Level_1_Bonus", hunt())
