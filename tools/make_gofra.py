#!/usr/bin/env python3
"""Builds corrugated tubes as the level editor's tube command does (GofraSystem's ReCreate), writes
the tube's templates, and lays Level_2_2, the pipe level that a tube closes.

Run from the repository root: python3 tools/make_gofra.py
With --check nothing is written: the tool builds everything twice and fails when the two builds
differ or when a file on disk differs from what it builds.

A tube is a pipe piece of a network: a chain of segments laid base first along its own +y, one
spacing apart, each on a configurable joint to the one before (the base is fixed), with its two
pipe ends (the free end's and the base's) and a handle that pulls the last segment.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_mechanism_levels as mechanisms  # noqa: E402
import make_pipes as pipes  # noqa: E402
import make_worm_levels as levels  # noqa: E402
from make_worm_levels import Scene, ref  # noqa: E402

SPACING = 0.5  # GofraSystem._distancePerSegment
ANCHOR = 0.25
MOUSE_LAYER = 8
LOCKED, LIMITED, FREE = 0, 1, 2
FREEZE_ALL = 126
PREFABS = pipes.PIPES
MATERIALS = pipes.MATERIALS
COLORS = {"Gofra": (0.3, 0.62, 0.5), "GofraCap": (0.2, 0.45, 0.36), "GofraHandle": (0.9, 0.3, 0.25)}
END_TRIGGER = 0.9  # a tube's ends reach the end they sit in front of
OPEN_END = 0.5  # how far behind its base segment a tube's base end stands


def materials():
    return {f"{MATERIALS}{name}.json": levels.render({"_shader": "Lit", "_color": [r, g, b, 1]})
            for name, (r, g, b) in COLORS.items()}


def look(scene, name, parent, scale, material, mesh="Cylinder", active=True):
    o = scene.obj(name, parent, scale=scale, active=active)
    scene.comp(o, "MeshFilter", _mesh=mesh)
    scene.comp(o, "MeshRenderer", _materials=[MATERIALS + material])
    return o


def segment(scene, parent=0, position=(0, 0, 0), name="GofraSegment"):
    """One ring: a light body in the level plane, jointed to the ring before within an angle
    about z, with its three looks under a model drawn 0.2 long."""
    o = scene.obj(name, parent, position)
    body = scene.comp(o, "Rigidbody", mass=0.5, drag=8, angularDrag=8, useGravity=False, constraints=FREEZE_ALL,
                      sleepThreshold=0)
    # A trigger: what rides through the tube does not knock it about.
    scene.comp(o, "SphereCollider", radius=0.2, isTrigger=True)
    joint = scene.comp(o, "ConfigurableJoint", anchor=[0, -ANCHOR, 0], connectedAnchor=[0, ANCHOR, 0],
                       autoConfigureConnectedAnchor=False, xMotion=LOCKED, yMotion=LOCKED, zMotion=LOCKED,
                       angularXMotion=LOCKED, angularYMotion=LOCKED, angularZMotion=LIMITED,
                       angularZLimit={"limit": 0})
    model = scene.obj("Model", o["id"], scale=(1, MODEL_HEIGHT, 1))
    usual = look(scene, "Ring", model["id"], RING, "Gofra")
    last = look(scene, "Cap", model["id"], CAP, "GofraCap", active=False)
    knuckle(scene, usual, RING, "Gofra")
    knuckle(scene, last, CAP, "GofraCap")
    static = look(scene, "Base", model["id"], (1.1, 2.0, 1.0), "GofraCap", mesh="Cube", active=False)
    part = scene.comp(o, "GofraSegment", _model=ref(scene.transform(model)), _modelUsual=ref(usual["id"]),
                      _modelLast=ref(last["id"]), _modelStatic=ref(static["id"]), _rigid=ref(body), _joint=ref(joint))
    return dict(obj=o, body=body, joint=joint, part=part, looks=(usual, last, static))


RING, CAP = (0.8, 1.2, 0.8), (0.95, 1.5, 0.95)
MODEL_HEIGHT = 0.2  # the model's scale along the tube


def knuckle(scene, ring, scale, material):
    """A ball as wide as the ring at its joint with the ring below: where the tube bends, it
    fills the wedge that opens between two straight rings."""
    width = RING[0]
    o = look(scene, "Knuckle", ring["id"], (width / scale[0], width / (scale[1] * MODEL_HEIGHT), width / scale[2]),
             material, mesh="Sphere")
    o["transform"]["position"] = [0, levels_clean(-ANCHOR / (scale[1] * MODEL_HEIGHT)), 0]
    return o


def set_model(made, mod, upper):
    """GofraSegment::SetModel: 0 the ring, 1 the end cap (turned over unless upper), 2 the base."""
    for k, o in enumerate(made["looks"]):
        o["active"] = k == mod
    made["looks"][1]["transform"]["rotation"][0] = 0 if upper else -180


def handle(scene, parent, position, pulled_body):
    """The grip on the free end: dragged, clicked, tied to the last segment."""
    o = scene.obj("GofraHandle", parent, position, layer=MOUSE_LAYER)
    body = scene.comp(o, "Rigidbody", mass=1, drag=2, angularDrag=2, useGravity=False, constraints=FREEZE_ALL,
                      sleepThreshold=0)
    scene.comp(o, "SphereCollider", radius=0.45, isTrigger=True)
    joint = scene.comp(o, "ConfigurableJoint", connectedBody=ref(pulled_body), autoConfigureConnectedAnchor=False,
                       xMotion=LOCKED, yMotion=LOCKED, zMotion=LOCKED)
    drag = scene.comp(o, "DragHandlerV2", _rigid=ref(body), _offset=[0, 0])
    click = scene.comp(o, "ClickHandlerV2")
    look(scene, "Grip", o["id"], (0.5, 0.5, 0.5), "GofraHandle", mesh="Sphere")
    return o, body, joint, drag, click


def tube(scene, parent=0, position=(0, 0, 0), angle=0, length=5, name="Gofra", lower_offset=(0, -OPEN_END, 0)):
    """GofraSystem's ReCreate: `length` segments from the base along the tube's +y, the static
    trigger along them, the two pipe ends and the handle on the last segment; the base end stands
    `lower_offset` (in the tube's own frame) from the base segment. Returns the ids a level needs."""
    root = scene.obj(name, parent, position, rotation=(0, 0, angle))
    pipe_id, system_id = scene.id(), scene.id()
    container = scene.obj("Segments", root["id"])
    segments = []
    for i in range(length):
        made = segment(scene, container["id"], (0, levels_clean(SPACING * i), 0), name=f"GofraSegment_{i + 1}")
        fields = made["obj"]["components"]
        if segments:
            next(c for c in fields if c["id"] == made["joint"])["fields"]["connectedBody"] = ref(segments[-1]["body"])
        else:
            made["obj"]["components"] = [c for c in fields if c["id"] != made["joint"]]
            del next(c for c in made["obj"]["components"] if c["id"] == made["part"])["fields"]["_joint"]
        segments.append(made)
    for made in segments[1:-1]:
        set_model(made, 0, True)
    set_model(segments[-1], 1, True)
    set_model(segments[0], 2, False)
    span = SPACING * (length - 1)
    trigger = scene.comp(root, "BoxCollider", isTrigger=True, size=[2, span, 0], center=[0, span / 2, 0])
    ends = []
    for end_name, at in (("UpperEnd", (0, span, 0)), ("LowerEnd", (0, 0, 0))):
        o, link, _ = pipes.end(scene, root, pipe_id, "R")
        o["name"] = end_name
        o["transform"]["position"] = list(at)
        o["transform"]["rotation"] = [0, 0, 90 if end_name == "UpperEnd" else -90]
        # Ends that move with the tube: kinematic, so that they meet the pieces' ends.
        scene.comp(o, "Rigidbody", isKinematic=True, useGravity=False, constraints=FREEZE_ALL)
        box = next(c for c in o["components"] if c["type"] == "BoxCollider")
        box["fields"]["size"] = [END_TRIGGER] * 3
        ends.append((o, link))
    (upper, upper_link), (lower, lower_link) = ends
    lower["transform"]["position"] = [a + b for a, b in zip(lower["transform"]["position"], lower_offset)]
    grip, body, joint, drag, click = handle(scene, root["id"], (0, span, 0), segments[-1]["body"])
    gofra_drag = scene.comp(grip, "GofraDrag", _system=ref(system_id), _rigid=ref(body), _drag=ref(drag),
                            _joint=ref(joint), _attachRigid=ref(segments[-1]["body"]))
    scene.comp(grip, "GofraAttacher", _system=ref(system_id), _dragHandler=ref(drag), _clickHandler=ref(click),
               _link=ref(upper_link))
    root["components"] += [
        {"type": "Pipe", "id": pipe_id, "fields": {"_links": [ref(upper_link), ref(lower_link)], "_roads": []}},
        {"type": "GofraSystem", "id": system_id, "fields": {
            "_gofraSegmentPrefab": PREFABS + "GofraSegment", "_gofraDrag": ref(gofra_drag),
            "_container": ref(scene.transform(container)), "_pipe": ref(pipe_id), "_staticTrigger": ref(trigger),
            "_length": length, "_gridDepend": False, "_lowerOffset": list(lower_offset),
            "_upperLink": ref(upper_link), "_lowerLink": ref(lower_link)}}]
    return dict(root=root, pipe=pipe_id, system=system_id, handle=grip, segments=segments)


def levels_clean(x):
    x = round(x, 5)
    return 0.0 if x == 0 else x


# Level_2_2: a vacuum at the top left, switched on by a button, reaches down through two pieces
# that a click turns into place; a tube hangs from the lower one, and its free end must be laid
# on the side end of the T-piece under the worm, whose upper end sucks the worm out of its fruit.
CAMERA = (0, 0.3, -24)
HOLE = (1.6, 0.4)
SOURCE = (-0.45, 4.1)
TURN_CORNER = (-2.45, 4.1)
TURN_STRAIGHT = (-2.45, 2.1)
TUBE_BASE = (-2.45, 0.6)
TUBE_LENGTH = 9
# Where the tube ends when it bends evenly a quarter round to the right: it meets this T-piece.
UNDER_WORM = (HOLE[0], -1.95)
BUTTON = (2.5, 4.3)


def tube_end():
    """Where the tube's free end rests: straight down from its base."""
    return (TUBE_BASE[0], levels_clean(TUBE_BASE[1] - SPACING * (TUBE_LENGTH - 1)))


def snap_target():
    """The side end of the T-piece under the worm, facing the tube."""
    return (levels_clean(UNDER_WORM[0] - pipes.REACH), UNDER_WORM[1])


def level_2_2():
    scene = Scene()
    levels.level_frame(scene, CAMERA)
    camera = scene.objects[0]
    scene.comp(camera, "ColliderRaycaster")
    events = scene.obj("EventSystem")
    scene.comp(events, "InputModuleV2")
    worm_id, _, worm_root = levels.worm(scene, "Worm", HOLE, "Green")
    levels.fruit(scene, "Apple", (HOLE[0], HOLE[1] + 1.35, 0), 1.3, "Worm/Materials/Fruits/Apple", 0, [worm_id])
    pipe_ready_worm(scene, worm_root)
    network, container, system = pipes.network(scene)
    # The network's template of kind Gofra is the tube.
    fields = next(c for c in network["components"] if c["id"] == system)["fields"]
    fields["_segmentPrefabs"][5] = PREFABS + "Gofra"
    switch = scene.obj("SourceSwitch", network["id"])
    executable = mechanisms.signal(scene, switch)
    pipes.piece(scene, "Vacuum", container["id"], (*SOURCE, 0), 270, name="Vacuum", executable=executable)
    # Each a quarter turn from its place.
    pipes.piece(scene, "Corner", container["id"], (*TURN_CORNER, 0), 90, name="TurnCorner", turnable=True)
    pipes.piece(scene, "Straight", container["id"], (*TURN_STRAIGHT, 0), 0, name="TurnStraight", turnable=True)
    tube(scene, container["id"], (*TUBE_BASE, 0), 180, TUBE_LENGTH)
    # Upside down: its foot opens upward under the worm, its right-hand end faces the tube.
    pipes.piece(scene, "TShape", container["id"], (*UNDER_WORM, 0), 180, name="UnderWorm")
    mechanisms.button(scene, "Button", (*BUTTON, 0), on_targets=[(executable, True)])
    return scene.doc()


def pipe_ready_worm(scene, worm_root):
    """Gives the worm's segments the places and sensors a pipe's open end catches them by, and
    has the worm spawn its further segments that way."""
    parts = []
    for c in worm_root["components"]:
        if c["type"] == "GameSceneWorm":
            c["fields"]["partTemplate"] = "Worm/Prefabs/Worms/WormPartPipe"
            parts = [p["$ref"] for p in c["fields"]["Parts"]]
    for o in list(scene.objects):
        if any(c["id"] in parts for c in o["components"]):
            catchable(scene, o)


def catchable(scene, o):
    body = next(c["id"] for c in o["components"] if c["type"] == "Rigidbody")
    # The segment's own sensor, which every segment has, is the one the place senses by.
    sensor = next(s for s in scene.objects if s["parent"] == o["id"] and s["name"] == "Sensor")
    interaction = next(c["id"] for c in sensor["components"] if c["type"] == "Interaction")
    place = scene.comp(o, "AttachPlaceV2", _rigid=ref(body), _interaction=ref(interaction))
    part = next(c for c in o["components"] if c["type"] == "GameSceneWormPart")
    part["fields"]["_attachPlace"] = ref(place)


def worm_part_template():
    scene = Scene()
    o, _, _ = levels.segment(scene, 0, "WormPart", (0, 0, 0))
    catchable(scene, o)
    return scene.doc()


def outputs():
    """Every file this tool writes, by path under assets/, with its text."""
    files = materials()
    scene = Scene()
    segment(scene)
    files[PREFABS + "GofraSegment.json"] = levels.render(scene.doc())
    scene = Scene()
    tube(scene)
    files[PREFABS + "Gofra.json"] = levels.render(scene.doc())
    files["Worm/Prefabs/Worms/WormPartPipe.json"] = levels.render(worm_part_template())
    files["Scenes/Levels/Level_2_2.json"] = levels.render(level_2_2())
    return files


def main(argv):
    return levels.write_or_check(outputs, argv, "tools/make_gofra.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
