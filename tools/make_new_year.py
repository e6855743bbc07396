#!/usr/bin/env python3
"""Writes the New Year event: its windows (the calendar with its five prize slots, the
introduction pages and the prize pop-up), the sock and its vanishing, the event's stages of
flame-thrower hunts tagged NewYear with their solution scripts, the hooks' test scene and the
event's texts (English and Russian).

The hooks that dress other scenes are built by the functions below, which the tools of those
scenes call: decor(), window_decor() (the road map), judgement_hook(), circle_hook() (heaven and
hell), snake_hook(), minigames_hook(), sock(), home_button(), home_worms(), level_hook(),
mite_bonus_hook() and tool_button_hook() (the in-level display).

Run from the repository root: python3 tools/make_new_year.py  (--check compares instead of writing)
"""
import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_flame_levels as flames  # noqa: E402
from make_flame_solutions import sweep  # noqa: E402
from make_judgement import ACTIVE, INK, SCALE, key, state, texts, track  # noqa: E402
from make_mite_levels import hand  # noqa: E402
from make_roadmap import picture  # noqa: E402
from make_worm_levels import ROOT, Scene, ref, render, sprite, write_or_check  # noqa: E402
from ui_template import Document  # noqa: E402
from ui_template import ref as uiref  # noqa: E402

WINDOWS = "Worm/Prefabs/Windows/"
ANIMATIONS = "Worm/Animations/"
SOCK_ANIMATION = ANIMATIONS + "NewYearSock"
RED = (0.85, 0.18, 0.2, 1)
GREEN = (0.2, 0.6, 0.3, 1)
SNOW = (1, 1, 1, 0.9)
GOLD = (1, 0.85, 0.3, 1)
PANEL = (0.12, 0.3, 0.45, 0.97)
# The letters of the festive titles take these in turn.
TITLE_COLOURS = [list(RED), [1, 1, 1, 1], list(GREEN), list(GOLD)]
PRIZES = 5
PAGES = [("window_newyeareventpreview_page_1", "Sprites/Star"),
         ("window_newyeareventpreview_page_2", "Sprites/Triangle"),
         ("window_newyeareventpreview_page_3", "Sprites/Heart")]
# Festive worm bodies of the home fruit.
WORM_LABELS = ["newyear_stripes", "newyear_snow", "newyear_scarf"]
LEVELS = [f"Level_NewYear_{i + 1}" for i in range(PRIZES)]
# Mites on the fruit at the start and at most at once, extra mites, sweeps of the solution.
LEVEL_MITES = [(8, 4, 2, 12), (10, 4, 2, 12), (10, 5, 3, 12), (12, 5, 3, 14), (12, 5, 4, 14)]
SOCK_REWARD = [{"Name": "", "Count": 20, "CountMax": 41, "Type": 0}]
NEW_YEAR_TAG = 0
EVENT_LEVEL = 3
FROST_SPRITE = "Worm/Sprites/NewYear/FrostThrower"
ICE = (200, 235, 255, 255)


# Hooks placed in other scenes

def snowflakes(scene, parent, spots, order=40):
    for i, (x, y, s) in enumerate(spots):
        flake = scene.obj(f"Snowflake{i + 1}", parent, (x, y, -0.5), scale=(s, s, 1))
        scene.comp(flake, "SpriteRenderer", _sprite=sprite("Star"), _color=list(SNOW), _sortingOrder=order)


def garland(scene, parent, y, width, count=9, order=41):
    root = scene.obj("Garland", parent, (0, y, -0.5))
    for i in range(count):
        x = -width / 2 + width * i / (count - 1)
        bulb = scene.obj(f"Bulb{i + 1}", root["id"], (x, -0.25 * (i % 2), 0), scale=(0.35, 0.35, 1))
        colour = TITLE_COLOURS[i % len(TITLE_COLOURS)]
        scene.comp(bulb, "SpriteRenderer", _sprite=sprite("Circle"), _color=colour, _sortingOrder=order)
    return root


def fir(scene, parent, position, size=1.0, order=-6):
    root = scene.obj("Fir", parent, position, scale=(size, size, 1))
    for i, (y, w) in enumerate(((0, 2.4), (1.1, 1.8), (2.0, 1.2))):
        layer = scene.obj(f"Layer{i + 1}", root["id"], (0, y, 0), scale=(w, 1.4, 1))
        scene.comp(layer, "SpriteRenderer", _sprite=sprite("Triangle"), _color=list(GREEN), _sortingOrder=order + i)
    top = scene.obj("Star", root["id"], (0, 2.9, -0.01), scale=(0.6, 0.6, 1))
    scene.comp(top, "SpriteRenderer", _sprite=sprite("Star"), _color=list(GOLD), _sortingOrder=order + 3)
    return root


def decor(scene, parent=0, position=(0, 0, 0), width=10, height=8):
    """Snowflakes and a garland over a scene; they stay while the event runs."""
    root = scene.obj("NewYearEventDecor", parent, position)
    snowflakes(scene, root["id"], [(-width * 0.4, height * 0.45, 0.5), (width * 0.35, height * 0.4, 0.4),
                                    (-width * 0.1, height * 0.3, 0.3), (width * 0.15, height * 0.5, 0.35)])
    garland(scene, root["id"], height * 0.55, width * 0.9)
    scene.comp(root, "NewYearEventDecor")
    return root


def judgement_hook(scene, parent=0, width=9, height=5):
    """The judgement hall's garland and firs, for a view `width` by `height` about its middle."""
    root = scene.obj("NewYearEventJudgement", parent)
    garland(scene, root["id"], height * 0.85, width * 0.9, count=13)
    fir(scene, root["id"], (-width * 0.42, -height * 0.8, 0.5), height / 8)
    fir(scene, root["id"], (width * 0.42, -height * 0.8, 0.5), height / 8)
    scene.comp(root, "NewYearEventJudgement")
    return root


def circle_hook(scene, kind, circle1, parent=0):
    """`kind` "NewYearEventHeaven" or "NewYearEventHell": a fir and snow that move under the scene's
    first circle (`circle1`, the id of its transform)."""
    root = scene.obj(kind, parent)
    fir(scene, root["id"], (-5.5, -8.5, 0.5), 1.1)
    snowflakes(scene, root["id"], [(-4, 8, 0.5), (3.5, 7, 0.4), (0.5, 9.5, 0.35)])
    scene.comp(root, kind, _circle1=ref(circle1))
    return root


def snake_hook(scene, render_id, camera_transform, parent=0):
    """Snowfall following the arena camera and a snowy floor for `render_id` (a sprite renderer)."""
    root = scene.obj("NewYearEventSnake", parent)
    snow = scene.obj("Snowfall", root["id"], (0, 8, -2))
    scene.comp(snow, "ParticleSystem", _startLifetime=4, _startSpeed=2, _startSize=0.2, _emissionRate=20,
               _coneAngle=30, _maxParticles=100, _startColor=list(SNOW))
    scene.comp(root, "NewYearEventSnake", _render=ref(render_id), _texture=sprite("Hexagon", 2),
               _camera=ref(camera_transform), _particle=ref(scene.transform(snow)))
    return root


def sprite_swap_hook(scene, name, component, owner_field, owner, target, parent):
    """A hook that shows the frost thrower's picture in `target` (an image id, or None) on New
    Year levels; `owner` (a component id, or None) is what it stands on, under `owner_field`."""
    root = scene.obj(name, parent, layer=5)
    fields = dict(_exchangeSprite=FROST_SPRITE)
    if owner:
        fields[owner_field] = ref(owner)
    if target:
        fields["_target"] = ref(target)
    scene.comp(root, component, **fields)
    return root


def mite_bonus_hook(scene, panel, target, parent=0):
    """On New Year levels the bonus panel (`panel`) shows the frost thrower's picture for the
    flame thrower's records."""
    return sprite_swap_hook(scene, "NewYearEventMiteBonus", "NewYearEventGameSceneUiEquipmentMiteBonus",
                            "_controller", panel, target, parent)


def tool_button_hook(scene, button, target, parent=0):
    """On New Year levels the flame thrower's tool button (`button`) shows the frost thrower's picture."""
    return sprite_swap_hook(scene, "NewYearEventToolButton", "NewYearEventGameSceneUiEquipmentToolsSelectorButton",
                            "_gameSceneUiEquipmentToolsSelectorButton", button, target, parent)


def ui_garland(parent, width, pos, count=9):
    """A row of coloured bulbs `width` wide, a ui_template node hanging from `parent`'s top edge."""
    garland = parent.child("Garland", (0.5, 1), size=(width, 40), pos=pos)
    for i in range(count):
        bulb = garland.child(f"Bulb{i + 1}", (i / (count - 1), 0.5), size=(36, 36))
        bulb.image(tuple(TITLE_COLOURS[i % len(TITLE_COLOURS)]), "Sprites/Circle")
    return garland


# Snowflakes of a window's decor: across (0 to 1), down from its top edge, size.
WINDOW_SNOW = [(0.07, -110, 64), (0.93, -95, 54), (0.22, -185, 42), (0.78, -200, 46), (0.5, -150, 34)]


def window_decor(parent, width, pos=(0, 0), count=13):
    """The decor of a window (`parent` a ui_template node): a garland `width` wide hanging from the
    parent's top edge and snowflakes beneath it; it stays while the event runs. Nothing in it takes
    the pointer."""
    node = parent.child("NewYearEventDecor", (0, 1), (1, 1), pivot=(0.5, 1), size=(0, 240), pos=pos)
    ui_garland(node, width, (0, -20), count)
    for i, (x, y, size) in enumerate(WINDOW_SNOW):
        node.child(f"Snowflake{i + 1}", (x, 1), size=(size, size), pos=(0, y)).image(SNOW, "Sprites/Star")
    node.add("NewYearEventDecor")
    return node


def minigames_hook(node, images):
    """Festive pictures for the mini-games window: `node` a ui_template node of the window, `images`
    (image id, festive sprite) pairs."""
    hook = node.child("NewYearEvent")
    hook.add("WindowMinigamesNewYearEvent", _exchangeSprites=[s for _, s in images],
             _exchangeSource=[uiref(i) for i, _ in images])
    return hook


def sock_controller():
    return {"defaultState": "idle", "states": [
        state("idle", 1, [track("Sock", SCALE, [key(0, (1, 1, 1))])], loop=True),
        state("SockVanishAnimation", 1, [
            track("Sock", SCALE, [key(0, (1, 1, 1)), key(0.2, (1.3, 1.3, 1)), key(1, (0, 0, 1))]),
            track("Effect", ACTIVE, [key(0, (1,))]),
            track("Effect", SCALE, [key(0, (1, 1, 1)), key(1, (3, 3, 1))])])]}


def sock(scene, parent=0, position=(0, 0, 0), reward=None, hint=False):
    """The sock to click: hangs from its pin, swings, vanishes when clicked."""
    root = scene.obj("NewYearEventSock", parent, position)
    scene.comp(root, "BoxCollider", isTrigger=True, size=[1.4, 1.8, 1])
    swing = scene.obj("Sock", root["id"])
    leg = scene.obj("Leg", swing["id"], (0, -0.6, 0), scale=(0.6, 1.1, 1))
    scene.comp(leg, "SpriteRenderer", _sprite=sprite("Square"), _color=list(RED), _sortingOrder=50)
    foot = scene.obj("Foot", swing["id"], (0.25, -1.15, -0.01), scale=(1, 0.55, 1))
    scene.comp(foot, "SpriteRenderer", _sprite=sprite("Circle"), _color=list(RED), _sortingOrder=51)
    cuff = scene.obj("Cuff", swing["id"], (0, -0.05, -0.02), scale=(0.8, 0.3, 1))
    scene.comp(cuff, "SpriteRenderer", _sprite=sprite("Square"), _color=list(SNOW), _sortingOrder=52)
    effect = scene.obj("Effect", root["id"], (0, -0.6, -0.1), scale=(1, 1, 1), active=False)
    scene.comp(effect, "SpriteRenderer", _sprite=sprite("Star"), _color=[1, 0.95, 0.6, 0.8], _sortingOrder=49)
    animator = scene.comp(root, "Animator", _controller=SOCK_ANIMATION)
    fields = dict(_container=SOCK_REWARD if reward is None else reward, _effect=ref(scene.transform(effect)),
                  _sock=ref(scene.transform(swing)), _anim=ref(animator), _destroyed=False)
    if hint:
        tip = scene.obj("Hint", root["id"], (0, 1.2, -0.1), scale=(0.6, 0.6, 1))
        scene.comp(tip, "SpriteRenderer", _sprite=sprite("Triangle"), _color=list(GOLD), _sortingOrder=53)
        fields["_tutorial"] = ref(scene.transform(tip))
    scene.comp(root, "GameSceneNewYearEventSock", **fields)
    return root


def home_button(parent, size=(220, 220), pos=(0, 0), background="Sprites/Star"):
    """The home screen's event button, a ui_template node under `parent` (the home window's
    `_homeNewYearEvent` slot): locked and open looks, the time left, a hand and a dot."""
    node = parent.child("HomeNewYearEvent", size=size, pos=pos)
    group = node.add("CanvasGroup")
    node.image(RED, "Sprites/Circle", raycast=True)
    button_id = node.add("HomeNewYearEvent")
    node.button(button_id, "OnClick")
    root = node.fill("Root")
    locker = root.fill("Locker")
    locker.child("Lock", size=(110, 110)).image((0.4, 0.4, 0.45, 1), "Sprites/Hexagon")
    opened = root.fill("Open", active=False)
    opened.child("Fir", size=(140, 140), pos=(0, 20)).image(GREEN, "Sprites/Triangle")
    timer = opened.child("Timer", (0.5, 0), pivot=(0.5, 0), size=(260, 56), pos=(0, -40)).text("", 30)
    hand_node = node.child("Hand", (1, 0), size=(100, 100), pos=(10, -10))
    hand_node.image((1, 0.85, 0.7, 1), "Sprites/Triangle")
    dot = node.child("Dot", (1, 1), size=(56, 56), pos=(-24, -24))
    dot_mark = dot.child("Mark", size=(56, 56))
    dot_mark.image((0.95, 0.25, 0.2, 1), "Sprites/Circle")
    dot_id = dot.add("NotificationDot", _dot=uiref(dot_mark.id))
    [record] = [c for c in node.record["components"] if c["id"] == button_id]
    record["fields"].update(_backgroundNewYear=background, _hand=uiref(hand_node.id), _canvasGroup=uiref(group),
                            _locker=uiref(locker.id), _open=uiref(opened.id), _timer=uiref(timer),
                            _root=uiref(root.id), _dot=uiref(dot_id))
    return node


def home_worms(scene, home_screen, count=3, parent=0):
    """Festive worms that stand in for the home fruit's worms; `home_screen` is the id of the home
    screen component."""
    root = scene.obj("NewYearEventHome", parent)
    worms, resolvers = [], []
    for i in range(count):
        worm = scene.obj(f"FestiveWorm{i + 1}", root["id"], active=False)
        body = scene.obj("Body", worm["id"], (0, 0.6, 0), scale=(0.8, 1.4, 1))
        scene.comp(body, "SpriteRenderer", _sprite=sprite("Circle"), _color=[1, 1, 1, 1], _sortingOrder=20)
        resolvers.append(ref(scene.comp(body, "SpriteResolver", _category="worm_body", _label=WORM_LABELS[0])))
        hat = scene.obj("Hat", worm["id"], (0, 1.5, -0.01), scale=(0.7, 0.7, 1))
        scene.comp(hat, "SpriteRenderer", _sprite=sprite("Triangle"), _color=list(RED), _sortingOrder=21)
        worms.append(ref(worm["id"]))
    colours = {"newyear_stripes": "Sprites/Square", "newyear_snow": "Sprites/Circle", "newyear_scarf": "Sprites/Diamond"}
    scene.comp(root, "SpriteLibrary", _entries=[{"Category": "worm_body", "Label": label, "Sprite": colours[label]}
                                                for label in WORM_LABELS])
    scene.comp(root, "NewYearEventHome", _worm=worms, _spriteResolver=resolvers, _homeScreen=ref(home_screen),
               _worms=WORM_LABELS)
    return root


def level_hook(scene, selector=None, background=None, records=None, parent=0):
    """A New Year level's dressing: festive worm materials and backdrop; only the flame thrower and
    the frost thrower's records (`selector`, `background`, `records`: component ids or None)."""
    root = scene.obj("NewYearEventLevel", parent)
    fields = dict(_wormsMaterials=[f"Worm/Materials/NewYear/Worm{i + 1}" for i in range(3)],
                  _backgroundSp="Sprites/Hexagon")
    if selector:
        fields["_selector"] = ref(selector)
    if background:
        fields["_background"] = ref(background)
    if records:
        fields["_controller"] = ref(records)
    scene.comp(root, "NewYearEventLevel", **fields)
    return root


def materials():
    tints = [(0.9, 0.2, 0.25), (0.95, 0.95, 1.0), (0.25, 0.65, 0.35)]
    return {f"Worm/Materials/NewYear/Worm{i + 1}.json": render({"_shader": "Lit", "_color": list(c) + [1]})
            for i, c in enumerate(tints)}


# The event's levels

def component(scene, kind):
    return next(c for o in scene.objects for c in o["components"] if c["type"] == kind)


def new_year_level(index):
    start, same, extra, _ = LEVEL_MITES[index]
    scene, master = flames.hunt_level(LEVELS[index], ("LevelMiteBonusGoalController",), (0.2, 0.32, 0.5, 1), "Cyan",
                                      {"mites": {"_startCount": start, "_maxSameMoment": same}, "extra": extra})
    records = scene.comp(master, "LevelBonusMiteController", _goldGetUsual=10, _goldGetRecord=50)
    selector = component(scene, "LevelEquipmentSelectorController")
    # The hand is offered by the level and taken away by its New Year dressing.
    helper = hand(scene)
    helper["active"] = False
    selector["fields"]["_props"].insert(0, {"_type": 0, "_extraMites": extra, "_extraMitesSpawnTime": 4,
                                            "_extraMiteGold": 0, "_miteSameMoment": same})
    selector["fields"]["_equipments"].insert(0, {"Type": 0, "Obj": ref(helper["id"]), "StageRequired": -1})
    background = next((c["id"] for o in scene.objects for c in o["components"] if c["type"].startswith("GameSceneBackground")), None)
    level_hook(scene, selector["id"], background, records)
    decor(scene, position=(0, -0.6, 0), width=9, height=9)
    # Right of the fruit, clear of the buttons above and of the screen's edge.
    sock(scene, position=(2.4, 2.2, -1), hint=index == 0)
    return scene.doc()


def level_data():
    scenes = json.loads((ROOT / "Scenes" / "scenes.json").read_text())["scenes"]
    index = {s["name"]: i for i, s in enumerate(scenes)}
    files = {}
    for i, name in enumerate(LEVELS):
        files[f"Worm/Data/Levels/{name}.json"] = render({
            "_buildIndex": index.get(name, -1), "_levelType": EVENT_LEVEL, "_fruitType": 0,
            "_levelSmallPicture": f"Worm/Sprites/Levels/{name}", "_tagsList": [NEW_YEAR_TAG]})
        files[f"Worm/Data/Stages/Stages/NewYear_{i + 1}.json"] = render({
            "_levels": [f"Worm/Data/Levels/{name}"], "_defaultNumber": 1, "_betterLabel": ""})
    files["Worm/Data/Stages/Presets/NewYear.json"] = render({
        "_stages": [f"Worm/Data/Stages/Stages/NewYear_{i + 1}" for i in range(PRIZES)], "_folder": "NewYear"})
    return files


def solutions():
    files = {}
    for name, (_, _, _, rounds) in zip(LEVELS, LEVEL_MITES):
        files[f"Scenes/Levels/{name}.solution.jsonl"] = "".join(json.dumps(line) + "\n" for line in sweep(rounds))
    return files


def without_key_script():
    """The tool chosen and held, never swept under the fruit: the mites stay."""
    lines = [line for line in sweep(1) if line["frame"] <= 300]
    return "".join(json.dumps(line) + "\n" for line in lines)


# Windows

def window_root(name):
    doc = Document()
    window = doc.window(name)
    window_id = window.add(name)
    window.fill("Shade").image((0, 0, 0, 0.65), raycast=True)
    return doc, window, window_id


def panel(window, size):
    root = window.child("Root", size=size)
    root.image(PANEL, "Sprites/Panel", raycast=True, _type=1)
    ui_garland(root, size[0] - 60, (0, -20))
    return root


def title(root, name, y, size, key_text=None, height=110):
    return root.child(name, (0.5, 1), pivot=(0.5, 1), size=(900, height), pos=(0, y)).text("", size, key=key_text)


def button(parent, name, anchor, size, pos, colour, target, operation, key_text, active=True):
    node = parent.child(name, anchor, size=size, pos=pos, active=active)
    node.image(colour, "Sprites/Panel", raycast=True, _type=1)
    node.button(target, operation)
    node.fill("Label", 8).text("", 44, key=key_text)
    return node


def prize_slot(parent, index, x, y):
    node = parent.child(f"Prize{index + 1}", size=(280, 340), pos=(x, y))
    node.image((1, 1, 1, 0.95), "Sprites/Panel", _type=1)
    item_id = node.add("WindowNewYearEventItem")
    node.child("Number", (0.5, 1), pivot=(0.5, 1), size=(260, 60), pos=(0, -10)).text(str(index + 1), 44, INK)
    gift = node.child("Gift", size=(150, 150), pos=(0, 20))
    gift.image(RED if index % 2 == 0 else GREEN, "Sprites/Square")
    gift.child("Ribbon", size=(30, 150)).image(GOLD, "Sprites/Square")
    take = node.child("Take", (0.5, 0), pivot=(0.5, 0), size=(240, 90), pos=(0, 14))
    take.image((0.3, 0.75, 0.35, 1), "Sprites/Panel", raycast=True, _type=1)
    take.button(item_id, "OnClickPlay")
    take.fill("Label", 6).text("", 38, key="window_newyearevent_play")
    time = node.child("Time", (0.5, 0), pivot=(0.5, 0), size=(240, 90), pos=(0, 14))
    time.image((0.95, 0.75, 0.3, 1), "Sprites/Panel", _type=1)
    timer = time.fill("Timer", 6).text("00:00:00", 34, INK, outlined=False)
    closed = node.fill("Closed")
    closed.image((0.15, 0.2, 0.3, 0.75), "Sprites/Panel", _type=1)
    closed.child("Lock", size=(110, 110), pos=(0, -10)).image((0.6, 0.6, 0.65, 1), "Sprites/Hexagon")
    toked = node.fill("Toked")
    toked.image((0.2, 0.45, 0.25, 0.6), "Sprites/Panel", _type=1)
    check = node.child("TokedCheck", (1, 1), size=(90, 90), pos=(-40, -40))
    check.image((0.3, 0.85, 0.35, 1), "Sprites/Circle")
    check.fill("Mark").text("OK", 34)
    [record] = [c for c in node.record["components"] if c["id"] == item_id]
    record["fields"].update(_take=uiref(take.id), _time=uiref(time.id), _closed=uiref(closed.id),
                            _toked=uiref(toked.id), _tokedCheck=uiref(check.id), _timer=uiref(timer))
    return item_id


def window_calendar():
    doc, window, window_id = window_root("WindowNewYearEvent")
    root = panel(window, (1000, 1250))
    title_ny = title(root, "TitleNY", -70, 72)
    end_in = title(root, "Title", -180, 40, height=70)
    slots = root.child("Prizes", size=(0, 0), pos=(0, -20))
    spots = [(-310, 190), (0, 190), (310, 190), (-155, -190), (155, -190)]
    items = [prize_slot(slots, i, x, y) for i, (x, y) in enumerate(spots)]
    close = root.child("Close", (1, 1), size=(100, 100), pos=(-50, -50))
    close.image((0.85, 0.3, 0.3, 1), "Sprites/Circle", raycast=True)
    close.button(window_id, "OnClickClose")
    close.fill("X").text("X", 48)
    doc.objects[0]["components"][-1]["fields"].update(
        _root=uiref(root.rect), _title=uiref(end_in), _titleNY=uiref(title_ny), _items=[uiref(i) for i in items],
        _newYearColors=TITLE_COLOURS)
    return doc


def window_preview():
    doc, window, window_id = window_root("WindowNewYearEventPreview")
    root = panel(window, (940, 1200))
    title_ny = title(root, "TitleNY", -70, 72)
    picture = root.child("Picture", size=(420, 420), pos=(0, 120)).image(GOLD, PAGES[0][1])
    text = root.child("Text", size=(820, 240), pos=(0, -230)).text("", 40, outlined=False)
    dots_row = root.child("Dots", (0.5, 0), size=(0, 0), pos=(0, 240))
    dots = []
    for i in range(len(PAGES)):
        dot = dots_row.child(f"Dot{i + 1}", size=(40, 40), pos=(60 * (i - (len(PAGES) - 1) / 2), 0))
        dot.image((1, 1, 1, 1), "Sprites/Circle")
        dots.append(uiref(dot.add("CanvasGroup")))
    nxt = button(root, "Next", (0.5, 0), (380, 130), (0, 110), (0.3, 0.75, 0.35, 1), window_id, "OnClickNext",
                 "window_newyeareventpreview_next")
    finish = button(root, "Finish", (0.5, 0), (380, 130), (0, 110), (0.95, 0.7, 0.25, 1), window_id,
                    "OnClickFinish", "window_newyeareventpreview_finish", active=False)
    doc.objects[0]["components"][-1]["fields"].update(
        _dots=dots, _text=[k for k, _ in PAGES], _pictures=[p for _, p in PAGES], _root=uiref(root.rect),
        _title=uiref(text), _titleNY=uiref(title_ny), _picture=uiref(picture), _buttonFinish=uiref(finish.id),
        _buttonNext=uiref(nxt.id), _newYearColors=TITLE_COLOURS)
    return doc


def window_prize():
    doc, window, window_id = window_root("WindowNewYearEventReward")
    root = panel(window, (880, 900))
    title_ny = title(root, "TitleNY", -70, 72)
    gift = root.child("Gift", size=(260, 260), pos=(0, 60))
    gift.image(RED, "Sprites/Square")
    gift.child("Ribbon", size=(50, 260)).image(GOLD, "Sprites/Square")
    rew = root.child("Prize", size=(800, 90), pos=(0, -150)).text("", 48)
    button(root, "Take", (0.5, 0), (380, 130), (0, 100), (0.3, 0.75, 0.35, 1), window_id, "OnClick",
           "window_newyeareventreward_take")
    doc.objects[0]["components"][-1]["fields"].update(
        _rewTitle=uiref(rew), _title=uiref(title_ny), _root=uiref(root.rect), _newYearColors=TITLE_COLOURS)
    return doc


def ui(doc):
    return '{"objects": [\n' + ",\n".join("  " + json.dumps(o, ensure_ascii=False) for o in doc.objects) + "\n]}\n"


# The hooks' test scene: every hook of a scene, the home button on its own canvas.

def test_scene():
    scene = Scene()
    cam = scene.obj("Main Camera", 0, (0, 0, -10), tag="MainCamera")
    scene.comp(cam, "Camera", orthographic=True, orthographicSize=11.5, backgroundColor=[0.3, 0.45, 0.65, 1])
    circle = scene.obj("Circle1", 0, (0, 0, 0))
    decor(scene, width=18, height=20)
    judgement_hook(scene, width=18, height=11)
    circle_hook(scene, "NewYearEventHeaven", scene.transform(circle))
    circle_hook(scene, "NewYearEventHell", scene.transform(circle))
    floor = scene.obj("Floor", 0, (0, 0, 2), scale=(20, 20, 1))
    floor_render = scene.comp(floor, "SpriteRenderer", _sprite=sprite("Square"), _color=[0.4, 0.5, 0.45, 1],
                              _sortingOrder=-20)
    snake_hook(scene, floor_render, scene.transform(cam))
    sock(scene, position=(4, 2, -1), hint=True)
    # Outside a level the display's hooks have no level to dress.
    mite_bonus_hook(scene, None, None)
    tool_button_hook(scene, None, None)
    scene.comp(scene.obj("Clicker"), "ObjectsClicker")
    canvas = scene.obj("Canvas", layer=5)
    scene.comp(canvas, "RectTransform", _anchorMin=[0, 0], _anchorMax=[1, 1], _pivot=[0.5, 0.5], _sizeDelta=[0, 0])
    scene.comp(canvas, "Canvas", _renderMode=0, _sortingOrder=0, _scaleMode=1, _referenceResolution=[1080, 1920],
               _matchWidthOrHeight=0)
    doc = Document()
    holder = doc.root("Slot", (0, 1), (0, 1), size=(240, 240), pos=(160, -160))
    home_button(holder)
    base = scene.next_id
    for o in doc.objects:
        scene.objects.append(json.loads(json.dumps(o)))
    shift_ids(scene.objects[-len(doc.objects):], base, canvas["id"])
    scene.next_id = base + doc._next
    return scene.doc()


def showcase(window):
    scene = Scene()
    cam = scene.obj("Main Camera", 0, (0, 0, -10), tag="MainCamera")
    scene.comp(cam, "Camera", orthographic=True, orthographicSize=5, backgroundColor=[0.3, 0.45, 0.65, 1])
    scene.comp(scene.obj("Showcase"), "WindowShowcase", _window=window)
    return scene.doc()


def shift_ids(objects, base, parent):
    def shift(value):
        if isinstance(value, dict):
            if set(value) == {"$ref"}:
                return {"$ref": value["$ref"] + base}
            return {k: shift(v) for k, v in value.items()}
        if isinstance(value, list):
            return [shift(v) for v in value]
        return value
    for o in objects:
        o["id"] += base
        o["parent"] = o["parent"] + base if o["parent"] else parent
        for c in o["components"]:
            c["id"] += base
            if "fields" in c:
                c["fields"] = shift(c["fields"])


TEXTS = {
    "window_newyearevent_newyear": ("Happy New Year!", "С Новым годом!"),
    "window_newyearevent_endin": ("The event ends in {0}", "До конца события {0}"),
    "window_newyearevent_play": ("Play", "Играть"),
    "window_newyeareventpreview_newyear": ("New Year event", "Новогоднее событие"),
    "window_newyeareventpreview_page_1": ("Free the worms of the New Year levels to win prizes!",
                                          "Освобождайте червей на новогодних уровнях и выигрывайте призы!"),
    "window_newyeareventpreview_page_2": ("Each stage you finish opens the next gift of the calendar.",
                                          "Каждый пройденный этап открывает следующий подарок календаря."),
    "window_newyeareventpreview_page_3": ("A new gift waits 12 hours after the last. Collect all five!",
                                          "Новый подарок ждёт 12 часов после прошлого. Соберите все пять!"),
    "window_newyeareventpreview_next": ("Next", "Далее"),
    "window_newyeareventpreview_finish": ("Let's go!", "Вперёд!"),
    "window_newyeareventreward_newyear": ("A New Year gift!", "Новогодний подарок!"),
    "window_newyeareventreward_rew": ("Prize {0} of 5", "Приз {0} из 5"),
    "window_newyeareventreward_take": ("Take", "Забрать"),
}


def snowflake(u, v):
    """The frost thrower's picture: a flake of six arms, each with two twigs, about a hub."""
    if math.hypot(u, v) < 0.2:
        return ICE
    for k in range(6):
        angle = k * math.pi / 3
        along = u * math.cos(angle) + v * math.sin(angle)
        across = abs(v * math.cos(angle) - u * math.sin(angle))
        if 0 <= along <= 0.92 and across < 0.08:
            return ICE
        if 0.45 <= along <= 0.75 and abs(across - (along - 0.45) * 1.3) < 0.07:
            return ICE
    return None


def pictures():
    return {FROST_SPRITE + ".png": picture(snowflake)}


def outputs():
    files = {}
    for i, name in enumerate(LEVELS):
        files[f"Scenes/Levels/{name}.json"] = render(new_year_level(i))
    files.update(level_data())
    files.update(solutions())
    files.update(materials())
    files[SOCK_ANIMATION + ".json"] = render(sock_controller())
    files["Scenes/Test/NewYear.json"] = render(test_scene())
    for window in ("WindowNewYearEvent", "WindowNewYearEventPreview", "WindowNewYearEventReward"):
        files[f"Scenes/Test/Windows/{window}.json"] = render(showcase(window))
    for path, doc in ((WINDOWS + "WindowNewYearEventPrefab.json", window_calendar()),
                      (WINDOWS + "WindowNewYearEventPreviewPrefab.json", window_preview()),
                      (WINDOWS + "WindowNewYearEventRewardPrefab.json", window_prize())):
        files[path] = ui(doc)
    files["Worm/Data/Localization/English.json"] = texts("Worm/Data/Localization/English.json", 0, TEXTS)
    files["Worm/Data/Localization/Russian.json"] = texts("Worm/Data/Localization/Russian.json", 1, TEXTS)
    return files


def main(argv):
    status = write_or_check(outputs, argv, "tools/make_new_year.py", pictures)
    fixture = ROOT.parent / "tests" / "fixtures" / "levels" / f"{LEVELS[0]}.without-key.nosweep.input.jsonl"
    if "--check" in argv:
        if not fixture.is_file() or fixture.read_text() != without_key_script():
            print(f"{fixture} differs from what tools/make_new_year.py builds", file=sys.stderr)
            return 1
        return status
    fixture.write_text(without_key_script())
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv))
