#!/usr/bin/env python3
"""Writes the home scene and what it shows: the backdrop, the fruits (apple and melon) with their
faces and idling worms, the worm looks, the home window with its buttons, locks, chest bounce and
the three tiles (reward chest, snake attempts, no-ads offer), their animations and texts (English
and Russian).

Run from the repository root: python3 tools/make_home.py  (--check compares instead of writing)
"""
import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_heaven import ui  # noqa: E402
from make_judgement import INK, GOLDEN, POS, ROT, SCALE, key, png, sprite, state, texts, track  # noqa: E402
from make_worm_levels import Scene, ref, render, write_or_check  # noqa: E402
from ui_template import Document, call  # noqa: E402
from ui_template import ref as uiref  # noqa: E402

WINDOWS = "Worm/Prefabs/Windows/"
HOME_SCENE = "Worm/Prefabs/Scenes/HomeScene/"
SPRITES = "Worm/Sprites/Home/"
ANIMATIONS = "Worm/Animations/"
NO_ADS_PACK = "Worm/Data/Shop/Packs/pack_no_ads"
PRESS = "Worm/Data/Tweeners/ButtonScalePress"
SKY = (0.62, 0.85, 0.98, 1)
GREEN = (0.35, 0.75, 0.35, 1)
LOCK = (0.45, 0.45, 0.5, 1)
WHITE = (1, 1, 1, 1)
WORM_COLOURS = {"purple": (0.62, 0.38, 0.85), "green": (0.45, 0.82, 0.32), "yellow": (0.98, 0.85, 0.3),
                "orange": (0.98, 0.58, 0.25)}
# kind name, FruitsType number, body colour, body scale, leaf colour
FRUITS = [("Apple", 0, (0.9, 0.2, 0.2), (4.2, 4.0), (0.3, 0.7, 0.25)),
          ("Melon", 1, (0.95, 0.85, 0.4), (5.2, 3.8), (0.45, 0.65, 0.2))]
# where the worms stick out of the fruit, and their tilt
WORM_PLACES = [((-1.3, 1.2, -0.1), 25), ((1.4, 0.6, -0.1), -35), ((0.1, -1.3, -0.1), 180)]
# the worms' animator states and the sound each plays
WORM_ANIMATIONS = [("wiggle", "wormDrag"), ("peek", ""), ("laugh", "worm_laugh")]


# Pictures

def worm_picture(colour, width=48, height=112):
    """A standing worm: a rounded body with darker rings, two eyes near the top."""
    r, g, b = (int(c * 255) for c in colour)
    dark = (int(r * 0.65), int(g * 0.65), int(b * 0.65), 255)
    radius = width / 2
    pixels = []
    for y in range(height):
        row = []
        for x in range(width):
            cx, cy = x + 0.5 - radius, y + 0.5
            inside = abs(cx) <= radius and (radius <= cy <= height - radius or
                                              math.hypot(cx, cy - radius) <= radius or
                                              math.hypot(cx, cy - (height - radius)) <= radius)
            if not inside:
                row.append((0, 0, 0, 0))
                continue
            eye = min(math.hypot(cx - sx, cy - 20) for sx in (-9, 9))
            if eye < 4:
                row.append((20, 20, 30, 255))
            elif eye < 8:
                row.append((255, 255, 255, 255))
            elif abs(cx) > radius - 3 or (y > 40 and (y // 10) % 2 == 1 and abs(cx) < radius - 6):
                row.append(dark)
            else:
                row.append((r, g, b, 255))
        pixels.append(row)
    return png(pixels, width, height)


def pictures():
    return {f"{SPRITES}worm_{name}.png": worm_picture(colour) for name, colour in WORM_COLOURS.items()}


# Animations

def worm_controller():
    body = "Body"
    return {"defaultState": "idle", "states": [
        state("idle", 1, [track(body, POS, [key(0, (0, 0, 0))])], loop=True),
        state("wiggle", 1.2, [track(body, ROT, [key(0, (0, 0, 0)), key(0.3, (0, 0, 12)), key(0.6, (0, 0, -12)),
                                                key(0.9, (0, 0, 8)), key(1.2, (0, 0, 0))])]),
        state("peek", 1.6, [track(body, POS, [key(0, (0, 0, 0)), key(0.4, (0, -0.6, 0)), key(1.2, (0, -0.6, 0)),
                                              key(1.6, (0, 0, 0))])]),
        state("laugh", 1.0, [track(body, SCALE, [key(0, (1, 1, 1)), key(0.2, (1.1, 0.9, 1)), key(0.4, (0.95, 1.08, 1)),
                                                 key(0.6, (1.1, 0.9, 1)), key(1.0, (1, 1, 1))])]),
    ]}


def face_controller():
    return {"defaultState": "idle", "states": [
        state("idle", 3, [track("EyeL", SCALE, [key(0, (0.7, 0.7, 1)), key(2.8, (0.7, 0.7, 1)), key(2.9, (0.7, 0.1, 1)),
                                                key(3, (0.7, 0.7, 1))]),
                          track("EyeR", SCALE, [key(0, (0.7, 0.7, 1)), key(2.8, (0.7, 0.7, 1)), key(2.9, (0.7, 0.1, 1)),
                                                key(3, (0.7, 0.7, 1))])], loop=True)]}


def chest_button_controller():
    icon = "Icon"
    return {"defaultState": "Idle", "states": [
        state("Idle", 1, [track(icon, SCALE, [key(0, (1, 1, 1))]), track(icon, ROT, [key(0, (0, 0, 0))])], loop=True),
        state("Jump", 1.2, [track(icon, SCALE, [key(0, (1, 1, 1)), key(0.15, (1.15, 0.85, 1)), key(0.35, (0.9, 1.15, 1)),
                                                key(0.55, (1, 1, 1)), key(1.2, (1, 1, 1))]),
                            track(icon, ROT, [key(0, (0, 0, 0)), key(0.35, (0, 0, 8)), key(0.55, (0, 0, -8)),
                                              key(0.75, (0, 0, 0)), key(1.2, (0, 0, 0))])], loop=True),
    ]}


# The scene

def fruit(name, body_colour, body_scale, leaf_colour):
    scene = Scene()
    root = scene.obj("HomeFruit" + name)
    body = scene.obj("Body", root["id"], (0, 0, 0), scale=(body_scale[0], body_scale[1], 1))
    scene.comp(body, "SpriteRenderer", _sprite=sprite("Sprites/Circle"), _color=list(body_colour) + [1],
               _sortingOrder=0)
    shine = scene.obj("Shine", root["id"], (-0.9, 0.8, -0.01), scale=(0.8, 0.5, 1))
    scene.comp(shine, "SpriteRenderer", _sprite=sprite("Sprites/Circle"), _color=[1, 1, 1, 0.45], _sortingOrder=1)
    stem = scene.obj("Stem", root["id"], (0, body_scale[1] / 2 + 0.2, 0.01), scale=(0.2, 0.7, 1))
    scene.comp(stem, "SpriteRenderer", _sprite=sprite("Sprites/Square"), _color=[0.45, 0.3, 0.15, 1], _sortingOrder=-1)
    leaf = scene.obj("Leaf", root["id"], (0.5, body_scale[1] / 2 + 0.3, 0.01), (0, 0, -30), scale=(0.9, 0.5, 1))
    scene.comp(leaf, "SpriteRenderer", _sprite=sprite("Sprites/Diamond"), _color=list(leaf_colour) + [1],
               _sortingOrder=-1)
    face = scene.obj("Face", root["id"], (0, 0.1, -0.02))
    for side, x in (("EyeL", -0.6), ("EyeR", 0.6)):
        eye = scene.obj(side, face["id"], (x, 0.3, 0), scale=(0.7, 0.7, 1))
        scene.comp(eye, "SpriteRenderer", _sprite=sprite("Sprites/Circle"), _color=[1, 1, 1, 1], _sortingOrder=2)
        pupil = scene.obj("Pupil", eye["id"], (0, -0.1, -0.01), scale=(0.5, 0.5, 1))
        scene.comp(pupil, "SpriteRenderer", _sprite=sprite("Sprites/Circle"), _color=[0.1, 0.1, 0.15, 1],
                   _sortingOrder=3)
    mouth = scene.obj("Mouth", face["id"], (0, -0.55, 0), scale=(0.8, 0.35, 1))
    scene.comp(mouth, "SpriteRenderer", _sprite=sprite("Sprites/FaceHappy"), _color=[0.3, 0.05, 0.05, 1],
               _sortingOrder=2)
    face_animator = scene.comp(face, "Animator", _controller=ANIMATIONS + "HomeFruitFace")
    worms = []
    for index, (position, tilt) in enumerate(WORM_PLACES):
        x, y, z = position
        worm = scene.obj(f"Worm{index + 1}", root["id"], (x * body_scale[0] / 4, y * body_scale[1] / 4, z), (0, 0, tilt))
        worm_body = scene.obj("Body", worm["id"], (0, 0, 0))
        look = scene.obj("Look", worm_body["id"], (0, 0.9, 0), scale=(1.1, 1.1, 1))
        renderer = scene.comp(look, "SpriteRenderer", _sprite=sprite(SPRITES + "worm_purple"), _sortingOrder=-2)
        animator = scene.comp(worm, "Animator", _controller=ANIMATIONS + "HomeWorm")
        worms.append(ref(scene.comp(worm, "HomeWorm", _wormSprite=ref(renderer), _animator=ref(animator),
                                    _animations=[{"Name": n, "Audio": a} for n, a in WORM_ANIMATIONS],
                                    _body=ref(worm_body["id"]))))
    scene.comp(root, "HomeFruit", _face=ref(face_animator), _worms=worms)
    return scene.doc()


def home_scene():
    scene = Scene()
    cam = scene.obj("Main Camera", 0, (0, 0, -10), tag="MainCamera")
    camera = scene.comp(cam, "Camera", orthographic=True, orthographicSize=10, depth=0, backgroundColor=list(SKY))
    master = scene.obj("HomeLevelMaster")
    backdrop = scene.obj("Background", master["id"], (0, 0, 5), scale=(14, 22, 1))
    background = scene.comp(backdrop, "SpriteRenderer", _sprite=sprite("Sprites/Square"), _color=list(SKY),
                            _sortingOrder=-100)
    for i, (x, y, sx, sy, colour) in enumerate(((-4, -8.5, 12, 7, (0.45, 0.78, 0.4)), (5, -9, 12, 6, (0.38, 0.7, 0.35)),
                                                (-3.5, 6.5, 3.2, 1.4, (1, 1, 1)), (3.8, 7.5, 2.6, 1.1, (1, 1, 1)))):
        hill = scene.obj(f"Scenery{i + 1}", master["id"], (x, y, 4), scale=(sx, sy, 1))
        scene.comp(hill, "SpriteRenderer", _sprite=sprite("Sprites/Circle"), _color=list(colour) + [1],
                   _sortingOrder=-90)
    scene.comp(master, "HomeLevelMaster", Background=ref(background))
    container = scene.obj("FruitContainer", 0, (0, 1.2, 0))
    screen = scene.obj("HomeScreen")
    screen_id = scene.comp(screen, "HomeScreen", _camera=ref(camera),
               _fruits=[{"_fruitPrefab": HOME_SCENE + "HomeFruit" + name,
                         "_fruitBack": sprite("Sprites/Circle"), "_type": number}
                        for name, number, _, _, _ in FRUITS],
               _worms=[sprite(SPRITES + "worm_" + name) for name in WORM_COLOURS],
               _container=ref(scene.transform(container)))
    from make_new_year import home_worms  # noqa: E402 (it builds on this tool)
    home_worms(scene, screen_id)
    from make_services import scene_ads  # noqa: E402 (it builds on this tool)
    scene_ads(scene, [("home_billboard", (0, 5.6, 0.5), (3.2, 1.6))])
    return scene.doc()


# The window

def label(node, key_text, size=40, colour=WHITE, inset=6):
    return node.fill("Label", inset).text("", size, colour, key=key_text)


def round_button(parent, name, anchor, pos, colour, target, operation, key_text, size=190, icon=None):
    node = parent.child(name, anchor, size=(size, size), pos=pos)
    node.image(colour, "Sprites/Circle", raycast=True)
    node.button(target, operation)
    if icon:
        node.child("Icon", (0.5, 0.6), size=(size * 0.55, size * 0.55)).image(WHITE, icon)
    node.child("Label", (0.5, 0), pivot=(0.5, 1), size=(size + 80, 60), pos=(0, 4)).text("", 34, WHITE,
                                                                                        key=key_text)
    return node


def scene_button(parent, name, anchor, pos, colour, target, operation, key_text):
    """A heaven or hell button: a tween button with its unlocked and locked looks."""
    node = parent.child(name, anchor, size=(230, 230), pos=pos)
    node.image((0, 0, 0, 0), raycast=True)
    click = node.add("ClickTweenerPlayUi", _data=PRESS, _onClickEvent=True, _event=call(target, operation))
    unlock = node.fill("UnLock")
    unlock.image(colour, "Sprites/Circle")
    unlock.child("Label", (0.5, 0), pivot=(0.5, 1), size=(300, 60), pos=(0, 4)).text("", 38, WHITE, key=key_text)
    lock = node.fill("Lock", active=False)
    lock.image(LOCK, "Sprites/Circle")
    lock.child("Padlock", (0.5, 0.6), size=(110, 110)).image(WHITE, "Worm/Sprites/Minigames/Lock")
    title = lock.child("Title", (0.5, 0), pivot=(0.5, 1), size=(320, 90), pos=(0, 4)).text("", 28, WHITE)
    return node, click, unlock, lock, title


def dot(parent, name="Dot", size=70):
    holder = parent.child(name, (1, 1), size=(size, size), pos=(-size / 3, -size / 3))
    mark = holder.child("Mark", (0.5, 0.5), size=(size, size))
    mark.image((0.9, 0.15, 0.15, 1), "Sprites/Circle")
    count = mark.fill("Count").text("", 40)
    return holder.add("NotificationDot", _dot=uiref(mark.id), _title=uiref(count))


def tile(parent, name, pos, colour):
    node = parent.child(name, (0.5, 0), size=(280, 280), pos=pos)
    node.image(colour, "Sprites/Panel", raycast=True, _type=1)
    return node


def fill_bar(parent, colour):
    back = parent.child("Bar", (0.5, 0), size=(240, 36), pos=(0, 48))
    back.image((0, 0, 0, 0.4), "Sprites/Square")
    return back.fill("Fill", 4).image(colour, "Sprites/Square", _type=3, _fillMethod=0, _fillAmount=0)


def chest_tile(parent):
    node = tile(parent, "ChestTile", (-330, 600), (0.55, 0.35, 0.2, 0.95))
    node.child("Icon", (0.5, 0.62), size=(170, 170)).image(WHITE, "Worm/Sprites/Shop/pack_chest")
    bar = fill_bar(node, (1, 0.8, 0.25, 1))
    back = node.fill("Back")
    back.image((0, 0, 0, 0), raycast=True)
    ads = node.child("ButtonAds", (0.5, 1), size=(220, 80), pos=(0, -10))
    ads.image(GREEN, "Sprites/Panel", raycast=True, _type=1)
    label(ads, "window_home_chest_ads", 34)
    get = node.child("ButtonGet", (0.5, 1), size=(220, 80), pos=(0, -10), active=False)
    get.image((1, 0.7, 0.2, 1), "Sprites/Panel", raycast=True, _type=1)
    label(get, "window_home_chest_get", 34)
    chest = node.add("HomeChest", _buttonAds=uiref(ads.id), _buttonGet=uiref(get.id), _fillBar=uiref(bar),
                     _button=uiref(back.id))
    back.button(chest, "OnClickBack")
    ads.button(chest, "OnClickAds")
    get.button(chest, "OnClickGet")
    back.record["active"] = False
    return chest


def snake_tile(parent, window_id):
    node = tile(parent, "SnakeTile", (0, 600), (0.2, 0.5, 0.3, 0.95))
    node.button(window_id, "OnClickGames")
    node.child("Icon", (0.5, 0.62), size=(170, 170)).image(WHITE, "Worm/Sprites/Minigames/Snake")
    node.child("Name", (0.5, 1), pivot=(0.5, 1), size=(280, 60), pos=(0, -10)).text("", 36, WHITE,
                                                                                  key="window_minigames_snake")
    bar = fill_bar(node, (0.5, 0.95, 0.45, 1))
    title = node.child("Time", (0.5, 0), pivot=(0.5, 0), size=(280, 40), pos=(0, 4)).text("", 30, WHITE)
    dot_id = dot(node)
    lock = node.fill("Lock", active=False)
    lock.image((0.15, 0.12, 0.2, 0.85), "Sprites/Panel", _type=1)
    lock.child("Padlock", (0.5, 0.62), size=(120, 120)).image(WHITE, "Worm/Sprites/Minigames/Lock")
    lock_title = lock.child("Title", (0.5, 0.2), size=(280, 100)).text("", 30, GOLDEN)
    node.add("HomeSnake", _dot=uiref(dot_id), _title=uiref(title), _bar=uiref(bar), _lock=uiref(lock.id),
             _titleLock=uiref(lock_title))


def ads_offer(parent):
    holder = parent.child("AdsOffer", (0.5, 0), size=(280, 280), pos=(330, 600))
    root = holder.fill("Badge")
    root.image((0.95, 0.35, 0.35, 0.95), "Sprites/Panel", raycast=True, _type=1)
    root.child("Icon", (0.5, 0.6), size=(170, 170)).image(WHITE, "Worm/Sprites/Shop/pack_no_ads")
    root.child("Name", (0.5, 1), pivot=(0.5, 1), size=(280, 60), pos=(0, -10)).text("", 36, WHITE, key="no_ads")
    title = root.child("Countdown", (0.5, 0), pivot=(0.5, 0), size=(280, 60), pos=(0, 12)).text("", 40, GOLDEN)
    offer = holder.add("HomeAdsOffer", _pack=NO_ADS_PACK, _packSecond=NO_ADS_PACK, _title=uiref(title),
                       _root=uiref(root.id))
    root.button(offer, "Buy")


def new_year_slot(parent):
    """The slot of the seasonal event's home button: the event's button is placed under it."""
    return parent.child("HomeNewYearEvent", (0, 0.5), size=(200, 200), pos=(190, -60))


def window_home():
    doc = Document()
    window = doc.window("WindowHome")
    window_id = window.add("WindowHome")
    safe = window.fill("Safe")
    safe.add("WindowBannerResizer", _rect=uiref(safe.rect))
    header = safe.child("Header", (0.5, 1), size=(760, 150), pos=(0, -150))
    header.image((0.15, 0.25, 0.5, 0.8), "Sprites/Panel", _type=1)
    level_text = header.fill("LevelText", 10).text("", 64, WHITE)
    round_button(safe, "Settings", (1, 1), (-85, -105), (0.5, 0.5, 0.6, 1), window_id, "OnClickSettings",
                            "settings", size=110)
    promo = safe.child("PromoPlace", (0.5, 0.5), size=(200, 200), pos=(0, 560))
    slot = new_year_slot(safe)
    from make_new_year import home_button  # noqa: E402 (it builds on this tool)
    home_button(slot, size=(200, 200))

    _, heaven_click, heaven_unlock, heaven_lock, heaven_title = scene_button(
        safe, "Heaven", (0, 0.5), (190, 600), (0.55, 0.8, 1, 1), window_id, "OnClickHeaven", "heaven")
    _, hell_click, hell_unlock, hell_lock, hell_title = scene_button(
        safe, "Hell", (0, 0.5), (190, 260), (0.9, 0.3, 0.25, 1), window_id, "OnClickHell", "hell")
    round_button(safe, "Map", (1, 0.5), (-150, 560), (0.95, 0.75, 0.3, 1), window_id, "OnClickMap",
                 "window_home_map", icon="Sprites/Star")
    games = round_button(safe, "Minigames", (1, 0.5), (-150, 320), (0.3, 0.7, 0.35, 1), window_id, "OnClickMinigames",
                         "window_minigames_title", icon="Worm/Sprites/Minigames/SnakeRating")
    games_dot = dot(games)
    round_button(safe, "Daily", (1, 0.5), (-150, 80), (0.9, 0.45, 0.3, 1), window_id, "OnClickDaily",
                 "window_minigames_daily", icon="Worm/Sprites/Minigames/Daily")

    play = safe.child("Play", (0.5, 0), size=(520, 170), pos=(0, 360))
    play.image(GREEN, "Sprites/Panel", raycast=True, _type=1)
    play.button(window_id, "OnClickPlay")
    label(play, "play", 72)
    shop = round_button(safe, "Shop", (0.5, 0), (-300, 160), (0.95, 0.8, 0.35, 1), window_id, "OnClickShop", "shop",
                        size=170, icon="Worm/Sprites/Shop/pack_gold")
    chest_button = round_button(safe, "Chest", (0.5, 0), (300, 160), (0.75, 0.5, 0.3, 1), window_id, "OnClickChest",
                                "shop_tab_chests", size=170, icon="Worm/Sprites/Shop/pack_chest")
    chest_animator = chest_button.add("Animator", _controller=ANIMATIONS + "HomeChestButton")
    tiles = safe.fill("Tiles")
    chest = chest_tile(tiles)
    snake_tile(tiles, window_id)
    ads_offer(tiles)
    [component] = [c for c in doc.objects[0]["components"] if c["id"] == window_id]
    component["fields"].update(
        _hellButton=uiref(hell_click), _hellButtonLock=uiref(hell_lock.id), _hellButtonUnLock=uiref(hell_unlock.id),
        _hellLockTitle=uiref(hell_title), _heavenButton=uiref(heaven_click),
        _heavenButtonLock=uiref(heaven_lock.id), _heavenButtonUnLock=uiref(heaven_unlock.id),
        _heavenLockTitle=uiref(heaven_title), _homeNewYearEvent=uiref(slot.id), _promoPlace=uiref(promo.rect),
        _shopButton=uiref(shop.id), _chestAnimator=uiref(chest_animator), _chest=uiref(chest),
        _gamesDot=uiref(games_dot), _levelText=uiref(level_text))
    return doc


TEXTS = {
    "window_home_map": ("Map", "Карта"),
    "window_home_chest_ads": ("Watch", "Смотреть"),
    "window_home_chest_get": ("Take", "Забрать"),
}


def outputs():
    files = {"Scenes/Home.json": render(home_scene()), WINDOWS + "WindowHomePrefab.json": ui(window_home())}
    for name, _, body, scale, leaf in FRUITS:
        files[f"{HOME_SCENE}HomeFruit{name}.json"] = render(fruit(name, body, scale, leaf))
    files[ANIMATIONS + "HomeWorm.json"] = render(worm_controller())
    files[ANIMATIONS + "HomeFruitFace.json"] = render(face_controller())
    files[ANIMATIONS + "HomeChestButton.json"] = render(chest_button_controller())
    for name in WORM_COLOURS:
        files[f"{SPRITES}worm_{name}.json"] = json.dumps({"_pixelsPerUnit": 64})
    files["Worm/Data/Localization/English.json"] = texts("Worm/Data/Localization/English.json", 0, TEXTS)
    files["Worm/Data/Localization/Russian.json"] = texts("Worm/Data/Localization/Russian.json", 1, TEXTS)
    return files


def main(argv):
    return write_or_check(outputs, argv, "tools/make_home.py", pictures)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
