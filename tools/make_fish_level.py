#!/usr/bin/env python3
"""Writes the fish's settings, materials and template, and the fish level Level_2_3.

Run from the repository root: python3 tools/make_fish_level.py
A water is a trigger box whose body grows up from the water's origin (its local y scale is the
water height); a fish is a free sphere in the level plane with a mouth at its head that bites
what carries a catch place, and an attach place by which it can be held.
"""
from make_mechanism_levels import button, chute, lit, shape
from make_worm_levels import Scene, Z_LOCK, fruit, hook, level_frame, ref, sprite, worm, write

PREY_LAYER = 16
CATCH = 9  # the attach kind of what a fish bites
FISH = 8  # the attach kind of a fish's own place
TRANSPARENT = 3000
# Level_2_3's camera: further back and lower than the usual one, so that the tanks are in view.
CAMERA = (-0.45, -2.0, -26)
BUTTON = (1.55, -2.5)
# The pond's floor and the drain in it, straight under the worm's hole: narrower than the fish,
# wide enough for the hook, so that a fish that bites the hook keeps it in the pond.
POND_FLOOR = -5.0
DRAIN_WIDTH = 0.7
# The fish is drawn and sized larger than the template's and sees further; the worm is long
# enough to come out only once its hook is well below the drain.
FISH_SIZE = 1.3
WORM_LENGTH = 7.0


def materials():
    for name, color in (("Fish1", (0.95, 0.45, 0.2)), ("Fish2", (0.55, 0.35, 0.8)), ("Fish3", (0.3, 0.65, 0.4))):
        write(f"Worm/Materials/Fish/{name}.json", {"_shader": "Lit", "_color": [*color, 1]})
    write("Worm/Materials/Fish/Fin.json", {"_shader": "Lit", "_color": [0.85, 0.3, 0.15, 1]})
    write("Worm/Materials/Fish/Water.json", {"_shader": "Unlit", "_color": [0.2, 0.45, 0.95, 0.45], "_renderQueue": TRANSPARENT})
    write("Worm/Materials/Fish/Glass.json", {"_shader": "Lit", "_color": [0.75, 0.85, 0.9, 1]})
    write("Worm/Data/Fish/FishSettings.json", {
        "_models": [{"_type": 0, "_material": "Worm/Materials/Fish/Fish1"},
                    {"_type": 1, "_material": "Worm/Materials/Fish/Fish2"},
                    {"_type": 2, "_material": "Worm/Materials/Fish/Fish3"}],
        "_moveSpeed": 1.5, "_rotationSpeed": 6, "_jumpForce": 300, "_minDistanceToTarget": 0.3, "_minRotateToTarget": 10})


def sensor(scene, owner, radius, name="Sensor"):
    o = scene.obj(name, owner["id"], layer=11)
    collider = scene.comp(o, "SphereCollider", radius=radius, isTrigger=True)
    return scene.comp(o, "Interaction", _collider=ref(collider), Owner=ref(owner["id"]))


def fish(scene, name, position, fish_type=0, size=1, scan=3, jump=1.6):
    """A fish facing right, `size` times the template's, that sees prey within `scan` and jumps
    at it from `jump`; returns its root object."""
    root = scene.obj(name, 0, position, scale=(size, size, size))
    scene.comp(root, "SphereCollider", radius=0.3)
    body = scene.comp(root, "Rigidbody", mass=1, drag=1, angularDrag=1, useGravity=False, constraints=Z_LOCK, sleepThreshold=0)
    place = scene.comp(root, "AttachPlaceV2", _attachType=FISH, _interaction=ref(sensor(scene, root, 0.35)))
    model = scene.obj("Model", root["id"])
    skin = scene.obj("Body", model["id"], scale=(0.8, 0.5, 0.3))
    render = scene.comp(skin, "SkinnedMeshRenderer", _mesh="Sphere", _materials=["Worm/Materials/Fish/Fish1"],
                        _shapes=[{"_name": "Squeezed", "_scaleAtFull": [1.3, 0.45, 0.6]}], _weights=[0])
    tail = scene.obj("Tail", model["id"], (-0.45, 0, 0), rotation=(0, 0, 45), scale=(0.3, 0.3, 0.1))
    scene.comp(tail, "MeshFilter", _mesh="Cube")
    scene.comp(tail, "MeshRenderer", _materials=["Worm/Materials/Fish/Fin"])
    fin = scene.obj("Fin", model["id"], (0, 0.25, 0), rotation=(0, 0, -20), scale=(0.3, 0.12, 0.08))
    scene.comp(fin, "MeshFilter", _mesh="Cube")
    scene.comp(fin, "MeshRenderer", _materials=["Worm/Materials/Fish/Fin"])
    head = scene.obj("Head", model["id"], (0.3, 0, 0))
    teeth = scene.obj("Teeth", head["id"], (0.08, -0.06, -0.16), scale=(0.14, 0.06, 1))
    scene.comp(teeth, "SpriteRenderer", _sprite=sprite("Triangle"), _color=[1, 1, 1, 1], _sortingOrder=10)
    eye = scene.obj("Eye", head["id"], (-0.02, 0.08, -0.16), scale=(0.16, 0.16, 1))
    scene.comp(eye, "SpriteRenderer", _sprite=sprite("Circle"), _color=[1, 1, 1, 1], _sortingOrder=10)
    rest = scene.obj("Pupil", eye["id"], (0, 0, -0.01), scale=(0.45, 0.45, 1))
    scene.comp(rest, "SpriteRenderer", _sprite=sprite("Circle"), _color=[0.05, 0.05, 0.05, 1], _sortingOrder=11)
    look = scene.obj("Look", eye["id"], (0, 0, -0.01), active=False)
    glare = scene.obj("Glare", look["id"], (0, 0, -0.3), scale=(0.5, 0.25, 1))
    scene.comp(glare, "SpriteRenderer", _sprite=sprite("Circle"), _color=[0.7, 0.05, 0.05, 1], _sortingOrder=11)
    eyes = scene.comp(head, "FishEye", _eyeMove=[ref(scene.transform(look))], _eyeStatic=[ref(rest["id"])])
    mouth = scene.obj("Mouth", head["id"], (0.15, 0, 0))
    mouth_sensor = sensor(scene, mouth, 0.25)
    fish_id = scene.id()
    attacher = scene.comp(mouth, "AttacherV2", _rigid=ref(body), _attachPoint=ref(body), _interaction=ref(mouth_sensor),
                          _allowAttach=[CATCH], _autoAttachCloses=True, _autoAttachClosesScanPeriod=0.05, _canDetach=False,
                          OnAttachEvent={"bindings": [{"target": ref(fish_id), "operation": "CatchPrey"}]})
    scene.comp(head, "FishTargetResolver", _fish=ref(fish_id), _scanRadius=scan, _jumpDistance=jump)
    splash = scene.obj("Splash", root["id"], (0, 0, -0.3))
    particle = scene.comp(splash, "ParticleSystem", _materials=["Worm/Materials/Fish/Water"], _playOnAwake=False, _looping=False,
                          _duration=0.15, _startLifetime=0.5, _startSpeed=3, _startSize=0.15, _emissionRate=120,
                          _coneAngle=40, _gravityModifier=1, _maxParticles=30, _startColor=[0.75, 0.88, 1, 0.9])
    root["components"].append({"type": "Fish", "id": fish_id, "fields": dict(
        _bitePivot=ref(head["id"]), _model=ref(model["id"]), _rigidbody=ref(body), _attacher=ref(attacher),
        _attachPlace=ref(place), _render=[ref(render)], _settings="Worm/Data/Fish/FishSettings", _eye=ref(eyes),
        _type=fish_type, _jumpPower=7, _catchWaveSpeed=2, _massAfterCatch=40)})
    scene.comp(root, "WaterChecker", _fish=ref(fish_id), _splashParticle=ref(particle))
    return root


def fish_template():
    scene = Scene()
    fish(scene, "Fish", (0, 0, 0))
    write("Worm/Prefabs/Fish/Fish.json", scene.doc())


def water(scene, name, bottom, width, height, patrol=(-0.35, 0.35), drain=None):
    """A tank: glass walls and floor round a water of `width`; returns (water id, root).
    `patrol`: the x of the left and right patrol points as fractions of the width, or None;
    `drain`: (x, width) of a gap in the floor, x from the tank's centre."""
    root = scene.obj(name, 0, bottom)
    body = scene.obj("Water", root["id"], scale=(width, height, 1))
    scene.comp(body, "BoxCollider", center=[0, 0.5, 0], isTrigger=True)
    surface = scene.obj("Surface", body["id"], (0, 0.5, 0.05))
    scene.comp(surface, "MeshFilter", _mesh="Quad")
    scene.comp(surface, "MeshRenderer", _materials=["Worm/Materials/Fish/Water"])
    container = scene.obj("Container", body["id"])
    fields = dict(_water=ref(scene.transform(body)), _container=ref(scene.transform(container)), _waterHeight=height)
    if patrol:
        points = []
        for side, fraction in zip(("Left", "Right"), patrol):
            p = scene.obj(f"{side}Point", root["id"], (fraction * width, height * 0.45, 0))
            points.append(ref(scene.transform(p)))
        fields["_patrolPoints"] = ref(scene.comp(root, "FishPatrolPoints", _leftPoints=[points[0]], _rightPoints=[points[1]]))
    edge = width / 2 + 0.2
    floors = [(-edge, edge)]
    if drain:
        x, gap = drain
        floors = [(-edge, x - gap / 2), (x + gap / 2, edge)]
    parts = [("WallLeft", (-width / 2 - 0.1, 1.2, 0), (0.2, 2.4, 0.8)), ("WallRight", (width / 2 + 0.1, 1.2, 0), (0.2, 2.4, 0.8))]
    parts += [(f"Floor{k}" if drain else "Floor", ((a + b) / 2, -0.1, 0), (b - a, 0.2, 0.8))
              for k, (a, b) in enumerate(floors) if b > a]
    for part, pos, scale in parts:
        o = scene.obj(part, root["id"], pos, scale=scale)
        scene.comp(o, "MeshFilter", _mesh="Cube")
        scene.comp(o, "MeshRenderer", _materials=["Worm/Materials/Fish/Glass"])
        scene.comp(o, "BoxCollider")
    water_id = scene.comp(root, "Water", **fields)
    return water_id, root


def bait(scene, hook_object):
    """What a fish hunts on the hook: a prey-layer volume and a place its mouth bites."""
    o = scene.obj("Bait", hook_object["id"], layer=PREY_LAYER)
    scene.comp(o, "SphereCollider", radius=0.3, isTrigger=True)
    scene.comp(hook_object, "AttachPlaceV2", _attachType=CATCH, _interaction=ref(sensor(scene, hook_object, 0.4, "BiteSensor")))


def level_2_3():
    """The worm hangs over the drain of a fish's pond; its hook has to go down through the water,
    the only way out of the chute it hangs in."""
    scene = Scene()
    level_frame(scene, CAMERA)
    worm_id, outer, _ = worm(scene, "Worm", (0, 1.2, 0), "Green", max_length=WORM_LENGTH)
    fruit(scene, "Apple", (0, 2.55, 0), 1.4, "Worm/Materials/Fruits/Apple", 0, [worm_id])
    bait(scene, hook(scene, "Hook", (0, 0.2 - 0.6, 0), outer))
    # The fish patrols the far side of the pond, so that when the water is gone it lies stranded
    # out of reach of the drain.
    pond, _ = water(scene, "Pond", (-1.5, POND_FLOOR, 0), 5.0, 2.0, patrol=(-0.44, -0.14), drain=(1.5, DRAIN_WIDTH))
    chute(scene, "Chute", 0, 1.6, POND_FLOOR + 2.1)
    spare, _ = water(scene, "Spare", (2.6, POND_FLOOR, 0), 1.2, 0.15, patrol=None)
    fish(scene, "Fish", (-2.6, POND_FLOOR + 0.9, 0), size=FISH_SIZE, scan=3.8, jump=2.5)
    stone = lit(0.42, 0.36, 0.3)
    for name, x in (("StandLeft", -3.3), ("StandRight", 2.6)):
        shape(scene, name, 0, (x, POND_FLOOR - 1.6, 0.1), (0.5, 3, 0.6), stone)
    # The pipe between the tanks; its signal is what the level's button fires. The flow does not
    # wait for the fish to leave its water: draining the fish's water is the way past it.
    pipe_at = (1.55, POND_FLOOR + 0.3, 0)
    pipe = scene.obj("Pipe", 0, pipe_at, rotation=(0, 0, 90), scale=(0.25, 0.35, 0.25))
    scene.comp(pipe, "MeshFilter", _mesh="Cylinder")
    scene.comp(pipe, "MeshRenderer", _materials=["Worm/Materials/Fish/Glass"])
    signal = scene.obj("Valve", 0, pipe_at)
    executable = scene.comp(signal, "Executable")
    flow = scene.obj("Flow", signal["id"], (0, 0, -0.3), rotation=(0, 0, -90), active=False)
    particle = scene.comp(flow, "ParticleSystem", _materials=["Worm/Materials/Fish/Water"], _startLifetime=0.4, _startSpeed=3,
                          _startSize=0.12, _emissionRate=60, _coneAngle=10, _maxParticles=40, _startColor=[0.6, 0.8, 1, 0.9])
    # The button stands on a post over the pipe, between the tanks it drains one into the other.
    shape(scene, "Post", 0, (BUTTON[0], (BUTTON[1] + pipe_at[1]) / 2, 0.1), (0.2, BUTTON[1] - pipe_at[1], 0.2),
          lit(0.35, 0.37, 0.42))
    button(scene, "Button", (*BUTTON, 0), on_signals=[executable])
    transfusion = scene.obj("Transfusion")
    scene.comp(transfusion, "TransfusionWater", _executable=ref(executable), _transfuseTime=3, _particles=[ref(particle)],
               _from=ref(pond), _to=ref(spare), _waitForFish=False, _transfusionAmount=1.2)
    write("Scenes/Levels/Level_2_3.json", scene.doc())
    return pond, spare


if __name__ == "__main__":
    materials()
    fish_template()
    level_2_3()
