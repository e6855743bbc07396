#!/usr/bin/env python3
"""Writes the solution scripts of the third stage's levels (see tools/make_stage_3_levels.py),
and beside their tests the scripts that play each level without its key step, which must not
win it.

Run from the repository root: python3 tools/make_stage_3_solutions.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_stage_3_levels as stage  # noqa: E402
from make_crossbow_solutions import aim_pixel  # noqa: E402
from make_mechanism_solutions import click  # noqa: E402
from make_worm_solutions import click as click_at
from make_worm_solutions import drag, pixel, write, write_script  # noqa: E402

FIXTURES = Path(__file__).resolve().parent.parent / "tests" / "fixtures" / "levels"


# The first level of a stage opens with the shop's offer; its close button, top right.
CLOSE_OFFER = click_at(240, 477, 712)
# Every level of this stage opens with the snake arena's announcement (the first stage after the
# arena's threshold) until it has been seen; its close button, top right. The offer comes up over
# it, so the first level closes it after the offer.
ANNOUNCEMENT_CLOSE = (457, 688)
CLOSE_ANNOUNCEMENT = click_at(200, *ANNOUNCEMENT_CLOSE)
CLOSE_OFFER_THEN_ANNOUNCEMENT = CLOSE_OFFER + click_at(270, *ANNOUNCEMENT_CLOSE)


def without_key(level, route, lines, windows=CLOSE_ANNOUNCEMENT):
    write_script(FIXTURES / f"{level}.without-key.{route}.input.jsonl", windows + lines)


def solution(level, lines, windows=CLOSE_ANNOUNCEMENT):
    write(level, windows + lines)


def hook_routes(level, start, before=(), windows=CLOSE_ANNOUNCEMENT):
    """The hook drawn down, aside and up round, each after `before`: with the cage shut none
    of them gets the worm out."""
    hook, before = stage.HOOK, list(before)
    without_key(level, "straight", before + drag(start, hook, (0.4, -5.6), 150, 300), windows)
    without_key(level, "sideways", before + drag(start, hook, (-2.8, -1.4), 100, 100)
                + drag(start + 280, hook, (2.8, -4.5), 150, 300), windows)
    without_key(level, "upward", before + drag(start, hook, (0.0, 3.2), 100, 100)
                + drag(start + 280, hook, (2.6, -4.5), 150, 300), windows)


def level_3_1():
    hook = stage.HOOK
    windows = CLOSE_OFFER_THEN_ANNOUNCEMENT
    # The lock's button pressed: a second later its socket is open.
    button = click(300, stage.BUTTON_3_1)
    # The key taken by its shaft off its nail and let go just over the socket: it turns its tip
    # to the socket, slides in and the latch pin is drawn.
    grip = 0.45
    socket = stage.SOCKET_3_1
    key = drag(380, (stage.KEY_3_1[0], stage.KEY_3_1[1] + grip), (socket[0], socket[1] + grip + 0.2), 60, 20)
    # The claw drawn down onto the shelf's handle and let go there: it latches, and its spring
    # lifts the handle until the shelf snaps down; then the hook slides out along the shelf.
    latch = drag(500, stage.CLAW_3_1, stage.HANDLE_3_1, 60, 30)
    out = drag(720, hook, (-1.6, -5.6), 150, 150)
    solution("Level_3_1", button + key + latch + out, windows)
    # The claw let go short of the handle: it springs back empty and the shelf stays locked.
    short = (stage.HANDLE_3_1[0] + 0.5, stage.HANDLE_3_1[1] + 1.0)
    without_key("Level_3_1", "claw-short", button + key + drag(500, stage.CLAW_3_1, short, 60, 30)
                + drag(720, hook, (-1.6, -5.6), 150, 300), windows)
    # The key let go over the socket before the button was pressed: the socket refuses it and the
    # latch pin keeps the shelf flat.
    without_key("Level_3_1", "socket-shut", key + latch + drag(720, hook, (-1.6, -5.6), 150, 300), windows)
    # The claw latched without the key: the pin keeps the shelf flat.
    without_key("Level_3_1", "pin-in", button + latch + drag(720, hook, (-1.6, -5.6), 150, 300), windows)
    # Without the claw the locked shelf holds the hook in the cage, whichever way it is pulled.
    hook_routes("Level_3_1", 420, windows=windows)


def level_3_2():
    hook = stage.HOOK
    knob, bite = stage.KNOB_3_2, stage.HOOK_3_2
    # The crane hook is taken by its shank, well above its bite: a press on the knob's reach
    # would take the hook off it.
    shank = (0.2, 0.8)
    on_knob = (knob[0] + shank[0], knob[1] + shank[1])
    # The crane hook laid on the bolt's knob and let go: it latches.
    lay = drag(240, (bite[0] + shank[0], bite[1] + shank[1]), on_knob, 60, 30)
    # Taken again and drawn aside, it pulls the bolt out until it pops.
    pull = drag(380, on_knob, (on_knob[0] + 1.3, on_knob[1]), 60, 40)
    # The flap dragged a little and let go: it turns free and swings down.
    flap = drag(520, (-0.4, stage.FLAP_Y_3_2), (-0.4, stage.FLAP_Y_3_2 - 0.6), 20, 10)
    down = drag(600, hook, (0.4, -5.6), 150, 150)
    solution("Level_3_2", lay + pull + flap + down)
    # The knob drawn aside by the pointer itself: it cannot be taken, and the bolt stays.
    without_key("Level_3_2", "knob-by-hand", drag(240, knob, (knob[0] + 1.6, knob[1]), 60, 40) + flap
                + drag(600, hook, (0.4, -5.6), 150, 300))
    # The bolt popped but the flap left latched: the hook cannot get past it.
    without_key("Level_3_2", "flap-latched", lay + pull + drag(600, hook, (0.4, -5.6), 150, 300))
    # With the bolt in, the hook cannot get out, pulled down, aside or up and round.
    hook_routes("Level_3_2", 420)


def level_3_3():
    hook = stage.HOOK
    handle = stage.HANDLE_3_3
    knob = stage.KNOB_3_3
    # The frame drawn down round the handle, which then moves: drawn down its post, the gate
    # slides away in a second; then the hook.
    frame = drag(240, knob, (knob[0], knob[1] - 1.5), 60, 40)
    pull = drag(360, handle, (handle[0], handle[1] - 3.0), 60, 60)
    solution("Level_3_3", frame + pull + drag(540, hook, (0.4, -5.6), 150, 150))
    # The frame left where it is: the handle stays put and the gate shut.
    without_key("Level_3_3", "frame-up", pull + drag(540, hook, (0.4, -5.6), 150, 300))
    # The frame drawn down too little, and too far: either way it misses the handle's start.
    for route, distance in (("frame-short", 0.8), ("frame-past", 2.6)):
        without_key("Level_3_3", route, drag(240, knob, (knob[0], knob[1] - distance), 60, 40) + pull
                    + drag(540, hook, (0.4, -5.6), 150, 300))
    hook_routes("Level_3_3", 420)


def level_3_4():
    hook = stage.HOOK
    weight, pin = stage.TRAPDOOR_WEIGHT_3_4, stage.PIN_3_4
    # Drawn up and over toward the wall, the weight rises until its tether holds it.
    lift = stage.on_arm(70, 2.0)
    lower = drag(240, stage.CATCH_3_4, stage.CATCH_LOW_3_4, 60, 60)
    hang = drag(400, weight, lift, 60, 40)
    # The hook down and out along the hanging floor.
    down = drag(560, hook, (-1.6, -5.6), 150, 150)
    # The catch drawn down and out, the weight lifted to it and let go there: the catch holds the
    # trapdoor open; then the hook down past the hanging floor.
    solution("Level_3_4", lower + hang + down)
    # The catch left by the wall and the weight drawn straight at it (the body aimed past the catch
    # from the pin; the pointer half a unit under it): untethered, the weight would hang on it;
    # tethered, it stops short and falls shut again.
    catch = stage.CATCH_3_4
    at_wall = (2 * catch[0] - pin[0], 2 * catch[1] - pin[1] - 0.5)
    without_key("Level_3_4", "catch-by-wall", drag(400, weight, at_wall, 80, 40) + down)
    # The catch drawn only part of the way: the weight still misses it.
    part = (stage.CATCH_3_4[0] + (stage.CATCH_LOW_3_4[0] - stage.CATCH_3_4[0]) * 0.2,
            stage.CATCH_3_4[1] + (stage.CATCH_LOW_3_4[1] - stage.CATCH_3_4[1]) * 0.2)
    without_key("Level_3_4", "catch-part-way", drag(240, stage.CATCH_3_4, part, 60, 60) + hang + down)
    # The weight lifted halfway and let go short of the lowered catch: the trapdoor falls shut.
    low = stage.on_arm(25)
    halfway = (low[0], low[1] - 0.5)
    without_key("Level_3_4", "let-go", lower + drag(400, weight, halfway, 60, 30) + down)
    # With the weight down, the hook pressing on the floor cannot lift it.
    hook_routes("Level_3_4", 420)


def level_3_bonus():
    # The crossbows' button, then shot after shot across the fruit, each given five seconds to fly,
    # catch or knock off its mites and be reeled back in: the shock crossbow below the fruit aimed
    # by a drag from it, and between its shots the gear crossbow beside the fruit, its gear held
    # at the rim and drawn round toward the mark, then a press on the crossbow.
    lines = click_at(240, 270, 425)
    frame = 320
    for k in range(15):
        lines += shock_shot(frame, SHOCK_MARKS[k % len(SHOCK_MARKS)])
        lines += gear_shot(frame + 60, GEAR_MARKS[k % len(GEAR_MARKS)])
        frame += 330
    solution("Level_3_Bonus", lines)
    # The shock crossbow alone, shot after shot: it does not reach the mites at the fruit's top.
    lines, frame = click_at(240, 270, 425), 320
    for k in range(18):
        lines += shock_shot(frame, SHOCK_MARKS[k % len(SHOCK_MARKS)])
        frame += 290
    without_key("Level_3_Bonus", "shock-crossbow-only", lines)


# Lines through the fruit from the shock crossbow, side to side and back.
SHOCK_MARKS = [(x / 10, 1.4) for x in (0, -8, 8, -4, 4, -11, 11, -2, 2, -6, 6)]
# Lines from the gear crossbow across the fruit's rings.
GEAR_MARKS = [(-1.0, 1.4), (-1.0, 2.4), (-1.0, 0.6), (-1.0, 1.9), (-0.4, 0.0), (-1.0, 2.9), (0.2, -0.4)]


def shock_shot(start, target):
    """A drag from the shock crossbow toward `target`, let go: it shoots there."""
    bow = stage.CROSSBOW_BONUS
    return drag(start, bow, aim_pixel(target, bow), 30, 10)


def gear_shot(start, mark):
    """The gear held at its rim and drawn toward `mark` until the crossbow on it points there,
    then a press on the crossbow."""
    gear = stage.GEAR_CROSSBOW_BONUS
    rim = (gear[0], gear[1] - 0.5 * stage.GEAR_RADIUS_BONUS - 0.5 * stage.CROSSBOW_PRESS_RADIUS)
    return drag(start, rim, mark, 40, 110) + click_at(start + 175, *pixel(*gear))


if __name__ == "__main__":
    level_3_1()
    level_3_2()
    level_3_3()
    level_3_4()
    level_3_bonus()
