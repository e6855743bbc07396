#!/usr/bin/env python3
"""Writes the road map: its table of sections for stages 0 to 7 with the default section, the price
table, the section, mechanic and stage-dot templates, the lock's animation, the road-map window
(with the New Year event's decor) and its not-enough-gold window with a test scene for each, their pictures and texts (English and
Russian).

Run from the repository root: python3 tools/make_roadmap.py  (--check compares instead of writing)
"""
import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_judgement import POS, ROT, key, png, state, texts, track  # noqa: E402
from make_shop_windows import bind, close_button, frame, labelled_button, title  # noqa: E402
from make_worm_levels import render, write_or_check  # noqa: E402
from ui_template import Document, call, ref, showcase_scene  # noqa: E402

WINDOWS = "Worm/Prefabs/Windows/"
PREFABS = "Worm/Prefabs/RoadMap/"
SPRITES = "Worm/Sprites/RoadMap/"
MECHANICS = "Worm/Data/Stages/Mechanics/"
LOCK_ANIMATION = "Worm/Animations/RoadmapLock"

INK = (0.25, 0.2, 0.3, 1)
GOLDEN = (1, 0.88, 0.35, 1)
GREEN = (0.3, 0.75, 0.35, 1)
BLUE = (0.25, 0.55, 0.9, 1)

# Sections: (background, first mechanic's stages, second mechanic's stages), lowest first.
SECTIONS = [("Section_1", [0, 1], [2, 3]), ("Section_2", [4, 5], [6, 7])]
ICONS = {1: ("Lock_1", "Unlock_1"), 2: ("Lock_2", "Unlock_2")}
PRICES = {"_prices": [{"Number": 1, "Price": 300}, {"Number": 2, "Price": 600},
                         {"Number": 3, "Price": 900}], "_minimumGold": 50,
          "_overallPrice": 500}

# The section template, in units of its canvas: its pivot stands at its bottom centre, so a taller
# section grows upward; the path's corners run bottom to top past the two mechanics.
SECTION_SIZE = (1080, 900)
CORNERS = [(-420, 0), (-420, 130), (420, 330), (420, 480), (-420, 700), (-420, 900)]
MECHANIC_PLACES = [(0, 250), (0, 600)]
POINT_SPACING = 40
DOT = 120


# Data

def mechanic(number, stages):
    lock, unlock = ICONS[number]
    return {"_unlockIcon": SPRITES + unlock, "_lockIcon": SPRITES + lock, "_stages": stages}


def data():
    files = {}
    for background, first, second in SECTIONS:
        files[f"{MECHANICS}{background}.json"] = render({"_background": SPRITES + background,
                                                         "_firstMechanic": mechanic(1, first),
                                                         "_secondMechanic": mechanic(2, second)})
    files[f"{MECHANICS}SectionDefault.json"] = render({"_background": SPRITES + "Section_Default",
                                                       "_firstMechanic": mechanic(1, []),
                                                       "_secondMechanic": mechanic(2, [])})
    files[f"{MECHANICS}StageMechanic_1.json"] = render(
        {"_mechanics": [MECHANICS + background for background, _, _ in SECTIONS]})
    files["Worm/Data/Stages/Prices/StagePrice_1.json"] = render(PRICES)
    return files


# Pictures

def picture(draw, size=128):
    """A picture whose pixel at (u, v) in [-1, 1]² is draw(u, v) (RGBA 0..255, or None for clear)."""
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            u = (x + 0.5) / size * 2 - 1
            v = 1 - (y + 0.5) / size * 2
            row.append(draw(u, v) or (0, 0, 0, 0))
        rows.append(row)
    return png(rows, size, size)


def padlock(colour):
    def draw(u, v):
        r = math.hypot(u, v - 0.25)
        if -0.75 < v < 0.15 and abs(u) < 0.6:
            return (*colour, 255) if not (abs(u) < 0.1 and -0.5 < v < -0.1) else (60, 60, 70, 255)
        if v >= 0.15 and 0.28 < r < 0.45:
            return (150, 150, 160, 255)
        return None
    return draw


def badge(colour):
    """A round badge with a bright star: a group that is open."""
    def draw(u, v):
        r = math.hypot(u, v)
        angle = math.atan2(v, u)
        star = 0.35 + 0.25 * math.cos(5 * angle + math.pi / 2)
        if r < star:
            return (255, 240, 150, 255)
        if r < 0.9:
            return (*colour, 255)
        if r < 1:
            return (int(colour[0] * 0.6), int(colour[1] * 0.6), int(colour[2] * 0.6), 255)
        return None
    return draw


def meadow(top, bottom):
    """A soft vertical gradient with a few hills."""
    def draw(u, v):
        t = (v + 1) / 2
        base = [int(bottom[i] + (top[i] - bottom[i]) * t) for i in range(3)]
        hill = math.sin(u * 3.1 + 1) * 0.08 - 0.55
        if v < hill:
            base = [int(c * 0.88) for c in base]
        return (*base, 255)
    return draw


def images():
    return {
        f"{SPRITES}Lock_1.png": picture(padlock((120, 110, 130))),
        f"{SPRITES}Lock_2.png": picture(padlock((110, 120, 140))),
        f"{SPRITES}Unlock_1.png": picture(badge((90, 170, 230))),
        f"{SPRITES}Unlock_2.png": picture(badge((230, 120, 90))),
        f"{SPRITES}Section_1.png": picture(meadow((196, 232, 170), (150, 205, 120)), 64),
        f"{SPRITES}Section_2.png": picture(meadow((200, 220, 240), (160, 200, 150)), 64),
        f"{SPRITES}Section_Default.png": picture(meadow((215, 215, 200), (170, 190, 150)), 64),
    }


# Templates

def lock_controller():
    return {"defaultState": "idle", "states": [
        state("idle", 1, [track("Shackle", POS, [key(0, (0, 30, 0))])], loop=True),
        state("lock_open_animation", 0.6, [track("Shackle", POS, [key(0, (0, 30, 0)), key(0.3, (0, 48, 0)),
                                                                  key(0.6, (10, 48, 0))]),
                                           track("Shackle", ROT, [key(0, (0, 0, 0)), key(0.6, (0, 0, -35))])]),
    ]}


def stage_dot():
    doc = Document()
    root = doc.root("RoadmapStage", (0.5, 0.5), (0.5, 0.5), size=(DOT, DOT))
    root.image((1, 1, 1, 0), raycast=True)
    plain = root.fill("UnCompleted")
    plain.image((0.92, 0.9, 0.86, 1), "Sprites/Circle")
    filled = root.fill("Completed", active=False)
    filled.image((1, 0.78, 0.25, 1), "Sprites/Circle")
    level = root.fill("Level").text("1", 56, INK)
    done = root.child("DoneArrow", size=(54, 54), pos=(40, -40), active=False)
    done.image((0.3, 0.8, 0.35, 1), "Sprites/Star")
    arrow_place = root.child("ArrowPlace", size=(10, 10), pos=(0, 100))
    component = root.add("RoadmapStage", _level=ref(level), _completePreset="Worm/Fonts/MainOutline",
                         _openPreset="Worm/Fonts/MainOutline", _unCompletedPreset="Worm/Fonts/MainNormal",
                         _completeColor=[1, 1, 1, 1], _unCompleteColor=list(INK), _doneArrow=ref(done.id),
                         _completedContainer=ref(filled.id), _unCompletedContainer=ref(plain.id),
                         _arrowPlace=ref(arrow_place.rect))
    root.add("Button", onClick=call(component, "OnClick"))
    return doc


def mechanic_node(section, name, place):
    node = section.child(name, (0.5, 0), size=(700, 300), pos=place)
    tapes = []
    for i, colour in enumerate(((0.95, 0.85, 0.6, 0.9), (0.75, 0.88, 0.95, 0.9))):
        tape = node.child(f"Tape{i + 1}", size=(660, 56), pos=(-20, -10 + 20 * i), active=False)
        tape.image(colour, "Sprites/Panel", _type=1)
        tapes.append(ref(tape.id))
    icon = node.child("Icon", size=(190, 190), pos=(-180, 20))
    icon_image = icon.image((1, 1, 1, 1), SPRITES + "Lock_1", raycast=True)
    lock = node.child("Lock", size=(64, 50), pos=(-100, -55))
    lock.image((0.55, 0.5, 0.6, 1), "Sprites/Square")
    shackle = lock.child("Shackle", size=(44, 38), pos=(0, 30))
    shackle.image((0.7, 0.7, 0.75, 1), "Sprites/Circle")
    lock_animator = lock.add("Animator", _controller=LOCK_ANIMATION)
    tick = node.child("DoneTick", size=(84, 84), pos=(-100, 95), active=False)
    tick.image((0.3, 0.8, 0.35, 1), "Sprites/Star")
    price = node.child("PriceBorder", size=(210, 70), pos=(-180, -125))
    price.image((0.3, 0.22, 0.4, 0.95), "Sprites/Panel", _type=1)
    price.child("Coin", (0, 0.5), size=(46, 46), pos=(34, 0)).image(GOLDEN, "Sprites/Circle")
    price_title = price.child("Title", (0.5, 0.5), size=(150, 64), pos=(22, 0)).text("", 40, GOLDEN)
    dots = node.child("Stages", size=(DOT, 300), pos=(150, 0))
    dots.add("VerticalLayoutGroup", _spacing=24, _childAlignment=4, _childControlWidth=False,
             _childControlHeight=False, _childForceExpandWidth=False, _childForceExpandHeight=False)
    arrow_place = node.child("ArrowPlace", size=(10, 10), pos=(-180, 150))
    component = node.add("RoadmapMechanic", _icon=ref(icon_image), _lock=ref(lock_animator), _doneTick=ref(tick.id),
                         _priceBorder=ref(price.id), _priceBorderTitle=ref(price_title), _tapeCollections=tapes,
                         _stageContainer=ref(dots.rect), _stagePrefab=PREFABS + "RoadmapStagePrefab",
                         _rect=ref(node.rect), _arrowPlace=ref(arrow_place.rect))
    icon.add("Button", onClick=call(component, "OnClickOpen"))
    return component


def section_template():
    doc = Document()
    root = doc.root("RoadmapSection", (0.5, 0.5), (0.5, 0.5), pivot=(0.5, 0), size=SECTION_SIZE)
    background = root.fill("Background").image((1, 1, 1, 1), SPRITES + "Section_Default")
    points = root.child("Points", (0, 0), (1, 1), pivot=(0.5, 0))
    straight = root.child("StraightPoint", (0.5, 0), size=(22, 22), active=False)
    straight_image = straight.image((1, 1, 1, 1), "Sprites/Circle")
    edge = root.child("EdgePoint", (0.5, 0), size=(30, 30), active=False)
    edge_image = edge.image((1, 1, 1, 1), "Sprites/Diamond")
    corners = [root.child(f"Corner{i}", (0.5, 0), size=(4, 4), pos=place) for i, place in enumerate(CORNERS)]
    first = mechanic_node(root, "FirstMechanic", MECHANIC_PLACES[0])
    second = mechanic_node(root, "SecondMechanic", MECHANIC_PLACES[1])
    root.add("RoadmapSection", _background=ref(background), _firstMechanic=ref(first), _secondMechanic=ref(second),
             _straightPoint=ref(straight_image), _edgePoint=ref(edge_image), _distanceBetweenPoints=POINT_SPACING,
             _extraEdgeRotationAngle=45, _pointsPlaces=[ref(c.rect) for c in corners],
             _pointsContainer=ref(points.rect), _rectTransform=ref(root.rect))
    return doc


def round_button(parent, name, anchor, pos, colour, label, target, operations, size=120):
    node = parent.child(name, anchor, size=(size, size), pos=pos)
    node.image(colour, "Sprites/Circle", raycast=True)
    node.add("Button", onClick={"bindings": [call(target, op)["bindings"][0] for op in operations]})
    return node, label(node)


def window_road_map():
    doc = Document()
    window = doc.window("WindowRoadMap")
    window.fill("Background").image((0.62, 0.8, 0.55, 1), "Sprites/Square")
    view = window.fill("Scroll")
    view.image((1, 1, 1, 0.02), "Sprites/Square", raycast=True)
    view.add("Mask", _showMaskGraphic=False)
    content = view.child("Content", (0.5, 0.5), pivot=(0.5, 1), size=(SECTION_SIZE[0], 0))
    content.add("VerticalLayoutGroup", _spacing=0, _childAlignment=1, _childControlWidth=False,
                _childControlHeight=False, _childForceExpandWidth=False, _childForceExpandHeight=False)
    content.add("ContentSizeFitter", _horizontalFit=0, _verticalFit=2)
    scroll = view.add("ScrollRect", _content=ref(content.rect), _viewport=ref(view.rect), _horizontal=False,
                      _vertical=True, _movementType=0, _inertia=True, _decelerationRate=0.135)
    arrow = window.child("Arrow", size=(90, 90), active=False)
    # The tip points down at the place it is given, whatever that place's own turn.
    tip = arrow.child("Tip", size=(90, 90))
    tip.image((0.95, 0.3, 0.25, 1), "Sprites/Triangle", _preserveAspect=True)
    tip.record["transform"] = {**tip.record.get("transform", {}), "rotation": [0, 0, 180]}
    roadmap = view.add("Roadmap", _scrollRect=ref(scroll), _sectionsParent=ref(content.rect),
                       _roadmapSectionPrefab=PREFABS + "RoadmapSectionPrefab", _arrowButton=ref(arrow.id))
    component = window.add("WindowRoadMap", _roadMap=ref(roadmap))

    bar = window.child("TopBar", (0, 1), (1, 1), pivot=(0.5, 1), size=(0, 200))
    bar.image((0.2, 0.16, 0.3, 0.85), "Sprites/Square")
    bar.child("Title", (0.5, 0.5), size=(600, 120)).text("", 64, GOLDEN, key="window_road_map_title")
    # Every way out leads somewhere: the map is opened over scenes that closed their own windows.
    round_button(bar, "Home", (0, 0.5), (100, 0), (0.95, 0.8, 0.35, 1),
                 lambda n: n.fill("Label").text("", 28, INK, key="home"), component, ["OnClickHome"])
    round_button(bar, "Close", (1, 0.5), (-100, 0), (0.85, 0.3, 0.3, 1),
                 lambda n: n.fill("X").text("X", 56), component, ["OnClickHome"])
    # The New Year garland hangs from the bar over the map.
    from make_new_year import window_decor  # noqa: E402 (it builds on this tool)
    window_decor(window, 1000, pos=(0, -200))
    later = window.child("Next", (0.5, 0), size=(380, 120), pos=(0, 110))
    later.image((0.3, 0.55, 0.85, 1), "Sprites/Panel", raycast=True, _type=1)
    later.add("Button", onClick={"bindings": [call(component, op)["bindings"][0]
                                              for op in ("OnClickNext", "OnClickHome")]})
    later.fill("Label", 8).text("", 44, (1, 1, 1, 1), key="window_road_map_next")
    cover = window.fill("Cover").image((0.16, 0.14, 0.24, 1), "Sprites/Square")
    doc.objects[0]["components"][-1]["fields"]["_fadeUpper"] = ref(cover)
    return doc


def window_not_enough_money():
    doc = Document()
    window, panel = frame(doc, "WindowRateUsNoEnoughMoney", (900, 1000))
    title(panel, "window_no_enough_money_title")
    panel.child("Description", (0.5, 0.7), size=(780, 140)).text(size=38, key="window_no_enough_money_text",
                                                                  _wordWrap=True)
    row = panel.child("Gold", (0.5, 0.5), size=(420, 130))
    row.child("Coin", (0, 0.5), size=(110, 110), pos=(70, 0)).image(sprite="Worm/Sprites/Rewards/Gold")
    gold = row.child("Value", (0.5, 0.5), size=(260, 120), pos=(60, 0)).text("0", 72, GOLDEN)
    video, _ = labelled_button(panel, "Video", "watch_video", BLUE, (0.5, 0.3), (520, 130), font=44)
    replay, _ = labelled_button(panel, "Replay", "window_no_enough_money_replay", GREEN, (0.5, 0.13), (520, 120),
                                font=40)
    component = window.add("WindowRateUsNoEnoughMoney", _goldTitle=ref(gold))
    bind(video.record, "OnClickAd", component)
    bind(replay.record, "OnClickReplay", component)
    close_button(panel, component)
    return doc


# Texts

TEXTS = {
    "window_road_map_title": ("Road map", "Карта"),
    "window_road_map_open": ("Open", "Открыть"),
    "window_road_map_next": ("Later", "Позже"),
    "window_no_enough_money_title": ("Not enough gold", "Не хватает золота"),
    "window_no_enough_money_text": ("Watch a video to get the missing gold", "Посмотрите видео и получите недостающее золото"),
    "window_no_enough_money_replay": ("Replay the stage", "Переиграть этап"),
}


def template(doc):
    return '{"objects": [\n' + ",\n".join("  " + json.dumps(o, ensure_ascii=False) for o in doc.objects) + "\n]}\n"


def outputs():
    files = data()
    for window in ("WindowRoadMap", "WindowRateUsNoEnoughMoney"):
        files[f"Scenes/Test/Windows/{window}.json"] = showcase_scene(window)
    files[f"{PREFABS}RoadmapStagePrefab.json"] = template(stage_dot())
    files[f"{PREFABS}RoadmapSectionPrefab.json"] = template(section_template())
    files[f"{WINDOWS}WindowRoadMapPrefab.json"] = template(window_road_map())
    files[f"{WINDOWS}WindowRateUsNoEnoughMoneyPrefab.json"] = template(window_not_enough_money())
    files[f"{LOCK_ANIMATION}.json"] = render(lock_controller())
    files["Worm/Data/Localization/English.json"] = texts("Worm/Data/Localization/English.json", 0, TEXTS)
    files["Worm/Data/Localization/Russian.json"] = texts("Worm/Data/Localization/Russian.json", 1, TEXTS)
    return files


def main(argv):
    return write_or_check(outputs, argv, "tools/make_roadmap.py", images)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
