#!/usr/bin/env python3
"""Writes the solution scripts of the fourth stage's levels (see tools/make_stage_4_levels.py),
and beside their tests the scripts that play each level without its key step, which must not
win it.

Run from the repository root: python3 tools/make_stage_4_solutions.py
"""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_mite_levels as mites  # noqa: E402
import make_stage_4_levels as stage  # noqa: E402
from make_mechanism_solutions import click  # noqa: E402
from make_stage_3_solutions import ANNOUNCEMENT_CLOSE, CLOSE_OFFER, hook_routes, solution, without_key  # noqa: E402
from make_worm_solutions import click as click_at  # noqa: E402
from make_worm_solutions import drag, path, pixel  # noqa: E402

HOOK = stage.HOOK
# The stage's first level opens with the three offers the profile has by then, one after the
# other, each closed at its close button.
CLOSE_OFFERS = CLOSE_OFFER + click_at(270, 477, 712) + click_at(300, 477, 712)
# Under the offers waits the snake arena's announcement, the first time a level opens.
CLOSE_OFFERS_THEN_ANNOUNCEMENT = CLOSE_OFFERS + click_at(325, *ANNOUNCEMENT_CLOSE)


# Where the vane is laid to turn the fan's head onto the plank: a little above the head's
# height, where the head turns no further than flat.
ONTO_PLANK_4_2 = (stage.FAN_4_2[0] - 0.9, stage.FAN_4_2[1] + 0.12)


def pull(start, to=(0.4, -5.6)):
    return drag(start, HOOK, to, 150, 150)


def level_4_1():
    ball, bell = stage.BALL_4_1, stage.BELL_4_1
    # The button lifts the latch off the ball; once the shutter has gone up, the ball swung under
    # the cage against the bell, which breaks the floor; then the hook.
    unlatch = click(340, stage.BUTTON_4_1)
    knock = drag(620, ball, (bell[0] + 0.3, bell[1]), 60, 30)
    windows = CLOSE_OFFERS_THEN_ANNOUNCEMENT
    solution("Level_4_1", unlatch + knock + pull(800), windows)
    hook_routes("Level_4_1", 460, windows=windows)
    # The ball taken up beside the cage instead, or laid against the floor from below.
    without_key("Level_4_1", "ball-aside", unlatch + drag(620, ball, (-2.0, -0.5), 60, 30)
                + drag(800, HOOK, (0.4, -5.6), 150, 300), windows)
    without_key("Level_4_1", "ball-under-floor", unlatch + drag(620, ball, (0.0, -2.9), 60, 60)
                + drag(800, HOOK, (0.4, -5.6), 150, 300), windows)
    # The ball swung at the bell while the latch still holds it on its stand.
    without_key("Level_4_1", "latched", drag(620, ball, (bell[0] + 0.3, bell[1]), 60, 30)
                + drag(800, HOOK, (0.4, -5.6), 150, 300), windows)
    # The ball freed and swung at once, before the shutter has gone up: it meets the shutter and
    # falls away.
    without_key("Level_4_1", "before-the-shutter", unlatch + drag(360, ball, (bell[0] + 0.3, bell[1]), 60, 30)
                + drag(800, HOOK, (0.4, -5.6), 150, 300), windows)


def level_4_2():
    # The lever switches the fan on; the vane drawn down left of the fan turns its head onto the
    # plank, whose wind builds up and blows it away; then the hook.
    lever = click(240, stage.LEVER_4_2)
    aim = drag(300, stage.VANE_4_2, ONTO_PLANK_4_2, 60, 60)
    solution("Level_4_2", lever + aim + pull(780, (0.0, -5.6)))
    hook_routes("Level_4_2", 240)
    # The fan switched on, but its head left facing up at the vane.
    without_key("Level_4_2", "fan-aimed-up", lever + drag(780, HOOK, (0.0, -5.6), 150, 600))
    # The fan aimed at the plank without being switched on.
    without_key("Level_4_2", "fan-off", aim + drag(780, HOOK, (0.4, -5.6), 150, 300))


def level_4_3():
    gear = stage.GEAR_4_3
    # A click turns the pipe's loose piece into line. The water pocket, drawn down into the water's
    # left end, catches the fish as it patrols by and is held up to the pipe's mouth, which sucks
    # the fish out of the level. Then a click frees the gear, the pointer held below it turns the
    # board up out of the shaft, and the hook goes down through the empty water and the drain.
    below = (gear[0], gear[1] - 2.0)
    x, y = pixel(*below)
    turn = [{"frame": 920, "type": "move", "x": x, "y": y}, {"frame": 1060, "type": "move", "x": x, "y": y}]
    pipe = click(240, stage.PIPE_TURN_4_3)
    scoop = pocket_4_3(300, 600)
    down = (0.0, -5.6)
    solution("Level_4_3", pipe + scoop + click(900, gear) + turn + pull(1100, down))
    hook_routes("Level_4_3", 900, before=pipe + scoop)
    # The pointer held below the gear without the click that frees it.
    without_key("Level_4_3", "no-click", pipe + scoop + turn + drag(1100, HOOK, down, 150, 300))
    # The gear turned and the hook drawn down with the fish still in its water: it bites the hook
    # and holds it in.
    without_key("Level_4_3", "fish-in-water", click(900, gear) + turn + drag(1100, HOOK, down, 150, 300))
    # The pipe turned into line, but the fish left in the water: it never comes near the mouth.
    without_key("Level_4_3", "pipe-only", pipe + click(900, gear) + turn + drag(1100, HOOK, down, 150, 300))
    # The fish scooped and held up at the mouth of a pipe not in line: let go, the pocket sinks back
    # into the water with the fish's weight and lets it go.
    without_key("Level_4_3", "pocket-only", scoop + click(900, gear) + turn + drag(1100, HOOK, down, 150, 300))
    # The fish scooped and carried as far from the shaft as the leash lets it.
    without_key("Level_4_3", "pocket-away", pocket_4_3(300, 600, away=(-2.6, -1.4)) + click(900, gear) + turn
                + drag(1100, HOOK, down, 150, 300))


def pocket_4_3(start, lift, away=None):
    """The pocket pressed at its right end (its left reaches the pipe's mouth, where a press
    would turn the pipe), drawn down into the water's left end, held there until `lift`, then
    held up at the pipe's mouth and let go."""
    grip = 0.3
    rest = (stage.POCKET_4_3[0] + grip, stage.POCKET_4_3[1])
    water, mouth = (-0.6 + grip, -3.6), away or (stage.PIPE_X_4_3 + 0.1 + grip, -2.4)
    x, y = pixel(*rest)
    lines = [{"frame": start - 5, "type": "move", "x": x, "y": y}, {"frame": start, "type": "down", "x": x, "y": y}]
    moves, _ = path(start, [rest, water], frames_per_unit=12)
    lines += moves
    moves, end = path(lift, [water, mouth], frames_per_unit=12, dwell=10)
    lines += moves
    x, y = lines[-1]["x"], lines[-1]["y"]
    lines.append({"frame": end, "type": "up", "x": x, "y": y})
    return lines


def level_4_4():
    # The button, pressed before the pane slides over it, moves the reflecting box aside; the hand
    # sweeps in to each mite on the fruit's top and out again, twice round; then the hook goes
    # down the open shaft.
    opened = click(240, stage.BUTTON_4_4)
    # The hand, knocked aside by the box as it goes, has come back to its place by then.
    hunt, end = hunt_4_4(620)
    solution("Level_4_4", opened + hunt + pull(end + 60))
    hook_routes("Level_4_4", 240)
    # The button pressed once the pane has shut it in: the pane swallows the click.
    without_key("Level_4_4", "too-late", click(600, stage.BUTTON_4_4) + drag(780, HOOK, (0.4, -5.6), 150, 300))
    # The worm freed, but the mites left on the fruit.
    without_key("Level_4_4", "mites-left", opened + pull(420))


def hunt_4_4(start):
    """The hand pressed where it waits and swept in to each mite and out again, twice round;
    returns the lines and the frame it is let go."""
    hand = mites.HAND_START[:2]
    x, y = pixel(*hand)
    lines = [{"frame": start - 5, "type": "move", "x": x, "y": y}, {"frame": start, "type": "down", "x": x, "y": y}]
    centre = stage.stage3.FRUIT
    points = [hand, (2.3, -1.0), (2.3, centre[1])]
    for _ in range(2):
        for sx, sy in stage.MITE_SPOTS_4_4:
            length = math.hypot(sx, sy)
            out = (centre[0] + 1.8 * sx / length, centre[1] + 1.8 * sy / length)
            points += [out, (centre[0] + sx, centre[1] + sy), out]
    moves, end = path(start, points, frames_per_unit=12, dwell=20)
    lines += moves
    x, y = lines[-1]["x"], lines[-1]["y"]
    lines.append({"frame": end + 10, "type": "up", "x": x, "y": y})
    return lines, end + 10


def level_4_bonus():
    # The tube's button, then its open end carried over the painted spots, round after round.
    lines = click_at(240, 270, 425)
    tip = stage.tube_tip()
    center = mites.FRUIT_CENTER
    spots = [(center[0] + stage.FRUIT_SHIFT_BONUS + p[0], center[1] + p[1]) for p in mites.spots()]
    x, y = pixel(*tip)
    lines += [{"frame": 295, "type": "move", "x": x, "y": y}, {"frame": 300, "type": "down", "x": x, "y": y}]
    points = [tip]
    for _ in range(4):
        points += spots
    moves, end = path(300, points, frames_per_unit=12, dwell=20)
    lines += moves
    x, y = lines[-1]["x"], lines[-1]["y"]
    lines.append({"frame": end + 10, "type": "up", "x": x, "y": y})
    solution("Level_4_Bonus", lines)


if __name__ == "__main__":
    level_4_1()
    level_4_2()
    level_4_3()
    level_4_4()
    level_4_bonus()
