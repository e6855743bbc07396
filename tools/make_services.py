#!/usr/bin/env python3
"""Writes the outside services' content: the ad revenue table, the ad identifiers, the publisher SDK's settings and
daily reminders, the texts and icons of the game's own notifications, the SDK's root object and the in-scene ad manager
in the start-up scene, and the scene objects of in-scene advertising that the scene tools place through `scene_ads`.

Run from the repository root: python3 tools/make_services.py [--check]
"""
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_ad_revenues import revenue_table  # noqa: E402
from make_images import SHAPES, png, render  # noqa: E402
from make_judgement import texts  # noqa: E402
from make_worm_levels import ROOT, ref, write_or_check  # noqa: E402

NOTIFICATION_ICONS = {
    "Worm/Sprites/Notifications/icon_small.png": ("Star", (255, 255, 255), 48),
    "Worm/Sprites/Notifications/icon_large_hell.png": ("Hexagon", (200, 50, 40), 128),
}

TEXTS = {
    "absence_local_push_notification_title": ("The worms miss you!", "Червячки скучают!"),
    "absence_local_push_notification_description": ("Come back and free the worms stuck in their fruit.",
                                                    "Возвращайтесь и освободите червячков из фруктов."),
    "hell_building_getmoney_local_push_notification_title": ("Gold is waiting in hell", "В аду ждёт золото"),
    "hell_building_getmoney_local_push_notification_description": ("A hell building has gold for you to collect.",
                                                                   "Постройка в аду накопила золото."),
    "daily_local_push_notification_1_title": ("A daily level is waiting", "Ежедневный уровень ждёт"),
    "daily_local_push_notification_1_description": ("Play today's level and hunt the mites!",
                                                    "Сыграйте уровень дня и поохотьтесь на клещей!"),
}

RUSKEL_SETTINGS = {
    # The local analytics stand-in takes any key; a release build puts the publisher's own here.
    "androidGameKey": "pelgrin-android-game", "androidSecretKey": "pelgrin-android-secret",
    "iosGameKey": "pelgrin-ios-game", "iosSecretKey": "pelgrin-ios-secret",
    "socialApplicationId": "pelgrin-social", "pushNotificationTime": "20:00", "gameGenre": 0,
}

AD_IDENTIFIERS = {
    # The mediation stand-in reads none of them; a release build puts the publisher's own here.
    "bannerAdUnit": "6b4f469c4a324407", "interstitialAdUnit": "ffd5799cf28683e4", "rewardedAdUnit": "c80b4ae2b9e68c1b",
    "SdkKey": "wN4E5P1VpZR5ul1NfxFc0MOAR05nWzT5X9JHFNrwEQof96LJD9RTerleSz2RSNTYdCkprhKuJ8pwQmQEJyIDZT",
}

SDK_REMINDERS = [
    ("Your worms are waiting", "Fresh fruit has new worms to free."),
    ("Heaven needs you", "Judge the freed worms and grow your heaven."),
    ("Hell is busy", "Your hell buildings are making gold."),
    ("A new stage?", "Open the next stage of the road map."),
    ("Butterflies!", "New butterflies wait for your collection."),
    ("The snake arena", "Climb the league in the snake arena."),
    ("Don't forget the worms", "They cannot get out of the fruit without you."),
]

PLACEMENT_COLOUR = [0.98, 0.93, 0.55, 1]
INK = [0.2, 0.15, 0.1, 1]


def rect(scene, o, size, anchor_min=(0.5, 0.5), anchor_max=(0.5, 0.5)):
    o["components"].insert(0, {"type": "RectTransform", "id": scene.id(), "fields": {
        "_anchorMin": list(anchor_min), "_anchorMax": list(anchor_max), "_pivot": [0.5, 0.5],
        "_sizeDelta": list(size)}})


def scene_ad_placement(scene, parent, placement_id, position, size):
    """One in-scene billboard: a collider the pointer can click and, while the service serves it, a creative drawn as
    a labelled quad (a scene canvas of 100 pixels a unit). Returns the placement object."""
    width, height = size
    placement = scene.obj(f"SceneAd_{placement_id}", parent, position)
    creative = scene.obj("Creative", placement["id"], (0, 0, -0.05), scale=(0.01, 0.01, 1), active=False)
    scene.comp(placement, "SceneAdPlacement", _placementId=placement_id, _creative=ref(creative["id"]))
    scene.comp(placement, "BoxCollider", size=[width, height, 0.1])
    rect(scene, creative, (width * 100, height * 100))
    scene.comp(creative, "Canvas", _renderMode=2)
    scene.comp(creative, "Image", _color=PLACEMENT_COLOUR, _raycastTarget=False, _sprite="Sprites/Panel", _type=1)
    title = scene.obj("Title", creative["id"], (0, height * 18, 0))
    rect(scene, title, (width * 90, height * 50))
    scene.comp(title, "Text", _text="AD", _fontSize=int(height * 40), _alignment=4, _color=INK, _raycastTarget=False)
    label = scene.obj("Placement", creative["id"], (0, -height * 25, 0))
    rect(scene, label, (width * 95, height * 30))
    scene.comp(label, "Text", _text=placement_id, _fontSize=int(height * 14), _alignment=4, _color=INK,
               _raycastTarget=False)
    return placement


def scene_ads(scene, placements):
    """The in-scene ads of a scene: its billboards (id, position, size in units), the holder that keeps a touch on the
    UI from clicking them, the hider that takes them away under no-ads, and the impression reporter."""
    objects = [scene_ad_placement(scene, 0, pid, position, size)["id"] for pid, position, size in placements]
    ads = scene.obj("SceneAds")
    scene.comp(ads, "SceneAdsHolder")
    scene.comp(ads, "HideSceneAds", _sceneAdObjects=[ref(i) for i in objects])
    scene.comp(ads, "SceneAdImpressionReporter")


def start_up_scene():
    """The start-up scene with the SDK's root object holding its runtime, and the in-scene ad manager beside the
    mediation wrapper that starts it."""
    path = ROOT / "Scenes/Initialize.json"
    document = json.loads(path.read_text())
    objects = document["objects"]
    next_id = max([o["id"] for o in objects] + [c["id"] for o in objects for c in o["components"]]) + 1

    def component(o, kind, **fields):
        nonlocal next_id
        existing = next((c for c in o["components"] if c["type"] == kind), None)
        if existing:
            existing["fields"] = fields
            return existing["id"]
        o["components"].append({"type": kind, "id": next_id, "fields": fields})
        next_id += 1
        return next_id - 1

    def root(name):
        nonlocal next_id
        found = next((o for o in objects if o["name"] == name and o["parent"] == 0), None)
        if found:
            return found
        o = {"id": next_id, "name": name, "parent": 0, "active": True, "layer": 0, "tag": "Untagged",
             "transform": {"position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]}, "components": []}
        next_id += 1
        objects.append(o)
        return o

    manager = component(root("SceneAdsManager"), "SceneAdsManager")
    component(root("AdsManager"), "MediationAds", _sceneAdsManager=ref(manager))
    sdk = root("Ruskel")
    component(sdk, "RuskelInternalBehaviour")
    component(sdk, "PublisherAnalyticsProvider")
    component(sdk, "PlaytimeAchivements")
    component(sdk, "ImpressionAchivements")
    component(sdk, "Notifications.NotificationController", NotificationSettings="Ruskel/NotificationSettings")
    return json.dumps(document, indent=1) + "\n"


def outputs():
    return {
        "Ruskel/Settings.json": json.dumps(RUSKEL_SETTINGS, indent=1) + "\n",
        "Ruskel/NotificationSettings.json": json.dumps(
            {"_notifications": [{"_title": t, "_message": m} for t, m in SDK_REMINDERS]}, indent=1) + "\n",
        "Scenes/Initialize.json": start_up_scene(),
        "Worm/Data/Ads/ConfRevenues.json": revenue_table(),
        "Worm/Data/Ads/AdsSettings.json": json.dumps(AD_IDENTIFIERS, indent=1) + "\n",
        "Worm/Data/Localization/English.json": texts("Worm/Data/Localization/English.json", 0, TEXTS),
        "Worm/Data/Localization/Russian.json": texts("Worm/Data/Localization/Russian.json", 1, TEXTS),
    }


def images():
    return {path: png(render(SHAPES[shape], colour, size), size)
            for path, (shape, colour, size) in NOTIFICATION_ICONS.items()}


def main(argv):
    return write_or_check(outputs, argv, "tools/make_services.py", images)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
