#!/usr/bin/env python3
"""Writes the two Hunting-mode scenes under scenes/: the hunting gameplay scene "Gameplay"
(gameplay.json) and the hunting menu scene "HuntingMainMenu" (hunting_main_menu.json).

"Gameplay" holds six sniper and six assault levels, all hidden until the parachute has
landed: each level object places its player rig, spawns its targets one at a time at its
spawn points and counts down. The two rigs are the sniper kit's character with its guns,
scope and zoom slider, and the first-person player of Mission mode with its touch
controls. The intro shows the level title, types the level's briefing while the figure
waits in the aeroplane, and drops the parachute from the level's drop point toward its
landing point. Targets are capsules with a head; each has a body and a head hit collider.

The menu scene holds the main panel, mode, level, weapons, upgrade and store panels, the
alert dialog and the loading overlay.

Difficulty rises with the level index: more targets, from farther away, harder blows,
shorter pauses between targets and less countdown per target, and more coins. Measured with
`korvane autoplay --all --hunting both --skill casual --seeds 1-5` (docs/difficulty.md).

Run from anywhere:  python3 tools/gen_hunting_scenes.py [--out DIR]
The scene files are rewritten in DIR (default scenes/); its build.json, when there is one,
gets the two scenes right after "KorvaneMainMenu" when it lacks them (existing entries keep
their order).
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_chapter_scenes import (compact, comp, control_layout, full_screen,  # noqa: E402
                                image, label, modal, obj, rect, safe_area, scene_text,
                                spawn_warning, text, touch_button, touch_layout, visual)

# ---------------------------------------------------------------------------------------
# The table
# ---------------------------------------------------------------------------------------

GAMEPLAY = ("Gameplay", "gameplay.json")
MENU = ("HuntingMainMenu", "hunting_main_menu.json")
SCREEN = (1920, 1080)
LEVELS = 6
ASSAULT_DIALOG_OFFSET = 6

# Per level index: targets, countdown seconds, coins paid, distance of the spawn points
# from the player, health taken by a blow of the lighter target kind (the heavier one's
# blow is half as strong again), and the pause between two targets (whole seconds, from
# the first to the second less one).
SNIPER_LEVELS = [
    (3, 100, 250, 70, 2, 8, 12),
    (4, 105, 320.5, 75, 5, 5, 9),
    (5, 110, 400, 80, 8, 4, 8),
    (6, 115, 480, 85, 11, 3, 7),
    (7, 120, 560.25, 90, 14, 3, 6),
    (8, 130, 650, 95, 16, 3, 6),
]
ASSAULT_LEVELS = [
    (3, 100, 200, 36, 2, 9, 13),
    (5, 105, 262.5, 40, 6, 5, 9),
    (6, 110, 330, 44, 9, 4, 7),
    (7, 115, 400, 48, 12, 3, 6),
    (8, 120, 470.75, 52, 16, 2, 5),
    (11, 130, 550, 56, 20, 2, 5),
]
SPAWN_POINTS = 5  # per level, spread over a half circle in front of the player

# Where each level is played (shared by both kinds): the player's place and the scenery.
LEVEL_PLACES = [
    ((0, 0, 0), "#4b6b3a", "crate", "#6b5a3a"),
    ((300, 0, 0), "#c2a46a", "rock", "#b08850"),
    ((600, 0, 0), "#e8eef2", "pine", "#2f4a3a"),
    ((0, 0, 300), "#3f5f2e", "tree", "#3d6a2c"),
    ((300, 0, 300), "#5a5a55", "rock", "#8a7a6a"),
    ((600, 0, 300), "#2a2f3a", "pillar", "#3a4a60"),
]
# The surface of each place's floor, of its props, and of the ground around them.
FLOOR_MATERIALS = ("grass", "sand", "snow", "grass", "rock", "panel")
PROP_MATERIALS = {"crate": "bark", "rock": "rock", "pine": "leaves", "tree": "leaves",
                  "pillar": "panel"}
# The parachute drops from this far behind and above the landing point (a fixed 0.5 per
# frame: about 140 frames before it comes within 30).
DROP_OFFSET = (0, 60, -80)
LANDING_OFFSET = (0, 0, -4)

# Target kinds: name, hit points, blow strength (times the level's blow), score, body colour.
TARGETS = [
    ("Brakka", 100, 1.0, 10, "#7a4a2a"),
    ("BrakkaBrute", 160, 1.5, 20, "#5a3020"),
]

# Guns. The sniper rifles (bullet damage, fire interval, reload seconds, magazine, zoom
# steps) and the assault rig's pistol and rifle (damage, interval, reload).
SNIPER_RIFLES = [
    ("SR-1", 60, 1.2, 3.0, 5, [30, 15, 8]),
    ("SR-2", 70, 1.1, 2.9, 5, [30, 14, 7]),
    ("SR-3", 80, 1.0, 2.8, 6, [28, 12, 6]),
    ("SR-4", 90, 1.0, 2.7, 6, [26, 11, 5]),
    ("SR-5", 100, 0.9, 2.5, 7, [25, 10, 4]),
]
ASSAULT_PISTOL = ("MP-5", 25, 0.35, 1.6)
ASSAULT_RIFLE = ("QBK-03", 25, 0.14, 2.0)

BRIEFING_SPEAKERS = ("Command", "Hunter")
BRIEFINGS = [
    "Brakkas spotted near the old farm. Three of them.",
    "They moved to the dunes. Keep your distance.",
    "The pack is growing. Watch the snow line.",
    "They are hiding in the woods. Hunt them all.",
    "A large pack near the depot. Stay sharp.",
    "This is the whole nest. End it here.",
]

# Gun prices of the weapons panel (rifle 0 of each class is owned from the start).
SNIPER_PRICES = [0, 1250, 1350, 1450, 1550]
ASSAULT_PRICES = [0, 750, 750, 850, 950]

# Wandering creatures, where they start.
WILDLIFE = [(-40, 120), (60, 140), (320, 160)]

# The player's round: what the rifles fire; the bullet camera follows sniper shots.
BULLET_CAMERA = True
PLAYER_LAYER = 8
ENEMY_LAYER = 9


# ---------------------------------------------------------------------------------------
# Shared pieces
# ---------------------------------------------------------------------------------------

def call(target, component, operation, argument=None):
    b = {"target": target, "component": component, "operation": operation}
    if argument is not None:
        b["argument"] = argument
    return b


def button(name, oid, caption, position, bindings, anchor=(0.5, 0.5), size=(320, 90),
           active=True, color="#ffffff"):
    return obj(name, oid, [rect(anchor, position, size), image("button", color),
                           comp("Button", onClick=bindings)],
               [obj("Label", components=[rect(size=size), text(caption, 34, "#1a1a1a")])],
               active=active)


def gun_button(name, caption, sprite, position, bindings):
    """A weapon's button: its picture above its name."""
    size = (165, 100)
    return obj(name, None, [rect((0.5, 0.5), position, size), image("button", "#ffffff"),
                            comp("Button", onClick=bindings)],
               [obj("Icon", components=[rect(position=(0, 18), size=(150, 48)),
                                        image(sprite, "#2a3440")]),
                obj("Label", components=[rect(position=(0, -28), size=(165, 40)),
                                         text(caption, 26, "#1a1a1a")])])


def show(target, shown=True):
    return call(target, "SceneObject", "SetShown", shown)


def panel(name, oid, children, color="#101418f0", size=(1200, 860), active=False,
          components=(), over=True):
    """A panel; one shown over what lies beneath (`over`) is modal: it covers and blocks it."""
    shade = [modal()] if over else []
    return obj(name, oid, [rect(size=size)] + shade + [image("panel", color)] + list(components),
               children, active=active)


def add(a, b):
    return [a[i] + b[i] for i in range(3)]


# ---------------------------------------------------------------------------------------
# Gameplay: templates
# ---------------------------------------------------------------------------------------

def blow_of(kind_index, blow):
    return round(blow * TARGETS[kind_index][2], 1)


def template_key(kind_index, assault, blow):
    """One template per kind and blow strength: levels with the same blow share it."""
    return "%s_%s_%s" % ("assault" if assault else "sniper", TARGETS[kind_index][0].lower(),
                         ("%g" % blow_of(kind_index, blow)).replace(".", "_"))


def target_template(kind_index, assault, blow):
    name, hp, _strength, score, colour = TARGETS[kind_index]
    damage = blow_of(kind_index, blow)
    key = template_key(kind_index, assault, blow)
    behaviour = "EnemyAiAssaultScript" if assault else "EnemyAIScript"
    root = key
    children = [
        obj("Body", components=[
            comp("CapsuleCollider", radius=0.45, height=1.6),
            comp("Hit_Body", RootObject=root, damageManage=root, DamageMult=1, Suffix=0,
                 Ass=root + ":AudioSource", Body="hit_body")],
            tag="Enemy", layer=ENEMY_LAYER, position=[0, 0.8, 0]),
        obj("Head", components=[
            comp("SphereCollider", radius=0.3),
            comp("Hit_Head", RootObject=root, damageManage=root, DamageMult=2, Suffix=1,
                 Ass=root + ":AudioSource", Head="hit_head")],
            tag="Enemy", layer=ENEMY_LAYER, position=[0, 1.9, 0]),
        obj("MarkerAnchor", "%s_anchor" % key, position=[0, 2.6, 0]),
    ]
    clips = [{"name": n, "length": length, "loop": loop} for n, length, loop in (
        ("Idle", 2, True), ("Run", 0.8, True), ("Attack Boxing", 1, True),
        ("Death Back", 1.5, False), ("Hit1", 0.5, False), ("Hit2", 0.5, False),
        ("Hit3", 0.5, False), ("Hit4", 0.5, False))]
    # Drawn as a tall bare-handed figure: horn-coloured helmet and bands, hide-coloured body.
    components = [
        comp("Figure", uniform=colour, skin="#c8a070", gear="#e8e0c8", accent="#e8e0c8",
             weapon="", height=2.1 if kind_index == 0 else 2.3),
        comp("NavAgent", speed=7, acceleration=1, stoppingDistance=4),
        comp("Animation", clips=clips, clip="Idle"),
        comp("DamageManager", hp=hp, Score=score, deadAnimation=["Death Back", "Death Back"],
             hitAnimation=["Hit1", "Hit2", "Hit3", "Hit4"]),
        comp(behaviour, damageAmount=damage),
        comp("enemyNaviagtorScript", go="%s_anchor" % key),
        comp("AudioSource", playWhenEnabled=False, spatialBlend=1),
    ]
    return obj("Target_" + name, root, components, children, active=False, tag="Enemy",
               layer=ENEMY_LAYER)


def level_kinds(level):
    """The lighter kind alone on the first two levels, then both."""
    return [0] if level < 2 else [0, 1]


def templates():
    targets = []
    for assault in (False, True):
        seen = set()
        for level, row in enumerate(ASSAULT_LEVELS if assault else SNIPER_LEVELS):
            for k in level_kinds(level):
                key = template_key(k, assault, row[4])
                if key not in seen:
                    seen.add(key)
                    targets.append(target_template(k, assault, row[4]))
    bullet = obj("HuntBullet", "hunt_bullet", [
        comp("AS_Bullet", Speed=200, LifeTime=2, Damage=60, DamageMethodName="HuntBulletHit",
             BloodEffect="blood_effect",
             ActionCamera="bullet_camera" if BULLET_CAMERA else None),
        visual("capsule", (0.03, 0.03, 0.3), "#ffe08a")], active=False)
    assault_bullet = obj("AssaultBullet", "assault_bullet", [
        comp("AS_Bullet", Speed=200, LifeTime=2, Damage=ASSAULT_RIFLE[1],
             DamageMethodName="HuntBulletHit", BloodEffect="blood_effect",
             ActionCamera="assault_bullet_camera" if BULLET_CAMERA else None),
        visual("capsule", (0.03, 0.03, 0.25), "#ffe08a")], active=False)
    blood = obj("BloodEffect", "blood_effect", [
        comp("Projectile", Speed=1.2, Distance=0.6, Direction=[0, -1, 0]),
        visual("sphere", (0.3, 0.3, 0.3), "#8a0a0a")], active=False)
    return obj("Templates", children=targets + [bullet, assault_bullet, blood])


def environment():
    ground = obj("Ground", "ground", [
        comp("BoxCollider", size=[1200, 1, 1200]),
        comp("Visual", shape="box", size=[1200, 1, 1200], color="#55704a", material="grass")],
        tag="enviroment", position=[300, -0.5, 150])
    scenery = []
    for i, (place, floor, shape, colour) in enumerate(LEVEL_PLACES):
        props = [obj("Floor", components=[
            comp("Visual", shape="box", size=[220, 0.05, 220], color=floor,
                 material=FLOOR_MATERIALS[i])], position=[0, 0.03, 60])]
        for p in range(10):
            side = -1 if p % 2 == 0 else 1
            z = 20 + (p // 2) * 25
            size = (3, 6, 3) if shape in ("pine", "tree") else (4, 3, 4)
            props.append(obj("Prop%02d" % p, components=[
                comp("Visual", shape=shape, size=list(size), color=colour,
                     material=PROP_MATERIALS[shape])],
                             position=[side * (25 + (p * 7) % 20), size[1] / 2, z]))
        # The view of the intro: behind the landing point, the drop in sight.
        props.append(obj("IntroCamera", components=[
            comp("Camera", depth=-1, background="#8fb0c8")], position=[0, 40, -150]))
        scenery.append(obj("Scenery%d" % i, "scenery%d" % i, children=props, active=False,
                           position=list(place)))
    # A clear day over the hunting grounds.
    air = comp("Atmosphere", skyTop="#4f86c6", horizon="#c8d8e0", sun="#fff0d8",
               sunDirection=[-0.4, -0.9, 0.35], groundLight="#4a4a3a", fogDensity=0.004,
               clouds=0.4, weather="clear")
    return obj("Environment", components=[air], children=[ground] + scenery)


def wildlife():
    """Creatures that roam the field on their own (the Enemy behaviour): they can be shot
    but are not targets of any level."""
    creatures = []
    for i, (x, z) in enumerate(WILDLIFE):
        creatures.append(obj("Boar%d" % i, "boar%d" % i, [
            comp("CharacterController", center=[0, 0.5, 0], radius=0.4, height=1.0),
            comp("Animation", clips=[{"name": "Run", "length": 0.6, "loop": True},
                                     {"name": "Idle", "length": 2, "loop": True}], clip="Idle"),
            comp("DamageManager", hp=50, Score=5, deadAnimation=["Idle", "Idle"],
                 hitAnimation=["Idle", "Idle", "Idle", "Idle"]),
            comp("Enemy", Speed=2.5),
            visual("box", (0.7, 0.7, 1.3), "#5a4632")], [
            obj("Body", components=[
                comp("BoxCollider", size=[0.7, 0.7, 1.3]),
                comp("Hit_Body", RootObject="boar%d" % i, damageManage="boar%d" % i)],
                tag="Enemy", layer=ENEMY_LAYER, position=[0, 0.5, 0]),
        ], layer=ENEMY_LAYER, position=[x, 0, z]))
    return obj("Wildlife", children=creatures)


def intro_points():
    drops, goals = [], []
    for i, (place, _f, _s, _c) in enumerate(LEVEL_PLACES):
        landing = add(place, LANDING_OFFSET)
        drops.append(obj("DropPoint%d" % i, "drop%d" % i, position=add(landing, DROP_OFFSET),
                         rotation=[0, 0, 0]))
        goals.append(obj("LandingPoint%d" % i, "goal%d" % i, position=landing))
    return obj("IntroPoints", children=drops + goals)


def aeroplane():
    """One aeroplane over each level's drop point (hidden together when the drop starts);
    the figure that jumps waits in the first."""
    figure = obj("ScenePlayer", "scene_player", [
        comp("Animator"), comp("animResponserScriptPlayer", GSM="intro", JumpSeconds=1.5),
        visual("capsule", (0.6, 1.7, 0.6), "#3a4a2a")], position=[0, 0.2, 2])
    planes = []
    for i, (place, _f, _s, _c) in enumerate(LEVEL_PLACES):
        over = add(add(add(place, LANDING_OFFSET), DROP_OFFSET), [0, 2, 0])
        planes.append(obj("Plane%d" % i, components=[visual("box", (4, 3, 16), "#9aa4ae")],
                          children=[
            obj("Wings", components=[visual("box", (22, 0.4, 3), "#8a949e")]),
            obj("Tail", components=[visual("box", (0.4, 3, 2), "#8a949e")],
                position=[0, 2, -7]),
        ] + ([figure] if i == 0 else []), position=over))
    return obj("AeroPlane", "aeroplane", children=planes)


def parachute():
    return obj("Parachute", "parachute", [comp("movetoApointScript")], [
        obj("Canopy", components=[visual("sphere", (6, 2, 6), "#e05a2a")], position=[0, 4, 0]),
        obj("Jumper", components=[visual("capsule", (0.6, 1.7, 0.6), "#3a4a2a")]),
    ], active=False)


def sniper_rig():
    guns = []
    for i, (name, damage, interval, reload_s, magazine, zoom) in enumerate(SNIPER_RIFLES):
        guns.append(obj("Rifle_" + name, "sniper_gun%d" % i, [
            comp("SniperGun", MagazineSize=magazine, Rounds=magazine, SpareRounds=40,
                 FireInterval=interval, ReloadTime=reload_s, ZoomFieldsOfView=zoom,
                 ProjectilePrefab="hunt_bullet"),
            comp("Visual", shape="sniper", size=[0.08, 0.12, 1.1], color="#303030", material="metal")],
            active=False, position=[0.25, -0.25, 0.6]))
    view = obj("View", "sniper_camera", [
        comp("Camera", fieldOfView=60, nearClip=0.1, farClip=600, background="#8fb0c8"),
        comp("AudioListener"), comp("BloodOverlay", enabled=False)],
        guns, tag="MainCamera", position=[0, 1.6, 0])
    return obj("SniperPlayer", "sniper_player", [
        comp("CharacterController", center=[0, 0.9, 0], radius=0.4, height=1.8),
        comp("SniperCharacter", View="sniper_camera", MoveSpeed=0),
        comp("SniperGunHandler", Guns=["sniper_gun%d" % i for i in range(len(SNIPER_RIFLES))],
             ViewCamera="sniper_camera"),
        comp("FPSInputController", mainSlider="zoom_slider"),
        comp("EquippedSniperRifle", Handler="sniper_player"),
        comp("playerDamageHandlerScript", GLMS="glm", EffectBlood="sniper_camera:BloodOverlay",
             HealthSlider="sniper_health_bar"),
    ], [view], active=False, tag="Player", layer=PLAYER_LAYER)


def assault_rig():
    pistol_name, pistol_damage, pistol_rate, pistol_reload = ASSAULT_PISTOL
    rifle_name, _rifle_damage, rifle_rate, rifle_reload = ASSAULT_RIFLE
    weapons = [
        obj("Pistol_" + pistol_name, "assault_pistol", [
            comp("vp_FPWeapon", ItemName="Pistol"),
            comp("vp_FPWeaponShooter", ProjectilePrefab="assault_bullet",
                 ProjectileFiringRate=pistol_rate, ReloadDuration=pistol_reload),
            comp("Visual", shape="pistol", size=[0.06, 0.12, 0.25], color="#2b2b2b", material="metal")],
            active=False, position=[0.2, -0.22, 0.37]),
        obj("Rifle_" + rifle_name, "assault_rifle", [
            comp("vp_FPWeapon", ItemName="AssaultRifle"),
            comp("vp_FPWeaponShooter", ProjectilePrefab="assault_bullet",
                 ProjectileFiringRate=rifle_rate, ReloadDuration=rifle_reload),
            comp("Visual", shape="rifle", size=[0.07, 0.14, 0.7], color="#2a2a2a", material="metal")],
            active=False, position=[0.2, -0.22, 0.6]),
    ]
    holder = obj("WeaponHolder", "assault_holder", children=weapons,
                 position=[0.015, 0.06, 0.02])
    camera = obj("FPSCamera", "assault_camera", [
        comp("Camera", fieldOfView=60, nearClip=0.1, farClip=400, background="#8fb0c8"),
        comp("vp_FPCamera"), comp("AudioListener"),
        comp("ScreenColorFilter", enabled=False, color="#ff0000"), comp("BloodOverlay")],
        [holder], tag="MainCamera", position=[0, 1.6, 0])
    return obj("AssaultPlayer", "assault_player", [
        comp("CharacterController", center=[0, 0.9, 0], radius=0.4, height=1.8),
        comp("vp_FPPlayerEventHandler"),
        comp("vp_FPController"),
        comp("vp_FPPlayerDamageHandler", MaxHealth=100,
             EffectBlood="assault_camera:BloodOverlay",
             effects="assault_camera:ScreenColorFilter", txt="assault_health_text",
             HealthSlider="assault_health_bar"),
        comp("vp_FPWeaponHandler"),
        comp("vp_PlayerInventory",
             UnitBanks=[{"Item": "Pistol", "UnitType": "Bullet", "Capacity": 12, "Count": 12},
                        {"Item": "AssaultRifle", "UnitType": "Bullet", "Capacity": 30,
                         "Count": 30}],
             Units=[{"UnitType": "Bullet", "Capacity": 400, "Count": 240}]),
        comp("vp_FPInput"),
        comp("vp_FPCrosshair"),
    ], [camera], active=False, tag="Player", layer=PLAYER_LAYER)


def bullet_camera(name, oid, player_camera):
    """An action camera that follows the rig's rounds at targets; it takes the view from
    `player_camera` only while it shows a shot."""
    return obj(name, oid, [
        comp("Camera", enabled=False, fieldOfView=60, nearClip=0.05, farClip=600, depth=1,
             background="#8fb0c8"),
        comp("AS_ActionCamera", PlayerCamera=player_camera, Distance=6,
             Presets=[oid + ":AP_BulletFollowPresetnew"], PresetIndex=0),
        comp("AP_BulletFollowPresetnew", ZoomMulti=1),
    ], position=[0, 3, -25])


# ---------------------------------------------------------------------------------------
# Gameplay: levels
# ---------------------------------------------------------------------------------------

def spawn_ring(level, distance, prefix):
    points = []
    for p in range(SPAWN_POINTS):
        x = (p - (SPAWN_POINTS - 1) / 2) * distance * 0.35
        z = distance
        points.append(obj("SpawnPoint%d" % p, "%s%d_sp%d" % (prefix, level, p),
                          position=[round(x, 2), 0, z], rotation=[0, 180, 0]))
    return points


def level_object(level, assault):
    table = ASSAULT_LEVELS if assault else SNIPER_LEVELS
    count, timer, coins, distance, blow, pause_min, pause_max = table[level]
    prefix = "assault" if assault else "sniper"
    place = LEVEL_PLACES[level][0]
    kinds = level_kinds(level)
    script = comp(
        "assaultLevelPlayerScript" if assault else "sniperLevelScript",
        gameSpawners="%s%d_start" % (prefix, level),
        EnemySpawnpoint=["%s%d_sp%d" % (prefix, level, p) for p in range(SPAWN_POINTS)],
        brakkaEnemy=[template_key(k, assault, blow) for k in kinds],
        enemycount=count, LevelTimer=timer, spawnmin=pause_min, spawnMax=pause_max, timerText="timer_text", GLMS="glm",
        OnscreenImage="marker_on", OffScreenImage="marker_off",
        parentOfIndicators="indicators",
        cameraPPP="%s_camera" % prefix, controlCanvas="%s_controls" % prefix,
        LevelCompleteCoins=coins, LevelEnemyCounterText="enemy_count_text")
    script["playerassault" if assault else "playersniper"] = "%s_player" % prefix
    children = [obj("PlayerSpawn", "%s%d_start" % (prefix, level), position=[0, 0, 0])]
    children += spawn_ring(level, distance, prefix)
    return obj("%sLevel%d" % ("Assault" if assault else "Sniper", level),
               "%s_level%d" % (prefix, level), [script], children, active=False,
               position=list(place))


def briefings():
    lists = []
    for assault in (False, True):
        for level in range(LEVELS):
            kind = "assault" if assault else "sniper"
            count = (ASSAULT_LEVELS if assault else SNIPER_LEVELS)[level][0]
            lists.append({"MC1": [
                {"Message": BRIEFINGS[level], "name": BRIEFING_SPEAKERS[0], "MessageNumber": 0},
                {"Message": "Copy. %s hunt, %d targets." % (kind.title(), count),
                 "name": BRIEFING_SPEAKERS[1], "MessageNumber": 1},
            ]})
    return lists


# ---------------------------------------------------------------------------------------
# Gameplay: canvas
# ---------------------------------------------------------------------------------------

def pause_button(oid):
    return obj("PauseButton", oid, [rect((1, 1), (-80, -80), (100, 100)), image("icon_pause"),
                                    comp("Button", onClick=[call("glm", "gameLevelManagerScript",
                                                                 "ActivatePause")])])


def scope():
    """The sniper's scope in the middle of the view: a ring, the cross hairs and a dot."""
    dark = "#000000d0"
    return obj("Scope", components=[rect(size=(320, 320))], children=[
        obj("Ring", components=[rect(size=(320, 320)), image("scope_ring", dark)]),
        obj("Horizontal", components=[rect(size=(300, 4)), image("scope_line", dark)]),
        obj("Vertical", components=[rect(size=(4, 300)), image("scope_line", dark)]),
        obj("Dot", components=[rect(size=(10, 10)), image("scope_dot", "#ff3b30")]),
    ])


def zoom_slider():
    """Bottom middle: the zoom as a slider from none to the rifle's most, with its word."""
    return obj("ZoomSlider", "zoom_slider", [
        rect((0.5, 0), (0, 90), (520, 56)), image("slider_zoom", "#00000060"),
        comp("Slider", minValue=0, maxValue=5, wholeNumbers=True,
             onValueChanged=[call("sniper_player", "FPSInputController", "SliderToZoom")])],
        [label("Label", "ZOOM", (0, 56), (200, 40), 26)])


# Look pads' pixels per unit (at the reference density) for the default look's 12 degrees a
# centimetre: 0.114 degrees a pixel, as Mission's pad turns. The sniper turns 0.15 x 10
# degrees a look unit, the assault rig 0.057 x 5.
SNIPER_LOOK_PIXELS_PER_UNIT = 13.16
ASSAULT_LOOK_PIXELS_PER_UNIT = 2.5


def sniper_controls():
    width, height = SCREEN
    # The look pad is a touch area without a picture: nothing is drawn for it.
    pad = obj("LookPad", components=[
        rect((0, 0), (0, 0), (width * 3 // 4, height * 3 // 4), pivot=(0, 0)),
        comp("TouchPad", HorizontalAxis="HorizontalTouch", VerticalAxis="VerticalTouch",
             PixelsPerUnit=SNIPER_LOOK_PIXELS_PER_UNIT)])
    switch = button("SwitchGun", "sniper_switch", "GUN", (-200, 110),
                    [call("sniper_player", "SniperGunHandler", "SwitchGun")], anchor=(1, 0),
                    size=(130, 90))
    return obj("SniperControls", "sniper_controls", [safe_area(), control_layout()], [
        pad, scope(), zoom_slider(), switch,
        touch_button("FireButton", "ShootSniper", (1, 0), (-220, 330), (200, 200),
                     "button_fire"),
        touch_button("ReloadButton", "ReloadSniper", (1, 0), (-450, 180), (130, 130),
                     "button_reload"),
        label("HealthLabel", "HEALTH", (130, -190), (220, 36), 26, (0, 1)),
        obj("HealthBarBack", components=[rect((0, 1), (170, -230), (284, 28)),
                                         image("bar_back", "#000000a0")]),
        obj("HealthBar", "sniper_health_bar",
            [rect((0, 1), (170, -230), (280, 24)), image("bar_health", "#d23c3c")]),
        pause_button("sniper_pause"),
    ], active=False)


def assault_controls():
    width, height = SCREEN
    stick, pad, buttons = touch_layout(SCREEN, "assault_move_stick",
                                       ASSAULT_LOOK_PIXELS_PER_UNIT)
    # The weapon switch of Mission mode: a swipe in the top right zone, or the two buttons.
    zone = {"x": 1300, "y": 810, "width": width // 2, "height": height // 2}
    swipe = comp("GunSwipeTouchScript", player="assault_player", pistal=["pic_pistol"],
                 riffle=["pic_rifle"], topLeft=zone)
    # Below the time read-out in the top right corner.
    pictures = obj("WeaponPictures", components=[rect((1, 1), (-350, -200), (200, 80))],
                   children=[
                       obj("Pistol", "pic_pistol", [rect(size=(200, 80)),
                                                    image("gun_pistol_0", "#14181cc8"),
                                                    text("PISTOL", 30)], active=False),
                       obj("Rifle", "pic_rifle", [rect(size=(200, 80)),
                                                  image("gun_assault_0", "#14181cc8"),
                                                  text("RIFLE", 30)], active=False)])

    def switch(name, caption, position, operation):
        return button(name, None, caption, position,
                      [call("assault_controls", "GunSwipeTouchScript", operation)],
                      anchor=(1, 1), size=(90, 90))
    return obj("AssaultControls", "assault_controls",
               [safe_area(), swipe, control_layout("assault_move_stick")], [
        stick, pad, pictures,
        switch("WeaponLeft", "<", (-500, -200), "LeftWeaponChange"),
        switch("WeaponRight", ">", (-200, -200), "RightWeaponChange"),
    ] + buttons + [
        label("HealthLabel", "HEALTH", (130, -190), (220, 36), 26, (0, 1)),
        obj("HealthText", "assault_health_text", [
            rect((0, 1), (130, -234), (220, 56)), text("100", 44),
            comp("PlayerHealthDisplay", Player="assault_player", Figure="assault_health_text",
                 Bar="assault_health_bar")]),
        obj("HealthBarBack", components=[rect((0, 1), (170, -278), (284, 28)),
                                         image("bar_back", "#000000a0")]),
        obj("HealthBar", "assault_health_bar",
            [rect((0, 1), (170, -278), (280, 24)), image("bar_health", "#d23c3c")]),
        pause_button("assault_pause"),
    ], active=False)


def marker_templates():
    on = obj("OnScreenMarker", "marker_on",
             [rect(size=(56, 56)), image("marker_enemy", "#ff3b30")], active=False)
    off = obj("OffScreenMarker", "marker_off",
              [rect(size=(48, 48)), image("marker_offscreen", "#ffb020")], active=False)
    return [on, off]


def dialog_box():
    def row(name, oid, side):
        x = 200 if side == "right" else -200
        return obj(name, oid, [rect(position=(x, 0), size=(700, 110)),
                               image("bubble_" + side, "#ffffffe0"),
                               comp("messageRowSetterScript", Name=oid + "_name",
                                    Message=oid + "_text", Character=oid + "_face")], [
            obj("Face", oid + "_face", [rect(position=(-300 if side == "left" else 300, 0),
                                             size=(90, 90)), image("portrait")]),
            obj("Name", oid + "_name", [rect(position=(0, 30), size=(480, 40)),
                                        text("", 26, "#ffd23c")]),
            obj("Text", oid + "_text", [rect(position=(0, -16), size=(480, 60)),
                                        text("", 26, "#1a1a1a")]),
        ], active=False)
    return obj("Briefing", "dialog", [
        rect((0.5, 0), (0, 440), (1500, 420)), image("panel_dialog", "#000000a0"),
        comp("DialogCreatorObjSecript", RightMessageObj="row_right", LeftMessageObj="row_left",
             contentToSetTo="dialog_content", char1="portrait_command",
             char2="portrait_hunter", Message="message_pop", Text="type_click"),
        comp("AudioSource", playWhenEnabled=False)], [
        # The rows stack as a chat does, the newest at the bottom.
        obj("Content", "dialog_content", [rect(size=(1480, 400)),
                                          comp("VerticalStack", spacing=12, padding=10,
                                               fromBottom=True)]),
        row("RowRight", "row_right", "right"),
        row("RowLeft", "row_left", "left"),
        obj("PortraitCommand", "portrait_command", [rect(size=(1, 1)),
                                                    image("portrait_command", "#c0c8d0")],
            active=False),
        obj("PortraitHunter", "portrait_hunter", [rect(size=(1, 1)),
                                                  image("portrait_hunter", "#d0b090")],
            active=False),
    ])


def result_panels():
    glm = "gameLevelManagerScript"
    pause = panel("PausePanel", "pause_panel", [
        label("Title", "PAUSED", (0, 280), font=64),
        button("ResumeButton", "resume_button", "RESUME", (0, 100),
               [call("glm", glm, "DeActivatePause")]),
        button("RestartButton", "pause_restart", "RESTART", (0, -20),
               [call("glm", glm, "LevelRestart")]),
        button("HomeButton", "pause_home", "HOME", (0, -140), [call("glm", glm, "HomeJump")]),
    ])
    complete = panel("LevelCompletePanel", "complete_panel", [
        label("Title", "LEVEL COMPLETE", (0, 300), font=64, color="#3cd070"),
        label("Objective", "", (0, 160), oid="complete_objective"),
        label("Result", "", (0, 80), oid="complete_result"),
        label("Coins", "", (0, -10), font=56, oid="complete_coins", color="#ffd23c"),
        button("RestartButton", "complete_restart", "RESTART", (-180, -260),
               [call("glm", glm, "LevelRestart")]),
        button("HomeButton", "complete_home", "HOME", (180, -260),
               [call("glm", glm, "HomeJump")]),
    ], color="#0c2a14e0")
    fail = panel("LevelFailPanel", "fail_panel", [
        label("Title", "LEVEL FAILED", (0, 280), font=64, color="#ff5040"),
        label("Objective", "", (0, 120), oid="fail_objective"),
        button("RestartButton", "fail_restart", "RESTART", (-180, -200),
               [call("glm", glm, "LevelRestart")]),
        button("HomeButton", "fail_home", "HOME", (180, -200), [call("glm", glm, "HomeJump")]),
    ], color="#2a0c0ce0")
    loading = obj("LoadingScreen", "loading",
                  [full_screen(), modal(), image("panel", "#000000ff")],
                  [label("Text", "LOADING...", (0, 0), font=64)], active=False)
    return [pause, complete, fail, loading]


def canvas():
    gsm = "GameSceneManager"
    hud = obj("HUD", components=[safe_area()], children=[
        label("LevelTitle", "", (0, -60), (700, 70), 44, (0.5, 1), oid="level_title"),
        label("LevelLabel", "", (0, -120), (700, 50), 30, (0.5, 1), oid="level_label",
              color="#9fb0c0"),
        label("TimeLabel", "TIME", (-400, -60), (120, 50), 26, (1, 1)),
        label("Timer", "", (-260, -60), (160, 70), 48, (1, 1), oid="timer_text",
              color="#ffd23c"),
        obj("EnemyCounter", components=[rect((0, 1), (170, -50), (280, 64)),
                                        image("panel_counter", "#000000a0")],
            children=[obj("Icon", components=[rect(position=(-110, 0), size=(40, 40)),
                                              image("icon_enemy", "#ff3b30")]),
                      label("Label", "TARGETS", (-10, 0), (140, 44), 26),
                      obj("Count", "enemy_count_text",
                          [rect(position=(100, 0), size=(70, 56)), text("", 40)])]),
        obj("Score", components=[rect((0, 1), (170, -120), (280, 56)),
                                 image("panel_counter", "#000000a0")],
            children=[label("Label", "SCORE", (-70, 0), (120, 44), 26),
                      obj("Value", "score_text",
                          [rect(position=(60, 0), size=(140, 50)), text("0", 36),
                           comp("ScoreDisplay", ScoreText="score_text")])]),
    ])
    skip = button("SkipButton", "skip_button", "SKIP", (-200, -200),
                  [call("intro", gsm, "SkipButtonEvent")], anchor=(1, 1), size=(240, 90),
                  active=False)
    play = button("PlayButton", "play_button", "PLAY", (0, 140),
                  [call("intro", gsm, "PlayButtonEvent")], anchor=(0.5, 0), size=(320, 110),
                  active=False)
    indicators = obj("Indicators", "indicators", [full_screen()],
                     marker_templates() + [spawn_warning()])
    return obj("Canvas", "canvas", [full_screen()],
               [hud, indicators, sniper_controls(), assault_controls(), dialog_box(), skip,
                play] + result_panels())


def gameplay_scene():
    sniper_levels = [level_object(i, False) for i in range(LEVELS)]
    assault_levels = [level_object(i, True) for i in range(LEVELS)]
    manager = obj("GameManager", "glm", [
        comp("gameLevelManagerScript",
             leveObjSniper=["sniper_level%d" % i for i in range(LEVELS)],
             leveObjAssault=["assault_level%d" % i for i in range(LEVELS)],
             CompleteCharacter="complete_figure", FailCharacter="fail_figure",
             LevelCompleteObjectiveText="complete_objective",
             LevelCompleteResultText="complete_result", LevelCompleteCoinsText="complete_coins",
             LevelFailObjectiveText="fail_objective", LevelComplete="complete_panel",
             LevelFail="fail_panel", LevelPause="pause_panel",
             ActionCamera="bullet_cameras" if BULLET_CAMERA else None, LoadingScreen="loading",
             AssaultController="assault_controls", SniperController="sniper_controls"),
        comp("GameplayManager", LevelText="level_label",
             LevelTypes=["sniper_kind", "assault_kind"],
             SniperLevels=["sniper_flag%d" % i for i in range(LEVELS)],
             AssaultLevels=["assault_flag%d" % i for i in range(LEVELS)]),
        comp("AudioSource", clip="hunt_ambience", loop=True, playWhenEnabled=True, volume=0.3),
    ], [obj("Music", components=[comp("AudioSource", clip="music_hunting", loop=True,
                                      playWhenEnabled=True, volume=0.3)])])
    intro = obj("Intro", "intro", [comp(
        "GameSceneManager", parashoot="parachute", AeroPlane="aeroplane",
        gameSpawners=["drop%d" % i for i in range(LEVELS)],
        gameGoals=["goal%d" % i for i in range(LEVELS)], SkipButton="skip_button",
        PlayButton="play_button", ScenePlayer="scene_player",
        LevelScenery=["scenery%d" % i for i in range(LEVELS)], MC1=briefings(), DCOS="dialog",
        GLMS="glm", LevelText="level_title")])

    def kind_objects(kind, colour):
        flags = [obj("Flag%d" % i, "%s_flag%d" % (kind, i),
                     [visual("cylinder", (0.2, 4, 0.2), colour)], active=False,
                     position=add(LEVEL_PLACES[i][0], [3, 2, 6]))
                 for i in range(LEVELS)]
        return obj(kind.title() + "Kind", kind + "_kind", children=flags, active=False)

    figures = [
        obj("CompleteFigure", "complete_figure",
            [visual("capsule", (0.6, 1.8, 0.6), "#3cd070")], active=False),
        obj("FailFigure", "fail_figure", [visual("capsule", (0.6, 1.8, 0.6), "#d23c3c")],
            active=False),
    ]
    objects = [manager, intro, environment(), wildlife(), intro_points(), aeroplane(),
               parachute(), templates(), sniper_rig(), assault_rig()]
    if BULLET_CAMERA:
        # One object over both action cameras: the pause hides them together.
        objects.append(obj("BulletCameras", "bullet_cameras", children=[
            bullet_camera("BulletCamera", "bullet_camera", "sniper_camera"),
            bullet_camera("AssaultBulletCamera", "assault_bullet_camera", "assault_camera")]))
    objects += [kind_objects("sniper", "#3a7ca5"), kind_objects("assault", "#a53a3a")]
    objects += figures + [canvas(),
                          obj("Levels", children=sniper_levels + assault_levels)]
    return {"name": GAMEPLAY[0], "objects": objects}


# ---------------------------------------------------------------------------------------
# The hunting menu
# ---------------------------------------------------------------------------------------

def menu_call(operation, argument=None):
    return call("menu", "MainMenu", operation, argument)


def level_buttons(kind, oid):
    buttons = []
    for i in range(LEVELS):
        x = -420 + (i % 3) * 420
        y = 120 - (i // 3) * 220
        buttons.append(obj("Level%d" % (i + 1), "%s_button%d" % (kind, i), [
            rect(position=(x, y), size=(300, 180)), comp("Image", sprite="level_button",
                                                         color="#ffffff", enabled=False),
            comp("Button", interactable=False,
                 onClick=[call("levels_menu", "LevelSelectController", "SelectLevel", i)]),
            comp("Animator", enabled=False)], [
            obj("Lock", components=[rect(size=(90, 90)), image("icon_lock", "#202020")]),
            obj("Number", components=[rect(position=(0, -60), size=(200, 50)),
                                      text("LEVEL %d" % (i + 1), 30, "#1a1a1a")]),
        ]))
    return obj(kind.title() + "Select", oid, [rect(size=(1400, 600))], buttons, active=False)


def stat_rows(prefix):
    names = [("Power", "power"), ("Recoil", "recoil"), ("Stability", "stability"),
             ("Max zoom", "maxzoom"), ("Reload time", "reload"), ("Capacity", "capacity")]
    rows = []
    for i, (caption, key) in enumerate(names):
        row = obj(caption.replace(" ", ""), "%s_row_%s" % (prefix, key),
                  [rect(position=(300, 200 - i * 60), size=(500, 56))], [
            label("Name", caption, (-120, 0), (260, 56), 30),
            label("Value", "", (150, 0), (200, 56), 30, oid="%s_%s" % (prefix, key),
                  color="#ffd23c"),
        ])
        rows.append(row)
    rows.append(label("Cost", "", (300, -170), (500, 56), 32, oid=prefix + "_cost",
                      color="#ffd23c"))
    rows.append(label("LevelNumber", "", (300, -230), (500, 56), 30, oid=prefix + "_level"))
    return rows


def stat_fields(prefix):
    return dict(SniperPower=prefix + "_power", SniperRecoilTimeText=prefix + "_recoil",
                SniperStabilityText=prefix + "_stability",
                SniperMaxZoomText=prefix + "_maxzoom", SniperReloadTimeText=prefix + "_reload",
                SniperCapacityText=prefix + "_capacity", updateCostText=prefix + "_cost",
                LevelNumberText=prefix + "_level")


def gun_models(prefix, kind, colour, length):
    # Each picture carries the rifle's name as its button shows it.
    return [obj("%sModel%d" % (kind.title(), i), "%s_%s%d" % (prefix, kind, i),
                [rect(position=(-300, 60), size=(520, 160)),
                 image("gun_%s_%d" % (kind, i), colour),
                 text("%s %d" % ("SNIPER" if kind == "sniper" else "ASSAULT", i + 1), 44)],
                active=False)
            for i in range(5)] if length else []


def weapons_panel():
    w = "WeaponsMenuController"
    gun_buttons = []
    for i in range(5):
        gun_buttons.append(gun_button("Sniper%d" % i, "SNIPER %d" % (i + 1), "gun_sniper_%d" % i,
                                      (-850 + i * 175, -315),
                                      [call("weapons_menu", w, "SelectSniperGun", i)]))
        gun_buttons.append(gun_button("Assault%d" % i, "ASSAULT %d" % (i + 1),
                                      "gun_assault_%d" % i, (150 + i * 175, -315),
                                      [call("weapons_menu", w, "SelectAssaultGun", i)]))
    all_weapons = obj("AllWeapons", "all_weapons", [rect(size=(1800, 900))],
                      gun_models("w", "sniper", "#3a4a5a", True) +
                      gun_models("w", "assault", "#4a3a2a", True) + stat_rows("w") + [
        label("Price", "", (-300, -90), (400, 70), 44, oid="w_price", color="#ffd23c"),
        button("Buy", "w_buy", "BUY", (-420, -200), [call("weapons_menu", w, "BuyGun")],
               active=False),
        button("Equip", "w_select", "EQUIP", (-420, -200), [call("weapons_menu", w, "SelectGun")],
               active=False),
        button("Upgrade", "w_upgrade", "UPGRADE", (-80, -200),
               [call("weapons_menu", w, "UpgradeGun")], active=False),
        # The tabs browse; only the equip button equips (an equip by tab would take the
        # last browsed gun, owned or not).
        button("Snipers", None, "SNIPERS", (-600, 360),
               [call("weapons_menu", w, "SelectSniperGun", 0)], size=(260, 80)),
        button("Assaults", None, "ASSAULT", (-300, 360),
               [call("weapons_menu", w, "SelectAssaultGun", 0)], size=(260, 80)),
    ] + gun_buttons)
    return panel("WeaponsMenu", "weapons_menu", [
        label("Title", "WEAPONS", (0, 470), font=60),
        all_weapons,
        button("Back", None, "BACK", (-760, 470), [menu_call("Back")], size=(200, 80)),
    ], size=(1900, 1060), components=[comp(
        # The one cash read-out at the top of the screen, over every panel.
        "WeaponsMenuController", HeaderCash="header_cash", AllWeapons="all_weapons",
        SniperRifles=["w_sniper%d" % i for i in range(5)],
        AssaultRifles=["w_assault%d" % i for i in range(5)],
        SniperPrices=SNIPER_PRICES, AssaultPrices=ASSAULT_PRICES, selectBtn="w_select",
        buyBtn="w_buy", upgradeBtn="w_upgrade", WeaponPrice="w_price", AlertDialog="alert",
        maxZoom="w_row_maxzoom", UpgradeMenu="upgrades_menu", **stat_fields("w"))])


def upgrades_panel():
    u = "UpgradeMenuController"
    snipers = obj("Snipers", "u_snipers", [rect(size=(600, 200))],
                  gun_models("u", "sniper", "#3a4a5a", True), active=False)
    assaults = obj("AssaultRifles", "u_assaults", [rect(size=(600, 200))],
                   gun_models("u", "assault", "#4a3a2a", True), active=False)
    return panel("UpgradesMenu", "upgrades_menu", [
        label("Title", "UPGRADES", (0, 470), font=60),
        snipers, assaults] + stat_rows("u") + [
        button("Upgrade", "u_upgrade", "UPGRADE", (-300, -200),
               [call("upgrades_menu", u, "setUpdateOfSniperPurchased")]),
        button("Back", None, "BACK", (-760, 470), [menu_call("Back")], size=(200, 80)),
    ], size=(1900, 1060), components=[comp(
        u, Snipers="u_snipers", AssaultRifles="u_assaults",
        SnipersArray=["u_sniper%d" % i for i in range(5)],
        AssaultRiflesArray=["u_assault%d" % i for i in range(5)], UpdateButton="u_upgrade",
        maxZoom="u_row_maxzoom", AlertDialog="alert", **stat_fields("u"))])


def menu_scene():
    main = panel("MainPanel", "main_panel", [
        label("Title", "BRAKKA HUNT", (0, 330), (1200, 140), 100),
        button("Play", "play_button", "PLAY", (0, 130), [menu_call("PlayButton")]),
        # The weapons panel opens on sniper rifle 0.
        button("Weapons", None, "WEAPONS", (0, 20),
               [menu_call("WeaponsButton"),
                call("weapons_menu", "WeaponsMenuController", "SelectSniperGun", 0)]),
        button("Upgrades", None, "UPGRADES", (0, -90), [menu_call("UpgradesButton")]),
        button("Rate", None, "RATE", (-380, -260), [menu_call("LikeGameFun")], size=(220, 80)),
        button("More", None, "MORE GAMES", (0, -260), [menu_call("MoreGameFun")],
               size=(260, 80)),
        button("Exit", None, "EXIT", (380, -260), [menu_call("ExitGameFun")], size=(220, 80)),
        obj("MusicToggle", "music_toggle", components=[
            rect((0, 0), (120, 120), (90, 90)), image("icon_music"),
            comp("Toggle", isOn=True,
                 onValueChanged=[menu_call("GameMusic"), menu_call("SwitchMusic")])]),
        obj("SoundToggle", "sound_toggle", components=[
            rect((0, 0), (230, 120), (90, 90)), image("icon_sound"),
            comp("Toggle", isOn=True,
                 onValueChanged=[menu_call("GameSound"), menu_call("SwitchSound")])]),
    ], color="#10182080", size=SCREEN, active=True, over=False)
    store_entry = button("Store", "store_entry", "STORE", (-200, -80),
                         [menu_call("StoreButton")], anchor=(1, 1), size=(240, 90))
    mode = panel("ModeMenu", "mode_menu", [
        label("Title", "CHOOSE MODE", (0, 300), font=60),
        button("Sniper", "sniper_mode", "SNIPER", (-250, 0), [menu_call("SniperLevels")],
               size=(400, 200)),
        button("Assault", "assault_mode", "ASSAULT", (250, 0), [menu_call("AssaultLevels")],
               size=(400, 200)),
        button("Back", None, "BACK", (0, -300), [menu_call("Back")], size=(240, 80)),
    ])
    levels = panel("LevelsMenu", "levels_menu", [
        label("Title", "CHOOSE LEVEL", (0, 460), font=60),
        level_buttons("sniper", "sniper_select"),
        level_buttons("assault", "assault_select"),
        button("Hunt", "hunt_button", "HUNT", (300, -420),
               [call("levels_menu", "LevelSelectController", "GoHunt")]),
        button("Back", None, "BACK", (-300, -420), [menu_call("Back")]),
    ], size=(1600, 1040), components=[comp(
        "LevelSelectController", SniperSelect="sniper_select", AssaultSelect="assault_select",
        SniperLevels=["sniper_button%d" % i for i in range(LEVELS)],
        AssaultLevels=["assault_button%d" % i for i in range(LEVELS)], LoadingScreen="loading")])
    store = panel("StoreMenu", "store_menu", [
        label("Title", "STORE", (0, 300), font=60),
        label("Offer", "Watch a video to the end for 200 coins.", (0, 120), (1100, 70), 34),
        button("Video", "video_button", "WATCH VIDEO", (0, 0), [menu_call("ShowRewardVideo")],
               size=(400, 100)),
        button("Back", None, "BACK", (0, -300), [menu_call("Back")], size=(240, 80)),
    ])
    alert = panel("AlertDialog", "alert", [
        label("Message", "", (0, 60), (900, 120), 36, oid="alert_text"),
        button("Ok", None, "OK", (0, -120), [show("alert", False), show("all_weapons", True)],
               size=(240, 80)),
    ], size=(1000, 420), color="#202020f0", components=[
        comp("AlertDialogController", Text="alert_text")])
    loading = obj("LoadingScreen", "loading",
                  [full_screen(), modal(), image("panel", "#000000ff")],
                  [label("Text", "LOADING...", (0, 0), font=64)], active=False)
    # Top right, left of the store button and clear of the panels' titles.
    cash = obj("Cash", components=[rect((1, 1), (-480, -80), (280, 80)),
                                   image("panel_cash", "#000000c0")],
               children=[obj("Coin", components=[rect(position=(-105, 0), size=(50, 50)),
                                                 image("coin_circle", "#ffd23c")]),
                         label("Amount", "0", (35, 0), (190, 70), 44, oid="header_cash",
                               color="#ffd23c")])
    music = obj("Music", "menu_music", [comp("AudioSource", clip="menu_music", loop=True)])
    sounds = obj("Sounds", "menu_sounds", [comp("AudioSource", clip="click", playWhenEnabled=False)])
    manager = obj("MenuManager", "menu", [comp(
        "MainMenu", MainPanel="main_panel", ModeMenu="mode_menu", WeaponsMenu="weapons_menu",
        UpgradesMenu="upgrades_menu", StoreMenu="store_menu", LevelsMenu="levels_menu",
        Store="store_entry", HeaderCash="header_cash", LoadingScreen="loading",
        Sounds=["menu_sounds"], Music=["menu_music"], MusicSwitch="music_toggle:Toggle",
        SoundSwitch="sound_toggle:Toggle")], [music, sounds])
    canvas_object = obj("Canvas", components=[full_screen()], children=[
        main, store_entry, mode, levels, weapons_panel(), upgrades_panel(), store, cash, alert,
        loading])
    return {"name": MENU[0], "objects": [
        obj("Main Camera", components=[comp("Camera", background="#101820")],
            tag="MainCamera", position=[0, 1, -10]),
        manager, canvas_object]}


# ---------------------------------------------------------------------------------------
# Output
# ---------------------------------------------------------------------------------------

def update_build(scenes_dir):
    """Puts the two scenes right after "KorvaneMainMenu" when build.json lacks them."""
    path = os.path.join(scenes_dir, "build.json")
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        build = json.load(f)
    entries = build.setdefault("scenes", [])
    known = {e.get("name") for e in entries}
    wanted = [{"name": n, "file": f} for n, f in (GAMEPLAY, MENU) if n not in known]
    if not wanted:
        return []
    at = next((i + 1 for i, e in enumerate(entries) if e.get("name") == "KorvaneMainMenu"),
              len(entries))
    entries[at:at] = wanted
    lines = ['{', '  "scenes": [']
    lines += ["    " + compact(e) + ("," if i + 1 < len(entries) else "")
              for i, e in enumerate(entries)]
    lines += ["  ]", "}"]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    return [e["name"] for e in wanted]


def main(argv):
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description="Writes the two Hunting-mode scenes.")
    parser.add_argument("--out", default=os.path.join(root, "scenes"),
                        help="folder to write to (default scenes/)")
    scenes_dir = os.path.abspath(parser.parse_args(argv[1:]).out)
    for (name, file_name), scene in ((GAMEPLAY, gameplay_scene()), (MENU, menu_scene())):
        path = os.path.join(scenes_dir, file_name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(scene_text(scene))
        print("wrote %s (%d bytes)" % (path, os.path.getsize(path)))
    for name in update_build(scenes_dir):
        print("build.json: added \"%s\"" % name)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
