#!/usr/bin/env python3
"""Lays the levels of the third stage on the main road, their level and stage data, and the
templates they add.

Run from the repository root: python3 tools/make_stage_3_levels.py
With --check nothing is written: the tool builds everything twice and fails when the two builds
differ or when a file on disk differs from what it builds.

The levels keep their parts in the middle of the screen, clear of the in-level display's top
panel and its side buttons: the fruit's top stays below y 3 and the parts within x -2.4 .. 2.4.
They reuse the worm, fruit and level frame of tools/make_worm_levels.py and the shapes and
controls of tools/make_mechanism_levels.py.
"""
import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_crossbow_level as crossbows  # noqa: E402
import make_flame_levels as flames  # noqa: E402
import make_mechanism_levels as mechanisms  # noqa: E402
import make_worm_levels as worms  # noqa: E402

Scene, ref, render = worms.Scene, worms.ref, worms.render
shape, lit = mechanisms.shape, mechanisms.lit
CAMERA = (0, -0.6, -20)
STAGE = "Stage_3"
LEVELS = ["Level_3_1", "Level_3_2", "Level_3_3", "Level_3_4", "Level_3_Bonus"]
WALL = lit(0.5, 0.42, 0.36)

# The usual levels: the worm's hook hangs in a cage under the fruit, which something opens.
HOLE = (0.0, 0.55)
FRUIT = (0.0, 1.7)
HOOK = (HOLE[0], HOLE[1] - 1.6)
CAGE_HALF_WIDTH = 0.85
GATE_Y = -2.45

# Level_3_1: the cage's floor is a rotating shelf on a hinge right of the cage, locked flat; a
# claw on a spring hangs beside it. Latched onto the shelf's handle, the claw frees the lock and
# its spring, regaining strength, lifts the handle: the shelf snaps down to its angle and the
# shaft opens. The level also runs a timer: it is won no sooner than TIMER_3_1 seconds after its
# start.
TIMER_3_1 = 20
HINGE_3_1 = (1.15, GATE_Y)
SHELF_ENDS_3_1 = (-2.4, 0.55)
HANDLE_3_1 = (HINGE_3_1[0] + 0.4, GATE_Y + 0.25)
CLAW_3_1 = (1.6, -1.0)
POST_3_1 = (CLAW_3_1[0], CLAW_3_1[1] + 1.3)
SHELF_ANGLE_3_1 = 60
# The shelf's free end also rests on a latch pin from a lock block left of the cage, drawn by a
# key set in the block's socket. The socket opens a second after the button beside it is pressed;
# the key hangs on a nail above. The key's origin is its tip.
LOCK_3_1 = (-1.85, -2.4)
LOCK_SIZE_3_1 = (0.5, 0.8)
SOCKET_3_1 = (LOCK_3_1[0], LOCK_3_1[1] + LOCK_SIZE_3_1[1] / 2 + 0.05)
BUTTON_3_1 = (-2.05, -0.8)
KEY_3_1 = (-2.15, 0.25)

# Level_3_2: the cage's floor is a bolt on a spring that slides only sideways: the hook cannot
# push it down, but pulled a unit aside the bolt pops out of the cage. The pointer cannot take
# its knob, an attach sphere: a hook hung on a nail beside the cage is laid on the knob, latches,
# and drawn aside pulls the bolt out. Under the floor a flap held level on its hinge closes the
# shaft; dragged and let go, it turns free and swings open.
BOLT_3_2 = (0.0, GATE_Y)
BOLT_SIZE = (1.5, 0.3, 0.6)
KNOB_3_2 = (1.35, GATE_Y)
# Drawn aside, the bolt settles where the hook's pull and the spring balance: 15 x the hook's
# pull over the spring, 2 units out with the hook's own pull, half a unit with a plain drag's 10.
BOLT_SPRING = 300
HOOK_PULL_3_2 = 40
HOOK_3_2 = (1.9, -0.8)  # the hook's bite, where the knob sits once latched
# The shaft goes on under the bolt down to the flap, whose hinge is its left end.
FLAP_Y_3_2 = -3.45
FLAP_ENDS_3_2 = (-1.05, 1.05)

# Level_3_3: the gate answers a physical switch beside the cage, whose handle the player pulls
# down its post. The handle is locked until a triangular frame, sliding on a rod above the
# switch, is drawn down round it: the handle moves only while its start lies inside the frame.
SWITCH_3_3 = (-2.0, -1.6)
# The handle starts a unit above the switch and turns it on near a unit below.
HANDLE_3_3 = (SWITCH_3_3[0], SWITCH_3_3[1] + 1.0)
# The frame's corners round its centre; the frame's knob stands FRAME_KNOB_3_3 above that centre.
FRAME_CORNERS_3_3 = ((-0.4, -0.3), (0.4, -0.3), (0.0, 0.6))
FRAME_KNOB_3_3 = 1.0
# The frame starts 1.5 above the handle; drawn down 1.2 to 2.1 it holds the handle's start.
FRAME_START_3_3 = (HANDLE_3_3[0], HANDLE_3_3[1] + 1.5)
KNOB_3_3 = (FRAME_START_3_3[0], FRAME_START_3_3[1] + FRAME_KNOB_3_3)
# The layer of first-generation drag handles, the only one the camera's event ray sees: a press
# elsewhere still reaches the level's usual dragger.
FIRST_DRAG_LAYER = 9

# Level_3_4: the cage's floor is a trapdoor on a pin outside the cage's right wall, its short arm
# outside weighted (a weight welded onto the board at the start) so that it rests closed against
# the walls' feet: the hook pushing on the long arm cannot lift the weight. The weight is
# tethered: the pointer lifts it no farther than TETHER_3_4 from where it starts, short of the
# catch by the wall. The catch is a heavy block that a pull moves at most CATCH_REACH_3_4 from
# where that pull takes it, and only by the pointer: drawn down and out to CATCH_LOW_3_4, the
# lifted weight meets it, the catch holds it, and the floor hangs open.
PIN_3_4 = (1.3, GATE_Y)
TRAPDOOR_ENDS = (-0.9, 2.5)
# The weight hangs under the board's outer end: only its weld holds it there.
TRAPDOOR_WEIGHT_3_4 = (2.3, GATE_Y - 0.375)
TRAPDOOR_MASS = 50
TRAPDOOR_BOARD_MASS = 20
TETHER_3_4 = 1.0
CATCH_REACH_3_4 = 1.2


def on_arm(angle, out=0.0):
    """Where the weight is with the trapdoor turned `angle` degrees open, `out` farther from the
    pin."""
    a = math.radians(angle)
    x, y = TRAPDOOR_WEIGHT_3_4[0] - PIN_3_4[0], TRAPDOOR_WEIGHT_3_4[1] - PIN_3_4[1]
    scale = 1 + out / math.hypot(x, y)
    return (round(PIN_3_4[0] + scale * (x * math.cos(a) - y * math.sin(a)), 3),
            round(PIN_3_4[1] + scale * (x * math.sin(a) + y * math.cos(a)), 3))


# The catch starts where the weight would hang with the board turned past upright.
CATCH_3_4 = on_arm(95)
# Lifted as far as its tether lets it, the weight meets the lowered catch.
TETHER_END_3_4 = math.degrees(2 * math.asin(TETHER_3_4 / 2 / math.dist(TRAPDOOR_WEIGHT_3_4, PIN_3_4)))
CATCH_LOW_3_4 = on_arm(TETHER_END_3_4, 0.15)
# The weight's and the catch's sensors meet closer than the sum of these.
ATTACH_SENSOR_3_4 = 0.25

# Level_3_Bonus: a mite hunt with the crossbow, its arrow a shock that knocks off the mites it
# touches, three a shot.
CROSSBOW_BONUS = (-0.5, -3.9)
CROSSBOW_TOOL = 2
# Its chain reaches through the fruit's lower part and its sides, not up to the top of the fruit.
CROSSBOW_REACH_BONUS = 5.4
# Beside the fruit, at its right, a second crossbow sits on a gear and cannot be aimed by a drag:
# it shoots where the gear is turned, held at its rim and drawn round. Its arrow grips the mites
# it passes, one on each of its grips; its chain reaches over the whole fruit and soon reels back.
GEAR_CROSSBOW_BONUS = (2.3, 2.2)
GEAR_CROSSBOW_REACH = 3.2
GEAR_RADIUS_BONUS = 0.6
# The gear stands behind the crossbow, whose press volume covers its middle; the rim is the gear's.
GEAR_DEPTH_BONUS = 0.5
CROSSBOW_PRESS_RADIUS = 0.35

SPHERE_PLACE = 2  # AttachType.Sphere


def box(scene, name, center, size, material=WALL):
    """A static block with its collider."""
    o, _ = shape(scene, name, 0, (center[0], center[1], 0), (size[0], size[1], 0.8), material)
    scene.comp(o, "BoxCollider", size=[1, 1, 1])
    return o


def hooked_worm(scene, hole, fruit_center, fruit_radius, name="Worm", fruit_name="Apple", max_length=4.0):
    worm_id, outer, _ = worms.worm(scene, name, (hole[0], hole[1], 0), "Green", max_length=max_length)
    worms.fruit(scene, fruit_name, (fruit_center[0], fruit_center[1], 0), fruit_radius, "Worm/Materials/Fruits/Apple", 0,
                [worm_id])
    return worm_id, outer


def caged_level(max_length=4.0):
    """The frame, the worm and its hook in the cage: the usual levels of the stage differ in
    what opens the cage's floor. Returns the scene and its level master."""
    scene = Scene()
    master = worms.level_frame(scene, CAMERA)
    _, outer = hooked_worm(scene, HOLE, FRUIT, 1.2, max_length=max_length)
    worms.hook(scene, "Hook", (HOOK[0], HOOK[1], 0), outer)
    cage(scene, HOLE, GATE_Y + 0.15)
    return scene, master


def gate(scene):
    """The cage's floor as a gate that slides out to the right on its signal."""
    return mechanisms.platform(scene, "Gate", (0, GATE_Y, 0), (3.4, GATE_Y, 0), size=(2.3, 0.3, 0.6))


def cage(scene, hole, bottom):
    """A shaft under the fruit for the hook, its walls reaching into the fruit and closed there
    by a block of the fruit's core just above the worm's hole: the hook leaves only through the
    shaft's floor, not up through the fruit."""
    wall = 0.3
    top = hole[1] + 0.45
    for side, name in ((-1, "Left"), (1, "Right")):
        box(scene, "ShaftWall" + name, (side * CAGE_HALF_WIDTH, (top + bottom) / 2), (wall, top - bottom))
    box(scene, "Core", (0, top - wall / 2), (2 * CAGE_HALF_WIDTH, wall))


def rotating_floor(scene):
    """The cage's floor as a rotating shelf on its hinge, its handle outside the cage, held flat
    by a lock until something latches onto the handle."""
    root = scene.obj("ShelfRotating", 0, (HINGE_3_1[0], HINGE_3_1[1], 0))
    body = scene.comp(root, "Rigidbody", angularDrag=2)
    scene.comp(root, "HingeJoint", axis=[0, 0, 1], anchor=[0, 0, 0])
    left, right = SHELF_ENDS_3_1
    board, _ = shape(scene, "Board", root["id"], ((left + right) / 2, 0, 0), (right - left, 0.3, 0.6),
                     lit(0.62, 0.45, 0.28))
    scene.comp(board, "BoxCollider", size=[1, 1, 1])
    shape(scene, "Hinge", root["id"], (0, 0, -0.35), (0.3, 0.3, 0.3), lit(0.3, 0.3, 0.35), mesh="Sphere")
    corner = scene.obj("Corner", root["id"], (left, 0, 0))
    # The handle is a body of its own, fixed to the shelf: a latch joins the claw to it.
    handle = scene.obj("Handle", 0, (HANDLE_3_1[0], HANDLE_3_1[1], 0))
    handle_body = scene.comp(handle, "Rigidbody")
    scene.comp(handle, "FixedJoint", connectedBody=ref(body))
    place = scene.comp(handle, "AttachPlaceV2", _rigid=ref(handle_body), _interaction=ref(sensor(scene, handle)))
    sphere, _ = shape(scene, "Sphere", handle["id"], (0, 0, -0.1), (0.3, 0.3, 0.3), lit(0.95, 0.8, 0.3), mesh="Sphere")
    outline = scene.comp(handle, "ObjectOutliner", _container=ref(scene.transform(sphere)), _width=4,
                         _color=[1, 1, 0.6, 1])
    scene.comp(handle, "AttachPlaceV2HighLighter", _outline=ref(outline))
    shelf = scene.comp(root, "GameSceneShelfRotate", _attachPlace=ref(place), _handleType=0,
                       _corner=ref(scene.transform(corner)), _bodyRigid=ref(body), _attachRigid=ref(handle_body),
                       _sphereModel=ref(sphere["id"]), _sphereAttach=ref(handle["id"]),
                       _hitParticle="Worm/Prefabs/Mechanisms/SnapSpark", _magnetMinimalAngleMove=5,
                       _magnetRotationMinAngle=SHELF_ANGLE_3_1, _magnetMovePower=60)
    mechanisms.set_up_shelf_rotate(scene, shelf)
    # Kinematic and flat until latched, so that the hook pressing on the board cannot move it;
    # held on its hinge after.
    mechanisms.fields_of(scene, body)["isKinematic"] = True
    lock = scene.comp(root, "RigidBodyLock", _rigid=ref(body), _moveLock=3, _rotateLock=1)
    fields = mechanisms.fields_of(scene, place)
    fields["OnAttachEvent"] = {"bindings": [binding(shelf, "SetKinematic", False), binding(lock, "SetLockRotation", 0)]}
    return root


def binding(target, operation, argument=None):
    return {"target": ref(target), "operation": operation, "argument": argument}


def spring_claw(scene):
    """A hanging claw on a spring from a post: the player drags it down; let go, the spring draws
    it and what it holds back toward its rest."""
    post = box(scene, "Post", POST_3_1, (0.3, 0.3), lit(0.35, 0.37, 0.42))
    post_body = scene.comp(post, "Rigidbody", isKinematic=True, useGravity=False)
    root = scene.obj("SpringClaw", 0, (CLAW_3_1[0], CLAW_3_1[1], 0), layer=mechanisms.MOUSE_LAYER)
    body = scene.comp(root, "Rigidbody", mass=1, useGravity=False, drag=2,
                      constraints=worms.Z_LOCK | mechanisms.FREEZE_ROTATION_Z)
    # Deeper than its sensor, so that the pointer's ray meets the claw before the sensor.
    scene.comp(root, "BoxCollider", size=[0.6, 0.5, 1.0])
    # Held right at the pointer, so that it can be laid on the handle.
    drag = scene.comp(root, "DragHandlerV2", _rigid=ref(body), _offset=[0, 0], _minimalDistanceToMove=0.1)
    look = lit(0.85, 0.45, 0.2)
    _, render = shape(scene, "Claw", root["id"], (0, 0, 0), (0.6, 0.4, 0.3), look)
    halves = []
    for side, name in ((-1, "Left"), (1, "Right")):
        half = scene.obj(name, root["id"], (side * 0.22, -0.2, 0))
        shape(scene, "Finger", half["id"], (0, -0.18, 0), (0.12, 0.36, 0.22), look, rotation=(0, 0, -side * 12))
        shape(scene, "Tip", half["id"], (-side * 0.06, -0.4, 0), (0.1, 0.2, 0.22), look, rotation=(0, 0, side * 40))
        halves.append(half)
    attacher = scene.comp(root, "AttacherV2", _drag=ref(drag), _interaction=ref(sensor(scene, root, 0.4)),
                          _rigid=ref(body), _attachPoint=ref(body))
    catcher = scene.comp(root, "GameSceneCatcher", _noDragMat=lit(0.5, 0.42, 0.38), _dragMat=look,
                         _render=ref(render), _attacher=ref(attacher), _dragHandler=ref(drag), _rigid=ref(body))
    scene.comp(root, "AttacherV2HighLight", _attacher=ref(attacher))
    # Open toward a handle in reach, closed round it once latched.
    scene.comp(root, "GameSceneCatcherHangMove", _attacher=ref(attacher), _left=ref(scene.transform(halves[0])),
               _right=ref(scene.transform(halves[1])), _activatePlaceLeft=[-0.12, -0.2, 0],
               _activatePlaceRight=[0.12, -0.2, 0], _interactionRotationLeft=[0, 0, -30],
               _interactionRotationRight=[0, 0, 30], _moveTime=0.3, _delayRight=0.1)
    joint = scene.comp(root, "SpringJoint", connectedBody=ref(post_body), autoConfigureConnectedAnchor=True,
                       spring=100, damper=2, minDistance=0, maxDistance=0)
    spring = scene.obj("Spring", 0, ((CLAW_3_1[0] + POST_3_1[0]) / 2, (CLAW_3_1[1] + POST_3_1[1]) / 2, 0))
    for k in range(5):
        shape(scene, f"Coil{k}", spring["id"], (0, -0.5 + k * 0.25, 0.1), (0.4, 0.08, 0.2), lit(0.6, 0.62, 0.66),
              rotation=(0, 0, 12 if k % 2 else -12))
    scene.comp(root, "GameSceneSpringAttacher", _joint=ref(joint), _catcher=ref(catcher),
               _corrugationDef=ref(spring["id"]), _springBackPower=40, _spring=60, _distancesLimit=3)
    return root


def knob_sphere(scene, bolt, bolt_body):
    """The bolt's knob: an attach sphere for hooks, on a body fixed to the bolt, that the pointer
    cannot drag."""
    knob = scene.obj("Knob", 0, (KNOB_3_2[0], KNOB_3_2[1], 0), layer=mechanisms.MOUSE_LAYER)
    # Heavy enough that a drag of its own would pull the bolt out: only the attach sphere's rule
    # keeps the pointer off it.
    body = scene.comp(knob, "Rigidbody", mass=3, useGravity=False, constraints=worms.Z_LOCK)
    scene.comp(knob, "FixedJoint", connectedBody=ref(bolt_body))
    scene.comp(knob, "SphereCollider", radius=0.22)
    drag = scene.comp(knob, "DragHandlerV2", _rigid=ref(body))
    place = scene.comp(knob, "AttachPlaceV2", _attachType=SPHERE_PLACE, _rigid=ref(body),
                       _interaction=ref(sensor(scene, knob, 0.3)))
    ball, _ = shape(scene, "Ball", knob["id"], (0, 0, -0.05), (0.44, 0.44, 0.44), lit(0.95, 0.8, 0.3), mesh="Sphere")
    outline = scene.comp(knob, "ObjectOutliner", _container=ref(scene.transform(ball)), _width=4, _color=[1, 1, 0.6, 1])
    scene.comp(knob, "AttachPlaceV2HighLighter", _outline=ref(outline))
    scene.comp(knob, "GameSceneAttachSphere", _drag=ref(drag), _noDrag=False)
    rod = KNOB_3_2[0] - BOLT_3_2[0] - BOLT_SIZE[0] / 2
    shape(scene, "Rod", bolt["id"], (BOLT_SIZE[0] / 2 + rod / 2, 0, 0), (rod, 0.12, 0.12), lit(0.6, 0.62, 0.66))
    return place


def crane_hook(scene):
    """A hook hung on a nail that latches onto spheres, its pull raised by its own component: its
    bite is the object's origin, its shank and ring above it are what the pointer takes."""
    root = scene.obj("CraneHook", 0, (HOOK_3_2[0], HOOK_3_2[1], 0), layer=mechanisms.MOUSE_LAYER)
    body = scene.comp(root, "Rigidbody", mass=1, useGravity=False, drag=2,
                      constraints=worms.Z_LOCK | mechanisms.FREEZE_ROTATION_Z)
    # Above the bite, clear of a knob sitting in it.
    scene.comp(root, "BoxCollider", center=[0.15, 0.7, 0], size=[0.5, 0.7, 1.0])
    drag = scene.comp(root, "DragHandlerV2", _rigid=ref(body), _offset=[0, 0], _minimalDistanceToMove=0.1)
    attacher = scene.comp(root, "AttacherV2", _attacherType=2, _drag=ref(drag), _rigid=ref(body),
                          _attachPoint=ref(body), _interaction=ref(sensor(scene, root, 0.3)),
                          _allowAttach=[SPHERE_PLACE])
    scene.comp(root, "GameSceneHook", _attacher=ref(attacher), _dragHandler=ref(drag), _rigid=ref(body),
               _movePower=HOOK_PULL_3_2, _useGravity=False)
    scene.comp(root, "AttacherV2HighLight", _attacher=ref(attacher))
    steel = lit(0.35, 0.37, 0.42)
    for part, at, size, turn in (("Shank", (0.32, 0.4), (0.12, 1.0, 0.12), 0),
                                 ("Bend", (0, -0.3), (0.76, 0.12, 0.12), 0),
                                 ("Point", (-0.32, -0.12), (0.12, 0.42, 0.12), 0),
                                 ("Barb", (-0.24, 0.06), (0.18, 0.07, 0.12), 35)):
        shape(scene, part, root["id"], (at[0], at[1], 0.05), size, steel, rotation=(0, 0, turn))
    shape(scene, "Ring", root["id"], (0.32, 1.0, 0.05), (0.34, 0.1, 0.34), steel, mesh="Cylinder", rotation=(90, 0, 0))
    # The nail it hangs from at the start, through its ring.
    shape(scene, "Nail", 0, (HOOK_3_2[0] + 0.32, HOOK_3_2[1] + 1.0, 0.3), (0.16, 0.16, 0.16), lit(0.2, 0.2, 0.22),
          mesh="Sphere")
    return root


def latched_flap(scene):
    """The shaft's lower floor: a flap on a hinge at its left end, held level by its body's
    frozen turn until a drag of it ends, when the drag rotation frees the turn and it falls."""
    left, right = FLAP_ENDS_3_2
    for side, name in ((-1, "Left"), (1, "Right")):
        # Clear of the bolt sliding above, so that the two never rub.
        top = GATE_Y - 0.2
        bottom = FLAP_Y_3_2 + 0.15
        box(scene, "LowerWall" + name, (side * CAGE_HALF_WIDTH, (top + bottom) / 2), (0.3, top - bottom))
    root = scene.obj("Flap", 0, ((left + right) / 2, FLAP_Y_3_2, 0), layer=mechanisms.MOUSE_LAYER)
    body = scene.comp(root, "Rigidbody", mass=1, angularDrag=4, constraints=worms.Z_LOCK | mechanisms.FREEZE_ROTATION_Z)
    scene.comp(root, "HingeJoint", axis=[0, 0, 1], anchor=[(left - right) / 2, 0, 0])
    scene.comp(root, "BoxCollider", size=[right - left, 0.3, 0.6])
    shape(scene, "Board", root["id"], (0, 0, 0), (right - left, 0.3, 0.6), lit(0.45, 0.6, 0.4))
    shape(scene, "Hinge", root["id"], ((left - right) / 2, 0, -0.35), (0.3, 0.3, 0.3), lit(0.3, 0.3, 0.35),
          mesh="Sphere")
    drag = scene.comp(root, "DragHandlerV2", _rigid=ref(body))
    scene.comp(root, "DragRotation", _drag=ref(drag))
    return root


def key_lock(scene):
    """The lock block with its latch pin under the shelf's free end and the socket for the key, a
    first-generation attach place that holds the key solid and, once it does, draws the pin.
    Returns the socket's place and its cover."""
    steel = lit(0.36, 0.38, 0.44)
    box(scene, "LockBlock", LOCK_3_1, LOCK_SIZE_3_1, steel)
    # Out of the block's side to under the board's end, 0.2 past it.
    start, end = LOCK_3_1[0] + LOCK_SIZE_3_1[0] / 2, SHELF_ENDS_3_1[0] + HINGE_3_1[0] + 0.2
    pin = box(scene, "LatchPin", ((start + end) / 2, GATE_Y - 0.26), (end - start, 0.2), lit(0.3, 0.3, 0.35))
    socket = scene.obj("Socket", 0, (SOCKET_3_1[0], SOCKET_3_1[1], 0))
    body = scene.comp(socket, "Rigidbody", isKinematic=True, useGravity=False)
    shape(scene, "Keyhole", socket["id"], (0, -0.05, -0.42), (0.1, 0.22, 0.02), lit(0.08, 0.08, 0.1))
    place = scene.comp(socket, "AttachPlace", _rigid=ref(body), _interaction=ref(sensor(scene, socket, 0.3)),
                       OnAttach={"bindings": [binding(pin["id"], "SetActive", False)]},
                       IsSolid=True, SmoothMove=True, IsEnabl=False)
    cover, _ = shape(scene, "Cover", socket["id"], (0, 0.02, -0.45), (0.42, 0.16, 0.05), lit(0.6, 0.5, 0.3))
    return place, cover


def lock_button(scene, place, cover):
    """A press button beside the lock: pressed, it stays in and lifts the socket's cover; a second
    later the socket opens."""
    root = scene.obj("LockButton", 0, (BUTTON_3_1[0], BUTTON_3_1[1], 0))
    scene.comp(root, "BoxCollider", size=[0.6, 0.5, 0.8])
    shape(scene, "Base", root["id"], (0, -0.12, 0), (0.6, 0.25, 0.6), lit(0.36, 0.38, 0.44))
    up, _ = shape(scene, "Cap", root["id"], (0, 0.1, 0), (0.36, 0.22, 0.36), lit(0.85, 0.2, 0.2), mesh="Cylinder")
    down, _ = shape(scene, "CapPressed", root["id"], (0, 0.02, 0), (0.36, 0.06, 0.36), lit(0.6, 0.15, 0.15),
                    mesh="Cylinder")
    down["active"] = False
    scene.comp(root, "ClickHandler", AfterDelay=1,
               Action={"bindings": [binding(up["id"], "SetActive", False), binding(down["id"], "SetActive", True),
                                    binding(cover["id"], "SetActive", False)]},
               AfterAction={"bindings": [binding(place, "SetEnable", True)]})
    return root


def key(scene):
    """A key on a nail, a first-generation attacher moved by its own drag handler."""
    root = scene.obj("Key", 0, (KEY_3_1[0], KEY_3_1[1], 0), layer=mechanisms.MOUSE_LAYER)
    body = scene.comp(root, "Rigidbody", mass=0.3, useGravity=False,
                      constraints=worms.Z_LOCK | mechanisms.FREEZE_ROTATION_Z)
    # Its press volume (made a trigger by the handler), deep enough to meet the pointer first.
    scene.comp(root, "BoxCollider", center=[0, 0.45, 0], size=[0.45, 0.9, 1.0])
    drag = scene.comp(root, "DragHandler", Rigid=ref(body), Speed=8)
    brass = lit(0.9, 0.72, 0.25)
    shape(scene, "Shaft", root["id"], (0, 0.3, 0), (0.1, 0.6, 0.1), brass)
    shape(scene, "Bit", root["id"], (0.1, 0.1, 0), (0.14, 0.14, 0.1), brass)
    shape(scene, "Bow", root["id"], (0, 0.78, 0), (0.36, 0.1, 0.36), brass, mesh="Cylinder", rotation=(90, 0, 0))
    shape(scene, "Nail", 0, (KEY_3_1[0], KEY_3_1[1] + 0.85, 0.3), (0.16, 0.16, 0.16), lit(0.2, 0.2, 0.22),
          mesh="Sphere")
    scene.comp(root, "Attacher", Drag=ref(drag), Interaction=ref(sensor(scene, root, 0.25)), Rigid=ref(body))
    return root


def level_3_1():
    scene, master = caged_level()
    # The key's drag handler asks the event system what lies under the touch.
    scene.comp(scene.objects[0], "ColliderRaycaster")
    events = scene.obj("EventSystem")
    scene.comp(events, "InputModuleV2")
    scene.comp(master, "LevelTimerGoalController", _time=TIMER_3_1)
    rotating_floor(scene)
    spring_claw(scene)
    place, cover = key_lock(scene)
    lock_button(scene, place, cover)
    key(scene)
    return scene.doc()


def level_3_2():
    scene, _ = caged_level()
    mechanisms.stopper(scene, "Bolt", (BOLT_3_2[0], BOLT_3_2[1], 0), bolt=BOLT_SIZE, resistance=BOLT_SPRING,
                       handle=knob_sphere)
    crane_hook(scene)
    latched_flap(scene)
    return scene.doc()


def level_3_3():
    scene, _ = caged_level()
    first_drag_input(scene)
    switch = mechanisms.physical_switch(scene, "Switch", (SWITCH_3_3[0], SWITCH_3_3[1], 0),
                                        on_targets=[(gate(scene), True)], draggable=True)
    handle = next(o for o in scene.objects if o["name"] == "Handle" and o["parent"] == switch["id"])
    drag = mechanisms.fields_of(scene, component_of(handle, "DragHandlerV2"))
    drag["_limiter"] = ref(sliding_frame(scene))
    # A refused step still leaves the handle the pointer's last push; let go, it stops at once
    # instead of coasting down to on.
    drag["_dragModifierEnd"] = 10
    return scene.doc()


def sliding_frame(scene):
    """A triangular frame on a rod, dragged up and down by its knob with a force of its own; it
    stays where it is let go. Returns its triangle limiter."""
    knob = scene.obj("SlidingFrame", 0, (KNOB_3_3[0], KNOB_3_3[1], 0))
    # Still unless dragged, and then only along y.
    body = scene.comp(knob, "Rigidbody", mass=1, useGravity=False, constraints=mechanisms.FREEZE_ALL)
    scene.comp(knob, "SphereCollider", radius=0.3)
    scene.comp(knob, "DragHandlerPhys", Layer=FIRST_DRAG_LAYER, Rigid=ref(body), Speed=30, DragOnPress=8,
               DragStartDistance=0.02, UseGravity=False, LockX=True)
    look = lit(0.95, 0.8, 0.3)
    shape(scene, "Knob", knob["id"], (0, 0, 0), (0.45, 0.45, 0.45), look, mesh="Sphere")
    frame = scene.obj("Frame", knob["id"], (0, -FRAME_KNOB_3_3, -0.45))
    top = FRAME_CORNERS_3_3[2][1]
    shape(scene, "Rod", knob["id"], (0, (top - FRAME_KNOB_3_3) / 2, -0.45), (0.08, FRAME_KNOB_3_3 - top, 0.08),
          lit(0.55, 0.57, 0.62))
    corners = []
    for k, (x, y) in enumerate(FRAME_CORNERS_3_3):
        corners.append(scene.obj(f"Corner{k + 1}", frame["id"], (x, y, 0)))
        nx, ny = FRAME_CORNERS_3_3[(k + 1) % 3]
        length = ((nx - x) ** 2 + (ny - y) ** 2) ** 0.5
        angle = math.degrees(math.atan2(ny - y, nx - x))
        shape(scene, f"Bar{k + 1}", frame["id"], ((x + nx) / 2, (y + ny) / 2, 0), (length + 0.08, 0.08, 0.08), look,
              rotation=(0, 0, angle))
    # The start of the switch's handle is checked, not where it is now; at StartPercent 1 the
    # frame leaves the handle's drag alone.
    return scene.comp(knob, "DragLimiterTriangle", Point1=ref(scene.transform(corners[0])),
                      Point2=ref(scene.transform(corners[1])), Point3=ref(scene.transform(corners[2])), StartPercent=1)


def trapdoor(scene):
    """The cage's floor as a board turning on its pin, its mass in a weight welded onto its outer
    end at the start, tethered to where it starts."""
    weight = TRAPDOOR_WEIGHT_3_4
    left, right = TRAPDOOR_ENDS
    # The board's body turns about its own origin on the pin; its centre of mass is the plank's
    # middle.
    board = scene.obj("Trapdoor", 0, (PIN_3_4[0], PIN_3_4[1], 0), layer=mechanisms.MOUSE_LAYER)
    board_body = scene.comp(board, "Rigidbody", mass=TRAPDOOR_BOARD_MASS, angularDrag=2,
                            constraints=mechanisms.FREEZE_Z | 16 | 32,
                            centerOfMass=[(left + right) / 2 - PIN_3_4[0], 0, 0])
    plank, _ = shape(scene, "Board", board["id"], ((left + right) / 2 - PIN_3_4[0], 0, 0), (right - left, 0.3, 0.6),
                     lit(0.55, 0.42, 0.3))
    scene.comp(plank, "BoxCollider", size=[1, 1, 1])
    plank["layer"] = mechanisms.MOUSE_LAYER
    root = scene.obj("Weight", 0, (weight[0], weight[1], 0), layer=mechanisms.MOUSE_LAYER)
    body = scene.comp(root, "Rigidbody", mass=TRAPDOOR_MASS, angularDrag=2, constraints=mechanisms.FREEZE_Z | 16 | 32)
    scene.comp(root, "PinHard", _targets=[ref(board_body)])
    # The pointer takes the trapdoor by its weight.
    scene.comp(root, "BoxCollider", size=[0.45, 0.45, 0.7])
    shape(scene, "Block", root["id"], (0, 0, 0), (0.45, 0.45, 0.7), lit(0.35, 0.35, 0.4))
    shape(scene, "Bolt", root["id"], (0.05, 0.2, -0.37), (0.1, 0.1, 0.05), lit(0.75, 0.75, 0.8), mesh="Sphere")
    tether = scene.comp(root, "DragLimiterOtherObjectDistance", LimitDistance=TETHER_3_4,
                        OtherObject=ref(scene.transform(root)))
    drag = scene.comp(root, "DragHandlerV2", _rigid=ref(body), _limiter=ref(tether))
    # Let go at the catch, the weight hangs on it.
    scene.comp(root, "AttacherV2", _drag=ref(drag), _interaction=ref(sensor(scene, root, ATTACH_SENSOR_3_4)),
               _rigid=ref(body), _attachPoint=ref(body))
    mechanisms.pin(scene, "Pin", (PIN_3_4[0], PIN_3_4[1], 0), hung=[board_body])
    anchor = scene.obj("Tether", 0, (weight[0], weight[1] - 0.3, 0.2))
    shape(scene, "Ring", anchor["id"], (0, 0, 0), (0.3, 0.06, 0.3), lit(0.3, 0.3, 0.35), mesh="Cylinder",
          rotation=(90, 0, 0))
    return root


def sensor(scene, owner, radius=0.35):
    """A contact sensor over `owner`, by which attachers and attach places find each other."""
    o = scene.obj("Sensor", owner["id"], layer=11)
    volume = scene.comp(o, "SphereCollider", isTrigger=True, radius=radius)
    return scene.comp(o, "Interaction", _collider=ref(volume), Owner=ref(owner["id"]))


def catch(scene):
    """A heavy catch block over the pin, that holds the trapdoor's weight let go at it. It stays
    where it is left; a pull draws it ever more slowly, to at most CATCH_REACH_3_4 from where the
    pull took it."""
    root = scene.obj("Catch", 0, (CATCH_3_4[0], CATCH_3_4[1], 0))
    body = scene.comp(root, "Rigidbody", mass=1, useGravity=False, constraints=mechanisms.FREEZE_ALL)
    # Its own volume only hears presses: it cannot push the trapdoor about.
    scene.comp(root, "SphereCollider", radius=0.3)
    scene.comp(root, "DragHandlerWithPower", Layer=FIRST_DRAG_LAYER, Rigid=ref(body), Speed=3,
               MaxDistance=CATCH_REACH_3_4, DragMin=0, DragMax=1)
    scene.comp(root, "AttachPlaceV2", _rigid=ref(body), _interaction=ref(sensor(scene, root, ATTACH_SENSOR_3_4)),
               _isSolid=True)
    look = lit(0.3, 0.3, 0.35)
    shape(scene, "Block", root["id"], (0.05, 0.2, 0.1), (0.4, 0.3, 0.4), look)
    shape(scene, "Tip", root["id"], (-0.1, 0.0, 0.1), (0.12, 0.3, 0.3), look)
    shape(scene, "Grip", root["id"], (0.05, 0.2, -0.15), (0.2, 0.2, 0.2), lit(0.95, 0.8, 0.3), mesh="Sphere")
    return root


def level_3_4():
    scene, _ = caged_level()
    first_drag_input(scene)
    trapdoor(scene)
    catch(scene)
    return scene.doc()


def level_3_bonus():
    scene = Scene()
    master = worms.level_frame(scene, CAMERA, controllers=("LevelMiteBonusGoalController",), background="Bonus",
                               color=(0.55, 0.72, 0.5, 1))
    # The crossbow hears its presses through the camera's pointer ray.
    scene.comp(scene.objects[0], "ColliderRaycaster")
    events = scene.obj("EventSystem")
    scene.comp(events, "InputModuleV2")
    # The fruit lets the arrow through, so that a shot crosses the mites on both its rings.
    mite_fruit = flames.scorchable_fruit(scene, "Apple", "Worm/Materials/Fruits/Apple")
    # The selector switches the crossbow, its spool and its chain on together.
    kit = scene.obj("CrossbowKit", active=False)
    # The shock crossbow's chain stops short of the fruit's top: the mites there take the gear's.
    crossbows.crossbow(scene, CROSSBOW_BONUS, effect="electrical", parent=kit["id"], _maxDistance=CROSSBOW_REACH_BONUS)
    gear_crossbow(scene, GEAR_CROSSBOW_BONUS, kit["id"], _maxDistance=GEAR_CROSSBOW_REACH)
    scene.comp(master, "LevelMiteController", _fruit=ref(mite_fruit), _mite="Worm/Prefabs/Mites/Mite", _startCount=12,
               _maxSameMoment=4, _minScale=0.9, _maxScale=1.15, _minCenterOffset=0.1, _maxCenterOffset=0.1, _miteGold=1)
    scene.comp(master, "LevelEquipmentSelectorController", _props=[crossbows.SELECTOR_PROPS],
               _equipments=[{"Type": CROSSBOW_TOOL, "Obj": ref(kit["id"]), "StageRequired": -1}])
    scene.comp(master, "LevelBonusMiteController", _goldGetUsual=10, _goldGetRecord=50)
    return scene.doc()


def level_data(levels=LEVELS, stage=STAGE, default_number=2, better_label="30"):
    """The levels' data, their build indices as the scene list gives them, and the stage."""
    scenes = json.loads((worms.ROOT / "Scenes" / "scenes.json").read_text())["scenes"]
    index = {s["name"]: i for i, s in enumerate(scenes)}
    files = {}
    for name in levels:
        bonus = name.endswith("Bonus")
        files[f"Worm/Data/Levels/{name}.json"] = render({
            "_buildIndex": index[name], "_levelType": 1 if bonus else 0, "_fruitType": 0,
            "_levelSmallPicture": f"Worm/Sprites/Levels/{name}", "_tagsList": []})
    files[f"Worm/Data/Stages/Stages/{stage}.json"] = render({
        "_levels": [f"Worm/Data/Levels/{name}" for name in levels], "_defaultNumber": default_number,
        "_betterLabel": better_label})
    return files


def outputs():
    """Every file this tool writes, by path under assets/, with its text."""
    files = {}
    files["Scenes/Levels/Level_3_1.json"] = render(level_3_1())
    files["Scenes/Levels/Level_3_2.json"] = render(level_3_2())
    files["Scenes/Levels/Level_3_3.json"] = render(level_3_3())
    files["Scenes/Levels/Level_3_4.json"] = render(level_3_4())
    files["Scenes/Levels/Level_3_Bonus.json"] = render(level_3_bonus())
    files.update(level_data())
    return files


def component_of(o, kind):
    """The id of `o`'s first component of `kind`."""
    return next(c["id"] for c in o["components"] if c["type"] == kind)


def first_drag_input(scene):
    """The event system that first-generation drag handles hear their presses through: the
    camera's event ray sees only their layer."""
    scene.comp(scene.objects[0], "ColliderRaycaster", _eventMask=1 << FIRST_DRAG_LAYER)
    events = scene.obj("EventSystem")
    scene.comp(events, "InputModuleV2")


def gear_crossbow(scene, at, parent, radius=GEAR_RADIUS_BONUS, **tuning):
    """A crossbow with the many-grip arrow on a manual gear at `at`: held at its rim, the gear
    turns its arrow, and the crossbow with it, toward the pointer until let go; a press on the
    crossbow in its middle shoots where it points. The gear is locked while a shot is out."""
    gear = mechanisms.manual_gear(scene, "AimGear", (at[0], at[1], GEAR_DEPTH_BONUS), radius=radius)
    gear["parent"] = parent
    gear["layer"] = mechanisms.MOUSE_LAYER
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        shape(scene, f"Tooth{k}", gear["id"], (math.cos(a) * radius, math.sin(a) * radius, 0), (0.2, 0.2, 0.3),
              lit(0.4, 0.48, 0.6), rotation=(0, 0, k * 45 + 22.5))
    body = next(c for c in gear["components"] if c["type"] == "Rigidbody")
    # Awake, so that the crossbow's parts on it do not wake it again and again.
    body["fields"]["sleepThreshold"] = 0
    body = body["id"]
    manual = next(c["id"] for c in gear["components"] if c["type"] == "ManualGear")
    scene.comp(gear, "DragEventHandler", OnDrag={"bindings": [binding(manual, "ActivateRotation")]},
               OnDragEnd={"bindings": [binding(manual, "DeactivateRotation")]})
    # The crossbow's up along the gear's right, where the gear's own arrow points.
    mount = scene.obj("Mount", gear["id"], (0, 0, -GEAR_DEPTH_BONUS), rotation=(0, 0, -90))
    made = crossbows.crossbow(scene, (0, 0), effect="multi", gear=body, name="GearCrossbow", parent=mount["id"],
                              **tuning)
    # Held still on its gear, and aimed by the gear alone.
    pedestal = next(c for c in made["pedestal"]["components"] if c["type"] == "CrossbowPedestal")
    pedestal["fields"]["_rotationCurve"] = {"keys": [{"time": 0, "value": 0}, {"time": 2, "value": 0}]}
    bow = next(c for c in made["root"]["components"] if c["id"] == made["crossbow"])
    del bow["fields"]["_rotator"]
    press = next(c for c in made["root"]["components"] if c["type"] == "SphereCollider")
    press["fields"]["radius"] = CROSSBOW_PRESS_RADIUS
    return gear, made


def main(argv):
    return worms.write_or_check(outputs, argv, "tools/make_stage_3_levels.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
