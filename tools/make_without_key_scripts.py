#!/usr/bin/env python3
"""Writes the scripts that play a level without its key step, each by one route (straight,
sideways, upward and the like), as a player who misses the point would: none of them may win.
They are test fixtures, tests/fixtures/levels/<Level>.without-key.<route>.input.jsonl, which the
level solution tests find and run for 90 s.

Run from the repository root: python3 tools/make_without_key_scripts.py
Every script starts once the level's cover has gone, as the solutions do.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_crossbow_level as crossbow  # noqa: E402
import make_fish_level as fish  # noqa: E402
import make_gofra as gofra  # noqa: E402
from make_crossbow_solutions import aim_pixel  # noqa: E402
from make_fish_solutions import pull  # noqa: E402
from make_mechanism_solutions import at_depth, click  # noqa: E402
from make_ropes import HOOK_AT  # noqa: E402
from make_worm_solutions import AFTER_COVER, RIGHT_HOOK_THROUGH, drag, write_script  # noqa: E402

FIXTURES = Path(__file__).resolve().parent.parent / "tests" / "fixtures" / "levels"
START = AFTER_COVER + 60
HOOK = (0, -0.4)


def fish_seen(x, y):
    return at_depth(x, y, 0, fish.CAMERA)


def pipe_seen(point):
    return at_depth(point[0], point[1], 0, gofra.CAMERA)


def scripts():
    """Every level's scripts, by (level, route)."""
    s = {}
    # The one pull of the first level left undone: taps on the fruit, the worm and the hook, or a
    # pull too short, let go.
    s["Level_1_1", "taps"] = click(START, (0, 2.55)) + click(START + 30, (0, 0.6)) + click(START + 60, HOOK)
    s["Level_1_1", "let-go"] = drag(START, HOOK, (0.6, -2.2), 60, 10)
    # Both worms drawn through the wasp under the fruit: straight down, and in to its middle.
    s["Level_1_2", "straight"] = drag(START, (-0.75, -0.2), (-0.75, -5.4), 150, 300) + drag(
        START + 600, (0.75, -0.2), (0.75, -5.4), 150, 300)
    s["Level_1_2", "through-wasp"] = drag(START, (-0.75, -0.2), (0.3, -5.4), 150, 300) + drag(
        START + 600, (0.75, -0.2), (-0.3, -5.4), 150, 300)
    # The right hook pressed where it hangs at rest while the wriggle has swung it aside: the
    # press closes on nothing and the pull draws no worm.
    s["Level_1_2", "mistimed"] = drag(START, (-0.75, -0.2), (-2.7, -5.4), 150, 150) + drag(
        RIGHT_HOOK_THROUGH - 30, (0.75, -0.2), (2.7, -5.4), 150, 150)
    # The gate left shut: the chest opened, the hook drawn down onto the gate, aside, and up.
    chest = drag(START, at_depth(2.0, -3.4, -1), at_depth(2.0, -1.0, -1), 80, 40)
    s["Level_1_3", "straight"] = chest + drag(START + 200, HOOK, (0.6, -5.5), 150, 300)
    s["Level_1_3", "sideways"] = drag(START, HOOK, (4.0, -0.8), 150, 300) + drag(START + 600, HOOK, (-4.0, -0.8), 150, 300)
    s["Level_1_3", "upward"] = drag(START, HOOK, (0.3, 4.5), 150, 300)
    # The hook pulled itself instead of the rope.
    s["Level_1_4", "straight"] = drag(START, HOOK_AT, (0, -5.7), 150, 300)
    s["Level_1_4", "sideways"] = drag(START, HOOK_AT, (2.4, -5.7), 150, 300)
    # The shelf left under the claw: the rack drawn down onto it, and up.
    s["Level_2_1", "straight"] = drag(START, (0.2, 0.2), (0.2, -5.2), 150, 300)
    s["Level_2_1", "upward"] = drag(START, (0.2, 0.2), (0.2, 5.0), 150, 300)
    # The pipe level without the vacuum, and with it but without the tube.
    target = gofra.snap_target()
    drop = (target[0] - 0.8, target[1] - 0.25)
    turns = click(START, pipe_seen(gofra.TURN_STRAIGHT)) + click(START + 60, pipe_seen(gofra.TURN_CORNER))
    tube = drag(START + 140, pipe_seen(gofra.tube_end()), pipe_seen(drop), 90, 40)
    s["Level_2_2", "no-vacuum"] = turns + tube
    s["Level_2_2", "no-tube"] = turns + click(START + 360, pipe_seen(gofra.BUTTON))
    # The pond left full: the hook drawn down past the fish, and aside above the water.
    s["Level_2_3", "pull-past-fish"] = pull(START + 90)
    s["Level_2_3", "sideways"] = drag(START, fish_seen(0, -0.4), fish_seen(4.5, -1.5), 150, 300) + drag(
        START + 600, fish_seen(0, -0.4), fish_seen(-4.5, -1.5), 150, 300)
    # The crossbow shot straight at the worm instead of off the mirror, and at the wall.
    worm = (crossbow.WORM_HOLE[0], crossbow.WORM_HOLE[1] - 1.0)
    s["Level_2_4", "straight"] = drag(START, crossbow.CROSSBOW_AT, aim_pixel(worm), 30, 10)
    s["Level_2_4", "wall"] = drag(START, crossbow.CROSSBOW_AT, aim_pixel(crossbow.WALL_AT), 30, 10)
    return s


def other_fixtures():
    """Scripts of the level tests that are no level's route: the first level's pull made under the
    cover of the first load, and a script that does nothing (for tests that play their own)."""
    return {"Level_1_1.under-cover": drag(60, HOOK, (2.2, -5.5), 150, 150),
            "idle": [{"frame": 1, "type": "move", "x": 270, "y": 480}]}


if __name__ == "__main__":
    for (level, route), lines in scripts().items():
        write_script(FIXTURES / f"{level}.without-key.{route}.input.jsonl", lines)
    for name, lines in other_fixtures().items():
        write_script(FIXTURES / f"{name}.input.jsonl", lines)
