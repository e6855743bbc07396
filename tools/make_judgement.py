#!/usr/bin/env python3
"""Writes the judgement scene and what it shows: the stand, the spectator places and the four
spectator templates, the defendant with its body and tail labels per colour, the hell gates, the
butterfly container and its butterfly, the two wanted posters with their cameras and render
textures, the judgement window, the heaven and hell level-up windows, their animations, sprites,
wanted data and texts (English and Russian).

Run from the repository root: python3 tools/make_judgement.py  (--check compares instead of writing)
"""
import json
import math
import struct
import sys
import zlib
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_worm_levels import Scene, ref, render, write_or_check  # noqa: E402
from ui_template import Document, call, currency_panel  # noqa: E402
from ui_template import ref as uiref  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent / "assets"
COLORS = {"Purple": (0.62, 0.38, 0.85), "Green": (0.45, 0.82, 0.32), "Yellow": (0.98, 0.85, 0.3),
          "Orange": (0.98, 0.58, 0.25)}
COLOR_IDS = {"Purple": 0, "Green": 1, "Yellow": 2, "Orange": 3}
PORTRAIT_LAYER = 8
SPRITES = "Worm/Sprites/Judgement/"
WINDOWS = "Worm/Prefabs/Windows/"
JUDGEMENT = "Worm/Prefabs/Scenes/JudgementScene/"
BUTTERFLY = "Worm/Prefabs/Scenes/HeavenScene/Butterfly/"
POSTERS = ("WantedPoster1", "WantedPoster2")


def sprite(path, ppu=64):
    return {"_texture": path, "_pixelsPerUnit": ppu}


# Images

def png(pixels, width, height):
    rows = b"".join(b"\0" + bytes(c for p in row for c in p) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def blob(colour, size=64, stripes=0):
    """A filled disc with a darker rim; `stripes` dark bands tell the body from the tail."""
    r, g, b = (int(c * 255) for c in colour)
    dark = (int(r * 0.6), int(g * 0.6), int(b * 0.6), 255)
    pixels = []
    for y in range(size):
        row = []
        for x in range(size):
            d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) / (size / 2)
            if d > 1:
                row.append((0, 0, 0, 0))
            elif d > 0.86 or (stripes and int(y / size * stripes * 2) % 2 == 1 and d > 0.3):
                row.append(dark)
            else:
                row.append((r, g, b, 255))
        pixels.append(row)
    return png(pixels, size, size)


def images():
    files = {}
    for name, colour in COLORS.items():
        files[f"{SPRITES}body_{name.lower()}.png"] = blob(colour)
        files[f"{SPRITES}tail_{name.lower()}.png"] = blob(colour, stripes=3)
    return files


# Animations

def key(time, value):
    return {"time": time, "value": list(value) + [0] * (4 - len(value))}


def track(path, prop, keys):
    return {"path": path, "property": prop, "keys": keys}


POS, ROT, SCALE, COLOR, SPRITE, ACTIVE = range(6)


def state(name, length, tracks, loop=False):
    return {"name": name, "length": length, "loop": loop, "tracks": tracks}


def face_controller():
    def face(mouth, eyes, tongue=False):
        return [track("Mouth", SCALE, [key(0, mouth + (1,))]), track("EyeL", SCALE, [key(0, eyes + (1,))]),
                track("EyeR", SCALE, [key(0, eyes + (1,))]), track("Tongue", ACTIVE, [key(0, (1 if tongue else 0,))])]

    return {"defaultState": "idle", "states": [
        state("idle", 1, face((0.22, 0.08), (0.28, 0.28)), loop=True),
        state("worm_good_idle_animation", 1, face((0.34, 0.14), (0.3, 0.3)), loop=True),
        state("worm_defendant_face_start_animation", 1, face((0.16, 0.12), (0.32, 0.32)), loop=True),
        state("worm_defendant_face_heaven_animation", 1, face((0.4, 0.18), (0.26, 0.2)), loop=True),
        state("worm_defendant_face_hell_animation", 1, face((0.12, 0.2), (0.36, 0.36)), loop=True),
        state("worm_defendant_face_fraud_animation", 1, face((0.3, 0.1), (0.24, 0.14), tongue=True), loop=True),
    ]}


def defendant_controller():
    return {"defaultState": "Idle", "states": [
        state("Idle", 1, [track("Model", POS, [key(0, (0, 0, 0)), key(0.5, (0, 0.06, 0)), key(1, (0, 0, 0))])],
              loop=True),
        state("Heaven", 1.6, [track("Model", POS, [key(0, (0, 0, 0)), key(1.6, (0, 5.5, 0))]),
                              track("Model", SCALE, [key(0, (1, 1, 1)), key(1.6, (0.3, 0.3, 1))])]),
        state("Hell", 1.0, [track("Model", POS, [key(0, (0, 0, 0)), key(0.6, (1.9, 0.2, 0)), key(1.0, (1.9, -0.3, 0))]),
                            track("Model", SCALE, [key(0, (1, 1, 1)), key(0.6, (0.8, 0.8, 1)), key(1.0, (0, 0, 1))])]),
        state("Cheat", 1.5, [track("Model", ROT, [key(0, (0, 0, 0)), key(0.2, (0, 0, 25)), key(0.4, (0, 0, -25)),
                                                   key(0.6, (0, 0, 25)), key(0.8, (0, 0, 0))]),
                             track("Model", POS, [key(0, (0, 0, 0)), key(0.8, (0, 0, 0)), key(1.5, (-4, -0.5, 0))])]),
    ]}


def gates_controller():
    closed = [track("DoorL", SCALE, [key(0, (0.6, 1.7, 1))]), track("DoorR", SCALE, [key(0, (0.6, 1.7, 1))])]
    return {"defaultState": "Closed", "states": [
        state("Closed", 1, closed, loop=True),
        state("Open", 1.2, [track("DoorL", SCALE, [key(0, (0.6, 1.7, 1)), key(0.3, (0.1, 1.7, 1)),
                                                   key(0.9, (0.1, 1.7, 1)), key(1.2, (0.6, 1.7, 1))]),
                            track("DoorR", SCALE, [key(0, (0.6, 1.7, 1)), key(0.3, (0.1, 1.7, 1)),
                                                   key(0.9, (0.1, 1.7, 1)), key(1.2, (0.6, 1.7, 1))])]),
    ]}


def butterfly_controller():
    return {"defaultState": "fly", "states": [
        state("fly", 0.4, [track("Contain/WingL", SCALE, [key(0, (0.5, 0.6, 1)), key(0.2, (0.15, 0.6, 1)), key(0.4, (0.5, 0.6, 1))]),
                           track("Contain/WingR", SCALE, [key(0, (0.5, 0.6, 1)), key(0.2, (0.15, 0.6, 1)), key(0.4, (0.5, 0.6, 1))])],
              loop=True)]}


# Worm characters

def worm_character(scene, parent, colour, layer=0, sorting=0, body_sprite=None, tail_sprite=None):
    """A standing worm: tail, body and face; returns (root, character component, body object, tail object)."""
    root = scene.obj("Model", parent, layer=layer)
    tail = scene.obj("Tail", root["id"], (0.18, -0.55, 0.02), scale=(0.62, 0.5, 1), layer=layer)
    scene.comp(tail, "SpriteRenderer", _sprite=tail_sprite or sprite("Sprites/Circle"),
               _color=[1, 1, 1, 1] if tail_sprite else list(colour) + [1], _sortingOrder=sorting)
    body = scene.obj("Body", root["id"], (0, 0, 0.01), scale=(0.8, 1.1, 1), layer=layer)
    scene.comp(body, "SpriteRenderer", _sprite=body_sprite or sprite("Sprites/Circle"),
               _color=[1, 1, 1, 1] if body_sprite else list(colour) + [1], _sortingOrder=sorting + 1)
    character = scene.obj("Character", root["id"], (0, 0.15, 0), layer=layer)
    for side, x in (("EyeL", -0.14), ("EyeR", 0.14)):
        eye = scene.obj(side, character["id"], (x, 0.1, -0.01), scale=(0.28, 0.28, 1), layer=layer)
        scene.comp(eye, "SpriteRenderer", _sprite=sprite("Sprites/Circle"), _color=[1, 1, 1, 1], _sortingOrder=sorting + 2)
        pupil = scene.obj("Pupil", eye["id"], (0, -0.08, -0.01), scale=(0.5, 0.5, 1), layer=layer)
        scene.comp(pupil, "SpriteRenderer", _sprite=sprite("Sprites/Circle"), _color=[0.08, 0.06, 0.05, 1],
                   _sortingOrder=sorting + 3)
    mouth = scene.obj("Mouth", character["id"], (0, -0.16, -0.01), scale=(0.22, 0.08, 1), layer=layer)
    scene.comp(mouth, "SpriteRenderer", _sprite=sprite("Sprites/Circle"), _color=[0.25, 0.08, 0.08, 1],
               _sortingOrder=sorting + 2)
    tongue = scene.obj("Tongue", character["id"], (0, -0.24, -0.02), scale=(0.1, 0.06, 1), active=False, layer=layer)
    scene.comp(tongue, "SpriteRenderer", _sprite=sprite("Sprites/Circle"), _color=[0.95, 0.4, 0.45, 1],
               _sortingOrder=sorting + 3)
    scene.comp(character, "Animator", _controller="Worm/Animations/JudgementWormFace")
    face = scene.comp(character, "WormFace")
    skins = scene.obj("Skin", character["id"], layer=layer)
    worm = scene.comp(character, "Characters.Worm.Worm", _face=ref(face), _skinContainer=ref(scene.transform(skins)))
    return root, worm, body, tail


def spectator(colour_name):
    scene = Scene()
    root = scene.obj(f"Spectator{colour_name}")
    _, worm, _, _ = worm_character(scene, root["id"], COLORS[colour_name], sorting=0)
    scene.comp(root, "JudgementSceneSpectator", _worm=ref(worm))
    return scene.doc()


def defendant():
    scene = Scene()
    root = scene.obj("Defendant")
    body_sprite = sprite(SPRITES + "body_purple")
    tail_sprite = sprite(SPRITES + "tail_purple")
    model, worm, body, tail = worm_character(scene, root["id"], (1, 1, 1), sorting=20, body_sprite=body_sprite,
                                             tail_sprite=tail_sprite)
    body_resolver = scene.comp(body, "SpriteResolver", _category="body", _label="purple")
    tail_resolver = scene.comp(tail, "SpriteResolver", _category="tail", _label="purple")
    scene.comp(root, "SpriteLibrary", _entries=[
        {"Category": part, "Label": name.lower(), "Sprite": f"{SPRITES}{part}_{name.lower()}"}
        for part in ("body", "tail") for name in COLORS])
    animator = scene.comp(root, "Animator", _controller="Worm/Animations/JudgementDefendant")
    labels = [{"Str": name.lower(), "Color": COLOR_IDS[name]} for name in COLORS]
    scene.comp(root, "JudgementSceneWormDefendant", _worm=ref(worm), _animator=ref(animator), _colorsTail=labels,
               _colorsBody=labels, _body=ref(body_resolver), _tail=ref(tail_resolver))
    return scene.doc()


def butterfly_3d():
    scene = Scene()
    root = scene.obj("butterfly_1")
    contain = scene.obj("Contain", root["id"])
    body = scene.obj("Body", contain["id"], scale=(0.18, 0.5, 1))
    body_render = scene.comp(body, "SpriteRenderer", _sprite=sprite("Sprites/Circle"), _color=[0.3, 0.25, 0.3, 1],
                             _sortingOrder=41)
    wings = []
    for side, x in (("WingL", -0.22), ("WingR", 0.22)):
        wing = scene.obj(side, contain["id"], (x, 0.05, 0.01), scale=(0.5, 0.6, 1))
        wings.append(scene.comp(wing, "SpriteRenderer", _sprite=sprite("Sprites/Heart"), _color=[1, 1, 1, 1],
                                _sortingOrder=40))
    crown = scene.obj("Crown", contain["id"], (0, 0.4, -0.01), scale=(0.25, 0.25, 1), active=False)
    scene.comp(crown, "SpriteRenderer", _sprite=sprite("Sprites/Star"), _color=[1, 0.85, 0.2, 1], _sortingOrder=42)
    coins = scene.obj("Coins", root["id"], (0, -0.4, 0), scale=(0.2, 0.2, 1), active=False)
    scene.comp(coins, "SpriteRenderer", _sprite=sprite("Sprites/Circle"), _color=[1, 0.85, 0.2, 1], _sortingOrder=43)
    trail = scene.obj("Trail", root["id"], (0, 0, 0.05))
    trail_render = scene.comp(trail, "TrailRenderer", _time=0.4, _startWidth=0.35, _endWidth=0,
                              _startColor=[1, 1, 0.85, 0.8], _endColor=[1, 1, 1, 0], _sortingOrder=39)
    # One layer for the whole butterfly: a card puts it just above its canvas.
    scene.comp(root, "SortingGroup", _sortingOrder=41)
    rigid = scene.comp(root, "Rigidbody", mass=1, useGravity=False, drag=2, constraints=8 | 16 | 32)
    animator = scene.comp(root, "Animator", _controller="Worm/Animations/JudgementButterfly")
    scene.comp(root, "HeavenButterflySpriteRender", _coinParticle=ref(coins["id"]), _colors=[
        {"Val": f"{SPRITES}body_{name.lower()}", "Key": COLOR_IDS[name]} for name in COLORS],
        _body=ref(body_render), _trail=ref(trail_render), _rigid=ref(rigid), _animator=ref(animator), _contain=ref(scene.transform(contain)),
        _levels=[{"Attributes": []}, {"Attributes": [ref(scene.transform(crown))]}], _rotateTime=2, _moveSpeed=1)
    # The wings take the worm's colour with the body.
    return scene.doc(), wings


def butterfly_2d():
    doc = Document()
    root = doc.root("butterfly_1", (0.5, 0.5), (0.5, 0.5), size=(200, 200))
    for side, x in (("WingL", -45), ("WingR", 45)):
        root.child(side, size=(90, 120), pos=(x, 10)).image((0.95, 0.75, 0.95, 1), "Sprites/Heart")
    root.child("Body", size=(36, 110)).image((0.3, 0.25, 0.3, 1), "Sprites/Circle")
    crown = root.child("Crown", size=(50, 50), pos=(0, 80), active=False)
    crown.image((1, 0.85, 0.2, 1), "Sprites/Star")
    root.add("HeavenButterflySpriteImage", _levels=[{"Attributes": []}, {"Attributes": [uiref(crown.rect)]}])
    return doc


# The scene

def poster(scene, index, x):
    """A wanted poster far off-screen on the portrait layer, its camera drawing into its texture."""
    root = scene.obj(f"WantedPoster{index + 1}", 0, (x, 0, 0), layer=PORTRAIT_LAYER)
    cam = scene.obj("Camera", root["id"], (0, 0, -10), layer=PORTRAIT_LAYER)
    camera = scene.comp(cam, "Camera", orthographic=True, orthographicSize=1.3, depth=-1, cullingMask=1 << PORTRAIT_LAYER,
                        backgroundColor=[0.93, 0.86, 0.68, 1], targetTexture=POSTERS[index], targetTextureSize=[256, 256])
    container = scene.obj("WormContainer", root["id"], (0, -0.1, 0), active=False, layer=PORTRAIT_LAYER)
    model, worm, body, tail = worm_character(scene, container["id"], (1, 1, 1), layer=PORTRAIT_LAYER, sorting=0)
    colours = []
    for name, colour in COLORS.items():
        tint = scene.obj(f"Color{name}", container["id"], (0, 0, 0.03), scale=(0.84, 1.14, 1), active=False,
                         layer=PORTRAIT_LAYER)
        scene.comp(tint, "SpriteRenderer", _sprite=sprite("Sprites/Circle"), _color=list(colour) + [1], _sortingOrder=2)
        colours.append({"Obj": ref(tint["id"]), "Color": COLOR_IDS[name]})
    # The portrait worm's own body stays white under its colour overlay.
    blurs, decals = [], []
    for i, (shape, colour) in enumerate((("Hexagon", (0.8, 0.8, 0.85, 0.7)), ("Square", (0.9, 0.9, 0.9, 0.6)))):
        blur = scene.obj(f"Blur{i + 1}", root["id"], (0, 0, -1), scale=(2.4, 2.4, 1), active=False, layer=PORTRAIT_LAYER)
        scene.comp(blur, "SpriteRenderer", _sprite=sprite(f"Sprites/{shape}"), _color=list(colour), _sortingOrder=30)
        blurs.append(ref(blur["id"]))
    for i, shape in enumerate(("Star", "Heart")):
        decal = scene.obj(f"Decal{i + 1}", root["id"], (0.2, 0.25, -1), scale=(0.9, 0.9, 1), active=False,
                          layer=PORTRAIT_LAYER)
        scene.comp(decal, "SpriteRenderer", _sprite=sprite(f"Sprites/{shape}"), _color=[0.2, 0.2, 0.25, 1],
                   _sortingOrder=31)
        decals.append(ref(decal["id"]))
    gold = scene.obj("GoldParticle", 0, (0, -0.7, -1), active=False)
    scene.comp(gold, "ParticleSystem")
    keep = [c["id"] for o in scene.objects if o["name"] in ("EyeL", "EyeR", "Pupil") and o["layer"] == PORTRAIT_LAYER
            and is_below(scene, o, container["id"]) for c in o["components"] if c["type"] == "SpriteRenderer"]
    return scene.comp(root, "Wanted", _texture=POSTERS[index], _wormContainer=ref(scene.transform(container)),
                      _camera=ref(camera), _worm=ref(worm), _scaleRange=0.7,
                      _scalePlaces=[[0, -0.5, 0], [0, 0.55, 0]], _decals=decals, _blurs=blurs,
                      _silhouetteIgnore=[ref(k) for k in keep], _colors=colours, _goldParticle=ref(gold["id"]))


def is_below(scene, obj, ancestor):
    by_id = {o["id"]: o for o in scene.objects}
    while obj["parent"]:
        if obj["parent"] == ancestor:
            return True
        obj = by_id[obj["parent"]]
    return False


def judgement_scene():
    scene = Scene()
    cam = scene.obj("Main Camera", 0, (0, 0, -10), tag="MainCamera")
    scene.comp(cam, "Camera", orthographic=True, orthographicSize=5, depth=0,
               cullingMask=-1 - (1 << PORTRAIT_LAYER),
               backgroundColor=[0.78, 0.84, 0.98, 1])
    sky = scene.obj("HeavenLight", 0, (0, 3.8, 1), scale=(5, 3, 1))
    scene.comp(sky, "SpriteRenderer", _sprite=sprite("Sprites/Circle"), _color=[1, 0.97, 0.8, 1], _sortingOrder=-50)
    ground = scene.obj("Ground", 0, (0, -4.3, 1), scale=(8, 3.2, 1))
    scene.comp(ground, "SpriteRenderer", _sprite=sprite("Sprites/Square"), _color=[0.55, 0.42, 0.32, 1],
               _sortingOrder=-40)
    stand = scene.obj("Stand", 0, (0, -1.45, 0.5), scale=(1.8, 0.7, 1))
    scene.comp(stand, "SpriteRenderer", _sprite=sprite("Sprites/Square"), _color=[0.45, 0.3, 0.2, 1], _sortingOrder=-10)
    bench = scene.obj("Stands", 0, (0, -3.45, 0.5), scale=(6, 0.35, 1))
    scene.comp(bench, "SpriteRenderer", _sprite=sprite("Sprites/Square"), _color=[0.38, 0.26, 0.18, 1],
               _sortingOrder=-10)

    gates = scene.obj("HellGates", 0, (1.9, -0.75, 0.5))
    frame = scene.obj("Frame", gates["id"], (0, 0, 0.1), scale=(1.4, 1.9, 1))
    scene.comp(frame, "SpriteRenderer", _sprite=sprite("Sprites/Square"), _color=[0.25, 0.05, 0.05, 1],
               _sortingOrder=-8)
    fire = scene.obj("Fire", gates["id"], (0, -0.3, 0.05), scale=(1, 1, 1))
    scene.comp(fire, "SpriteRenderer", _sprite=sprite("Sprites/Triangle"), _color=[1, 0.45, 0.1, 1], _sortingOrder=-7)
    for side, x in (("DoorL", -0.33), ("DoorR", 0.33)):
        door = scene.obj(side, gates["id"], (x, 0, 0), scale=(0.6, 1.7, 1))
        scene.comp(door, "SpriteRenderer", _sprite=sprite("Sprites/Square"), _color=[0.6, 0.12, 0.1, 1],
                   _sortingOrder=-6)
    gates_animator = scene.comp(gates, "Animator", _controller="Worm/Animations/JudgementGates")
    gates_id = scene.comp(gates, "JudgementSceneHellGates", _animator=ref(gates_animator))

    place = scene.obj("WormPlace", 0, (0, -0.55, 0))
    butterflies = scene.obj("ButterflyContainer", 0, (0, -0.2, -0.5))
    spectators = scene.obj("SpectatorPlaces", 0, (0, -2.75, 0))
    for i, x in enumerate((-2.1, -0.7, 0.7, 2.1)):
        scene.obj(f"Place{i + 1}", spectators["id"], (x, 0, 0), scale=(0.85, 0.85, 1))

    posters = [poster(scene, i, 40 + 10 * i) for i in range(2)]
    master = scene.obj("JudgementLevelMaster")
    scene.comp(master, "JudgementLevelMaster", _gates=ref(gates_id), _wormPlace=ref(scene.transform(place)),
               _butterflyContainer=ref(scene.transform(butterflies)),
               _wormSpectatorPlacesContainer=ref(scene.transform(spectators)), _wanted=[ref(p) for p in posters],
               _wormPrefab=JUDGEMENT + "JudgementSceneWormDefendantPrefab",
               _spectatorsPrefabs=[{"Obj": f"{JUDGEMENT}JudgementSceneSpectator{n}Prefab", "Color": COLOR_IDS[n]}
                                   for n in COLORS],
               _heavenSound=["judgment_heaven_1", "judgment_heaven_2"], _heavenFakeSound=["judgment_fake_1"],
               _hellSound=["judgment_hell_1", "judgment_hell_2"])
    from make_new_year import judgement_hook  # noqa: E402 (it builds on this tool)
    judgement_hook(scene)
    from make_services import scene_ads  # the services' tool reads this one's texts writer
    scene_ads(scene, [("judgement_billboard", (-1.75, 3.3, 0.2), (1.6, 0.8))])
    return scene.doc()


# Windows

INK = (0.25, 0.18, 0.12, 1)
GOLDEN = (1, 0.9, 0.4, 1)
PARCHMENT = (0.96, 0.9, 0.74, 1)
HEAVEN = (0.55, 0.78, 1, 1)
HELL = (0.9, 0.3, 0.22, 1)


def tween_button(parent, name, colour, anchor, size, pos, target, operation, label_key=None, label=""):
    node = parent.child(name, anchor, size=size, pos=pos)
    node.image(colour, "Sprites/Panel", raycast=True, _type=1)
    click = node.add("ClickTweenerPlayUi", _data="Worm/Data/Tweeners/ButtonScalePress", _onClickEvent=True,
                     _event={"bindings": [{"target": uiref(target), "operation": operation, "argument": None}]})
    node.fill("Label", 10).text(label, 52, INK if colour != HELL else (1, 1, 1, 1), key=label_key)
    return node, click


def level_bar(parent, name, anchor, pos, colour, key_text):
    box = parent.child(name, anchor, size=(300, 120), pos=pos)
    title = box.child("Title", (0.5, 1), pivot=(0.5, 1), size=(300, 56)).text(key_text, 40, (1, 1, 1, 1))
    back = box.child("Back", (0.5, 0), pivot=(0.5, 0), size=(224, 44), pos=(0, 10))
    back.image((0.2, 0.15, 0.2, 0.8), "Sprites/Square")
    fill = back.child("Fill", (0, 0.5), pivot=(0, 0.5), size=(0, 34), pos=(5, 0))
    fill.image(colour, "Sprites/Square")
    return title, fill.rect


def wanted_panel(root, side, anchor, pos, colour):
    panel = root.child(f"{side}Wanted", anchor, size=(380, 560), pos=pos, active=False)
    panel.image(PARCHMENT, "Sprites/Panel", _type=1)
    panel.child("Title", (0.5, 1), pivot=(0.5, 1), size=(360, 70), pos=(0, -10)).text("", 52, INK, key="wanted",
                                                                                     outlined=False)
    frame = panel.child("Frame", (0.5, 1), pivot=(0.5, 1), size=(300, 300), pos=(0, -85))
    frame.image(colour, "Sprites/Square")
    raw = frame.fill("Portrait", 8).add("RawImage", _color=[1, 1, 1, 1], _raycastTarget=False)
    gold_row = panel.child("Gold", (0.5, 0), size=(340, 60), pos=(0, 120))
    gold_row.child("Icon", (0, 0.5), size=(50, 50), pos=(40, 0)).image(GOLDEN, "Sprites/Circle")
    gold = gold_row.child("Value", (0.5, 0.5), size=(220, 60), pos=(30, 0)).text("0", 44, INK)
    gem_row = panel.child("Gem", (0.5, 0), size=(340, 60), pos=(0, 55))
    gem_row.child("Icon", (0, 0.5), size=(50, 50), pos=(40, 0)).image((0.4, 0.85, 0.95, 1), "Sprites/Diamond")
    gems = gem_row.child("Value", (0.5, 0.5), size=(220, 60), pos=(30, 0)).text("0", 44, INK)
    ok = panel.child("StampOk", (0.5, 0.5), size=(260, 110), pos=(0, 60), active=False)
    ok.image((0.2, 0.7, 0.3, 0.85), "Sprites/Panel", _type=1)
    ok.fill("Text").text("", 56, (1, 1, 1, 1), key="wanted_right")
    no = panel.child("StampNo", (0.5, 0.5), size=(260, 110), pos=(0, 60), active=False)
    no.image((0.8, 0.15, 0.15, 0.85), "Sprites/Panel", _type=1)
    no.fill("Text").text("", 56, (1, 1, 1, 1), key="wanted_wrong")
    decoration = panel.child("GoldDecoration", (1, 1), size=(70, 70), pos=(-20, -20))
    decoration.image(GOLDEN, "Sprites/Star")
    return dict(container=panel.rect, raw=raw, gold=gold, gems=gems, ok=ok.id, no=no.id, deco=decoration.id)


def window_judgment():
    doc = Document()
    window = doc.window("WindowJudgment")
    window_id = window.add("WindowJudgment")
    safe = window.fill("Safe")
    heaven_title, heaven_bar = level_bar(safe, "HeavenLevel", (0, 1), (190, -150), HEAVEN, "")
    hell_title, hell_bar = level_bar(safe, "HellLevel", (1, 1), (-190, -150), HELL, "")
    count_box = safe.child("Worms", (0.5, 1), size=(260, 130), pos=(0, -150))
    count_box.image((0, 0, 0, 0.35), "Sprites/Panel", _type=1)
    count_box.child("Icon", (0, 0.5), size=(70, 90), pos=(60, 0)).image(COLORS["Green"] + (1,), "Sprites/Circle")
    count = count_box.child("Count", (0.5, 0.5), size=(140, 110), pos=(35, 0)).text("0", 72, (1, 1, 1, 1))
    home = safe.child("Home", (0, 1), size=(110, 110), pos=(80, -300))
    home.image((0.95, 0.8, 0.35, 1), "Sprites/Circle", raycast=True)
    home.button(window_id, "OnClickHome")
    home.fill("Label").text("", 30, INK, key="home")
    close = safe.child("Close", (1, 1), size=(110, 110), pos=(-80, -300))
    close.image((0.85, 0.3, 0.3, 1), "Sprites/Circle", raycast=True)
    close.button(window_id, "OnClickClose")
    close.fill("X").text("X", 56)
    play = safe.child("Play", (0.5, 1), size=(220, 90), pos=(0, -280))
    play.image((0.35, 0.75, 0.35, 1), "Sprites/Panel", raycast=True, _type=1)
    play.button(window_id, "OnClickPlay")
    play.fill("Label", 6).text("", 40, (1, 1, 1, 1), key="play")

    left = wanted_panel(safe, "Left", (0.5, 0), (-260, 660), HEAVEN)
    right = wanted_panel(safe, "Right", (0.5, 0), (260, 660), HELL)
    poster_node = safe.fill("WantedPoster")
    poster_id = poster_node.add(
        "WindowJudgmentWantedPoster", _rightContainer=uiref(right["container"]), _rightRaw=uiref(right["raw"]),
        _leftRaw=uiref(left["raw"]), _leftContainer=uiref(left["container"]), _leftPrice=uiref(left["gold"]),
        _rightPrice=uiref(right["gold"]), _leftGemPrice=uiref(left["gems"]), _rightGemGem=uiref(right["gems"]),
        _leftOk=uiref(left["ok"]), _leftNo=uiref(left["no"]), _rightOk=uiref(right["ok"]), _rightNo=uiref(right["no"]),
        _leftGold=uiref(left["deco"]), _rightGold=uiref(right["deco"]))

    heaven_button, heaven_click = tween_button(safe, "HeavenButton", HEAVEN, (0.5, 0), (420, 200), (-260, 230),
                                               window_id, "OnClickHeaven", "heaven")
    heaven_pulse = heaven_button.add("PulsingEffectObject")
    hell_button, hell_click = tween_button(safe, "HellButton", HELL, (0.5, 0), (420, 200), (260, 230), window_id,
                                           "OnClickHell", "hell")
    hell_pulse = hell_button.add("PulsingEffectObject")

    # The wallet under the buttons row, its bars centred; the bounty's flights end there.
    currency = safe.child("Currency", (0, 1), (1, 1), pivot=(0.5, 1), size=(-40, 100), pos=(0, -370))
    panel = currency_panel(doc, currency, json.loads((ROOT / "Worm/Prefabs/Ui/CurrencyPanelPrefab.json").read_text()))

    toast = safe.child("Notification", (0.5, 1), size=(800, 140), pos=(0, -560))
    toast_root = toast.fill("Root", active=False)
    toast_root.image((0.15, 0.1, 0.25, 0.85), "Sprites/Panel", _type=1)
    toast_title = toast_root.fill("Title", 12).text("", 46, GOLDEN)
    toast_id = toast.add("WindowJudgmentNotification", _title=uiref(toast_title), _root=uiref(toast_root.rect))

    doc.objects[0]["components"][-1]["fields"].update(
        _wantedPoster=uiref(poster_id), _heavenLevelTitle=uiref(heaven_title), _heavenLevelBar=uiref(heaven_bar),
        _heavenButton=uiref(heaven_click), _heavenPulsing=uiref(heaven_pulse), _hellLevelTitle=uiref(hell_title),
        _hellLevelBar=uiref(hell_bar), _hellButton=uiref(hell_click), _hellPulsing=uiref(hell_pulse),
        _wormsCount=uiref(count), _notification=uiref(toast_id), _currencyPanel=uiref(panel))
    return doc


def popup(name, title_key, colour):
    doc = Document()
    window = doc.window(name)
    window.fill("Shade").image((0, 0, 0, 0.7), raycast=True)
    panel = window.child("Root", size=(860, 900))
    panel.image(colour, "Sprites/Panel", raycast=True, _type=1)
    panel.child("Title", (0.5, 1), pivot=(0.5, 1), size=(800, 140), pos=(0, -40)).text("", 64, GOLDEN, key=title_key)
    return doc, window, panel


def window_button(panel, name, key, colour, pos, target, operation, active=True):
    node = panel.child(name, (0.5, 0), size=(520, 130), pos=pos, active=active)
    node.image(colour, "Sprites/Panel", raycast=True, _type=1)
    node.button(target, operation)
    node.fill("Label", 8).text("", 44, (1, 1, 1, 1), key=key)
    return node


def close_button(panel, target):
    node = panel.child("Close", (1, 1), pivot=(1, 1), size=(110, 110), pos=(-20, -20))
    node.image((0.85, 0.3, 0.3, 1), "Sprites/Circle", raycast=True)
    node.button(target, "Close")
    node.fill("X").text("X", 56)
    return node


def window_heaven_level_up():
    doc, window, panel = popup("WindowHeavenLevelUp", "window_heaven_level_up_title", (0.35, 0.55, 0.85, 0.97))
    window_id = window.add("WindowHeavenLevelUp")
    lock = panel.child("Lock", (0.5, 0.5), size=(760, 420), pos=(0, 30), active=False)
    lock.child("Icon", (0.5, 1), pivot=(0.5, 1), size=(160, 160)).image((0.3, 0.3, 0.35, 1), "Sprites/Hexagon")
    lock_title = lock.child("Text", (0.5, 0), pivot=(0.5, 0), size=(740, 220)).text("", 40, (1, 1, 1, 1))
    heaven = panel.child("Heaven", (0.5, 0.5), size=(760, 420), pos=(0, 30))
    heaven.child("Icon", (0.5, 0.5), size=(260, 260), pos=(0, 60)).image((1, 0.95, 0.6, 1), "Sprites/Star")
    heaven.child("Text", (0.5, 0), pivot=(0.5, 0), size=(740, 120)).text("", 40, (1, 1, 1, 1),
                                                                          key="window_heaven_level_up_text")
    go = window_button(panel, "Continue", "window_level_up_to_heaven", (0.95, 0.75, 0.3, 1), (0, 110), window_id,
                       "OnClickHeaven")
    close = close_button(panel, window_id)
    doc.objects[0]["components"][-1]["fields"].update(
        _continueButton=uiref(go.id), _closeButton=uiref(close.id), _havenLockContainer=uiref(lock.id),
        _havenContainer=uiref(heaven.id), _lockTitle=uiref(lock_title))
    return doc


def window_heaven_circle_level_up():
    doc, window, panel = popup("WindowHeavenCircleLevelUp", "", (0.35, 0.55, 0.85, 0.97))
    window_id = window.add("WindowHeavenCircleLevelUp")
    title_node = [o for o in doc.objects if o["name"] == "Title"][0]
    title = [c for c in title_node["components"] if c["type"] == "Text"][0]["id"]
    picture = panel.child("Circle", (0.5, 0.5), size=(320, 320), pos=(0, 40)).image((1, 1, 1, 1), "Sprites/Circle")
    go = window_button(panel, "Continue", "window_level_up_to_heaven", (0.95, 0.75, 0.3, 1), (0, 110), window_id,
                       "OnClickHeaven", active=False)
    close = close_button(panel, window_id)
    close.record["active"] = False
    doc.objects[0]["components"][-1]["fields"].update(
        _buttons=["Sprites/Circle", "Sprites/Hexagon", "Sprites/Star", "Sprites/Diamond", "Sprites/Heart"],
        _button=uiref(picture), _continueButton=uiref(go.id), _closeButton=uiref(close.id), _title=uiref(title))
    return doc


def window_hell_level_up():
    doc, window, panel = popup("WindowHellLevelUp", "window_hell_level_up_title", (0.45, 0.12, 0.1, 0.97))
    window_id = window.add("WindowHellLevelUp")
    panel.child("Icon", (0.5, 0.5), size=(260, 260), pos=(0, 80)).image(HELL, "Sprites/Triangle")
    panel.child("Text", (0.5, 0.5), size=(740, 120), pos=(0, -120)).text("", 40, (1, 1, 1, 1),
                                                                         key="window_hell_level_up_text")
    go = window_button(panel, "Continue", "window_level_up_to_hell", (0.9, 0.4, 0.2, 1), (0, 110), window_id,
                       "OnClickHell", active=False)
    close = close_button(panel, window_id)
    close.record["active"] = False
    doc.objects[0]["components"][-1]["fields"].update(_continueButton=uiref(go.id), _closeButton=uiref(close.id))
    return doc


def window_hell_heaven_level_up():
    doc, window, panel = popup("WindowHellHeavenLevelUp", "window_hell_heaven_level_up_title", (0.4, 0.3, 0.5, 0.97))
    window_id = window.add("WindowHellHeavenLevelUp")
    panel.child("Heaven", (0.5, 0.5), size=(240, 240), pos=(-180, 80)).image((1, 0.95, 0.6, 1), "Sprites/Star")
    panel.child("Hell", (0.5, 0.5), size=(240, 240), pos=(180, 80)).image(HELL, "Sprites/Triangle")
    window_button(panel, "ToHeaven", "window_level_up_to_heaven", (0.95, 0.75, 0.3, 1), (-200, 110), window_id,
                  "OnClickHeaven").record["components"][0]["fields"]["_sizeDelta"] = [380, 130]
    go = window_button(panel, "ToHell", "window_level_up_to_hell", (0.9, 0.4, 0.2, 1), (200, 110), window_id,
                       "OnClickHell")
    go.record["components"][0]["fields"]["_sizeDelta"] = [380, 130]
    close_button(panel, window_id)
    doc.objects[0]["components"][-1]["fields"].update(_continueButton=uiref(go.id))
    return doc


def window_hell_circle_level_up():
    doc, window, panel = popup("WindowHellCircleLevelUp", "", (0.45, 0.12, 0.1, 0.97))
    window_id = window.add("WindowHellCircleLevelUp")
    title_node = [o for o in doc.objects if o["name"] == "Title"][0]
    title = [c for c in title_node["components"] if c["type"] == "Text"][0]["id"]
    panel.child("Circle", (0.5, 0.5), size=(300, 300), pos=(0, 40)).image(HELL, "Sprites/Hexagon")
    go = window_button(panel, "Continue", "window_level_up_to_hell", (0.9, 0.4, 0.2, 1), (0, 110), window_id,
                       "OnClickHell", active=False)
    close = close_button(panel, window_id)
    close.record["active"] = False
    doc.objects[0]["components"][-1]["fields"].update(_continueButton=uiref(go.id), _closeButton=uiref(close.id),
                                                       _title=uiref(title))
    return doc


def bubble(parent, name, key, pos, target, operation, active=False):
    node = parent.child(name, (0.5, 0.5), size=(820, 260), pos=pos, active=active)
    node.image((1, 1, 1, 0.95), "Sprites/Panel", raycast=True, _type=1)
    node.button(target, operation)
    node.fill("Text", 24).text("", 40, INK, key=key, outlined=False)
    return node


def window_judgement_assistant():
    doc = Document()
    window = doc.window("WindowTutorialStepJudgementAssistant")
    window_id = window.add("WindowTutorialStepJudgementAssistant")
    welcome = bubble(window, "Welcome", "tutorial_judgement_welcome", (0, 150), window_id, "WelcomeComplete", True)
    one = bubble(window, "Bubble1", "tutorial_judgement_1", (0, 150), window_id, "OnClickContunue")
    two = bubble(window, "Bubble2", "tutorial_judgement_2", (0, -250), window_id, "OnClickBubble2")
    three = bubble(window, "Bubble3", "tutorial_judgement_3", (0, -250), window_id, "OnClickBubble3")
    doc.objects[0]["components"][-1]["fields"].update(
        _bubble1=uiref(one.id), _bubble2=uiref(two.id), _bubble3=uiref(three.id), _welcome=uiref(welcome.id))
    return doc


def window_wanted_assistant():
    doc = Document()
    window = doc.window("WindowTutorialStepWantedAssistant")
    window_id = window.add("WindowTutorialStepWantedAssistant")
    one = bubble(window, "Bubble1", "tutorial_wanted_1", (0, 250), window_id, "OnClickBubble1")
    doc.objects[0]["components"][-1]["fields"].update(_bubble1=uiref(one.id))
    return doc


# Data and texts

TEXTS = {
    "heaven": ("Heaven", "Рай"),
    "hell": ("Hell", "Ад"),
    "wanted": ("WANTED", "РОЗЫСК"),
    "wanted_right": ("RIGHT!", "ВЕРНО!"),
    "wanted_wrong": ("FRAUD!", "ОБМАН!"),
    "judgment_level_notification_new_butterfly": ("A new butterfly in your collection!", "Новая бабочка в коллекции!"),
    "window_yesno_leave_worm_judgement_text": ("Worms are still waiting for your verdict. Leave them unjudged?",
                                               "Черви ещё ждут приговора. Уйти, не рассудив их?"),
    "window_yesno_leave_worm_judgement_text_yes": ("Leave", "Уйти"),
    "window_yesno_leave_worm_judgement_text_no": ("Stay", "Остаться"),
    "window_heaven_level_up_title": ("Heaven level up!", "Новый уровень рая!"),
    "window_heaven_level_up_text": ("More butterflies can come to your heaven", "В ваш рай прилетят новые бабочки"),
    "window_heaven_level_up_lock": ("Heaven opens after stage {0}", "Рай откроется после этапа {0}"),
    "window_heaven_circle_level_up_title_2": ("Circle {0} of heaven is open!", "Открыт {0}-й круг рая!"),
    "window_hell_level_up_title": ("Hell level up!", "Новый уровень ада!"),
    "window_hell_level_up_text": ("New buildings await in hell", "В аду ждут новые постройки"),
    "window_hell_heaven_level_up_title": ("Heaven and hell level up!", "Новые уровни рая и ада!"),
    "window_hell_circle_level_up_title_2": ("Circle {0} of hell is open!", "Открыт {0}-й круг ада!"),
    "window_level_up_to_heaven": ("To heaven", "В рай"),
    "window_level_up_to_hell": ("To hell", "В ад"),
    "tutorial_judgement_welcome": ("The freed worms await your judgement! Tap to begin.",
                                   "Спасённые черви ждут вашего суда! Нажмите, чтобы начать."),
    "tutorial_judgement_1": ("Each worm you judge goes to heaven or to hell.", "Каждый червь отправится в рай или в ад."),
    "tutorial_judgement_2": ("This one was naughty. Send it to hell!", "Этот шалил. Отправьте его в ад!"),
    "tutorial_judgement_3": ("This one was good. Send it to heaven!", "Этот был хорошим. Отправьте его в рай!"),
    "tutorial_tools_select": ("Choose a tool to hunt the mites", "Выберите инструмент для охоты на клещей"),
    "tutorial_wanted_1": ("A wanted worm! Judge it rightly to collect the bounty.",
                          "Червь в розыске! Рассудите верно и получите награду."),
}


def texts(path, column, table=None):
    """The language file at `path` with the texts of `table` (key: one text per language column) put in."""
    document = json.loads((ROOT / path).read_text())
    values = {entry["Key"]: entry for entry in document["_values"]}
    for text_key, pair in (TEXTS if table is None else table).items():
        values[text_key] = {"Key": text_key, "Text": pair[column]}
    document["_values"] = list(values.values())
    return json.dumps(document, ensure_ascii=False, indent=1) + "\n"


def wanted_data():
    return {
        "Worm/Data/WantedData.json": json.dumps({"_wanted": ["Worm/Data/Wanted/Wanted_1", "Worm/Data/Wanted/Wanted_2"]}),
        "Worm/Data/Wanted/Wanted_1.json": json.dumps(
            {"_id": "wanted_1", "_gold": 100, "_gemMax": 5, "_gemMin": 2, "_portraitType": 0}),
        "Worm/Data/Wanted/Wanted_2.json": json.dumps(
            {"_id": "wanted_2", "_gold": 150, "_gemMax": 4, "_gemMin": 1, "_portraitType": 5}),
    }


def outputs():
    files = {}
    files["Scenes/Judgement.json"] = render(judgement_scene())
    for name in COLORS:
        files[f"{JUDGEMENT}JudgementSceneSpectator{name}Prefab.json"] = render(spectator(name))
    files[f"{JUDGEMENT}JudgementSceneWormDefendantPrefab.json"] = render(defendant())
    files[f"{BUTTERFLY}3D/butterfly_1_prefab.json"] = render(butterfly_3d()[0])
    for path, doc in ((f"{BUTTERFLY}2D/butterfly_1_prefab.json", butterfly_2d()),
                      (f"{WINDOWS}WindowJudgmentPrefab.json", window_judgment()),
                      (f"{WINDOWS}WindowHeavenLevelUpPrefab.json", window_heaven_level_up()),
                      (f"{WINDOWS}WindowHeavenCircleLevelUpPrefab.json", window_heaven_circle_level_up()),
                      (f"{WINDOWS}WindowHellLevelUpPrefab.json", window_hell_level_up()),
                      (f"{WINDOWS}WindowHellHeavenLevelUpPrefab.json", window_hell_heaven_level_up()),
                      (f"{WINDOWS}WindowHellCircleLevelUpPrefab.json", window_hell_circle_level_up()),
                      (f"{WINDOWS}WindowTutorialStepJudgementAssistantPrefab.json", window_judgement_assistant()),
                      (f"{WINDOWS}WindowTutorialStepWantedAssistantPrefab.json", window_wanted_assistant())):
        files[path] = '{"objects": [\n' + ",\n".join("  " + json.dumps(o, ensure_ascii=False) for o in doc.objects) + "\n]}\n"
    files["Worm/Animations/JudgementWormFace.json"] = render(face_controller())
    files["Worm/Animations/JudgementDefendant.json"] = render(defendant_controller())
    files["Worm/Animations/JudgementGates.json"] = render(gates_controller())
    files["Worm/Animations/JudgementButterfly.json"] = render(butterfly_controller())
    files.update(wanted_data())
    for name in COLORS:
        for part in ("body", "tail"):
            files[f"{SPRITES}{part}_{name.lower()}.json"] = json.dumps({"_pixelsPerUnit": 64})
    files["Worm/Data/Localization/English.json"] = texts("Worm/Data/Localization/English.json", 0)
    files["Worm/Data/Localization/Russian.json"] = texts("Worm/Data/Localization/Russian.json", 1)
    return files


def main(argv):
    return write_or_check(outputs, argv, "tools/make_judgement.py", images)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
