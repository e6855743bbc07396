#!/usr/bin/env python3
"""Writes the hell scene and what it shows: the two circles of hell with one build place per
building type, the building views and their placeholders, the shine over a new building, the
hell window with its place overlays, the building card, the hell shop and its row, the hell
tutorial assistant, the hell data (buildings, levels, prices, circles), the buildings' pictures
and their texts (English and Russian).

Run from the repository root: python3 tools/make_hell.py  (--check compares instead of writing)
Other tools may put their own things under the first circle: hell_scene(decorate_circle1=...).
"""
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_images as images  # noqa: E402
from make_heaven import bubble, close_cross, pointer, text_button, ui, welcome_controller  # noqa: E402
from make_judgement import INK, GOLDEN, SCALE, key, sprite, state, texts, track  # noqa: E402
from make_worm_levels import Scene, ref, render, write_or_check  # noqa: E402
from ui_template import Document, currency_panel  # noqa: E402
from ui_template import ref as uiref  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent / "assets"
WINDOWS = "Worm/Prefabs/Windows/"
PARTS = "Worm/Prefabs/Windows/Hell/"
HELL_SCENE = "Worm/Prefabs/Scenes/HellScene/"
DATA = "Worm/Data/Hell/"
PICTURES = "Worm/Sprites/Hell/"
CIRCLE_DISTANCE = 22
EMBER = (0.22, 0.05, 0.05, 1)
LAVA = (1, 0.42, 0.1, 1)
GREEN = (0.35, 0.75, 0.35, 1)
LOCK = (0.45, 0.45, 0.5, 1)
HELL_RED = (0.95, 0.45, 0.3, 1)

# id, name key, type, level, gold, period (s), build time (s), hell level needed, price,
# colours (walls, top): the saw is the tutorial's building and builds at once.
BUILDINGS = [
    ("hell_building_saw_1", "hell_building_saw", 0, 0, 10, 3600, 0, 0, 50, (0.55, 0.5, 0.5), (0.85, 0.85, 0.9)),
    ("hell_building_saw_2", "hell_building_saw", 0, 1, 25, 3600, 60, 2, 150, (0.45, 0.4, 0.42), (1, 0.8, 0.3)),
    ("hell_building_2", "hell_building_cauldron", 1, 0, 30, 7200, 0, 1, 120, (0.3, 0.3, 0.35), (0.4, 0.9, 0.3)),
    ("hell_building_2_2", "hell_building_cauldron", 1, 1, 70, 7200, 60, 4, 300, (0.25, 0.22, 0.3), (0.9, 0.3, 0.9)),
]
# The view shown for a building whose id has no template of its own.
FALLBACK = ("hell_building_1", (0.5, 0.3, 0.25), (0.9, 0.4, 0.2))
# where each type's place stands in the first circle
PLACES = {0: (-3.0, -4.6), 1: (3.0, 2.4)}
# the construction marker's offset from its overlay, on the canvas
LESA_OFFSET = [0, 230, 0]


def next_of(index):
    building = BUILDINGS[index]
    for other in BUILDINGS:
        if other[2] == building[2] and other[3] == building[3] + 1:
            return other[0]
    return None


# The scene

def idle_controller():
    return {"defaultState": "idle", "states": [
        state("idle", 2, [track("Root", SCALE, [key(0, (1, 1, 1)), key(1, (1.04, 0.97, 1)), key(2, (1, 1, 1))])],
              loop=True)]}


def building(name, walls, top):
    """A building view: scaffolding outside `Root` shows while it is built, `Root` once it is."""
    scene = Scene()
    root = scene.obj(name)
    scaffold = scene.obj("Scaffold", root["id"], (0, 1.2, 0.05), scale=(2.8, 2.6, 1))
    scene.comp(scaffold, "SpriteRenderer", _sprite=sprite("Sprites/Square"), _color=[0.55, 0.4, 0.25, 0.55],
               _sortingOrder=-6)
    body = scene.obj("Root", root["id"])
    walls_node = scene.obj("Walls", body["id"], (0, 0.9, 0.02), scale=(2.4, 1.8, 1))
    scene.comp(walls_node, "SpriteRenderer", _sprite=sprite("Sprites/Square"), _color=list(walls) + [1],
               _sortingOrder=-5)
    crown = scene.obj("Top", body["id"], (0, 2.3, 0.01), scale=(1.8, 1.8, 1))
    scene.comp(crown, "SpriteRenderer", _sprite=sprite("Sprites/Star" if "saw" in name else "Sprites/Circle"),
               _color=list(top) + [1], _sortingOrder=-4)
    door = scene.obj("Door", body["id"], (0, 0.45, -0.01), scale=(0.6, 0.9, 1))
    scene.comp(door, "SpriteRenderer", _sprite=sprite("Sprites/Circle"), _color=list(LAVA), _sortingOrder=-3)
    center = scene.obj("Center", root["id"], (0, 1.3, 0))
    bubble = scene.obj("Bubble", root["id"], (0, 3.4, 0))
    animator = scene.comp(root, "Animator", _controller="Worm/Animations/HellBuilding")
    scene.comp(root, "Scenes.HellScene.HellBuilding", _lesaOffset=LESA_OFFSET, _animator=ref(animator),
               _center=ref(scene.transform(center)), _bubble=ref(scene.transform(bubble)),
               _root=ref(body["id"]), _defaultAnimationName="idle")
    return scene.doc()


def shine():
    scene = Scene()
    root = scene.obj("HellShine")
    star = scene.obj("Star", root["id"], (0, 0, -0.5), scale=(3.5, 3.5, 1))
    scene.comp(star, "SpriteRenderer", _sprite=sprite("Sprites/Star"), _color=[1, 0.6, 0.2, 0.9], _sortingOrder=30)
    return scene.doc()


def rock(scene, parent, name, pos, scale, colour=(0.35, 0.1, 0.08, 1), order=-20, shape="Sprites/Hexagon"):
    node = scene.obj(name, parent, pos, scale=scale)
    scene.comp(node, "SpriteRenderer", _sprite=sprite(shape), _color=list(colour), _sortingOrder=order)
    return node


def hell_scene(decorate_circle1=None):
    """The scene; `decorate_circle1(scene, circle)` may put more children under `_circle1`."""
    scene = Scene()
    cam = scene.obj("Main Camera", 0, (0, 0, -10), tag="MainCamera")
    scene.comp(cam, "Camera", orthographic=True, orthographicSize=11.5, depth=0, backgroundColor=list(EMBER))
    circles_root = scene.obj("Circles")
    circles = []
    places = []
    for index, (glow, floor) in enumerate((((0.75, 0.2, 0.08), (0.3, 0.08, 0.06)),
                                           ((0.55, 0.12, 0.35), (0.22, 0.06, 0.18)))):
        circle = scene.obj(f"_circle{index + 1}", circles_root["id"], (index * CIRCLE_DISTANCE, 0, 0),
                           active=index == 0)
        rock(scene, circle["id"], "Glow", (0, 8.5, 2), (10, 5, 1), list(glow) + [1], -40, "Sprites/Circle")
        rock(scene, circle["id"], "Ground", (0, -9.5, 1), (16, 6, 1), list(floor) + [1], -30, "Sprites/Circle")
        lava = rock(scene, circle["id"], "Lava", (0, -8.2, 1.2), (14, 1.2, 1), LAVA, -25, "Sprites/Square")
        lava["transform"]["rotation"] = [0, 0, 4]
        for i, (x, y, s) in enumerate(((-4.8, 6.5, 1.6), (4.6, 5, 2), (-4.5, -0.5, 1.4), (4.8, -3.5, 1.8))):
            rock(scene, circle["id"], f"Rock{i + 1}", (x, y, 1.5), (s, s * 0.8, 1))
        for i, x in enumerate((-2.2, 0, 2.2)):
            rock(scene, circle["id"], f"Flame{i + 1}", (x, 6.9, 0.5), (0.8, 1.2, 1), (1, 0.65, 0.15, 1), -10,
                 "Sprites/Triangle")
        if index == 0:
            for kind, (x, y) in PLACES.items():
                rock(scene, circle["id"], f"PlaceRock{kind}", (x, y - 0.2, 0.8), (4.4, 1.4, 1),
                     (0.45, 0.15, 0.1, 1), -8, "Sprites/Circle")
                place = scene.obj(f"BuildPlace{kind}", circle["id"], (x, y + 1.2, 0))
                holder = scene.obj(f"Building{kind}", circle["id"], (x, y, 0))
                preview = scene.obj(f"Preview{kind}", circle["id"], (x, y, 0.1))
                ghost = scene.obj("Ghost", preview["id"], (0, 1.2, 0), scale=(2.6, 2.4, 1))
                scene.comp(ghost, "SpriteRenderer", _sprite=sprite("Sprites/Square"), _color=[1, 0.7, 0.5, 0.18],
                           _sortingOrder=-7)
                center = scene.obj("Center", preview["id"], (0, 1.3, 0))
                preview_id = scene.comp(preview, "PreviewBuilding", Center=ref(scene.transform(center)))
                places.append({"BuildingType": kind, "Place": ref(scene.transform(place)),
                               "BuildingTransform": ref(scene.transform(holder)), "PrevBuilding": ref(preview_id)})
            if decorate_circle1:
                decorate_circle1(scene, circle)
        circles.append(ref(circle["id"]))
    butterflies = scene.obj("ButterflyContainer", 0, (0, 0, -1))
    master = scene.obj("HellLevelMaster")
    area = scene.comp(master, "HellBuildingArea", _buildingPlaces=places)
    scene.comp(master, "HellLevelMaster", _buildingArea=ref(area), _shineEffectPrefab=HELL_SCENE + "HellShine",
               _circles=circles, _butterflyContainer=ref(scene.transform(butterflies)))
    from make_services import scene_ads  # noqa: E402 (it builds on this tool)
    scene_ads(scene, [("hell_billboard", (-3.6, 9.4, 0.3), (4, 2))])
    return scene.doc()


# Windows

def window_hell():
    doc = Document()
    window = doc.window("WindowHell")
    window_id = window.add("WindowHell")
    # Only the buttons and the overlays take the pointer: the rest is the scene's.
    overviews = window.fill("Overviews")
    bubbles = window.fill("Bubbles")
    frame = window.fill("Frame")
    currency = frame.child("Currency", (0, 1), (1, 1), pivot=(0.5, 1), size=(-40, 100), pos=(0, -20))
    panel = currency_panel(doc, currency, json.loads((ROOT / "Worm/Prefabs/Ui/CurrencyPanelPrefab.json").read_text()))
    bar = frame.child("LevelBar", (0.5, 1), size=(560, 150), pos=(0, -210))
    bar.image((0.35, 0.08, 0.06, 0.8), "Sprites/Panel", _type=1)
    bar.child("Mark", (0, 0.5), size=(110, 110), pos=(70, 0)).image(LAVA, "Sprites/Triangle")
    level = bar.child("Level", (0, 0.5), size=(110, 110), pos=(70, -6)).text("1", 52, (1, 1, 1, 1))
    bar.child("Title", (0.5, 1), pivot=(0.5, 1), size=(380, 60), pos=(50, -10)).text("", 38, (1, 1, 1, 1),
                                                                                    key="window_hell_level")
    back = bar.child("Back", (0.5, 0), pivot=(0.5, 0), size=(360, 40), pos=(50, 24))
    back.image((0.1, 0.02, 0.02, 0.85), "Sprites/Square")
    fill = back.child("Fill", (0, 0.5), pivot=(0, 0.5), size=(0, 30), pos=(5, 0))
    fill.image(LAVA, "Sprites/Square")
    fill_id = bar.add("FillRectTransformUi", _rect=uiref(fill.rect), _fillMax=350)

    arrows = frame.fill("CircleButtons")
    prev = text_button(arrows, "Prev", (0, 0.5), (120, 160), (80, 0), (1, 0.8, 0.6, 0.9), window_id,
                       "OnClickPrevCircle", label="<", font=72)
    nxt = arrows.child("Next", (1, 0.5), size=(120, 160), pos=(-80, 0))
    open_arrow = text_button(nxt, "Open", (0.5, 0.5), (120, 160), (0, 0), (1, 0.8, 0.6, 0.9), window_id,
                             "OnClickNextCircle", label=">", font=72)
    lock_arrow = text_button(nxt, "Lock", (0.5, 0.5), (120, 160), (0, 0), LOCK, window_id,
                             "OnClickNextCircleLockArrow", label="?", font=64, active=False)
    lock_bubble = nxt.child("LockBubble", (0.5, 0.5), pivot=(1, 0.5), size=(420, 150), pos=(-80, 0), active=False)
    lock_bubble.image((1, 1, 1, 0.95), "Sprites/Panel", _type=1)
    lock_title = lock_bubble.fill("Text", 16).text("", 34, INK, outlined=False)

    text_button(frame, "Play", (0.5, 0), (420, 150), (0, 140), GREEN, window_id, "OnClickPlay", key="play",
                font=56)
    text_button(frame, "Home", (0, 0), (150, 150), (110, 140), (0.95, 0.8, 0.35, 1), window_id, "OnClickHome",
                key="home", font=30, shape="Sprites/Circle")
    # Build mode's toggle stays in view in the opening layout, where both build looks are hidden.
    text_button(frame, "Build", (1, 0), (170, 170), (-110, 140), HELL_RED, window_id, "OnClickBuild",
                key="window_hell_build", font=28, shape="Sprites/Circle")
    build = text_button(frame, "BuildStart", (1, 0), (170, 170), (-110, 140), (1, 0.55, 0.3, 1), window_id,
                        "OnClickBuild", key="window_hell_build", font=28, active=False, shape="Sprites/Circle")
    build_pulse = build.add("PulsingEffectObject")
    build_end = text_button(frame, "BuildEnd", (1, 0), (170, 170), (-110, 140), (0.5, 0.2, 0.6, 1), window_id,
                            "OnClickBuild", key="window_hell_build_end", font=28, active=False,
                            shape="Sprites/Circle")
    doc.objects[0]["components"][-1]["fields"].update(
        _buildStartButton=uiref(build.id), _buildEndButton=uiref(build_end.id), _circleButtons=uiref(arrows.id),
        _buttonNext=uiref(nxt.id), _buttonNextOpen=uiref(open_arrow.id), _buttonNextLock=uiref(lock_arrow.id),
        _buttonNextLockBubble=uiref(lock_bubble.id), _buttonNextLockTitle=uiref(lock_title),
        _buttonPrev=uiref(prev.id), _levelBar=uiref(bar.id), _titleLevel=uiref(level), _fill=uiref(fill_id),
        _overviewContainer=uiref(overviews.rect), _bubblesContainer=uiref(bubbles.rect),
        _hellBuildingOverview=PARTS + "WindowHellBuildingOverview", _currencyPanel=uiref(panel),
        _buildStartButtonPulsing=uiref(build_pulse))
    return doc


def building_overview():
    doc = Document()
    root = doc.root("WindowHellBuildingOverview", (0.5, 0.5), (0.5, 0.5), size=(0, 0))
    root_id = root.add("WindowHellBuildingOverview")
    inner = root.child("Root", size=(0, 0))
    # A built building opens its card when tapped.
    has_build = root.child("HasBuild", size=(260, 300), pos=(0, -60), active=False)
    has_build.image((1, 1, 1, 0), raycast=True)
    has_build.button(root_id, "OnClickBuilding")
    process = root.child("Process", size=(0, 0), pos=tuple(LESA_OFFSET[:2]))
    uncompleted = process.child("UnCompleted", size=(300, 150), active=False)
    uncompleted.image((0.15, 0.05, 0.05, 0.9), "Sprites/Panel", _type=1)
    fill_back = uncompleted.child("FillBack", (0.5, 1), pivot=(0.5, 1), size=(260, 26), pos=(0, -14))
    fill_back.image((0.05, 0.02, 0.02, 1), "Sprites/Square")
    fill = fill_back.fill("Fill", 3).image(LAVA, "Sprites/Square", _type=3, _fillMethod=0, _fillAmount=1)
    timer = uncompleted.child("Timer", (0.5, 1), pivot=(0.5, 1), size=(280, 50), pos=(0, -42)).text(
        "00:00:00:00", 30, (1, 1, 1, 1))
    skip = text_button(uncompleted, "Skip", (0.5, 0), (220, 60), (0, 36), (0.45, 0.7, 1, 1), root_id,
                       "OnClickSkipBuild", key="window_hell_building_skip", font=28)
    skip.child("Video", (0, 0.5), size=(40, 40), pos=(24, 0)).image((1, 1, 1, 1), "Sprites/Triangle")
    completed = text_button(process, "Completed", (0.5, 0.5), (240, 100), (0, 0), GREEN, root_id, "OnClickOpen",
                            key="window_hell_building_open", font=36, active=False)
    bubble = root.child("Bubble", size=(130, 130), active=False)
    bubble.image((1, 0.9, 0.4, 1), "Sprites/Circle", raycast=True)
    bubble.button(root_id, "OnClickBubble")
    bubble.child("Coin", size=(80, 80)).image((1, 0.75, 0.1, 1), "Sprites/Circle")
    bubble.fill("Label").text("$", 56, INK)
    building_button = root.child("BuildingButton", size=(0, 0))
    no_build = root.child("NoBuild", size=(160, 60), pos=(0, -160), active=False)
    no_build.image((0, 0, 0, 0.6), "Sprites/Panel", _type=1)
    pointer = root.child("Pointer", size=(60, 60), pos=(0, 40), active=False)
    unlock = pointer.fill("UnLock")
    unlock.child("Arrow", size=(60, 60)).image((1, 0.85, 0.3, 1), "Sprites/Triangle")
    unlock.child("Plus", size=(40, 40), pos=(0, 46)).text("+", 40, (1, 1, 1, 1))
    lock = pointer.fill("Lock", active=False)
    lock.child("Mark", size=(50, 50)).image(LOCK, "Sprites/Hexagon")
    lock_title = lock.child("Title", (0.5, 0), pivot=(0.5, 1), size=(160, 40), pos=(0, -4)).text("", 16, INK)
    pointer_button = root.child("PointerButton", size=(260, 300), pos=(0, -60), active=False)
    pointer_button.image((1, 1, 1, 0), raycast=True)
    pointer_button.button(root_id, "OnClickBuild")
    dot = root.child("Dot", size=(46, 46), pos=(110, 120))
    dot_image = dot.child("Mark", size=(46, 46))
    dot_image.image((0.95, 0.25, 0.2, 1), "Sprites/Circle")
    dot_id = dot.add("NotificationDotExtendedBooleanListItem", _dot=uiref(dot_image.id), _key=5)
    doc.objects[0]["components"][-1]["fields"].update(
        _root=uiref(inner.id), _buildingProcess=uiref(process.rect), _completedBuilding=uiref(completed.id),
        _unCompletedBuilding=uiref(uncompleted.id), _buildTimer=uiref(timer), _buildFill=uiref(fill),
        _hasBuild=uiref(has_build.id), _bubbleOffset=[0, 320, 0], _bubble=uiref(bubble.id),
        _buildingButton=uiref(building_button.id), _noBuild=uiref(no_build.id), _buildPointer=uiref(pointer.id),
        _buildPointerButton=uiref(pointer_button.id), _buildPointerLock=uiref(lock.id),
        _buildPointerUnLock=uiref(unlock.id), _buildPointerLockTitle=uiref(lock_title),
        _notificationDot=uiref(dot_id))
    return doc


def stars(parent, name, kind, count=3, size=56, pos=(0, 0)):
    strip = parent.child(name, size=(count * (size + 8), size), pos=pos)
    lit, unlit = [], []
    for i in range(count):
        x = (i - (count - 1) / 2) * (size + 8)
        unlit.append(strip.child(f"Off{i + 1}", size=(size, size), pos=(x, 0)))
        unlit[-1].image((0.3, 0.25, 0.25, 1), "Sprites/Star")
        lit.append(strip.child(f"On{i + 1}", size=(size, size), pos=(x, 0), active=False))
        lit[-1].image(GOLDEN, "Sprites/Star")
    return strip.add(kind, _startOn=[uiref(s.id) for s in lit], _starsOff=[uiref(s.id) for s in unlit])


def shop_row(node):
    """The row's parts inside `node`; returns the row component's id."""
    row_id = node.add("WindowHellShopItem")
    node.image((0.96, 0.9, 0.85, 1), "Sprites/Panel", _type=1)
    picture = node.child("Picture", (0, 0.5), size=(150, 150), pos=(95, 0)).image((1, 1, 1, 1))
    lock = node.child("Lock", (0, 0.5), size=(90, 90), pos=(95, 0), active=False).image(LOCK, "Sprites/Hexagon")
    title = node.child("Title", (0, 1), pivot=(0, 1), size=(360, 64), pos=(190, -16)).text("", 38, INK, align=3)
    strip = stars(node, "Stars", "WindowHellShopStars", pos=(-60, -40))
    buy = node.child("Buy", (1, 0.5), size=(250, 130), pos=(-145, 0))
    buy.image(GREEN, "Sprites/Panel", raycast=True, _type=1)
    buy.button(row_id, "OnClick")
    label = buy.child("Label", (0.5, 1), pivot=(0.5, 1), size=(230, 56), pos=(0, -6)).text("", 32, (1, 1, 1, 1))
    buy.child("Coin", (0, 0), size=(44, 44), pos=(60, 36)).image((1, 0.8, 0.2, 1), "Sprites/Circle")
    price = buy.child("Price", (0.5, 0), pivot=(0.5, 0), size=(150, 56), pos=(20, 8)).text("0", 36, (1, 1, 1, 1))
    lock_button = node.child("LockButton", (1, 0.5), size=(250, 130), pos=(-145, 0), active=False)
    lock_button.image(LOCK, "Sprites/Panel", _type=1)
    lock_title = lock_button.fill("Title", 8).text("", 30, (1, 1, 1, 1))
    complete = node.child("Complete", (1, 0.5), size=(250, 130), pos=(-145, 0), active=False)
    complete.image((0.95, 0.8, 0.3, 1), "Sprites/Panel", _type=1)
    complete.fill("Title", 8).text("", 32, INK, key="window_hell_shop_building_complete")
    for c in node.record["components"]:
        if c["id"] == row_id:
            c["fields"].update(_title=uiref(title), _picture=uiref(picture), _lock=uiref(lock),
                               _buyButton=uiref(buy.id), _butButtonText=uiref(label), _buyPrice=uiref(price),
                               _lockButton=uiref(lock_button.id), _lockTitle=uiref(lock_title),
                               _completeButton=uiref(complete.id), _stars=uiref(strip))
    return row_id


def shop_item():
    doc = Document()
    root = doc.root("WindowHellShopItem", (0.5, 0.5), (0.5, 0.5), size=(860, 200))
    shop_row(root)
    root.add("LayoutElement", _preferredHeight=200)
    return doc


# The card's close-up: its camera draws into this texture, which the card shows.
CARD_TEXTURE = "HellBuildingCard"


def window_building():
    doc = Document()
    window = doc.window("WindowHellBuilding")
    window_id = window.add("WindowHellBuilding")
    window.fill("Shade").image((0, 0, 0, 0.55), raycast=True)
    view = window.child("View", (0.5, 1), pivot=(0.5, 1), size=(900, 600), pos=(0, -360))
    view.image((0.45, 0.12, 0.08, 1), "Sprites/Panel", _type=1)
    view.fill("Picture", 18).add("RawImage", _color=[1, 1, 1, 1], _texture=CARD_TEXTURE, _raycastTarget=False)
    camera = view.child("Camera")
    camera.record["transform"] = {"position": [0, 0, -20]}
    camera_id = camera.add("Camera", orthographic=True, orthographicSize=3.2, depth=-1, clearFlags=2,
                           backgroundColor=list(EMBER), nearClipPlane=0.01, farClipPlane=1000,
                           targetTexture=CARD_TEXTURE, targetTextureSize=[864, 564])
    close_cross(view, window_id, (-20, -20))
    panel = window.child("Root", (0.5, 0), pivot=(0.5, 0), size=(960, 760), pos=(0, 180))
    panel.image((0.3, 0.08, 0.06, 0.97), "Sprites/Panel", raycast=True, _type=1)
    row = panel.child("Offer", (0.5, 1), pivot=(0.5, 1), size=(880, 200), pos=(0, -30))
    row_id = shop_row(row)
    strip = stars(panel, "Stars", "WindowHellBuildingStarts", size=70, pos=(0, 90))
    timer = panel.child("Timer", (0.5, 0.5), size=(700, 80), pos=(0, -10)).text("", 52, (1, 1, 1, 1))
    block = panel.child("Reward", (0.5, 0), pivot=(0.5, 0), size=(520, 150), pos=(0, 60))
    block.image((1, 0.75, 0.2, 1), "Sprites/Panel", raycast=True, _type=1)
    block.button(window_id, "OnClickSpeedUp")
    title = block.child("Label", (0, 0), (1, 1), size=(-120, -20), pos=(40, 0)).text("", 38, INK)
    ads = block.child("Video", (0, 0.5), size=(70, 70), pos=(60, 0))
    ads.image((0.3, 0.55, 1, 1), "Sprites/Triangle")
    doc.objects[0]["components"][-1]["fields"].update(
        _camera=uiref(camera_id), _timerTitle=uiref(timer), _buttonTitle=uiref(title), _adsIcon=uiref(ads.id),
        _stars=uiref(strip), _windowHellShop=uiref(row_id), _rewardBlock=uiref(block.id))
    return doc


def window_shop():
    doc = Document()
    window = doc.window("WindowHellShop")
    window_id = window.add("WindowHellShop")
    root = window.child("Root", (0.5, 0.5), size=(920, 360))
    root.image((0.3, 0.08, 0.06, 0.95), "Sprites/Panel", raycast=True, _type=1)
    root.child("Title", (0, 1), pivot=(0, 1), size=(600, 80), pos=(30, -10)).text(
        "", 44, GOLDEN, key="window_hell_shop_title", align=3)
    close_cross(root, window_id, (-50, -50))
    content = root.child("Content", (0.5, 0), pivot=(0.5, 0), size=(880, 220), pos=(0, 20))
    content.add("VerticalLayoutGroup", _spacing=10, _childAlignment=1, _childControlWidth=True,
                _childControlHeight=False, _childForceExpandWidth=True, _childForceExpandHeight=False)
    doc.objects[0]["components"][-1]["fields"].update(
        _root=uiref(root.rect), _content=uiref(content.rect), _itemPrefab=PARTS + "WindowHellShopItem")
    return doc


def window_hell_assistant():
    doc = Document()
    window = doc.window("WindowTutorialStepHellAssistant")
    window_id = window.add("WindowTutorialStepHellAssistant")
    welcome = window.child("Welcome", (0.5, 0.5), size=(820, 240), pos=(0, 200))
    welcome.image((1, 0.95, 0.9, 0.97), "Sprites/Panel", _type=1)
    welcome.fill("Text", 24).text("", 40, INK, key="tutorial_hell_welcome", outlined=False)
    window.add("Animator", _controller="Worm/Animations/HellAssistant")
    # The fifth bubble has no button: closing the card moves the script on.
    operations = ["OnClickBubble1", "OnClickBubble2", "OnClickBubble3", "OnClickBubble4", None, "OnClickBubble6"]
    positions = ((0, 200), (0, -300), (0, 780), (0, 380), (0, 780), (0, 200))
    bubbles = [bubble(window, f"Bubble{i + 1}", f"tutorial_hell_{i + 1}", pos, window_id, operations[i])
               for i, pos in enumerate(positions)]
    # The build toggle's corner, which the second bubble's pointer marks.
    corner = window.child("BuildCorner", (1, 0), size=(0, 0), pos=(-200, 300))
    pointers = [pointer(bubbles[1], "Pointer3"), pointer(bubbles[3], "Pointer4")]
    [assistant] = [c for c in doc.objects[0]["components"] if c["id"] == window_id]
    assistant["fields"].update(
        **{f"_bubble{i + 1}": uiref(b.rect) for i, b in enumerate(bubbles)},
        _pointerBubble3=uiref(pointers[0].rect), _pointerBubble4=uiref(pointers[1].rect),
        _pointerBubble3Attach=uiref(corner.rect))
    return doc


# Data, pictures and texts

def data():
    files = {DATA + "HellData.json": json.dumps({
        "_exp": [DATA + "HellExp_1"], "_prices": [DATA + "HellPrices_1"],
        "_hellBuildings": [DATA + b[0] for b in BUILDINGS], "_circles": 3}, indent=1) + "\n",
        DATA + "HellPrices_1.json": json.dumps({"_prices": [{"_id": b[0], "_price": b[8]} for b in BUILDINGS]}) + "\n",
        DATA + "HellExp_1.json": json.dumps({"_exp": [0, 4, 8, 12, 16, 20, 25, 30, 35, 40, 45, 50, 60]}) + "\n"}
    for index, (name, common, kind, level, gold, period, build, need, _, _, _) in enumerate(BUILDINGS):
        following = next_of(index)
        files[DATA + name + ".json"] = json.dumps(
            {"_idCommon": common, "_id": name, "_buildingType": kind, "_level": level, "_goldGain": gold,
             "_goldPeriod": period, "_picture": PICTURES + name,
             "_nextLevel": DATA + following if following else None, "_buildTime": build,
             "_requireLevel": need}) + "\n"
    return files


def pictures():
    files = {}
    for name, *_, walls, top in BUILDINGS:
        shape = images.SHAPES["Star" if "saw" in name else "Hexagon"]
        colour = tuple(int(c * 255) for c in top)
        files[PICTURES + name + ".png"] = images.png(images.render(shape, colour), images.SIZE)
    return files


TEXTS = {
    "window_hell_level": ("Hell level", "Уровень ада"),
    "window_hell_circle_lock": ("Opens at hell level {0}", "Откроется на {0} уровне ада"),
    "window_hell_build": ("Build", "Строить"),
    "window_hell_build_end": ("Done", "Готово"),
    "window_hell_building_get_money": ("Collect", "Собрать"),
    "window_hell_building_open": ("Open", "Открыть"),
    "window_hell_building_skip": ("Skip", "Пропустить"),
    "window_hell_shop_title": ("Buildings", "Постройки"),
    "window_hell_shop_building_buy": ("Buy", "Купить"),
    "window_hell_shop_building_upgrade": ("Upgrade", "Улучшить"),
    "window_hell_shop_building_unlock": ("Hell level {0}", "Уровень ада {0}"),
    "window_hell_shop_building_complete": ("Top level", "Максимум"),
    "hell_building_saw": ("Saw mill", "Лесопилка"),
    "hell_building_cauldron": ("Cauldron", "Котёл"),
    "tutorial_hell_welcome": ("Welcome to hell! The naughty worms work here for your gold.",
                              "Добро пожаловать в ад! Здесь грешные черви работают на ваше золото."),
    "tutorial_hell_1": ("Buildings in hell earn gold while you play.", "Постройки ада приносят золото, пока вы играете."),
    "tutorial_hell_2": ("Let us build the first one. Tap here!", "Давайте построим первую. Нажмите!"),
    "tutorial_hell_3": ("The saw mill is yours to buy. Tap to build it!", "Лесопилку можно купить. Нажмите, чтобы построить!"),
    "tutorial_hell_4": ("It stands! Tap to look at it.", "Готово! Нажмите, чтобы посмотреть."),
    "tutorial_hell_5": ("Its first gold is ready: collect it.", "Первое золото готово: соберите его."),
    "tutorial_hell_6": ("Come back often: every building pays again and again.",
                        "Возвращайтесь почаще: постройки платят снова и снова."),
}


def new_year_decor(scene, circle):
    """The New Year event's dressing, which moves under the first circle while the event runs."""
    from make_new_year import circle_hook  # noqa: E402 (it builds on this tool)
    circle_hook(scene, "NewYearEventHell", scene.transform(circle))


def outputs():
    files = {"Scenes/Hell.json": render(hell_scene(decorate_circle1=new_year_decor)),
             HELL_SCENE + "HellShine.json": render(shine()),
             "Worm/Animations/HellBuilding.json": render(idle_controller()),
             "Worm/Animations/HellAssistant.json": render(welcome_controller())}
    for name, *_, walls, top in BUILDINGS + [FALLBACK]:
        files[f"{HELL_SCENE}Buildings/{name}.json"] = render(building(name, walls, top))
    for path, doc in ((WINDOWS + "WindowHellPrefab.json", window_hell()),
                      (PARTS + "WindowHellBuildingOverview.json", building_overview()),
                      (WINDOWS + "WindowHellBuildingPrefab.json", window_building()),
                      (WINDOWS + "WindowHellShopPrefab.json", window_shop()),
                      (PARTS + "WindowHellShopItem.json", shop_item()),
                      (WINDOWS + "WindowTutorialStepHellAssistantPrefab.json", window_hell_assistant())):
        files[path] = ui(doc)
    files.update(data())
    files["Worm/Data/Localization/English.json"] = texts("Worm/Data/Localization/English.json", 0, TEXTS)
    files["Worm/Data/Localization/Russian.json"] = texts("Worm/Data/Localization/Russian.json", 1, TEXTS)
    return files


def main(argv):
    return write_or_check(outputs, argv, "tools/make_hell.py", pictures)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
