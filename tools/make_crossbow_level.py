#!/usr/bin/env python3
"""Writes the crossbow's templates, data and materials, and Level_2_4, where the worm is reached
by a ricochet off a mirror and drawn out of its fruit by the arrow that grips it.

Run from the repository root: python3 tools/make_crossbow_level.py
The crossbow stands on a rocking pedestal; its spool and chain sit beside the pedestal at its
pivot, so the links never ride on a turning parent. The levels reuse the worm, fruit and level
frame of tools/make_worm_levels.py and the shapes of tools/make_mechanism_levels.py.
"""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_mechanism_levels as mechanisms  # noqa: E402
import make_worm_levels as worms  # noqa: E402

Scene, ref, write, sprite, Z_LOCK = worms.Scene, worms.ref, worms.write, worms.sprite, worms.Z_LOCK
shape, lit, unlit = mechanisms.shape, mechanisms.lit, mechanisms.unlit

IGNORE_RAYCAST = 2
MOUSE_LAYER = 8
INTERACTION_LAYER = 11
CATCH = 9  # the attach kind of what an arrow grips
PREFABS = "Worm/Prefabs/Equipment/Crossbow"
DATA = "Worm/Data/Equipment"
MATERIALS = "Worm/Materials/Equipment"
AUDIO = "Worm/Audio"

# The crossbow's entry in a mite hunt's equipment selector (its `_props`): it shoots from afar
# but reels in one catch a shot. A hunt that offers the crossbow places `crossbow(...)` and lists
# this beside the hand's entry.
SELECTOR_PROPS = {"_type": 2, "_extraMites": 4, "_extraMitesSpawnTime": 5, "_extraMiteGold": 1, "_miteSameMoment": 4}

# Level_2_4: the crossbow at the bottom, the worm behind a wall up on the left, a mirror on the
# right. Aimed at the mirror's point MIRROR_HIT, the arrow comes off it toward the worm.
CROSSBOW_AT = (0.0, -4.4)
MIRROR_X = 2.3
WORM_HOLE = (-1.0, 1.6)
FRUIT_CENTER = (-1.0, 2.7)
# The worm's outer segment, three segments below the hole (worms.SPACING apart).
GRIP_AT = (WORM_HOLE[0], WORM_HOLE[1] - worms.SPACING * 2)
# Where the arrow leaves the crossbow: its slot above the pivot.
ARROW_SLOT = (CROSSBOW_AT[0], CROSSBOW_AT[1] + 0.55)
# A wall just in front of the crossbow, across the straight way to the worm: it stops a straight
# shot, and it stands so near the crossbow that a worm reeled back toward the spool is out of its
# fruit long before it gets there (a wall half-way would catch the worm and decide by chance).
WALL_FROM_SLOT, WALL_SIZE = 1.1, (1.3, 0.3)
LIP_LENGTH = 0.5


def wall_place():
    """The wall's centre and its turn about z, square to the straight way from the slot to the worm."""
    dx, dy = GRIP_AT[0] - ARROW_SLOT[0], GRIP_AT[1] - ARROW_SLOT[1]
    length = math.hypot(dx, dy)
    at = (ARROW_SLOT[0] + dx / length * WALL_FROM_SLOT, ARROW_SLOT[1] + dy / length * WALL_FROM_SLOT)
    return at, round(math.degrees(math.atan2(dy, dx)) - 90, 3)


WALL_AT = wall_place()[0]
# The shot passes just below the outer segment: near enough for the arrow's grip to catch it,
# clear of the segment's body, so that the arrow flies on and draws the worm out.
PASS_BESIDE = 0.45


def aim_at():
    """The point beside the outer segment that the shot passes through."""
    face = MIRROR_X - 0.1
    # The way from the mirror to the segment, nearly enough, and its normal toward the floor.
    dx, dy = GRIP_AT[0] - face, GRIP_AT[1] - (CROSSBOW_AT[1] + GRIP_AT[1]) / 2
    length = math.hypot(dx, dy)
    nx, ny = dy / length, -dx / length
    if ny > 0:
        nx, ny = -nx, -ny
    return GRIP_AT[0] + nx * PASS_BESIDE, GRIP_AT[1] + ny * PASS_BESIDE


def mirror_hit():
    """Where a shot from the crossbow's arrow slot meets the mirror face to come off through
    `aim_at()`: that point mirrored in the face, joined to the slot."""
    face = MIRROR_X - 0.1
    slot = (CROSSBOW_AT[0], CROSSBOW_AT[1])
    target = aim_at()
    image = (2 * face - target[0], target[1])
    t = (face - slot[0]) / (image[0] - slot[0])
    return face, slot[1] + (image[1] - slot[1]) * t


def shot_after_mirror():
    """The unit direction the arrow flies in from the mirror past the worm."""
    face, y = mirror_hit()
    target = aim_at()
    dx, dy = target[0] - face, target[1] - y
    length = math.hypot(dx, dy)
    return dx / length, dy / length


def materials():
    write(f"{MATERIALS}/CrossbowWood.json", lit(0.55, 0.34, 0.18))
    write(f"{MATERIALS}/CrossbowMetal.json", lit(0.62, 0.64, 0.68))
    write(f"{MATERIALS}/ChainLink.json", lit(0.36, 0.37, 0.4))
    write(f"{MATERIALS}/ArrowShaft.json", lit(0.85, 0.75, 0.5))
    write(f"{MATERIALS}/ArrowTip.json", unlit(0.95, 0.3, 0.2))
    write(f"{MATERIALS}/Mirror.json", unlit(0.6, 0.88, 1.0))
    write(f"{MATERIALS}/MirrorFrame.json", lit(0.25, 0.4, 0.6))
    write(f"{MATERIALS}/Block.json", lit(0.5, 0.42, 0.36))
    write(f"{DATA}/ArrowMove.json", {"name": "ArrowMove", "dynamicFriction": 0, "staticFriction": 0, "bounciness": 0,
                                     "frictionCombine": 1, "bounceCombine": 1})
    write(f"{DATA}/ArrowPull.json", {"name": "ArrowPull", "dynamicFriction": 0.1, "staticFriction": 0.1,
                                     "bounciness": 0.4, "frictionCombine": 1, "bounceCombine": 3})
    write(f"{DATA}/Mirror.json", {"name": "Mirror", "dynamicFriction": 0.05, "staticFriction": 0.05,
                                  "bounciness": 0.8, "frictionCombine": 1, "bounceCombine": 3})
    write(f"{DATA}/ChainSettings.json", {"_leadingChainLink": f"{PREFABS}/LeadingChainLink",
                                         "_commonChainLink": f"{PREFABS}/CommonChainLink", "_chainLength": 60,
                                         "_spawnOffset": [0, 0, 0]})


def link(scene, kind):
    """A chain link: a small ring of two bars on a light body, its collider a trigger so that the
    chain never snags on the level."""
    o = scene.obj(kind, layer=IGNORE_RAYCAST)
    # The leading link is placed on the arrow every step; the others hang on it and are dragged
    # out of the spool.
    body = scene.comp(o, "Rigidbody", mass=0.05, drag=2, angularDrag=2, useGravity=False,
                      isKinematic=kind == "LeadingChainLink", constraints=worms.Z_LOCK & 8, sleepThreshold=0)
    collider = scene.comp(o, "SphereCollider", radius=0.06, isTrigger=True)
    ring = scene.obj("Ring", o["id"], scale=(0.1, 0.16, 0.05))
    scene.comp(ring, "MeshFilter", _mesh="Sphere")
    renderer = scene.comp(ring, "MeshRenderer", _materials=[f"{MATERIALS}/ChainLink"])
    fields = dict(_rigidbody=ref(body), _collider=ref(collider), _meshRenderer=ref(renderer))
    if kind == "CommonChainLink":
        joint = scene.comp(o, "CharacterJoint", anchor=[0, 0.14, 0], enableProjection=True, projectionDistance=0.05,
                           swing1Limit={"limit": 60}, swing2Limit={"limit": 60})
        fields["_joint"] = ref(joint)
    scene.comp(o, kind, **fields)
    write(f"{PREFABS}/{kind}.json", scene.doc())


def templates():
    link(Scene(), "LeadingChainLink")
    link(Scene(), "CommonChainLink")

    scene = Scene()
    dot = scene.obj("CrosshairDot")
    outline = scene.obj("Outline", dot["id"], (0, 0, 0.01), scale=(1.3, 1.3, 1))
    outline_render = scene.comp(outline, "SpriteRenderer", _sprite=sprite("Circle", 256), _color=[0.15, 0.1, 0.05, 1],
                                _sortingOrder=40)
    graphic = scene.obj("Graphic", dot["id"], scale=(1, 1, 1))
    graphic_render = scene.comp(graphic, "SpriteRenderer", _sprite=sprite("Circle", 256), _color=[1, 1, 1, 1],
                                _sortingOrder=41)
    scene.comp(dot, "CrosshairPart", _graphic=ref(graphic_render), _outline=ref(outline_render))
    write(f"{PREFABS}/CrosshairDot.json", scene.doc())

    # One grip of the many-grip arrow.
    scene = Scene()
    root = scene.obj("ArrowGrip")
    body = scene.comp(root, "Rigidbody", mass=0.05, useGravity=False, constraints=Z_LOCK, sleepThreshold=0)
    grip_sensor = sensor(scene, root, "GripSensor", root, 0.3, own_body=False)
    attacher = scene.comp(root, "AttacherV2", _owner=ref(root["id"]), _attacherType=1, _attachPoint=ref(body),
                          _interaction=ref(grip_sensor), _rigid=ref(body), _allowAttach=[CATCH, 6],
                          _autoAttachCloses=True, _autoAttachClosesScanPeriod=0.02)
    scene.comp(root, "ArrowEffectAttachMultiAttachContainer", _attacher=ref(attacher))
    write(f"{PREFABS}/ArrowGrip.json", scene.doc())


def sensor(scene, parent, name, owner, radius, own_body=True):
    """A contact sensor standing for `owner`; without a body of its own it rides in the body of
    its parent, as the arrow's grip and shock do."""
    o = scene.obj(name, parent["id"], layer=INTERACTION_LAYER)
    fields = {}
    if own_body:
        fields["_rigid"] = ref(scene.comp(o, "Rigidbody", mass=0.05, useGravity=False, isKinematic=True, constraints=126))
    collider = scene.comp(o, "SphereCollider", isTrigger=True, radius=radius)
    return scene.comp(o, "Interaction", _collider=ref(collider), Owner=ref(owner["id"]), **fields)


def arrow(scene, parent, effect):
    """The arrow in its slot: a shaft with a red tip, flying along its up axis. `effect` is
    "attach", "multi" or "electrical"."""
    o = scene.obj("Arrow", parent["id"], (0, 0.55, 0), layer=IGNORE_RAYCAST)
    body = scene.comp(o, "Rigidbody", mass=0.5, useGravity=False, isKinematic=True, constraints=Z_LOCK,
                      sleepThreshold=0)
    collider = scene.comp(o, "CapsuleCollider", radius=0.07, height=0.6, direction=1)
    shape(scene, "Shaft", o["id"], (0, 0, 0), (0.07, 0.6, 0.07), f"{MATERIALS}/ArrowShaft")
    shape(scene, "Tip", o["id"], (0, 0.33, 0), (0.16, 0.16, 0.16), f"{MATERIALS}/ArrowTip", mesh="Sphere")
    checker = scene.obj("ReflectPoint", o["id"], (0, 0.2, 0))
    ricochet = scene.comp(o, "ArrowRicochet", _reflectPointChecker=ref(scene.transform(checker)), _rigidbody=ref(body),
                          _reflectCheckDistance=0.6, _reflectDelayTime=0.15, _ricochetClip=f"{AUDIO}/pg_arrow_ricochet")
    if effect == "attach":
        grip_sensor = sensor(scene, o, "GripSensor", o, 0.35, own_body=False)
        attacher = scene.comp(o, "AttacherV2", _owner=ref(o["id"]), _attacherType=1, _attachPoint=ref(body),
                              _interaction=ref(grip_sensor), _rigid=ref(body), _allowAttach=[CATCH, 6],
                              _autoAttachCloses=True, _autoAttachClosesScanPeriod=0.02)
        effect_id = scene.comp(o, "ArrowEffectAttach", _attacher=ref(attacher))
    elif effect == "multi":
        container = scene.obj("Grips", o["id"])
        effect_id = scene.comp(o, "ArrowEffectAttachMulti", _maxAttach=10, _attachContainer=f"{PREFABS}/ArrowGrip",
                               _container=ref(scene.transform(container)), _connectedRigid=ref(body))
    else:
        shock_sensor = sensor(scene, o, "ShockSensor", o, 0.35, own_body=False)
        effect_id = scene.comp(o, "ArrowEffectElectrical", _interaction=ref(shock_sensor), _pushPower=100, _maxPushed=3)
    arrow_id = scene.comp(o, "Arrow", _rigidbody=ref(body), _effect=ref(effect_id), _hitClip=f"{AUDIO}/pg_arrow_hit")
    return {"obj": o, "body": body, "collider": collider, "arrow": arrow_id, "ricochet": ricochet}


def crossbow(scene, at, effect="attach", gear=None, name="Crossbow", active=True, parent=0, **tuning):
    """The crossbow on its pedestal at `at` (level plane), aiming up; with `gear` (a body id) the
    gear-mounted kind; its parts under `parent` (an object id at the origin), for a hunt that
    switches them on together; `tuning` overrides the crossbow's fields (a reach, a speed).
    Returns the ids a level wires."""
    pedestal = scene.obj(name + "Pedestal", parent, (at[0], at[1], 0), active=active)
    shape(scene, "Post", pedestal["id"], (0, -0.55, 0.2), (0.3, 0.7, 0.3), f"{MATERIALS}/CrossbowWood")
    rocking = scene.comp(pedestal, "CrossbowPedestal", _rotationCurve={"keys": [{"time": 0, "value": -12},
                                                                               {"time": 2, "value": 12}]},
                         _rotationSpeed=1, _timerIsHalfOnStart=True)
    root = scene.obj(name, pedestal["id"], layer=MOUSE_LAYER)
    scene.comp(root, "SphereCollider", radius=0.7, isTrigger=True)
    # Turned half round about y, so that the aim of 90 - θ about z points the arrow at the pointer.
    rotator = scene.obj("Rotator", root["id"], rotation=(0, 180, 0))
    shape(scene, "Stock", rotator["id"], (0, 0, 0.05), (0.22, 0.9, 0.22), f"{MATERIALS}/CrossbowWood")
    shape(scene, "Bow", rotator["id"], (0, 0.3, 0.05), (1.2, 0.12, 0.16), f"{MATERIALS}/CrossbowMetal", mesh="Sphere")
    shape(scene, "String", rotator["id"], (0, 0.18, 0.05), (1.1, 0.025, 0.025), f"{MATERIALS}/ChainLink")
    made = arrow(scene, rotator, effect)
    sight = scene.obj("Crosshair", rotator["id"], (0, 1.2, 0))
    guides = scene.obj("Guide", root["id"], (0, 0, 0.3), scale=(1.7, 1.7, 1))
    scene.comp(guides, "SpriteRenderer", _sprite=sprite("Circle", 256), _color=[1, 1, 1, 0.25], _sortingOrder=1)

    # The spool and the chain at the pedestal's pivot, outside the turning parts.
    spool = scene.obj(name + "Spool", parent, (at[0], at[1], 0), active=active)
    spool_body = scene.comp(spool, "Rigidbody", isKinematic=True, useGravity=False)
    chain_object = scene.obj(name + "Chain", parent, (at[0], at[1], 0), active=active)
    chain = scene.comp(chain_object, "Chain", _chainSettings=f"{DATA}/ChainSettings",
                       _chainAttachmentPoint=ref(made["body"]))
    fields = dict(_spool=ref(spool_body), _codirectionalModifier=0.3, _rotator=ref(scene.transform(rotator)),
                  _arrow=ref(made["arrow"]), _arrowRicochet=ref(made["ricochet"]), _minSpeedForStopFire=2,
                  _arrowSpeed=14, _arrowStoppingTime=0.15, _freeFlyTime=3, _chain=ref(chain),
                  _minDistanceForSpawnChainLink=0.18, _pullRequireVelocity=-1, _pullForceMode=1, _maxDistance=12,
                  _pullTimeDelay=0.2, _pullSpeed=150, _pullDistanceToDestroyChainLink=0.3,
                  _shotClip=f"{AUDIO}/pg_crossbow_shot", _dotCheckerTime=0.1)
    fields.update(tuning)
    if gear is not None:
        fields["_gear"] = ref(gear)
    bow = scene.comp(root, "GearCrossbow" if gear is not None else "Crossbow", **fields)
    scene.comp(root, "CrossbowView", _crossbow=ref(bow), _arrow=ref(made["arrow"]), _minPullingResetSpeed=0.2,
               _timeForReset=2)
    scene.comp(root, "CrossbowArrowCollisionView", _crossbow=ref(bow), _arrowCollider=ref(made["collider"]),
               _movePhysicsMaterial=f"{DATA}/ArrowMove", _pullingPhysicsMaterial=f"{DATA}/ArrowPull")
    scene.comp(root, "CrossbowPedestalMediator", _crossbow=ref(bow), _crossbowPedestal=ref(rocking))
    scene.comp(root, "Guidelines", _crossbow=ref(bow), _guidelines=[ref(guides["id"])])
    # The aiming line sees the level, not the crossbow, its arrow and chain (layer 2) or the
    # pointer handles (layer 8).
    scene.comp(sight, "Crosshair", _crossbow=ref(bow), _crosshairPart=f"{PREFABS}/CrosshairDot",
               _gradient={"keys": [{"time": 0, "color": [1, 0.95, 0.4, 1]}, {"time": 1, "color": [1, 0.5, 0.2, 0.25]}]},
               _circlesCount=9, _circlesOffset=[0, 1, 0], _availableLayout=~((1 << 2) | (1 << 8) | (1 << 11)))
    return {"root": root, "pedestal": pedestal, "crossbow": bow, "arrow": made}


def mirror(scene, name, at, length, turn=0):
    """A mirror: a pale pane in a dark frame; its collider reflects arrows and aiming dots."""
    o = scene.obj(name, 0, (at[0], at[1], 0), rotation=(0, 0, turn))
    scene.comp(o, "BoxCollider", size=[0.2, length, 1], material=f"{DATA}/Mirror")
    scene.comp(o, "ReflectionSurface")
    shape(scene, "Frame", o["id"], (0, 0, 0.05), (0.24, length + 0.1, 0.5), f"{MATERIALS}/MirrorFrame")
    shape(scene, "Pane", o["id"], (0, 0, -0.21), (0.2, length, 0.05), f"{MATERIALS}/Mirror")
    return o


def grip_on_outer_segment(scene, outer_body):
    """The worm's outer segment takes an attach place for the arrow's grip."""
    segment = next(o for o in scene.objects if any(c["id"] == outer_body for c in o["components"]))
    place_sensor = sensor(scene, segment, "ArrowCatch", segment, 0.3)
    scene.comp(segment, "AttachPlaceV2", _owner=ref(segment["id"]), _attachType=CATCH, _rigid=ref(outer_body),
               _interaction=ref(place_sensor), _attachPoint=ref(scene.transform(segment)))


def level_2_4():
    scene = Scene()
    worms.level_frame(scene, (0, -0.6, -20))
    scene.comp(scene.objects[0], "ColliderRaycaster")
    events = scene.obj("EventSystem")
    scene.comp(events, "InputModuleV2")
    worm_id, outer, _ = worms.worm(scene, "Worm", (WORM_HOLE[0], WORM_HOLE[1], 0), "Green", start_length=1.5, max_length=4.5)
    worms.fruit(scene, "Pear", (FRUIT_CENTER[0], FRUIT_CENTER[1], 0), 1.2, "Worm/Materials/Fruits/Apple", 0, [worm_id])
    grip_on_outer_segment(scene, outer)
    # Links wider apart than a hunt's: the chain pays out far enough past the worm for the arrow to
    # draw it out whole.
    crossbow(scene, CROSSBOW_AT, _minDistanceForSpawnChainLink=0.3)
    mirror(scene, "Mirror", (MIRROR_X, -1.2), 4.2)
    at, turn = wall_place()
    wall, _ = shape(scene, "Wall", 0, (at[0], at[1], 0), (WALL_SIZE[0], WALL_SIZE[1], 0.8), f"{MATERIALS}/Block",
                    rotation=(0, 0, turn))
    scene.comp(wall, "BoxCollider", size=[1, 1, 1])
    # Lips at the wall's ends, bent toward the crossbow: an arrow that glances off the wall slides
    # into a corner and stops there instead of flying on.
    rad = math.radians(turn)
    along, back = (math.cos(rad), math.sin(rad)), (math.sin(rad), -math.cos(rad))
    for side in (-1, 1):
        end = WALL_SIZE[0] / 2 - WALL_SIZE[1] / 2
        lip_at = (at[0] + side * end * along[0] + back[0] * LIP_LENGTH / 2,
                  at[1] + side * end * along[1] + back[1] * LIP_LENGTH / 2)
        lip, _ = shape(scene, "WallLip", 0, (lip_at[0], lip_at[1], 0), (WALL_SIZE[1], LIP_LENGTH, 0.8),
                       f"{MATERIALS}/Block", rotation=(0, 0, turn))
        scene.comp(lip, "BoxCollider", size=[1, 1, 1])
    write("Scenes/Levels/Level_2_4.json", scene.doc())


if __name__ == "__main__":
    materials()
    templates()
    level_2_4()
