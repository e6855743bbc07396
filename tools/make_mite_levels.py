#!/usr/bin/env python3
"""Writes the mite, its hole, burst and fire, the hand, the mite-hunt panels of the in-level
display (with the New Year event's hooks of the bonus panel and the flame thrower's button) and
the first bonus level, a mite hunt with the hand.

Run from the repository root: python3 tools/make_mite_levels.py
The mites bite spots on the front of the fruit; their sensors lie in the level's plane (z 0),
where the hand moves.
"""
import math

from make_worm_levels import Scene, fruit, key, level_frame, ref, sprite, write

Z_LOCK = 8 | 16 | 32  # position z, rotation x and y
FRUIT_CENTER = (0, 1.4, 1.0)
FRUIT_RADIUS = 1.6
HAND_START = (1.7, -3.8, 0)
MITE_COLORS = [(0.36, 0.3, 0.24), (0.5, 0.34, 0.55)]


def spots():
    """The painted spots, in the mite fruit's space: rings on the side that faces the camera."""
    points = []
    for polar, count, turn in ((52, 9, 0), (24, 4, 45)):
        for k in range(count):
            a = math.radians(turn + 360 * k / count)
            s = math.sin(math.radians(polar))
            points.append([round(FRUIT_RADIUS * s * math.cos(a), 4), round(FRUIT_RADIUS * s * math.sin(a), 4),
                           round(-FRUIT_RADIUS * math.cos(math.radians(polar)), 4)])
    return points


def materials():
    for i, (r, g, b) in enumerate(MITE_COLORS):
        write(f"Worm/Materials/Mites/MiteBody{i}.json", {"_shader": "Lit", "_color": [r, g, b, 1]})
    write("Worm/Materials/Mites/MiteFire.json", {"_shader": "Unlit", "_color": [1, 0.45, 0.1, 1]})
    write("Worm/Materials/Mites/Hole.json", {"_shader": "Unlit", "_color": [0.18, 0.08, 0.05, 1]})
    write("Worm/Materials/Equipment/Hand.json", {"_shader": "Lit", "_color": [0.98, 0.8, 0.66, 1]})


def face_states():
    def state(name, length, tracks, loop=False):
        return {"name": name, "length": length, "loop": loop, "tracks": tracks}

    def scale(path, keys):
        return {"path": path, "property": 2, "keys": keys}

    eye = [0.3, 0.3, 1, 0]
    write("Worm/Animations/MiteFace.json", {"defaultState": "mite_face_eat_animation", "states": [
        state("mite_face_eat_animation", 0.6, [scale("Mouth", [key(0, [0.3, 0.06, 1, 0]), key(0.3, [0.3, 0.16, 1, 0]),
                                                               key(0.6, [0.3, 0.06, 1, 0])])], loop=True),
        state("mite_face_grinning_animation", 1, [scale("Mouth", [key(0, [0.42, 0.1, 1, 0])]),
                                                  scale("EyeL", [key(0, eye)]), scale("EyeR", [key(0, eye)])], loop=True),
        state("mite_face_fear_animation", 1, [scale("Mouth", [key(0, [0.16, 0.2, 1, 0])]),
                                              scale("EyeL", [key(0, [0.4, 0.4, 1, 0])]),
                                              scale("EyeR", [key(0, [0.4, 0.4, 1, 0])])], loop=True),
        state("mite_face_dead_animation", 1, [scale("Mouth", [key(0, [0.3, 0.04, 1, 0])]),
                                              scale("EyeL", [key(0, [0.3, 0.05, 1, 0])]),
                                              scale("EyeR", [key(0, [0.3, 0.05, 1, 0])])], loop=True),
    ]})
    write("Worm/Animations/Hand.json", {
        "defaultState": "open",
        "parameters": [{"name": "IsAttached", "type": 2, "default": 0}],
        "states": [state("open", 1, [scale("Fingers", [key(0, [1, 1, 1, 0])])], loop=True),
                   state("grip", 1, [scale("Fingers", [key(0, [1, 0.55, 1, 0])])], loop=True)],
        "transitions": [{"from": "open", "to": "grip", "conditions": [{"parameter": "IsAttached", "mode": 0}]},
                        {"from": "grip", "to": "open", "conditions": [{"parameter": "IsAttached", "mode": 1}]}]})


def sensor(scene, parent, name, owner, radius):
    """A contact sensor with its own kinematic body, so that it can be kept in the level's plane."""
    o = scene.obj(name, parent["id"], layer=11)
    body = scene.comp(o, "Rigidbody", mass=0.1, useGravity=False, isKinematic=True, constraints=126)
    collider = scene.comp(o, "SphereCollider", isTrigger=True, radius=radius)
    return scene.comp(o, "Interaction", _collider=ref(collider), _rigid=ref(body), Owner=ref(owner["id"]))


def mite_template():
    scene = Scene()
    root = scene.obj("Mite")
    body = scene.comp(root, "Rigidbody", mass=5, useGravity=False, constraints=126, sleepThreshold=0)
    scene.comp(root, "SphereCollider", radius=0.2)
    pivot = scene.obj("Pivot", root["id"])
    model = scene.obj("Model", pivot["id"])
    shell = scene.obj("Body", model["id"], scale=(0.5, 0.42, 0.5))
    scene.comp(shell, "MeshFilter", _mesh="Sphere")
    render = scene.comp(shell, "MeshRenderer", _materials=["Worm/Materials/Mites/MiteBody0"])
    face = scene.obj("Face", model["id"], (0, 0.02, -0.26))
    for side, x in (("EyeL", -0.09), ("EyeR", 0.09)):
        o = scene.obj(side, face["id"], (x, 0.06, 0), scale=(0.3, 0.3, 1))
        scene.comp(o, "SpriteRenderer", _sprite=sprite("Circle", 256), _color=[1, 1, 1, 1], _sortingOrder=30)
        pupil = scene.obj("Pupil", o["id"], (0, -0.02, -0.01), scale=(0.5, 0.5, 1))
        scene.comp(pupil, "SpriteRenderer", _sprite=sprite("Circle", 256), _color=[0.05, 0.04, 0.04, 1], _sortingOrder=31)
    mouth = scene.obj("Mouth", face["id"], (0, -0.08, 0), scale=(0.3, 0.06, 1))
    scene.comp(mouth, "SpriteRenderer", _sprite=sprite("Circle", 256), _color=[0.3, 0.05, 0.05, 1], _sortingOrder=30)
    for side, x in (("LegL", -0.26), ("LegR", 0.26)):
        leg = scene.obj(side, model["id"], (x, -0.12, 0), rotation=(0, 0, 30 if x < 0 else -30), scale=(0.05, 0.22, 0.05))
        scene.comp(leg, "MeshFilter", _mesh="Cube")
        scene.comp(leg, "MeshRenderer", _materials=["Worm/Materials/Mites/MiteBody1"])
    anim = scene.comp(face, "Animator", _controller="Worm/Animations/MiteFace")
    pointer = scene.obj("Pointer", root["id"])
    pointer2 = scene.obj("Pointer2w", root["id"])
    place = scene.obj("Place", root["id"])
    place_body = scene.comp(place, "Rigidbody", mass=0.2, useGravity=False, drag=5, angularDrag=5,
                            constraints=Z_LOCK | 64, sleepThreshold=0)
    scene.comp(place, "SphereCollider", isTrigger=True, radius=0.08)
    place_sensor = sensor(scene, place, "PlaceSensor", place, 0.3)
    place_id = scene.comp(place, "AttachPlaceV2", _owner=ref(root["id"]), _attachType=6, _rigid=ref(place_body),
                          _interaction=ref(place_sensor))
    mite_sensor = sensor(scene, root, "MiteSensor", root, 0.25)
    mite = scene.comp(root, "Mite",
                      _parts="Worm/Prefabs/Mites/MiteParts", _materials=[f"Worm/Materials/Mites/MiteBody{i}" for i in range(2)],
                      _holeTemplate="Worm/Prefabs/Mites/MiteHole",
                      _effectDetouchFireTemplate=[f"Worm/Prefabs/Mites/MiteFire{i}" for i in range(2)],
                      _render=ref(render), _anim=ref(anim), _place=ref(place_id), _rigid=ref(body),
                      _miteModel=ref(scene.transform(model)), _pointer=ref(scene.transform(pointer)),
                      _pointer2w=ref(scene.transform(pointer2)), _interactionMite=ref(mite_sensor),
                      _interactionPlace=ref(place_sensor), _pivot=ref(scene.transform(pivot)), _scaleMaxPercent=0.6,
                      _deTouchDistance=1, _deTouchStraightMaxMoveDistance=0.5,
                      _deTouchStraightMaxMoveDistanceCurve={"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]},
                      _deTouchForce=40)
    scene.comp(root, "MiteSound", _tracks=["miteDetach1", "miteDetach2"], _mite=ref(mite))
    write("Worm/Prefabs/Mites/Mite.json", scene.doc())


def mite_pieces():
    scene = Scene()
    hole = scene.obj("MiteHole")
    o = scene.obj("Shadow", hole["id"], (0, 0, 0.02), scale=(0.4, 0.4, 0.03))
    scene.comp(o, "MeshFilter", _mesh="Sphere")
    scene.comp(o, "MeshRenderer", _materials=["Worm/Materials/Mites/Hole"])
    write("Worm/Prefabs/Mites/MiteHole.json", scene.doc())

    scene = Scene()
    root = scene.obj("MiteParts")
    renders, bodies = [], []
    for i, (x, y) in enumerate(((-0.1, 0.1), (0.1, 0.1), (-0.1, -0.1), (0.1, -0.1))):
        piece = scene.obj(f"Piece{i}", root["id"], (x, y, 0), scale=(0.18, 0.18, 0.18))
        scene.comp(piece, "MeshFilter", _mesh="Sphere")
        renders.append(ref(scene.comp(piece, "MeshRenderer", _materials=["Worm/Materials/Mites/MiteBody0"])))
        bodies.append(ref(scene.comp(piece, "Rigidbody", mass=1, constraints=8, sleepThreshold=0)))
    scene.comp(root, "MiteParts", _renders=renders, _rigids=bodies, _pushPower=300, _pushPowerTop=300)
    write("Worm/Prefabs/Mites/MiteParts.json", scene.doc())

    for i, color in enumerate(([1, 0.55, 0.1, 1], [1, 0.3, 0.55, 1])):
        scene = Scene()
        fire = scene.obj(f"MiteFire{i}")
        for j, (x, y, s) in enumerate(((0, 0.15, 0.5), (-0.2, -0.05, 0.35), (0.2, -0.05, 0.35))):
            flame = scene.obj(f"Flame{j}", fire["id"], (x, y, 0), scale=(s, s, 1))
            scene.comp(flame, "SpriteRenderer", _sprite=sprite("Star"), _color=color, _sortingOrder=40)
        write(f"Worm/Prefabs/Mites/MiteFire{i}.json", scene.doc())


def hand(scene):
    """The hand: pressed on its palm it chases the pointer and grips the mite its fingers touch."""
    root = scene.obj("Hand", 0, HAND_START, layer=8)
    body = scene.comp(root, "Rigidbody", mass=10, useGravity=False, constraints=Z_LOCK | 64, sleepThreshold=0)
    solid = scene.comp(root, "SphereCollider", radius=0.4)
    trigger = scene.comp(root, "BoxCollider", isTrigger=True, size=[1.6, 1.6, 1])
    grab = scene.obj("Grab", root["id"], (0, 0.35, 0), layer=11)
    grab_box = scene.comp(grab, "BoxCollider", isTrigger=True, size=[0.7, 0.7, 20])
    grab_sensor = scene.comp(grab, "Interaction", _collider=ref(grab_box), Owner=ref(root["id"]))
    model = scene.obj("Model", root["id"])
    palm = scene.obj("Palm", model["id"], (0, -0.15, 0), scale=(0.7, 0.6, 0.3))
    scene.comp(palm, "MeshFilter", _mesh="Sphere")
    scene.comp(palm, "MeshRenderer", _materials=["Worm/Materials/Equipment/Hand"])
    fingers = scene.obj("Fingers", model["id"], (0, 0.1, 0))
    for i, x in enumerate((-0.24, -0.08, 0.08, 0.24)):
        finger = scene.obj(f"Finger{i}", fingers["id"], (x, 0.3, 0), scale=(0.13, 0.45, 0.13))
        scene.comp(finger, "MeshFilter", _mesh="Cube")
        scene.comp(finger, "MeshRenderer", _materials=["Worm/Materials/Equipment/Hand"])
    thumb = scene.obj("Thumb", model["id"], (-0.42, -0.1, 0), rotation=(0, 0, 40), scale=(0.14, 0.36, 0.14))
    scene.comp(thumb, "MeshFilter", _mesh="Cube")
    scene.comp(thumb, "MeshRenderer", _materials=["Worm/Materials/Equipment/Hand"])
    animator = scene.comp(model, "Animator", _controller="Worm/Animations/Hand")
    attacher = scene.comp(root, "AttacherV2", _owner=ref(root["id"]), _attacherType=3, _attachPoint=ref(body),
                          _interaction=ref(grab_sensor), _rigid=ref(body), _allowAttach=[6])
    scene.comp(root, "GameSceneHand", _model=ref(model["id"]), _animator=ref(animator), _collider=ref(solid),
               _triggerCollider=ref(trigger), _interactionCollider=ref(grab_box), _attacher=ref(attacher),
               _rigid=ref(body), _interaction=ref(grab_sensor), _moveOffset=[0, 0, 0], _triggerSize=1.6,
               _interactSize=0.7, _speedPower=1200, _drag=15, _enableCollider=False)
    return root


# The panels of the in-level display: 1080 x 1920 canvas units.

def ui(scene, name, parent=0, position=(0, 0), anchor=(0.5, 0.5), size=(100, 100), pivot=(0.5, 0.5), active=True):
    o = scene.obj(name, parent, (position[0], position[1], 0), active=active, layer=5)
    scene.comp(o, "RectTransform", _anchorMin=list(anchor), _anchorMax=list(anchor), _pivot=list(pivot), _sizeDelta=list(size))
    return o


def image(scene, o, picture="Sprites/Panel", color=(1, 1, 1, 1), raycast=False):
    return scene.comp(o, "Image", _sprite=picture, _color=list(color), _raycastTarget=raycast)


def text(scene, o, value="", size=44, color=(1, 1, 1, 1), key_=None):
    t = scene.comp(o, "Text", _text=value, _fontSize=size, _alignment=4, _color=list(color), _raycastTarget=False)
    if key_:
        scene.comp(o, "TextUiLocalizer", _key=key_, _text=ref(t), _outlined=True)
    return t


PANEL = (0.16, 0.2, 0.3, 0.85)
FLAME_THROWER = 3
# The tools' buttons of the selector: name, tool, icon, icon colour.
TOOL_BUTTONS = [
    ("HandButton", 0, "Sprites/Heart", (0.98, 0.8, 0.66, 1)),
    ("FlameThrowerButton", FLAME_THROWER, "Sprites/Triangle", (1, 0.5, 0.1, 1)),
    ("CrossbowButton", 2, "Sprites/Star", (0.62, 0.64, 0.68, 1)),
    ("GofraButton", 1, "Sprites/Circle", (0.3, 0.62, 0.5, 1)),
]
# The tools' pictures of the hunt panels, by record type.
RECORD_PICTURES = [{"_pic": "Sprites/Heart", "_type": 1}, {"_pic": "Sprites/Triangle", "_type": 4},
                   {"_pic": "Sprites/Star", "_type": 2}, {"_pic": "Sprites/Circle", "_type": 3}]


def level_progress():
    scene = Scene()
    # One low row, the title beside the level pictures, so that the panel stays above the fruits
    # that hang high in their levels.
    root = ui(scene, "GameSceneUiEquipmentLevelProgress", anchor=(0.5, 1), pivot=(0.5, 1), size=(560, 84))
    back = image(scene, root, color=PANEL)
    title = ui(scene, "Title", root["id"], (-170, -42), size=(200, 60))
    title_text = text(scene, title, size=40)
    container = ui(scene, "Levels", root["id"], (95, -42), size=(350, 64))
    scene.comp(container, "HorizontalLayoutGroup", _spacing=12, _childAlignment=4, _childControlWidth=False,
               _childControlHeight=False)
    scene.comp(root, "GameSceneUiEquipmentLevelProgress", _container=ref(scene.transform(container)),
               _title=ref(title_text), _backGround=ref(back), _levelPrefab="Worm/Prefabs/Scenes/GameScene/GameSceneUiEquipmentLevelProgressItemPrefab")
    write("Worm/Prefabs/Scenes/GameScene/GameSceneUiEquipmentLevelProgressPrefab.json", scene.doc())

    scene = Scene()
    item = ui(scene, "LevelProgressItem", size=(56, 56))
    on = ui(scene, "On", item["id"], size=(56, 56))
    on_image = image(scene, on, "Sprites/Circle", (1, 0.85, 0.3, 1))
    off = ui(scene, "Off", item["id"], size=(56, 56))
    off_image = image(scene, off, "Sprites/Circle", (1, 1, 1, 0.35))
    scene.comp(item, "GameSceneUiEquipmentLevelProgressItem", _pictureOn=ref(on_image), _pictureOff=ref(off_image))
    write("Worm/Prefabs/Scenes/GameScene/GameSceneUiEquipmentLevelProgressItemPrefab.json", scene.doc())


def mite_counter():
    scene = Scene()
    root = ui(scene, "GameSceneUiEquipmentMiteCounter", position=(0, -290), anchor=(0.5, 0), pivot=(0.5, 1), size=(300, 110))
    shown = ui(scene, "Root", root["id"], size=(300, 110))
    image(scene, shown, color=PANEL)
    icon = ui(scene, "Mite", shown["id"], (-95, 0), size=(70, 70))
    image(scene, icon, "Sprites/Circle", (0.36, 0.3, 0.24, 1))
    title = ui(scene, "Count", shown["id"], (40, 0), size=(180, 80))
    count = text(scene, title, "0/0", 50)
    scene.comp(root, "GameSceneUiEquipmentMiteCounter", _root=ref(shown["id"]), _title=ref(count),
               _titleContainer=ref(title["id"]))
    write("Worm/Prefabs/Scenes/GameScene/GameSceneUiEquipmentMiteCounterPrefab.json", scene.doc())


def tools_selector():
    from make_new_year import tool_button_hook  # noqa: E402 (it builds on this tool)
    scene = Scene()
    # The choice sits low on the screen, clear of the fruit and of the hand's start.
    root = ui(scene, "GameSceneUiEquipmentToolsSelector", position=(0, -1000), anchor=(0.5, 0), size=(900, 360))
    title = ui(scene, "Title", root["id"], (0, 140), size=(860, 70))
    title_text = text(scene, title, key_="game_scene_ui_equipment_selector_title")
    buttons = ui(scene, "Buttons", root["id"], (0, -30), size=(860, 240))
    scene.comp(buttons, "HorizontalLayoutGroup", _spacing=30, _childAlignment=4, _childControlWidth=False,
               _childControlHeight=False)
    templates = ui(scene, "Templates", root["id"], active=False)
    prefabs = []
    for name, tool, picture_sprite, colour in TOOL_BUTTONS:
        button = ui(scene, name, templates["id"], size=(220, 220))
        picture = image(scene, button, "Sprites/Hexagon", raycast=True)
        icon = ui(scene, "Icon", button["id"], size=(110, 110))
        icon_image = image(scene, icon, picture_sprite, colour)
        lock = ui(scene, "Lock", button["id"], size=(220, 220), active=False)
        image(scene, lock, "Sprites/Square", (0, 0, 0, 0.55))
        lock_title = ui(scene, "LockTitle", lock["id"], size=(210, 80))
        lock_text = text(scene, lock_title, "", 30)
        button_id = scene.comp(button, "GameSceneUiEquipmentToolsSelectorButton", _picture=ref(picture), _type=tool,
                               _lock=ref(lock["id"]), _lockTitle=ref(lock_text))
        scene.comp(button, "Button", onClick={"bindings": [{"target": ref(button_id), "operation": "OnClick", "argument": None}]})
        if tool == FLAME_THROWER:
            tool_button_hook(scene, button_id, icon_image, button["id"])
        prefabs.append(ref(button_id))
    scene.comp(root, "GameSceneUiEquipmentToolsSelector", _title=ref(title_text), _buttons=ref(buttons["id"]),
               _buttonPrefab=prefabs)
    write("Worm/Prefabs/Scenes/GameScene/GameSceneUiEquipmentToolsSelectorPrefab.json", scene.doc())


def mite_bonus():
    from make_new_year import mite_bonus_hook  # noqa: E402 (it builds on this tool)
    scene = Scene()
    # Low enough to stay above the fruit in the middle of the hunt.
    root = ui(scene, "GameSceneUiEquipmentMiteBonus", anchor=(0.5, 1), pivot=(0.5, 1), size=(600, 210))
    # The root hangs from its top edge: its parts are centred half its height below it.
    records = ui(scene, "Root", root["id"], (0, -105), size=(600, 210))
    select = ui(scene, "SelectPhase", records["id"], size=(600, 210))
    image(scene, select, color=PANEL)
    best = ui(scene, "Title", select["id"], (0, 62), size=(580, 60))
    text(scene, best, key_="game_scene_ui_equipment_mite_bonus_best")
    rows = ui(scene, "Records", select["id"], (0, -30), size=(580, 120))
    scene.comp(rows, "HorizontalLayoutGroup", _spacing=20, _childAlignment=4, _childControlWidth=False,
               _childControlHeight=False)
    game = ui(scene, "GamePhase", records["id"], size=(600, 210))
    image(scene, game, color=PANEL)
    icon = ui(scene, "Icon", game["id"], (-220, 0), size=(110, 110))
    icon_image = image(scene, icon, "Sprites/Heart", (0.98, 0.8, 0.66, 1))
    score = ui(scene, "Time", game["id"], (40, 30), size=(360, 90))
    score_text = text(scene, score, "00:00", 72)
    best_score = ui(scene, "Best", game["id"], (40, -55), size=(360, 60))
    best_text = text(scene, best_score, "00:00", 40, (1, 0.85, 0.3, 1))
    go = ui(scene, "Go", root["id"], (0, -700), size=(400, 200), active=False)
    text(scene, go, "GO!", 120, (1, 0.85, 0.3, 1))
    panel = scene.comp(root, "GameSceneUiEquipmentMiteBonus",
               _newRecPrefab="Worm/Prefabs/Scenes/GameScene/GameSceneUiEquipmentMiteBonusNewRecordPrefab",
               _root=ref(records["id"]), _icon=ref(icon_image), _selectPhase=ref(select["id"]), _gamePhase=ref(game["id"]),
               _recordsPicture=RECORD_PICTURES,
               _equipmentScorePrefab="Worm/Prefabs/Scenes/GameScene/GameSceneUiEquipmentScoreEquipmentTypePrefab",
               _equipmentsScoreContainer=ref(scene.transform(rows)), _go=ref(go["id"]), _titleBestScore=ref(best_text),
               _titleScore=ref(score_text))
    mite_bonus_hook(scene, panel, icon_image, root["id"])
    write("Worm/Prefabs/Scenes/GameScene/GameSceneUiEquipmentMiteBonusPrefab.json", scene.doc())

    scene = Scene()
    row = ui(scene, "ScoreEquipmentType", size=(240, 110))
    picture = ui(scene, "Picture", row["id"], (-70, 0), size=(90, 90))
    picture_image = image(scene, picture, "Sprites/Heart")
    title = ui(scene, "Title", row["id"], (50, 0), size=(140, 80))
    title_text = text(scene, title, "00:00", 40)
    scene.comp(row, "GameSceneUiEquipmentDailyMiteHuntScoreEquipmentType", _title=ref(title_text), _picture=ref(picture_image))
    write("Worm/Prefabs/Scenes/GameScene/GameSceneUiEquipmentScoreEquipmentTypePrefab.json", scene.doc())

    scene = Scene()
    popup = ui(scene, "NewRecord", size=(420, 200))
    image(scene, popup, color=(0.95, 0.6, 0.1, 0.95))
    label = ui(scene, "Label", popup["id"], (0, 45), size=(400, 70))
    text(scene, label, key_="game_scene_ui_equipment_mite_bonus_new_record")
    count = ui(scene, "Count", popup["id"], (0, -45), size=(400, 80))
    count_text = text(scene, count, "", 64)
    scene.comp(popup, "GameSceneUiEquipmentMiteBonusNewRecord", _count=ref(count_text))
    write("Worm/Prefabs/Scenes/GameScene/GameSceneUiEquipmentMiteBonusNewRecordPrefab.json", scene.doc())


def level_1_bonus():
    scene = Scene()
    master = level_frame(scene, (0, -0.6, -20), controllers=("LevelMiteBonusGoalController",), background="Bonus",
                         color=(0.85, 0.62, 0.27, 1))
    root, fruit_id = fruit(scene, "Apple", FRUIT_CENTER, FRUIT_RADIUS, "Worm/Materials/Fruits/Apple", 0, None)
    mite_fruit = scene.comp(root, "GameSceneMiteFruit", _fruit=ref(fruit_id), _positions=[
        {"Local": ref(scene.transform(root)), "LocalPosition": p} for p in spots()])
    hand_object = hand(scene)
    scene.comp(master, "LevelMiteController", _fruit=ref(mite_fruit), _mite="Worm/Prefabs/Mites/Mite", _startCount=15,
               _maxSameMoment=5, _minScale=0.9, _maxScale=1.15, _minCenterOffset=0.1, _maxCenterOffset=0.1, _miteGold=1)
    selector = scene.comp(master, "LevelEquipmentSelectorController",
                          _props=[{"_type": 0, "_extraMites": 5, "_extraMitesSpawnTime": 4, "_extraMiteGold": 0,
                                   "_miteSameMoment": 5}],
                          _equipments=[{"Type": 0, "Obj": ref(hand_object["id"]), "StageRequired": -1}])
    scene.comp(master, "LevelBonusMiteController", _goldGetUsual=10, _goldGetRecord=50)
    tools_hint(scene, selector)
    write("Scenes/Levels/Level_1_Bonus.json", scene.doc())


def tools_hint(scene, selector):
    """Dims the level around the tools selector and points at it until a tool is chosen; nothing in it
    takes the pointer."""
    hints = scene.obj("ToolsHint", 0, layer=5)
    scene.comp(hints, "RectTransform", _anchorMin=[0, 0], _anchorMax=[1, 1], _pivot=[0.5, 0.5], _sizeDelta=[0, 0])
    scene.comp(hints, "Canvas", _renderMode=0, _sortingOrder=20, _scaleMode=1, _referenceResolution=[1080, 1920],
               _matchWidthOrHeight=0)
    hinter = ui(scene, "Hinter", hints["id"], size=(1080, 1920))
    hole = ui(scene, "Hole", hinter["id"], position=(0, -760), size=(900, 360))
    image(scene, hole, "Sprites/Panel")
    scene.comp(hole, "Mask", _showMaskGraphic=False)
    cover = ui(scene, "Cover", hole["id"], position=(0, 760), size=(1080, 1920))
    mask = scene.comp(cover, "CustomInvertMaskUi", _color=[0, 0, 0, 0], _raycastTarget=False)
    pointer = ui(scene, "Pointer", hinter["id"], position=(0, -500), size=(120, 120))
    image(scene, pointer, "Sprites/Triangle", (1, 0.9, 0.4, 1))
    label = ui(scene, "Label", hinter["id"], position=(0, -400), size=(900, 80))
    text(scene, label, "", 44, (1, 1, 1, 1), "tutorial_tools_select")
    scene.comp(hints, "ToolsSelectTutorial", _hinter=ref(hinter["id"]), _selector=ref(selector), _mask=ref(mask))


if __name__ == "__main__":
    materials()
    face_states()
    mite_template()
    mite_pieces()
    level_progress()
    mite_counter()
    tools_selector()
    mite_bonus()
    level_1_bonus()
