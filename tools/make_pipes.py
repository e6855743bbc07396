#!/usr/bin/env python3
"""Writes the pipe pieces' templates and the network's carrier, and offers the functions that
lay a vacuum pipe network into a level scene (a level tool imports this one).

Run from the repository root: python3 tools/make_pipes.py
A piece is a kinematic body with its looks, its ends and its roads; each end has a trigger that
meets other ends, an entry point, a suction particle effect and a contact sensor in front of
it. Pieces are two units across: their ends stand one unit from the centre, toward R (+x),
U (+y), L (-x) or D (-y) before the piece is turned.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_worm_levels as worms  # noqa: E402

Scene, ref, write = worms.Scene, worms.ref, worms.write
PIPES = "Worm/Prefabs/Pipes/"
MATERIALS = "Worm/Materials/Pipes/"
FREEZE_ALL = 126
REACH = 1.0  # from a piece's centre to its ends
END_TRIGGER = 0.5
SENSOR_RADIUS = 0.7
SENSOR_OFFSET = 0.55  # the sensor stands in front of the end, outside the piece
DIRECTIONS = {"R": (1, 0), "U": (0, 1), "L": (-1, 0), "D": (0, -1)}
# Pipe.PipeType: its index in the network's template list, its ends and the roads between them.
KINDS = {
    "Straight": (0, "LR", ["LR"]),
    "Cross": (1, "LRUD", ["LR", "UD"]),
    "Corner": (2, "LU", ["LU"]),
    "TShape": (3, "LRD", ["LR", "DL", "DR"]),
    "Vacuum": (4, "D", ["D"]),
}
COLORS = {"Pipe": (0.62, 0.66, 0.72), "Turnable": (0.96, 0.66, 0.22), "Vacuum": (0.42, 0.45, 0.52),
          "Suction": (0.85, 0.95, 1.0)}


def materials():
    for name, (r, g, b) in COLORS.items():
        write(f"{MATERIALS}{name}.json", {"_shader": "Lit", "_color": [r, g, b, 1]})


def tube(scene, parent, name, direction, material, width=0.7):
    """A look: a cylinder from the centre out to the end toward `direction`."""
    dx, dy = DIRECTIONS[direction]
    o = scene.obj(name, parent, (dx * REACH / 2, dy * REACH / 2, 0), rotation=(0, 0, -90 if dx else 0),
                  scale=(width, REACH / 2, width))
    scene.comp(o, "MeshFilter", _mesh="Cylinder")
    scene.comp(o, "MeshRenderer", _materials=[material])
    return o


def end(scene, piece, owner, letter):
    """One end of a piece; returns (end object, PipeLink id, entry point's transform id)."""
    dx, dy = DIRECTIONS[letter]
    o = scene.obj("End" + letter, piece["id"], (dx * REACH, dy * REACH, 0))
    trigger = scene.comp(o, "BoxCollider", size=[END_TRIGGER] * 3, isTrigger=True)
    point = scene.obj("Point", o["id"])
    point_transform = scene.transform(point)
    particle = scene.obj("Suction", o["id"], (dx * 0.9, dy * 0.9, -0.2), rotation=(0, 0, worms_angle(-dx, -dy)),
                         active=False)
    scene.comp(particle, "ParticleSystem", _materials=[MATERIALS + "Suction"], _startLifetime=0.35, _startSpeed=2.5,
               _startSize=0.1, _emissionRate=40, _coneAngle=25, _maxParticles=30, _startColor=[0.85, 0.95, 1, 0.8])
    sensor = scene.obj("Sensor", o["id"], (dx * SENSOR_OFFSET, dy * SENSOR_OFFSET, 0))
    volume = scene.comp(sensor, "SphereCollider", radius=SENSOR_RADIUS, isTrigger=True)
    interaction = scene.comp(sensor, "Interaction", _collider=ref(volume), _enable=False, Owner=ref(o["id"]))
    link = scene.comp(o, "PipeLink", _owner=ref(owner), _point=ref(point_transform), _particle=ref(particle["id"]),
                      _interaction=ref(interaction), _collider=ref(trigger))
    return o, link, point_transform


def worms_angle(dx, dy):
    """Turn about z that points a thing's up axis along (dx, dy)."""
    return {(0, 1): 0, (-1, 0): 90, (0, -1): 180, (1, 0): -90}[(dx, dy)]


def piece(scene, kind, parent=0, position=(0, 0, 0), angle=0, name=None, source=False, turnable=False,
          rotate_step=90, rotate_speed=0.5, executable=None, ray_interaction=False, speed_multiplier=1):
    """Lays a piece of `kind` (a key of KINDS) turned by `angle` degrees about z. A turnable piece
    is a PipeSegment turned `rotate_step` degrees per click; `executable` (an ExecutableBool's id)
    switches its source state. Returns (object, Pipe or PipeSegment component id)."""
    _, letters, roads = KINDS[kind]
    o = scene.obj(name or kind, parent, position, rotation=(0, 0, angle))
    scene.comp(o, "Rigidbody", isKinematic=True, useGravity=False, constraints=FREEZE_ALL)
    pipe_id = scene.id()
    look = "Vacuum" if kind == "Vacuum" else "Turnable" if turnable else "Pipe"
    models = scene.obj("Model", o["id"])
    for letter in letters:
        tube(scene, models["id"], "Tube" + letter, letter, MATERIALS + look)
    hub = scene.obj("Hub", models["id"], scale=(0.9, 0.9, 0.9) if kind != "Vacuum" else (1.6, 1.6, 1.2))
    scene.comp(hub, "MeshFilter", _mesh="Sphere" if kind != "Vacuum" else "Cube")
    scene.comp(hub, "MeshRenderer", _materials=[MATERIALS + look])
    if kind == "Vacuum":
        # The pump's face toward the player: a dark intake with a three-bladed fan in it.
        intake = scene.obj("Intake", models["id"], (0, 0, -0.62), rotation=(90, 0, 0), scale=(1.15, 0.04, 1.15))
        scene.comp(intake, "MeshFilter", _mesh="Cylinder")
        scene.comp(intake, "MeshRenderer", _materials=["Worm/Materials/Worms/Outline"])
        for blade in range(3):
            o_blade = scene.obj(f"Blade{blade}", models["id"], (0, 0, -0.68), rotation=(0, 0, 60 * blade),
                                scale=(0.16, 1.0, 0.04))
            scene.comp(o_blade, "MeshFilter", _mesh="Cube")
            scene.comp(o_blade, "MeshRenderer", _materials=[MATERIALS + "Pipe"])
    scene.comp(o, "BoxCollider", size=[1.2, 1.2, 0.8])
    ends = {}
    for letter in letters:
        ends[letter] = end(scene, o, pipe_id, letter)
    road_list = []
    for road in roads:
        frm = ends[road[0]]
        if len(road) == 1:
            # A source's road leads from its end into its body.
            inside = scene.obj("Inside", o["id"])
            road_list.append({"From": ref(frm[1]), "To": None, "Points": [ref(frm[2]), ref(scene.transform(inside))]})
            continue
        to = ends[road[1]]
        middle = scene.obj("Road" + road, o["id"])
        road_list.append({"From": ref(frm[1]), "To": ref(to[1]),
                          "Points": [ref(frm[2]), ref(scene.transform(middle)), ref(to[2])]})
    fields = dict(_links=[ref(ends[letter][1]) for letter in letters], _roads=road_list, _isSource=source,
                  _isFill=source, _rayCastInteraction=ray_interaction, _speedMultiplier=speed_multiplier)
    if executable is not None:
        fields["_executable"] = ref(executable)
    if turnable:
        fields.update(_pipeState=2, _rotateStep=rotate_step, _rotateSpeed=rotate_speed, _moveModel=ref(models["id"]))
    o["components"].append({"type": "PipeSegment" if turnable else "Pipe", "id": pipe_id, "fields": fields})
    return o, pipe_id


def carrier(scene, parent=0, name="PipeCatch"):
    """The attacher a network carries an object with, and the follower that moves it."""
    o = scene.obj(name, parent)
    body = scene.comp(o, "Rigidbody", isKinematic=True, useGravity=False, constraints=FREEZE_ALL)
    scene.comp(o, "AttacherV2", _rigid=ref(body), _attachPoint=ref(body), _canDetach=True)
    scene.comp(o, "MovePath")
    scene.comp(o, "PipeSystemAttacher")
    return o


def network(scene, name="PipeSystem", position=(0, 0, 0), speed=2, acceleration=2, push=1, sounds=True,
            worms_ride=True, fish_ride=False):
    """A network object with its container; lay pieces with piece(parent=container id). Returns
    (network object, container object, PipeSystem id)."""
    o = scene.obj(name, 0, position)
    container = scene.obj("Pipes", o["id"])
    system = scene.comp(o, "PipeSystem", _container=ref(scene.transform(container)), _pipeCatchPrefab=PIPES + "PipeCatch",
                        _segmentPrefabs=[PIPES + kind for kind in KINDS] + [None], _speed=speed,
                        _acceleration=acceleration, _deTouchSpeedMultiplier=push)
    if sounds:
        scene.comp(o, "PipeSystemView", _pipeSystem=ref(system), _startPipeClip="pipe_start", _loopPipeClip="pipe_loop")
    if worms_ride:
        scene.comp(o, "PipeWormBehaviour", _pipeSystem=ref(system))
    if fish_ride:
        scene.comp(o, "PipeFishBehaviour", _pipeSystem=ref(system))
    return o, container, system


def templates():
    for kind in KINDS:
        scene = Scene()
        piece(scene, kind, source=kind == "Vacuum")
        write(f"{PIPES}{kind}.json", scene.doc())
        if kind != "Vacuum":
            scene = Scene()
            piece(scene, kind, name=kind + "Turnable", turnable=True)
            write(f"{PIPES}{kind}Turnable.json", scene.doc())
    scene = Scene()
    carrier(scene)
    write(f"{PIPES}PipeCatch.json", scene.doc())


def main():
    materials()
    templates()


if __name__ == "__main__":
    main()
