#!/usr/bin/env python3
"""Writes the level mechanisms' templates, data and animation states, the rainbow, and the levels
built from them (Level_1_3, Level_2_1).

Run from the repository root: python3 tools/make_mechanism_levels.py
The levels reuse the worm, fruit and level frame of tools/make_worm_levels.py.
"""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_worm_levels as worms  # noqa: E402

Scene, ref, write, Z_LOCK = worms.Scene, worms.ref, worms.write, worms.Z_LOCK
FREEZE_ALL = 126
FREEZE_ROTATION_Z = 64
MOUSE_LAYER = 8


def unlit(r, g, b):
    return {"_shader": "Unlit", "_color": [r, g, b, 1]}


def lit(r, g, b, texture=None):
    m = {"_shader": "Lit", "_color": [r, g, b, 1]}
    if texture:
        m["_mainTexture"] = texture
    return m


def shape(scene, name, parent, position, scale, material, mesh="Cube", rotation=(0, 0, 0)):
    o = scene.obj(name, parent, position, rotation=rotation, scale=scale)
    scene.comp(o, "MeshFilter", _mesh=mesh)
    renderer = scene.comp(o, "MeshRenderer", _materials=[material])
    return o, renderer


def master_of(scene):
    return next(o for o in scene.objects if o["name"] == "LevelMaster")


# Data

# A gear's damping at rest and while dragged, handed to every gear manager.
DRAG_DATA = {"_dragableStaticMomentDrag": 5, "_dragableStaticMomentAngularDrag": 5, "_dragableDynamicMomentDrag": 15,
             "_dragableDynamicMomentAngularDrag": 15, "_staticDrag": 5, "_staticAngularDrag": 0.5}


def data():
    write("Worm/Data/Mechanisms/MechanismSettings.json", {"_dragMoveModifier": 15})
    write("Worm/Data/Mechanisms/GearSettings.json", {
        "_dragMoveModifier": 1.5, "_forceMode": 1, "_rotationVelocity": [0, 0, 1], "_slowMotionRotationVelocity": [0, 0, 0.5],
        "_maxAngularVelocity": [0, 0, 2], "_maxSlowMotionAngularVelocity": [0, 0, 0.4]})
    write("Worm/Data/Mechanisms/DragData.json", DRAG_DATA)
    worms.write("Worm/Animations/Chest.json", {"defaultState": "chest_closed", "states": [
        {"name": "chest_closed", "length": 1, "loop": True,
         "tracks": [{"path": "Hinge", "property": 1, "keys": [worms.key(0, [0, 0, 0, 0])]}]},
        {"name": "chest_open_animation", "length": 0.5,
         "tracks": [{"path": "Hinge", "property": 1, "keys": [worms.key(0, [0, 0, 0, 0]), worms.key(0.5, [0, 0, 70, 0])]},
                    {"path": "Hinge/Gold", "property": 5, "keys": [worms.key(0, [1, 0, 0, 0])]}]}]})


# Controls

def signal(scene, o, kind="ExecutableBool"):
    return scene.comp(o, kind)


def sender(scene, name, parent, stored=(), plain=(), passing=()):
    o = scene.obj(name, parent)
    return scene.comp(o, "Executor", _executableBool=[{"Item": ref(i), "State": s} for i, s in stored],
                      _executable=[{"Item": ref(i)} for i in plain], _executablePassBool=[{"Item": ref(i)} for i in passing])


def button(scene, name, position, on_targets=(), off_targets=(), double_sided=False, on_signals=()):
    """on_targets and off_targets: (bool receiver, state) pairs; on_signals: plain receivers fired when it turns on."""
    root = scene.obj(name, 0, position)
    scene.comp(root, "BoxCollider", size=[1.0, 0.8, 0.6])
    shape(scene, "Base", root["id"], (0, -0.15, 0), (1.0, 0.4, 0.5), lit(0.35, 0.37, 0.42))
    cap, cap_render = shape(scene, "Cap", root["id"], (0, 0.15, -0.05), (0.55, 0.25, 0.4), lit(0.9, 0.2, 0.2, "Sprites/Square"))
    on = sender(scene, "On", root["id"], stored=on_targets, plain=on_signals)
    off = sender(scene, "Off", root["id"], stored=off_targets)
    incoming = signal(scene, root)
    return scene.comp(root, "GameSceneButton", _button=ref(scene.transform(cap)), _textureOn="Sprites/Star",
                      _textureOff="Sprites/Square", _renderer=ref(cap_render), _executorOn=ref(on), _executorOff=ref(off),
                      _executable=ref(incoming), _isDoubleSided=double_sided), root


def lever(scene, name, position, on_targets=(), off_targets=()):
    root = scene.obj(name, 0, position)
    scene.comp(root, "BoxCollider", size=[0.8, 1.0, 0.6])
    shape(scene, "Base", root["id"], (0, -0.3, 0), (0.8, 0.25, 0.5), lit(0.35, 0.37, 0.42))
    tumbler = scene.obj("Tumbler", root["id"], (0, -0.2, 0))
    shape(scene, "Stick", tumbler["id"], (0, 0.3, 0), (0.12, 0.6, 0.12), lit(0.6, 0.45, 0.25))
    shape(scene, "Knob", tumbler["id"], (0, 0.6, 0), (0.25, 0.25, 0.25), lit(0.9, 0.2, 0.2), mesh="Sphere")
    on = sender(scene, "On", root["id"], stored=on_targets)
    off = sender(scene, "Off", root["id"], stored=off_targets)
    return scene.comp(root, "GameSceneSwitcher", _tumbler=ref(scene.transform(tumbler)), _executorOn=ref(on),
                      _executorOff=ref(off), _executable=ref(signal(scene, root)), _isDoubleSided=True), root


def physical_switch(scene, name, position, on_targets=(), draggable=False):
    """A switch whose handle slides along its post: down turns it on. A draggable handle is
    pulled by the pointer; otherwise only what the level hooks to it moves it."""
    root = scene.obj(name, 0, position)
    shape(scene, "Base", root["id"], (0, 0, 0.2), (0.6, 2.2, 0.2), lit(0.35, 0.37, 0.42))
    tumbler = scene.obj("Tumbler", root["id"])
    shape(scene, "Stick", tumbler["id"], (0, 0.3, 0), (0.1, 0.6, 0.1), lit(0.6, 0.45, 0.25))
    handle = scene.obj("Handle", root["id"], (0, 1.0, 0), layer=MOUSE_LAYER if draggable else 0)
    body = scene.comp(handle, "Rigidbody", mass=1, useGravity=False, constraints=FREEZE_ALL - 4)  # slides along y only
    if draggable:
        scene.comp(handle, "SphereCollider", radius=0.3)
        scene.comp(handle, "DragHandlerV2", _rigid=ref(body))
    sensor = scene.obj("Sensor", handle["id"], layer=11)
    volume = scene.comp(sensor, "SphereCollider", isTrigger=True, radius=0.35)
    interaction = scene.comp(sensor, "Interaction", _collider=ref(volume), Owner=ref(handle["id"]))
    # A solid place holds its body still; the pointer's handle must slide.
    place = scene.comp(handle, "AttachPlaceV2", _rigid=ref(body), _interaction=ref(interaction), _isSolid=not draggable)
    shape(scene, "Peg", handle["id"], (0, 0, 0), (0.3, 0.3, 0.3), lit(0.95, 0.8, 0.3), mesh="Sphere")
    on = sender(scene, "On", root["id"], stored=on_targets)
    off = sender(scene, "Off", root["id"])
    scene.comp(root, "GameSceneSwitcherPhysic", _tumbler=ref(scene.transform(tumbler)), _executorOn=ref(on),
               _executorOff=ref(off), _executable=ref(signal(scene, root)), _attach=ref(place), _isDoubleSided=True)
    return root


def stopper(scene, name, position, bolt=None, resistance=None, handle=None):
    """A plug on a spring, pulled out by the pointer; with `bolt` (a size) a bar that slides
    along x, such as closes a cage's floor. `resistance` sets the spring's strength. With
    `handle`, a builder given the scene, the plug's object and its body that returns an attach
    place, the pointer cannot take the plug: only an attacher joined to that place pulls it."""
    root = scene.obj(name, 0, position, layer=MOUSE_LAYER)
    body = scene.comp(root, "Rigidbody", mass=1, useGravity=False, constraints=Z_LOCK)
    if bolt:
        scene.comp(root, "BoxCollider", size=list(bolt))
    else:
        scene.comp(root, "SphereCollider", radius=0.3)
    spring = scene.comp(root, "SpringJoint", spring=2000 if resistance is None else resistance, damper=5)
    drag = None if handle else scene.comp(root, "DragHandlerV2", _rigid=ref(body))
    if bolt:
        shape(scene, "Bolt", root["id"], (0, 0, 0), bolt, lit(0.8, 0.3, 0.2))
        if not handle:
            shape(scene, "Knob", root["id"], (bolt[0] / 2, 0, 0), (0.35, 0.35, 0.35), lit(0.95, 0.8, 0.3),
                  mesh="Sphere")
    else:
        shape(scene, "Plug", root["id"], (0, 0, 0), (0.5, 0.5, 0.5), lit(0.8, 0.3, 0.2), mesh="Sphere")
    pop = scene.obj("Pop", root["id"], active=False)
    shape(scene, "Puff", pop["id"], (0, 0, -0.3), (0.7, 0.7, 0.1), unlit(1, 0.95, 0.7), mesh="Sphere")
    out = sender(scene, "Released", root["id"])
    extra = {}
    if bolt:
        extra["_horizontal"] = True
    if resistance is not None:
        extra["_resistance"] = resistance
    if handle:
        place = handle(scene, root, body)
        stopper_id = scene.comp(root, "Stopper", _rigid=ref(body), _joint=ref(spring), _attachDragger=ref(place),
                                _particle=ref(pop["id"]), _executor=ref(out), _controlType=0, **extra)
        # The plug is held hard while an attacher pulls it and loosens once let go.
        fields_of(scene, place).update(OnAttachEvent={"bindings": [{"target": ref(stopper_id), "operation": "OnAttach",
                                                                    "argument": None}]},
                                       OnDeAttachEvent={"bindings": [{"target": ref(stopper_id),
                                                                      "operation": "OnDeAttach", "argument": None}]})
        return root
    scene.comp(root, "Stopper", _rigid=ref(body), _joint=ref(spring), _mouseDragger=ref(drag), _particle=ref(pop["id"]),
               _executor=ref(out), _controlType=1, **extra)
    return root


def platform(scene, name, closed, opened, size=(3.2, 0.3, 0.6)):
    root = scene.obj(name)
    part = scene.obj("Gate", root["id"], closed)
    scene.comp(part, "Rigidbody", mass=1, isKinematic=True, useGravity=False)
    scene.comp(part, "BoxCollider", size=list(size))
    shape(scene, "Slab", part["id"], (0, 0, 0), size, lit(0.55, 0.42, 0.3))
    incoming = signal(scene, root)
    scene.comp(root, "GameScenePlatformMoving", _executable=ref(incoming), _moveObject=ref(scene.transform(part)),
               _deactivatePosition=list(closed), _activatePosition=list(opened), _moveTime=1.0, _isActivateOnStart=False)
    return incoming


def chute(scene, name, x, top, bottom, inner=0.9, color=(0.5, 0.55, 0.62)):
    """Two walls from inside a fruit down to `bottom`, `inner` apart round x: a hook hanging
    between them goes only down, and the worm cannot bend round the fruit."""
    root = scene.obj(name, 0, (x, (top + bottom) / 2, 0))
    height = top - bottom
    for side, sign in (("Left", -1), ("Right", 1)):
        wall, _ = shape(scene, side, root["id"], (sign * (inner / 2 + 0.1), 0, 0), (0.2, height, 0.8), lit(*color))
        scene.comp(wall, "BoxCollider")
    return root


# Gears, racks, shelves

def gear(scene, name, position, radius, kind, clockwise=False, color=(0.75, 0.7, 0.3)):
    """kind: GearType flags (1 draggable, 2 self-turning)."""
    root = scene.obj(name, 0, position, layer=MOUSE_LAYER if kind & 1 else 0)
    body = scene.comp(root, "Rigidbody", mass=1, useGravity=False, constraints=14 | 16 | 32, angularDrag=0.05)
    scene.comp(root, "SphereCollider", radius=radius)
    disc = scene.obj("Disc", root["id"])
    shape(scene, "Wheel", disc["id"], (0, 0, 0), (2 * radius, 0.3, 2 * radius), lit(*color), mesh="Cylinder", rotation=(90, 0, 0))
    for k in range(8):
        a = math.radians(k * 45)
        shape(scene, f"Tooth{k}", disc["id"], (math.cos(a) * radius, math.sin(a) * radius, 0), (0.22, 0.22, 0.3),
              lit(*[c * 0.8 for c in color]), rotation=(0, 0, k * 45))
    shape(scene, "Bolt", root["id"], (0, 0, -0.2), (0.25, 0.25, 0.1), lit(0.3, 0.3, 0.35), mesh="Sphere")
    g = scene.comp(root, "Gear", _rigidbody=ref(body), _mechanismSettings="Worm/Data/Mechanisms/GearSettings")
    signals = scene.obj("Signals", root["id"])
    on_off, direction = signal(scene, signals), signal(scene, signals)
    scene.comp(root, "GearManager", _executable=ref(on_off), _executableRotateDirection=ref(direction), _dragData=DRAG_DATA,
               _currentGear=ref(g), _clockwiseRotation=clockwise, _gearType=kind)
    return root, on_off


def manual_gear(scene, name, position, radius=0.6):
    root = scene.obj(name, 0, position)
    body = scene.comp(root, "Rigidbody", mass=1, useGravity=False, constraints=14 | 16 | 32)
    scene.comp(root, "SphereCollider", radius=radius)
    shape(scene, "Wheel", root["id"], (0, 0, 0), (2 * radius, 0.3, 2 * radius), lit(0.5, 0.6, 0.75), mesh="Cylinder", rotation=(90, 0, 0))
    shape(scene, "Arrow", root["id"], (radius * 0.6, 0, -0.2), (radius, 0.15, 0.1), lit(0.9, 0.9, 0.9))
    scene.comp(root, "ManualGear", _gear=ref(body), _rotationSpeed=2, _minAngleToTouch=5)
    return root


# Rigid-body constraint bits, and the rack's axes (AxisType).
FREEZE_X, FREEZE_Y, FREEZE_Z = 2, 4, 8
FREEZE_TURN = 16 | 32 | 64
AXIS_X, AXIS_Y, AXIS_Z, AXIS_XY = 0, 1, 2, 3
RACK_DRAGGABLE_LOOK = lit(0.6, 0.62, 0.68)
RACK_STATIC_LOOK = lit(0.4, 0.4, 0.44)


def fields_of(scene, cid):
    return next(c for o in scene.objects for c in o["components"] if c["id"] == cid)["fields"]


def object_of(scene, cid):
    return next(o for o in scene.objects if any(c["id"] == cid for c in o["components"]))


def set_up_rack(scene, rack_id):
    """The rack's editor set-up: its body's turn by mirroring, its constraints by axis, its look
    by whether it is draggable, and its catchers' dragging the same way."""
    f = fields_of(scene, rack_id)
    draggable = bool(f.get("_gearType", 0) & 1)
    body = object_of(scene, f["_rigidbody"]["$ref"])
    body["transform"]["rotation"] = [0, 0, 0] if f.get("_mirrorHorizontally") else [0, 180, 0]
    free = {AXIS_XY: FREEZE_Z, AXIS_Y: FREEZE_X | FREEZE_Z, AXIS_X: FREEZE_Y | FREEZE_Z}
    if f["_axisType"] in free:
        fields_of(scene, f["_rigidbody"]["$ref"])["constraints"] = free[f["_axisType"]] | FREEZE_TURN
    fields_of(scene, f["_meshRenderer"]["$ref"])["_materials"] = [f["_draggableMaterial"] if draggable else f["_staticMaterial"]]
    for catcher in f.get("_catchers", []):
        enable_catcher_drag(scene, catcher["$ref"], draggable)
    if f.get("_catchers") and not draggable:
        # A catcher switches its own dragging on at creation; this keeps it off at run time.
        scene.comp(object_of(scene, rack_id), "RackAndPinionAttacherCatcherBehaviour", _mechanism=ref(rack_id),
                   _attacherV2=list(f["_catchers"]))


def enable_catcher_drag(scene, catcher_id, enable):
    """GameSceneCatcher::EnableDrag at authoring time: its model's look follows."""
    f = fields_of(scene, catcher_id)
    if f.get("_render"):
        fields_of(scene, f["_render"]["$ref"])["_materials"] = [f["_dragMat"] if enable else f["_noDragMat"]]


def rack(scene, name, position, length, axis, carried=(), catchers=(), draggable=True, mirrored=True):
    """mirrored: the teeth face +x as laid out here (the rack's body is not turned about y)."""
    root = scene.obj(name, 0, position, layer=MOUSE_LAYER)
    body = scene.comp(root, "Rigidbody", mass=1, useGravity=False, constraints=FREEZE_Z | FREEZE_TURN, drag=2)
    vertical = axis == AXIS_Y
    size = (0.5, length, 0.5) if vertical else (length, 0.5, 0.5)
    scene.comp(root, "BoxCollider", size=list(size))
    _, render = shape(scene, "Bar", root["id"], (0, 0, 0), size, RACK_DRAGGABLE_LOOK)
    teeth = scene.obj("Teeth", root["id"])
    count = int(length / 0.4)
    for k in range(count):
        offset = -length / 2 + 0.2 + k * 0.4
        shape(scene, f"Tooth{k}", teeth["id"], (0.3, offset, 0) if vertical else (offset, 0.3, 0), (0.18, 0.18, 0.4), lit(0.45, 0.47, 0.52))
    r = scene.comp(root, "RackAndPinion", _rigidbody=ref(body), _gearType=1 if draggable else 0,
                   _mechanismSettings="Worm/Data/Mechanisms/MechanismSettings", _meshRenderer=ref(render),
                   _draggableMaterial=RACK_DRAGGABLE_LOOK, _staticMaterial=RACK_STATIC_LOOK,
                   _catchMechanisms=[ref(c) for c in carried], _catchers=[ref(c) for c in catchers], _axisType=axis,
                   _mirrorHorizontally=mirrored)
    set_up_rack(scene, r)
    return root, body, r


def claw_fingers(scene, parent, material, up=False):
    """Two bent fingers on a claw's block, shapes only: hanging below it, or raised above it
    round what it holds (`up`)."""
    sign = 1 if up else -1
    for side in (-1, 1):
        shape(scene, "Finger", parent, (side * 0.24, sign * 0.36, 0), (0.12, 0.36, 0.22), material,
              rotation=(0, 0, -side * sign * 12))
        shape(scene, "FingerTip", parent, (side * 0.16, sign * 0.58, 0), (0.1, 0.22, 0.22), material,
              rotation=(0, 0, side * sign * 40))


def claw(scene, name, position):
    """A catcher the player drags onto attach places, with its drag and no-drag looks."""
    root = scene.obj(name, 0, position, layer=MOUSE_LAYER)
    body = scene.comp(root, "Rigidbody", mass=1, useGravity=False, constraints=Z_LOCK | FREEZE_ROTATION_Z, drag=2)
    scene.comp(root, "BoxCollider", size=[0.6, 0.5, 0.3])
    drag = scene.comp(root, "DragHandlerV2", _rigid=ref(body))
    _, render = shape(scene, "Claw", root["id"], (0, 0, 0), (0.6, 0.5, 0.3), lit(0.85, 0.45, 0.2))
    claw_fingers(scene, root["id"], lit(0.85, 0.45, 0.2))
    sensor = scene.obj("Sensor", root["id"], layer=11)
    volume = scene.comp(sensor, "SphereCollider", isTrigger=True, radius=0.35)
    interaction = scene.comp(sensor, "Interaction", _collider=ref(volume), Owner=ref(root["id"]))
    attacher = scene.comp(root, "AttacherV2", _drag=ref(drag), _interaction=ref(interaction), _rigid=ref(body),
                          _attachPoint=ref(body))
    catcher = scene.comp(root, "GameSceneCatcher", _noDragMat=lit(0.5, 0.42, 0.38), _dragMat=lit(0.85, 0.45, 0.2),
                         _render=ref(render), _attacher=ref(attacher), _dragHandler=ref(drag), _rigid=ref(body))
    return root, body, catcher


def set_active(scene, field, active):
    """The object a field names, whether it names the object or a component on it."""
    if not field:
        return
    target = field["$ref"]
    o = next((o for o in scene.objects if o["id"] == target), None) or object_of(scene, target)
    o["active"] = active


def set_up_bodies(scene, *bodies):
    for body in bodies:
        if body:
            fields_of(scene, body["$ref"]).update(useGravity=False, mass=1)


def set_up_shelf_move(scene, shelf_id):
    """The moving shelf's editor set-up: its body slides along its type's axis, both bodies float,
    and only the handles of its handle type are present."""
    f = fields_of(scene, shelf_id)
    only_x = f.get("_type", 0) == 0
    fields_of(scene, f["_bodyRigid"]["$ref"])["constraints"] = (FREEZE_Y if only_x else FREEZE_X) | FREEZE_Z | FREEZE_TURN
    set_up_bodies(scene, f.get("_bodyRigid"), f.get("_attachRigid"))
    kind = f.get("_handleType", 0)  # One 0, Two 1, SecondOnly 2, MouseDragger 3
    for name in ("_handleOneAttach", "_handleOneModel"):
        set_active(scene, f.get(name), kind in (0, 1))
    for name in ("_handleTwoAttach", "_handleTwoModel"):
        set_active(scene, f.get(name), kind in (1, 2))
    for name in ("_mouseDraggerOneModel", "_handleMouseDraggerAttach"):
        set_active(scene, f.get(name), kind == 3)


def set_up_shelf_rotate(scene, shelf_id):
    """The rotating shelf's editor set-up: only the handle of its handle type is present, the
    handle's body is free, the shelf's body stays in the plane, both float."""
    f = fields_of(scene, shelf_id)
    kind = f.get("_handleType", 0)  # Sphere 0, MouseDragger 1
    for name in ("_sphereModel", "_sphereAttach"):
        set_active(scene, f.get(name), kind == 0)
    for name in ("_mouseDraggerModel", "_mouseDraggerAttach"):
        set_active(scene, f.get(name), kind == 1)
    if f.get("_attachRigid"):
        fields_of(scene, f["_attachRigid"]["$ref"])["constraints"] = 0
    fields_of(scene, f["_bodyRigid"]["$ref"])["constraints"] = FREEZE_Z
    set_up_bodies(scene, f.get("_bodyRigid"), f.get("_attachRigid"))


def shelf_move(scene, name, position, width, magnet):
    root = scene.obj(name, 0, position, layer=MOUSE_LAYER)
    body = scene.comp(root, "Rigidbody", drag=10)
    scene.comp(root, "BoxCollider", size=[width, 0.3, 0.6])
    shape(scene, "Board", root["id"], (0, 0, 0), (width, 0.3, 0.6), lit(0.62, 0.45, 0.28))
    left = scene.obj("Left", root["id"], (-width / 2, 0, 0))
    right = scene.obj("Right", root["id"], (width / 2, 0, 0))
    shape(scene, "Magnet", root["id"], (width / 2 - 0.15, 0.25, 0), (0.25, 0.2, 0.4), lit(0.8, 0.15, 0.15))
    drag = scene.comp(root, "DragHandlerV2", _rigid=ref(body))
    shelf = scene.comp(root, "GameSceneShelfMove", _leftPoint=ref(scene.transform(left)), _rightPoint=ref(scene.transform(right)),
                       _type=0, _bodyRigid=ref(body), _attachRigid=ref(body), _handleType=3,
                       _attachParticle="Worm/Prefabs/Mechanisms/SnapSpark",
                       _mouseDragger=ref(drag), _magnetMinDistanceApplyPower=2, _magnetMovePower=1.5, _dragMulty=10, _dragMulty2=4,
                       _magnetMinimalDistanceMove=1.0, _magnetMoveVector=list(magnet))
    set_up_shelf_move(scene, shelf)
    return shelf, root


def shelf_rotate(scene, name, position, width):
    root = scene.obj(name, 0, position)
    body = scene.comp(root, "Rigidbody")
    scene.comp(root, "HingeJoint", axis=[0, 0, 1], anchor=[-width / 2, 0, 0])
    scene.comp(root, "BoxCollider", size=[width, 0.3, 0.6])
    shape(scene, "Board", root["id"], (0, 0, 0), (width, 0.3, 0.6), lit(0.62, 0.45, 0.28))
    corner = scene.obj("Corner", root["id"], (width / 2, 0, 0))
    # The handle is a body of its own fixed to the shelf: a latch's joint goes on the handle's
    # object, which would otherwise get a body of its own and come loose from the shelf.
    handle = scene.obj("Handle", root["id"], (width / 2 - 0.2, 0.3, 0))
    handle_body = scene.comp(handle, "Rigidbody")
    scene.comp(handle, "FixedJoint", connectedBody=ref(body))
    sensor = scene.obj("Sensor", handle["id"], layer=11)
    volume = scene.comp(sensor, "SphereCollider", isTrigger=True, radius=0.35)
    interaction = scene.comp(sensor, "Interaction", _collider=ref(volume), Owner=ref(handle["id"]))
    place = scene.comp(handle, "AttachPlaceV2", _rigid=ref(handle_body), _interaction=ref(interaction))
    sphere, _ = shape(scene, "Sphere", handle["id"], (0, 0, 0), (0.3, 0.3, 0.3), lit(0.95, 0.8, 0.3), mesh="Sphere")
    shelf = scene.comp(root, "GameSceneShelfRotate", _attachPlace=ref(place), _handleType=0, _corner=ref(scene.transform(corner)),
                       _bodyRigid=ref(body), _attachRigid=ref(handle_body), _sphereModel=ref(sphere["id"]),
                       _sphereAttach=ref(handle["id"]),
                       _hitParticle="Worm/Prefabs/Mechanisms/SnapSpark", _magnetMinimalAngleMove=5,
                       _magnetRotationMinAngle=30, _magnetMovePower=60)
    set_up_shelf_rotate(scene, shelf)
    return root


# Small objects

def chest(scene, name, position, gold=25, gems=(1, 3), open_range=1.5):
    root = scene.obj(name, 0, position, layer=MOUSE_LAYER)
    body = scene.comp(root, "Rigidbody", mass=1, useGravity=False, constraints=Z_LOCK | FREEZE_ROTATION_Z, drag=5)
    scene.comp(root, "BoxCollider", size=[1.0, 0.75, 0.6])
    scene.comp(root, "DragHandlerV2", _rigid=ref(body))
    shape(scene, "Box", root["id"], (0, -0.1, 0), (1.0, 0.55, 0.6), lit(0.55, 0.33, 0.15))
    shape(scene, "Band", root["id"], (0, -0.1, -0.31), (0.15, 0.56, 0.02), lit(0.95, 0.78, 0.2))
    visual = scene.obj("Visual", root["id"])
    hinge = scene.obj("Hinge", visual["id"], (-0.5, 0.18, 0))
    shape(scene, "Lid", hinge["id"], (0.5, 0.1, 0), (1.0, 0.22, 0.6), lit(0.62, 0.38, 0.18))
    gold_pile = scene.obj("Gold", hinge["id"], (0.5, -0.05, -0.1), active=False)
    shape(scene, "Coins", gold_pile["id"], (0, 0, 0), (0.7, 0.2, 0.4), lit(1, 0.85, 0.2), mesh="Sphere")
    animator = scene.comp(visual, "Animator", _controller="Worm/Animations/Chest")
    scene.comp(root, "Chest", _rigidbody=ref(body), _animator=ref(animator), _openRange=open_range, _gold=gold,
               _gemsMin=gems[0], _gemsMax=gems[1], _openClip="chest_open")
    return root


def pin(scene, name, position, hung=()):
    root = scene.obj(name, 0, position)
    body = scene.comp(root, "Rigidbody", mass=1, useGravity=False)
    shape(scene, "Head", root["id"], (0, 0, -0.2), (0.25, 0.25, 0.25), lit(0.3, 0.3, 0.35), mesh="Sphere")
    scene.comp(root, "Pin", _rigid=ref(body), _attach=[ref(h) for h in hung])
    return root


def fan(scene, name, position, direction=(1, 0, 0)):
    root = scene.obj(name, 0, position)
    shape(scene, "Housing", root["id"], (0, 0, 0), (0.8, 0.8, 0.3), lit(0.4, 0.45, 0.5), mesh="Cylinder", rotation=(90, 0, 0))
    blades = scene.obj("Blades", root["id"], (0, 0, -0.2))
    for k in range(3):
        shape(scene, f"Blade{k}", blades["id"], (0, 0, 0), (0.7, 0.12, 0.05), lit(0.85, 0.85, 0.9), rotation=(0, 0, k * 60))
    scene.comp(blades, "Rotate", _speed=360, _vector=[0, 0, 1])
    wind = scene.obj("Wind", root["id"], (1.5 * direction[0], 1.5 * direction[1], 0), layer=11)
    volume = scene.comp(wind, "BoxCollider", isTrigger=True, size=[2.5, 0.8, 0.8])
    scene.comp(wind, "Rigidbody", isKinematic=True, useGravity=False)
    sensor = scene.comp(wind, "Interaction", _collider=ref(volume), Owner=ref(root["id"]))
    scene.comp(root, "Fan", _interaction=ref(sensor), Direction=list(direction))
    return root


def reflect_box(scene, name, position):
    root = scene.obj(name, 0, position)
    scene.comp(root, "BoxCollider", isTrigger=True, size=[1, 1, 1])
    shape(scene, "Glass", root["id"], (0, 0, 0), (1, 1, 0.2), unlit(0.6, 0.9, 1.0))
    scene.comp(root, "ReflectColliderBox", _reflectPower=6, isEnable=True)
    return root


def templates():
    def one(name, build):
        scene = Scene()
        build(scene)
        write(f"Worm/Prefabs/Mechanisms/{name}.json", scene.doc())

    one("Button", lambda s: button(s, "Button", (0, 0, 0)))
    one("Lever", lambda s: lever(s, "Lever", (0, 0, 0)))
    one("SwitcherPhysic", lambda s: physical_switch(s, "SwitcherPhysic", (0, 0, 0)))
    one("Stopper", lambda s: stopper(s, "Stopper", (0, 0, 0)))
    one("PlatformMoving", lambda s: platform(s, "PlatformMoving", (0, 0, 0), (3, 0, 0)))
    one("GearTurning", lambda s: gear(s, "GearTurning", (0, 0, 0), 0.8, 2))
    one("GearDraggable", lambda s: gear(s, "GearDraggable", (0, 0, 0), 0.8, 1, color=(0.45, 0.75, 0.4)))
    one("ManualGear", lambda s: manual_gear(s, "ManualGear", (0, 0, 0)))

    def rack_with_catcher(s):
        catcher = s.obj("Catcher", 0, (0, -2.2, 0))
        body = s.comp(catcher, "Rigidbody", mass=1, useGravity=False, constraints=Z_LOCK)
        s.comp(catcher, "BoxCollider", size=[0.6, 0.5, 0.3])
        shape(s, "Claw", catcher["id"], (0, 0, 0), (0.6, 0.5, 0.3), lit(0.85, 0.45, 0.2))
        claw_fingers(s, catcher["id"], lit(0.85, 0.45, 0.2))
        root, _, _ = rack(s, "Rack", (0, 0, 0), 4, 1, carried=[body])
        s.comp(catcher, "FixedJoint", connectedBody=ref(next(c["id"] for c in root["components"] if c["type"] == "Rigidbody")))
    one("RackWithCatcher", rack_with_catcher)

    def rack_with_claw(s, draggable):
        root, body, catcher = claw(s, "Claw", (0, -2.2, 0))
        rack_root, rack_body, _ = rack(s, "Rack", (0, 0, 0), 4, AXIS_Y, carried=[body], catchers=[catcher],
                                       draggable=draggable)
        s.comp(root, "FixedJoint", connectedBody=ref(rack_body))
    one("RackWithClaw", lambda s: rack_with_claw(s, True))
    one("RackFixedWithClaw", lambda s: rack_with_claw(s, False))
    one("ShelfMagnetic", lambda s: shelf_move(s, "ShelfMagnetic", (0, 0, 0), 2, (1.5, 0, 0)))
    one("ShelfRotating", lambda s: shelf_rotate(s, "ShelfRotating", (0, 0, 0), 2))
    one("Chest", lambda s: chest(s, "Chest", (0, 0, -1)))
    one("Pin", lambda s: pin(s, "Pin", (0, 0, 0)))
    one("Fan", lambda s: fan(s, "Fan", (0, 0, 0)))
    one("ReflectBox", lambda s: reflect_box(s, "ReflectBox", (0, 0, 0)))

    spark = Scene()
    root = spark.obj("SnapSpark")
    for k in range(6):
        a = math.radians(k * 60)
        shape(spark, f"Spark{k}", root["id"], (0.3 * math.cos(a), 0.3 * math.sin(a), 0), (0.12, 0.12, 0.12), unlit(1, 0.9, 0.4), mesh="Sphere")
    write("Worm/Prefabs/Mechanisms/SnapSpark.json", spark.doc())

    rainbow = Scene()
    root = rainbow.obj("Rainbow")
    colors = [(0.93, 0.2, 0.2), (0.98, 0.55, 0.15), (0.98, 0.88, 0.2), (0.35, 0.8, 0.3), (0.25, 0.55, 0.95), (0.55, 0.3, 0.85)]
    for band, c in enumerate(colors):
        radius = 2.6 - band * 0.22
        for k in range(19):
            a = math.radians(k * 10)
            shape(rainbow, f"Band{band}_{k}", root["id"], (radius * math.cos(a), radius * math.sin(a), 0), (0.3, 0.3, 0.05), unlit(*c), mesh="Sphere")
    write("Worm/Prefabs/Effects/Rainbow.json", rainbow.doc())


# Levels

def level_1_3():
    """A button opens the gate under the worm's hook; a chest waits beside it. The hook hangs in a
    chute down to the gate, so that the gate is the only way out."""
    scene = Scene()
    worms.level_frame(scene, (0, -0.6, -20))
    master = master_of(scene)
    scene.comp(master, "LevelChestGoalController")
    scene.comp(master, "LevelRainbowWinController", _place=[0, 1.2, 1], _rainBowPrefab="Worm/Prefabs/Effects/Rainbow")
    worm_id, outer, _ = worms.worm(scene, "Worm", (0, 1.2, 0), "Green")
    worms.fruit(scene, "Apple", (0, 2.55, 0), 1.4, "Worm/Materials/Fruits/Apple", 0, [worm_id])
    worms.hook(scene, "Hook", (0, 0.2 - 0.6, 0), outer)
    gate = platform(scene, "Platform", (0, -1.5, 0), (4.4, -1.5, 0))
    # The walls end just above the gate, which slides away under them.
    chute(scene, "Chute", 0, 1.6, -1.25)
    button(scene, "Button", (-2.2, -1.5, 0), on_targets=[(gate, True)])
    chest(scene, "Chest", (2.0, -3.4, -1))
    write("Scenes/Levels/Level_1_3.json", scene.doc())


def level_2_1():
    """A rack carries the worm's catcher down past turning gears once the magnetic shelf is slid aside;
    a stop over the rack's top keeps it from carrying the worm up and out round the fruit."""
    scene = Scene()
    worms.level_frame(scene, (0, -0.6, -20))
    master = master_of(scene)
    scene.comp(master, "LevelCameraWinMovementController", _place=[0, -1.2, -22], _speed=1.5)
    scene.comp(scene.obj("Mechanisms"), "MechanismsManager")
    worm_id, outer, _ = worms.worm(scene, "Worm", (-0.8, 1.4, 0), "Green")
    worms.fruit(scene, "Apple", (-0.8, 2.75, 0), 1.4, "Worm/Materials/Fruits/Apple", 0, [worm_id])
    catcher = scene.obj("Catcher", 0, (-0.8, -0.2, 0))
    catcher_body = scene.comp(catcher, "Rigidbody", mass=1, useGravity=False, constraints=Z_LOCK | FREEZE_ROTATION_Z, drag=2)
    scene.comp(catcher, "BoxCollider", size=[0.6, 0.4, 0.3])
    shape(scene, "Claw", catcher["id"], (0, 0, 0), (0.6, 0.4, 0.3), lit(0.85, 0.45, 0.2))
    claw_fingers(scene, catcher["id"], lit(0.85, 0.45, 0.2), up=True)
    shape(scene, "Arm", catcher["id"], (0.5, 0, 0.1), (1.0, 0.15, 0.15), lit(0.45, 0.47, 0.52))
    scene.comp(catcher, "FixedJoint", connectedBody=ref(outer), anchor=[0, 0.3, 0])
    root, rack_body, _ = rack(scene, "Rack", (0.2, 0.2, 0), 3.2, 1, carried=[catcher_body])
    scene.comp(catcher, "FixedJoint", connectedBody=ref(rack_body))
    stop, _ = shape(scene, "Stop", 0, (0.25, 1.95, 0), (0.8, 0.3, 0.6), lit(0.35, 0.37, 0.42))
    scene.comp(stop, "BoxCollider")
    gear(scene, "GearTop", (1.45, 0.9, 0), 0.7, 2, clockwise=True)
    gear(scene, "GearBottom", (1.45, -0.7, 0), 0.7, 2)
    shelf_move(scene, "Shelf", (-0.2, -2.1, 0), 2.2, (2.2, 0, 0))
    write("Scenes/Levels/Level_2_1.json", scene.doc())


if __name__ == "__main__":
    data()
    templates()
    level_1_3()
    level_2_1()
