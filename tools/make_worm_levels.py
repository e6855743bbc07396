#!/usr/bin/env python3
"""Writes the worm's template, colour table, materials and face states, and the first worm levels.

Run from the repository root: python3 tools/make_worm_levels.py
With --check nothing is written: the tool builds everything twice and fails when the two builds
differ or when a file on disk differs from what it builds.
A level's worms are written with their start segments already in place, so that the hooks can
be jointed to the outer segment in the scene; the worm keeps segments laid out this way.
"""
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent / "assets"
SPACING = 0.5
# The worm pulls itself in more weakly than the dragger pulls a hook (15 x 10 per unit of mass).
POWER = 100
Z_LOCK = 8 | 16 | 32  # position z, rotation x and y
WAVE_POWER, WAVE_TIMER = 60, 1.0


def render(document):
    """The file text of a document: a scene or template lists one object a line."""
    if isinstance(document, dict) and "objects" in document:
        return '{"objects": [\n  ' + ",\n  ".join(json.dumps(o, separators=(", ", ": ")) for o in document["objects"]) + "\n]}\n"
    return json.dumps(document, indent=None, separators=(", ", ": "))


def write(path, document):
    path = ROOT / path
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(render(document))


def write_or_check(outputs, argv, tool, pictures=None):
    """Writes the files `outputs()` builds (path under assets/ to text), and the pictures
    `pictures()` draws (path to bytes); with --check writes nothing and fails when two builds
    differ or a file on disk differs from what it builds (pictures are not compared)."""
    files = outputs()
    if "--check" in argv:
        again = outputs()
        bad = [path for path in files if files[path] != again.get(path)]
        bad += [path for path in files if not (ROOT / path).is_file() or (ROOT / path).read_text() != files[path]]
        for path in bad:
            print(f"assets/{path} differs from what {tool} builds", file=sys.stderr)
        return 1 if bad else 0
    for path, text in files.items():
        target = ROOT / path
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(text)
    for path, data in (pictures() if pictures else {}).items():
        target = ROOT / path
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(data)
    return 0


class Scene:
    def __init__(self):
        self.objects = []
        self.next_id = 1

    def id(self):
        self.next_id += 1
        return self.next_id - 1

    def obj(self, name, parent=0, position=(0, 0, 0), rotation=(0, 0, 0), scale=(1, 1, 1), active=True, layer=0, tag="Untagged"):
        o = {"id": self.id(), "name": name, "parent": parent, "active": active, "layer": layer, "tag": tag,
             "transform": {"position": list(position), "rotation": list(rotation), "scale": list(scale)}, "components": []}
        self.objects.append(o)
        return o

    def comp(self, o, kind, **fields):
        c = {"type": kind, "id": self.id(), "fields": fields}
        o["components"].append(c)
        return c["id"]

    def transform(self, o):
        """The id of the object's transform, listed as a component so that fields can name it."""
        for c in o["components"]:
            if c["type"] == "Transform":
                return c["id"]
        c = {"type": "Transform", "id": self.id()}
        o["components"].insert(0, c)
        return c["id"]

    def doc(self):
        return {"objects": self.objects}


def ref(i):
    return {"$ref": i}


def sprite(texture, ppu=64):
    return {"_texture": "Sprites/" + texture, "_pixelsPerUnit": ppu}


# Materials and data

COLORS = {"Purple": (0.62, 0.38, 0.85), "Green": (0.45, 0.82, 0.32), "Yellow": (0.98, 0.85, 0.3), "Orange": (0.98, 0.58, 0.25)}


def materials():
    for name, (r, g, b) in COLORS.items():
        write(f"Worm/Materials/Worms/{name}Body.json", {"_shader": "Lit", "_color": [r, g, b, 1]})
        write(f"Worm/Materials/Worms/{name}Cap.json", {"_shader": "Lit", "_color": [r * 0.92, g * 0.92, b * 0.92, 1]})
    write("Worm/Materials/Worms/Outline.json", {"_shader": "Unlit", "_color": [0.16, 0.12, 0.1, 1]})
    write("Worm/Materials/Worms/Hook.json", {"_shader": "Lit", "_color": [0.55, 0.57, 0.62, 1]})
    write("Worm/Materials/Fruits/Apple.json", {"_shader": "Lit", "_color": [0.88, 0.18, 0.16, 1]})
    write("Worm/Materials/Fruits/Watermelon.json", {"_shader": "Lit", "_color": [0.2, 0.62, 0.22, 1]})
    write("Worm/Materials/Fruits/Stem.json", {"_shader": "Lit", "_color": [0.45, 0.3, 0.15, 1]})
    write("Worm/Materials/Fruits/Leaf.json", {"_shader": "Lit", "_color": [0.3, 0.7, 0.25, 1]})
    write("Worm/Materials/Danger.json", {"_shader": "Lit", "_color": [0.95, 0.75, 0.1, 1]})
    write("Worm/Materials/Wing.json", {"_shader": "Unlit", "_color": [0.92, 0.96, 1, 1]})
    write("Worm/Materials/Nest.json", {"_shader": "Lit", "_color": [0.78, 0.66, 0.45, 1]})
    write("Worm/Materials/NestRing.json", {"_shader": "Lit", "_color": [0.62, 0.5, 0.32, 1]})
    ids = {"Purple": 0, "Green": 1, "Yellow": 2, "Orange": 3}
    write("Worm/Data/Worms/GameSceneWormSettings.json", {"Colors": [
        {"Material1": f"Worm/Materials/Worms/{n}Cap", "Material2": f"Worm/Materials/Worms/{n}Body", "Color": ids[n]}
        for n in COLORS]})
    write("Worm/Data/Worms/RopeSection.json", {"vertices": []})


def key(time, value):
    return {"time": time, "value": value}


def worm_face(scene, parent_id, pos, sorting=10, lid_colour=(0.3, 0.55, 0.22)):
    """The worm character's face under `parent_id`: eyes with lids, a mouth and a tongue, played
    by the face states of "Worm/Animations/WormFace", and a container for its skin. Returns the
    ids of the character and of its face."""
    character = scene.obj("Character", parent_id, pos)
    eyes = []
    for side, x in (("EyeL", -0.2), ("EyeR", 0.2)):
        eye = scene.obj(side, character["id"], (x, 0.08, 0), scale=(0.3, 0.3, 1))
        scene.comp(eye, "SpriteRenderer", _sprite=sprite("Circle"), _color=[1, 1, 1, 1], _sortingOrder=sorting)
        pupil = scene.obj("Pupil", eye["id"], (0, -0.1, -0.01), scale=(0.45, 0.45, 1))
        scene.comp(pupil, "SpriteRenderer", _sprite=sprite("Circle"), _color=[0.08, 0.06, 0.05, 1],
                   _sortingOrder=sorting + 1)
        lid = scene.obj("Lid", eye["id"], (0, 0.45, -0.02), scale=(1, 0.06, 1))
        lid_render = scene.comp(lid, "SpriteRenderer", _sprite=sprite("Square"), _color=[*lid_colour, 1],
                                _sortingOrder=sorting + 2)
        eyes.append((lid_render, scene.transform(lid)))
    mouth = scene.obj("Mouth", character["id"], (0, -0.22, 0), scale=(0.22, 0.08, 1))
    mouth_render = scene.comp(mouth, "SpriteRenderer", _sprite=sprite("Circle"), _color=[0.25, 0.08, 0.08, 1],
                              _sortingOrder=sorting)
    tongue = scene.obj("Tongue", character["id"], (0, -0.3, -0.01), scale=(0.1, 0.05, 1), active=False)
    scene.comp(tongue, "SpriteRenderer", _sprite=sprite("Circle"), _color=[0.95, 0.4, 0.45, 1],
               _sortingOrder=sorting + 1)
    scene.comp(character, "Animator", _controller="Worm/Animations/WormFace")
    face = scene.comp(character, "WormFace")
    skins = scene.obj("Skin", character["id"])
    # Each part names its transform too, so that skin pieces follow the face as it moves.
    character_id = scene.comp(character, "Characters.Worm.Worm", _face=ref(face), _skinContainer=ref(scene.transform(skins)), _parts=[
        {"_partRender": ref(eyes[0][0]), "_partTransform": ref(eyes[0][1]), "_boneType": 5},
        {"_partRender": ref(eyes[1][0]), "_partTransform": ref(eyes[1][1]), "_boneType": 6},
        {"_partRender": ref(mouth_render), "_partTransform": ref(scene.transform(mouth)), "_boneType": 4}])
    return character_id, face


def face_states():
    # The worm's face: eyes with lids, a mouth and a tongue below the head's centre.
    def state(name, length, tracks, loop=False):
        return {"name": name, "length": length, "loop": loop, "tracks": tracks}

    def scale(path, keys):
        return {"path": path, "property": 2, "keys": keys}

    def active(path, on):
        return {"path": path, "property": 5, "keys": [key(0, [1 if on else 0, 0, 0, 0])]}

    mouth_rest = [0.22, 0.08, 1, 0]
    write("Worm/Animations/WormFace.json", {"defaultState": "idle", "states": [
        state("idle", 1, [scale("Mouth", [key(0, mouth_rest)]), active("Tongue", False),
                          scale("EyeL/Lid", [key(0, [0.3, 0.02, 1, 0])]), scale("EyeR/Lid", [key(0, [0.3, 0.02, 1, 0])])], loop=True),
        state("anxiety", 1, [scale("Mouth", [key(0, [0.16, 0.1, 1, 0])]), active("Tongue", False),
                             scale("EyeL/Lid", [key(0, [0.3, 0.1, 1, 0])]), scale("EyeR/Lid", [key(0, [0.3, 0.1, 1, 0])])], loop=True),
        state("fear", 1, [scale("Mouth", [key(0, [0.2, 0.2, 1, 0])]), active("Tongue", False),
                          scale("EyeL", [key(0, [0.34, 0.34, 1, 0])]), scale("EyeR", [key(0, [0.34, 0.34, 1, 0])])], loop=True),
        # The snake arena's kill: a wide open mouth, tongue out and eyes squeezed shut, shaking.
        state("laugh", 0.6, [scale("Mouth", [key(0, [0.34, 0.18, 1, 0]), key(0.15, [0.36, 0.24, 1, 0]),
                                              key(0.3, [0.34, 0.16, 1, 0]), key(0.45, [0.36, 0.24, 1, 0]),
                                              key(0.6, [0.34, 0.18, 1, 0])]),
                             active("Tongue", True), scale("EyeL/Lid", [key(0, [0.3, 0.28, 1, 0])]),
                             scale("EyeR/Lid", [key(0, [0.3, 0.28, 1, 0])])], loop=True),
        state("tongue", 1.2, [scale("Mouth", [key(0, mouth_rest)]), active("Tongue", True),
                              scale("Tongue", [key(0, [0.1, 0.05, 1, 0]), key(0.6, [0.12, 0.2, 1, 0]), key(1.2, [0.1, 0.05, 1, 0])])]),
        state("blink", 0.3, [scale("EyeL/Lid", [key(0, [0.3, 0.02, 1, 0]), key(0.15, [0.3, 0.3, 1, 0]), key(0.3, [0.3, 0.02, 1, 0])]),
                             scale("EyeR/Lid", [key(0, [0.3, 0.02, 1, 0]), key(0.15, [0.3, 0.3, 1, 0]), key(0.3, [0.3, 0.02, 1, 0])])]),
    ]})
    write("Worm/Animations/FruitFace.json", {"defaultState": "calm", "states": [
        state("calm", 1, [scale("Mouth", [key(0, [0.5, 0.12, 1, 0])])], loop=True),
        state("worried", 1, [scale("Mouth", [key(0, [0.3, 0.3, 1, 0])])], loop=True),
        state("relief", 1, [scale("Mouth", [key(0, [0.7, 0.18, 1, 0])])], loop=True),
    ]})


WORM_SEGMENT = 3  # AttachType.WormSegment


def segment(scene, parent, name, position, joint_to=None, catchable=False):
    """One segment: sphere about 0.25, mass 1, hinged about z within 40 degrees to the one below.
    A catchable segment carries an attach place with a contact sensor, which a pipe can take."""
    o = scene.obj(name, parent, position)
    collider = scene.comp(o, "SphereCollider", radius=0.25)
    # No gravity: the worm hangs as it grew and moves only when pulled or pulling itself in.
    body = scene.comp(o, "Rigidbody", mass=1, drag=5, angularDrag=0.05, useGravity=False, constraints=Z_LOCK, sleepThreshold=0)
    joint = None
    if joint_to is not False:
        fields = dict(anchor=[0, -SPACING / 2, 0], axis=[0, 0, 1], useLimits=True, limits={"min": -40, "max": 40})
        if joint_to is not None:
            fields["connectedBody"] = ref(joint_to)
        joint = scene.comp(o, "HingeJoint", **fields)
    extra = {"_joint": ref(joint)} if joint else {}
    # Every segment has its sensor (the alert zones feel it); a catchable one is also a place.
    sensor = scene.obj("Sensor", o["id"], layer=11)
    volume = scene.comp(sensor, "SphereCollider", radius=0.3, isTrigger=True)
    interaction = scene.comp(sensor, "Interaction", _collider=ref(volume), Owner=ref(o["id"]))
    if catchable:
        extra["_attachPlace"] = ref(scene.comp(o, "AttachPlaceV2", _attachType=WORM_SEGMENT, _rigid=ref(body),
                                               _interaction=ref(interaction)))
    part = scene.comp(o, "GameSceneWormPart", _collider=ref(collider), _rigid=ref(body), **extra)
    return o, body, part


def segment_template():
    for name, catchable in (("WormPart", False), ("WormPartCatchable", True)):
        scene = Scene()
        segment(scene, 0, "WormPart", (0, 0, 0), catchable=catchable)
        write(f"Worm/Prefabs/Worms/{name}.json", scene.doc())


def worm(scene, name, hole, color, start_length=1.5, max_length=5.0, catchable=False):
    """A worm hanging from `hole` with 2 x start_length segments; returns (worm id, outer segment body id).
    The segments of a catchable worm, also those it grows, carry attach places a pipe can take."""
    count = int(2 * start_length)
    base = (hole[0], hole[1] - SPACING * (count - 1), 0)
    root = scene.obj(name)
    worm_id = scene.comp(root, "GameSceneWorm")  # fields filled below
    scene.comp(root, "MeshFilter")
    scene.comp(root, "MeshRenderer", _materials=[f"Worm/Materials/Worms/{color}Body"])
    mesh_renderer = scene.comp(root, "GameSceneWormMeshRenderer", section="Worm/Data/Worms/RopeSection", thickness=0.3,
                               smoothFrom=4, uvSize=1, uvOffset=1, Worm=ref(worm_id))
    container = scene.obj("Parts", root["id"], base)
    parts, bodies = [], []
    below = None
    for k in range(count):
        o, body, part = segment(scene, container["id"], str(k + 1), (0, SPACING * k, 0),
                                joint_to=False if k == 0 else below, catchable=catchable)
        parts.append(ref(part))
        bodies.append(body)
        below = body

    # The caps: the head carries the face, both follow the body mesh.
    head = scene.obj("Head", root["id"], base, scale=(0.6, 0.6, 0.6))
    scene.comp(head, "MeshFilter", _mesh="Sphere")
    head_render = scene.comp(head, "MeshRenderer", _materials=[f"Worm/Materials/Worms/{color}Cap"])
    character_id, face = worm_face(scene, head["id"], (0, 0, -0.42))
    face_anims = dict(
        _worm=ref(character_id), _gameSceneWorm=ref(worm_id),
        _defaultAnimations=[{"Name": "idle", "IsDrag": True, "Percent": 0.0, "Type": 0},
                            {"Name": "anxiety", "IsDrag": True, "Percent": 0.3, "Type": 1},
                            {"Name": "fear", "IsDrag": True, "Percent": 0.75, "Type": 2},
                            {"Name": "tongue", "IsDrag": False, "Percent": 2.0, "Type": 3}],
        _randomAnimations=[{"Name": "blink", "Percent": 0, "Type": 4}, {"Name": "tongue", "Percent": 0, "Type": 3}])
    face_id = scene.comp(head, "GameSceneWormFace", **face_anims)
    head_id = scene.comp(head, "GameSceneWormHead", _face=ref(face_id), _lineRender=ref(mesh_renderer), _render=ref(head_render))
    tail = scene.obj("Tail", root["id"], (hole[0], hole[1], 0), scale=(0.6, 0.6, 0.6))
    scene.comp(tail, "MeshFilter", _mesh="Sphere")
    tail_render = scene.comp(tail, "MeshRenderer", _materials=[f"Worm/Materials/Worms/{color}Cap"])
    tail_id = scene.comp(tail, "GameSceneWormTail", _render=ref(tail_render), _lineRender=ref(mesh_renderer))

    outline = scene.obj("Outline", root["id"], active=False)
    line = scene.comp(outline, "LineRenderer", _materials=["Worm/Materials/Worms/Outline"], _startWidth=0.7, _endWidth=0.7)
    outline_id = scene.comp(outline, "GameSceneWormLineRender", _lineRender=ref(line), _worm=ref(worm_id), _extraWidth=0.1,
                            smoothResolution=15)
    scene.comp(root, "WormAudio", _worm=ref(worm_id), _draggingLoopAudio="wormDrag",
               _detachAudio1=["wormDetach1"], _detachAudio2=["wormDetach2"])

    fields = dict(_settings="Worm/Data/Worms/GameSceneWormSettings", _worm=ref(character_id), partsContainer=ref(scene.transform(container)),
                  partTemplate="Worm/Prefabs/Worms/WormPartCatchable" if catchable else "Worm/Prefabs/Worms/WormPart", _head=ref(head_id), _tail=ref(tail_id),
                  _outlineLineRender=ref(outline_id), _width=0.6, _typeColor=1, _startLength=start_length,
                  _maxLength=max_length, _power=POWER, Parts=parts)
    for c in root["components"]:
        if c["id"] == worm_id:
            c["fields"] = fields
    return worm_id, bodies[0], root


def fruit(scene, name, center, radius, material, fruit_type, worms):
    """A fruit with its face; with `worms` (a list, empty or not) it holds worms, with None it is
    left for the caller to dress. Returns (root object, Fruit.Fruit id)."""
    root = scene.obj(name, 0, center)
    visual = scene.obj("Visual", root["id"], (0, 0, 0))
    body = scene.obj("Body", visual["id"], (0, 0, 0), scale=(2 * radius, 2 * radius * 0.95, 2 * radius))
    scene.comp(body, "MeshFilter", _mesh="Sphere")
    scene.comp(body, "MeshRenderer", _materials=[material])
    collider = scene.comp(body, "MeshCollider", convex=True)
    stem = scene.obj("Stem", visual["id"], (0.05, radius * 0.98, 0), rotation=(0, 0, -12), scale=(0.14, 0.5, 0.14))
    scene.comp(stem, "MeshFilter", _mesh="Cylinder")
    scene.comp(stem, "MeshRenderer", _materials=["Worm/Materials/Fruits/Stem"])
    leaf = scene.obj("Leaf", visual["id"], (0.42, radius * 1.02, 0), rotation=(0, 0, -30), scale=(0.6, 0.22, 0.1))
    scene.comp(leaf, "MeshFilter", _mesh="Sphere")
    scene.comp(leaf, "MeshRenderer", _materials=["Worm/Materials/Fruits/Leaf"])
    face = scene.obj("Face", visual["id"], (0, radius * 0.2, -radius * 1.0))
    parts = []
    for side, x, bone in (("EyeL", -0.4, 5), ("EyeR", 0.4, 6)):
        eye = scene.obj(side, face["id"], (x * radius / 1.4, 0.15, 0), scale=(0.42, 0.42, 1))
        eye_render = scene.comp(eye, "SpriteRenderer", _sprite=sprite("Circle"), _color=[1, 1, 1, 1], _sortingOrder=5)
        pupil = scene.obj("Pupil", eye["id"], (0, 0, -0.01), scale=(0.45, 0.45, 1))
        scene.comp(pupil, "SpriteRenderer", _sprite=sprite("Circle"), _color=[0.08, 0.06, 0.05, 1], _sortingOrder=6)
        parts.append({"_partRender": ref(eye_render), "_partTransform": ref(scene.transform(eye)), "_boneType": bone})
    mouth = scene.obj("Mouth", face["id"], (0, -0.35, 0), scale=(0.5, 0.12, 1))
    mouth_render = scene.comp(mouth, "SpriteRenderer", _sprite=sprite("Circle"), _color=[0.35, 0.08, 0.08, 1], _sortingOrder=5)
    parts.append({"_partRender": ref(mouth_render), "_partTransform": ref(scene.transform(mouth)), "_boneType": 4})
    animator = scene.comp(face, "Animator", _controller="Worm/Animations/FruitFace")
    face_id = scene.comp(face, "FruitFace", _animator=ref(animator), Faces=[
        {"Percent": 0.0, "Animation": "calm"}, {"Percent": 0.35, "Animation": "worried"}, {"Percent": 1.0, "Animation": "relief"}])
    skins = scene.obj("Skin", visual["id"])
    fruit_id = scene.comp(root, "Fruit.Fruit", _type=fruit_type, _skinContainer=ref(scene.transform(skins)), _center=ref(scene.transform(root)),
                          _collider=ref(collider), _face=ref(face_id), _parts=parts, _deTouchedParticle="Worm/Prefabs/Fruits/DetachPuff")
    if worms is not None:
        worm_fruit = scene.comp(root, "GameSceneWormFruit", _fruit=ref(fruit_id), _worms=[ref(w) for w in worms])
        scene.comp(visual, "GameSceneWormFruitWormInteraction", _fruit=ref(worm_fruit))
    return root, fruit_id


def detach_puff():
    scene = Scene()
    puff = scene.obj("DetachPuff")
    for i, (x, y, s) in enumerate(((0, 0.2, 0.35), (-0.25, 0, 0.25), (0.25, 0, 0.25))):
        o = scene.obj(f"Drop{i}", puff["id"], (x, y, -0.2), scale=(s, s, 1))
        scene.comp(o, "SpriteRenderer", _sprite=sprite("Circle"), _color=[1, 0.95, 0.7, 0.9], _sortingOrder=20)
    write("Worm/Prefabs/Fruits/DetachPuff.json", scene.doc())


def hook(scene, name, position, segment_body):
    """A draggable handle jointed to a worm's outer segment."""
    o = scene.obj(name, 0, position, scale=(0.55, 0.55, 0.55), layer=8)
    scene.comp(o, "MeshFilter", _mesh="Sphere")
    scene.comp(o, "MeshRenderer", _materials=["Worm/Materials/Worms/Hook"])
    scene.comp(o, "SphereCollider", radius=0.5)
    body = scene.comp(o, "Rigidbody", mass=1, drag=2, angularDrag=1, constraints=Z_LOCK | 64, sleepThreshold=0)
    scene.comp(o, "FixedJoint", connectedBody=ref(segment_body), anchor=[0, 0.55, 0])
    scene.comp(o, "DragHandlerV2", _rigid=ref(body))
    ring = scene.obj("Ring", o["id"], (0, -0.05, 0), rotation=(0, 0, 0), scale=(0.55, 0.55, 0.55))
    scene.comp(ring, "MeshFilter", _mesh="Cylinder")
    scene.comp(ring, "MeshRenderer", _materials=["Worm/Materials/Worms/Outline"])
    # The hook itself, hanging from the ball the player takes: a shank bent up into a barbed
    # point, shapes only (the ball alone collides).
    for part, at, turn, length in (("Shank", (0, -0.9), 0, 0.7), ("Bend", (0.31, -1.6), 90, 0.4),
                                   ("Arm", (0.62, -1.3), 0, 0.33)):
        piece = scene.obj(part, o["id"], (at[0], at[1], 0.1), rotation=(0, 0, turn), scale=(0.2, length, 0.2))
        scene.comp(piece, "MeshFilter", _mesh="Cylinder")
        scene.comp(piece, "MeshRenderer", _materials=["Worm/Materials/Worms/Hook"])
    barb = scene.obj("Barb", o["id"], (0.54, -0.95, 0.1), rotation=(0, 0, 45), scale=(0.32, 0.32, 0.2))
    scene.comp(barb, "MeshFilter", _mesh="Cube")
    scene.comp(barb, "MeshRenderer", _materials=["Worm/Materials/Worms/Hook"])
    return o


def level_frame(scene, camera_position, controllers=("LevelWormController", "LevelWormGoalController"),
                background="Blue", color=(0.33, 0.55, 0.82, 1)):
    """The camera, the input drivers, the level master with `controllers` (names of components
    without fields), the background and the light. Returns the master object."""
    cam = scene.obj("Main Camera", 0, camera_position, tag="MainCamera")
    camera = scene.comp(cam, "Camera", fieldOfView=30, farClipPlane=1000, backgroundColor=list(color))
    camera_system = scene.comp(cam, "CameraSystem", _camera=ref(camera), startXPos=camera_position[0],
                               startYPos2=camera_position[1], startZPos2=camera_position[2])
    drivers = scene.obj("Drivers")
    scene.comp(drivers, "ObjectsClicker")
    scene.comp(drivers, "ObjectsDragger")
    master = scene.obj("LevelMaster")
    scene.comp(master, "LevelMaster", _camera=ref(camera_system))
    scene.comp(master, "LevelChecker")
    for controller in controllers:
        scene.comp(master, controller)
    bg = scene.obj("Background", 0, (0, -11, 8), scale=(170, 300, 300))
    scene.comp(bg, "MeshFilter", _mesh="Quad")
    render = scene.comp(bg, "MeshRenderer", _materials=[f"Worm/Materials/Backgrounds/{background}"])
    scene.comp(bg, "GameSceneBackgroundBox", _camera=ref(camera_system), _color=list(color), _mesh=ref(render),
               _render=ref(render), _offset=[0, -11, 8], _material=f"Worm/Materials/Backgrounds/{background}", _enableCollider=False)
    light = scene.obj("Light", 0, (0, 3, 0), rotation=(50, -30, 0))
    scene.comp(light, "GameSceneLight", _rotation=[50, -30, 0], _position=[0, 3, 0])
    return master


def worm_prefab():
    """The worm as a template: two start segments that it rebuilds from the segment template."""
    scene = Scene()
    worm(scene, "GameSceneWorm", (0, SPACING, 0), "Green", start_length=1.0)
    write("Worm/Prefabs/Worms/GameSceneWorm.json", scene.doc())
    scene = Scene()
    worm(scene, "GameSceneWorm", (0, SPACING, 0), "Green", start_length=1.0, catchable=True)
    write("Worm/Prefabs/Worms/GameSceneWormCatchable.json", scene.doc())


WORM_SKINS = "Worm/Prefabs/Worms/Skins/"
MOUTH, LID_LEFT, LID_RIGHT = 4, 5, 6
# Each worm skin: its pieces as (name, picture, colour, scale, and what the piece does to the
# face parts of its bone kind: the fields of a skin part). A following piece is placed on its
# part every frame, its offset added.
WORM_LOOKS = {
    # A star over the left eye that tints both eyelids.
    "WormSkinDefault": [("Star", "Star", (1, 0.85, 0.2, 1), (0.3, 0.3, 1), [
        {"_boneType": LID_LEFT, "_isFallowPosition": True, "_positionOffset": [0, 0.25, -0.03],
         "_isChangeColor": True, "_color": [0.55, 0.3, 0.7, 1]},
        {"_boneType": LID_RIGHT, "_isChangeColor": True, "_color": [0.55, 0.3, 0.7, 1]}])],
    # A pirate: a patch over the right eye in place of its lid, and a moustache over the mouth.
    "WormSkinPirate": [
        ("Patch", "Circle", (0.1, 0.08, 0.08, 1), (0.34, 0.34, 1), [
            {"_boneType": LID_RIGHT, "_isDisableSource": True, "_isFallowPosition": True,
             "_positionOffset": [0, -0.135, -0.03]}]),
        ("Moustache", "Hexagon", (0.2, 0.12, 0.06, 1), (0.36, 0.09, 1), [
            {"_boneType": MOUTH, "_isFallowPosition": True, "_positionOffset": [0, 0.09, -0.12]}])],
}


def worm_skin(skin_id):
    scene = Scene()
    root = scene.obj(skin_id)
    parts = []
    for name, picture, color, scale, effects in WORM_LOOKS[skin_id]:
        piece = scene.obj(name, root["id"], scale=scale)
        render = scene.comp(piece, "SpriteRenderer", _sprite=sprite(picture), _color=list(color), _sortingOrder=13)
        parts += [{"_part": ref(render), **effect} for effect in effects]
    scene.comp(root, "WormSkin", _parts=parts)
    write(f"{WORM_SKINS}{skin_id}.json", scene.doc())


def wasp(scene, name, position):
    """A wasp: a striped body, a head with eyes, a sting and two wings."""
    root = scene.obj(name, 0, position, rotation=(0, 0, 15))

    def part(label, at, scale, material, mesh="Sphere", rotation=(0, 0, 0)):
        o = scene.obj(label, root["id"], at, rotation=rotation, scale=scale)
        scene.comp(o, "MeshFilter", _mesh=mesh)
        scene.comp(o, "MeshRenderer", _materials=[material])

    part("Body", (0, 0, 0), (0.62, 0.36, 0.36), "Worm/Materials/Danger")
    for k, x in enumerate((-0.12, 0.08)):
        part(f"Stripe{k}", (x, 0, -0.01), (0.07, 0.37, 0.37), "Worm/Materials/Worms/Outline")
    part("Head", (-0.38, 0.03, 0), (0.26, 0.26, 0.26), "Worm/Materials/Worms/Outline")
    part("Sting", (0.36, -0.02, 0), (0.14, 0.05, 0.05), "Worm/Materials/Worms/Outline")
    part("WingLeft", (-0.04, 0.26, 0.05), (0.34, 0.18, 0.04), "Worm/Materials/Wing", rotation=(0, 0, 25))
    part("WingRight", (0.12, 0.24, 0.05), (0.3, 0.16, 0.04), "Worm/Materials/Wing", rotation=(0, 0, -20))
    eye = scene.obj("Eye", root["id"], (-0.44, 0.07, -0.14), scale=(0.1, 0.1, 1))
    scene.comp(eye, "SpriteRenderer", _sprite=sprite("Circle"), _color=[1, 1, 1, 1], _sortingOrder=5)
    return root


def level_1_1():
    scene = Scene()
    level_frame(scene, (0, -0.6, -20))
    worm_id, outer, _ = worm(scene, "Worm", (0, 1.2, 0), "Green")
    fruit(scene, "Apple", (0, 2.55, 0), 1.4, "Worm/Materials/Fruits/Apple", 0, [worm_id])
    hook(scene, "Hook", (0, 0.2 - 0.6, 0), outer)
    from make_new_year import sock  # noqa: E402 (it builds on this tool)
    sock(scene, position=(2.6, 4.2, -1))
    write("Scenes/Levels/Level_1_1.json", scene.doc())


def level_1_2():
    scene = Scene()
    level_frame(scene, (0, -0.6, -20))
    left, left_outer, _ = worm(scene, "WormLeft", (-0.75, 1.4, 0), "Green")
    right, right_outer, right_root = worm(scene, "WormRight", (0.75, 1.4, 0), "Green")
    # The right worm wriggles, swinging its hook to and fro under the fruit: a press where the hook
    # hangs at rest takes it only as it swings through. It wears a pirate's skin of its own.
    scene.comp(right_root, "GameSceneWormWave", _worm=ref(right), _power=WAVE_POWER, _timer=WAVE_TIMER)
    scene.comp(right_root, "GameSceneWormSkinSetter", _worm=ref(right), _skinId="WormSkinPirate")
    fruit(scene, "Watermelon", (0, 2.75, 0), 1.6, "Worm/Materials/Fruits/Watermelon", 3, [left, right])
    hook(scene, "HookLeft", (-0.75, 0.4 - 0.6, 0), left_outer)
    hook(scene, "HookRight", (0.75, 0.4 - 0.6, 0), right_outer)
    # A wasps' nest hangs from a branch under the fruit: a worm drawn down runs onto the branch
    # and hides from the wasp; each has to be drawn out round the nest to its own side.
    nest_at = (0, -2.6, 0)
    branch = scene.obj("Branch", 0, (0, -1.95, 0), scale=(2.8, 0.3, 0.8))
    scene.comp(branch, "MeshFilter", _mesh="Cube")
    scene.comp(branch, "MeshRenderer", _materials=["Worm/Materials/Fruits/Stem"])
    scene.comp(branch, "BoxCollider")
    nest = scene.obj("Nest", 0, nest_at, scale=(1.1, 0.9, 0.8))
    scene.comp(nest, "MeshFilter", _mesh="Sphere")
    scene.comp(nest, "MeshRenderer", _materials=["Worm/Materials/Nest"])
    for k, y in enumerate((0.18, -0.12)):
        ring = scene.obj(f"Ring{k}", nest["id"], (0, y, -0.02), scale=(1.02, 0.12, 1.02))
        scene.comp(ring, "MeshFilter", _mesh="Sphere")
        scene.comp(ring, "MeshRenderer", _materials=["Worm/Materials/NestRing"])
    wasp(scene, "Wasp", (0.95, -2.9, -0.3))
    zone = scene.obj("AlertZone", 0, nest_at)
    sphere = scene.comp(zone, "SphereCollider", radius=1.5, isTrigger=True)
    sensor = scene.comp(zone, "Interaction", _collider=ref(sphere), Owner=ref(zone["id"]))
    scene.comp(zone, "WormAlert", _interaction=ref(sensor), _alertOffRadius=2.5, _collider=ref(sphere))
    write("Scenes/Levels/Level_1_2.json", scene.doc())


def build():
    materials()
    face_states()
    segment_template()
    worm_prefab()
    for skin_id in WORM_LOOKS:
        worm_skin(skin_id)
    detach_puff()
    level_1_1()
    level_1_2()


def outputs():
    """Every file this tool writes, by path under assets/, with its text: the builders' writes
    are collected instead of written."""
    global write
    files, kept = {}, write

    def collect(path, document):
        files[str(path)] = render(document)

    write = collect
    try:
        build()
    finally:
        write = kept
    return files


if __name__ == "__main__":
    sys.exit(write_or_check(outputs, sys.argv[1:], "tools/make_worm_levels.py"))
