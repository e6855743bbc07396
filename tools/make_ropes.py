#!/usr/bin/env python3
"""Builds ropes and rope sticks along their point paths, as the level editor's rope tools do,
and writes their templates and the levels that hold them.

Run from the repository root: python3 tools/make_ropes.py
With --check nothing is written: the tool builds everything twice and fails when the two
builds differ or when a file on disk differs from what it builds.

A rope is a chain of parts, one at each point of its path, hinged to the part before; optional
start and end objects hang one spacing before the first point and after the last. A rope stick
is the same with stick segments on character joints. The run-time components only collect
what is written here.
"""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_worm_levels as levels  # noqa: E402
from make_worm_levels import Scene, ref  # noqa: E402

SPACING = 0.4
SPEED = 10
HALF_PART = 0.2  # the parts' hinges sit half a spacing either side of their centre
MOUSE_LAYER = 8
ROPE_SEGMENT = 4  # AttachType.RopeSegment
PLANE_LOCK = 8 | 16 | 32  # position z, rotation x and y
PARTS = "Worm/Prefabs/Ropes/"


# Plane geometry

def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def unit(v):
    length = math.hypot(v[0], v[1])
    return (v[0] / length, v[1] / length) if length > 0 else (0.0, 0.0)


def along(p, direction, distance):
    return (p[0] + direction[0] * distance, p[1] + direction[1] * distance)


def clean(x):
    """Rounded so that the files read well and do not change with the last bits of a float."""
    x = round(x, 5)
    return 0.0 if x == 0 else x


def rotate_z(frm, to):
    """Euler angles that turn the up axis from `frm` toward `to`."""
    return [0, 0, clean(math.degrees(math.atan2(to[1] - frm[1], to[0] - frm[0])) - 90)]


def rotate_reverse_z(frm, away):
    """Euler angles that turn the up axis from `frm` away from `away`."""
    return rotate_z(frm, (2 * frm[0] - away[0], 2 * frm[1] - away[1]))


def local(point, angle_degrees):
    """A body's local point in world space, for a body turned about z."""
    a = math.radians(angle_degrees)
    return (point[0] * math.cos(a) - point[1] * math.sin(a), point[0] * math.sin(a) + point[1] * math.cos(a))


def lay_path(waypoints, spacing=SPACING, first=None):
    """Points one spacing apart along the polyline through `waypoints`, each put exactly one
    spacing from the one before toward the polyline (the path's move rule), until the polyline
    ends."""
    if len(waypoints) < 2:
        raise ValueError("a path needs at least two points")
    samples = []
    for a, b in zip(waypoints, waypoints[1:]):
        steps = max(1, int(math.hypot(*sub(b, a)) / 0.01))
        samples += [(a[0] + (b[0] - a[0]) * i / steps, a[1] + (b[1] - a[1]) * i / steps) for i in range(steps)]
    samples.append(waypoints[-1])
    points = [first or waypoints[0]]
    for s in samples:
        if math.hypot(*sub(s, points[-1])) >= spacing:
            points.append(along(points[-1], unit(sub(s, points[-1])), spacing))
    return [(clean(x), clean(y)) for x, y in points]


def path_field(points):
    return {"points": [list(p) for p in points], "isClosed": False, "autoSetControlPoints": False, "distance": SPACING}


# Templates: each builder puts one copy into a scene and returns the ids a chain needs.

def lit(color):
    return {"_shader": "Lit", "_color": list(color) + [1]}


ROPE_COLOR = (0.78, 0.62, 0.38)
STICK_COLOR = (0.55, 0.38, 0.22)
POST_COLOR = (0.36, 0.37, 0.42)


def rope_part(scene, parent=0, position=(0, 0, 0), rotation=(0, 0, 0), name="RopePart"):
    """A link: a light body hinged about z to the one before at its lower end, a trigger volume
    for presses, an attach place of kind RopeSegment with a sensor, and a mesh that crosses its
    neighbours'."""
    o = scene.obj(name, parent, position, rotation, layer=MOUSE_LAYER)
    volume = scene.comp(o, "BoxCollider", size=[0.3, 0.46, 0.5])
    body = scene.comp(o, "Rigidbody", mass=0.2, drag=1, angularDrag=1, constraints=PLANE_LOCK, sleepThreshold=0)
    hinge = scene.comp(o, "HingeJoint", anchor=[0, -HALF_PART, 0], axis=[0, 0, 1])
    drag = scene.comp(o, "DragHandler", Rigid=ref(body), Speed=SPEED)
    mesh = scene.obj("Link", o["id"], rotation=(0, 45, 0), scale=(0.09, 0.5, 0.26))
    scene.comp(mesh, "MeshFilter", _mesh="Cube")
    render = scene.comp(mesh, "MeshRenderer", _materials=[lit(ROPE_COLOR)])
    place_object = scene.obj("Place", o["id"])
    sensor_object = scene.obj("Sensor", o["id"], layer=11)
    sensor_volume = scene.comp(sensor_object, "SphereCollider", radius=0.18, isTrigger=True)
    sensor = scene.comp(sensor_object, "Interaction", _collider=ref(sensor_volume), Owner=ref(place_object["id"]))
    place = scene.comp(place_object, "AttachPlaceV2", _attachType=ROPE_SEGMENT, _rigid=ref(body),
                       _interaction=ref(sensor), _attachPoint=ref(scene.transform(o)))
    part = scene.comp(o, "RopePart", Render=ref(render), Rigid=ref(body), Drag=ref(drag), AttachPlace=ref(place),
                      Interaction=ref(sensor), CanBeAttach=True)
    return dict(obj=o, body=body, hinge=hinge, drag=drag, part=part, mesh=mesh, place=place_object,
                sensor=sensor_object, volume=volume)


def stick_segment(scene, parent=0, position=(0, 0, 0), rotation=(0, 0, 0), name="RopeStickSegment"):
    """A stick: a body with connection points at its two ends, joined to the one before by a
    character joint at its upper end (_joint2) and to an end object at its lower end (_joint1);
    a first-generation drag handler and attach place."""
    o = scene.obj(name, parent, position, rotation, layer=MOUSE_LAYER)
    scene.comp(o, "BoxCollider", size=[0.22, 0.42, 0.3])
    body = scene.comp(o, "Rigidbody", mass=0.3, drag=2, angularDrag=2, constraints=PLANE_LOCK, sleepThreshold=0)
    limits = dict(axis=[0, 1, 0], swingAxis=[1, 0, 0], lowTwistLimit={"limit": -10}, highTwistLimit={"limit": 10},
                  swing1Limit={"limit": 20}, swing2Limit={"limit": 30})
    joint1 = scene.comp(o, "CharacterJoint", anchor=[0, -HALF_PART, 0], **limits)
    joint2 = scene.comp(o, "CharacterJoint", anchor=[0, HALF_PART, 0], **limits)
    drag = scene.comp(o, "DragHandler", Rigid=ref(body), Speed=SPEED)
    place = scene.comp(o, "AttachPlace", _attachType=ROPE_SEGMENT, _rigid=ref(body))
    upper = scene.obj("Upper", o["id"], (0, HALF_PART, 0))
    lower = scene.obj("Lower", o["id"], (0, -HALF_PART, 0))
    mesh = scene.obj("Stick", o["id"], scale=(0.16, 0.44, 0.16))
    scene.comp(mesh, "MeshFilter", _mesh="Cylinder")
    scene.comp(mesh, "MeshRenderer", _materials=[lit(STICK_COLOR)])
    segment = scene.comp(o, "RopeStickSegment", _upperConnectPlace=ref(scene.transform(upper)),
                         _lowerConnectPlace=ref(scene.transform(lower)), _rigid=ref(body), _drag=ref(drag),
                         _attachPlace=ref(place), _isAttachable=True, _joint1=ref(joint1), _joint2=ref(joint2))
    return dict(obj=o, body=body, joint1=joint1, joint2=joint2, drag=drag, segment=segment, place=place,
                upper=upper, lower=lower)


def sample_joint(scene, parent=0, position=(0, 0, 0), rotation=(0, 0, 0), name="SampleJoint"):
    """The limits a first-generation place copies into the joints of its smooth attaches."""
    o = scene.obj(name, parent, position, rotation)
    scene.comp(o, "Rigidbody", isKinematic=True)
    joint = scene.comp(o, "CharacterJoint", lowTwistLimit={"limit": -15}, highTwistLimit={"limit": 15},
                       swing1Limit={"limit": 25}, swing2Limit={"limit": 180})
    return dict(obj=o, joint=joint)


def rope_handle(scene, parent=0, position=(0, 0, 0), rotation=(0, 0, 0), name="RopeHandle"):
    """A grip at a rope's start, dragged like the parts."""
    o = scene.obj(name, parent, position, rotation, layer=MOUSE_LAYER)
    scene.comp(o, "SphereCollider", radius=0.4)
    body = scene.comp(o, "Rigidbody", mass=0.5, drag=1, angularDrag=1, useGravity=False, constraints=PLANE_LOCK,
                      sleepThreshold=0)
    scene.comp(o, "DragHandler", Rigid=ref(body), Speed=SPEED)
    ring = scene.obj("Ring", o["id"], rotation=(90, 0, 0), scale=(0.5, 0.08, 0.5))
    scene.comp(ring, "MeshFilter", _mesh="Cylinder")
    scene.comp(ring, "MeshRenderer", _materials=[lit((0.85, 0.3, 0.25))])
    return dict(obj=o, body=body)


def rope_hook(scene, parent=0, position=(0, 0, 0), rotation=(0, 0, 0), name="RopeHook"):
    """A hook at a rope's end: it hangs on attach places, never on its own rope."""
    o = scene.obj(name, parent, position, rotation, scale=(0.5, 0.5, 0.5), layer=MOUSE_LAYER)
    scene.comp(o, "MeshFilter", _mesh="Sphere")
    scene.comp(o, "MeshRenderer", _materials=["Worm/Materials/Worms/Hook"])
    scene.comp(o, "SphereCollider", radius=0.5)
    body = scene.comp(o, "Rigidbody", mass=1, drag=2, angularDrag=1, constraints=PLANE_LOCK | 64, sleepThreshold=0)
    drag = scene.comp(o, "DragHandlerV2", _rigid=ref(body))
    sensor_object = scene.obj("Sensor", o["id"], layer=11)
    sensor_volume = scene.comp(sensor_object, "SphereCollider", radius=0.4, isTrigger=True)
    sensor = scene.comp(sensor_object, "Interaction", _collider=ref(sensor_volume), Owner=ref(o["id"]))
    scene.comp(o, "AttacherV2", _attacherType=2, _attachPoint=ref(body), _drag=ref(drag), _interaction=ref(sensor),
               _rigid=ref(body))
    return dict(obj=o, body=body, drag=drag)


def stick_post(scene, parent=0, position=(0, 0, 0), rotation=(0, 0, 0), name="RopeStickPin"):
    """A pin a rope stick hangs from: a solid first-generation place, round so that it reads the
    same however it is turned toward the stick."""
    o = scene.obj(name, parent, position, rotation)
    body = scene.comp(o, "Rigidbody", isKinematic=True, useGravity=False)
    scene.comp(o, "AttachPlace", _rigid=ref(body), IsSolid=True, Static=True)
    cap = scene.obj("Cap", o["id"], rotation=(90, 0, 0), scale=(0.3, 0.1, 0.3))
    scene.comp(cap, "MeshFilter", _mesh="Cylinder")
    scene.comp(cap, "MeshRenderer", _materials=[lit(POST_COLOR)])
    return dict(obj=o, body=body)


def pillar(scene, name, top, height):
    """A post standing under a pin."""
    o = scene.obj(name, 0, (top[0], top[1] - height / 2, 0.2), scale=(0.22, height, 0.22))
    scene.comp(o, "MeshFilter", _mesh="Cube")
    scene.comp(o, "MeshRenderer", _materials=[lit(POST_COLOR)])


TEMPLATES = {"RopePart": rope_part, "RopeStickSegment": stick_segment, "SampleJoint": sample_joint,
             "RopeHandle": rope_handle, "RopeHook": rope_hook, "RopeStickPin": stick_post}


def template_fields(start, end):
    """The start and end templates' paths, as the chain's fields name them."""
    names = {builder: name for name, builder in TEMPLATES.items()}
    fields = {}
    if start:
        fields["startAttach"] = PARTS + names[start]
    if end:
        fields["endAttach"] = PARTS + names[end]
    return fields


def component(o, cid):
    return next(c for c in o["components"] if c["id"] == cid)


def remove(o, cid):
    o["components"] = [c for c in o["components"] if c["id"] != cid]


def doulicate_joint(scene, o, frm, anchor, extra=()):
    """A new joint on `o` copying `frm`: automatic connected anchor, `frm`'s connected anchor
    and axis, and `anchor` (`frm`'s own when of almost zero length); `extra` names further
    fields copied."""
    fields = dict(frm["fields"])
    if math.hypot(*anchor) < 1e-5:
        anchor = fields.get("anchor", [0, 0, 0])
    copied = {"anchor": list(anchor), "autoConfigureConnectedAnchor": True}
    for key in ("connectedAnchor", "axis") + tuple(extra):
        if key in fields:
            copied[key] = fields[key]
    cid = scene.comp(o, frm["type"], **copied)
    return component(o, cid)


# Chains

def rope(scene, name, points, start=None, end=None, catch_by_segments=False):
    """RopeSystem's RecreateRope: a part at every point of the path, under one parent, with the
    start and end objects (template builders, or None) hung one spacing beyond the ends."""
    if len(points) < 2:
        raise ValueError(f"{name}: a rope needs a path of at least two points")
    n = len(points)
    root = scene.obj(name)
    creator = scene.comp(root, "PathCreator", path=path_field(points))
    parent = scene.obj("Parts", root["id"])
    parts, start_made, end_made = [], None, None
    for p, point in enumerate(points):
        last = p == n - 1
        turn = rotate_reverse_z(point, points[p - 1]) if last else rotate_z(point, points[p + 1])
        made = rope_part(scene, parent["id"], (point[0], point[1], 0), turn, name=str(p))
        o, hinge = made["obj"], component(made["obj"], made["hinge"])
        if p == 0 and start:
            at = along(point, unit(sub(points[1], point)), -SPACING)
            start_made = start(scene, parent["id"], (clean(at[0]), clean(at[1]), 0), rotate_z(at, point))
            extra = doulicate_joint(scene, o, hinge, (0, 0, 0))
            extra["fields"]["connectedBody"] = ref(start_made["body"])
        elif last and end:
            at = along(point, unit(sub(point, points[p - 1])), SPACING)
            end_made = end(scene, parent["id"], (clean(at[0]), clean(at[1]), 0), rotate_z(at, point))
            # The part's other end: its first hinge's anchor mirrored.
            a = hinge["fields"]["anchor"]
            extra = doulicate_joint(scene, o, hinge, (a[0], -a[1], a[2]))
            extra["fields"]["connectedBody"] = ref(end_made["body"])
        if p > 0:
            hinge["fields"]["connectedBody"] = ref(parts[p - 1]["body"])
        elif start_made:
            hinge["fields"]["connectedBody"] = ref(start_made["body"])
        else:
            remove(o, made["hinge"])
        parts.append(made)
    for i, made in enumerate(parts):
        init_rope_part(made, i, parts[i - 1]["obj"] if i > 0 else None, parts[i + 1]["obj"] if i < n - 1 else None)
    # Start and end objects were put under the parent between the parts: the parts keep
    # chain order among the parent's children all the same.
    system = scene.comp(root, "RopeSystem", partPrefab=PARTS + "RopePart", parentObject=ref(scene.transform(parent)),
                        _enableCatchByRopeSegments=catch_by_segments, Speed=SPEED, pathCreator=ref(creator),
                        **template_fields(start, end))
    return dict(root=root, system=system, parts=parts, start=start_made, end=end_made)


def init_rope_part(made, i, prev, nxt):
    """RopePart::Init: neighbours, alternate link turns, and a part that may not be taken loses
    its place and sensor."""
    fields = component(made["obj"], made["part"])["fields"]
    fields["isSecond"] = i % 2 == 0
    if nxt:
        fields["Next"] = ref(nxt["id"])
    if prev:
        fields["Prev"] = ref(prev["id"])
    made["mesh"]["transform"]["rotation"] = [0, -45 if i % 2 == 0 else 45, 0]
    if not fields["CanBeAttach"]:
        made["place"]["active"] = False
        made["sensor"]["active"] = False


def rope_stick(scene, name, points, start=None, end=None, catch_by_segments=False):
    """RopeStickSystem's RecreateRope: a segment at every point, each turned to the one before,
    with start and end objects a third and 1/1.4 of a spacing beyond the ends."""
    if len(points) < 2:
        raise ValueError(f"{name}: a rope stick needs a path of at least two points")
    n = len(points)
    root = scene.obj(name)
    creator = scene.comp(root, "PathCreator", path=path_field(points))
    parent = scene.obj("Segments", root["id"])
    segments, start_made = [], None
    for p, point in enumerate(points):
        last = p == n - 1
        if p == 0:
            turn = rotate_reverse_z(point, points[1])
        else:
            before = segments[p - 1]
            angle = before["obj"]["transform"]["rotation"][2]
            low = local((0, -HALF_PART), angle)
            prev_lower = (before["obj"]["transform"]["position"][0] + low[0],
                          before["obj"]["transform"]["position"][1] + low[1])
            turn = rotate_z(point, prev_lower)
        made = stick_segment(scene, parent["id"], (point[0], point[1], 0), turn, name=str(p))
        o = made["obj"]
        joint1, joint2 = component(o, made["joint1"]), component(o, made["joint2"])
        if p == 0 and start:
            at = along(point, unit(sub(points[1], point)), -SPACING / 3)
            up = local((0, HALF_PART), turn[2])
            start_made = start(scene, parent["id"], (clean(at[0]), clean(at[1]), 0),
                               rotate_z(at, (point[0] + up[0], point[1] + up[1])))
            joint2["fields"]["connectedBody"] = ref(start_made["body"])
        if last and n > 1:
            joint2["fields"]["connectedBody"] = ref(segments[p - 1]["body"])
            if end:
                at = along(point, unit(sub(point, points[p - 1])), SPACING / 1.4)
                end_made = end(scene, parent["id"], (clean(at[0]), clean(at[1]), 0), rotate_z(at, point))
                joint1["fields"]["connectedBody"] = ref(end_made["body"])
        elif p > 0:
            joint2["fields"]["connectedBody"] = ref(segments[p - 1]["body"])
            remove(o, made["joint1"])
            del component(o, made["segment"])["fields"]["_joint1"]
        else:
            remove(o, made["joint1"])
            del component(o, made["segment"])["fields"]["_joint1"]
            if not start:
                remove(o, made["joint2"])
                del component(o, made["segment"])["fields"]["_joint2"]
        segments.append(made)
    for i, made in enumerate(segments):
        fields = component(made["obj"], made["segment"])["fields"]
        if i > 0:
            fields["_prev"] = ref(segments[i - 1]["obj"]["id"])
        if i < n - 1:
            fields["_next"] = ref(segments[i + 1]["obj"]["id"])
    system = scene.comp(root, "RopeStickSystem", partPrefab=PARTS + "RopeStickSegment",
                        parentObject=ref(scene.transform(parent)), Speed=SPEED,
                        _enableCatchByRopeSegments=catch_by_segments, pathCreator=ref(creator),
                        **template_fields(start, end))
    return dict(root=root, system=system, segments=segments)


# Levels

# The worm of Level_1_4 hangs as in Level_1_1; the rope runs from a grip low on the right up to
# a hook on the worm's tip, and a rope-stick bridge spans two posts on the left.
HOOK_AT = (0, -0.4)
ROPE_WAYPOINTS = [(1.9, -4.2), (1.5, -2.6), (0.6, -1.6), (0, -1.2), (0, -0.8)]
BRIDGE_WAYPOINTS = [(-2.55, -2.2), (-0.85, -2.2)]


def rope_path():
    """The rope's points, laid backwards from the hook so that the hook stands on the worm."""
    back = lay_path(list(reversed(ROPE_WAYPOINTS)), first=(HOOK_AT[0], HOOK_AT[1] - SPACING))
    return list(reversed(back))


def handle_position():
    points = rope_path()
    at = along(points[0], unit(sub(points[1], points[0])), -SPACING)
    return (clean(at[0]), clean(at[1]))


def level_1_4():
    scene = Scene()
    levels.level_frame(scene, (0, -0.6, -20))
    camera = scene.objects[0]
    scene.comp(camera, "ColliderRaycaster")
    events = scene.obj("EventSystem")
    scene.comp(events, "InputModuleV2")
    worm_id, outer, _ = levels.worm(scene, "Worm", (0, 1.2, 0), "Green")
    levels.fruit(scene, "Apple", (0, 2.55, 0), 1.4, "Worm/Materials/Fruits/Apple", 0, [worm_id])
    made = rope(scene, "Rope", rope_path(), start=rope_handle, end=rope_hook)
    hook = made["end"]["obj"]
    scene.comp(hook, "FixedJoint", connectedBody=ref(outer))
    # The hook on the worm is not a handle of its own: the worm comes out only by its rope.
    drag = made["end"]["drag"]
    hook["components"] = [c for c in hook["components"] if c["id"] != drag]
    for c in hook["components"]:
        if c["type"] == "AttacherV2":
            del c["fields"]["_drag"]
    rope_stick(scene, "Bridge", lay_path(BRIDGE_WAYPOINTS), start=stick_post, end=stick_post)
    for pin in (o for o in scene.objects if o["name"] == "RopeStickPin"):
        pillar(scene, "Pillar", pin["transform"]["position"], 2.4)
    return scene.doc()


def outputs():
    """Every file this tool writes, by path under assets/, with its text."""
    files = {}
    for name, builder in TEMPLATES.items():
        scene = Scene()
        builder(scene)
        files[PARTS + name + ".json"] = levels.render(scene.doc())
    files["Scenes/Levels/Level_1_4.json"] = levels.render(level_1_4())
    return files


def main(argv):
    return levels.write_or_check(outputs, argv, "tools/make_ropes.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
