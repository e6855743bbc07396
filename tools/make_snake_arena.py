#!/usr/bin/env python3
"""Writes the snake arena: the scene "Snake" with the player's snake and five bots, eight fruit
bonuses, a ring of wall blocks round one shrinking safe circle, the camera, the overlay and the
joystick; and the arena's templates (part, coin, crown, arrow, length bar), its
complication rows, materials and placeholder pictures.

Run from the repository root: python3 tools/make_snake_arena.py
Every snake and bonus starts inside the safe circle: leaving it is what kills. A snake's parts
are laid one unit apart below its head, so a snake of four parts reaches three units down.
"""
import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_images as images  # noqa: E402
import make_worm_levels as worms  # noqa: E402
import ui_template as ui  # noqa: E402

Scene, ref, write, sprite = worms.Scene, worms.ref, worms.write, worms.sprite
ROOT = worms.ROOT
PREFABS = "Worm/Prefabs/Snake"
SPRITES = "Worm/Sprites/Snake"
MATERIALS = "Worm/Materials/Snake"
IGNORE_RAYCAST = 2
UI_LAYER = 5

# The safe circle: wider than the zone's defaults (5, and 0.1 a second) so that six snakes
# crawling at 5 units a second have room to turn; it is gone after 60 s.
CIRCLE_SIZE = 12
SHRINK_SPEED = 0.2
WALL_RING = 12.6
CAMERA_SIZE = 9.5

# Heads of the player's snake and the five bots; every part below starts inside the circle.
PLAYER_AT = (0.0, -1.0)
BOTS_AT = [(-5.0, 3.0), (5.0, 3.0), (-2.5, 7.0), (2.5, 7.0), (-5.0, -3.5)]
BONUS_RING = 4.0
# Bonus capacity and respawn seconds, one pair a bonus.
BONUSES = [(1, 4), (2, 6), (1, 4), (3, 8), (1, 4), (2, 6), (1, 4), (3, 8)]
COLORS = [("F2545B", "A31621"), ("4CB944", "2E7D32"), ("3E92CC", "1B4F72"), ("F7B32B", "B9770E"),
          ("A06CD5", "6247AA"), ("FF8C42", "C65A1E")]
LEAGUES = 5


def picture(path, ppu=64):
    """A sprite field of a picture anywhere under assets/."""
    return {"_texture": path, "_pixelsPerUnit": ppu}


def placeholder_pictures():
    """Backgrounds (a soft checker, one per league and two usual ones) and flags (two stripes)."""
    out = ROOT / SPRITES
    out.mkdir(parents=True, exist_ok=True)

    def checker(light, dark):
        size = 64
        return [[light if ((x // 16) + (y // 16)) % 2 == 0 else dark for x in range(size)] for y in range(size)]

    def flag(top, bottom):
        size = 32
        return [[(*(top if y < size // 2 else bottom), 255) for x in range(size)] for y in range(size)]

    tones = [((225, 240, 215), (205, 228, 195)), ((232, 222, 205), (214, 200, 180)), ((215, 225, 240), (195, 208, 230)),
             ((238, 222, 230), (222, 200, 212)), ((240, 235, 205), (226, 218, 180)), ((220, 238, 236), (198, 224, 222)),
             ((236, 226, 246), (218, 204, 236))]
    backgrounds = []
    for i, (light, dark) in enumerate(tones):
        name = f"Background{i}"
        pixels = checker((*light, 255), (*dark, 255))
        (out / f"{name}.png").write_bytes(images.png(pixels, 64))
        backgrounds.append(f"{SPRITES}/{name}")
    flag_colours = [((220, 40, 40), (255, 255, 255)), ((40, 90, 200), (250, 210, 40)), ((30, 150, 70), (255, 255, 255)),
                    ((250, 150, 30), (40, 40, 40)), ((140, 60, 190), (250, 250, 250)), ((20, 20, 20), (230, 60, 60))]
    flags = []
    for i, (top, bottom) in enumerate(flag_colours):
        name = f"Flag{i}"
        (out / f"{name}.png").write_bytes(images.png(flag(top, bottom), 32))
        flags.append(f"{SPRITES}/{name}")
    (out / "FlagPlayer.png").write_bytes(images.png(flag((250, 215, 40), (250, 215, 40)), 32))
    return backgrounds[:LEAGUES], backgrounds[LEAGUES:], flags, f"{SPRITES}/FlagPlayer"


def materials():
    write(f"{MATERIALS}/Body.json", {"_shader": "Unlit", "_color": [1, 1, 1, 1]})
    write(f"{MATERIALS}/Edge.json", {"_shader": "Unlit", "_color": [0.85, 0.2, 0.2, 1]})
    write(f"{MATERIALS}/Wall.json", {"_shader": "Lit", "_color": [0.45, 0.4, 0.36, 1]})
    write("Worm/Data/Snake/SnakeComplicationData.json", {"Data": [
        {"RotateTimer": 3, "SeeDistance": 1, "CooldownForAddFakeTail": 0},
        {"RotateTimer": 3, "SeeDistance": 1.5, "CooldownForAddFakeTail": 6},
        {"RotateTimer": 2, "SeeDistance": 2, "CooldownForAddFakeTail": 4}]})


def part_template():
    """A part: a box trigger on a kinematic body (moved by its snake), and its model."""
    scene = Scene()
    root = scene.obj("SnakePart")
    scene.comp(root, "Rigidbody", mass=1, isKinematic=True, useGravity=False)
    scene.comp(root, "BoxCollider", size=[0.5, 0.5, 1], isTrigger=True)
    model = scene.obj("Model", root["id"])
    scene.comp(root, "SnakeCharacterPart", _model=ref(model["id"]))
    write(f"{PREFABS}/SnakePart.json", scene.doc())


def coin_template():
    scene = Scene()
    root = scene.obj("SnakeCoin", scale=(0.6, 0.6, 1))
    # A body of its own, so that the safe circle (a static trigger) notices it leaving.
    scene.comp(root, "Rigidbody", mass=1, isKinematic=True, useGravity=False)
    scene.comp(root, "SphereCollider", radius=0.4, isTrigger=True)
    render = scene.comp(root, "SpriteRenderer", _sprite=picture("Worm/Sprites/Rewards/Gold"), _sortingOrder=3)
    scene.comp(root, "SnakeCoin", _walletIcons=[picture("Worm/Sprites/Rewards/Gold"), picture("Worm/Sprites/Rewards/Gem")],
               _render=ref(render))
    write(f"{PREFABS}/SnakeCoin.json", scene.doc())


def crown_template():
    scene = Scene()
    root = scene.obj("Crown", scale=(0.9, 0.9, 1))
    scene.comp(root, "SpriteRenderer", _sprite=sprite("Star"), _color=[1, 0.85, 0.15, 1], _sortingOrder=20)
    write(f"{PREFABS}/Crown.json", scene.doc())


def arrow_template():
    """The player's direction arrow: its first child is pushed ahead of the head by the stick."""
    scene = Scene()
    root = scene.obj("DirectionArrow")
    tip = scene.obj("Tip", root["id"], (0, 3, -3), scale=(0.6, 0.6, 1))
    scene.comp(tip, "SpriteRenderer", _sprite=sprite("Triangle"), _color=[1, 1, 1, 0.7], _sortingOrder=15)
    write(f"{PREFABS}/DirectionArrow.json", scene.doc())


def bar_template():
    doc = ui.Document()
    root = doc.root("SnakePlayerBar", (0, 1), (0, 1), pivot=(0, 1), size=(300, 50))
    flag = root.child("Flag", (0, 0.5), pivot=(0, 0.5), size=(40, 40))
    flag_image = flag.image()
    left = root.child("BarLeft", (0, 0.5), pivot=(0, 0.5), size=(10, 40), pos=(50, 0))
    left_image = left.image()
    middle = root.child("Bar", (0, 0.5), pivot=(0, 0.5), size=(200, 40), pos=(60, 0))
    middle_image = middle.image()
    right = middle.child("BarRight", (1, 0.5), pivot=(0, 0.5), size=(10, 40))
    right_image = right.image()
    root.add("SnakePlayerBar", _flag=ref(flag_image), _bar=ref(middle_image), _barRect=ref(middle.rect),
             _barLeft=ref(left_image), _barRight=ref(right_image))
    doc.write(ROOT / PREFABS / "SnakePlayerBar.json")


class SceneUi(ui.Document):
    """UI objects written into a scene, sharing its ids."""

    def __init__(self, scene):
        super().__init__()
        self.scene = scene
        self.objects = scene.objects

    def take(self):
        return self.scene.id()


def snake(scene, name, head_at, container, player):
    root = scene.obj(name, 0, (*head_at, 0))
    head = scene.obj("Head", root["id"], (*head_at, -0.1))
    head_render = scene.comp(head, "SpriteRenderer", _sprite=sprite("Circle"), _sortingOrder=6)
    # The worm's own face and skin: it laughs at a kill and is afraid as it dies.
    character, _ = worms.worm_face(scene, head["id"], (0, -0.04, -0.01), sorting=7, lid_colour=(0.2, 0.2, 0.22))
    tail = scene.obj("Tail", root["id"], (head_at[0], head_at[1] - 3, -0.1), scale=(0.9, 0.9, 1))
    tail_render = scene.comp(tail, "SpriteRenderer", _sprite=sprite("Triangle"), _sortingOrder=5)
    line = scene.comp(root, "LineRenderer", _materials=[f"{MATERIALS}/Body"], _sortingOrder=4, _startWidth=0.8, _endWidth=0.8)
    render = scene.comp(root, "SnakeCharacterSnakeRender", thickness=0.8, smoothResolution=15)
    snake_id = scene.id()
    root["components"].append({"type": "SnakeCharacterSnake", "id": snake_id, "fields": dict(
        _container=ref(container), _partPrefab=f"{PREFABS}/SnakePart", _tail=ref(scene.transform(tail)),
        _head=ref(scene.transform(head)), _tailRender=ref(tail_render), _headRender=ref(head_render), _snakeRender=ref(render),
        _worm=ref(character), _segmentDistance=0.5, _rotateSpeed=5, _width=0.8, _length=4, _moveSpeed=5, _isDestroyOnWall=True)})
    # Every snake carries both steerings; the master keeps the one it uses.
    scene.comp(root, "SnakeCharacterAi", _snake=ref(snake_id), _rotateTimer=3, SeeDistance=1)
    scene.comp(root, "SnakeCharacterPlayer", _snake=ref(snake_id), _arrowPrefab=f"{PREFABS}/DirectionArrow")
    return snake_id


def overlay(scene, master_id, backgrounds_flags):
    _, _, flags, player_flag = backgrounds_flags
    doc = SceneUi(scene)
    canvas_node = doc.root("SnakeCanvas")
    canvas = canvas_node.add("Canvas", _renderMode=0, _sortingOrder=5, _scaleMode=1, _referenceResolution=[1080, 1920],
                             _matchWidthOrHeight=0)
    # The wallet along the top edge, above the kills and the ranking; the pickups' coins fly to it.
    currency = canvas_node.child("Currency", (0, 1), (1, 1), pivot=(0.5, 1), size=(-40, 100), pos=(0, -30))
    panel_component = ui.currency_panel(doc, currency,
                                        json.loads((ROOT / "Worm/Prefabs/Ui/CurrencyPanelPrefab.json").read_text()))
    kills = canvas_node.child("Kills", (0, 1), pivot=(0, 1), size=(260, 90), pos=(30, -140))
    kills.image((0, 0, 0, 0.35))
    kills.child("Label", (0, 0.5), pivot=(0, 0.5), size=(150, 80), pos=(15, 0)).text("KILLS", 40, align=3)
    kills_text = kills.child("Count", (1, 0.5), pivot=(1, 0.5), size=(90, 80), pos=(-15, 0)).text("0", 56, align=5)
    bars = canvas_node.child("Bars", (1, 1), pivot=(1, 1), size=(320, 340), pos=(-20, -140))
    bars.add("VerticalLayoutGroup", _spacing=8, _childAlignment=0, _childControlWidth=False, _childControlHeight=False,
             _childForceExpandWidth=False, _childForceExpandHeight=False)
    settings = canvas_node.child("Settings", (1, 0), pivot=(1, 0), size=(130, 130), pos=(-30, 40))
    settings.image((0.2, 0.2, 0.25, 0.8), sprite="Sprites/Hexagon", raycast=True)
    settings.child("Icon", size=(70, 70)).image((1, 1, 1, 1), sprite="Sprites/Square")
    counter = canvas_node.child("Counter", size=(600, 300))
    counter_text = counter.text("3", 220, (1, 1, 1, 1))
    fade = canvas_node.fill("Fade")
    fade_image = fade.image((0.05, 0.07, 0.1, 1), raycast=True)
    ui_id = scene.id()
    canvas_node.record["components"].append({"type": "SnakeUi", "id": ui_id, "fields": dict(
        _canvas=ref(canvas), _currencyPanel=ref(panel_component), _fade=ref(fade_image), _kills=ref(kills_text),
        _barPrefab=f"{PREFABS}/SnakePlayerBar", _maxSeen=5, _container=ref(bars.rect), _flags=flags,
        _playerFlag=player_flag, _counter=ref(counter_text))})
    settings.button(ui_id, "OnClickSettings")

    # The joystick: invisible, it jumps to wherever the pointer goes down.
    stick_node = doc.root("JoystickCanvas")
    stick_canvas = stick_node.add("Canvas", _renderMode=0, _sortingOrder=4, _scaleMode=1, _referenceResolution=[1080, 1920],
                                  _matchWidthOrHeight=0)
    joystick = stick_node.child("Joystick", size=(300, 300), pos=(0, -500))
    group = joystick.add("CanvasGroup")
    joystick.image((1, 1, 1, 0.25), sprite="Sprites/Circle")
    handle = joystick.child("Handle", size=(120, 120))
    handle_image = handle.image((1, 1, 1, 0.6), sprite="Sprites/Circle")
    joystick.add("JoystickInput", _canvas=ref(stick_canvas), _canvasGroup=ref(group), _handler=ref(handle_image), _range=120,
                 _deathZone=10)
    return ui_id


def arena():
    made = placeholder_pictures()
    backgrounds_rating, backgrounds_normal, _, _ = made
    scene = Scene()
    cam = scene.obj("Main Camera", 0, (PLAYER_AT[0], PLAYER_AT[1], -10), tag="MainCamera")
    scene.comp(cam, "Camera", orthographic=True, orthographicSize=CAMERA_SIZE, backgroundColor=[0.16, 0.2, 0.18, 1])
    camera = scene.comp(cam, "SnakeCamera", _speed=3)
    ui_cam = scene.obj("UiCamera", 0, (0, 0, -20), tag="UiCamera")
    scene.comp(ui_cam, "Camera", orthographic=True, orthographicSize=5, depth=1, clearFlags=4, cullingMask=0)

    background = scene.obj("Background", 0, (0, 0, 1), scale=(1.2, 1.2, 1))
    background_render = scene.comp(background, "SpriteRenderer", _sprite=picture(backgrounds_normal[0], 2),
                                   _sortingOrder=-10)

    snakes = scene.obj("Snakes")
    container = scene.transform(snakes)
    player = snake(scene, "PlayerSnake", PLAYER_AT, container, True)
    for i, at in enumerate(BOTS_AT):
        snake(scene, f"BotSnake{i + 1}", at, container, False)

    zone = scene.obj("DeathZoneCircle", 0, (0, 0, 0), layer=IGNORE_RAYCAST)
    sphere = scene.comp(zone, "SphereCollider", radius=CIRCLE_SIZE, isTrigger=True)
    circle = scene.comp(zone, "DeathZoneCircle", _startSize=CIRCLE_SIZE, _shrinkSpeed=SHRINK_SPEED, _colldier=ref(sphere))
    view = scene.obj("CircleView", zone["id"], layer=IGNORE_RAYCAST)
    area = scene.obj("Area", view["id"], (0, 0, 0.5), layer=IGNORE_RAYCAST)
    scene.comp(area, "SpriteRenderer", _sprite=sprite("Circle"), _color=[1, 1, 1, 0.35], _sortingOrder=-5)
    edge = scene.comp(view, "LineRenderer", _materials=[f"{MATERIALS}/Edge"], _startWidth=0.12, _endWidth=0.12,
                      _sortingOrder=-4)
    scene.comp(view, "DeathZoneCircleView", _maskMultiplier=2, _circle=ref(circle), _area=ref(scene.transform(area)),
               _render=ref(edge), _circleResolution=96)

    walls = scene.obj("Walls")
    for i in range(48):
        if i % 3 == 2:
            continue  # gaps in the ring
        angle = 2 * math.pi * i / 48
        block = scene.obj(f"Wall{i}", walls["id"], (WALL_RING * math.cos(angle), WALL_RING * math.sin(angle), 0),
                          rotation=(0, 0, math.degrees(angle)), scale=(0.5, 1.2, 0.6))
        scene.comp(block, "MeshFilter", _mesh="Cube")
        scene.comp(block, "MeshRenderer", _materials=[f"{MATERIALS}/Wall"])
        scene.comp(block, "BoxCollider")
        scene.comp(block, "SnakeBlock")

    fruit_colours = [[0.9, 0.2, 0.2, 1], [0.95, 0.6, 0.15, 1], [0.55, 0.3, 0.75, 1], [0.35, 0.75, 0.3, 1]]
    bonuses = scene.obj("Bonuses")
    for i, (capacity, respawn) in enumerate(BONUSES):
        angle = 2 * math.pi * (i + 0.5) / len(BONUSES)
        radius = BONUS_RING if i % 2 == 0 else BONUS_RING + 3
        bonus = scene.obj(f"Bonus{i + 1}", bonuses["id"], (radius * math.cos(angle), radius * math.sin(angle), 0),
                          scale=(0.5, 0.5, 0.5))
        scene.comp(bonus, "Rigidbody", mass=1, isKinematic=True, useGravity=False)
        collider = scene.comp(bonus, "BoxCollider", size=[1.6, 1.6, 2], isTrigger=True)
        shown = scene.obj("Picture", bonus["id"])
        render = scene.comp(shown, "SpriteRenderer", _sprite=sprite("Circle"), _color=fruit_colours[i % 4], _sortingOrder=2)
        scene.comp(bonus, "SnakeBonus", _capacity=capacity, _collider=ref(collider), _render=ref(render),
                   _activateTimer=respawn, _variants=[sprite("Circle"), sprite("Heart"), sprite("Hexagon")])

    master = scene.obj("SnakeLevelMaster")
    master_id = scene.id()
    ui_id = overlay(scene, master_id, made)
    master["components"].append({"type": "SnakeLevelMaster", "id": master_id, "fields": dict(
        _snakes=ref(container), _background=ref(background_render),
        _backgroundsRating=[picture(b, 2) for b in backgrounds_rating],
        _backgroundsNormal=[picture(b, 2) for b in backgrounds_normal],
        _crownPrefab=f"{PREFABS}/Crown", _snakeCoinPrefab=f"{PREFABS}/SnakeCoin",
        _colors=[{"ColorMainHex": a, "ColorExtraHex": b} for a, b in COLORS], _camera=ref(camera),
        _snakeCharacter=ref(player), _ui=ref(ui_id), _dropGemMin=1, _dropGemMax=4)})
    scene.comp(master, "SnakeComplication", _complicationNumber=0,
               _complicationData="Worm/Data/Snake/SnakeComplicationData", _levelMaster=ref(master_id))
    write("Scenes/Snake.json", scene.doc())


def joystick_script():
    """A player's game for the tests: the finger goes down below the middle after the countdown
    and circles there, so the snake crawls round and round until the game ends."""
    centre, reach = (270, 720), 80
    lines = [{"frame": 190, "type": "move", "x": centre[0] + reach, "y": centre[1]},
             {"frame": 190, "type": "down", "x": centre[0] + reach, "y": centre[1]}]
    for frame in range(192, 60 * 70, 2):
        angle = 3.0 * (frame - 190) / 60  # radians: about a turn every two seconds
        lines.append({"frame": frame, "type": "move", "x": round(centre[0] + reach * math.cos(angle)),
                      "y": round(centre[1] - reach * math.sin(angle))})
    path = ROOT.parent / "tests" / "fixtures" / "snake" / "ArenaCircles.input.jsonl"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("".join(json.dumps(line) + "\n" for line in lines))


if __name__ == "__main__":
    materials()
    part_template()
    coin_template()
    crown_template()
    arrow_template()
    bar_template()
    arena()
    joystick_script()
