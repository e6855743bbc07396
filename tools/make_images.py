#!/usr/bin/env python3
"""Writes the placeholder images: small flat-coloured shapes and faces as PNG, a few hundred bytes each, and a
panel to nine-slice with its border beside it.

Run from the repository root: python3 tools/make_images.py  (rewrites assets/Sprites/*.png, Panel.json, the
reward pictures under assets/Worm/Sprites/Rewards, the shop pictures under assets/Worm/Sprites/Shop, the
level pictures that assets/Worm/Data/Levels/*.json name, and a placeholder for any other picture the data name)
Each shape a player must tell apart gets its own outline and colour.
"""
import json
import math
import re
import struct
import zlib
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "assets" / "Sprites"
REWARDS_OUT = Path(__file__).resolve().parent.parent / "assets" / "Worm" / "Sprites" / "Rewards"
SHOP_OUT = Path(__file__).resolve().parent.parent / "assets" / "Worm" / "Sprites" / "Shop"
LEVEL_DATA = Path(__file__).resolve().parent.parent / "assets" / "Worm" / "Data" / "Levels"
SIZE = 64


def png(pixels, size):
    rows = b"".join(b"\0" + bytes(c for p in row for c in p) for row in pixels)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def inside_polygon(x, y, points):
    hit = False
    for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
        if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
            hit = not hit
    return hit


def regular(n, radius, turn=0.0):
    return [(0.5 + radius * math.sin(turn + 2 * math.pi * i / n), 0.5 - radius * math.cos(turn + 2 * math.pi * i / n))
            for i in range(n)]


def star(points=5, outer=0.46, inner=0.2):
    return [(0.5 + (outer if i % 2 == 0 else inner) * math.sin(math.pi * i / points),
             0.5 - (outer if i % 2 == 0 else inner) * math.cos(math.pi * i / points)) for i in range(points * 2)]


# Shapes as tests on normalised (x, y), y down, as images are written.
SHAPES = {
    "Square": lambda x, y: 0.06 < x < 0.94 and 0.06 < y < 0.94,
    "Circle": lambda x, y: (x - 0.5) ** 2 + (y - 0.5) ** 2 < 0.46 ** 2,
    "Triangle": lambda x, y: inside_polygon(x, y, regular(3, 0.5, 0)),
    "Diamond": lambda x, y: abs(x - 0.5) + abs(y - 0.5) < 0.46,
    "Star": lambda x, y: inside_polygon(x, y, star()),
    "Hexagon": lambda x, y: inside_polygon(x, y, regular(6, 0.47, math.pi / 6)),
    "Heart": lambda x, y: ((x - 0.5) * 2.4) ** 2 + ((0.45 - y) * 2.6 - math.sqrt(abs((x - 0.5) * 2.4))) ** 2 < 1.2,
    # The loading spinner: three quarters of a ring, so that its turning shows.
    "Ring": lambda x, y: 0.3 ** 2 < (x - 0.5) ** 2 + (y - 0.5) ** 2 < 0.46 ** 2 and not (x > 0.5 and y < 0.5),
}

COLOURS = {
    "Square": (255, 255, 255), "Circle": (255, 255, 255), "Triangle": (255, 255, 255),
    "Diamond": (80, 200, 255), "Star": (255, 215, 40), "Hexagon": (120, 220, 110), "Heart": (235, 60, 80),
    "Ring": (255, 255, 255),
}


# The look of each reward kind in the reward windows: (shape, colour).
REWARDS = {
    "Background": ("Square", (250, 235, 190)),
    "Gold": ("Circle", (250, 200, 40)),
    "Gem": ("Diamond", (70, 190, 255)),
    "NoAds": ("Hexagon", (235, 80, 70)),
    "FruitSkins": ("Heart", (120, 210, 90)),
    "ExpHeaven": ("Star", (170, 220, 255)),
    "ExpHell": ("Triangle", (220, 60, 40)),
    "Butterfly": ("Heart", (200, 120, 240)),
    "Chest": ("Square", (160, 100, 50)),
}

# The shop's pictures, drawn at their own pixel size (the cells show them at that size):
# (shape, colour, size).
SHOP = {
    "pack_gold": ("Circle", (250, 200, 40), 150),
    "pack_gold_large": ("Hexagon", (250, 190, 30), 170),
    "pack_gems": ("Diamond", (70, 190, 255), 150),
    "pack_gems_video": ("Diamond", (120, 220, 255), 130),
    "pack_no_ads": ("Hexagon", (235, 80, 70), 120),
    "pack_skins_apple": ("Heart", (230, 70, 70), 150),
    "pack_skins_lock": ("Square", (120, 120, 130), 130),
    "pack_exp_heaven": ("Star", (170, 220, 255), 150),
    "pack_exp_hell": ("Triangle", (220, 60, 40), 150),
    "pack_chest": ("Square", (160, 100, 50), 170),
    "chest_back": ("Circle", (255, 240, 200), 200),
    "chest_wood": ("Square", (170, 110, 55), 320),
    "chest_pattern": ("Star", (255, 255, 255), 256),
    "chest_shine": ("Circle", (255, 250, 210), 256),
}
# A butterfly's rarity in the shop, by ButterflyType order (Cute, Rare, Awesome, Epic, Mythic):
# its mark and the mark's backing.
RARITY = [(120, 210, 90), (70, 150, 255), (250, 200, 40), (200, 90, 240), (240, 70, 90)]


def face(x, y, mood):
    """A round face: yellow for happy, blue for sad, with eyes and a mouth."""
    r = (x - 0.5) ** 2 + (y - 0.5) ** 2
    if r > 0.46 ** 2:
        return None
    skin = (255, 210, 60) if mood == "Happy" else (110, 160, 240)
    dark = (40, 30, 30)
    if (x - 0.35) ** 2 + (y - 0.38) ** 2 < 0.06 ** 2 or (x - 0.65) ** 2 + (y - 0.38) ** 2 < 0.06 ** 2:
        return dark
    mouth_y = 0.62 + (0.0 if mood == "Happy" else 0.12)
    bend = 1 if mood == "Happy" else -1
    curve = mouth_y + bend * 1.2 * (0.04 - (x - 0.5) ** 2)
    if 0.3 < x < 0.7 and abs(y - curve) < 0.035:
        return dark
    return skin


def render(test, colour, size=SIZE):
    pixels = []
    for j in range(size):
        row = []
        for i in range(size):
            # 2x2 samples a pixel smooth the edges.
            hits = sum(test((i + dx) / size, (j + dy) / size) for dx in (0.25, 0.75) for dy in (0.25, 0.75))
            row.append((*colour, hits * 255 // 4))
        pixels.append(row)
    return pixels


def render_face(mood):
    pixels = []
    for j in range(SIZE):
        row = []
        for i in range(SIZE):
            c = face((i + 0.5) / SIZE, (j + 0.5) / SIZE, mood)
            row.append((0, 0, 0, 0) if c is None else (*c, 255))
        pixels.append(row)
    return pixels


# The panel's corners are quarter circles of this radius; its border keeps them whole when sliced.
PANEL_RADIUS = 0.25
PANEL_BORDER = 20


def panel(x, y):
    """A light rounded panel inside a dark outline, for nine-slicing."""
    cx, cy = min(max(x, PANEL_RADIUS), 1 - PANEL_RADIUS), min(max(y, PANEL_RADIUS), 1 - PANEL_RADIUS)
    d = math.hypot(x - cx, y - cy)
    if d > PANEL_RADIUS:
        return None
    return (60, 48, 40) if d > PANEL_RADIUS - 0.07 else (246, 238, 222)


def render_panel():
    pixels = []
    for j in range(SIZE):
        row = []
        for i in range(SIZE):
            samples = [panel((i + dx) / SIZE, (j + dy) / SIZE) for dx in (0.25, 0.75) for dy in (0.25, 0.75)]
            hits = [c for c in samples if c]
            colour = tuple(sum(c[k] for c in hits) // len(hits) for k in range(3)) if hits else (0, 0, 0)
            row.append((*colour, len(hits) * 255 // 4))
        pixels.append(row)
    return pixels


# A level's picture on the progress panel: its fruit, by the level's fruit type, with a worm
# hanging out of it on a sky square.
FRUIT_COLOURS = [(225, 50, 40), (120, 200, 70), (250, 150, 40), (60, 160, 70), (240, 210, 60)]


def level_picture(x, y, fruit):
    if not (0.04 < x < 0.96 and 0.04 < y < 0.96):
        return None
    if (x - 0.5) ** 2 + (y - 0.4) ** 2 < 0.27 ** 2:
        return fruit
    if abs(x - 0.5) < 0.07 and 0.6 < y < 0.86:
        return (140, 210, 90)
    return (120, 175, 235)


def render_level(fruit):
    pixels = []
    for j in range(SIZE):
        row = []
        for i in range(SIZE):
            c = level_picture((i + 0.5) / SIZE, (j + 0.5) / SIZE, fruit)
            row.append((0, 0, 0, 0) if c is None else (*c, 255))
        pixels.append(row)
    return pixels


def level_pictures():
    """Every level picture the level data name, as (path under assets/, fruit colour)."""
    for data in sorted(LEVEL_DATA.glob("*.json")):
        level = json.loads(data.read_text())
        picture = level.get("_levelSmallPicture")
        if picture:
            yield picture, FRUIT_COLOURS[level.get("_fruitType", 0) % len(FRUIT_COLOURS)]


# Pictures the data name that no other rule draws, by their folder: (shape, colour).
NAMED_FOLDERS = {
    "Butterfly": ("Heart", (200, 120, 240)), "Currency": ("Circle", (250, 200, 40)),
    "Heaven": ("Hexagon", (170, 220, 255)), "Hell": ("Triangle", (220, 60, 40)),
    "RoadMap": ("Square", (150, 200, 120)),
}

# Named pictures whose look is not their folder's: the player tells gems from gold at a glance.
NAMED_PICTURES = {"Worm/Sprites/Currency/Gem": ("Diamond", (70, 170, 235))}


def named_pictures(assets):
    """Every picture under Worm/Sprites/ that a data file names and that is not there yet, with
    the look of its folder (a star where the folder has none)."""
    named = set()
    for data in sorted((assets / "Worm" / "Data").rglob("*.json")):
        named.update(re.findall(r'"(Worm/Sprites/[A-Za-z0-9_/-]+)"', data.read_text(encoding="utf-8")))
    for picture in sorted(named):
        if not (assets / f"{picture}.png").exists():
            folder = picture.split("/")[2] if picture.count("/") > 2 else ""
            yield picture, NAMED_PICTURES.get(picture) or NAMED_FOLDERS.get(folder, ("Star", (255, 215, 40)))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, test in SHAPES.items():
        (OUT / f"{name}.png").write_bytes(png(render(test, COLOURS[name]), SIZE))
    for mood in ("Happy", "Sad"):
        (OUT / f"Face{mood}.png").write_bytes(png(render_face(mood), SIZE))
    (OUT / "Panel.png").write_bytes(png(render_panel(), SIZE))
    (OUT / "Panel.json").write_text('{"_border": [%d, %d, %d, %d]}\n' % ((PANEL_BORDER,) * 4))
    REWARDS_OUT.mkdir(parents=True, exist_ok=True)
    for name, (shape, colour) in REWARDS.items():
        (REWARDS_OUT / f"{name}.png").write_bytes(png(render(SHAPES[shape], colour), SIZE))
    SHOP_OUT.mkdir(parents=True, exist_ok=True)
    for name, (shape, colour, size) in SHOP.items():
        (SHOP_OUT / f"{name}.png").write_bytes(png(render(SHAPES[shape], colour, size), size))
    for index, colour in enumerate(RARITY):
        (SHOP_OUT / f"rarity_{index}.png").write_bytes(png(render(SHAPES["Star"], colour), SIZE))
        back = tuple(min(255, c // 2 + 128) for c in colour)
        (SHOP_OUT / f"rarity_back_{index}.png").write_bytes(png(render(SHAPES["Circle"], back), SIZE))
    assets = OUT.parent
    for picture, fruit in level_pictures():
        target = assets / f"{picture}.png"
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(png(render_level(fruit), SIZE))
    for picture, (shape, colour) in named_pictures(assets):
        target = assets / f"{picture}.png"
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(png(render(SHAPES[shape], colour), SIZE))
    for folder in (OUT, REWARDS_OUT, SHOP_OUT):
        print("\n".join(sorted(p.name for p in folder.glob("*.png"))))


if __name__ == "__main__":
    main()
