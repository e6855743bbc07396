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

# Level_3_2: the cage's floor is a bolt on a spring that slides only sideways: the hook cannot
# push it down, but pulled a unit aside by the pointer the bolt pops out of the cage.
BOLT_3_2 = (0.0, GATE_Y)
BOLT_SIZE = (1.5, 0.3, 0.6)
# Dragged, the bolt settles where the pointer's pull and the spring balance: 1.5 units out.
BOLT_SPRING = 100

# Level_3_3: the gate answers a physical switch beside the cage, whose handle the player pulls
# down its post.
SWITCH_3_3 = (-2.0, -1.6)
# The handle starts a unit above the switch and turns it on near a unit below.
HANDLE_3_3 = (SWITCH_3_3[0], SWITCH_3_3[1] + 1.0)

# Level_3_4: the cage's floor is a trapdoor on a pin outside the cage's right wall, its short arm
# outside weighted so that it rests closed against the walls' feet: the hook pushing on the long
# arm cannot lift the weight; the pointer lifts the weight up to the catch over the pin, which
# holds it there, and the floor hangs open.
PIN_3_4 = (1.3, GATE_Y)
TRAPDOOR_WEIGHT_3_4 = (2.3, GATE_Y)
TRAPDOOR_MASS = 40
TRAPDOOR_ENDS = (-0.9, 2.5)
CATCH_3_4 = (PIN_3_4[0] + 0.1, PIN_3_4[1] + TRAPDOOR_WEIGHT_3_4[0] - PIN_3_4[0])

# Level_3_Bonus: a mite hunt with the crossbow, its arrow a shock that knocks off the mites it
# touches, three a shot.
CROSSBOW_BONUS = (0.0, -3.9)
CROSSBOW_TOOL = 2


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


def level_3_1():
    scene, master = caged_level()
    scene.comp(master, "LevelTimerGoalController", _time=TIMER_3_1)
    rotating_floor(scene)
    spring_claw(scene)
    return scene.doc()


def level_3_2():
    scene, _ = caged_level()
    mechanisms.stopper(scene, "Bolt", (BOLT_3_2[0], BOLT_3_2[1], 0), bolt=BOLT_SIZE, resistance=BOLT_SPRING)
    return scene.doc()


def level_3_3():
    scene, _ = caged_level()
    mechanisms.physical_switch(scene, "Switch", (SWITCH_3_3[0], SWITCH_3_3[1], 0), on_targets=[(gate(scene), True)],
                               draggable=True)
    return scene.doc()


def trapdoor(scene):
    """The cage's floor as one body turning on its pin, its mass in the weight at its outer end."""
    weight = TRAPDOOR_WEIGHT_3_4
    root = scene.obj("Trapdoor", 0, (weight[0], weight[1], 0), layer=mechanisms.MOUSE_LAYER)
    body = scene.comp(root, "Rigidbody", mass=TRAPDOOR_MASS, angularDrag=2,
                      constraints=mechanisms.FREEZE_Z | 16 | 32)
    left, right = TRAPDOOR_ENDS
    board, _ = shape(scene, "Board", root["id"], ((left + right) / 2 - weight[0], 0, 0), (right - left, 0.3, 0.6),
                     lit(0.55, 0.42, 0.3))
    scene.comp(board, "BoxCollider", size=[1, 1, 1])
    board["layer"] = mechanisms.MOUSE_LAYER
    # The pointer takes the trapdoor by its weight, the collider of the body's own object.
    scene.comp(root, "BoxCollider", size=[0.45, 0.45, 0.7])
    shape(scene, "Weight", root["id"], (0, 0, 0), (0.45, 0.45, 0.7), lit(0.35, 0.35, 0.4))
    drag = scene.comp(root, "DragHandlerV2", _rigid=ref(body))
    # Let go at the catch, the weight hangs on it.
    scene.comp(root, "AttacherV2", _drag=ref(drag), _interaction=ref(sensor(scene, root)), _rigid=ref(body),
               _attachPoint=ref(body))
    mechanisms.pin(scene, "Pin", (PIN_3_4[0], PIN_3_4[1], 0), hung=[body])
    return root


def sensor(scene, owner, radius=0.35):
    """A contact sensor over `owner`, by which attachers and attach places find each other."""
    o = scene.obj("Sensor", owner["id"], layer=11)
    volume = scene.comp(o, "SphereCollider", isTrigger=True, radius=radius)
    return scene.comp(o, "Interaction", _collider=ref(volume), Owner=ref(owner["id"]))


def catch(scene):
    """A hook on the cage's right wall over the pin, that holds the trapdoor's weight let go at it."""
    root = scene.obj("Catch", 0, (CATCH_3_4[0], CATCH_3_4[1], 0))
    body = scene.comp(root, "Rigidbody", isKinematic=True, useGravity=False)
    scene.comp(root, "AttachPlaceV2", _rigid=ref(body), _interaction=ref(sensor(scene, root)), _isSolid=True)
    shape(scene, "Arm", root["id"], (-0.2, 0.25, 0), (0.4, 0.12, 0.3), lit(0.3, 0.3, 0.35))
    shape(scene, "Tip", root["id"], (0, 0.15, 0), (0.12, 0.3, 0.3), lit(0.3, 0.3, 0.35))
    return root


def level_3_4():
    scene, _ = caged_level()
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
    # Its reach ends just past the fruit, so that a shot is soon reeled back for the next.
    crossbows.crossbow(scene, CROSSBOW_BONUS, effect="electrical", parent=kit["id"], _maxDistance=7)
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


def main(argv):
    return worms.write_or_check(outputs, argv, "tools/make_stage_3_levels.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
