#!/usr/bin/env python3
"""Writes the developer tools of debug runs: the developer manager's template, the console with
its toggle, frame-rate label, left panel and parked-items holder, the item and column templates,
the main panel, the log console; the scene debugger's overlay, list and button templates and its
scene list; and the development scene where the burn trial paints a fruit.

Run from the repository root: python3 tools/make_devtools.py  (--check compares instead of writing)
"""
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_worm_levels import Scene, fruit, ref, render, write_or_check  # noqa: E402
from ui_template import Document, call  # noqa: E402
from ui_template import ref as uiref  # noqa: E402

DEVELOPER = "Worm/Prefabs/Developer/"
ITEMS = DEVELOPER + "Items/"
DEBUGGER = DEVELOPER + "SceneDebugger/"
SCENE_LIST = "Worm/Data/Developer/SceneList"
BURN_MATERIAL = "Worm/Materials/Developer/TestBurner"
# Over every window; the drop-down's open list (30000) still draws above.
CONSOLE_ORDER = 29000
ITEM = (380, 84)
COLUMN_WIDTH = 400
DARK = (0.1, 0.1, 0.14, 0.92)
BUTTON = (0.26, 0.42, 0.7, 1)
FIELD = (0.95, 0.95, 0.95, 1)
WHITE = (1, 1, 1, 1)
INK = (0.1, 0.1, 0.12, 1)
LEFT, MIDDLE = 3, 4


def document_text(doc):
    return '{"objects": [\n' + ",\n".join("  " + json.dumps(o, ensure_ascii=False) for o in doc.objects) + "\n]}\n"


def overlay(doc, name, order):
    """A root with its own overlay canvas over the whole screen."""
    node = doc.root(name)
    node.add("Canvas", _renderMode=0, _sortingOrder=order, _scaleMode=1, _referenceResolution=[1080, 1920],
             _screenMatchMode=1, _matchWidthOrHeight=0)
    return node


def sized(node, size=ITEM):
    node.add("LayoutElement", _minWidth=size[0], _preferredWidth=size[0], _minHeight=size[1],
             _preferredHeight=size[1])


def label(node, text="", size=30, colour=WHITE, align=MIDDLE, inset=8):
    return node.fill("Label", inset).text(text, size, colour, align)


# The manager, the console and its main panel

def manager():
    doc = Document()
    node = doc.root("DeveloperManager")
    root = node.fill("Root", active=False)
    root.add("Canvas", _renderMode=0, _sortingOrder=CONSOLE_ORDER, _scaleMode=1, _referenceResolution=[1080, 1920],
             _screenMatchMode=1, _matchWidthOrHeight=0)
    node.add("DeveloperManager", _root=uiref(root.id))
    return doc


def console():
    doc = Document()
    node = doc.root("DeveloperController")
    controller = node.add("DeveloperController")
    node.add("DeveloperUi")
    # Below the level's settings button, clear of what the player taps.
    toggle = node.child("Toggle", (0, 0.78), pivot=(0, 0.5), size=(130, 64), pos=(6, 0))
    toggle.image((0.15, 0.15, 0.2, 0.85), "Sprites/Panel", raycast=True, _type=1)
    check = toggle.child("Check", (1, 0.5), pivot=(1, 0.5), size=(44, 44), pos=(-12, 0)).image((0.4, 0.9, 0.4, 1))
    toggle.child("Label", (0, 0), (0.7, 1)).text("DEV", 32, WHITE, MIDDLE)
    toggle_id = toggle.add("Toggle", _isOn=False, _graphic=uiref(check), onValueChanged=call(controller, "OnToggleConsole"))
    toggle.add("CanvasGroup")
    stats = node.child("Stats", (0, 0.78), pivot=(0, 0.5), size=(140, 64), pos=(140, 0), active=False)
    stats_text = stats.text("", 40, (1, 0.95, 0.3, 1), MIDDLE)
    panel = node.child("LeftPanel", (0, 0), (0, 1), pivot=(0, 1), size=(1060, -110), pos=(10, -100), active=False)
    panel.image((0, 0, 0, 0.35), raycast=True)
    viewport = panel.fill("Viewport")
    viewport.image(WHITE, raycast=False)
    viewport.add("Mask", _showMaskGraphic=False)
    columns = viewport.child("Columns", (0, 0), (0, 1), pivot=(0, 1), size=(0, 0))
    columns.add("HorizontalLayoutGroup", _spacing=8, _childAlignment=0, _childControlWidth=False,
                _childControlHeight=True, _childForceExpandWidth=False, _childForceExpandHeight=True)
    columns.add("ContentSizeFitter", _horizontalFit=2, _verticalFit=0)
    scroll = panel.add("ScrollRect", _content=uiref(columns.rect), _viewport=uiref(viewport.rect), _horizontal=True,
                       _vertical=False)
    # Parked items wait off the screen, active, with the values they were given.
    parked = node.child("Parked", (0, 0), pivot=(0, 0), size=(ITEM[0], ITEM[1]), pos=(-4000, 0))
    doc.objects[0]["components"][1]["fields"].update(
        _leftPanelContainer=uiref(scroll), _unDestroyAbleItems=uiref(parked.rect), _enableConsoleToggle=uiref(toggle_id),
        _statsText=uiref(stats_text), _verticalScrollPrefab=ITEMS + "DeveloperControlPanelVerticalScrollItem",
        _buttonPrefab=ITEMS + "DeveloperControlPanelButtonItem", _inputPrefab=ITEMS + "DeveloperControlPanelInputField",
        _dropDownPrefab=ITEMS + "DeveloperControlPanelDropDownItem",
        _togglePrefab=ITEMS + "DeveloperControlPanelToggleItem",
        _containerPrefab=ITEMS + "DeveloperControlPanelContainerItem")
    return doc


def main_panel():
    doc = Document()
    doc.root("DeveloperControllerMainPanel", (0, 0), (0, 0), size=(0, 0)).add("DeveloperControllerMainPanel")
    return doc


# Items and columns

def button_item():
    doc = Document()
    node = doc.root("ButtonItem", (0.5, 0.5), (0.5, 0.5), size=ITEM)
    sized(node)
    node.image(BUTTON, "Sprites/Panel", raycast=True, _type=1)
    button = node.add("Button")
    text = label(node)
    node.add("DeveloperControlPanelButtonItem", _button=uiref(button), _label=uiref(text))
    return doc


def container_item():
    doc = Document()
    node = doc.root("ContainerItem", (0.5, 0.5), (0.5, 0.5), size=ITEM)
    sized(node)
    node.image((0.2, 0.2, 0.26, 0.95))
    text = label(node, colour=(1, 0.9, 0.5, 1), size=26)
    container = node.fill("Container")
    node.add("DeveloperControlPanelContainerItem", Container=uiref(container.rect), _label=uiref(text))
    return doc


def toggle_item():
    doc = Document()
    node = doc.root("ToggleItem", (0.5, 0.5), (0.5, 0.5), size=ITEM)
    sized(node)
    node.image((0.2, 0.2, 0.26, 0.95), raycast=True)
    box = node.child("Box", (0, 0.5), pivot=(0, 0.5), size=(56, 56), pos=(12, 0))
    box.image(FIELD)
    check = box.fill("Check", 8).image((0.3, 0.75, 0.35, 1))
    text = node.child("Label", (0, 0), (1, 1), size=(-90, 0), pos=(40, 0)).text("", 30, WHITE, LEFT)
    toggle = node.add("Toggle", _isOn=False, _graphic=uiref(check))
    node.add("DeveloperControlPanelToggleItem", _toggle=uiref(toggle), _label=uiref(text))
    return doc


def dropdown_item():
    doc = Document()
    node = doc.root("DropDownItem", (0.5, 0.5), (0.5, 0.5), size=(ITEM[0], ITEM[1] * 1.6))
    sized(node, (ITEM[0], ITEM[1] * 1.6))
    node.image((0.2, 0.2, 0.26, 0.95))
    text = node.child("Label", (0, 1), (1, 1), pivot=(0.5, 1), size=(-16, 44), pos=(0, -4)).text("", 26, WHITE, LEFT)
    box = node.child("Dropdown", (0, 0), (1, 0), pivot=(0.5, 0), size=(-16, 74), pos=(0, 8))
    box.image(FIELD, "Sprites/Panel", raycast=True, _type=1)
    caption = box.fill("Caption", 10).text("", 28, INK, LEFT)
    dropdown = box.add("Dropdown", _captionText=uiref(caption))
    node.add("DeveloperControlPanelDropDownItem", _dropdown=uiref(dropdown), _label=uiref(text))
    return doc


def input_item():
    doc = Document()
    node = doc.root("InputFieldItem", (0.5, 0.5), (0.5, 0.5), size=ITEM)
    sized(node)
    node.image(FIELD, "Sprites/Panel", raycast=True, _type=1)
    text = node.fill("Text", 12).text("", 32, INK, LEFT)
    field = node.add("InputField", _textComponent=uiref(text))
    node.add("DeveloperControlPanelInputField", _inputField=uiref(field))
    return doc


def column():
    doc = Document()
    node = doc.root("VerticalScroll", (0, 0), (0, 1), pivot=(0, 1), size=(COLUMN_WIDTH, 0))
    node.add("LayoutElement", _minWidth=COLUMN_WIDTH, _preferredWidth=COLUMN_WIDTH, _flexibleHeight=1)
    node.image(DARK, raycast=True)
    viewport = node.fill("Viewport", 4)
    viewport.image(WHITE)
    viewport.add("Mask", _showMaskGraphic=False)
    content = viewport.child("Content", (0, 1), (1, 1), pivot=(0.5, 1), size=(0, 0))
    content.add("VerticalLayoutGroup", _spacing=6, _childAlignment=1, _childControlWidth=False,
                _childControlHeight=False, _childForceExpandWidth=False, _childForceExpandHeight=False)
    content.add("ContentSizeFitter", _horizontalFit=0, _verticalFit=2)
    node.add("ScrollRect", _content=uiref(content.rect), _viewport=uiref(viewport.rect), _horizontal=False,
             _vertical=True)
    node.add("DeveloperControlPanelVerticalScrollItem", Content=uiref(content.rect))
    return doc


# The log console

def log_console():
    doc = Document()
    node = overlay(doc, "LogConsole", CONSOLE_ORDER + 1)
    component = node.add("LogConsole")
    view = node.child("View", (0, 0), (1, 0.45), pivot=(0.5, 0), active=False)
    view.image((0, 0, 0, 0.8), raycast=True)
    lines = view.fill("Lines", 16).text("", 22, (0.85, 1, 0.85, 1), 0)
    close = view.child("Close", (1, 1), pivot=(1, 1), size=(90, 90), pos=(-8, -8))
    close.image((0.8, 0.25, 0.25, 1), raycast=True)
    close.button(component, "Hide")
    close.fill("X").text("X", 44, WHITE, MIDDLE)
    doc.objects[0]["components"][-1]["fields"].update(_view=uiref(view.id), _lines=uiref(lines))
    return doc


# The scene debugger

THEMES = [
    ("Meta", (0.95, 0.75, 0.3, 1), ["Scenes/Home", "Scenes/Judgement", "Scenes/Heaven", "Scenes/Hell"]),
    ("Levels", (0.4, 0.8, 0.45, 1), ["Scenes/Levels/Level_1_1", "Scenes/Levels/Level_1_2", "Scenes/Levels/Level_1_3",
                                     "Scenes/Levels/Level_1_4", "Scenes/Levels/Level_1_Bonus"]),
    ("Mini-games", (0.45, 0.65, 0.95, 1), ["Scenes/Snake", "Scenes/SnakeRating"]),
    ("Development", (0.85, 0.45, 0.85, 1), ["Scenes/Test/Test", "Scenes/Test/DevelopmentBurner"]),
]


def scene_list():
    return {"themes": [{"_name": name, "_color": list(colour), "_scenes": scenes} for name, colour, scenes in THEMES]}


def debugger_button():
    doc = Document()
    node = doc.root("DebugerButton", (0.5, 0.5), (0.5, 0.5), size=(460, 90))
    sized(node, (460, 90))
    node.image(WHITE, "Sprites/Panel", raycast=True, _type=1)
    node.add("Button")
    label(node, size=32, colour=INK)
    return doc


def list_view():
    doc = Document()
    node = doc.root("SceneListView", (0, 0), (1, 1))
    header = node.child("Header", (0, 1), (1, 1), pivot=(0.5, 1), size=(0, 100)).text("", 44, WHITE, MIDDLE)
    scenes = node.child("Scenes", (0, 0), (1, 1), size=(0, -120), pos=(0, -60))
    scenes.add("VerticalLayoutGroup", _spacing=10, _childAlignment=1, _childControlWidth=False,
               _childControlHeight=False, _childForceExpandWidth=False, _childForceExpandHeight=False)
    node.add("SceneListView", _headerText=uiref(header), _sceneListParrent=uiref(scenes.rect))
    return doc


def scene_debugger():
    doc = Document()
    node = overlay(doc, "SceneDebugger", CONSOLE_ORDER - 1)
    debugger = node.add("SceneDebugger")
    blocker = node.fill("Blocker", active=False)
    blocker.image((0, 0, 0, 0.5), raycast=True)
    main = node.child("MainView", size=(600, 1000), active=False)
    main.image(DARK)
    themes = main.fill("ThemesView", 20, active=False)
    themes.add("VerticalLayoutGroup", _spacing=12, _childAlignment=1, _childControlWidth=False,
               _childControlHeight=False, _childForceExpandWidth=False, _childForceExpandHeight=False)
    lists = main.fill("SceneLists", 20)
    back = main.child("Back", (0, 0), pivot=(0, 0), size=(160, 80), pos=(10, 10))
    back.image((0.8, 0.3, 0.3, 1), raycast=True)
    back.button(debugger, "ShowLastView")
    back.fill("Text").text("Back", 32, WHITE, MIDDLE)
    opener = node.child("Open", (1, 0.5), pivot=(1, 0.5), size=(120, 120), pos=(-10, 0))
    opener.image((0.85, 0.45, 0.85, 1), "Sprites/Circle", raycast=True)
    open_button = opener.add("Button", onClick={"bindings": [
        {"target": uiref(debugger), "operation": "ShowView", "argument": uiref(themes.id)}]})
    drag = opener.add("SceneDebugerDragNDrop", _isActive=True, _offset=[0, 0])
    current = node.child("Current", (0, 0), pivot=(0, 0), size=(700, 60), pos=(10, 10)).text("", 28, WHITE, LEFT)
    canvas = doc.objects[0]["components"][1]["id"]
    doc.objects[0]["components"][-1]["fields"].update(
        _canvas=uiref(canvas), _blocker=uiref(blocker.id), _sceneList=SCENE_LIST, _openViewButton=uiref(open_button),
        _buttonDragNDrop=uiref(drag), currentSceneName=uiref(current), _themesView=uiref(themes.id),
        _mainView=uiref(main.id), _listPrefab=DEBUGGER + "SceneListView", _debugerButton=DEBUGGER + "DebugerButton",
        _themesContentParent=uiref(themes.rect), _sceneListParent=uiref(lists.rect))
    return doc


# The development scene

def development_scene():
    """The burn trial on an apple whose sphere carries a second texture set, beside the fruit
    kinds' drop-down, the do-nothing trial and the scene debugger, which removes itself."""
    scene = Scene()
    cam = scene.obj("Main Camera", 0, (0, 0, -12), tag="MainCamera")
    scene.comp(cam, "Camera", fieldOfView=30, farClipPlane=100, backgroundColor=[0.2, 0.24, 0.32, 1])
    light = scene.obj("Light", 0, (0, 3, 0), rotation=(50, -30, 0))
    scene.comp(light, "Light", intensity=1, color=[1, 1, 1, 1])
    root, fruit_id = fruit(scene, "Apple", (0, 0, 0), 1.2, "Worm/Materials/Fruits/Apple", 0, None)
    # A triangle mesh, not its hull: only the triangles carry the texture sets to a ray hit.
    for o in scene.objects:
        for c in o["components"]:
            if c["type"] == "MeshCollider":
                c["fields"].update(convex=False, sharedMesh="Sphere")
    mite_fruit = scene.comp(root, "GameSceneMiteFruit", _fruit=ref(fruit_id), _positions=[])
    trials = scene.obj("Trials")
    scene.comp(trials, "TestBurner", _fruit=ref(mite_fruit), _burnSize=2, _material=BURN_MATERIAL,
               _textureSize=[64, 64, 0])
    scene.comp(trials, "TestCompression")
    canvas = scene.obj("Canvas", 0, layer=5)
    scene.comp(canvas, "RectTransform", _anchorMin=[0, 0], _anchorMax=[1, 1], _pivot=[0.5, 0.5], _sizeDelta=[0, 0])
    scene.comp(canvas, "Canvas", _renderMode=0, _sortingOrder=10, _scaleMode=1, _referenceResolution=[1080, 1920],
               _matchWidthOrHeight=0)
    box = scene.obj("Fruits", canvas["id"], (0, -760, 0), layer=5)
    scene.comp(box, "RectTransform", _anchorMin=[0.5, 0.5], _anchorMax=[0.5, 0.5], _pivot=[0.5, 0.5],
               _sizeDelta=[600, 100])
    scene.comp(box, "Image", _color=list(FIELD), _sprite="Sprites/Panel",
               _type=1, _raycastTarget=True)
    caption = scene.obj("Caption", box["id"], layer=5)
    scene.comp(caption, "RectTransform", _anchorMin=[0, 0], _anchorMax=[1, 1], _pivot=[0.5, 0.5],
               _sizeDelta=[-24, 0])
    caption_text = scene.comp(caption, "Text", _text="", _fontSize=40, _alignment=LEFT, _color=list(INK),
                              _raycastTarget=False)
    dropdown = scene.comp(box, "Dropdown", _captionText=ref(caption_text), _options=[{"text": "Fruit"}])
    scene.comp(box, "GameSceneSettingsDebugger", _fruitsList=ref(dropdown))
    hint = scene.obj("Hint", canvas["id"], (0, 820, 0), layer=5)
    scene.comp(hint, "RectTransform", _anchorMin=[0.5, 0.5], _anchorMax=[0.5, 0.5], _pivot=[0.5, 0.5],
               _sizeDelta=[1000, 100])
    scene.comp(hint, "Text", _text="Hold the button on the apple to burn it", _fontSize=44, _alignment=MIDDLE,
               _color=[1, 1, 1, 1], _raycastTarget=False)
    return scene.doc(), document_text(scene_debugger())


def development_scene_text():
    doc, debugger = development_scene()
    # The overlay's own objects follow the scene's, as a placed template would.
    objects = [json.dumps(o, ensure_ascii=False) for o in doc["objects"]]
    base = max(o["id"] for o in doc["objects"]) + 100
    placed = json.loads(debugger)["objects"]

    def shift(value):
        if isinstance(value, dict):
            if set(value) == {"$ref"} and isinstance(value["$ref"], int):
                return {"$ref": value["$ref"] + base}
            return {k: shift(v) for k, v in value.items()}
        if isinstance(value, list):
            return [shift(v) for v in value]
        return value

    for o in placed:
        o = shift(o)
        o["id"] += base
        if o["parent"]:
            o["parent"] += base
        for c in o["components"]:
            c["id"] += base
        objects.append(json.dumps(o, ensure_ascii=False))
    return '{"objects": [\n' + ",\n".join("  " + o for o in objects) + "\n]}\n"


def outputs():
    files = {}
    for path, doc in (("Worm/Prefabs/Singleton/DeveloperManagerPrefab.json", manager()),
                      (DEVELOPER + "DeveloperController.json", console()),
                      (DEVELOPER + "DeveloperControllerMainPanel.json", main_panel()),
                      (ITEMS + "DeveloperControlPanelButtonItem.json", button_item()),
                      (ITEMS + "DeveloperControlPanelContainerItem.json", container_item()),
                      (ITEMS + "DeveloperControlPanelToggleItem.json", toggle_item()),
                      (ITEMS + "DeveloperControlPanelDropDownItem.json", dropdown_item()),
                      (ITEMS + "DeveloperControlPanelInputField.json", input_item()),
                      (ITEMS + "DeveloperControlPanelVerticalScrollItem.json", column()),
                      ("Worm/Prefabs/LogConsole.json", log_console()),
                      (DEBUGGER + "SceneDebugger.json", scene_debugger()),
                      (DEBUGGER + "SceneListView.json", list_view()),
                      (DEBUGGER + "DebugerButton.json", debugger_button())):
        files[path] = document_text(doc)
    files[SCENE_LIST + ".json"] = render(scene_list())
    # Drawn over the fruit and blended: only the burnt cells show.
    files[BURN_MATERIAL + ".json"] = render({"_shader": "Unlit", "_color": [1, 1, 1, 1], "_renderQueue": 3000})
    files["Scenes/Test/DevelopmentBurner.json"] = development_scene_text()
    return files


def main(argv):
    return write_or_check(outputs, argv, "tools/make_devtools.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
