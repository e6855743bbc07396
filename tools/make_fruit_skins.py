#!/usr/bin/env python3
"""Writes a skin template for every skin the fruit data lists: the pieces a bought fruit skin
lays over the fruit's face, each on the face part of its bone kind.

Run from the repository root: python3 tools/make_fruit_skins.py
With --check nothing is written: the tool builds everything twice and fails when the two builds
differ or when a file on disk differs from what it builds.

A fruit's face parts (tools/make_worm_levels.py) are its eyes (bones 5 and 6) and its mouth
(bone 4); a piece that follows a part is placed on it every frame, with its offset.
"""
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_worm_levels as worms  # noqa: E402

Scene, ref, sprite, render = worms.Scene, worms.ref, worms.sprite, worms.render
SKINS = "Worm/Prefabs/Fruits/Skins/"
MOUTH, EYE_LEFT, EYE_RIGHT = 4, 5, 6
SORTING = 8  # above the face's own sprites


def piece(scene, root, name, picture, color, scale, bone, offset=(0, 0, -0.02), hide=False, recolor=None):
    """One sprite of the skin and what it does to the face parts of its bone."""
    o = scene.obj(name, root["id"], scale=scale)
    renderer = scene.comp(o, "SpriteRenderer", _sprite=sprite(picture), _color=list(color), _sortingOrder=SORTING)
    part = {"_part": ref(renderer), "_boneType": bone, "_isDisableSource": hide, "_isFallowPosition": True,
            "_positionOffset": list(offset)}
    if recolor:
        part.update(_isChangeColor=True, _color=list(recolor))
    return part


# Each skin: its pieces as (name, picture, colour, scale, bone, offset, hides the part, recolours it).
LOOKS = {
    # Round dark glasses over both eyes.
    "apple_skin_1": [("GlassLeft", "Circle", (0.1, 0.1, 0.15, 0.9), (0.5, 0.5, 1), EYE_LEFT, (0, 0, -0.02), False, None),
                     ("GlassRight", "Circle", (0.1, 0.1, 0.15, 0.9), (0.5, 0.5, 1), EYE_RIGHT, (0, 0, -0.02), False, None),
                     ("Bridge", "Square", (0.1, 0.1, 0.15, 1), (0.3, 0.06, 1), EYE_LEFT, (0.28, 0.05, -0.02), False, None)],
    # Golden star eyes and a wide smile.
    "apple_skin_2": [("StarLeft", "Star", (1, 0.85, 0.2, 1), (0.5, 0.5, 1), EYE_LEFT, (0, 0, -0.02), True, None),
                     ("StarRight", "Star", (1, 0.85, 0.2, 1), (0.5, 0.5, 1), EYE_RIGHT, (0, 0, -0.02), True, None),
                     ("Smile", "Heart", (0.9, 0.2, 0.35, 1), (0.45, 0.3, 1), MOUTH, (0, -0.02, -0.02), True, None)],
    # A bow over the left eye; the mouth turns pink.
    "pear_skin_1": [("Bow", "Triangle", (0.95, 0.35, 0.6, 1), (0.4, 0.3, 1), EYE_LEFT, (-0.05, 0.32, -0.02), False, None),
                    ("Lips", "Circle", (0.95, 0.45, 0.6, 1), (0.5, 0.16, 1), MOUTH, (0, 0, -0.02), False,
                     (0.95, 0.45, 0.6, 1))],
    # A carved lantern face: triangle eyes and a jagged mouth, glowing.
    "pumpkin_skin_1": [("EyeLeft", "Triangle", (1, 0.75, 0.2, 1), (0.42, 0.42, 1), EYE_LEFT, (0, 0, -0.02), True, None),
                       ("EyeRight", "Triangle", (1, 0.75, 0.2, 1), (0.42, 0.42, 1), EYE_RIGHT, (0, 0, -0.02), True, None),
                       ("Grin", "Hexagon", (1, 0.75, 0.2, 1), (0.6, 0.2, 1), MOUTH, (0, 0, -0.02), True, None)],
}


def listed_skins():
    """Every skin id the fruit data lists, in its order."""
    fruits = json.loads((worms.ROOT / "Worm" / "Data" / "Fruits" / "FruitData.json").read_text())["_fruits"]
    skins = []
    for path in fruits:
        skins += json.loads((worms.ROOT / (path + ".json")).read_text())["_skins"]
    return skins


def skin(skin_id):
    scene = Scene()
    root = scene.obj(skin_id)
    parts = [piece(scene, root, *look) for look in LOOKS[skin_id]]
    scene.comp(root, "FruitSkin", _parts=parts)
    return scene.doc()


def outputs():
    """Every file this tool writes, by path under assets/, with its text."""
    missing = [s for s in listed_skins() if s not in LOOKS]
    if missing:
        raise SystemExit(f"no look for the fruit skins {missing}")
    return {f"{SKINS}{s}.json": render(skin(s)) for s in listed_skins()}


def main(argv):
    return worms.write_or_check(outputs, argv, "tools/make_fruit_skins.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
