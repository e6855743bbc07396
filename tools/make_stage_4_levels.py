#!/usr/bin/env python3
"""Lays the levels of the fourth stage on the main road, their level and stage data, and the look
of a mite carried through a pipe.

Run from the repository root: python3 tools/make_stage_4_levels.py
With --check nothing is written: the tool builds everything twice and fails when the two builds
differ or when a file on disk differs from what it builds.

The usual levels keep the third stage's cage (tools/make_stage_3_levels.py): the worm's hook hangs
in a shaft under the fruit, and each level differs in what opens the shaft's floor. The bonus
level is a mite hunt with the corrugated tube of tools/make_gofra.py.
"""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_fish_level as fishes  # noqa: E402
import make_flame_levels as flames  # noqa: E402
import make_gofra as gofra  # noqa: E402
import make_mechanism_levels as mechanisms  # noqa: E402
import make_mite_levels as mites  # noqa: E402
import make_pipes as pipes  # noqa: E402
import make_stage_3_levels as stage3  # noqa: E402
import make_worm_levels as worms  # noqa: E402

Scene, ref, render = worms.Scene, worms.ref, worms.render
shape, lit = mechanisms.shape, mechanisms.lit
box, binding, GATE_Y, HOOK = stage3.box, stage3.binding, stage3.GATE_Y, stage3.HOOK
STAGE = "Stage_4"
LEVELS = ["Level_4_1", "Level_4_2", "Level_4_3", "Level_4_4", "Level_4_Bonus"]
FLOOR_SIZE = (2.3, 0.3)
INTERACTION_LAYER = 11
MOVE_RIGHT = 1  # Utils::MoveDirection

# Level_4_1: the floor is a slab that a bell beside the cage breaks: the ball resting on its
# stand at the left must be knocked against the bell at the right, under the cage.
BALL_4_1 = (-2.0, -3.55)
BALL_RADIUS = 0.35
BELL_4_1 = (2.0, -3.55)
# A latch on the stand keeps the ball from leaving it to the right until the button beside it
# lifts the latch away.
BUTTON_4_1 = (-2.0, -1.5)
# A steel shutter stands between the stand and the bell from the start; it is drawn up into its
# housing some seconds in, so that the ball knocked at once meets the shutter and falls away.
SHUTTER_4_1 = (BELL_4_1[0] - 0.6, BELL_4_1[1])
SHUTTER_SIZE = (0.2, 1.3)
SHUTTER_UP_4_1 = (SHUTTER_4_1[0], -1.3)
SHUTTER_DELAY = 9

# Level_4_2: the floor is a plank lying loose on a rail; a fan at the right, off until the lever
# switches it on, blows it along the rail out from under the cage, to the left. The fan's head
# faces a vane on a stick, which stands above it at the start: dragged down left of the fan, the
# vane turns the head onto the plank.
FAN_4_2 = (2.0, GATE_Y)
LEVER_4_2 = (-2.0, -0.6)
VANE_4_2 = (FAN_4_2[0], FAN_4_2[1] + 1.4)
VANE_RADIUS = 0.3
PLANK_MASS = 1
# Enough to blow the plank along, little enough that the worm is pulled out through the wind.
FAN_POWER = 30
# The rails under the plank leave the way down open below the shaft: one under the right wall,
# one from past the left wall out. The plank does not turn, so the right one holds it alone.
RAILS = ((-3.6, -1.3), (0.85, 1.3))
# The head turns no further than flat to either side of up.
FAN_TURN_LIMIT = 90
FAN_TURN_SPEED = 4

# Level_4_3: the floor is a board on a manual gear right of the cage, locked until the gear is
# clicked on; then the gear turns its arrow toward the pointer, and the board with it. A second
# click stops it and locks it flat again. Under the cage stands an aquarium whose floor has a drain
# straight under the shaft: the hook must go down through its water, where a fish bites it and
# holds it in. A pipe reaches down toward the aquarium's left end from a vacuum off the screen's
# left edge, its mouth above the water, out of the fish's reach; a click turns its loose lower
# piece into line. A water pocket on a short leash beside the cage scoops the fish out of the water
# and holds it up to the pipe's mouth, which sucks it out of the level.
GEAR_4_3 = (1.3, GATE_Y)
GEAR_RADIUS = 0.45
BOARD_LENGTH = 2.4
GEAR_DRAG = 20
GEAR_MASS = 200
AQUARIUM_4_3 = (0.0, -4.35)
AQUARIUM_SIZE = (5.0, 1.6)
AQUARIUM_WATER = 1.2
AQUARIUM_WALL = 0.2
DRAIN_4_3 = 0.7
PIPE_X_4_3 = -2.05
PIPE_TURN_4_3 = (PIPE_X_4_3, -1.0)
PIPE_CORNER_4_3 = (PIPE_X_4_3, 1.0)
VACUUM_4_3 = (PIPE_X_4_3 - 2 * pipes.REACH, 1.0)
# The fish patrols low in the water, out of reach of the pipe's mouth.
FISH_4_3 = (1.2, -3.75)
# Long enough that the worm comes out only once its hook is below the aquarium's floor.
WORM_LENGTH_4_3 = 4.4
FISH_PATROL_4_3 = ((-0.3, -3.85), (1.6, -3.7))
# The pocket rests beside the cage's left wall, over the aquarium's water. Its leash reaches the
# water's left end and the pipe's mouth; let go anywhere, the fish's weight swings it down into
# the water, which frees the fish.
POCKET_4_3 = (-1.5, -2.5)
POCKET_LEASH_4_3 = ((-1.0, -2.55), 1.25)

# Level_4_4: the shaft is open, but a reflecting box under it throws the hook back up; the box
# rides on a cart, and the button beside the cage moves the cart aside. A glass pane slides down
# over the button from the start and swallows the clicks it covers: the button must be pressed
# before the pane shuts it in.
REFLECT_4_4 = (0.0, GATE_Y - 1.3)
REFLECT_SIZE = (2.0, 2.6)
REFLECT_AWAY = (3.6, GATE_Y - 1.3)
REFLECT_POWER = 25
BUTTON_4_4 = (-2.0, GATE_Y)
GLASS_SIZE = (1.3, 1.1)
GLASS_START_4_4 = (BUTTON_4_4[0], BUTTON_4_4[1] + 1.7)
# In front of the button, nearer the camera, so that the pointer's ray meets the pane first.
GLASS_Z = -0.6
# Slow enough for a player who sees it coming: it reaches the button's middle after some six
# seconds and shuts it in after eight and a half.
GLASS_SPEED = 0.2
GLASS_MATERIAL = {"_shader": "Unlit", "_color": [0.7, 0.88, 1.0, 0.35], "_renderQueue": 3000}
# Mites bite the top of the fruit, clear of the cage: the level is won only once the worm is out
# and the hand has torn every mite off.
MITE_SPOTS_4_4 = ((-0.95, 0.0), (-0.6, 0.5), (0.0, 0.6), (0.6, 0.5), (0.95, 0.0))

# Level_4_Bonus: a mite hunt with the corrugated tube: a vacuum below the fruit at the right, clear
# of the screen's edge and the corner button,
# the tube standing up from it to beside the fruit; its open end sucks in the mites it passes.
GOFRA_TOOL = 1
VACUUM_BONUS = (1.9, -3.7)
# The fruit a little right of the mite levels' place, clear of the offer button at the left.
FRUIT_SHIFT_BONUS = 0.25
TUBE_BASE_BONUS = (VACUUM_BONUS[0], VACUUM_BONUS[1] + pipes.REACH + gofra.OPEN_END)
TUBE_LENGTH_BONUS = 11
MITE_IN_PIPE = "Worm/Prefabs/Pipes/MiteInPipe"


def slab(scene, name):
    """The cage's floor as a fixed slab."""
    return box(scene, name, (0, GATE_Y), FLOOR_SIZE, lit(0.55, 0.42, 0.3))


def sensor_of(scene, owner, size):
    """A contact sensor on the interaction layer over `owner`'s own shape, such as a fan's wind
    senses."""
    o = scene.obj("Sensor", owner["id"], layer=INTERACTION_LAYER)
    volume = scene.comp(o, "BoxCollider", isTrigger=True, size=list(size))
    return scene.comp(o, "Interaction", _collider=ref(volume), Owner=ref(owner["id"]))


def level_4_1():
    scene, _ = stage3.caged_level()
    floor = slab(scene, "Floor")
    # The broken slab: two halves hanging down off the cage's walls.
    broken = scene.obj("FloorBroken", 0, (0, GATE_Y, 0), active=False)
    for side, name in ((-1, "Left"), (1, "Right")):
        shape(scene, name, broken["id"], (side * 0.85, -0.5, 0), (0.25, 1.0, 0.6), lit(0.5, 0.38, 0.27),
              rotation=(0, 0, side * 15))
    stand = box(scene, "Stand", (BALL_4_1[0], BALL_4_1[1] - BALL_RADIUS - 0.15), (0.9, 0.3))
    shape(scene, "Post", stand["id"], (0, -0.6, 0), (0.2, 1.0, 0.6), lit(0.45, 0.38, 0.32))
    ball = scene.obj("Ball", 0, (*BALL_4_1, 0), layer=mechanisms.MOUSE_LAYER)
    body = scene.comp(ball, "Rigidbody", mass=1, drag=1, constraints=worms.Z_LOCK)
    scene.comp(ball, "SphereCollider", radius=BALL_RADIUS)
    scene.comp(ball, "DragHandlerV2", _rigid=ref(body))
    shape(scene, "Look", ball["id"], (0, 0, 0), (2 * BALL_RADIUS,) * 3, lit(0.3, 0.32, 0.4), mesh="Sphere")
    bell = box(scene, "Bell", BELL_4_1, (0.7, 0.7), lit(0.95, 0.75, 0.15))
    shape(scene, "Clapper", bell["id"], (0, -0.45, 0), (0.25, 0.25, 0.25), lit(0.4, 0.3, 0.15), mesh="Sphere")
    shape(scene, "Hanger", bell["id"], (0, 0.75, 0), (0.1, 0.8, 0.1), lit(0.35, 0.37, 0.42))
    scene.comp(bell, "TechnicalCollider", _collideObjects=[ref(ball["id"])],
               _objectsForReplaces=[{"Original": ref(floor["id"]), "Replacement": ref(broken["id"])}])
    latch_4_1(scene, body)
    shutter_4_1(scene)
    return scene.doc()


def latch_4_1(scene, ball_body):
    """The latch at the ball's right on its stand: while it is there the ball cannot pass its
    start to the right. The button beside the stand takes it away."""
    latch = scene.obj("Latch", 0, (*BALL_4_1, 0))
    scene.comp(latch, "RigidBodyLockDirection", _bodyRigid=ref(ball_body), _lockMovements=[MOVE_RIGHT])
    shape(scene, "Bolt", latch["id"], (BALL_RADIUS + 0.08, 0, -0.1), (0.14, 0.6, 0.3), lit(0.85, 0.2, 0.15))
    shape(scene, "Socket", latch["id"], (BALL_RADIUS + 0.08, -0.35, -0.1), (0.3, 0.12, 0.35), lit(0.35, 0.37, 0.42))
    signal = scene.comp(latch, "ExecutableBool", OnExecuteBool={"bindings": [binding(latch["id"], "SetActive", False)]})
    mechanisms.button(scene, "Button", (*BUTTON_4_1, 0), on_targets=[(signal, True)])
    return latch


def shutter_4_1(scene):
    """The shutter before the bell, drawn up into its housing a while after the start."""
    housing_y = SHUTTER_UP_4_1[1] + 0.2
    for side in (-1, 1):
        shape(scene, "Guide", 0, (SHUTTER_4_1[0] + side * 0.16, (SHUTTER_4_1[1] + housing_y) / 2, 0.2),
              (0.06, housing_y - SHUTTER_4_1[1] + SHUTTER_SIZE[1] / 2, 0.1), lit(0.35, 0.37, 0.42))
    shape(scene, "Housing", 0, (SHUTTER_4_1[0], housing_y + 0.35, 0), (0.5, 0.5, 0.6), lit(0.35, 0.37, 0.42))
    shutter = scene.obj("Shutter", 0, (*SHUTTER_4_1, 0))
    # Kinematic, so that its collider goes where the shutter is put.
    scene.comp(shutter, "Rigidbody", isKinematic=True, useGravity=False)
    scene.comp(shutter, "BoxCollider", size=[*SHUTTER_SIZE, 0.8])
    scene.comp(shutter, "MoveAtStart", Position=[*SHUTTER_UP_4_1, 0], Delay=SHUTTER_DELAY)
    shape(scene, "Plate", shutter["id"], (0, 0, 0), (*SHUTTER_SIZE, 0.7), lit(0.6, 0.63, 0.68))
    for k in range(3):
        shape(scene, "Rivet", shutter["id"], (0, (k - 1) * 0.45, -0.36), (0.08, 0.08, 0.04), lit(0.3, 0.3, 0.34),
              mesh="Sphere")
    return shutter


def fan_4_2(scene):
    """The fan on its stand, its head turning toward its vane, its lamp and its lever: the
    lever's signal switches the fan's object on and the lamp's texture to on."""
    stand = scene.obj("FanStand", 0, (*FAN_4_2, 0))
    shape(scene, "Foot", stand["id"], (0, -0.75, 0), (0.3, 0.8, 0.3), lit(0.35, 0.37, 0.42))
    vane = vane_4_2(scene)
    # The head faces up at the start; the fan in it reaches out along the head's own x.
    head = scene.obj("FanHead", 0, (*FAN_4_2, 0), rotation=(0, 0, 90))
    scene.comp(head, "LookAtTarget", Target=ref(scene.transform(vane)), RotationSpeed=FAN_TURN_SPEED, IsEnable=True,
               _maxAngleOffset=FAN_TURN_LIMIT, _useLimits=True)
    shape(scene, "Body", head["id"], (0, 0, 0.1), (0.8, 0.8, 0.3), lit(0.4, 0.45, 0.5), mesh="Cylinder",
          rotation=(90, 0, 0))
    shape(scene, "Nozzle", head["id"], (0.5, 0, 0.05), (0.35, 0.55, 0.35), lit(0.55, 0.6, 0.66))
    shape(scene, "Lip", head["id"], (0.7, 0, 0.05), (0.08, 0.7, 0.4), lit(0.3, 0.32, 0.36))
    fan = mechanisms.fan(scene, "Fan", (0, 0, 0))
    fan["parent"] = head["id"]
    fan["active"] = False
    # Whichever way the head faces, its wind blows to the left.
    next(c for c in fan["components"] if c["type"] == "Fan")["fields"].update(_power=FAN_POWER, Direction=[-1, 0, 0])
    lamp, lamp_render = shape(scene, "Lamp", 0, (FAN_4_2[0], FAN_4_2[1] - 0.9, -0.2), (0.3, 0.3, 0.1),
                              lit(1, 1, 1, "Sprites/Square"))
    changer = scene.comp(lamp, "TextureChanger", _render=ref(lamp_render), _on="Sprites/Star", _off="Sprites/Square")
    power = scene.obj("Power", stand["id"])
    signal = scene.comp(power, "ExecutableBool", OnExecuteBool={"bindings": [
        binding(fan["id"], "SetActive"), binding(changer, "Activate")]})
    mechanisms.lever(scene, "Lever", (*LEVER_4_2, 0), on_targets=[(signal, True)])
    return fan


def vane_4_2(scene):
    """The vane the fan's head turns to: a knob the pointer drags, which stays where it is let
    go and passes through the level."""
    vane = scene.obj("Vane", 0, (*VANE_4_2, -0.3), layer=mechanisms.MOUSE_LAYER)
    body = scene.comp(vane, "Rigidbody", mass=1, drag=8, useGravity=False,
                      constraints=worms.Z_LOCK | mechanisms.FREEZE_ROTATION_Z)
    scene.comp(vane, "SphereCollider", radius=VANE_RADIUS, isTrigger=True)
    # Held right at the pointer, so that it can be laid where the head should face.
    scene.comp(vane, "DragHandlerV2", _rigid=ref(body), _offset=[0, 0], _minimalDistanceToMove=0.05)
    shape(scene, "Knob", vane["id"], (0, 0, 0), (2 * VANE_RADIUS,) * 3, lit(0.95, 0.75, 0.15), mesh="Sphere")
    shape(scene, "Ring", vane["id"], (0, 0, 0.05), (2.6 * VANE_RADIUS, 2.6 * VANE_RADIUS, 0.05),
          lit(0.85, 0.4, 0.15), mesh="Cylinder", rotation=(90, 0, 0))
    return vane


def level_4_2():
    scene, _ = stage3.caged_level()
    for name, (left, right) in zip(("RailLeft", "RailRight"), RAILS):
        box(scene, name, ((left + right) / 2, GATE_Y - 0.3), (right - left, 0.3), lit(0.4, 0.4, 0.44))
    box(scene, "RailEnd", (RAILS[0][0] - 0.15, GATE_Y), (0.3, 0.3), lit(0.4, 0.4, 0.44))
    # A hair under the walls' feet, so that it slides under them.
    plank = scene.obj("Plank", 0, (0, GATE_Y - 0.02, 0))
    scene.comp(plank, "Rigidbody", mass=PLANK_MASS, constraints=worms.Z_LOCK | mechanisms.FREEZE_ROTATION_Z)
    scene.comp(plank, "BoxCollider", size=[*FLOOR_SIZE, 0.6])
    shape(scene, "Board", plank["id"], (0, 0, 0), (*FLOOR_SIZE, 0.6), lit(0.62, 0.45, 0.28))
    sensor_of(scene, plank, (FLOOR_SIZE[0], FLOOR_SIZE[1], 0.6))
    fan_4_2(scene)
    return scene.doc()


def level_4_3():
    scene, _ = stage3.caged_level(max_length=WORM_LENGTH_4_3)
    gear = mechanisms.manual_gear(scene, "ManualGear", (*GEAR_4_3, 0), radius=GEAR_RADIUS)
    gear["layer"] = mechanisms.MOUSE_LAYER
    body = next(c for c in gear["components"] if c["type"] == "Rigidbody")
    # The lock sets the gear's angle back each step but keeps its spin: a heavy gear with a heavy
    # drag gains little from the hook's push. Freed, the gear sets its own spin.
    body["fields"].update(angularDrag=GEAR_DRAG, mass=GEAR_MASS)
    body = body["id"]
    manual = next(c["id"] for c in gear["components"] if c["type"] == "ManualGear")
    for k in range(8):
        a = math.radians(k * 45)
        shape(scene, f"Tooth{k}", gear["id"], (math.cos(a) * GEAR_RADIUS, math.sin(a) * GEAR_RADIUS, 0), (0.2, 0.2, 0.3),
              lit(0.4, 0.48, 0.6), rotation=(0, 0, k * 45))
    # The board reaches left under the cage from the gear's centre.
    board, _ = shape(scene, "Board", gear["id"], (-BOARD_LENGTH / 2, 0, 0), (BOARD_LENGTH, 0.3, 0.6),
                     lit(0.55, 0.42, 0.3))
    scene.comp(board, "BoxCollider", size=[1, 1, 1])
    arrow = next(o for o in scene.objects if o["parent"] == gear["id"] and o["name"] == "Arrow")
    arrow_render = next(c for c in arrow["components"] if c["type"] == "MeshRenderer")
    arrow_render["fields"]["_materials"] = [lit(1, 1, 1, "Sprites/Square")]
    changer = scene.comp(arrow, "TextureChanger", _render=ref(arrow_render["id"]), _on="Sprites/Star",
                         _off="Sprites/Square")
    # Locked flat until the click frees it.
    lock = scene.comp(gear, "RigidBodyLock", _rigid=ref(body), _rotateLock=1)
    # Each click toggles: on frees and turns the gear, off stops it and locks it flat again.
    scene.comp(gear, "ClickHandlerTrueFall", ActionOn={"bindings": [
        binding(manual, "ActivateRotation"), binding(lock, "SetLockRotation", 0), binding(changer, "Activate")]},
               ActionOf={"bindings": [binding(manual, "DeactivateRotation"), binding(lock, "SetLockRotation", 1),
                                      binding(changer, "DeActivate")]})
    fishes.bait(scene, next(o for o in scene.objects if o["name"] == "Hook"))
    aquarium(scene, "Aquarium", AQUARIUM_4_3, AQUARIUM_SIZE, AQUARIUM_WATER, patrol=FISH_PATROL_4_3)
    fish = fishes.fish(scene, "Fish", (*FISH_4_3, 0), size=fishes.FISH_SIZE, scan=3.0, jump=2.5)
    scene.comp(fish, "FishView", _catchingBreakTime=3)
    pocket = water_pocket(scene, "WaterPocket", POCKET_4_3, POCKET_LEASH_4_3)
    # The pocket lets its fish go as the pipe takes it.
    pipe_4_3(scene, on_carry=[binding(next(c["id"] for c in pocket["components"] if c["type"] == "FishWaterPocket"),
                                      "Release")])
    return scene.doc()


def pipe_4_3(scene, on_carry=()):
    """The pipe from above the aquarium's left end up past the cage to a vacuum off the screen's
    left edge; its lower piece lies across the column until a click turns it into line."""
    network, container, system = pipes.network(scene, worms_ride=False, fish_ride=True)
    if on_carry:
        mechanisms.fields_of(scene, system)["OnStartMoveObjectEvent"] = {"bindings": list(on_carry)}
    # Out of the vacuum the fish is blown on out of the level.
    next(c for c in network["components"] if c["type"] == "PipeFishBehaviour")["fields"]["_pushPower"] = 5
    pipes.piece(scene, "Vacuum", container["id"], (*VACUUM_4_3, 0), 90, name="Vacuum", source=True)
    pipes.piece(scene, "Corner", container["id"], (*PIPE_CORNER_4_3, 0), 90, name="Corner")
    pipes.piece(scene, "Straight", container["id"], (*PIPE_TURN_4_3, 0), 0, name="TurnStraight", turnable=True)
    return network


def carriage_4_4(scene):
    """The cart on a rail under the reflecting box: the button's signal eases it aside."""
    # Behind the box, clear of the corner buttons below.
    rail_y = REFLECT_4_4[1]
    shape(scene, "Rail", 0, ((REFLECT_4_4[0] + REFLECT_AWAY[0]) / 2, rail_y, 0.6),
          (REFLECT_AWAY[0] - REFLECT_4_4[0] + REFLECT_SIZE[0], 0.15, 0.1), lit(0.4, 0.4, 0.44))
    cart = scene.obj("Carriage", 0, (REFLECT_4_4[0], rail_y, 0.4))
    for side in (-1, 1):
        shape(scene, "Post", cart["id"], (side * REFLECT_SIZE[0] * 0.45, 0, 0), (0.12, REFLECT_SIZE[1], 0.1),
              lit(0.35, 0.37, 0.42))
        shape(scene, "Bar", cart["id"], (0, side * REFLECT_SIZE[1] * 0.45, 0), (REFLECT_SIZE[0], 0.12, 0.1),
              lit(0.35, 0.37, 0.42))
    for side in (-1, 1):
        shape(scene, "Wheel", cart["id"], (side * REFLECT_SIZE[0] * 0.3, 0, -0.05), (0.3, 0.3, 0.1),
              lit(0.2, 0.2, 0.22), mesh="Sphere")
    mover = scene.comp(cart, "MoverActiveDeactivate", ActivatePlace=[REFLECT_AWAY[0], rail_y, 0.4], TimeMove=1.5)
    signal = scene.comp(cart, "ExecutableBool", OnExecuteBool={"bindings": [binding(mover, "SetState")]})
    return cart, signal


def level_4_4():
    scene, _ = stage3.caged_level()
    cart, signal = carriage_4_4(scene)
    root = mechanisms.reflect_box(scene, "ReflectBox", (*REFLECT_4_4, 0))
    root["transform"]["scale"] = [*REFLECT_SIZE, 1]
    # Kinematic, so that its trigger goes where the box goes.
    scene.comp(root, "Rigidbody", isKinematic=True, useGravity=False)
    fields = next(c for c in root["components"] if c["type"] == "ReflectColliderBox")["fields"]
    fields["_reflectPower"] = REFLECT_POWER
    # The box rides in the cart's frame, keeping its place in front of it.
    scene.comp(root, "FallowTarget", _target=ref(scene.transform(cart)), _useOffset=True)
    mechanisms.button(scene, "Button", (*BUTTON_4_4, 0), on_targets=[(signal, True)])
    glass_4_4(scene)
    mites_4_4(scene)
    return scene.doc()


def mites_4_4(scene):
    """The mites on the fruit's top, their goal, and the hand that tears them off."""
    master = mechanisms.master_of(scene)
    root = next(o for o in scene.objects if o["name"] == "Apple")
    fruit = next(c["id"] for c in root["components"] if c["type"] == "Fruit.Fruit")
    radius = 1.2
    spots = [[x, y, -round(math.sqrt(radius * radius - x * x - y * y), 4)] for x, y in MITE_SPOTS_4_4]
    mite_fruit = scene.comp(root, "GameSceneMiteFruit", _fruit=ref(fruit), _positions=[
        {"Local": ref(scene.transform(root)), "LocalPosition": p} for p in spots])
    # The hand waits beside the cage from the start: no tool to choose, so nothing covers the worm.
    mites.hand(scene)
    count = len(MITE_SPOTS_4_4)
    scene.comp(master, "LevelMiteController", _fruit=ref(mite_fruit), _mite="Worm/Prefabs/Mites/Mite", _startCount=count,
               _maxSameMoment=count, _minScale=0.8, _maxScale=0.95, _minCenterOffset=0.1, _maxCenterOffset=0.1, _miteGold=1)
    scene.comp(master, "LevelMiteGoalController")


def glass_4_4(scene):
    """The pane that slides down over the button at a steady speed and swallows the presses it
    covers."""
    glass = scene.obj("Glass", 0, (*GLASS_START_4_4, GLASS_Z), layer=mechanisms.MOUSE_LAYER)
    # Kinematic, so that its collider goes where the pane goes.
    scene.comp(glass, "Rigidbody", isKinematic=True, useGravity=False)
    scene.comp(glass, "BoxCollider", size=[*GLASS_SIZE, 0.1])
    scene.comp(glass, "ClickIgnoreCollider")
    scene.comp(glass, "MoveTargetPosition", _target=[*BUTTON_4_4, GLASS_Z], _speed=GLASS_SPEED)
    shape(scene, "Pane", glass["id"], (0, 0, 0), (*GLASS_SIZE, 0.05), GLASS_MATERIAL)
    w, h = GLASS_SIZE
    frame = lit(0.6, 0.75, 0.85)
    for side in (-1, 1):
        shape(scene, "Edge", glass["id"], (side * w / 2, 0, 0), (0.06, h, 0.06), frame)
        shape(scene, "Edge", glass["id"], (0, side * h / 2, 0), (w, 0.06, 0.06), frame)
    shape(scene, "Glint", glass["id"], (-w / 4, h / 6, -0.03), (0.08, h / 2, 0.02), lit(1, 1, 1), rotation=(0, 0, -30))
    return glass


def tube_tip():
    """Where the bonus tube's handle rests: straight up from its base."""
    return (TUBE_BASE_BONUS[0], TUBE_BASE_BONUS[1] + gofra.SPACING * (TUBE_LENGTH_BONUS - 1))


def level_4_bonus():
    scene = Scene()
    master = worms.level_frame(scene, stage3.CAMERA, controllers=("LevelMiteBonusGoalController",), background="Bonus",
                               color=(0.45, 0.66, 0.78, 1))
    scene.comp(scene.objects[0], "ColliderRaycaster")
    events = scene.obj("EventSystem")
    scene.comp(events, "InputModuleV2")
    mite_fruit = flames.scorchable_fruit(scene, "Apple", "Worm/Materials/Fruits/Apple")
    fruit = next(o for o in scene.objects if any(c["id"] == mite_fruit for c in o["components"]))
    fruit["transform"]["position"][0] += FRUIT_SHIFT_BONUS
    # The selector switches the network with its vacuum and its tube on together.
    kit = scene.obj("GofraKit", active=False)
    network, container, system = pipes.network(scene, worms_ride=False)
    network["parent"] = kit["id"]
    scene.comp(network, "PipeMiteBehaviour", _pipeSystem=ref(system), _replacePrefab=MITE_IN_PIPE, _timeDisapear=0.3)
    fields = next(c for c in network["components"] if c["id"] == system)["fields"]
    fields["_segmentPrefabs"][5] = gofra.PREFABS + "Gofra"
    pipes.piece(scene, "Vacuum", container["id"], (*VACUUM_BONUS, 0), 180, name="Vacuum", source=True)
    gofra.tube(scene, container["id"], (*TUBE_BASE_BONUS, 0), 0, TUBE_LENGTH_BONUS)
    scene.comp(master, "LevelMiteController", _fruit=ref(mite_fruit), _mite="Worm/Prefabs/Mites/Mite", _startCount=12,
               _maxSameMoment=4, _minScale=0.9, _maxScale=1.15, _minCenterOffset=0.1, _maxCenterOffset=0.1, _miteGold=1)
    scene.comp(master, "LevelEquipmentSelectorController", _props=[
        {"_type": GOFRA_TOOL, "_extraMites": 4, "_extraMitesSpawnTime": 4, "_extraMiteGold": 0, "_miteSameMoment": 4}],
               _equipments=[{"Type": GOFRA_TOOL, "Obj": ref(kit["id"]), "StageRequired": -1}])
    scene.comp(master, "LevelBonusMiteController", _goldGetUsual=10, _goldGetRecord=50)
    return scene.doc()


def mite_in_pipe():
    """What shows of a mite on its way through the pipes: a dark bead."""
    scene = Scene()
    root = scene.obj("MiteInPipe")
    shape(scene, "Bead", root["id"], (0, 0, -0.3), (0.3, 0.3, 0.3), lit(0.3, 0.2, 0.25), mesh="Sphere")
    return scene.doc()


def level_data():
    """The levels' data, their build indices as the scene list gives them, and the stage."""
    return stage3.level_data(LEVELS, STAGE, default_number=3, better_label="40")


def outputs():
    """Every file this tool writes, by path under assets/, with its text."""
    files = {}
    files["Scenes/Levels/Level_4_1.json"] = render(level_4_1())
    files["Scenes/Levels/Level_4_2.json"] = render(level_4_2())
    files["Scenes/Levels/Level_4_3.json"] = render(level_4_3())
    files["Scenes/Levels/Level_4_4.json"] = render(level_4_4())
    files["Scenes/Levels/Level_4_Bonus.json"] = render(level_4_bonus())
    files[MITE_IN_PIPE + ".json"] = render(mite_in_pipe())
    files.update(level_data())
    return files


def main(argv):
    return worms.write_or_check(outputs, argv, "tools/make_stage_4_levels.py")


def water_pocket(scene, name, position, leash):
    """A glass pocket the pointer drags on a leash (centre, length): carried, its grip catches the
    fish in its reach; put down out of water it keeps the fish, in water it lets it go."""
    root = scene.obj(name, 0, (*position, 0), layer=mechanisms.MOUSE_LAYER)
    body = scene.comp(root, "Rigidbody", mass=0.5, useGravity=False, drag=0.1,
                      constraints=worms.Z_LOCK | mechanisms.FREEZE_ROTATION_Z)
    scene.comp(root, "BoxCollider", size=[0.9, 0.5, 1.0])
    glass = "Worm/Materials/Fish/Glass"
    for part, at, size in (("Bottom", (0, -0.22, 0), (0.9, 0.06, 0.5)), ("Left", (-0.42, 0, 0), (0.06, 0.5, 0.5)),
                           ("Right", (0.42, 0, 0), (0.06, 0.5, 0.5))):
        shape(scene, part, root["id"], at, size, glass)
    shape(scene, "Water", root["id"], (0, -0.05, 0.1), (0.78, 0.3, 1), "Worm/Materials/Fish/Water", mesh="Quad")
    anchor = scene.obj("Leash", 0, (*leash[0], 0))
    anchor_body = scene.comp(anchor, "Rigidbody", isKinematic=True, useGravity=False)
    shape(scene, "Peg", anchor["id"], (0, 0, 0.3), (0.15, 0.15, 0.15), lit(0.35, 0.37, 0.42), mesh="Sphere")
    # Slack within its length, a strong pull beyond it.
    scene.comp(root, "SpringJoint", connectedBody=ref(anchor_body), autoConfigureConnectedAnchor=False,
               connectedAnchor=[0, 0, 0], spring=400, damper=20, minDistance=0, maxDistance=leash[1])
    # Held right at the pointer, so that it can be laid at the pipe's mouth.
    drag = scene.comp(root, "DragHandlerV2", _rigid=ref(body), _offset=[0, 0], _minimalDistanceToMove=0.1)
    pocket = scene.id()
    grip = scene.comp(root, "AttacherV2", _rigid=ref(body), _attachPoint=ref(body),
                      _interaction=ref(stage3.sensor(scene, root, 0.6)), _allowAttach=[fishes.FISH],
                      OnAttachEvent={"bindings": [binding(pocket, "OnCatch")]},
                      OnDeAttachEvent={"bindings": [binding(pocket, "OnDeCatch")]})
    root["components"].append({"type": "FishWaterPocket", "id": pocket, "fields": dict(
        _mouseDragger=ref(drag), _catcher=ref(grip), _rigid=ref(body), _controlType=1, _dragOnAttach=2)})
    return root


def aquarium(scene, name, bottom, size, water_height, wall=AQUARIUM_WALL, drain=DRAIN_4_3, patrol=()):
    """A glass tank round a water, laid out as its GameSceneAquarium lays it out when the level is
    edited: walls `size` apart and high, a floor of two halves either side of a drain `drain`
    wide, and its water `water_height` deep. `patrol`: the left and right patrol points, in the
    level's space. Returns (water id, root)."""
    size_x, size_y = size
    root = scene.obj(name, 0, (*bottom, 0))
    glass = "Worm/Materials/Fish/Glass"
    # The drain's grate, behind the level's plane: the gap between the floor's halves.
    centre, _ = shape(scene, "BottomCenter", root["id"], (0, -0.1, 0.3), (drain, 0.05, 0.2), lit(0.2, 0.22, 0.25))
    offset = drain * 0.5 - wall - 0.2
    w = (size_x + offset) * 0.5
    walls = {}
    for side, sign in (("Left", -1), ("Right", 1)):
        foot, _ = shape(scene, f"{side}Wall1", root["id"], (sign * w, 0, 0), (wall, 0.5, 1), glass)
        scene.comp(foot, "BoxCollider", size=[1, 1, 1])
        pane_scale = scene.obj(f"{side}Wall3Scale", foot["id"], scale=(1, size_y * 2, 0.8))
        pane, _ = shape(scene, "Pane", pane_scale["id"], (0, 0.5, 0), (1, 1, 1), glass)
        scene.comp(pane, "BoxCollider", size=[1, 1, 1])
        rim, _ = shape(scene, f"{side}Wall2", root["id"], (sign * w, size_y, 0), (wall * 1.5, 0.15, 0.9), glass)
        scene.comp(rim, "BoxCollider", size=[1, 1, 1])
        # Turned a quarter about y, so that its depth (z) runs along the tank.
        floor, _ = shape(scene, f"BottomWall{side}", root["id"], (sign * (drain + size_x * 0.5) * 0.5, -0.1, 0),
                         (0.8, 0.2, size_x * 0.5), glass, rotation=(0, 90, 0))
        scene.comp(floor, "BoxCollider", size=[1, 1, 1])
        walls[side] = (foot, rim, pane_scale, floor)
    # The water's own object takes the tank's width; its first child is the foam on the surface.
    holder = scene.obj("Water", root["id"], scale=(size_x, 1, 1))
    shape(scene, "Foam", holder["id"], (0, water_height, -0.45), ((size_x + 1.2) * 0.5 * 0.3, 0.06, 1),
          {"_shader": "Unlit", "_color": [0.85, 0.93, 1, 0.8], "_renderQueue": fishes.TRANSPARENT}, mesh="Quad")
    body = scene.obj("Body", holder["id"], scale=(1, water_height, 1))
    scene.comp(body, "BoxCollider", center=[0, 0.5, 0], isTrigger=True)
    shape(scene, "Surface", body["id"], (0, 0.5, 0.05), (1, 1, 1), "Worm/Materials/Fish/Water", mesh="Quad")
    container = scene.obj("Container", body["id"])
    fields = dict(_water=ref(scene.transform(body)), _container=ref(scene.transform(container)), _waterHeight=water_height)
    if patrol:
        points = [ref(scene.transform(scene.obj(f"{side}Point", root["id"], (p[0] - bottom[0], p[1] - bottom[1], 0))))
                  for side, p in zip(("Left", "Right"), patrol)]
        fields["_patrolPoints"] = ref(scene.comp(root, "FishPatrolPoints", _leftPoints=[points[0]], _rightPoints=[points[1]]))
    water_id = scene.comp(holder, "Water", **fields)
    t = scene.transform
    scene.comp(root, "GameSceneAquarium", _leftWall1=ref(t(walls["Left"][0])), _leftWall2=ref(t(walls["Left"][1])),
               _leftWall3Scale=ref(t(walls["Left"][2])), _rightWall1=ref(t(walls["Right"][0])),
               _rightWall2=ref(t(walls["Right"][1])), _rightWall3Scale=ref(t(walls["Right"][2])),
               _bottomWallLeft=ref(t(walls["Left"][3])), _bottomWallRight=ref(t(walls["Right"][3])),
               _bottomCenter=ref(centre["id"]), _water=ref(water_id), _sizeX=size_x, _sizeY=size_y,
               _sizeWaterMultiplier=1, _sizeWaterOffset=0)
    return water_id, root


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
