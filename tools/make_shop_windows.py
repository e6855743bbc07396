#!/usr/bin/env python3
"""Writes the templates of the shop, its cells, the offer, no-ads and not-enough-gold windows, the reward chest
windows and the chest-opening animation, a test scene for each offer window, and adds the no-ads offer button to the in-level display.

Run from the repository root: python3 tools/make_shop_windows.py
"""
import json
from pathlib import Path

from ui_template import Document, call, ref, showcase_scene

ROOT = Path(__file__).resolve().parent.parent / "assets"
WINDOWS = ROOT / "Worm" / "Prefabs" / "Windows"
DISPLAY = ROOT / "Worm" / "Prefabs" / "Scenes" / "GameScene" / "GameSceneUiPrefab.json"
ANIMATIONS = ROOT / "Worm" / "Animations"
TEST_SCENES = ROOT / "Scenes" / "Test" / "Windows"

PANEL = (0.28, 0.2, 0.42, 0.97)
CELL = (0.97, 0.93, 0.85, 1)
INK = (0.3, 0.2, 0.15, 1)
GREEN = (0.3, 0.75, 0.35, 1)
BLUE = (0.25, 0.55, 0.9, 1)
GOLDEN = (1, 0.9, 0.4, 1)
SHOP_SPRITES = "Worm/Sprites/Shop/"
CELL_WIDTH = 900


def frame(doc, name, size):
    """Shade, the banner-safe area and the window's panel; returns (window, panel)."""
    window = doc.window(name)
    window.fill("Shade").image((0, 0, 0, 0.7), raycast=True)
    safe = window.fill("Safe")
    safe.add("WindowBannerResizer", _rect=ref(safe.rect))
    panel = safe.child("Root", size=size)
    # Sliced, so that the panel is drawn to its edges and what is laid inside it shows inside it.
    panel.image(PANEL, "Sprites/Panel", raycast=True, _type=1)
    return window, panel


def title(panel, key, y=-70, size=64):
    panel.child("Title", (0.05, 1), (0.95, 1), pivot=(0.5, 1), size=(0, 110), pos=(0, y + 55)).text(
        size=size, colour=GOLDEN, key=key)


def close_button(panel, window_component, operation="Close"):
    button = panel.child("Close", (1, 1), pivot=(1, 1), size=(110, 110), pos=(-20, -20))
    button.image((0.85, 0.3, 0.3, 1), "Sprites/Circle", raycast=True)
    button.button(window_component, operation)
    button.fill("X").text("X", 56)
    return button


def labelled_button(parent, name, key, colour, anchor, size, font=44, active=True):
    """A coloured button with a label (localised by `key`, or set by code); returns (node, label text id)."""
    node = parent.child(name, anchor, size=size, active=active)
    node.image(colour, "Sprites/Square", raycast=True)
    node.add("Button", onClick={"bindings": []})
    label = node.fill("Label", 8).text("", font, key=key, _richText=True)
    return node, label


def bind(node_record, operation, target):
    """Points the node's button at `operation` of `target`."""
    for component in node_record["components"]:
        if component["type"] == "Button":
            component["fields"]["onClick"] = call(target, operation)


def cell_root(doc, name, height):
    node = doc.root(name, (0.5, 0.5), (0.5, 0.5), size=(CELL_WIDTH, height))
    node.image(CELL, "Sprites/Panel", raycast=True, _type=1)
    node.add("LayoutElement", _preferredHeight=height, _minHeight=height)
    return node


def sale_parts(node):
    """The sale label and the struck-out old price; returns (label, container, old price text)."""
    label = node.child("SaleLabel", (0, 1), pivot=(0, 1), size=(150, 56), pos=(10, -10), active=False)
    label.image((0.9, 0.2, 0.2, 1), "Sprites/Square")
    label.fill("Text").text(size=30, key="sale")
    old = node.child("OldPrice", (0.78, 0.82), size=(260, 50), active=False)
    old_text = old.fill("Text").text(size=30, colour=(0.6, 0.3, 0.3, 1))
    old.child("Line", (0, 0.5), (1, 0.5), size=(0, 4)).image((0.6, 0.3, 0.3, 1))
    return label, old, old_text


def price_button(node, operation_target=None):
    """The green price plate on the right of a cell; returns (plate, price text id)."""
    plate = node.child("Buy", (0.78, 0.42), size=(300, 110))
    plate.image(GREEN, "Sprites/Square")
    price = plate.fill("Price", 6).text(size=40, _richText=True)
    return plate, price


def gold_cell():
    doc = Document()
    root = cell_root(doc, "WindowShopItemGold", 220)
    image = root.child("Image", (0.14, 0.5)).image()
    title_text = root.child("Title", (0.42, 0.55), size=(280, 90)).text(size=56, colour=INK)
    _, price = price_button(root)
    sale, old, old_price = sale_parts(root)
    cell = root.add("WindowShopItemGold", _title=ref(title_text), _price=ref(price), _image=ref(image),
                    _saleLabel=ref(sale.id), _oldPriceContainer=ref(old.id), _oldPrice=ref(old_price))
    root.button(cell, "OnClick")
    doc.write(WINDOWS / "WindowShopItemGold.json")


def gems_cell():
    doc = Document()
    root = cell_root(doc, "WindowShopItemGems", 220)
    image = root.child("Image", (0.14, 0.5)).image()
    title_text = root.child("Title", (0.42, 0.55), size=(280, 90)).text(size=56, colour=INK)
    buy, price = price_button(root)
    ads = root.child("Ads", (0.78, 0.42), size=(300, 110))
    ads.image(BLUE, "Sprites/Square")
    ads.child("Video", (0.18, 0.5), size=(60, 60)).image(sprite="Sprites/Triangle")
    progress = ads.child("Progress", (0.6, 0.5), size=(180, 90)).text(size=44)
    sale, old, old_price = sale_parts(root)
    cell = root.add("WindowShopItemGems", _title=ref(title_text), _price=ref(price), _image=ref(image),
                    _buy=ref(buy.id), _ads=ref(ads.id), _adsTitle=ref(progress), _saleLabel=ref(sale.id),
                    _oldPriceContainer=ref(old.id), _oldPrice=ref(old_price))
    root.button(cell, "OnClick")
    doc.write(WINDOWS / "WindowShopItemGems.json")


def exp_cell():
    doc = Document()
    root = cell_root(doc, "WindowShopItemExp", 240)
    picture = root.child("Picture", (0.12, 0.5), size=(150, 150)).image()
    title_text = root.child("Title", (0.52, 0.78), size=(560, 60)).text(size=40, colour=INK)
    count = root.child("Count", (0.33, 0.38), size=(160, 80)).text(size=56, colour=INK)
    plus = root.child("Plus", (0.44, 0.38), size=(60, 80), active=False)
    plus.text("+", 56, colour=INK)
    butterfly = root.child("Butterfly", (0.54, 0.38), size=(100, 100), active=False)
    back = butterfly.fill("Back").image()
    mark = butterfly.fill("Mark", 14).image()
    gold = root.child("Gold", (0.54, 0.38), size=(160, 80), active=False)
    gold_value = gold.fill("Value").text(size=44, colour=(0.8, 0.6, 0.1, 1))
    _, price = price_button(root)
    rarity = [SHOP_SPRITES + f"rarity_{i}" for i in range(5)]
    rarity_back = [SHOP_SPRITES + f"rarity_back_{i}" for i in range(5)]
    cell = root.add("WindowShopItemExp", _butterflyRarity=rarity, _butterflyRarityBack=rarity_back,
                    _butterflyBackground=ref(back), _butterflyIm=ref(mark), _butterflyContainer=ref(butterfly.id),
                    _goldVal=ref(gold_value), _goldValContainer=ref(gold.id), _plus=ref(plus.id),
                    _picture=ref(picture), _title=ref(title_text), _count=ref(count), _price=ref(price))
    root.button(cell, "OnClick")
    doc.write(WINDOWS / "WindowShopItemExp.json")


def fruit_skin_cell():
    doc = Document()
    root = cell_root(doc, "WindowShopItemFruitSkin", 260)
    back = root.fill("Equipped", 6, active=False)
    back.image((0.55, 0.85, 0.45, 0.5), "Sprites/Panel", _type=1)
    image = root.child("Image", (0.13, 0.5), size=(160, 160)).image()
    # The title runs along the top, above the price and the buttons.
    title_text = root.child("Title", (0.6, 0.86), size=(660, 60)).text(size=40, colour=INK)
    prices = root.child("PriceContainer", (0.45, 0.42), size=(300, 80))
    prices.child("Gem", (0.12, 0.5), size=(60, 60)).image(sprite="Worm/Sprites/Rewards/Gem")
    price = prices.child("Price", (0.6, 0.5), size=(220, 80)).text(size=48, colour=INK)
    sale_badge = root.child("Sale", (0.3, 0.2), size=(130, 50))
    sale_text = sale_badge.fill("Text").text(size=32, colour=(0.85, 0.2, 0.2, 1))
    buy, _ = labelled_button(root, "ButtonBuy", "buy", GREEN, (0.82, 0.54), (260, 100), active=False)
    ads, _ = labelled_button(root, "ButtonAds", "sale", BLUE, (0.82, 0.2), (260, 80), font=34, active=False)
    equip, _ = labelled_button(root, "ButtonEquip", "equip", GREEN, (0.82, 0.45), (260, 100), active=False)
    notice = root.child("RequirementNotice", (0.78, 0.42), size=(370, 120), active=False)
    notice.image((0.5, 0.45, 0.55, 1), "Sprites/Square")
    notice_title = notice.fill("Text", 10).text(size=30, _wordWrap=True)
    cell = root.add("WindowShopItemFruitSkin", _levelRequirementNotice=ref(notice.id),
                    _levelRequirementNoticeTitle=ref(notice_title), _back=ref(back.id),
                    _priceContainer=ref(prices.id), _equipButton=ref(equip.id), _buttonBuy=ref(buy.id),
                    _buttonAds=ref(ads.id), _title=ref(title_text), _price=ref(price), _sale=ref(sale_text),
                    _image=ref(image))
    bind(buy.record, "OnClick", cell)
    bind(ads.record, "OnClickAds", cell)
    bind(equip.record, "OnClickEquip", cell)
    doc.write(WINDOWS / "WindowShopItemFruitSkin.json")


def chest_cell():
    doc = Document()
    root = cell_root(doc, "WindowShopItemChest", 300)
    background = root.child("Background", (0.2, 0.5), size=(240, 240)).image()
    picture = root.child("Picture", (0.2, 0.5)).image()
    title_text = root.child("Title", (0.62, 0.7), size=(520, 80)).text(size=44, colour=INK)
    plate = root.child("Price", (0.62, 0.32), size=(300, 100))
    plate.image((0.35, 0.25, 0.5, 1), "Sprites/Square")
    plate.child("Gem", (0.2, 0.5), size=(60, 60)).image(sprite="Worm/Sprites/Rewards/Gem")
    price = plate.child("Text", (0.62, 0.5), size=(180, 90)).text(size=48)
    cell = root.add("WindowShopItemChest", _backGround=ref(background), _picture=ref(picture), _price=ref(price),
                    _title=ref(title_text))
    root.button(cell, "OnClick")
    doc.write(WINDOWS / "WindowShopItemChest.json")


def shop_window():
    doc = Document()
    window, panel = frame(doc, "WindowShop", (1000, 1760))
    title(panel, "shop")
    no_ads = panel.child("NoAds", (0.5, 1), pivot=(0.5, 1), size=(CELL_WIDTH, 130), pos=(0, -140))
    no_ads.image((0.95, 0.55, 0.35, 1), "Sprites/Panel", raycast=True, _type=1)
    no_ads.child("Icon", (0.1, 0.5), size=(90, 90)).image(sprite=SHOP_SPRITES + "pack_no_ads")
    no_ads_title = no_ads.child("Title", (0.42, 0.5), size=(440, 90)).text(size=48)
    no_ads_plate = no_ads.child("Buy", (0.8, 0.5), size=(280, 96))
    no_ads_plate.image(GREEN, "Sprites/Square")
    no_ads_price = no_ads_plate.fill("Price", 6).text(size=38, _richText=True)
    no_ads_cell = no_ads.add("WindowShopItemNoAds", _title=ref(no_ads_title), _price=ref(no_ads_price))
    no_ads.button(no_ads_cell, "OnClick")

    group_holder = panel.child("Tabs", (0, 1), (1, 1), pivot=(0.5, 1), size=(-40, 190), pos=(0, -290))
    group = group_holder.add("ToggleGroup", _allowSwitchOff=False)
    tabs = {}
    for index, (name, key, colour) in enumerate([
            ("Currency", "shop_tab_currency", (0.95, 0.75, 0.2, 1)), ("FruitSkins", "shop_tab_skins", (0.5, 0.8, 0.35, 1)),
            ("HellHeaven", "shop_tab_exp", (0.55, 0.7, 0.95, 1)), ("Chests", "shop_tab_chests", (0.7, 0.45, 0.3, 1))]):
        tab = group_holder.child(name, (0.125 + 0.25 * index, 1), pivot=(0.5, 1), size=(226, 190))
        tab.image(colour, "Sprites/Square", raycast=True)
        on = tab.fill("On", 0)
        on.image((1, 1, 1, 0.35), "Sprites/Square")
        off = tab.fill("Off", 0, active=False)
        tab.child("Label", (0, 0), (1, 1), size=(-12, -12)).text(size=34, key=key)
        tabs[name] = (tab, on, off)
    headers = {}
    for name, key in [("Currency", "shop_tab_currency"), ("FruitSkins", "shop_tab_skins"),
                      ("HellHeaven", "shop_tab_exp"), ("Chests", "shop_tab_chests")]:
        header = panel.child(name + "Header", (0.5, 1), pivot=(0.5, 1), size=(CELL_WIDTH, 70), pos=(0, -490),
                             active=False)
        header.text(size=44, colour=GOLDEN, key=key)
        headers[name] = header

    view = panel.child("Scroll", (0, 0), (1, 1), pivot=(0.5, 1), size=(-60, -610), pos=(0, -565))
    view.image((0, 0, 0, 0.15), "Sprites/Square", raycast=True)
    view.add("Mask", _showMaskGraphic=True)
    content = view.child("Content", (0, 1), (1, 1), pivot=(0.5, 1))
    content.add("VerticalLayoutGroup", _spacing=20, _padding={"left": 10, "right": 10, "top": 10, "bottom": 10},
                _childAlignment=1, _childControlWidth=True, _childControlHeight=True, _childForceExpandWidth=True,
                _childForceExpandHeight=False)
    content.add("ContentSizeFitter", _horizontalFit=0, _verticalFit=2)
    lists = {}
    for name in ["Currency", "FruitSkins", "HellHeaven", "Chests"]:
        node = content.child(name + "List", (0, 1), (1, 1), pivot=(0.5, 1))
        node.add("VerticalLayoutGroup", _spacing=16, _childAlignment=1, _childControlWidth=True,
                 _childControlHeight=True, _childForceExpandWidth=True, _childForceExpandHeight=False)
        lists[name] = node
    chest_gems = lists["Chests"].child("Gems", (0, 1), (1, 1), pivot=(0.5, 1))
    chest_gems.add("VerticalLayoutGroup", _spacing=16, _childAlignment=1, _childControlWidth=True,
                   _childControlHeight=True, _childForceExpandWidth=True, _childForceExpandHeight=False)
    scroll = view.add("ScrollRect", _content=ref(content.rect), _horizontal=False, _vertical=True, _inertia=True,
                      _decelerationRate=0.135)
    shop = window.add(
        "WindowShop",
        _itemGold="Worm/Prefabs/Windows/WindowShopItemGold", _itemGems="Worm/Prefabs/Windows/WindowShopItemGems",
        _itemExp="Worm/Prefabs/Windows/WindowShopItemExp",
        _itemFruitSkin="Worm/Prefabs/Windows/WindowShopItemFruitSkin",
        _itemChest="Worm/Prefabs/Windows/WindowShopItemChest",
        _currencyToggle=ref(tabs["Currency"][0].record["components"][-1]["id"]),
        _fruitSkinsToggle=ref(tabs["FruitSkins"][0].record["components"][-1]["id"]),
        _hellHeavenToggle=ref(tabs["HellHeaven"][0].record["components"][-1]["id"]),
        _shopChestToggle=ref(tabs["Chests"][0].record["components"][-1]["id"]),
        _currencyTabContainer=ref(headers["Currency"].id), _fruitSkinTabContainer=ref(headers["FruitSkins"].id),
        _hellHeavenTapContainer=ref(headers["HellHeaven"].id), _shopChestTapContainer=ref(headers["Chests"].id),
        _currencyContainer=ref(lists["Currency"].rect), _fruitSkinContainer=ref(lists["FruitSkins"].rect),
        _hellHeavenContainer=ref(lists["HellHeaven"].rect), _shopChestContainer=ref(lists["Chests"].rect),
        _shopChestGoldContainer=ref(chest_gems.rect), _noAdsItem=ref(no_ads_cell), _scroll=ref(scroll))
    for tab, on, off in tabs.values():
        tab.add("CustomToggleUi", _isOn=False, _group=ref(group), Enable=ref(on.id), Disable=ref(off.id),
                onValueChanged=call(shop, "OnTab"))
    # The toggles were added after the window: point the window at them.
    fields = window.record["components"][-1]["fields"]
    for field, name in [("_currencyToggle", "Currency"), ("_fruitSkinsToggle", "FruitSkins"),
                        ("_hellHeavenToggle", "HellHeaven"), ("_shopChestToggle", "Chests")]:
        fields[field] = ref(tabs[name][0].record["components"][-1]["id"])
    close_button(panel, shop, "OnClickClose")
    doc.write(WINDOWS / "WindowShopPrefab.json")


def offer_window(name, cell, extra_texts, buy_operation):
    doc = Document()
    window, panel = frame(doc, name, (980, 1000))
    title(panel, "offer")
    texts = {}
    for index, field in enumerate(extra_texts):
        texts[field] = panel.child(f"Line{index + 1}", (0.5, 1), pivot=(0.5, 1), size=(880, 70), pos=(0, -160 - 70 * index)).text(
            size=40, _wordWrap=True)
    container = panel.child("Container", (0.5, 0.5), size=(CELL_WIDTH, 300), pos=(0, -30))
    container.add("VerticalLayoutGroup", _childAlignment=4, _childControlWidth=True, _childControlHeight=True,
                  _childForceExpandWidth=True, _childForceExpandHeight=False)
    buy = None
    if buy_operation:
        buy, _ = labelled_button(panel, "Buy", "buy", GREEN, (0.5, 0.12), (380, 130), font=52)
    component = window.add(name, _container=ref(container.rect), _cellTemplate="Worm/Prefabs/Windows/" + cell,
                           **{field: ref(text) for field, text in texts.items()})
    if buy:
        bind(buy.record, buy_operation, component)
    close_button(panel, component)
    doc.write(WINDOWS / f"{name}Prefab.json")
    (TEST_SCENES / f"{name}.json").write_text(showcase_scene(name))


def small_dialog(doc, name, height, key, icon, description):
    """A dialog with its title, a picture and a line of text; returns (window, panel)."""
    window, panel = frame(doc, name, (900, height))
    title(panel, key)
    panel.child("Icon", (0.5, 0.64), size=(170, 170)).image(sprite=icon)
    panel.child("Description", (0.5, 0.44), size=(780, 120)).text(size=38, key=description, _wordWrap=True)
    return window, panel


def no_ads_window():
    doc = Document()
    window, panel = small_dialog(doc, "WindowNoAds", 900, "no_ads", SHOP_SPRITES + "pack_no_ads", "no_ads_description")
    buy, price = labelled_button(panel, "Buy", None, GREEN, (0.5, 0.16), (420, 130), font=48)
    component = window.add("WindowNoAds", _price=ref(price))
    bind(buy.record, "OnClickBuy", component)
    close_button(panel, component)
    doc.write(WINDOWS / "WindowNoAdsPrefab.json")


def special_offer_window():
    doc = Document()
    window, panel = small_dialog(doc, "WindowNoAdsSpecialOffer", 1000, "special_offer", SHOP_SPRITES + "pack_no_ads",
                                 "no_ads_description")
    timer = panel.child("Timer", (0.5, 0.3), size=(500, 100)).text(size=64, colour=GOLDEN)
    buy, price = labelled_button(panel, "Buy", None, GREEN, (0.5, 0.12), (420, 130), font=48)
    component = window.add("WindowNoAdsSpecialOffer", _pack="Worm/Data/Shop/Packs/pack_no_ads",
                           _timerTitle=ref(timer), _price=ref(price))
    bind(buy.record, "OnClick", component)
    close_button(panel, component)
    doc.write(WINDOWS / "WindowNoAdsSpecialOfferPrefab.json")


def not_enough_gold_window():
    doc = Document()
    window, panel = small_dialog(doc, "WindowNotEnoughsGold", 900, "not_enough_gold", "Worm/Sprites/Rewards/Gold",
                                 "not_enough_gold_description")
    video, _ = labelled_button(panel, "Video", "watch_video", BLUE, (0.28, 0.16), (360, 130), font=40)
    shop, _ = labelled_button(panel, "Shop", "shop", GREEN, (0.72, 0.16), (360, 130), font=48)
    component = window.add("WindowNotEnoughsGold")
    bind(video.record, "OnClickShowVideo", component)
    bind(shop.record, "OnClickShop", component)
    close_button(panel, component)
    doc.write(WINDOWS / "WindowNotEnoughsGoldPrefab.json")


def ladder_cell(parent, name, anchor, with_title, picture):
    """A step of the ladder: returns (node, its fields before the component)."""
    node = parent.child(name, anchor, size=(150, 260))
    no_got = node.fill("NoGot")
    no_got.image((0.45, 0.4, 0.5, 1), "Sprites/Panel", _type=1)
    can_get = node.fill("CanGet", active=False)
    can_get.image((1, 0.85, 0.35, 1), "Sprites/Panel", _type=1)
    got = node.fill("Got", active=False)
    got.image((0.5, 0.85, 0.45, 1), "Sprites/Panel", _type=1)
    node.child("Picture", (0.5, 0.68), size=(90, 90)).image(sprite=picture)
    fields = {"_canGet": ref(can_get.id), "_noGot": ref(no_got.id), "_got": ref(got.id)}
    if with_title:
        fields["_title"] = ref(node.child("Title", (0.5, 0.42), size=(140, 60)).text(size=40, colour=INK))
    get = node.child("Get", (0.5, 0.0), size=(150, 80), active=False)
    get.image(GREEN, "Sprites/Square", raycast=True)
    get.add("Button", onClick={"bindings": []})
    get.fill("Label", 4).text(size=30, key="take")
    ads = node.child("GetAds", (0.5, 0.0), size=(150, 80), active=False)
    ads.image(BLUE, "Sprites/Square", raycast=True)
    ads.add("Button", onClick={"bindings": []})
    ads.child("Video", (0.5, 0.5), size=(50, 50)).image(sprite="Sprites/Triangle")
    fields["_getButton"] = ref(get.id)
    fields["_getAdsButton"] = ref(ads.id)
    return node, fields, get, ads


LADDER_PICTURES = ["Gold", "Gem", "Gold", "Gem", "Gold"]


def chest_reward_window():
    doc = Document()
    window, panel = frame(doc, "WindowChestReward", (1000, 900))
    title(panel, "reward_chest")
    panel.child("Description", (0.5, 1), pivot=(0.5, 1), size=(900, 60), pos=(0, -150)).text(
        size=36, key="reward_chest_description")
    bar_back = panel.child("Bar", (0.5, 0.62), size=(880, 36))
    bar_back.image((0.15, 0.1, 0.2, 1), "Sprites/Square")
    bar = bar_back.fill("Fill", 4).image(GOLDEN, "Sprites/Square", _type=3, _fillMethod=0, _fillOrigin=0,
                                         _fillAmount=0)
    items = []
    for index, picture in enumerate(LADDER_PICTURES):
        node, fields, get, ads = ladder_cell(panel, f"Step{index + 1}", (0.1 + 0.16 * index, 0.3), True,
                                             "Worm/Sprites/Rewards/" + picture)
        component = node.add("WindowChestRewardItem", **fields)
        bind(get.record, "OnClickGet", component)
        bind(ads.record, "OnClickGetAds", component)
        items.append(component)
    chest_node, fields, get, ads = ladder_cell(panel, "Chest", (0.9, 0.3), False, "Worm/Sprites/Rewards/Chest")
    chest = chest_node.add("WindowChestRewardItem", **fields)
    bind(get.record, "OnClickGet", chest)
    bind(ads.record, "OnClickGetAds", chest)
    component = window.add("WindowChestReward", _root=ref(panel.rect), _items=[ref(i) for i in items],
                           _chest=ref(chest), _fillBar=ref(bar))
    close_button(panel, component)
    doc.write(WINDOWS / "WindowChestRewardPrefab.json")


def chest_toast():
    doc = Document()
    window = doc.window("WindowChestRewardNotification")
    toast = window.child("Root", (0.5, 1), pivot=(0.5, 0), size=(960, 420))
    toast.image(PANEL, "Sprites/Square", raycast=True)
    container = toast.fill("Container", 20)
    container.child("Title", (0.5, 1), pivot=(0.5, 1), size=(800, 80)).text(size=44, colour=GOLDEN,
                                                                             key="reward_chest")
    bar_back = container.child("Bar", (0.5, 0.62), size=(860, 30))
    bar_back.image((0.15, 0.1, 0.2, 1), "Sprites/Square")
    bar = bar_back.fill("Fill", 4).image(GOLDEN, "Sprites/Square", _type=3, _fillMethod=0, _fillOrigin=0,
                                         _fillAmount=0)
    items = []
    for index, picture in enumerate(LADDER_PICTURES):
        node = container.child(f"Step{index + 1}", (0.1 + 0.2 * index, 0.25), size=(150, 170))
        no_got = node.fill("NoGot")
        no_got.image((0.45, 0.4, 0.5, 1), "Sprites/Panel", _type=1)
        got = node.fill("Got", active=False)
        got.image((0.5, 0.85, 0.45, 1), "Sprites/Panel", _type=1)
        node.child("Picture", (0.5, 0.64), size=(70, 70)).image(sprite="Worm/Sprites/Rewards/" + picture)
        text = node.child("Title", (0.5, 0.24), size=(140, 50)).text(size=34, colour=INK)
        items.append(node.add("WindowChestRewardNotificationItem", _title=ref(text), _got=ref(got.id),
                              _noGot=ref(no_got.id)))
    component = window.add("WindowChestRewardNotification", _root=ref(toast.rect), _container=ref(container.rect),
                           _fillBar=ref(bar), _items=[ref(i) for i in items],
                           _steps=[0, 0.2, 0.4, 0.6, 0.8, 1.0])
    toast.button(component, "OnClick")
    doc.write(WINDOWS / "WindowChestRewardNotificationPrefab.json")


def chest_open_window():
    doc = Document()
    window = doc.window("WindowChestOpen")
    background = window.fill("Background").image((0.35, 0.2, 0.12, 0.92), "Sprites/Square", raycast=True)
    pattern = window.child("Pattern", (0.5, 0.55), size=(1000, 1000)).image(sprite=SHOP_SPRITES + "chest_pattern")
    shine = window.child("Shine", (0.5, 0.55), size=(700, 700)).image(sprite=SHOP_SPRITES + "chest_shine")
    picture_node = window.child("Picture", (0.5, 0.55), size=(320, 320))
    picture = picture_node.image(sprite=SHOP_SPRITES + "chest_wood")
    window.child("Title", (0.5, 0.25), size=(900, 100)).text(size=64, colour=GOLDEN, key="open_chest")
    anim = window.add("Animator", _controller="Worm/Animations/ChestOpen", _updateMode=1)
    views = [
        {"Id": "chest_wood", "Pattern": SHOP_SPRITES + "chest_pattern", "Icon": SHOP_SPRITES + "chest_wood",
         "BackgroundColor": [0.35, 0.2, 0.12, 0.92], "ShineColor": [1, 0.95, 0.7, 0.9],
         "PatternColor": [1, 0.85, 0.5, 1]},
        {"Id": "pack_chest", "Pattern": SHOP_SPRITES + "chest_pattern", "Icon": SHOP_SPRITES + "pack_chest",
         "BackgroundColor": [0.2, 0.15, 0.35, 0.92], "ShineColor": [0.8, 0.9, 1, 0.9],
         "PatternColor": [0.7, 0.8, 1, 1]},
    ]
    window.add("WindowChestOpen", _picture=ref(picture), _background=ref(background), _pattern=ref(pattern),
               _shine=ref(shine), _anim=ref(anim), _viewList=views)
    doc.write(WINDOWS / "WindowChestOpenPrefab.json")
    # The opening: the chest shakes, then swells as its lid gives way.
    states = {"defaultState": "Idle", "states": [
        {"name": "Idle", "length": 1, "loop": True, "tracks": []},
        {"name": "Open", "length": 0.5, "loop": False, "tracks": [
            {"path": "Picture", "property": 1, "keys": [{"time": 0, "value": [0, 0, 0, 0]},
                                                        {"time": 0.1, "value": [0, 0, 8, 0]},
                                                        {"time": 0.2, "value": [0, 0, -8, 0]},
                                                        {"time": 0.3, "value": [0, 0, 5, 0]},
                                                        {"time": 0.4, "value": [0, 0, 0, 0]}]},
            {"path": "Shine", "property": 2, "keys": [{"time": 0, "value": [0.8, 0.8, 1, 0]},
                                                      {"time": 0.5, "value": [1.3, 1.3, 1, 0]}]}]}]}
    (ANIMATIONS / "ChestOpen.json").write_text(json.dumps(states) + "\n")


def chest_rewards_window():
    doc = Document()
    window, panel = frame(doc, "WindowChestRewardOpen", (1000, 700))
    title(panel, "chest_rewards")
    container = panel.child("Container", (0.5, 0.45), size=(940, 300))
    container.add("HorizontalLayoutGroup", _spacing=12, _childAlignment=4, _childControlWidth=False,
                  _childControlHeight=False)
    component = window.add("WindowChestRewardOpen", _root=ref(panel.rect), _container=ref(container.rect))
    close_button(panel, component)
    doc.write(WINDOWS / "WindowChestRewardOpenPrefab.json")


def in_level_button():
    """Adds (or writes anew) the no-ads button on the in-level display, hidden left of the screen."""
    document = json.loads(DISPLAY.read_text())
    objects = [o for o in document["objects"] if not o["name"].startswith("NoAds")]
    root = next(o for o in objects if o["name"] == "Root")
    used = [o["id"] for o in objects] + [c["id"] for o in objects for c in o["components"]]
    doc = Document()
    doc._next = max(used) + 100
    # The component stays on a holder over the whole display; its button is hidden left of the
    # screen at x 0 and on screen at x = its width, low in the bottom-left corner, where no level
    # keeps anything the player needs.
    holder = doc.root("NoAds")
    holder.record["parent"] = root["id"]
    button_root = holder.child("NoAdsButton", (0, 0), pivot=(1, 0), size=(300, 150), pos=(0, 24), active=False)
    button_root.image((0.95, 0.55, 0.35, 1), "Sprites/Panel", raycast=True, _type=1)
    usual = button_root.fill("NoAdsUsual")
    usual.child("NoAdsIcon", (0.25, 0.5), size=(100, 100)).image(sprite=SHOP_SPRITES + "pack_no_ads")
    usual.child("NoAdsLabel", (0.66, 0.5), size=(180, 130)).text(size=34, key="no_ads", _wordWrap=True)
    extended = button_root.fill("NoAdsExtended", active=False)
    extended.child("NoAdsOffer", (0.5, 0.75), size=(280, 60)).text(size=30, key="special_offer")
    timer = extended.child("NoAdsTimer", (0.5, 0.32), size=(280, 80)).text(size=46, colour=GOLDEN)
    button = holder.add("GameSceneUiNoAds", _noAds="Worm/Data/Shop/Packs/pack_no_ads",
                        _noAds2="Worm/Data/Shop/Packs/pack_no_ads", _usual=ref(usual.id),
                        _extended=ref(extended.id), _root=ref(button_root.rect), _timerTitle=ref(timer))
    button_root.add("Button", onClick=call(button, "OnClickNoAds"))
    for record in doc.objects:
        record["name"] = record["name"] if record["name"].startswith("NoAds") else "NoAds" + record["name"]
    document["objects"] = objects + doc.objects
    lines = ",\n".join("  " + json.dumps(o, ensure_ascii=False) for o in document["objects"])
    DISPLAY.write_text('{"objects": [\n' + lines + "\n]}\n")


def main():
    gold_cell()
    gems_cell()
    exp_cell()
    fruit_skin_cell()
    chest_cell()
    shop_window()
    offer_window("WindowShopOfferExp", "WindowShopItemExp", ["_title1", "_title2"], "OnClickBuy")
    offer_window("WindowShopOfferFruitSkins", "WindowShopItemFruitSkin", [], None)
    offer_window("WindowShopOfferGold", "WindowShopItemGold", ["_title"], "OnClickBuy")
    no_ads_window()
    special_offer_window()
    not_enough_gold_window()
    chest_reward_window()
    chest_toast()
    chest_open_window()
    chest_rewards_window()
    in_level_button()


if __name__ == "__main__":
    main()
