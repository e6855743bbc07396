#!/usr/bin/env python3
"""Writes the flame thrower (its flame, tip effect, scorch and burn materials), the daily hunt's
containers and panel, Level_2_Bonus (a mite hunt with the flame thrower) and the
daily level of the daily preset.

Run from the repository root: python3 tools/make_flame_levels.py
The thrower stands under the fruit and its flame rises along +y; the fruit's collider is its
sphere's triangles (a trigger, so that the mites on it are not pushed), which the scorch marks
are painted through.
"""
import json

from make_mite_levels import FRUIT_CENTER, FRUIT_RADIUS, PANEL, RECORD_PICTURES, image, spots, text, ui
from make_worm_levels import ROOT, Scene, fruit, level_frame, ref, sprite, write

THROWER_START = (0, -3.4, 0)
# The flame starts at the nozzle, 0.5 above the thrower, and reaches 8 at most.
NOZZLE = 0.5
FLAME_LENGTH = 8
FLAME = (1, 0.5, 0.1, 0.85)
SCORCH = (0.16, 0.07, 0.02, 1)
CONTAINER_ROW_Y = -1.6
# Multiplier, colour.
CONTAINER_KINDS = [(1, (0.45, 0.8, 0.35, 1)), (2.5, (0.95, 0.75, 0.2, 1)), (0.5, (0.55, 0.6, 0.95, 1))]
DAILY_SCENE = "Level_Daily_1"
FLAME_TOOL = 3
GAME_SCENE = "Worm/Prefabs/Scenes/GameScene/"


def materials():
    write("Worm/Materials/Equipment/FlameThrower.json", {"_shader": "Lit", "_color": [0.75, 0.2, 0.15, 1]})
    write("Worm/Materials/Equipment/FlameThrowerNozzle.json", {"_shader": "Lit", "_color": [0.35, 0.35, 0.38, 1]})
    write("Worm/Materials/Equipment/Flame.json", {"_shader": "Unlit", "_color": list(FLAME), "_renderQueue": 3000})
    write("Worm/Materials/Equipment/FlameCore.json", {"_shader": "Unlit", "_color": [1, 0.9, 0.3, 0.9],
                                                        "_renderQueue": 3000})
    # Drawn over the fruit; the burner gives it the scorch texture.
    write("Worm/Materials/Equipment/FruitScorch.json", {"_shader": "Unlit", "_color": list(SCORCH), "_renderQueue": 3000})
    write("Worm/Materials/Equipment/MiteBurn.json", {"_shader": "Unlit", "_color": [0.2, 0.05, 0.0, 0],
                                                       "_renderQueue": 3000})
    write("Worm/Materials/Daily/Container.json", {"_shader": "Lit", "_color": [0.8, 0.6, 0.4, 1]})


def aoe_effect():
    scene = Scene()
    root = scene.obj("FlameAoe")
    for i, (x, y, s) in enumerate(((0, 0.2, 0.7), (-0.3, -0.1, 0.45), (0.3, -0.1, 0.45))):
        o = scene.obj(f"Spark{i}", root["id"], (x, y, -0.4), scale=(s, s, 1))
        scene.comp(o, "SpriteRenderer", _sprite=sprite("Star"), _color=[1, 0.75, 0.2, 0.9], _sortingOrder=45)
    write("Worm/Prefabs/Equipment/FlameAoe.json", scene.doc())


def flame_thrower(scene, active=False):
    """The thrower: pressed, it follows the pointer left and right and its flame rises."""
    root = scene.obj("FlameThrower", 0, THROWER_START, active=active, layer=8)
    # Kinematic, so that its flame keeps meeting the mites that rest on the fruit.
    scene.comp(root, "Rigidbody", mass=1, useGravity=False, isKinematic=True, constraints=126)
    scene.comp(root, "BoxCollider", isTrigger=True, size=[1.4, 1.4, 1])
    # A round fuel tank with a grip at its side and a barrel up to the nozzle the flame leaves.
    body = scene.obj("Body", root["id"], (0, -0.3, 0), scale=(0.75, 0.42, 0.55))
    scene.comp(body, "MeshFilter", _mesh="Capsule")
    scene.comp(body, "MeshRenderer", _materials=["Worm/Materials/Equipment/FlameThrower"])
    band = scene.obj("Band", root["id"], (0, -0.3, -0.05), scale=(0.78, 0.1, 0.58))
    scene.comp(band, "MeshFilter", _mesh="Cube")
    scene.comp(band, "MeshRenderer", _materials=["Worm/Materials/Equipment/FlameThrowerNozzle"])
    grip = scene.obj("Grip", root["id"], (0.5, -0.35, 0), rotation=(0, 0, -15), scale=(0.14, 0.4, 0.2))
    scene.comp(grip, "MeshFilter", _mesh="Cube")
    scene.comp(grip, "MeshRenderer", _materials=["Worm/Materials/Equipment/FlameThrowerNozzle"])
    nozzle = scene.obj("Nozzle", root["id"], (0, 0.22, 0), scale=(0.16, 0.26, 0.16))
    scene.comp(nozzle, "MeshFilter", _mesh="Cylinder")
    scene.comp(nozzle, "MeshRenderer", _materials=["Worm/Materials/Equipment/FlameThrowerNozzle"])
    muzzle = scene.obj("Muzzle", root["id"], (0, NOZZLE - 0.04, 0), scale=(0.28, 0.06, 0.28))
    scene.comp(muzzle, "MeshFilter", _mesh="Cylinder")
    scene.comp(muzzle, "MeshRenderer", _materials=["Worm/Materials/Equipment/FlameThrowerNozzle"])
    flame = scene.obj("Flame", root["id"], (0, NOZZLE, -0.3))
    for name, material, size, rate, cone in (("Outer", "Flame", 0.55, 90, 9), ("Core", "FlameCore", 0.3, 60, 4)):
        o = scene.obj(name, flame["id"])
        scene.comp(o, "ParticleSystem", _materials=[f"Worm/Materials/Equipment/{material}"], _playOnAwake=False,
                   _startLifetime=0.1, _startSpeed=7, _startSize=size, _emissionRate=rate, _coneAngle=cone,
                   _maxParticles=120)
    # Out of the casts that look for the fruit, and meeting the mites' own colliders.
    zone = scene.obj("FireZone", root["id"], (0, NOZZLE, 0), layer=2)
    box = scene.comp(zone, "BoxCollider", isTrigger=True, size=[0, 0, 0])
    end = scene.obj("EndPoint", zone["id"], (0, FLAME_LENGTH, 0))
    burner = scene.comp(root, "GameSceneFlameThrowerBurner", _materialFruits="Worm/Materials/Equipment/FruitScorch",
                        _materialMites="Worm/Materials/Equipment/MiteBurn")
    thrower = scene.id()
    zone_id = scene.comp(zone, "GameSceneFlameThrowerFireZone", _flameTh=ref(thrower), _boxCollider=ref(box),
                         _endPoint=ref(scene.transform(end)), _aoeEffect="Worm/Prefabs/Equipment/FlameAoe",
                         _colliderSize=[1.5, FLAME_LENGTH, 20], _colliderOffset=[0, 0, 0])
    root["components"].append({"type": "GameSceneFlameThrower", "id": thrower, "fields": {
        "_particleSystem": ref(flame["id"]), "_burner": ref(burner), "_fireZone": ref(zone_id)}})
    return root


def scorchable_fruit(scene, name, material):
    """The mite fruit whose collider is the sphere's triangles, carrying the painting coordinates."""
    root, fruit_id = fruit(scene, name, FRUIT_CENTER, FRUIT_RADIUS, material, 0, None)
    for o in scene.objects:
        for c in o["components"]:
            if c["type"] == "MeshCollider" and o["parent"] != 0 and any(
                    p["id"] == o["parent"] and p["parent"] == root["id"] for p in scene.objects):
                c["fields"] = {"isTrigger": True, "convex": False, "sharedMesh": "Sphere"}
    mite_fruit = scene.comp(root, "GameSceneMiteFruit", _fruit=ref(fruit_id), _positions=[
        {"Local": ref(scene.transform(root)), "LocalPosition": p} for p in spots()])
    return mite_fruit


def hunt_level(name, master_controllers, camera_color, background, level_fields):
    scene = Scene()
    master = level_frame(scene, (0, -0.6, -20), controllers=master_controllers, background=background,
                         color=camera_color)
    mite_fruit = scorchable_fruit(scene, "Apple", "Worm/Materials/Fruits/Apple")
    thrower = flame_thrower(scene)
    scene.comp(master, "LevelMiteController", _fruit=ref(mite_fruit), _mite="Worm/Prefabs/Mites/Mite",
               _minScale=0.9, _maxScale=1.15, _minCenterOffset=0.1, _maxCenterOffset=0.1, _miteGold=1,
               **level_fields["mites"])
    scene.comp(master, "LevelEquipmentSelectorController", _props=[
        {"_type": FLAME_TOOL, "_extraMites": level_fields["extra"], "_extraMitesSpawnTime": 4, "_extraMiteGold": 0,
         "_miteSameMoment": level_fields["mites"]["_maxSameMoment"]}],
               _equipments=[{"Type": FLAME_TOOL, "Obj": ref(thrower["id"]), "StageRequired": -1}])
    return scene, master


def level_2_bonus():
    scene, master = hunt_level("Level_2_Bonus", ("LevelMiteBonusGoalController",), (0.85, 0.62, 0.27, 1), "Bonus",
                               {"mites": {"_startCount": 12, "_maxSameMoment": 5}, "extra": 4})
    scene.comp(master, "LevelBonusMiteController", _goldGetUsual=10, _goldGetRecord=50)
    write("Scenes/Levels/Level_2_Bonus.json", scene.doc())


def container_template():
    scene = Scene()
    root = scene.obj("DailyContainer", layer=11)
    body = scene.comp(root, "Rigidbody", mass=1, useGravity=False, isKinematic=True, constraints=126)
    box = scene.comp(root, "BoxCollider", isTrigger=True, size=[1.8, 0.6, 4])
    sensor = scene.comp(root, "Interaction", _collider=ref(box), _rigid=ref(body), Owner=ref(root["id"]))
    model = scene.obj("Model", root["id"], (0, 0, 0), scale=(1.8, 0.35, 0.8))
    scene.comp(model, "MeshFilter", _mesh="Cube")
    scene.comp(model, "MeshRenderer", _materials=["Worm/Materials/Daily/Container"])
    scene.comp(root, "LevelDailyMiteHuntContainer", _audio=["coins"], _interaction=ref(sensor))
    write("Worm/Prefabs/Daily/DailyContainer.json", scene.doc())


def daily_level():
    scene, master = hunt_level(DAILY_SCENE, ("LevelDailyMiteHuntGoalController",), (0.5, 0.42, 0.78, 1), "Cyan",
                               {"mites": {"_startCount": 6, "_maxSameMoment": 4}, "extra": 0})
    row = scene.obj("Containers", 0, (4.8, CONTAINER_ROW_Y, 0))
    scene.comp(master, "LevelDailyMiteHuntContainerController", _containerTransform=ref(scene.transform(row)),
               _containerPrefab="Worm/Prefabs/Daily/DailyContainer", _space=2.4, _speed=0.02,
               _moveVector=[-1, 0, 0], _spawnVector=[-1, 0, 0], _extraContainers=2,
               _containers=[{"_multiplier": m, "_color": list(c)} for m, c in CONTAINER_KINDS])
    scene.comp(master, "LevelDailyMiteHuntController")
    write(f"Scenes/Levels/{DAILY_SCENE}.json", scene.doc())


def daily_data():
    scenes = json.loads((ROOT / "Scenes" / "scenes.json").read_text())["scenes"]
    index = next(i for i, s in enumerate(scenes) if s["name"] == DAILY_SCENE)
    write(f"Worm/Data/Levels/{DAILY_SCENE}.json", {"_buildIndex": index, "_levelType": 2, "_fruitType": 1,
                                                    "_levelSmallPicture": f"Worm/Sprites/Levels/{DAILY_SCENE}",
                                                    "_tagsList": []})
    write("Worm/Data/Stages/Stages/Daily_1.json", {"_levels": [f"Worm/Data/Levels/{DAILY_SCENE}"],
                                                   "_defaultNumber": 1, "_betterLabel": ""})
    write("Worm/Data/Stages/Presets/DailyDefault.json", {"_stages": ["Worm/Data/Stages/Stages/Daily_1"],
                                                         "_folder": "Daily"})


def daily_panel():
    scene = Scene()
    root = ui(scene, "GameSceneUiEquipmentDailyMiteHunt", anchor=(0.5, 1), pivot=(0.5, 1), size=(640, 280))
    # The root hangs from its top edge: both phases are centred half its height below it.
    select = ui(scene, "SelectPhase", root["id"], (0, -140), size=(640, 280))
    image(scene, select, color=PANEL)
    best = ui(scene, "Title", select["id"], (0, 90), size=(600, 60))
    text(scene, best, key_="game_scene_ui_equipment_daily_mite_hunt_best")
    rows = ui(scene, "Records", select["id"], (0, -30), size=(600, 120))
    scene.comp(rows, "HorizontalLayoutGroup", _spacing=20, _childAlignment=4, _childControlWidth=False,
               _childControlHeight=False)
    game = ui(scene, "GamePhase", root["id"], (0, -140), size=(640, 280))
    image(scene, game, color=PANEL)
    icon = ui(scene, "Icon", game["id"], (-235, 30), size=(110, 110))
    icon_image = image(scene, icon, "Sprites/Triangle", FLAME)
    timer_pic = ui(scene, "TimerPic", game["id"], (-80, 60), size=(70, 70))
    timer_pic_image = image(scene, timer_pic, "Sprites/Circle", (1, 1, 1, 1))
    mite_pic = ui(scene, "MitePic", game["id"], (-80, 60), size=(70, 70))
    mite_pic_image = image(scene, mite_pic, "Sprites/Circle", (0.36, 0.3, 0.24, 1))
    timer = ui(scene, "Timer", game["id"], (110, 60), size=(360, 80))
    timer_text = text(scene, timer, "30", 48)
    score = ui(scene, "Score", game["id"], (60, -25), size=(300, 80))
    score_text = text(scene, score, "0", 64, (1, 0.85, 0.3, 1))
    best_score = ui(scene, "Best", game["id"], (230, -25), size=(140, 60))
    best_text = text(scene, best_score, "0", 40, (1, 1, 1, 0.8))
    bar_back = ui(scene, "TimerBar", game["id"], (0, -105), size=(560, 26))
    image(scene, bar_back, "Sprites/Square", (0, 0, 0, 0.4))
    fill = ui(scene, "Fill", bar_back["id"], (-280, 0), anchor=(0, 0.5), pivot=(0, 0.5), size=(560, 26))
    image(scene, fill, "Sprites/Square", FLAME)
    bar = scene.comp(fill, "FillRectTransformUi", _rect=ref(scene.transform(fill)), _fillMax=560)
    go = ui(scene, "Go", root["id"], (0, -700), size=(400, 200), active=False)
    text(scene, go, "GO!", 120, (1, 0.85, 0.3, 1))
    labels = ui(scene, "Containers", 0, (0, 0), anchor=(0.5, 0), pivot=(0.5, 0), size=(1080, 120))
    labels["parent"] = root["id"]
    labels["transform"]["position"] = [0, -1920 + 560, 0]
    scene.comp(root, "GameSceneUiEquipmentDailyMiteHunt", _icon=ref(icon_image), _selectPhase=ref(select["id"]),
               _gamePhase=ref(game["id"]), _recordsPicture=RECORD_PICTURES,
               _equipmentScorePrefab=GAME_SCENE + "GameSceneUiEquipmentScoreEquipmentTypePrefab",
               _equipmentsScoreContainer=ref(scene.transform(rows)), _go=ref(go["id"]),
               _equipmentContainerPrefab=GAME_SCENE + "GameSceneUiEquipmentDailyMiteHuntContainerPrefab",
               _equipmentContainer=ref(scene.transform(labels)), _titleBestScore=ref(best_text),
               _titleScore=ref(score_text), _titleTimer=ref(timer_text), _timerPic=ref(timer_pic_image),
               _mitePic=ref(mite_pic_image), _rectTimer=ref(bar))
    write(GAME_SCENE + "GameSceneUiEquipmentDailyMiteHuntPrefab.json", scene.doc())

    scene = Scene()
    label = ui(scene, "ContainerLabel", size=(200, 90))
    rect = scene.transform(label)
    back = image(scene, label, "Sprites/Square", (1, 1, 1, 0.85))
    title = ui(scene, "Title", label["id"], size=(180, 80))
    title_text = text(scene, title, "x1", 48, (0.2, 0.12, 0.05, 1))
    scene.comp(label, "GameSceneUiEquipmentDailyMiteHuntContainer",
               _flyScorePrefab=GAME_SCENE + "GameSceneUiEquipmentDailyMiteHuntFlyScorePrefab",
               _wavePrefab=GAME_SCENE + "GameSceneUiEquipmentDailyMiteHuntWavePrefab", _rect=ref(rect),
               _picture=ref(back), _title=ref(title_text))
    write(GAME_SCENE + "GameSceneUiEquipmentDailyMiteHuntContainerPrefab.json", scene.doc())

    scene = Scene()
    fly = ui(scene, "FlyScore", size=(160, 70))
    text(scene, fly, "1", 44, (1, 0.9, 0.3, 1))
    write(GAME_SCENE + "GameSceneUiEquipmentDailyMiteHuntFlyScorePrefab.json", scene.doc())
    scene = Scene()
    wave = ui(scene, "Wave", size=(200, 40))
    image(scene, wave, "Sprites/Square", (1, 1, 1, 0.6))
    write(GAME_SCENE + "GameSceneUiEquipmentDailyMiteHuntWavePrefab.json", scene.doc())


if __name__ == "__main__":
    materials()
    aoe_effect()
    container_template()
    level_2_bonus()
    daily_level()
    daily_data()
    daily_panel()
