#!/usr/bin/env python3
"""Writes the heaven scene and what it shows: the three circles of heaven with their build places,
the three buildings, the shine over a new building, the heaven window with its building bubbles,
the heaven shop and its rows, the building card, the collection windows and their card, the heaven
tutorial assistant, the heaven data (buildings, butterflies, rarities, circles, prices) and their
texts (English and Russian).

Run from the repository root: python3 tools/make_heaven.py  (--check compares instead of writing)
"""
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_judgement import INK, GOLDEN, SCALE, key, sprite, state, texts, track  # noqa: E402
from make_services import scene_ads  # noqa: E402
from make_worm_levels import Scene, ref, render, write_or_check  # noqa: E402
from ui_template import Document, showcase_scene  # noqa: E402
from ui_template import ref as uiref  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent / "assets"
WINDOWS = "Worm/Prefabs/Windows/"
PARTS = "Worm/Prefabs/Windows/Heaven/"
HEAVEN_SCENE = "Worm/Prefabs/Scenes/HeavenScene/"
DATA = "Worm/Data/Heaven/"
CIRCLE_DISTANCE = 13
SKY = (0.72, 0.84, 1.0, 1)
CLOUD = (1, 1, 1, 0.95)
GREEN = (0.35, 0.75, 0.35, 1)
LOCK = (0.45, 0.45, 0.5, 1)

# id, place, unlocking level, price, colours (walls, roof)
BUILDINGS = [
    ("heaven_building_3", 1, 0, 400, (0.98, 0.93, 0.75), (0.95, 0.7, 0.3)),
    ("heaven_building_1", 2, 1, 0, (0.85, 0.92, 1.0), (0.45, 0.6, 0.95)),
    ("heaven_building_2", 3, 2, 250, (0.95, 0.85, 0.95), (0.8, 0.45, 0.8)),
]
# where the places stand in the first circle
PLACES = {1: (-3.4, -6.2), 2: (3.4, -6.2), 3: (0, 3.6)}
# id, rarity, circle, category, source, colour
BUTTERFLIES = [
    ("butterfly_1", 0, 0, 0, 0, (0.95, 0.8, 0.3)),
    ("butterfly_2", 1, 0, 0, 0, (0.4, 0.8, 1)),
    ("butterfly_6", 1, 0, 0, 0, (0.5, 0.95, 0.7)),
    ("butterfly_3", 2, 1, 0, 0, (0.6, 0.4, 1)),
    ("butterfly_4", 3, 1, 0, 0, (1, 0.3, 0.5)),
    ("butterfly_5", 4, 2, 0, 0, (1, 0.85, 0.1)),
    ("butterfly_funny_1", 0, 0, 1, 0, (0.3, 1, 0.4)),
    ("butterfly_event_1", 3, 0, 2, 1, (0.95, 0.35, 0.25)),
]
RARITIES = ["Cute", "Awesome", "Rare", "Epic", "Mythic"]
RARITY_COLOURS = [(0.75, 0.75, 0.8), (0.45, 0.85, 0.45), (0.35, 0.6, 1), (0.7, 0.4, 0.95), (1, 0.7, 0.2)]
DROPS = [50.0, 25.0, 15.0, 8.0, 2.0]


# The scene

def building(name, walls, roof):
    scene = Scene()
    root = scene.obj(name)
    body = scene.obj("Walls", root["id"], (0, 0.9, 0.02), scale=(2.4, 1.8, 1))
    scene.comp(body, "SpriteRenderer", _sprite=sprite("Sprites/Square"), _color=list(walls) + [1], _sortingOrder=-5)
    top = scene.obj("Roof", root["id"], (0, 2.3, 0.01), scale=(3, 1.2, 1))
    scene.comp(top, "SpriteRenderer", _sprite=sprite("Sprites/Triangle"), _color=list(roof) + [1], _sortingOrder=-4)
    for i, x in enumerate((-0.7, 0, 0.7)):
        column = scene.obj(f"Column{i + 1}", root["id"], (x, 0.8, 0), scale=(0.25, 1.5, 1))
        scene.comp(column, "SpriteRenderer", _sprite=sprite("Sprites/Square"), _color=[1, 1, 1, 1], _sortingOrder=-3)
    door = scene.obj("Door", root["id"], (0, 0.45, -0.01), scale=(0.5, 0.9, 1))
    scene.comp(door, "SpriteRenderer", _sprite=sprite("Sprites/Circle"), _color=list(roof) + [1], _sortingOrder=-2)
    center = scene.obj("Center", root["id"], (0, 1.3, 0))
    bubble = scene.obj("Bubble", root["id"], (0, 3.4, 0))
    scene.comp(root, "Scenes.HeavenScene.HeavenBuilding", _center=ref(scene.transform(center)),
               _bubble=ref(scene.transform(bubble)))
    return scene.doc()


def shine():
    scene = Scene()
    root = scene.obj("HeavenShine")
    star = scene.obj("Star", root["id"], (0, 0, -0.5), scale=(3.5, 3.5, 1))
    scene.comp(star, "SpriteRenderer", _sprite=sprite("Sprites/Star"), _color=[1, 0.95, 0.6, 0.9], _sortingOrder=30)
    scene.comp(root, "ParticleSystem")
    return scene.doc()


def cloud(scene, parent, name, pos, scale, order=-20):
    node = scene.obj(name, parent, pos, scale=scale)
    scene.comp(node, "SpriteRenderer", _sprite=sprite("Sprites/Circle"), _color=list(CLOUD), _sortingOrder=order)
    return node


def heaven_scene():
    scene = Scene()
    cam = scene.obj("Main Camera", 0, (0, 0, -10), tag="MainCamera")
    scene.comp(cam, "Camera", orthographic=True, orthographicSize=11.5, depth=0, backgroundColor=list(SKY))
    circles_root = scene.obj("Circles")
    circles = []
    places = []
    for index, (tint, floor) in enumerate((((1, 0.97, 0.8), (0.98, 0.98, 1)), ((0.85, 0.95, 1), (0.92, 0.96, 1)),
                                          ((1, 0.88, 0.95), (1, 0.95, 0.98)))):
        circle = scene.obj(f"Circle{index + 1}", circles_root["id"], (index * CIRCLE_DISTANCE, 0, 0),
                           active=index == 0)
        glow = scene.obj("Glow", circle["id"], (0, 8.5, 2), scale=(9, 5, 1))
        scene.comp(glow, "SpriteRenderer", _sprite=sprite("Sprites/Circle"), _color=list(tint) + [1], _sortingOrder=-40)
        ground = scene.obj("Ground", circle["id"], (0, -9.5, 1), scale=(15, 6, 1))
        scene.comp(ground, "SpriteRenderer", _sprite=sprite("Sprites/Circle"), _color=list(floor) + [1],
                   _sortingOrder=-30)
        for i, (x, y, s) in enumerate(((-4.5, 6, 2.2), (4.2, 4.5, 2.6), (-3.8, -1.5, 1.8), (4.6, -2.2, 2))):
            cloud(scene, circle["id"], f"Cloud{i + 1}", (x, y, 1.5), (s * 1.6, s, 1))
        sign = scene.obj("Sign", circle["id"], (0, 10, 0.5), scale=(0.9, 0.9, 1))
        scene.comp(sign, "SpriteRenderer", _sprite=sprite("Sprites/Star"), _color=[1, 0.85, 0.3, 1], _sortingOrder=-10)
        if index == 0:
            for number, (x, y) in PLACES.items():
                base = cloud(scene, circle["id"], f"PlaceCloud{number}", (x, y - 0.2, 0.8), (4.2, 1.6, 1), order=-8)
                place = scene.obj(f"BuildPlace{number}", circle["id"], (x, y, 0))
                places.append({"BuildingLevel": number, "Place": ref(scene.transform(place))})
        circles.append(ref(circle["id"]))
        if index == 0:
            first_circle = circle
    butterflies = scene.obj("ButterflyContainer", 0, (0, 0, -1))
    master = scene.obj("HeavenLevelMaster")
    area = scene.comp(master, "HeavenBuildingArea", _buildingPlaces=places)
    scene.comp(master, "HeavenLevelMaster", _buildingArea=ref(area), _shineEffectPrefab=HEAVEN_SCENE + "HeavenShine",
               _butterflyContainer=ref(scene.transform(butterflies)), _circles=circles)
    from make_new_year import circle_hook  # noqa: E402 (it builds on this tool)
    circle_hook(scene, "NewYearEventHeaven", scene.transform(first_circle))
    scene_ads(scene, [("heaven_billboard", (3.6, 7.5, 0.3), (4, 2))])
    return scene.doc()


# Windows

def text_button(parent, name, anchor, size, pos, colour, target, operation, key=None, label="", font=44,
                active=True, shape="Sprites/Panel"):
    node = parent.child(name, anchor, size=size, pos=pos, active=active)
    node.image(colour, shape, raycast=True, **({"_type": 1} if shape == "Sprites/Panel" else {}))
    node.button(target, operation)
    node.fill("Label", 6).text(label, font, INK if colour[0] > 0.6 else (1, 1, 1, 1), key=key)
    return node


def window_heaven():
    doc = Document()
    window = doc.window("WindowHeaven")
    window_id = window.add("WindowHeaven")
    # Only the buttons take the pointer: the middle stays the scene's (and the new-butterfly
    # presentation's, shown beneath this window).
    bubbles = window.fill("BubbleContainer")
    frame = window.fill("Frame")
    bar = frame.child("LevelBar", (0.5, 1), size=(560, 150), pos=(0, -120))
    bar.image((0.2, 0.3, 0.55, 0.75), "Sprites/Panel", _type=1)
    bar.child("Star", (0, 0.5), size=(110, 110), pos=(70, 0)).image((1, 0.85, 0.3, 1), "Sprites/Star")
    level = bar.child("Level", (0, 0.5), size=(110, 110), pos=(70, 0)).text("1", 52, INK)
    bar.child("Title", (0.5, 1), pivot=(0.5, 1), size=(380, 60), pos=(50, -10)).text("", 38, (1, 1, 1, 1),
                                                                                    key="window_heaven_level")
    back = bar.child("Back", (0.5, 0), pivot=(0.5, 0), size=(360, 40), pos=(50, 24))
    back.image((0.1, 0.1, 0.2, 0.8), "Sprites/Square")
    fill = back.child("Fill", (0, 0.5), pivot=(0, 0.5), size=(0, 30), pos=(5, 0))
    fill.image((1, 0.85, 0.35, 1), "Sprites/Square")
    fill_id = bar.add("FillRectTransformUi", _rect=uiref(fill.rect), _fillMax=350)

    arrows = frame.fill("CircleButtons")
    prev = text_button(arrows, "Prev", (0, 0.5), (120, 160), (80, 0), (1, 1, 1, 0.9), window_id, "OnClickPrevCircle",
                       label="<", font=72)
    nxt = arrows.child("Next", (1, 0.5), size=(120, 160), pos=(-80, 0))
    open_arrow = text_button(nxt, "Open", (0.5, 0.5), (120, 160), (0, 0), (1, 1, 1, 0.9), window_id,
                             "OnClickNextCircle", label=">", font=72)
    lock_arrow = text_button(nxt, "Lock", (0.5, 0.5), (120, 160), (0, 0), LOCK, window_id,
                             "OnClickNextCircleLockArrow", label="?", font=64, active=False)
    lock_bubble = nxt.child("LockBubble", (0.5, 0.5), pivot=(1, 0.5), size=(420, 150), pos=(-80, 0), active=False)
    lock_bubble.image((1, 1, 1, 0.95), "Sprites/Panel", _type=1)
    lock_title = lock_bubble.fill("Text", 16).text("", 34, INK, outlined=False)

    play = text_button(frame, "Play", (0.5, 0), (420, 150), (0, 140), GREEN, window_id, "OnClickPlay", key="play",
                       font=56)
    home = text_button(frame, "Home", (0, 0), (150, 150), (110, 140), (0.95, 0.8, 0.35, 1), window_id, "OnClickHome",
                       key="home", font=30, shape="Sprites/Circle")
    collection = text_button(frame, "Collection", (1, 0), (170, 170), (-110, 330), (0.95, 0.6, 0.85, 1), window_id,
                             "OnClickCollection", key="window_heaven_collection", font=26, shape="Sprites/Circle")
    collection_pulse = collection.add("PulsingEffectObject")
    build = text_button(frame, "BuildStart", (1, 0), (170, 170), (-110, 140), (0.55, 0.8, 1, 1), window_id,
                        "OnClickBuild", key="window_heaven_build", font=28, shape="Sprites/Circle")
    build_pulse = build.add("PulsingEffectObject")
    build_end = text_button(window, "BuildEnd", (1, 0), (170, 170), (-110, 140), (0.95, 0.45, 0.4, 1), window_id,
                            "OnClickBuild", key="window_heaven_build_end", font=28, active=False,
                            shape="Sprites/Circle")
    doc.objects[0]["components"][-1]["fields"].update(
        _window=uiref(frame.rect), _buildStartButton=uiref(build.id), _buildEndButton=uiref(build_end.id),
        _levelBar=uiref(bar.id), _titleLevel=uiref(level), _fill=uiref(fill_id), _boubleContainer=uiref(bubbles.rect),
        _buildingOverview=PARTS + "WindowHeavenBuildingOverview", _circleButtons=uiref(arrows.id),
        _buttonNext=uiref(nxt.id), _buttonNextOpen=uiref(open_arrow.id), _buttonNextLock=uiref(lock_arrow.id),
        _buttonNextLockBubble=uiref(lock_bubble.id), _buttonNextLockTitle=uiref(lock_title),
        _buttonPrev=uiref(prev.id), _collectionButtonPulsing=uiref(collection_pulse),
        _buildStartButtonPulsing=uiref(build_pulse))
    return doc


def building_overview():
    doc = Document()
    root = doc.root("WindowHeavenBuildingOverview", (0.5, 0.5), (0.5, 0.5), size=(0, 0))
    root_id = root.add("WindowHeavenBuildingOverview")
    bubble = root.child("Bubble", size=(200, 200), active=False)
    bubble.image((1, 1, 1, 0.95), "Sprites/Circle", raycast=True)
    bubble.button(root_id, "OnClickBubble")
    available = bubble.fill("Available")
    available.child("Plus", size=(110, 110)).image(GREEN, "Sprites/Diamond")
    available.child("Label", (0.5, 0), pivot=(0.5, 0), size=(200, 50), pos=(0, 14)).text("", 30, INK,
                                                                                       key="window_heaven_build")
    locked = bubble.fill("NoAvailable", active=False)
    locked.child("Lock", (0.5, 0.5), size=(90, 90), pos=(0, 30)).image(LOCK, "Sprites/Hexagon")
    lock_title = locked.child("Title", (0.5, 0), pivot=(0.5, 0), size=(190, 80), pos=(0, 20)).text("", 26, INK)
    dot = bubble.child("Dot", (1, 1), size=(50, 50), pos=(-30, -30))
    dot_image = dot.child("Mark", size=(50, 50))
    dot_image.image((0.95, 0.25, 0.2, 1), "Sprites/Circle")
    dot_id = dot.add("NotificationDotExtendedBooleanListItem", _dot=uiref(dot_image.id), _key=6)
    doc.objects[0]["components"][-1]["fields"].update(
        _bubbleRoot=uiref(bubble.id), _availableContainer=uiref(available.id), _titleLock=uiref(lock_title),
        _noAvailableContainer=uiref(locked.id), _notificationDot=uiref(dot_id))
    return doc


def window_shop():
    doc = Document()
    window = doc.window("WindowHeavenShop")
    window_id = window.add("WindowHeavenShop")
    root = window.child("Root", (0.5, 0.5), size=(0, 0))
    container = root.child("Container", (0.5, 0.5), pivot=(0.5, 0), size=(760, 0))
    container.add("VerticalLayoutGroup", _spacing=14, _childAlignment=7, _childControlWidth=True,
                  _childControlHeight=False, _childForceExpandWidth=True, _childForceExpandHeight=False,
                  _padding={"left": 20, "right": 20, "top": 20, "bottom": 20})
    container.add("ContentSizeFitter", _horizontalFit=0, _verticalFit=2)
    container.image((0.2, 0.3, 0.55, 0.9), "Sprites/Panel", raycast=True, _type=1)
    close = container.child("Close", (0.5, 1), size=(0, 90))
    close.image((0, 0, 0, 0), raycast=False)
    button = close.child("X", (1, 0.5), size=(90, 90), pos=(-45, 0))
    button.image((0.85, 0.3, 0.3, 1), "Sprites/Circle", raycast=True)
    button.button(window_id, "Close")
    button.fill("Label").text("X", 48)
    close.child("Title", (0, 0.5), pivot=(0, 0.5), size=(500, 80), pos=(20, 0)).text("", 44, GOLDEN,
                                                                                   key="window_heaven_shop_title",
                                                                                   align=3)
    doc.objects[0]["components"][-1]["fields"].update(
        _itemPrefab=PARTS + "WindowHeavenShopItem", _container=uiref(container.rect), _root=uiref(root.rect),
        _closeButton=uiref(close.rect))
    return doc


def shop_item():
    doc = Document()
    root = doc.root("WindowHeavenShopItem", (0.5, 0.5), (0.5, 0.5), size=(720, 170))
    root_id = root.add("WindowHeavenShopItem", _equipColor=[0.65, 1, 0.65, 1])
    background = root.image((1, 1, 1, 1), "Sprites/Panel", _type=1)
    root.add("LayoutElement", _preferredHeight=170)
    picture = root.child("Picture", (0, 0.5), size=(140, 140), pos=(90, 0)).image((1, 1, 1, 1))
    root.child("Name", (0, 0.5), pivot=(0, 0.5), size=(260, 70), pos=(180, 30)).text("", 36, INK, align=3,
                                                                                   key="window_heaven_shop_building")
    buy = root.child("Buy", (1, 0.5), size=(260, 120), pos=(-150, 0), active=False)
    buy.image((1, 0.8, 0.3, 1), "Sprites/Panel", raycast=True, _type=1)
    buy.button(root_id, "OnClickBuy")
    buy.child("Coin", (0, 0.5), size=(60, 60), pos=(50, 0)).image(GOLDEN, "Sprites/Circle")
    price = buy.child("Price", (0.5, 0.5), size=(170, 100), pos=(30, 0)).text("0", 44, INK)
    ads = root.child("Ads", (1, 0.5), size=(260, 120), pos=(-150, 0), active=False)
    ads.image((0.45, 0.7, 1, 1), "Sprites/Panel", raycast=True, _type=1)
    ads.button(root_id, "OnClickAds")
    ads.fill("Label", 8).text("", 38, (1, 1, 1, 1), key="window_heaven_shop_free")
    equip = root.child("Equip", (1, 0.5), size=(260, 120), pos=(-150, 0), active=False)
    equip.image(GREEN, "Sprites/Panel", raycast=True, _type=1)
    equip.button(root_id, "OnClickEquip")
    equip.fill("Label", 8).text("", 38, (1, 1, 1, 1), key="window_heaven_shop_equip")
    check = root.child("Check", (1, 0.5), size=(110, 110), pos=(-150, 0), active=False)
    check.image(GREEN, "Sprites/Circle")
    check.fill("Mark").text("OK", 40, (1, 1, 1, 1))
    doc.objects[0]["components"][1]["fields"].update(
        _picture=uiref(picture), _background=uiref(background), _priceTitle=uiref(price), _buttonBuy=uiref(buy.id),
        _buttonAds=uiref(ads.id), _buttonEquip=uiref(equip.id), _equipCheck=uiref(check.id))
    return doc


def window_building():
    doc = Document()
    window = doc.window("WindowHeavenBuilding")
    window_id = window.add("WindowHeavenBuilding")
    window.fill("Shade").image((0, 0, 0, 0.6), raycast=True)
    panel = window.child("Root", size=(800, 700))
    panel.image((0.2, 0.3, 0.55, 0.95), "Sprites/Panel", raycast=True, _type=1)
    timer = panel.child("Timer", (0.5, 1), pivot=(0.5, 1), size=(700, 90), pos=(0, -40)).text("", 44)
    speed = text_button(panel, "SpeedUp", (0.5, 0), (420, 130), (0, 110), GREEN, window_id, "OnClickSpeedUp")
    speed_title = [c for c in doc.objects[-1]["components"] if c["type"] == "Text"][0]["id"]
    close = panel.child("Close", (1, 1), size=(100, 100), pos=(-60, -60))
    close.image((0.85, 0.3, 0.3, 1), "Sprites/Circle", raycast=True)
    close.button(window_id, "Close")
    close.fill("X").text("X", 48)
    doc.objects[0]["components"][-1]["fields"].update(_timerTitle=uiref(timer), _buttonTitle=uiref(speed_title))
    return doc


def collection_item():
    doc = Document()
    root = doc.root("WindowHeavenCollectionItem", (0.5, 0.5), (0.5, 0.5), size=(300, 400))
    root_id = root.add("WindowHeavenCollectionItem")
    root.add("LayoutElement", _preferredWidth=300, _preferredHeight=400)
    card = root.fill("Root")
    background = card.image((1, 1, 1, 1), "Sprites/Panel", raycast=True, _type=1)
    card.button(root_id, "OnClick")
    shine = card.child("Shine", size=(120, 120), pos=(0, 40), active=False)
    shine.image((1, 0.95, 0.6, 0.8), "Sprites/Star")
    unknown = card.child("Unknown", size=(170, 170), pos=(0, 40))
    unknown_image = unknown.image((0.35, 0.35, 0.45, 1), "Sprites/Heart")
    unknown.fill("Mark").text("?", 90, (1, 1, 1, 1))
    butterflies = card.child("Butterfly", size=(0, 0), pos=(0, 40))
    name = card.child("Name", (0.5, 1), pivot=(0.5, 1), size=(280, 56), pos=(0, -14)).text("", 32, INK)
    rarity = card.child("Rarity", (0.5, 0), pivot=(0.5, 0), size=(280, 44), pos=(0, 84)).text("", 28, INK,
                                                                                            outlined=False)
    level = card.child("Level", (0.5, 0), pivot=(0.5, 0), size=(260, 50), pos=(0, 22), active=False)
    level_back = level.fill("Back")
    level_back.image((0.15, 0.15, 0.25, 0.8), "Sprites/Square")
    level_fill = level.fill("Fill", 4).image((1, 0.8, 0.3, 1), "Sprites/Square", _type=3, _fillMethod=0)
    level_title = level.fill("Title").text("0/0", 28, (1, 1, 1, 1))
    arrow = card.child("Arrow", (1, 0), size=(50, 50), pos=(-30, 100), active=False)
    arrow.image(GREEN, "Sprites/Triangle")
    funny = card.child("Funny", (0, 1), size=(64, 64), pos=(40, -80), active=False)
    funny_image = funny.image((1, 1, 1, 1), "Sprites/FaceHappy")
    source = card.child("Source", (1, 1), size=(64, 64), pos=(-40, -80), active=False)
    source_image = source.image((1, 1, 1, 1))
    settings = [{"Type": i, "TitleColor": list(RARITY_COLOURS[i]) + [1], "RarityColor": list(RARITY_COLOURS[i]) + [1],
                 "BorderSprite": "Sprites/Panel"} for i in range(5)]
    doc.objects[0]["components"][1]["fields"].update(
        _settings=settings, _source=uiref(source_image), _root=uiref(card.rect), _nameTitle=uiref(name),
        _background=uiref(background), _funnyPic=uiref(funny_image), _rareTitle=uiref(rarity),
        _levelTitle=uiref(level_title), _levelFill=uiref(level_fill), _levelContainer=uiref(level.id),
        _levelArrow=uiref(arrow.id), _butterflyContainer=uiref(butterflies.rect),
        _backgroundUnknown="Sprites/Panel", _unknownPicture=uiref(unknown_image), _shine=uiref(shine.id))
    return doc


def panel_window(name, size, title_key, colour=(0.25, 0.35, 0.65, 0.97)):
    doc = Document()
    window = doc.window(name)
    window_id = window.add(name)
    window.fill("Shade").image((0, 0, 0, 0.65), raycast=True)
    panel = window.child("Root", size=size)
    panel.image(colour, "Sprites/Panel", raycast=True, _type=1)
    panel.child("Title", (0.5, 1), pivot=(0.5, 1), size=(size[0] - 80, 110), pos=(0, -30)).text("", 56, GOLDEN,
                                                                                                 key=title_key)
    return doc, window, window_id, panel


def close_cross(panel, window_id, pos=(-60, -60)):
    close = panel.child("Close", (1, 1), size=(100, 100), pos=pos)
    close.image((0.85, 0.3, 0.3, 1), "Sprites/Circle", raycast=True)
    close.button(window_id, "Close")
    close.fill("X").text("X", 48)


def window_collection():
    doc, window, window_id, panel = panel_window("WindowHeavenCollection", (1040, 1600), "window_heaven_collection")
    view_height = 1400
    view = panel.child("View", (0, 0), (1, 1), pivot=(0.5, 1), size=(-60, view_height - 1600), pos=(0, -160))
    view.image((0, 0, 0, 0.15), "Sprites/Panel", raycast=True, _type=1)
    view.add("Mask", _showMaskGraphic=True)
    content = view.child("Content", (0, 1), (1, 1), pivot=(0.5, 1))
    # A card reveals its level-up on the view's middle line: the first and the last row can be
    # scrolled onto it.
    edge = view_height // 2 - 200
    content.add("GridLayoutGroup", _cellSize=[300, 400], _spacing=[20, 20], _childAlignment=1,
                _padding={"left": 10, "right": 10, "top": edge, "bottom": edge}, _constraint=1, _constraintCount=3)
    content.add("ContentSizeFitter", _horizontalFit=0, _verticalFit=2)
    view.add("ScrollRect", _content=uiref(content.rect), _horizontal=False, _vertical=True, _inertia=True,
             _decelerationRate=0.135)
    close_cross(panel, window_id)
    doc.objects[0]["components"][-1]["fields"].update(_itemPrefab=PARTS + "WindowHeavenCollectionItem",
                                                       _contaner=uiref(content.rect))
    return doc


def present_window(name, title_key, buttons):
    doc, window, window_id, panel = panel_window(name, (900, 1100), title_key)
    effect = panel.child("Flash", size=(60, 60), pos=(0, 60), active=False)
    effect.image((1, 0.95, 0.7, 0.5), "Sprites/Circle")
    container = panel.child("Card", size=(300, 400), pos=(0, 60))
    made = {}
    for label, key_text, operation, pos, colour in buttons:
        made[operation] = text_button(panel, label, (0.5, 0), (360, 130), pos, colour, window_id, operation,
                                      key=key_text)
    return doc, window_id, panel, effect, container, made


def window_collection_new():
    doc, window_id, panel, effect, container, _ = present_window(
        "WindowHeavenCollectionNew", "window_heaven_collection_new",
        [("Next", "window_heaven_collection_next", "OnClickNext", (190, 120), GREEN),
         ("Skip", "window_heaven_collection_skip", "OnClickSkip", (-190, 120), (0.6, 0.6, 0.7, 1))])
    doc.objects[0]["components"][-1]["fields"].update(_collectionPrefab=PARTS + "WindowHeavenCollectionItem",
                                                       _container=uiref(container.rect), _effect=uiref(effect.rect))
    return doc


def window_collection_show():
    doc, window_id, panel, effect, container, _ = present_window("WindowHeavenCollectionShow",
                                                                  "window_heaven_collection", [])
    container.record["components"][0]["fields"]["_sizeDelta"] = [300, 400]
    container.record.setdefault("transform", {})["scale"] = [1.6, 1.6, 1]
    close_cross(panel, window_id)
    doc.objects[0]["components"][-1]["fields"].update(_collectionPrefab=PARTS + "WindowHeavenCollectionItem",
                                                       _container=uiref(container.rect), _effect=uiref(effect.rect))
    return doc


def window_hell_collection_new():
    doc, window_id, panel, effect, container, made = present_window(
        "WindowHellCollectionNew", "window_heaven_funny_title",
        [("Ok", "window_heaven_funny_ok", "OnClickOk", (0, 120), GREEN)])
    label = [c for o in doc.objects if o["name"] == "Label" and o["parent"] == made["OnClickOk"].id
             for c in o["components"] if c["type"] == "Text"][0]["id"]
    doc.objects[0]["components"][-1]["fields"].update(
        _collectionPrefab=PARTS + "WindowHeavenCollectionItem", _container=uiref(container.rect),
        _buttonTitle=uiref(label), _effect=uiref(effect.rect))
    return doc


def bubble(parent, name, key_text, pos, target, operation, active=False):
    """A tutorial bubble; without an operation a tap on it does nothing."""
    node = parent.child(name, (0.5, 0.5), size=(820, 240), pos=pos, active=active)
    node.image((1, 1, 1, 0.95), "Sprites/Panel", raycast=True, _type=1)
    if operation:
        node.button(target, operation)
    node.fill("Text", 24).text("", 38, INK, key=key_text, outlined=False)
    return node


def pointer(parent, name):
    node = parent.child(name, (0.5, 0.5), size=(110, 110))
    node.image((1, 0.45, 0.3, 1), "Sprites/Triangle")
    return node


def welcome_controller():
    return {"defaultState": "welcome", "states": [
        dict(state("welcome", 1.2, [track("Welcome", SCALE, [key(0, (0, 0, 1)), key(0.3, (1.15, 1.15, 1)),
                                                             key(0.5, (1, 1, 1)), key(1.0, (1, 1, 1)),
                                                             key(1.2, (0, 0, 1))])]),
             events=[{"time": 1.0, "function": "CompleteWelcome"}]),
        state("idle", 1, [track("Welcome", SCALE, [key(0, (0, 0, 1))])], loop=True)]}


def window_heaven_assistant():
    doc = Document()
    window = doc.window("WindowTutorialStepHeavenAssistant")
    window_id = window.add("WindowTutorialStepHeavenAssistant")
    welcome = window.child("Welcome", (0.5, 0.5), size=(820, 240), pos=(0, 200))
    welcome.image((1, 1, 1, 0.95), "Sprites/Panel", _type=1)
    welcome.fill("Text", 24).text("", 40, INK, key="tutorial_heaven_welcome", outlined=False)
    window.add("Animator", _controller="Worm/Animations/HeavenAssistant")
    bubbles = [bubble(window, f"Bubble{i + 1}", f"tutorial_heaven_{i + 1}", pos, window_id, f"OnClickBubble{i + 1}")
               for i, pos in enumerate(((0, 200), (0, -250), (0, -250), (0, 350), (0, 600)))]
    # Each pointer shows with the bubble that speaks of what it points at.
    pointers = [pointer(bubbles[3], "Pointer3"), pointer(bubbles[4], "Pointer4")]
    [assistant] = [c for c in doc.objects[0]["components"] if c["id"] == window_id]
    assistant["fields"].update(
        **{f"_bubble{i + 1}": uiref(b.rect) for i, b in enumerate(bubbles)},
        _pointerBubble3=uiref(pointers[0].rect), _pointerBubble4=uiref(pointers[1].rect))
    return doc


# Data and texts

def data():
    files = {}
    files[DATA + "HeavenData.json"] = json.dumps({
        "_exp": [DATA + "HeavenExp_1"], "_prices": [DATA + "HeavenPrices_1"],
        "_buildings": [DATA + b[0] for b in sorted(BUILDINGS, key=lambda b: b[1])],
        "_butterfly": [DATA + b[0] for b in BUTTERFLIES],
        "_butterflyDropPercent": [{"Type": i, "Percent": p, "Cost": 0} for i, p in enumerate(DROPS)],
        "_circles": 3, "_openCirclesLevel": [3, 6], "_butterflyLevels": [0, 3, 6, 10],
        "_butterflySourceSprites": ["Worm/Sprites/Butterfly/source_new_year"]}, indent=1) + "\n"
    files[DATA + "HeavenPrices_1.json"] = json.dumps(
        {"_prices": [{"_id": b[0], "_price": b[3]} for b in BUILDINGS]}) + "\n"
    for name, place, level, _, _, _ in BUILDINGS:
        files[DATA + name + ".json"] = json.dumps(
            {"_id": name, "_level": level, "_place": place, "_icon": "Worm/Sprites/Heaven/" + name}) + "\n"
    for name, rarity, circle, category, source, colour in BUTTERFLIES:
        files[DATA + name + ".json"] = json.dumps(
            {"_id": name, "_group": circle, "_color": list(colour) + [1],
             "_picture": "Worm/Sprites/Butterfly/" + ("butterfly_1" if name in ("butterfly_6", "butterfly_event_1")
                                                      else name),
             "_circle": circle, "_type": rarity, "_category": category, "_sources": source})
    return files


TEXTS = {
    "window_heaven_level": ("Heaven level", "Уровень рая"),
    "window_heaven_circle_lock": ("Opens at heaven level {0}", "Откроется на {0} уровне рая"),
    "window_heaven_overview_lock": ("Level {0}", "Уровень {0}"),
    "window_heaven_build": ("Build", "Строить"),
    "window_heaven_build_end": ("Done", "Готово"),
    "window_heaven_collection": ("Collection", "Коллекция"),
    "window_heaven_collection_new": ("New butterfly!", "Новая бабочка!"),
    "window_heaven_collection_next": ("Release", "Отпустить"),
    "window_heaven_collection_skip": ("Skip", "Пропустить"),
    "window_heaven_funny_title": ("A funny butterfly!", "Весёлая бабочка!"),
    "window_heaven_funny_ok": ("Great", "Здорово"),
    "window_heaven_shop_title": ("Buildings", "Постройки"),
    "window_heaven_shop_building": ("Temple", "Храм"),
    "window_heaven_shop_free": ("Free", "Бесплатно"),
    "window_heaven_shop_equip": ("Place", "Поставить"),
    "window_hell_building_speed_up": ("Speed up {0} for {1}", "Ускорить {0} за {1}"),
    "butterfly_cute": ("Cute", "Милая"),
    "butterfly_awesome": ("Awesome", "Чудесная"),
    "butterfly_rare": ("Rare", "Редкая"),
    "butterfly_epic": ("Epic", "Эпическая"),
    "butterfly_mythic": ("Mythic", "Мифическая"),
    "butterfly_1": ("Sunny", "Солнышко"),
    "butterfly_2": ("Sky", "Небесная"),
    "butterfly_3": ("Violet", "Фиалка"),
    "butterfly_4": ("Ruby", "Рубин"),
    "butterfly_5": ("Golden", "Золотая"),
    "butterfly_6": ("Mint", "Мятная"),
    "butterfly_funny_1": ("Giggles", "Хохотушка"),
    "butterfly_event_1": ("Firework", "Фейерверк"),
    "tutorial_heaven_welcome": ("Welcome to heaven! The good worms live here as butterflies.",
                                "Добро пожаловать в рай! Хорошие черви живут здесь бабочками."),
    "tutorial_heaven_1": ("Every worm you send to heaven becomes a butterfly.",
                          "Каждый червь, отправленный в рай, становится бабочкой."),
    "tutorial_heaven_2": ("Open your collection to see them all.", "Откройте коллекцию, чтобы увидеть их всех."),
    "tutorial_heaven_3": ("Now let us build something. Tap here!", "Теперь давайте построим что-нибудь. Нажмите!"),
    "tutorial_heaven_4": ("Each bubble is a place to build. Tap to choose a building.",
                          "Каждый пузырь — место для постройки. Нажмите, чтобы выбрать."),
    "tutorial_heaven_5": ("This temple is a gift. Tap to build it!", "Этот храм — подарок. Нажмите, чтобы построить!"),
}


def ui(doc):
    return '{"objects": [\n' + ",\n".join("  " + json.dumps(o, ensure_ascii=False) for o in doc.objects) + "\n]}\n"


def outputs():
    files = {"Scenes/Heaven.json": render(heaven_scene()),
             HEAVEN_SCENE + "HeavenShine.json": render(shine()),
             "Scenes/Test/Windows/WindowHeavenCollection.json": showcase_scene("WindowHeavenCollection")}
    for name, _, _, _, walls, roof in BUILDINGS:
        files[f"{HEAVEN_SCENE}Buildings/{name}.json"] = render(building(name, walls, roof))
    for path, doc in ((WINDOWS + "WindowHeavenPrefab.json", window_heaven()),
                      (PARTS + "WindowHeavenBuildingOverview.json", building_overview()),
                      (WINDOWS + "WindowHeavenShopPrefab.json", window_shop()),
                      (PARTS + "WindowHeavenShopItem.json", shop_item()),
                      (WINDOWS + "WindowHeavenBuildingPrefab.json", window_building()),
                      (PARTS + "WindowHeavenCollectionItem.json", collection_item()),
                      (WINDOWS + "WindowHeavenCollectionPrefab.json", window_collection()),
                      (WINDOWS + "WindowHeavenCollectionNewPrefab.json", window_collection_new()),
                      (WINDOWS + "WindowHeavenCollectionShowPrefab.json", window_collection_show()),
                      (WINDOWS + "WindowHellCollectionNewPrefab.json", window_hell_collection_new()),
                      (WINDOWS + "WindowTutorialStepHeavenAssistantPrefab.json", window_heaven_assistant())):
        files[path] = ui(doc)
    files["Worm/Animations/HeavenAssistant.json"] = render(welcome_controller())
    files.update(data())
    files["Worm/Data/Localization/English.json"] = texts("Worm/Data/Localization/English.json", 0, TEXTS)
    files["Worm/Data/Localization/Russian.json"] = texts("Worm/Data/Localization/Russian.json", 1, TEXTS)
    return files


def main(argv):
    return write_or_check(outputs, argv, "tools/make_heaven.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
