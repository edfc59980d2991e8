#!/usr/bin/env python3
"""Writes the Mission menu scene "KorvaneMainMenu" (scenes/korvane_main_menu.json). The two
prefab files it names (scenes/prefabs/sound_manager.json and
scenes/prefabs/privacy_consent.json) are written by tools/gen_front_scenes.py.

The scene: a camera, the menu's audio sources, the sound manager and the privacy button
(prefab objects), and one canvas holding the top bar (player badge, cash label) and the
panels: main menu, chapters with 40 level buttons per chapter, loading screen, weapon shop,
skins, settings and the exit confirmation. The shop's weapons and the skins come from the
tables below; the weapon names are those of the catalogue and of the guns the chapter
scenes' player carries.

Layout: every rectangle is laid out on a screen 1080 pixels high. Panels are anchored to
the middle and stay within 1440 pixels of width, so they fit from 4:3 to 21:9; the top bar
items are anchored to the top corners. The canvas itself has no rectangle: its children
are placed on the screen.

Run from anywhere:  python3 tools/gen_menu_scene.py [--out DIR]
The files go to DIR (default: the repository's scenes/ folder); the test suite writes them
into a temporary folder and compares them with the committed ones.
"""

import argparse
import os
import sys

from scene_writer import compact, scene_text

# ---------------------------------------------------------------------------------------
# The table
# ---------------------------------------------------------------------------------------

MENU_SCENE = ("KorvaneMainMenu", "korvane_main_menu.json")
INTRO_SCENE = "KorvaneIntro"
HUNTING_SCENE = "HuntingMainMenu"

# index, title on the button, level-button row behaviour, whether the row has a loading
# screen, whether the chapter is open when the scene starts (forest/city and sci-fi open by
# progress in the other chapters), button colour.
CHAPTERS = [
    (0, "RAIN", "Korvane_RainLevel", True, True, "#3f6f8f"),
    (1, "DESERT", "korvane_DesertLevelSelection", True, True, "#b08850"),
    (2, "SNOW", "Korvane_SnowLevelSelectionScript", True, True, "#8fa8bd"),
    (3, "FOREST", "korvane_CityLevelScript", True, False, "#4a7a3a"),
    (4, "SCI-FI", "korvane_sificscene", False, False, "#3a7ca5"),
    (5, "DEATHMATCH", "Korvane_TDM", False, True, "#8a3b3b"),
]
LEVELS = 40
LEVEL_COLUMNS = 10

# The shop: catalogue names and prices. A new player's 300 cash buys nothing; a few levels'
# rewards (about 150 to 400 each) buy the first pistol, a few more the first assault weapon.
# Weapon 0 of each kind is the free starter weapon.
PISTOLS = [("MP-5", 0), ("C7", 900), ("MPK-1", 1800)]
ASSAULT = [("QBK-03", 0), ("RK2", 1200), ("RK-TP-89", 2000), ("SR-88", 2800),
           ("STG45", 3600), ("XMP-56", 4500), ("VEPRA", 5500)]
# Showcase model of each weapon (size, colour), like the guns in the chapter scenes.
PISTOL_MODELS = [((0.12, 0.24, 0.5), "#2b2b2b"), ((0.12, 0.26, 0.54), "#3a3326"),
                 ((0.14, 0.26, 0.6), "#262d36")]
ASSAULT_MODELS = [((0.14, 0.28, 1.4), "#1e1e1e"), ((0.14, 0.28, 1.44), "#2a2418"),
                  ((0.14, 0.3, 1.48), "#1f2a1f"), ((0.14, 0.3, 1.56), "#2b2b33"),
                  ((0.16, 0.3, 1.6), "#332a22"), ((0.16, 0.32, 1.6), "#22262e"),
                  ((0.16, 0.32, 1.64), "#2e2e2e")]

# Skins: name, price (bought only with more cash than the price), portrait sprite, and the
# materials of the character's three parts (body, head, legs).
SKINS = [
    ("RECRUIT", 0, "skin_recruit", ("#5f6e4a", "#d9b38c", "#3f4a30")),
    ("DESERT FOX", 700, "skin_desert_fox", ("#c2a46a", "#d9b38c", "#8a6e40")),
    ("ARCTIC", 1500, "skin_arctic", ("#e8eef2", "#d9b38c", "#9fb0c0")),
    ("NIGHT OPS", 2500, "skin_night_ops", ("#23262e", "#b08a6a", "#15171c")),
]

# Advertising placements of the menu.
REWARDED_PLACEMENT = "Rewarded_MainMenu"
INTERSTITIAL_PLACEMENT = "Interstitial_ModeSelection"

# The sound manager's fields and switches wired into the settings panel.
WIRE_SOUND_MANAGER = True

SCREEN_HEIGHT = 1080
SAFE_WIDTH = 1440          # 4:3 on a 1080-pixel screen
PANEL_SIZE = (1400, 860)
PANEL_POSITION = (0, -60)  # below the top bar

COLOURS = {
    "panel": "#101820e6", "button": "#f0c040", "button_text": "#1a1a1a", "text": "#ffffff",
    "dim": "#9fb0c0", "cash": "#ffd23c", "highlight": "#ffd23c", "bar": "#3cd070",
    "bar_back": "#ffffff30", "alert": "#ff5040",
}

# ---------------------------------------------------------------------------------------
# Building blocks
# ---------------------------------------------------------------------------------------


def obj(name, oid=None, components=(), children=(), active=True, position=None, scale=None,
        rotation=None, prefab=None):
    o = {}
    if oid:
        o["id"] = oid
    o["name"] = name
    if prefab:
        o["prefab"] = prefab
    if not active:
        o["active"] = False
    transform = {}
    if position is not None:
        transform["position"] = list(position)
    if rotation is not None:
        transform["rotation"] = list(rotation)
    if scale is not None:
        transform["scale"] = list(scale)
    if transform:
        o["transform"] = transform
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def comp(type_name, **fields):
    c = {"type": type_name}
    c.update(fields)
    return c


def rect(anchor=(0.5, 0.5), position=(0, 0), size=(100, 100)):
    return comp("UiRect", anchor=list(anchor), position=list(position), size=list(size))


def text(value, size=32, color=COLOURS["text"]):
    return comp("Text", text=value, fontSize=size, color=color)


def image(sprite, color="#ffffff", enabled=True, fill=None):
    c = comp("Image", sprite=sprite, color=color)
    if not enabled:
        c["enabled"] = False
    if fill is not None:
        c["fill"] = fill
    return c


def call(target, operation, component=None, argument=None):
    b = {"target": target}
    if component:
        b["component"] = component
    b["operation"] = operation
    if argument is not None:
        b["argument"] = argument
    return b


def set_active(target, shown):
    return call(target, "SetShown", "SceneObject", shown)


def label(name, value, position, size=(400, 60), font=32, color=COLOURS["text"], oid=None,
          anchor=(0.5, 0.5), active=True, extra=()):
    return obj(name, oid, [rect(anchor, position, size), text(value, font, color)] + list(extra),
               active=active)


def button(name, oid, caption, position, clicks, size=(300, 90), anchor=(0.5, 0.5),
           sprite="button", color=COLOURS["button"], interactable=True, active=True,
           children=(), font=32):
    b = comp("Button", onClick=list(clicks))
    if not interactable:
        b["interactable"] = False
    return obj(name, oid, [rect(anchor, position, size), image(sprite, color), b],
               list(children) + [label("Label", caption, (0, 0), size, font,
                                       ink_on(color))],
               active=active)


def pictured(b, sprite):
    """A 300x80 button with a weapon's picture at its left end and its name in the rest."""
    b["children"].insert(0, obj("Icon", components=[rect((0, 0.5), (72, 0), (124, 40)),
                                                    image(sprite, "#2a3440")]))
    for child in b["children"]:
        if child["name"] == "Label":
            child["components"][0].update(position=[60, 0], size=[168, 80])
    return b


def luminance(colour):
    """Relative luminance of a "#rrggbb" colour (the WCAG formula)."""
    def channel(c):
        c /= 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def ink_on(colour):
    """The button text that reads on `colour`: the dark ink, or white on dark colours."""
    return COLOURS["button_text"] if luminance(colour) > 0.18 else COLOURS["text"]


def panel(name, oid, children, components=(), active=False, color=COLOURS["panel"],
          size=PANEL_SIZE, position=PANEL_POSITION):
    return obj(name, oid, [rect((0.5, 0.5), position, size), image("panel", color)] +
               list(components), children, active=active)


def back_button(oid, panel_id, position=(-560, -370)):
    return button("BackButton", oid, "BACK", position,
                  [set_active(panel_id, False), set_active("main_panel", True)], (220, 80))


# ---------------------------------------------------------------------------------------
# Top bar and main panel
# ---------------------------------------------------------------------------------------


def cash_box(name, oid, position, anchor=(0.5, 0.5), size=(300, 70)):
    """A coin icon and a cash label kept in step with the balance."""
    return obj(name, components=[rect(anchor, position, size), image("panel_cash", "#00000090")],
               children=[
                   obj("Coin", components=[rect((0.5, 0.5), (-size[0] / 2 + 35, 0), (50, 50)),
                                           image("icon_coin", COLOURS["cash"])]),
                   obj("CashText", oid, [rect((0.5, 0.5), (25, 0), (size[0] - 80, size[1])),
                                         text("0", 40, COLOURS["cash"]),
                                         comp("korvane_moneyManagerScript", MoneyText=oid)]),
               ])


def top_bar():
    badge = obj("PlayerLevel", "player_level",
                [rect((0, 1), (200, -60), (360, 90)), image("panel_badge", "#00000090"),
                 comp("Korvane_MainMenuLevelPlayerScript", PlayerExperiance="level_bar",
                      LevelText="level_text", HeaderCash="header_cash")],
                [label("LevelText", "LEVEL 0", (0, 18), (320, 44), 32, oid="level_text"),
                 obj("BarBack", components=[rect((0.5, 0.5), (0, -22), (300, 18)),
                                            image("bar_back", COLOURS["bar_back"])]),
                 obj("Bar", "level_bar", [rect((0.5, 0.5), (0, -22), (300, 18)),
                                          image("bar_fill", COLOURS["bar"], fill=0)])])
    return obj("TopBar", components=[], children=[
        badge,
        label("Title", "KORVANE", (0, -60), (600, 100), 72, anchor=(0.5, 1)),
        cash_box("CashPanel", "header_cash", (-190, -60), (1, 1), (320, 80)),
    ])


def scene_button(name, oid, caption, position, scene):
    """A side button that loads another scene by name."""
    b = button(name, oid, caption, position, [call(oid, "Load", "MenuSceneLink")], (320, 90),
               color="#e0a040")
    b["components"].append(comp("MenuSceneLink", sceneName=scene))
    return b


def main_panel():
    buttons = [
        ("PlayButton", "play_button", "PLAY", (0, 200),
         [set_active("main_panel", False), set_active("chapter_panel", True)]),
        ("ShopButton", "shop_button", "WEAPONS", (0, 90),
         [set_active("main_panel", False), set_active("weapon_panel", True)]),
        ("SkinsButton", "skins_button", "SKINS", (0, -20),
         [set_active("main_panel", False), set_active("skin_panel", True)]),
        ("SettingsButton", "settings_button", "SETTINGS", (0, -130),
         [set_active("main_panel", False), set_active("settings_panel", True)]),
        ("IntroButton", "intro_button", "STORY", (0, -240),
         [call("intro_button", "Load", "MenuSceneLink")]),
        ("ExitButton", "exit_button", "EXIT", (0, -350), [set_active("exit_panel", True)]),
    ]
    column = []
    for name, oid, caption, position, clicks in buttons:
        b = button(name, oid, caption, position, clicks, (380, 90))
        if oid == "intro_button":
            b["components"].append(comp("MenuSceneLink", sceneName=INTRO_SCENE))
        column.append(b)
    side = [
        button("FreeCashButton", "free_cash_button", "FREE CASH +200", (-500, -200),
               [call("canvas", "showRewardVideo", "Inapp_handler")], (320, 90),
               color="#3cd070"),
        scene_button("HuntingButton", "hunting_button", "HUNTING MODE", (500, -200),
                     HUNTING_SCENE),
        button("RateButton", "rate_button", "RATE", (-500, -310),
               [call("player_level", "LikeGameFun", "Korvane_MainMenuLevelPlayerScript")],
               (320, 80)),
        button("MoreGamesButton", "more_games_button", "MORE GAMES", (500, -310),
               [call("player_level", "MoreGameFun", "Korvane_MainMenuLevelPlayerScript")],
               (320, 80)),
    ]
    hero = character("MenuCharacter", "menu_character", (-2.2, 0, -4),
                     comp("Korvane_characterSkinSelectedScript",
                          CharacterSkinSetupObj=skin_records(),
                          CharacterMeshRenderer="menu_character"))
    return panel("MainPanel", "main_panel", column + side + [hero], active=True,
                 color="#10182080")


# ---------------------------------------------------------------------------------------
# Chapters and levels
# ---------------------------------------------------------------------------------------


def level_button(chapter, row_type, level):
    row = level // LEVEL_COLUMNS
    col = level % LEVEL_COLUMNS
    x = -562.5 + col * 125
    y = 190 - row * 125
    oid = "lvl_%d_%02d" % (chapter, level)
    highlight = obj("Highlight", components=[rect((0.5, 0.5), (0, 0), (124, 104)),
                                             image("highlight_ring", COLOURS["highlight"])],
                    active=False)
    return obj("Level%02d" % (level + 1), oid,
               [rect((0.5, 0.5), (x, y), (110, 90)),
                # Locked until the row opens it: no image, not pressable.
                image("button_level", COLOURS["button"], enabled=False),
                comp("Button", interactable=False, onClick=[
                    call("page_%d" % chapter, "SelectLevel", row_type, level),
                    call("chapter_panel", "level_selection", "Korvane_ChapterSelectionScript",
                         level)])],
               [highlight, label("Label", str(level + 1), (0, 0), (110, 90), 36,
                                 COLOURS["button_text"])])


def level_page(chapter):
    index, title, row_type, has_loading, _open, _colour = chapter
    buttons = [level_button(index, row_type, level) for level in range(LEVELS)]
    fields = {"PistolLevels": ["lvl_%d_%02d" % (index, level) for level in range(LEVELS)]}
    if has_loading:
        fields["LoadingScreen"] = "loading_screen"
    return obj("LevelPage%d" % index, "page_%d" % index,
               [rect((0.5, 0.5), (0, -60), (1300, 520)), comp(row_type, **fields)],
               [label("Title", title + " MISSIONS", (0, 300), (800, 50), 36,
                      COLOURS["dim"])] + buttons,
               active=False)


def chapter_button(chapter):
    index, title, _row, _loading, is_open, colour = chapter
    x = -537.5 + index * 215
    clicks = [set_active("page_%d" % k, False) for k in range(len(CHAPTERS)) if k != index]
    clicks += [set_active("page_%d" % index, True),
               call("chapter_panel", "chapter_selection", "Korvane_ChapterSelectionScript",
                    index)]
    highlight = obj("Highlight", components=[rect((0.5, 0.5), (0, 0), (212, 102)),
                                             image("highlight_ring", COLOURS["highlight"])],
                    active=False)
    # A locked chapter is drawn as any button that cannot be pressed; the panel opens it by
    # progress without changing its look.
    return button("Chapter%d" % index, "chapter_%d" % index, title, (x, 330), clicks,
                  (200, 90), color=colour, interactable=is_open, children=[highlight], font=28)


def chapter_panel():
    pages = [level_page(c) for c in CHAPTERS]
    chooser = comp(
        "Korvane_ChapterSelectionScript",
        chapter_contents=["chapter_%d" % c[0] for c in CHAPTERS],
        chapters=["page_%d" % c[0] for c in CHAPTERS],
        LoadingImage="loading_screen", loadingFiller="loading_bar", waitTime=5.0,
        **{"level_contentsch%d" % (c[0] + 1): ["lvl_%d_%02d" % (c[0], level)
                                               for level in range(LEVELS)]
           for c in CHAPTERS})
    return panel("ChapterPanel", "chapter_panel",
                 [chapter_button(c) for c in CHAPTERS] + pages + [
                     button("PlayLevelButton", "play_level_button", "PLAY", (530, -370),
                            [call("chapter_panel", "play_level",
                                  "Korvane_ChapterSelectionScript")], (260, 90),
                            color="#3cd070"),
                     back_button("chapter_back_button", "chapter_panel"),
                 ], [chooser])


def loading_screen():
    # Over the whole screen and over everything else (it is the canvas's last child).
    return obj("LoadingScreen", "loading_screen",
               [comp("UiRect", stretch=True), comp("Modal", shade="#000000f0"),
                image("loading_background", "#000000f0")],
               [label("Title", "LOADING MISSION...", (0, 80), (900, 90), 56),
                obj("LoadingBar", "loading_bar",
                    [rect((0.5, 0.5), (0, -40), (900, 40)), image("bar_back",
                                                                  COLOURS["bar_back"]),
                     comp("Slider", interactable=False, minValue=0, maxValue=1, value=0)]),
                label("Hint", "Aim for the head: head shots pay a bonus.", (0, -140),
                      (1100, 50), 30, COLOURS["dim"])],
               active=False)


# ---------------------------------------------------------------------------------------
# Weapon shop
# ---------------------------------------------------------------------------------------


# The browsed weapon turns on its stand, this many degrees a second.
SHOWCASE_SPIN = 40


def showcase(kind, index, model):
    size, colour = model
    return obj("%s_%s" % (kind.title(), (PISTOLS if kind == "pistol" else ASSAULT)[index][0]),
               "show_%s%d" % (kind, index),
               [comp("Visual", shape="pistol" if kind == "pistol" else "rifle",
                     size=list(size), color=colour, material="metal", spin=SHOWCASE_SPIN)],
               active=False, position=(0, 1.2, -6), rotation=(0, 90, 0))


def stat_bar(name, caption, oid, y):
    return obj(name, components=[rect((0.5, 0.5), (-480, y), (460, 60))], children=[
        label("Caption", caption, (-150, 0), (160, 50), 28, COLOURS["dim"]),
        obj("Back", components=[rect((0.5, 0.5), (80, 0), (280, 22)),
                                image("bar_back", COLOURS["bar_back"])]),
        obj("Fill", oid, [rect((0.5, 0.5), (80, 0), (280, 22)), image("bar_fill",
                                                                      COLOURS["bar"])]),
    ])


def weapon_panel():
    shop = comp(
        "Korvane_WeaponMenuScript", HeaderCash="shop_cash",
        AssaultRifles=["show_assault%d" % i for i in range(len(ASSAULT))],
        PistolRifles=["show_pistol%d" % i for i in range(len(PISTOLS))],
        AssaultPrices=[price for _name, price in ASSAULT],
        PistolPrices=[price for _name, price in PISTOLS],
        selectBtn="equip_button", buyBtn="buy_button", WeaponPrice="weapon_price",
        NotificationText="shop_notification",
        PistolPower="bar_power", PistolRecoilTimeText="bar_recoil",
        PistolStabilityText="bar_stability", PistolReloadTimeText="bar_reload",
        LevelNumberText="weapon_level", GunNameText="weapon_name")
    shop_call = lambda op: call("weapon_panel", op, "Korvane_WeaponMenuScript")
    showcases = obj("Showcases", children=(
        [showcase("pistol", i, m) for i, m in enumerate(PISTOL_MODELS)] +
        [showcase("assault", i, m) for i, m in enumerate(ASSAULT_MODELS)]))
    children = [
        label("Title", "WEAPONS", (0, 370), (600, 70), 52),
        cash_box("ShopCash", "shop_cash", (520, 370)),
        pictured(button("PistolTab", "pistol_tab", "PISTOLS", (-180, 270),
                        [shop_call("SelectPistolGunMenu")], (300, 80)), "gun_pistol_0"),
        pictured(button("AssaultTab", "assault_tab", "ASSAULT", (180, 270),
                        [shop_call("SelectAssaultGunMenu")], (300, 80)), "gun_assault_0"),
        # A lighter stage behind the weapon on show, so that a dark gun stands out.
        obj("ShowcaseStage", components=[rect((0.5, 0.5), (0, 0), (280, 130)),
                                         image("panel_stage", "#3a4658")]),
        showcases,
        label("WeaponName", "MP-5", (0, 170), (600, 70), 48, oid="weapon_name"),
        label("WeaponLevel", "Level 1", (0, 115), (400, 50), 30, COLOURS["dim"],
              oid="weapon_level"),
        # Either side of the weapon on show, clear of the stat bars and the price.
        button("PreviousButton", "previous_button", "<", (-190, 0),
               [shop_call("ShowPreviousPistol")], (90, 90), font=56),
        button("NextButton", "next_button", ">", (190, 0), [shop_call("ShowNextPistol")],
               (90, 90), font=56),
        stat_bar("PowerBar", "POWER", "bar_power", 20),
        stat_bar("RecoilBar", "RECOIL", "bar_recoil", -50),
        stat_bar("StabilityBar", "STABILITY", "bar_stability", -120),
        stat_bar("ReloadBar", "RELOAD", "bar_reload", -190),
        obj("PricePanel", components=[rect((0.5, 0.5), (420, -100), (360, 80)),
                                      image("panel_cash", "#00000090")],
            children=[obj("Coin", components=[rect((0.5, 0.5), (-140, 0), (50, 50)),
                                              image("icon_coin", COLOURS["cash"])]),
                      label("WeaponPrice", "0", (30, 0), (260, 70), 40, COLOURS["cash"],
                            oid="weapon_price")]),
        button("BuyButton", "buy_button", "BUY", (420, -200), [shop_call("BuyGun")],
               (300, 90), color="#3cd070"),
        button("EquipButton", "equip_button", "EQUIP", (420, -300), [shop_call("SelectGun")],
               (300, 90)),
        label("Notification", "NOT ENOUGH CASH", (0, -280), (700, 70), 40, COLOURS["alert"],
              oid="shop_notification", active=False),
        button("FreeCashButton", "shop_free_cash_button", "FREE CASH +200", (0, -370),
               [call("canvas", "showRewardVideo", "Inapp_handler")], (320, 80),
               color="#3cd070"),
        # A developer control: sets cash to 5000 and takes back every bought weapon.
        button("ResetButton", "shop_reset_button", "RESET", (-180, -370),
               [shop_call("ResetSettings")], (200, 80), active=False),
        back_button("shop_back_button", "weapon_panel"),
    ]
    return panel("WeaponPanel", "weapon_panel", children, [shop])


# ---------------------------------------------------------------------------------------
# Skins
# ---------------------------------------------------------------------------------------


def skin_records():
    return [{"CharacterMaterials": [{"name": "%s_%s" % (sprite, part), "color": colour}
                                    for part, colour in zip(("body", "head", "legs"),
                                                            colours)]}
            for _name, _price, sprite, colours in SKINS]


def character(name, oid, position, extra):
    """A character model: three parts dressed by the character model's materials, drawn as
    the figure that wears them (the parts themselves are not drawn)."""
    parts = [
        obj("Body", "%s_body" % oid, [comp("Visual", enabled=False, shape="capsule",
                                           size=[0.7, 1.0, 0.5], color="#5f6e4a")],
            position=(0, 1.1, 0)),
        obj("Head", "%s_head" % oid, [comp("Visual", enabled=False, shape="sphere",
                                           size=[0.42, 0.42, 0.42], color="#d9b38c")],
            position=(0, 1.85, 0)),
        obj("Legs", "%s_legs" % oid, [comp("Visual", enabled=False, shape="box",
                                           size=[0.55, 0.8, 0.35], color="#3f4a30")],
            position=(0, 0.4, 0)),
    ]
    return obj(name, oid,
               [comp("Figure", gear="#2a2e2a", accent="#2f6fd0", weapon="rifle"),
                comp("CharacterModel",
                     materials=skin_records()[0]["CharacterMaterials"],
                     parts=["%s_body" % oid, "%s_head" % oid, "%s_legs" % oid]), extra],
               parts, position=position, rotation=(0, 180, 0))


def skin_preview():
    """The chosen skin on the left: a frame, the character model standing in it in the
    skin's colours, and over them the skin's picture slot with its lock."""
    return [
        obj("PortraitFrame", components=[rect((0.5, 0.5), (-420, -20), (300, 360)),
                                         image("panel_portrait", "#1a2230")]),
        character("PreviewCharacter", "preview_character", (-2.54, 0.05, -3),
                  comp("Animation", clips=[{"name": "idle", "length": 2, "loop": True}],
                       clip="idle")),
        obj("Portrait", "skin_portrait", [rect((0.5, 0.5), (-420, -20), (300, 360)),
                                          image(SKINS[0][2], "#00000000")],
            [obj("Lock", "skin_lock", [rect((0.5, 0.5), (0, -140), (240, 56)),
                                       image("icon_lock", "#000000c0"), text("LOCKED", 30)],
                 active=False)]),
    ]


def skin_panel():
    changer = comp(
        "Korvane_characterSkinChanger", CharacterSkinSetupObj=skin_records(),
        CharacterMeshRenderer="preview_character", PlayerSkin="skin_portrait",
        SkinImages=[sprite for _n, _p, sprite, _c in SKINS], BuyButton="skin_buy_button",
        SelectButton="skin_wear_button", Prices=[price for _n, price, _s, _c in SKINS],
        LockImage="skin_lock", priceText="skin_price", PurchasedButton="skin_owned",
        NotificationText="skin_notification")
    choices = []
    for i, (name, _price, sprite, colours) in enumerate(SKINS):
        x = -450 + i * 300
        # The skin's picture at the button's left end, its name in the rest.
        icon = obj("Icon", components=[rect((0, 0.5), (36, 0), (60, 60)),
                                       image(sprite, "#ffffff")])
        choice = button("Skin%d" % i, "skin_choice_%d" % i, name, (x, 250),
                        [call("skin_panel", "CheckSkinAvailability",
                              "Korvane_characterSkinChanger", i)],
                        (260, 80), color=colours[0], children=[icon], font=28)
        for child in choice["children"]:
            if child["name"] == "Label":
                child["components"][0].update(position=[32, 0], size=[188, 80])
        choices.append(choice)
    children = [
        label("Title", "SKINS", (0, 370), (600, 70), 52),
        cash_box("SkinCash", "skin_cash", (520, 370)),
    ] + choices + [
    ] + skin_preview() + [
        obj("PricePanel", components=[rect((0.5, 0.5), (420, 40), (360, 80)),
                                      image("panel_cash", "#00000090")],
            children=[obj("Coin", components=[rect((0.5, 0.5), (-140, 0), (50, 50)),
                                              image("icon_coin", COLOURS["cash"])]),
                      label("SkinPrice", "", (30, 0), (260, 70), 40, COLOURS["cash"],
                            oid="skin_price")]),
        label("Owned", "OWNED", (420, -60), (300, 60), 36, "#3cd070", oid="skin_owned",
              active=False),
        button("BuyButton", "skin_buy_button", "BUY", (420, -170),
               [call("skin_panel", "BuyButtonClick", "Korvane_characterSkinChanger")],
               (300, 90), color="#3cd070", active=False),
        button("WearButton", "skin_wear_button", "WEAR", (420, -280),
               [call("skin_panel", "SelectButtonCharacterSkin",
                     "Korvane_characterSkinChanger")], (300, 90), active=False),
        # The template of the short-cash message; each copy appears and goes by itself.
        label("Notification", "Not Enough Coins", (0, -280), (700, 70), 40, COLOURS["alert"],
              oid="skin_notification", active=False, extra=[comp("PopupMessage")]),
        back_button("skin_back_button", "skin_panel"),
    ]
    return panel("SkinPanel", "skin_panel", children, [changer])


# ---------------------------------------------------------------------------------------
# Settings and exit
# ---------------------------------------------------------------------------------------


def toggle(name, oid, caption, y, bindings, on=True):
    return obj(name, oid, [rect((0.5, 0.5), (0, y), (600, 80)), image("toggle", "#ffffff20"),
                           comp("Toggle", isOn=on, onValueChanged=bindings)],
               [label("Label", caption, (-120, 0), (340, 70), 36),
                obj("Check", components=[rect((0.5, 0.5), (230, 0), (70, 70)),
                                         image("toggle_check", COLOURS["bar"])])])


def slider(name, oid, caption, y, bindings=(), value=0.5):
    return obj(name, oid, [rect((0.5, 0.5), (0, y), (600, 70)), image("bar_back",
                                                                      COLOURS["bar_back"]),
                           comp("Slider", minValue=0, maxValue=1, value=value,
                                onValueChanged=list(bindings))],
               [label("Label", caption, (-420, 0), (260, 60), 32, COLOURS["dim"])])


def sound_calls(operation):
    """Bindings to the sound manager's operation (none until its type is wired)."""
    if not WIRE_SOUND_MANAGER:
        return []
    return [call("sound_manager", operation, "SoundManager_Script")]


def settings_panel():
    settings = comp("Setting_Panel", music="music_toggle", sound="sound_toggle",
                    slidder="sensitivity_slider")
    settings_call = lambda op: call("settings_panel", op, "Setting_Panel")
    children = [
        label("Title", "SETTINGS", (0, 370), (600, 70), 52),
        toggle("MusicToggle", "music_toggle", "MUSIC", 250, [settings_call("valuechangedSound")]),
        toggle("SoundToggle", "sound_toggle", "SOUND", 150, [settings_call("valuechangedMusic")]),
        slider("VolumeSlider", "volume_slider", "VOLUME", 50, sound_calls("changeVolume"), 1.0),
        slider("MusicVolumeSlider", "music_volume_slider", "MUSIC VOLUME", -40,
               sound_calls("changeMusic_Vol"), 0.08),
        slider("SensitivitySlider", "sensitivity_slider", "LOOK SPEED", -130),
        toggle("EditSensitivity", "sensitivity_edit", "CHANGE LOOK SPEED", -220,
               [settings_call("valuechangedsens")], on=False),
        button("PrivacyPolicyButton", "privacy_policy_button", "PRIVACY POLICY", (-380, -330),
               [call("player_level", "PRIVACYPOLICY", "Korvane_MainMenuLevelPlayerScript")],
               (320, 80), font=28),
        button("ControlsButton", "controls_button", "CONTROLS", (380, -330),
               [set_active("settings_panel", False), set_active("controls_panel", True)],
               (320, 80), font=28),
        back_button("settings_back_button", "settings_panel", (0, -400)),
    ]
    return panel("SettingsPanel", "settings_panel", children, [settings])


def controls_panel():
    """The settings panel's Controls page: the player's control options."""
    page = comp("ControlsPage", AimAssist="aim_assist_slider",
                AimAssistAxes="aim_assist_axes_toggle", AutoFire="auto_fire_toggle",
                FloatingStick="floating_stick_toggle", LeftHanded="left_handed_toggle")
    page_call = lambda op: call("controls_panel", op, "ControlsPage")
    children = [
        label("Title", "CONTROLS", (0, 370), (600, 70), 52),
        slider("AimAssistSlider", "aim_assist_slider", "AIM ASSIST", 250,
               [page_call("aimAssistChanged")], 0.5),
        toggle("AimAssistAxesToggle", "aim_assist_axes_toggle", "MOUSE ASSIST", 150,
               [page_call("aimAssistAxesChanged")], on=False),
        toggle("AutoFireToggle", "auto_fire_toggle", "AUTO-FIRE", 50,
               [page_call("autoFireChanged")], on=False),
        toggle("FloatingStickToggle", "floating_stick_toggle", "FLOATING STICK", -50,
               [page_call("floatingStickChanged")], on=False),
        toggle("LeftHandedToggle", "left_handed_toggle", "LEFT-HANDED", -150,
               [page_call("leftHandedChanged")], on=False),
        button("ControlsBackButton", "controls_back_button", "BACK", (0, -400),
               [set_active("controls_panel", False), set_active("settings_panel", True)],
               (220, 80)),
    ]
    return panel("ControlsPanel", "controls_panel", children, [page])


def exit_panel():
    # Modal: the menu beneath is shaded and cannot be pressed while the question is asked.
    return panel("ExitPanel", "exit_panel", [
        label("Question", "LEAVE THE GAME?", (0, 80), (700, 80), 52),
        button("YesButton", "exit_yes_button", "YES", (-180, -60),
               [call("canvas", "ExitYes", "Korvane_MainMenuScript")], (260, 90)),
        button("NoButton", "exit_no_button", "NO", (180, -60), [set_active("exit_panel", False)],
               (260, 90)),
    ], [comp("Modal")], size=(800, 400), position=(0, 0), color="#000000f0")


# ---------------------------------------------------------------------------------------
# The scene
# ---------------------------------------------------------------------------------------


def sound_manager():
    o = obj("SoundManager", "sound_manager", prefab="prefabs/sound_manager.json")
    if WIRE_SOUND_MANAGER:
        o["components"] = [comp("SoundManager_Script", music="music_toggle",
                                sound="sound_toggle", volumeSilder="volume_slider",
                                musicSilder="music_volume_slider", mmSound="menu_music")]
    return o


# ---------------------------------------------------------------------------------------
# The 3D backdrop behind the menus
# ---------------------------------------------------------------------------------------

# A camp at dusk: a ground, containers, sandbags, barrels and crates behind the figures, a
# warm low sun. Model, position, size, colour, material, turn.
BACKDROP_PROPS = [
    ("container", (-6.5, 1.3, 6), (6, 2.6, 2.6), "#4f5d6b", "metal", 15),
    ("container", (7, 1.3, 9), (6, 2.6, 2.6), "#6b3a2a", "metal", -20),
    ("container", (6.2, 3.9, 9.3), (6, 2.6, 2.6), "#3f5a4a", "metal", -18),
    ("sandbags", (-2.5, 0.5, 2.5), (2.4, 1.0, 0.9), "#6b6448", "fabric", 10),
    ("sandbags", (3.2, 0.5, 3.5), (2.4, 1.0, 0.9), "#6b6448", "fabric", -25),
    ("barrel", (-4.2, 0.6, 3.2), (0.9, 1.2, 0.9), "#7a3b2a", "metal", 0),
    ("barrel", (-3.3, 0.6, 3.8), (0.9, 1.2, 0.9), "#3a5a3a", "metal", 0),
    ("crate", (4.6, 0.6, 1.5), (1.2, 1.2, 1.2), "#8a6a40", "bark", 30),
    ("crate", (4.9, 1.8, 1.7), (1.2, 1.2, 1.2), "#7a5a38", "bark", 12),
    ("pine", (-12, 4, 16), (4, 8, 4), "#2f4a3a", "leaves", 0),
    ("pine", (12, 4.5, 18), (4.5, 9, 4.5), "#2c4636", "leaves", 0),
    ("pine", (-2, 4, 22), (4, 8, 4), "#2f4a3a", "leaves", 0),
]


def backdrop():
    props = [obj("Prop%02d" % i, components=[comp("Visual", shape=model, size=list(size),
                                                   color=colour, material=material)],
                 position=position, rotation=(0, turn, 0))
             for i, (model, position, size, colour, material, turn) in enumerate(BACKDROP_PROPS)]
    return obj("Backdrop", components=[
        comp("Atmosphere", skyTop="#2a3a5a", horizon="#d89a6a", sun="#ffc890",
             sunDirection=[0.6, -0.35, -0.7], groundLight="#3a3026", fogDensity=0.01,
             clouds=0.5, weather="clear")], children=[
        obj("Ground", components=[comp("Visual", shape="box", size=[120, 1, 120],
                                       color="#5a5a48", material="mud")],
            position=(0, -0.5, 20)),
    ] + props)


def menu_scene():
    canvas = obj("Canvas", "canvas", [
        comp("UiRect", stretch=True),  # the whole screen, whatever its shape
        comp("Korvane_MainMenuScript", HeaderCash="header_cash", Sounds=["menu_effects"],
             Music=["menu_music"]),
        comp("Inapp_handler", HeaderCash="header_cash", txt1="shop_cash", txt2="skin_cash",
             rewardedAdUnitId=REWARDED_PLACEMENT, interOnModeSelection=INTERSTITIAL_PLACEMENT),
        comp("VolumeAdjustmentScript"),
    ], [
        top_bar(),
        main_panel(),
        chapter_panel(),
        weapon_panel(),
        skin_panel(),
        settings_panel(),
        controls_panel(),
        # The consent component: its privacy button (top left) shows its own consent panel.
        obj("PrivacyConsent", "privacy_consent", prefab="prefabs/privacy_consent.json"),
        # Over everything else: the exit question, then the loading screen.
        exit_panel(),
        loading_screen(),
    ])
    return {
        "name": MENU_SCENE[0],
        "objects": [
            obj("Main Camera", components=[comp("Camera", fieldOfView=50, background="#101820"),
                                           comp("AudioListener")],
                position=(0, 1.4, -10)),
            backdrop(),
            obj("MenuAudio", children=[
                obj("Music", "menu_music", [comp("AudioSource", clip="menu_music", loop=True,
                                                 playWhenEnabled=False, volume=0.08)]),
                obj("Effects", "menu_effects", [comp("AudioSource", clip="button_click",
                                                     playWhenEnabled=False)]),
            ]),
            sound_manager(),
            canvas,
        ],
    }


# ---------------------------------------------------------------------------------------
# Output
# ---------------------------------------------------------------------------------------


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description="Writes the Mission menu scene.")
    parser.add_argument("--out", default=os.path.join(root, "scenes"),
                        help="folder to write the scene files into (default: scenes/)")
    scenes_dir = parser.parse_args().out
    os.makedirs(scenes_dir, exist_ok=True)
    path = os.path.join(scenes_dir, MENU_SCENE[1])
    with open(path, "w", encoding="utf-8") as f:
        f.write(scene_text(menu_scene()))
    print("wrote %s (%d bytes)" % (path, os.path.getsize(path)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
