#!/usr/bin/env python3
"""Writes the mini-game windows: the mini-games carousel with its three tiles, the arena's and the
daily hunt's start windows, the three one-time announcements, both arena result windows, the
league window with its rows and separators, the end-of-season window, the daily hunt's result
window; the league's scene; the test scenes that show the carousel and the league; the league's
pictures (flags, chests, emblems, tries); and the windows' texts.

Run from the repository root: python3 tools/make_minigame_windows.py  (--check compares instead)
"""
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_images as images  # noqa: E402
from make_judgement import texts  # noqa: E402
from make_shop_windows import (BLUE, GOLDEN, GREEN, INK, PANEL, close_button, frame, labelled_button,  # noqa: E402
                               small_dialog, title)
from make_worm_levels import ROOT, write_or_check  # noqa: E402
from ui_template import Document, call, ref, showcase_scene  # noqa: E402

WINDOWS = "Worm/Prefabs/Windows/"
LEAGUE_SPRITES = "Worm/Sprites/League/"
MINIGAME_SPRITES = "Worm/Sprites/Minigames/"
COIN_TEMPLATE = "Worm/Prefabs/Ui/CurrencyPanelFlyTextPrefab"
FLAGS = 34
CHESTS = 9
LEAGUES = 5
TRIES = 2
# The carousel's five slots: two to the left, the centre, two to the right.
SLOTS = [-1400, -700, 0, 700, 1400]
RED = (0.85, 0.3, 0.3, 1)

# Key: (English, Russian).
TEXTS = {
    "window_minigames_title": ("Mini-games", "Мини-игры"),
    "window_minigames_snake": ("Snake arena", "Змейка"),
    "window_minigames_snake_rating": ("Snake league", "Лига змеек"),
    "window_minigames_daily": ("Daily mite hunt", "Охота на клещей"),
    "window_minigames_play": ("Play", "Играть"),
    "window_home_level_up_lock": ("Opens at stage {0}", "Откроется на этапе {0}"),
    "window_daily_mite_hunt_start_title": ("No attempts left", "Попытки закончились"),
    "window_daily_mite_hunt_start_disc": ("Watch a video to play now, or wait for the next attempt",
                                          "Посмотрите видео, чтобы играть сейчас, или дождитесь попытки"),
    "window_daily_mite_hunt_start_wait": ("Next attempt in {0}", "Следующая попытка через {0}"),
    "snake_game_rating_available": ("The snake league is open!", "Лига змеек открыта!"),
    "snake_game_rating_available_description": ("Climb the weekly table for chests",
                                                "Поднимайтесь в недельной таблице за сундуками"),
    "daily_mite_hunt_available": ("The daily mite hunt is open!", "Охота на клещей открыта!"),
    "daily_mite_hunt_available_description": ("Hunt mites against the clock every day",
                                              "Охотьтесь на клещей на время каждый день"),
    "window_snake_level_complete_win": ("Victory!", "Победа!"),
    "window_snake_level_complete_loose": ("Game over", "Игра окончена"),
    "window_snake_level_complete_place": ("Place {0}", "Место {0}"),
    "window_snake_level_complete_kills": ("Kills", "Победы"),
    "window_snake_level_complete_fruits": ("Fruits", "Фрукты"),
    "window_snake_level_complete_double": ("x2 for a video", "x2 за видео"),
    "window_snake_level_complete_attempts": ("+3 attempts", "+3 попытки"),
    "window_snake_rating_level_complete_title": ("League game", "Игра лиги"),
    "window_snake_rating_level_complete_place": ("Place", "Место"),
    "window_snake_rating_level_complete_total": ("Total", "Итого"),
    "window_snake_rating_level_complete_continue": ("Continue", "Далее"),
    "window_rating_title": ("Season ends in {0} days", "До конца сезона {0} дн."),
    "window_rating_title_1": ("Last day of the season", "Последний день сезона"),
    "window_rating_title_retrive": ("Tries in", "Попытки через"),
    "window_rating_play": ("Play", "Играть"),
    "window_rating_ads_play": ("Play for a video", "Играть за видео"),
    "window_rating_promotion": ("Promotion zone", "Зона повышения"),
    "window_rating_relegation": ("Relegation zone", "Зона понижения"),
    "window_league_end_season_title": ("Season over", "Сезон окончен"),
    "window_league_end_season_dis": ("You are in league {0}", "Вы в лиге {0}"),
}


def sprite_files():
    """The league's flags (two stripes), chests by place, emblems by league and the tries pictures."""
    files = {}
    palette = [(220, 40, 40), (40, 90, 200), (30, 150, 70), (250, 150, 30), (140, 60, 190), (20, 20, 20),
               (250, 250, 250), (250, 210, 40), (0, 160, 170), (150, 90, 40)]

    def stripes(top, bottom):
        return [[(*(top if y < 16 else bottom), 255) for _ in range(32)] for y in range(32)]

    for i in range(FLAGS):
        top, bottom = palette[i % len(palette)], palette[(i * 3 + 1 + i // len(palette)) % len(palette)]
        if top == bottom:
            bottom = palette[(i + 5) % len(palette)]
        files[f"{LEAGUE_SPRITES}Flag{i}.png"] = images.png(stripes(top, bottom), 32)
    # Places 1 to 5 each their own chest; then 6 to 15, 16 to 30 and the rest; entry 0 unused.
    chest_colours = [(120, 120, 120), (250, 200, 40), (200, 200, 215), (205, 125, 60), (90, 160, 230), (120, 200, 110),
                     (170, 120, 80), (140, 100, 70), (90, 80, 70)]
    for i, colour in enumerate(chest_colours):
        files[f"{LEAGUE_SPRITES}Chest{i}.png"] = images.png(images.render(images.SHAPES["Square"], colour), images.SIZE)
    for i, colour in enumerate([(205, 125, 60), (200, 200, 215), (250, 200, 40), (120, 220, 230), (180, 90, 230)]):
        files[f"{LEAGUE_SPRITES}League{i}.png"] = images.png(images.render(images.SHAPES["Hexagon"], colour), images.SIZE)
    for tries in range(TRIES + 1):
        def dots(x, y, tries=tries):
            return any((x - (0.22 + 0.56 * k)) ** 2 + (y - 0.5) ** 2 < 0.17 ** 2 for k in range(tries)) or \
                any(abs(x - (0.22 + 0.56 * k)) < 0.17 and abs(y - 0.5) < 0.03 for k in range(TRIES))
        files[f"{LEAGUE_SPRITES}Tries{tries}.png"] = images.png(images.render(dots, (250, 120, 60)), images.SIZE)
    for name, shape, colour in [("Snake", "Diamond", (80, 190, 90)), ("SnakeRating", "Star", (250, 200, 40)),
                                ("Daily", "Circle", (190, 90, 60)), ("Lock", "Square", (70, 60, 80))]:
        files[f"{MINIGAME_SPRITES}{name}.png"] = images.png(images.render(images.SHAPES[shape], colour), images.SIZE)
    return files


FLAG_SPRITES = [f"{LEAGUE_SPRITES}Flag{i}" for i in range(FLAGS)]
CHEST_SPRITES = [f"{LEAGUE_SPRITES}Chest{i}" for i in range(CHESTS)]
LEAGUE_ICONS = [f"{LEAGUE_SPRITES}League{i}" for i in range(LEAGUES)]
TRIES_SPRITES = [f"{LEAGUE_SPRITES}Tries{i}" for i in range(TRIES + 1)]


def rendered(doc):
    lines = ",\n".join("  " + json.dumps(o, ensure_ascii=False) for o in doc.objects)
    return '{"objects": [\n' + lines + "\n]}\n"


def attempts_bar(parent, name, anchor, size, colour=GREEN):
    """A sectioned bar (FillBarSections) with its title below; returns the bar component's id."""
    bar = parent.child(name, anchor, size=size)
    group = bar.add("CanvasGroup")
    bar.image((0, 0, 0, 0.45), "Sprites/Square")
    fill = bar.child("Fill", (0, 0), (1, 1))
    fill_image = fill.image(colour, "Sprites/Square", _type=3, _fillMethod=0, _fillAmount=1)
    # The separators between the attempts, laid out by the bar; their template stays aside.
    sections = bar.fill("Sections")
    sections.add("HorizontalLayoutGroup", _childAlignment=4, _childControlWidth=False, _childControlHeight=False)
    separator = bar.child("Separator", (0, 0.5), size=(6, size[1]), active=False)
    separator.image((0.1, 0.1, 0.1, 1), "Sprites/Square")
    bar_title = bar.child("Title", (0.5, 0), pivot=(0.5, 1), size=(size[0], 60), pos=(0, -6)).text(size=36)
    return bar.add("FillBarSections", _title=ref(bar_title), _container=ref(sections.rect), _fill=ref(fill_image),
                   _sectionSepPrefab=ref(separator.id), _group=ref(group))


def button(parent, name, key, colour, anchor, size, target, operation, font=44, active=True):
    node, label = labelled_button(parent, name, key, colour, anchor, size, font, active)
    for component in node.record["components"]:
        if component["type"] == "Button":
            component["fields"]["onClick"] = call(target, operation)
    return node, label


def component_id(node, kind):
    return next(c["id"] for c in node.record["components"] if c["type"] == kind)


def later(node, kind, **fields):
    """Fills in a component added before the parts it points to existed."""
    for component in node.record["components"]:
        if component["type"] == kind:
            component["fields"].update(fields)


def minigames_window():
    doc = Document()
    window = doc.window("WindowMinigames")
    window.fill("Shade").image((0, 0, 0, 0.75), raycast=True)
    safe = window.fill("Safe")
    safe.add("WindowBannerResizer", _rect=ref(safe.rect))
    component = window.add("WindowMinigames")
    environments = []
    for name, colour in [("Snake", (0.2, 0.45, 0.25, 1)), ("SnakeRating", (0.45, 0.35, 0.1, 1)),
                         ("Daily", (0.4, 0.2, 0.15, 1))]:
        backdrop = safe.fill(name + "Environment", active=name == "Snake")
        backdrop.image(colour, "Sprites/Square")
        environments.append(backdrop)
    safe.child("Title", (0.5, 1), pivot=(0.5, 1), size=(900, 120), pos=(0, -60)).text(
        size=72, colour=GOLDEN, key="window_minigames_title")
    name_text = safe.child("Name", (0.5, 0.78), size=(900, 110)).text(size=60)
    carousel = safe.child("Carousel", (0.5, 0.45), size=(0, 0))
    panels, buttons = [], []
    tiles = [("Snake", "MinigamePreviewSnake", "OnClickSnakeMinigame", (0.3, 0.7, 0.35, 1)),
             ("SnakeRating", "MinigamePreviewSnakeRating", "OnClickSnakeRatingMinigame", (0.95, 0.75, 0.2, 1)),
             ("Daily", "MinigamePreviewMites", "OnClickDailyMinigame", (0.9, 0.45, 0.3, 1))]
    for index, (name, tile, operation, colour) in enumerate(tiles):
        panel = carousel.child(name, size=(620, 900), pos=(SLOTS[index + 2], 0 if index == 0 else -50))
        panel.image((0.97, 0.93, 0.85, 1), "Sprites/Panel", raycast=True, _type=1)
        icon = panel.child("Icon", (0.5, 0.7), size=(300, 300))
        icon_image = icon.image(sprite=f"{MINIGAME_SPRITES}{name}")
        play = panel.child("Play", (0.5, 0.14), size=(400, 140))
        play.image(colour, "Sprites/Square", raycast=True)
        buttons.append(play.button(component, operation))
        play.fill("Label", 8).text(size=52, key="window_minigames_play")
        bar = attempts_bar(panel, "Attempts", (0.5, 0.38), (460, 60), colour)
        dot = panel.child("Dot", (1, 1), size=(90, 90), pos=(-20, -20))
        mark = dot.child("Mark", (0.5, 0.5), size=(90, 90))
        mark.image((0.9, 0.15, 0.15, 1), "Sprites/Circle")
        dot_title = mark.fill("Count").text(size=48)
        dot_id = dot.add("NotificationDot", _dot=ref(mark.id), _title=ref(dot_title))
        lock = panel.fill("Lock", active=False)
        lock.image((0.15, 0.12, 0.2, 0.85), "Sprites/Square", raycast=True)
        lock.child("Padlock", (0.5, 0.6), size=(200, 200)).image(sprite=f"{MINIGAME_SPRITES}Lock")
        lock_title = lock.child("Title", (0.5, 0.35), size=(560, 140)).text(size=48, colour=GOLDEN)
        fields = {"_dot": ref(dot_id), "_lock": ref(lock.id), "_titleLock": ref(lock_title), "_bar": ref(bar)}
        if tile == "MinigamePreviewSnakeRating":
            fields["_icon"] = ref(icon_image)
        panel.add(tile, **fields)
        panels.append(panel)
    left = safe.child("Left", (0, 0.45), pivot=(0, 0.5), size=(140, 200), pos=(20, 0))
    left.image(GOLDEN, "Sprites/Triangle", raycast=True, _preserveAspect=True)
    left.record["transform"]["rotation"] = [0, 0, 90]
    left_button = left.button(component, "LeftButtonClick")
    right = safe.child("Right", (1, 0.45), pivot=(1, 0.5), size=(140, 200), pos=(-20, 0))
    right.image(GOLDEN, "Sprites/Triangle", raycast=True, _preserveAspect=True)
    right.record["transform"]["rotation"] = [0, 0, -90]
    right_button = right.button(component, "RightButtonClick")
    close_button(safe, component, "OnClickClose")
    later(window, "WindowMinigames",
          _namesMinigames=["window_minigames_snake", "window_minigames_snake_rating", "window_minigames_daily"],
          _buttonsMinigames=[ref(b) for b in buttons], _environments=[ref(e.id) for e in environments],
          _selectMinigameName=ref(name_text), _panels=[ref(p.rect) for p in panels], _xPoints=SLOTS,
          _leftButton=ref(left_button), _rightButton=ref(right_button), _currentPanelNumber=0)
    return rendered(doc)


def start_window(kind, key):
    """The window an entry opens when no attempt is left."""
    doc = Document()
    window, panel = frame(doc, kind, (900, 900))
    title(panel, key)
    disc = panel.child("Disc", (0.5, 0.66), size=(800, 180)).text(size=42, _wordWrap=True)
    timer = panel.child("Timer", (0.5, 0.42), size=(800, 100)).text(size=48, colour=GOLDEN)
    component = window.add(kind, _titleDisc=ref(disc), _titleTimer=ref(timer), _goldGet=0)
    play, _ = button(panel, "Play", "window_minigames_play", GREEN, (0.5, 0.16), (420, 130), component, "OnClickPlay",
                     active=False)
    ads, _ = button(panel, "PlayByAds", "watch_video", BLUE, (0.5, 0.16), (420, 130), component, "OnClickAds")
    later(window, kind, _playButton=ref(play.id), _playByAdsButton=ref(ads.id))
    close_button(panel, component)
    return rendered(doc)


def available_window(kind, key, icon, description):
    doc = Document()
    window, panel = small_dialog(doc, kind, 900, key, icon, description)
    component = window.add(kind)
    button(panel, "Play", "window_minigames_play", GREEN, (0.5, 0.16), (420, 130), component, "OnClickPlay", font=52)
    close_button(panel, component)
    return rendered(doc)


def result_half(root, name, key, active):
    """A half of the arena's result: its heading and the five numbers; returns (node, texts by field)."""
    half = root.fill(name, active=active)
    half.child("Title", (0.5, 1), pivot=(0.5, 1), size=(800, 120), pos=(0, -40)).text(
        size=72, colour=GOLDEN, key=key)
    place = half.child("Place", (0.5, 0.8), size=(800, 90)).text(size=56)
    found = {"Place": place}
    rows = [("Kills", "window_snake_level_complete_kills", None), ("Fruits", "window_snake_level_complete_fruits", None),
            ("Gold", None, "Worm/Sprites/Rewards/Gold"), ("Gem", None, "Worm/Sprites/Rewards/Gem")]
    for index, (field, label, picture) in enumerate(rows):
        row = half.child(field + "Row", (0.5, 0.68 - 0.1 * index), size=(760, 90))
        if label:
            row.child("Label", (0.25, 0.5), size=(360, 90)).text(size=44, key=label)
        else:
            row.child("Icon", (0.25, 0.5), size=(80, 80)).image(sprite=picture)
        found[field] = row.child(field, (0.5, 0.5), (1, 0.5), pivot=(0, 0.5), size=(0, 90)).text(
            size=48, colour=GOLDEN, align=3)
    return half, found


def snake_result_window():
    doc = Document()
    window, panel = frame(doc, "WindowSnakeLevelComplete", (940, 1500))
    win, won = result_half(panel, "Win", "window_snake_level_complete_win", True)
    loose, lost = result_half(panel, "Loose", "window_snake_level_complete_loose", False)
    bar = attempts_bar(panel, "Attempts", (0.5, 0.28), (560, 60))
    component = window.add("WindowSnakeLevelComplete")
    multi, _ = button(panel, "Multiply", "window_snake_level_complete_double", BLUE, (0.5, 0.19), (560, 110),
                      component, "OnClickMultipliyAds", font=40)
    play, _ = button(panel, "Play", "window_minigames_play", GREEN, (0.28, 0.09), (360, 120), component, "OnClickPlay")
    more, _ = button(panel, "AddAttempts", "window_snake_level_complete_attempts", BLUE, (0.28, 0.09), (360, 120),
                     component, "OnClickAddAttemptsAds", font=40, active=False)
    home, _ = button(panel, "Close", "window_daily_mite_hunt_home", RED, (0.72, 0.09), (360, 120), component,
                     "OnClickClose")
    later(window, "WindowSnakeLevelComplete", _looseWindow=ref(loose.id), _currencyFlyPrefab=COIN_TEMPLATE,
          _adsButtonMultiButton=ref(multi.id), _playButton=ref(play.id), _adsButtonAddAttempsButton=ref(more.id),
          _root=ref(panel.rect), _winWindow=ref(win.id), _winWindowKills=ref(won["Kills"]),
          _winWindowFruits=ref(won["Fruits"]), _winWindowGold=ref(won["Gold"]), _winWindowGem=ref(won["Gem"]),
          _winWindowPlace=ref(won["Place"]), _looseWindowPlace=ref(lost["Place"]),
          _looseWindowKills=ref(lost["Kills"]), _looseWindowGold=ref(lost["Gold"]), _looseWindowGem=ref(lost["Gem"]),
          _looseWindowFruits=ref(lost["Fruits"]), _sections=ref(bar))
    return rendered(doc)


def rating_result_window():
    doc = Document()
    window, panel = frame(doc, "WindowSnakeRatingLevelComplete", (940, 1400))
    title(panel, "window_snake_rating_level_complete_title")
    found = {}
    rows = [("Place", "window_snake_rating_level_complete_place", "_place", "_placeScore"),
            ("Kills", "window_snake_level_complete_kills", "_killsCount", "_killsScore"),
            ("Fruits", "window_snake_level_complete_fruits", "_fruitsCount", "_fruitsScore")]
    for index, (name, key, count, score) in enumerate(rows):
        row = panel.child(name + "Row", (0.5, 0.8 - 0.11 * index), size=(820, 100))
        row.child("Label", (0.2, 0.5), size=(320, 100)).text(size=44, key=key)
        found[count] = row.child(name + "Count", (0.55, 0.5), size=(160, 100)).text(size=48)
        found[score] = row.child(name + "Score", (0.85, 0.5), size=(200, 100)).text(size=48, colour=GOLDEN)
    for index, (name, picture, field) in enumerate([("Gold", "Worm/Sprites/Rewards/Gold", "_goldCount"),
                                                     ("Gem", "Worm/Sprites/Rewards/Gem", "_gemCount")]):
        row = panel.child(name + "Row", (0.3 + 0.4 * index, 0.42), size=(340, 100))
        row.child("Icon", (0.25, 0.5), size=(80, 80)).image(sprite=picture)
        found[field] = row.child(name, (0.65, 0.5), size=(200, 100)).text(size=48)
    total = panel.child("TotalRow", (0.5, 0.3), size=(820, 110))
    total.child("Label", (0.3, 0.5), size=(400, 110)).text(size=52, key="window_snake_rating_level_complete_total")
    found["_totalScore"] = total.child("Total", (0.8, 0.5), size=(260, 110)).text(size=64, colour=GOLDEN)
    component = window.add("WindowSnakeRatingLevelComplete", _root=ref(panel.rect),
                           **{field: ref(text_id) for field, text_id in found.items()})
    button(panel, "Continue", "window_snake_rating_level_complete_continue", GREEN, (0.5, 0.12), (460, 130),
           component, "OnClickContinue", font=52)
    close_button(panel, component, "OnClickClose")
    return rendered(doc)


def rating_row(name, colour, with_flag):
    doc = Document()
    row = doc.root(name, (0.5, 0.5), (0.5, 0.5), size=(860, 100))
    panel = row.image(colour, "Sprites/Square")
    row.add("LayoutElement", _preferredHeight=100, _minHeight=100)
    number = row.child("Number", (0.1, 0.5), size=(120, 90)).text(size=44, colour=INK)
    flag_image = row.child("Flag", (0.22, 0.5), size=(90, 60)).image(
        sprite=FLAG_SPRITES[0] if with_flag else "Sprites/Star")
    row.child("Name", (0.42, 0.5), size=(240, 90)).text("" if with_flag else "YOU", 40, colour=INK)
    score = row.child("Score", (0.68, 0.5), size=(200, 90)).text(size=44, colour=INK)
    chest = row.child("Chest", (0.9, 0.5), size=(80, 80)).image(sprite=CHEST_SPRITES[8])
    row.add("ItemInSnakeRatinglist", _chests=CHEST_SPRITES, _panel=ref(panel), _numberView=ref(number),
            _scoreView=ref(score), _flagImage=ref(flag_image), _chestImage=ref(chest))
    return rendered(doc)


def rating_separator(name, key, colour):
    doc = Document()
    row = doc.root(name, (0.5, 0.5), (0.5, 0.5), size=(860, 70))
    row.image(colour, "Sprites/Square")
    row.add("LayoutElement", _preferredHeight=70, _minHeight=70)
    row.fill("Label").text(size=38, key=key)
    return rendered(doc)


def rating_window():
    doc = Document()
    window, panel = frame(doc, "WindowSnakeRating", (1000, 1760))
    emblem = panel.child("Emblem", (0.5, 1), pivot=(0.5, 1), size=(200, 200), pos=(0, -40))
    emblem_image = emblem.image(sprite=LEAGUE_ICONS[0])
    countdown = panel.child("Season", (0.5, 1), pivot=(0.5, 1), size=(900, 80), pos=(0, -250)).text(
        size=44, colour=GOLDEN)
    league = panel.add("SnakeLeagueSystem", _icon=ref(emblem_image), _leagueIcons=LEAGUE_ICONS,
                       _leagueView=ref(countdown))
    view = panel.child("Scroll", (0, 0), (1, 1), pivot=(0.5, 1), size=(-60, -700), pos=(0, -340))
    view.image((0, 0, 0, 0.15), "Sprites/Square", raycast=True)
    view.add("Mask", _showMaskGraphic=True)
    content = view.child("Content", (0, 1), (1, 1), pivot=(0.5, 1))
    content.add("VerticalLayoutGroup", _spacing=8, _padding={"left": 10, "right": 10, "top": 10, "bottom": 10},
                _childAlignment=1, _childControlWidth=True, _childControlHeight=True, _childForceExpandWidth=True,
                _childForceExpandHeight=False)
    content.add("ContentSizeFitter", _horizontalFit=0, _verticalFit=2)
    scroll = view.add("ScrollRect", _content=ref(content.rect), _horizontal=False, _vertical=True, _inertia=True,
                      _decelerationRate=0.135)
    table = panel.add("SnakeRating", _scrollRect=ref(scroll),
                      _itemInSnakeRatinglistPrefab=WINDOWS + "ItemInSnakeRatinglist",
                      _playerItemInSnakeRatinglistPrefab=WINDOWS + "ItemInSnakeRatinglistPlayer",
                      _ratingDowngradedView=WINDOWS + "SnakeRatingDowngradedView",
                      _ratingIncreasedView=WINDOWS + "SnakeRatingIncreasedView",
                      _containerForRating=ref(content.rect), _flagsSprites=FLAG_SPRITES, _maxValue=0, _offsetY=0.08)
    later(panel, "SnakeLeagueSystem", _rating=ref(table))
    tries = panel.child("Tries", (0.5, 0), pivot=(0.5, 0), size=(600, 100), pos=(0, 240))
    tries_image = tries.child("Picture", (0.5, 0.5), size=(180, 90)).image(sprite=TRIES_SPRITES[TRIES])
    tries_timer = panel.child("TriesTimer", (0.5, 0), pivot=(0.5, 0), size=(900, 60), pos=(0, 170)).text(size=36)
    attempts = tries.add("SnakeGameAttempts", _attemptsView=ref(tries_image), _attemptsTimerTextView=ref(tries_timer),
                         _attemptsSprites=TRIES_SPRITES)
    component = window.add("WindowSnakeRating", _leagueSystem=ref(league), _gameAttempts=ref(attempts),
                           _snakeRating=ref(table))
    play, _ = button(panel, "Play", "window_rating_play", GREEN, (0.5, 0.05), (460, 120), component, "Play", font=52)
    ads, _ = button(panel, "AdsPlay", "window_rating_ads_play", BLUE, (0.5, 0.05), (460, 120), component, "AdsPlay",
                    font=40, active=False)
    later(window, "WindowSnakeRating", _playButton=ref(component_id(play, "Button")),
          _adsPlayButton=ref(component_id(ads, "Button")))
    close_button(panel, component, "OnClickClose")
    return rendered(doc)


def end_season_window():
    doc = Document()
    window, panel = frame(doc, "WindowLeagueEndSeason", (900, 1100))
    title(panel, "window_league_end_season_title")
    disc = panel.child("Disc", (0.5, 0.8), size=(800, 90)).text(size=48)
    source = panel.child("From", (0.28, 0.62), size=(180, 180)).image(sprite=LEAGUE_ICONS[0])
    panel.child("Arrow", (0.5, 0.62), size=(100, 100)).image(GOLDEN, "Sprites/Triangle")
    target = panel.child("To", (0.72, 0.62), size=(180, 180)).image(sprite=LEAGUE_ICONS[0])
    rewards = panel.child("Rewards", (0.5, 0.34), size=(820, 320))
    rewards.add("HorizontalLayoutGroup", _spacing=20, _childAlignment=4, _childControlWidth=False,
                _childControlHeight=False)
    component = window.add("WindowLeagueEndSeason", _title=ref(disc), _from=ref(source), _to=ref(target),
                           _rewardContainer=ref(rewards.rect))
    button(panel, "Ok", "ok", GREEN, (0.5, 0.1), (380, 120), component, "OnClickClose", font=52)
    close_button(panel, component, "OnClickClose")
    return rendered(doc)


def daily_result_window():
    """The daily hunt's result: the gold won, the record frame, the attempts and the buttons."""
    doc = Document()
    window = doc.window("WindowDailyMiteHuntCompleted")
    window.fill("Shade").image((0, 0, 0, 0.7), raycast=True)
    panel = window.child("Root", size=(900, 1000))
    panel.image(PANEL, "Sprites/Square", raycast=True)
    border = panel.child("RecordBorder", (0.5, 0.5), size=(940, 1040), active=False)
    border.image(GOLDEN, "Sprites/Square")
    border.child("Label", (0.5, 1), pivot=(0.5, 0), size=(600, 90), pos=(0, 10)).text(
        size=56, colour=GOLDEN, key="game_scene_ui_equipment_mite_bonus_new_record")
    inner = panel.fill("Inner", 14)
    inner.image(PANEL[:3] + (1,), "Sprites/Square")
    inner.child("Title", (0.5, 1), pivot=(0.5, 1), size=(800, 110), pos=(0, -40)).text(
        size=64, colour=GOLDEN, key="window_daily_mite_hunt_complete_title")
    inner.child("Gold", (0.5, 0.7), size=(170, 170)).image(sprite="Worm/Sprites/Rewards/Gold")
    disc = inner.child("Disc", (0.5, 0.52), size=(780, 120)).text(size=48, _wordWrap=True)
    bar = attempts_bar(inner, "Attempts", (0.5, 0.36), (640, 70))
    component = window.add("WindowDailyMiteHuntCompleted", _recordBorder=ref(border.id), _titleDisc=ref(disc),
                           _bar=ref(bar))
    play, _ = button(inner, "Play", "window_daily_mite_hunt_play", GREEN, (0.3, 0.14), (340, 130), component,
                     "OnClickPlay")
    ads, _ = button(inner, "PlayByAds", "watch_video", BLUE, (0.3, 0.14), (340, 130), component, "OnClickAds",
                    font=40, active=False)
    button(inner, "Close", "window_daily_mite_hunt_home", RED, (0.72, 0.14), (300, 130), component, "OnClickClose")
    later(window, "WindowDailyMiteHuntCompleted", _playButton=ref(play.id), _playByAdsButton=ref(ads.id))
    return rendered(doc)


def scene(objects):
    camera = {"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
              "components": [{"type": "Camera", "id": 2, "fields": {
                  "orthographic": True, "orthographicSize": 5, "backgroundColor": [0.45, 0.62, 0.78, 1]}}]}
    lines = ",\n".join("  " + json.dumps(o, ensure_ascii=False) for o in [camera] + objects)
    return '{"objects": [\n' + lines + "\n]}\n"


def league_data():
    path = "Worm/Data/SnakeLeagueData.json"
    document = json.loads((ROOT / path).read_text())
    document["_icons"] = LEAGUE_ICONS
    return json.dumps(document, ensure_ascii=False, indent=1) + "\n"


def outputs():
    files = {
        WINDOWS + "WindowMinigamesPrefab.json": minigames_window(),
        WINDOWS + "WindowSnakeLevelStartPrefab.json": start_window("WindowSnakeLevelStart",
                                                                   "window_daily_mite_hunt_start_title"),
        WINDOWS + "WindowDailyMiteHuntStartPrefab.json": start_window("WindowDailyMiteHuntStart",
                                                                      "window_daily_mite_hunt_start_title"),
        WINDOWS + "WindowSnakeGameAvailablePrefab.json": available_window(
            "WindowSnakeGameAvailable", "snake_game_available", MINIGAME_SPRITES + "Snake",
            "snake_game_available_description"),
        WINDOWS + "WindowSnakeGameRatingAvailablePrefab.json": available_window(
            "WindowSnakeGameRatingAvailable", "snake_game_rating_available", MINIGAME_SPRITES + "SnakeRating",
            "snake_game_rating_available_description"),
        WINDOWS + "WindowDailyMiteHuntAvailablePrefab.json": available_window(
            "WindowDailyMiteHuntAvailable", "daily_mite_hunt_available", MINIGAME_SPRITES + "Daily",
            "daily_mite_hunt_available_description"),
        WINDOWS + "WindowSnakeLevelCompletePrefab.json": snake_result_window(),
        WINDOWS + "WindowSnakeRatingLevelCompletePrefab.json": rating_result_window(),
        WINDOWS + "WindowSnakeRatingPrefab.json": rating_window(),
        WINDOWS + "ItemInSnakeRatinglist.json": rating_row("ItemInSnakeRatinglist", (0.97, 0.93, 0.85, 1), True),
        WINDOWS + "ItemInSnakeRatinglistPlayer.json": rating_row("ItemInSnakeRatinglistPlayer", (1, 0.85, 0.4, 1),
                                                                 False),
        WINDOWS + "SnakeRatingIncreasedView.json": rating_separator("SnakeRatingIncreasedView",
                                                                    "window_rating_promotion", (0.3, 0.7, 0.35, 1)),
        WINDOWS + "SnakeRatingDowngradedView.json": rating_separator("SnakeRatingDowngradedView",
                                                                     "window_rating_relegation", RED),
        WINDOWS + "WindowLeagueEndSeasonPrefab.json": end_season_window(),
        WINDOWS + "WindowDailyMiteHuntCompletedPrefab.json": daily_result_window(),
        "Scenes/SnakeRating.json": scene([{"id": 3, "name": "SnakeRatingLevelMaster", "components": [
            {"type": "SnakeRatingLevelMaster", "id": 4, "fields": {}}]}]),
        "Scenes/Test/Windows/WindowMinigames.json": showcase_scene("WindowMinigames"),
        "Scenes/Test/Windows/WindowSnakeRating.json": showcase_scene("WindowSnakeRating"),
        "Worm/Data/SnakeLeagueData.json": league_data(),
    }
    for language, column in (("English", 0), ("Russian", 1)):
        path = f"Worm/Data/Localization/{language}.json"
        files[path] = texts(path, column, TEXTS)
    return files


def main(argv):
    return write_or_check(outputs, argv, "tools/make_minigame_windows.py", sprite_files)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
