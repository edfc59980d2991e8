#!/usr/bin/env python3
"""Writes the six Mission chapter scenes under scenes/ (the menu scene has its own generator,
tools/gen_menu_scene.py).

Every chapter scene holds 40 prepared levels, all hidden, that share one set of templates
(enemy soldiers, orb, markers, objective dialog, enemy bullet, grenade), one player, one
canvas with the HUD and the pause, failed and complete panels, and one field of spawn
points with their patrol routes. The player and the canvas are prefabs written next to the
scenes (scenes/prefabs/player.json and hud.json) that every chapter uses with its own
overrides. A level root holds only its player spawn and its stages;
each stage lists spawn slots that point at the shared spawn points.

The player is the first-person framework's player, wired for touch play: motor, event hub,
inventory, weapon handler, the game's input reader, crosshair and its enemy check, and the
gun check that keeps the pistol and assault gun selected in the shop. Its camera is its
first child and the weapon holder the camera's first child; the holder carries every gun
of the catalogue and the grenade thrower (slots 1 pistol, 2 assault gun, 3 grenade once the
gun check has run). Guns fire the bullet camera's bullet, whose hits reach the soldiers'
body parts; the action camera follows rounds fired at soldiers (BULLET_CAMERA). The touch
controls live under the canvas root that the level shows once the player may act. The
team-deathmatch scene also marks the opponents with health bars and arrows.

Difficulty rises with the level index: more stages (1..4), more soldiers (1..13, at most
5 at once), tougher enemy types and spawn points farther from the player. Level 0 of every
chapter is one stage with one scout close in front of the player. Every soldier sees the
player's start and hits what it aims at, so a player who stands still is killed within 90 s
from level 1 on and within 30 s on level 39; what grows with the level is how many soldiers
there are and how long they take to bring down. `korvane autoplay --all --skill casual
--seeds 1-5` (and `--idle`) shows the curve; docs/difficulty.md records it.

Each chapter has its own look (LOOKS): an atmosphere (sky, sun, fog, clouds, wetness and
weather) on the environment, the ground's surface, the model of the scenery along the edge
of the field, and a set of cover models. Every level lays out its own cover from a seed of
its own (chapter and level), each piece clear of the lines from the player's start to the
places its soldiers walk, and starts its soldiers from columns shifted by that seed (level
0 keeps its one soldier in front of the player). Soldiers are drawn as figures (red
armbands; snipers and gunners kneel to fire); rounds fly as glowing tracers.

Run from anywhere:  python3 tools/gen_chapter_scenes.py [--out DIR]
The scene files are rewritten in DIR (default: the repository's scenes/ folder); DIR's
build.json, when there is one, gets the entries it lacks, appended after the existing ones
(existing entries keep their positions). The test suite writes into a temporary folder and
compares with the committed files.
"""

import argparse
import json
import math
import os
import random
import re
import sys

from scene_writer import compact, scene_text

# ---------------------------------------------------------------------------------------
# The table
# ---------------------------------------------------------------------------------------

LEVELS = 40
MAX_STAGES = 4
# Soldiers of the first and the last level of each ten, over all the stages of a level (the
# stage count grows by one every ten levels, so the soldiers met at once grow more slowly).
# Measured with `korvane autoplay --all --skill casual --seeds 1-5` (docs/difficulty.md),
# with the chapters' toughness below: a casual player wins nearly every level of the first
# ten, about three in four of the last ten and two in five to three in five of the last.
SOLDIERS_BY_DECADE = ((1, 3), (8, 10), (9, 11), (11, 13))

# Enemy types: health, seconds between shots, damage per shot, aim spread (degrees),
# sight range, walking speed, body colour. Every type does about 2.4 damage a second to a
# player who stands in its sight (before the chapter's toughness); the sight ranges reach
# the player's start from every spawn point.
ARCHETYPES = {
    "Scout":    (70,  2.0, 4.8, 0.8, 50, 2.6, "#7d8c5a"),
    "Rifleman": (110, 2.0, 4.8, 0.8, 52, 2.0, "#5f6e4a"),
    "Gunner":   (150, 1.0, 2.3, 1.0, 50, 1.6, "#6e5040"),
    "Sniper":   (100, 3.0, 8.0, 0.5, 60, 1.2, "#4a4f5a"),
    "Heavy":    (220, 1.6, 3.9, 0.9, 48, 1.1, "#3f3a36"),
}

# index, scene name, file, ground colour, sky colour, ambience clip, toughness (scales
# enemy health and damage), enemy types from weakest to strongest, scenery shape and
# colour, stage objectives. The index and scene name of each chapter are those of the game's
# chapter table (game/state/ChapterFacts.cpp); the test suite checks that they agree.
CHAPTERS = [
    (0, "rainGame Scene", "rain_game.json", "#3d4a3e", "#56606b", "rain_loop", 1.16,
     ("Scout", "Rifleman", "Gunner", "Sniper"), ("box", "#6b5a3a"),
     ("Clear the flooded checkpoint", "Push through the harbour", "Hold the pier",
      "Break the convoy", "Take the command post")),
    (1, "desertGame Scene", "desert_game.json", "#c2a46a", "#d8c9a0", "desert_wind", 1.22,
     ("Scout", "Rifleman", "Gunner", "Heavy"), ("sphere", "#b08850"),
     ("Secure the oasis", "Sweep the dunes", "Raid the fuel depot", "Ambush the patrol",
      "Storm the fortress")),
    (2, "snowGame Scene", "snow_game.json", "#e8eef2", "#b9c6d1", "snow_wind", 1.20,
     ("Scout", "Rifleman", "Sniper", "Heavy"), ("cylinder", "#2f4a3a"),
     ("Cross the frozen pass", "Clear the ridge", "Silence the outpost", "Take the radar",
      "Hold the summit")),
    (3, "Forest Game Scene", "forest_game.json", "#3f5f2e", "#8fb0c8", "forest_birds", 1.16,
     ("Scout", "Rifleman", "Gunner", "Sniper", "Heavy"), ("cylinder", "#4a3420"),
     ("Clear the logging camp", "Sweep the old town", "Free the square",
      "Take the rooftops", "Break the last stand")),
    (4, "Scifi Game Scene", "scifi_game.json", "#2a2f3a", "#0d1020", "scifi_hum", 1.20,
     ("Rifleman", "Gunner", "Sniper", "Heavy"), ("box", "#3a7ca5"),
     ("Breach the hangar", "Clear the reactor deck", "Purge the labs",
      "Shut down the core", "Escape the station")),
    (5, "TDM_Mode", "tdm_mode.json", "#5a5a55", "#7d8a99", "tdm_arena", 1.16,
     ("Scout", "Rifleman", "Gunner", "Sniper", "Heavy"), ("box", "#8a3b3b"),
     ("First blood", "Control the middle", "Hold the flag room", "Overtime",
      "Final round")),
]

# The chapters' names as players see them (the menu's chapter buttons, in title case).
CHAPTER_TITLES = ("Rain", "Desert", "Snow", "Forest", "Sci-Fi", "Deathmatch")

# Base reward of the complete panel for chapters the reward table does not cover (3..5).
PANEL_PRICE = {3: 250, 4: 300, 5: 350}

MENU_SCENE = ("KorvaneMainMenu", "korvane_main_menu.json")

# The field: the player starts on the south side facing north (+Z); spawn points lie on a
# grid in front of it, nearest row first.
PLAYER_STARTS = ([0, 0, -22], [-6, 0, -22], [6, 0, -22])
SPAWN_ROWS_Z = (-8, 0, 8, 16)
SPAWN_COLUMNS_X = (-18, -11, -4, 4, 11, 18)
GROUND_SIZE = 110

SCREEN = (1920, 1080)

# The player's guns, indexed like the weapon catalogue: name, seconds between shots, reload
# seconds, model size and colour. The shop's selection decides which pistol and which assault
# gun the player carries; the others are removed when the player comes into play.
PISTOLS = [
    ("MP-5",  0.35, 1.6, (0.06, 0.12, 0.25), "#2b2b2b"),
    ("C7",    0.32, 1.5, (0.06, 0.13, 0.27), "#3a3326"),
    ("MPK-1", 0.28, 1.4, (0.07, 0.13, 0.30), "#262d36"),
]
ASSAULT_GUNS = [
    ("QBK-03",   0.14, 2.0, (0.07, 0.14, 0.70), "#1e1e1e"),
    ("RK2",      0.13, 2.0, (0.07, 0.14, 0.72), "#2a2418"),
    ("RK-TP-89", 0.12, 1.9, (0.07, 0.15, 0.74), "#1f2a1f"),
    ("SR-88",    0.12, 1.8, (0.07, 0.15, 0.78), "#2b2b33"),
    ("STG45",    0.11, 1.8, (0.08, 0.15, 0.80), "#332a22"),
    ("XMP-56",   0.11, 1.7, (0.08, 0.16, 0.80), "#22262e"),
    ("VEPRA",    0.10, 1.7, (0.08, 0.16, 0.82), "#2e2e2e"),
    ("Pistol 5", 0.10, 1.6, (0.08, 0.16, 0.84), "#3a2a2a"),
]
# Magazines: every pistol shares the "Pistol" unit bank, every assault gun the
# "AssaultRifle" one (only one gun of each kind stays with the player).
PISTOL_ITEM = "Pistol"
ASSAULT_ITEM = "AssaultRifle"
GRENADE_ITEM = "GrenadeThrower"
# The message the soldiers' body parts take hit records under.
HIT_MESSAGE = "ApplyHit"

# The bullet camera: the action camera shows, in slow motion, the round that kills the last
# soldier a stage needs and, besides, at most one other killing round per KILL_SHOT_GAP game
# seconds (EVERY_SHOT: every round fired instead). False leaves it out; the rounds then just
# fly. The round's damage that the camera judges kills by is what a round deals on average.
BULLET_CAMERA = True
EVERY_SHOT = False
KILL_SHOT_GAP = 20
ROUND_DAMAGE = 40
# The deepest slow motion starts when the round is this close to its target (metres): the
# last instant before the hit, not the last 15 metres of its flight.
CONFIRM_RANGE = 3
# Grenades bite into the ground where they land rather than sliding on for tens of metres.
GRENADE_FRICTION = 5
# Seconds an explosion's copy stays before it is removed.
EXPLOSION_SECONDS = 2

# The sound of a mission: the chapter's music loop and its ambience make a quiet bed under the
# gunfire; enemy shots are as loud as the player's at their source and fall off with distance
# (partly: a shot 20 m away still stands well above the bed).
MUSIC_VOLUME = 0.3
AMBIENCE_VOLUME = 0.25
ENEMY_SHOT_VOLUME = 1.0
ENEMY_SHOT_SPATIAL = 0.7


def chapter_music(scene_file):
    """The chapter's music loop, named after its scene file: rain_game.json -> music_rain."""
    return "music_" + scene_file.split("_")[0]


# How fast the view turns for a finger on the look pad: the framework's look sensitivity
# (about 1.1 degrees a frame for a finger moving the pad's full unit, some 70 degrees a
# second), quick enough to turn to a soldier at the side within a second.
LOOK_SENSITIVITY = 20

# The player and the HUD canvas are the same in every chapter but for a value or two: each is
# one prefab file, and every chapter uses it with its own overrides (the sky behind the
# player's view; the chapter's name on the HUD, the reward of chapters outside the reward
# table, the team deathmatch's health bars). Ids inside a prefab are its own: the prefab
# reaches the chapter's objects as "../id", the chapter reaches the prefab's as
# "player/id" or "canvas/id".
PLAYER_PREFAB = ("prefabs/player.json", "player")
HUD_PREFAB = ("prefabs/hud.json", "canvas")

# Sides of the AI kit: the player's team and the soldiers it fights.
PLAYER_SIDE = 0
ENEMY_SIDE = 1
TDM_CHAPTER = 5


# ---------------------------------------------------------------------------------------
# Difficulty
# ---------------------------------------------------------------------------------------

def stage_count(level):
    return 1 + level * MAX_STAGES // LEVELS


def soldier_count(level):
    """Soldiers of a level over all its stages: one on level 0, then a steady climb within
    each ten levels, from the decade's first count to its last."""
    if level < 2:
        return 1
    first, last = SOLDIERS_BY_DECADE[level * len(SOLDIERS_BY_DECADE) // LEVELS]
    step = level % 10
    return first + round(step * (last - first) / 9)


def stage_slots(level):
    """Spawn slots of each stage: the level's soldiers shared out, the larger shares last,
    so that a level builds up to its hardest stage."""
    stages = stage_count(level)
    total = max(soldier_count(level), stages)
    return [total // stages + (1 if s >= stages - total % stages else 0) for s in range(stages)]


def level_enemy_types(level, roster):
    """Enemy types a level draws from: the weakest alone at first, then more and tougher
    ones, the whole roster from level 30 on."""
    unlocked = min(len(roster), 1 + level * len(roster) // 30)
    return list(roster[:unlocked])


def spawn_index(level, stage, slot, shift=0):
    """The spawn point of a slot: distinct columns within a stage, rows moving away from the
    player as levels rise; `shift` moves the level's columns (drawn from its seed)."""
    column = (slot + 2 * stage + level + 2 + shift) % len(SPAWN_COLUMNS_X)
    row = (level // 10 + stage + slot % 2) % len(SPAWN_ROWS_Z)
    return row * len(SPAWN_COLUMNS_X) + column


def level_cash(level):
    return 300 + 25 * level


# ---------------------------------------------------------------------------------------
# The look of each chapter
# ---------------------------------------------------------------------------------------

# By chapter index: the sky (top, horizon), the sun's colour and direction, the ambient
# light from below, fog per metre, cloud cover, wetness and weather; the ground's surface;
# the model of the scenery along the field's edge with its size; and the cover a level
# draws its layout from (model, size, colour, material).
LOOKS = {
    0: dict(sky=("#3b4550", "#6f7882"), sun=("#9aa3ad", [-0.3, -1.0, 0.5]),
            ground_light="#2e3430", fog=0.022, clouds=0.95, wetness=0.85, weather="rain",
            ground="mud", edge=("container", (6, 2.6, 2.6), "#4f5d6b", "metal"),
            cover=[("barrel", (0.9, 1.2, 0.9), "#7a3b2a", "metal"),
                   ("sandbags", (2.2, 1.0, 0.9), "#6b6448", "fabric"),
                   ("container", (5, 2.6, 2.4), "#3f5a4a", "metal"),
                   ("wall", (3.5, 1.2, 0.5), "#7c7f80", "concrete")]),
    1: dict(sky=("#4a82c4", "#e8d6ad"), sun=("#fff0cc", [-0.5, -0.8, 0.3]),
            ground_light="#8a7250", fog=0.012, clouds=0.12, wetness=0, weather="haze",
            ground="sand", edge=("dune", (16, 5, 12), "#c9a66a", "sand"),
            cover=[("rock", (2.2, 1.6, 2.0), "#a4825a", "rock"),
                   ("sandbags", (2.2, 1.0, 0.9), "#b39a6a", "fabric"),
                   ("crate", (1.2, 1.2, 1.2), "#9a7a4a", "bark"),
                   ("barrel", (0.9, 1.2, 0.9), "#6a6a3a", "metal")]),
    2: dict(sky=("#8ba2b8", "#d8e0e7"), sun=("#f2f5ff", [-0.2, -0.7, 0.6]),
            ground_light="#c8d0da", fog=0.02, clouds=0.75, wetness=0, weather="snow",
            ground="snow", edge=("pine", (4, 8, 4), "#2f4a3a", "leaves"),
            cover=[("pine", (2.6, 5.5, 2.6), "#2c4636", "leaves"),
                   ("rock", (2.0, 1.4, 1.8), "#8a9096", "rock"),
                   ("crate", (1.2, 1.2, 1.2), "#6a5a44", "bark")]),
    3: dict(sky=("#5a8cc2", "#bcd3dd"), sun=("#ffe8c0", [-0.45, -0.9, 0.25]),
            ground_light="#3a4a2a", fog=0.009, clouds=0.45, wetness=0, weather="clear",
            ground="grass", edge=("tree", (6, 8, 6), "#3d6a2c", "leaves"),
            cover=[("tree", (4, 6.5, 4), "#456f30", "leaves"),
                   ("bush", (1.8, 1.2, 1.8), "#3f6a2a", "leaves"),
                   ("rock", (1.8, 1.2, 1.6), "#7a7a70", "rock"),
                   ("ruin", (4, 3, 4), "#8a847a", "concrete")]),
    4: dict(sky=("#04050d", "#1b2142"), sun=("#a8b8ff", [0.3, -1.0, 0.4]),
            ground_light="#1a2030", fog=0.012, clouds=0.0, wetness=0.3, weather="clear",
            ground="panel", edge=("pillar", (3, 8, 3), "#3a4a60", "panel"),
            cover=[("pillar", (1.6, 3, 1.6), "#3a4a60", "panel"),
                   ("container", (4, 2.2, 2.2), "#2a4a6a", "metal"),
                   ("barrel", (0.9, 1.2, 0.9), "#4a6a8a", "metal"),
                   ("strip", (6, 0.04, 0.25), "#55ffff", "glow")]),
    5: dict(sky=("#6a86aa", "#cbd4dc"), sun=("#fff4e0", [-0.35, -1.0, 0.45]),
            ground_light="#4a4a46", fog=0.006, clouds=0.35, wetness=0, weather="clear",
            ground="concrete", edge=("wall", (14, 4, 1.2), "#8a8884", "concrete"),
            cover=[("wall", (4, 1.3, 0.6), "#8a3b3b", "concrete"),
                   ("crate", (1.3, 1.3, 1.3), "#7a6a4a", "bark"),
                   ("sandbags", (2.2, 1.0, 0.9), "#6a6448", "fabric"),
                   ("container", (5, 2.6, 2.4), "#4a4a5a", "metal")]),
}

# Cover a level lays out in its field: how many pieces, and how far each keeps from the
# lines between the player's start and the places its soldiers walk (metres), so that every
# soldier is still in sight of the start and can be walked to.
COVER_PIECES = (5, 9)
COVER_CLEARANCE = 2.0
COVER_AREA = ((-30, 30), (-16, 26))


def atmosphere(chapter_index):
    look = LOOKS[chapter_index]
    top, horizon = look["sky"]
    sun, direction = look["sun"]
    return comp("Atmosphere", skyTop=top, horizon=horizon, sun=sun, sunDirection=direction,
                groundLight=look["ground_light"], fogDensity=look["fog"],
                clouds=look["clouds"], wetness=look["wetness"], weather=look["weather"])


# Levels whose first layout sheltered the casual pilot too well for their place in the curve
# (rain and snow level 39 won in nearly every run, team deathmatch 34-35 making the last ten
# levels no harder than the ten before) draw theirs again: (chapter, level) -> how far their
# seed moves.
LAYOUT_REDRAWS = {(0, 39): 2, (2, 39): 2, (5, 34): 1, (5, 35): 1}


def level_seed(chapter_index, level):
    return (7919 * (chapter_index + 1) + 104729 * level +
            LAYOUT_REDRAWS.get((chapter_index, level), 0))


def column_shift(chapter_index, level):
    """Which of the spawn columns a level starts from: drawn from the level's seed."""
    rng = random.Random(level_seed(chapter_index, level))
    return int(rng.random() * len(SPAWN_COLUMNS_X))


def segment_distance(p, a, b):
    (px, pz), (ax, az), (bx, bz) = p, a, b
    dx, dz = bx - ax, bz - az
    length = dx * dx + dz * dz
    t = 0 if length == 0 else max(0.0, min(1.0, ((px - ax) * dx + (pz - az) * dz) / length))
    cx, cz = ax + t * dx, az + t * dz
    return math.hypot(px - cx, pz - cz)


def cover_layout(chapter_index, level, walked_points):
    """The level's cover: pieces drawn from the chapter's cover set at places drawn from the
    level's seed, each clear of the lines from the start to where its soldiers walk."""
    look = LOOKS[chapter_index]
    rng = random.Random(level_seed(chapter_index, level) + 1)
    start = PLAYER_STARTS[level % len(PLAYER_STARTS)]
    start_xz = (start[0], start[2])
    lines = [(start_xz, p) for p in walked_points]
    wanted = COVER_PIECES[0] + int(rng.random() * (COVER_PIECES[1] - COVER_PIECES[0] + 1))
    pieces = []
    for _attempt in range(200):
        if len(pieces) >= wanted:
            break
        model, size, colour, material = look["cover"][int(rng.random() * len(look["cover"]))]
        x = round(COVER_AREA[0][0] + rng.random() * (COVER_AREA[0][1] - COVER_AREA[0][0]), 1)
        z = round(COVER_AREA[1][0] + rng.random() * (COVER_AREA[1][1] - COVER_AREA[1][0]), 1)
        turn = int(rng.random() * 4) * 90
        reach = math.hypot(size[0], size[2]) / 2
        if any(segment_distance((x, z), a, b) < reach + COVER_CLEARANCE for a, b in lines):
            continue
        if any(math.hypot(x - px, z - pz) < reach + pr + 1.0 for px, pz, pr in pieces):
            continue
        pieces.append((x, z, reach))
        components = [visual(model, size, colour, material)]
        if model != "strip":
            components.insert(0, comp("BoxCollider", size=list(size)))
        yield obj("Cover%02d" % len(pieces), components=components, tag="enviroment",
                  position=[x, size[1] / 2, z], rotation=[0, turn, 0])


# ---------------------------------------------------------------------------------------
# Building blocks
# ---------------------------------------------------------------------------------------

def obj(name, oid=None, components=(), children=(), active=True, tag=None, layer=None,
        position=None, rotation=None, scale=None):
    o = {}
    if oid:
        o["id"] = oid
    o["name"] = name
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if not active:
        o["active"] = False
    transform = {}
    if position is not None:
        transform["position"] = position
    if rotation is not None:
        transform["rotation"] = rotation
    if scale is not None:
        transform["scale"] = scale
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


def rect(anchor=(0.5, 0.5), position=(0, 0), size=(100, 100), pivot=None):
    c = comp("UiRect", anchor=list(anchor), position=list(position), size=list(size))
    if pivot is not None:
        c["pivot"] = list(pivot)
    return c


def text(value, size=28, color="#ffffff"):
    return comp("Text", text=value, fontSize=size, color=color)


def image(sprite, color="#ffffff"):
    return comp("Image", sprite=sprite, color=color)


def visual(shape, size, color, material=None):
    if material:
        return comp("Visual", shape=shape, size=list(size), color=color, material=material)
    return comp("Visual", shape=shape, size=list(size), color=color)


def scene_ref(oid):
    """An object of the chapter, from inside a prefab."""
    return "../" + oid


def player_ref(oid):
    """An object inside the player prefab, from the chapter."""
    return PLAYER_PREFAB[1] + "/" + oid


def hud_ref(oid):
    """An object inside the HUD prefab, from the chapter."""
    return HUD_PREFAB[1] + "/" + oid


def call(operation, target=scene_ref("manager"), component="ForestLevelManagerScript"):
    return {"target": target, "component": component, "operation": operation}


def button(name, oid, label, position, operation, anchor=(0.5, 0.5), size=(320, 90)):
    return obj(name, oid, [rect(anchor, position, size), image("button"),
                           comp("Button", onClick=[call(operation)])],
               [obj("Label", components=[rect(size=size), text(label, 34, "#1a1a1a")])])


def label(name, value, position, size=(600, 70), font=40, anchor=(0.5, 0.5), oid=None,
          color="#ffffff", active=True):
    return obj(name, oid, [rect(anchor, position, size), text(value, font, color)],
               active=active)


# ---------------------------------------------------------------------------------------
# Templates
# ---------------------------------------------------------------------------------------

# The soldiers' figures: the enemies wear red bands (the player's figure in the menus wears
# blue ones); snipers and gunners kneel to fire; snipers carry the long rifle.
ENEMY_ACCENT = "#d0281e"
KNEELING = ("Gunner", "Sniper")


def figure(kind, colour, chapter_index):
    gear = {0: "#2a2e2a", 1: "#8a7a58", 2: "#d8dde2", 3: "#3a3a2a", 4: "#1e2430",
            5: "#2a2a2a"}[chapter_index]
    return comp("Figure", uniform=colour, gear=gear, accent=ENEMY_ACCENT,
                weapon="sniper" if kind == "Sniper" else "rifle",
                crouchToAim=kind in KNEELING)


def soldier_template(kind, stats, toughness, chapter_index):
    health, interval, damage, spread, sight, speed, colour = stats
    key = kind.lower()
    health = round(health * toughness)
    damage = round(damage * (1 + (toughness - 1) / 2), 1)
    hit_texts = [obj("HitText%d" % i, "%s_hit%d" % (key, i),
                     [rect(size=(1.2, 0.4)), text("0", 28, "#ffdd33")],
                     active=False, position=[0.25 * (i - 1), 0, 0])
                 for i in range(3)]
    canvas = obj("EnemyCanvas", "%s_canvas" % key,
                 [rect(size=(1.4, 0.6)),
                  comp("EnemyCanvasControllerScript",
                       HitText=["%s_hit%d" % (key, i) for i in range(3)],
                       HealthBar="%s_bar" % key)],
                 hit_texts + [obj("HealthBar", "%s_bar" % key,
                                  [rect(size=(1.0, 0.12)), image("bar_enemy", "#d23c3c")],
                                  active=False, position=[0, -0.3, 0])],
                 position=[0, 2.5, 0])
    # The hit colliders carry the enemy tag themselves: rounds, grenades and the crosshair
    # judge the collider they meet, not the soldier above it.
    children = [
        obj("Body", components=[comp("CapsuleCollider", center=[0, 0, 0], radius=0.35,
                                     height=1.5),
                                comp("BodyPart", IsBodyShot=True, DamageScale=1)],
            tag="Enemy", layer=9, position=[0, 0.8, 0]),
        obj("Head", components=[comp("SphereCollider", radius=0.22),
                                comp("BodyPart", IsBodyShot=False, DamageScale=2)],
            tag="Enemy", layer=9, position=[0, 1.78, 0]),
        # Where its rounds leave: the figure's rifle at the shoulder.
        obj("Rifle", "%s_muzzle" % key, position=[0.25, 1.45, 0.45]),
        obj("MarkerAnchor", "%s_anchor" % key, position=[0, 2.3, 0]),
        canvas,
    ]
    components = [
        figure(kind, colour, chapter_index),
        comp("Actor", Side=ENEMY_SIDE),
        comp("CharacterHealth", Health=health, MaxHealth=health),
        comp("CharacterMotor", Speed=speed),
        comp("SoldierAI", SightRange=sight, FireInterval=interval, Damage=damage,
             Spread=spread, ProjectileTemplate="enemy_bullet", Muzzle="%s_muzzle" % key),
        comp("WaypointFollower"),
        comp("EnemyHealthAnalyzerScript", ECCS="%s_canvas" % key, OrbObject="orb"),
        comp("enemyNaviagtorScript", enabled=False, go="%s_anchor" % key),
        comp("Animation", clips=[{"name": "idle", "length": 2, "loop": True},
                                 {"name": "walk", "length": 1, "loop": True},
                                 {"name": "death", "length": 1.5}], clip="idle"),
        comp("AudioSource", clip="rifle_shot_%d" % chapter_index, volume=ENEMY_SHOT_VOLUME,
             spatialBlend=ENEMY_SHOT_SPATIAL, playWhenEnabled=False),
    ]
    return obj("Soldier_" + kind, "enemy_" + key, components, children, active=False,
               tag="Enemy", layer=9)


def templates(chapter_index, roster, toughness):
    soldiers = [soldier_template(kind, ARCHETYPES[kind], toughness, chapter_index)
                for kind in roster]
    shared = [
        obj("EnemyOrb", "orb",
            [comp("SphereCollider", isTrigger=True, radius=0.5),
             visual("sphere", (0.45, 0.45, 0.45), "#3cf0ff")], active=False),
        obj("EnemyBullet", "enemy_bullet",
            [comp("Projectile", Mode=0, Speed=60),
             visual("capsule", (0.04, 0.04, 1.2), "#ff7a3c", "glow")], active=False),
        obj("Explosion", "explosion",
            [visual("sphere", (4, 4, 4), "#ff8a2a", "glow"),
             comp("AudioSource", clip="explosion", playWhenEnabled=True, spatialBlend=1)],
            active=False),
        obj("Grenade", "grenade",
            [comp("Rigidbody", mass=0.4, friction=GRENADE_FRICTION),
             comp("SphereCollider", radius=0.12),
             comp("vp_Grenade", ObjectSpawn="explosion", DamageMethodName=HIT_MESSAGE,
                  ExplosionSeconds=EXPLOSION_SECONDS),
             comp("gernade"),
             visual("grenade", (0.12, 0.16, 0.12), "#3a4a2a", "metal")], active=False),
        # The player's round: flown and hit-tested by the bullet camera's bullet; hits reach
        # the soldiers' body parts as hit records.
        obj("PlayerBullet", "player_bullet",
            [comp("AS_Bullet", Speed=150, LifeTime=2, Damage=ROUND_DAMAGE,
                  ConfirmRange=CONFIRM_RANGE,
                  DamageMethodName=HIT_MESSAGE,
                  BloodEffect="blood_effect", BulletHole="bullet_hole",
                  ActionCamera="bullet_camera" if BULLET_CAMERA else None),
             visual("capsule", (0.03, 0.03, 1.5), "#ffe08a", "glow")], active=False),
        # Blood above a hit soldier: a drop that falls half a metre and vanishes.
        obj("BloodEffect", "blood_effect",
            [comp("Projectile", Speed=1.2, Distance=0.6, Direction=[0, -1, 0]),
             visual("sphere", (0.3, 0.3, 0.3), "#8a0a0a")], active=False),
        # A hole on the ground where a round lands; removed after two seconds.
        obj("BulletHole", "bullet_hole",
            [visual("cylinder", (0.35, 0.02, 0.35), "#141414")], active=False),
    ]
    return obj("Templates", components=[], children=soldiers + shared)


# ---------------------------------------------------------------------------------------
# Field, player, canvas
# ---------------------------------------------------------------------------------------

def ground(chapter_index, ground_colour):
    look = LOOKS[chapter_index]
    model, size, colour, material = look["edge"]
    half = GROUND_SIZE / 2
    props = []
    # Scenery along the edge of the field, clear of every line of sight between the spawn
    # points and the player starts.
    for i in range(12):
        side = i % 4
        along = -40 + (i // 4) * 40
        position = {0: [along, 0, half - 12], 1: [along, 0, -half + 12],
                    2: [half - 12, 0, along], 3: [-half + 12, 0, along]}[side]
        position[1] = size[1] / 2
        # Along the east and west edges the scenery turns to follow them.
        turn = 90 if side >= 2 else 0
        props.append(obj("Prop%02d" % i, components=[visual(model, size, colour, material)],
                         position=position, rotation=[0, turn, 0]))
    return obj("Environment", components=[atmosphere(chapter_index)], children=[
        # Tagged as scenery: rounds that land on it leave bullet holes.
        obj("Ground", "ground",
            [comp("BoxCollider", size=[GROUND_SIZE, 1, GROUND_SIZE]),
             visual("box", (GROUND_SIZE, 1, GROUND_SIZE), ground_colour, look["ground"])],
            tag="enviroment", position=[0, -0.5, 0]),
        obj("Scenery", children=props),
    ])


def spawn_points():
    points = []
    for r, z in enumerate(SPAWN_ROWS_Z):
        for c, x in enumerate(SPAWN_COLUMNS_X):
            i = r * len(SPAWN_COLUMNS_X) + c
            # A short loop beside the point, turning away from the field's middle.
            dx = 3 if x < 0 else -3
            route = [[x, 0, z], [x + dx, 0, z], [x + dx, 0, z + 3], [x, 0, z + 3]]
            points.append(obj("SpawnPoint%02d" % i, "sp%02d" % i,
                              [comp("Waypoints",
                                    Points=[{"Position": p, "Pause": 1.5} for p in route])],
                              position=[x, 0, z], rotation=[0, 180, 0]))
    return obj("SpawnPoints", children=points)


def gun(kind, index, entry, item):
    """One gun model under the weapon holder, hidden until the player takes it."""
    name, rate, reload_seconds, size, colour = entry
    model = "pistol" if kind == "pistol" else "rifle"
    return obj("%s_%s" % (kind.title(), name), "%s%d" % (kind, index),
               [comp("vp_FPWeapon", ItemName=item),
                comp("vp_FPWeaponShooter", ProjectilePrefab=scene_ref("player_bullet"),
                     ProjectileFiringRate=rate, ReloadDuration=reload_seconds),
                visual(model, size, colour, "metal"),
                comp("AudioSource", clip="%s_shot" % kind, volume=0.7, playWhenEnabled=False)],
               active=False, position=[0.2, -0.22, 0.25 + size[2] / 2])


# Where the weapon holder's model sits with the pistol in hand (the input moves it there
# from the second weapon switch on).
HOLDER_PISTOL_POSITION = [0.015, 0.06, 0.02]


def swipe_zone_corner():
    """The weapon swipe zone's corner, as the game declares it (game/combat/WeaponSwipeZone.h)."""
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    path = os.path.join(root, "game", "combat", "WeaponSwipeZone.h")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    corner = []
    for name in ("kCornerX", "kCornerY"):
        found = re.search(r"\b%s\s*=\s*(\d+)\s*;" % name, text)
        if not found:
            sys.exit("%s: no whole-number %s" % (path, name))
        corner.append(int(found.group(1)))
    return tuple(corner)


def player():
    """The player prefab; the chapter sets the sky behind its view."""
    # Weapon slots follow the order of the weapons under the player: 1 pistol, 2 assault
    # gun, 3 grenade thrower. The gun check keeps the selected gun of each kind and puts the
    # three in that order when the player comes into play.
    pistols = [gun("pistol", i, e, PISTOL_ITEM) for i, e in enumerate(PISTOLS)]
    assault = [gun("assault", i, e, ASSAULT_ITEM) for i, e in enumerate(ASSAULT_GUNS)]
    thrower = obj("GrenadeThrower", "grenade_thrower",
                  [comp("vp_FPWeapon", ItemName=GRENADE_ITEM),
                   comp("vp_FPWeaponThrower", ProjectilePrefab=scene_ref("grenade")),
                   visual("grenade", (0.1, 0.13, 0.1), "#3a4a2a", "metal")],
                  active=False, position=[0.2, -0.2, 0.4])
    holder = obj("WeaponHolder", "weapon_holder", children=pistols + assault + [thrower],
                 position=HOLDER_PISTOL_POSITION)
    # The view: the player's first child, with the weapon holder as its own first child.
    camera = obj("FPSCamera", "player_camera",
                 [comp("Camera", fieldOfView=60, nearClip=0.1, farClip=400),
                  comp("vp_FPCamera"), comp("AudioListener"),
                  comp("ScreenColorFilter", enabled=False, color="#ff0000"),
                  comp("BloodOverlay")],
                 [holder],
                 tag="MainCamera", position=[0, 1.6, 0])
    components = [
        comp("CharacterController", center=[0, 0.9, 0], radius=0.4, height=1.8),
        comp("vp_FPPlayerEventHandler"),
        comp("vp_FPController"),
        comp("vp_FPPlayerDamageHandler", MaxHealth=100, GLMS=scene_ref("manager"),
             EffectBlood="player_camera:BloodOverlay", effects="player_camera:ScreenColorFilter",
             txt=scene_ref(hud_ref("hud_health")),
             HealthSlider=scene_ref(hud_ref("hud_health_bar"))),
        comp("PlayerGunCheckPlayerScript",
             PistolGun=["pistol%d" % i for i in range(len(PISTOLS))],
             AssaultGuns=["assault%d" % i for i in range(len(ASSAULT_GUNS))],
             Gernade="grenade_thrower", playerGunSpawn="weapon_holder"),
        comp("vp_FPWeaponHandler"),
        comp("vp_PlayerInventory",
             UnitBanks=[
                 {"Item": PISTOL_ITEM, "UnitType": "Bullet", "Capacity": 12, "Count": 12},
                 {"Item": ASSAULT_ITEM, "UnitType": "Bullet", "Capacity": 30, "Count": 30},
                 {"Item": GRENADE_ITEM, "UnitType": "GrenadeThrower", "Capacity": 1,
                  "Count": 1}],
             Units=[{"UnitType": "Bullet", "Capacity": 300, "Count": 120},
                    {"UnitType": "GrenadeThrower", "Capacity": 10, "Count": 3}]),
        comp("vp_FPInput", MouseLookSensitivity=[LOOK_SENSITIVITY, LOOK_SENSITIVITY]),
        comp("vp_FPCrosshair"),
        comp("cursorhandlerScript", originofraycast="player_camera"),
        comp("vp_FPInteractManager", enabled=False),
        comp("PlayerBulletAddScript", enabled=False,
             AmmoAmountText=scene_ref(hud_ref("hud_ammo"))),
        comp("PlayerComponentHandlerScript", ColleckSound="orb_pickup",
             ASSSS="player:AudioSource", PauseMenu=scene_ref(hud_ref("pause_panel"))),
        comp("Actor", Side=PLAYER_SIDE),
        comp("AudioSource", clip="orb_pickup", playWhenEnabled=False),
        # The play counters, where a script can inspect them.
        comp("Korvane_GameScoreManagerScript"),
    ]
    # Hidden until its level places and shows it.
    return obj("Player", "player", components, [camera], active=False, tag="Player", layer=8)


def bullet_camera(sky):
    """The action camera that shows the player's killing rounds; it takes the view only while
    it shows a shot."""
    return obj("BulletCamera", "bullet_camera", [
        comp("Camera", enabled=False, fieldOfView=60, nearClip=0.05, farClip=400, depth=1,
             background=sky),
        comp("AS_ActionCamera", PlayerCamera=player_ref("player_camera"), Distance=6, EveryShot=EVERY_SHOT,
             KillShotGapSeconds=KILL_SHOT_GAP,
             Presets=["bullet_camera:AP_BulletFollowPresetnew",
                      "bullet_camera:NewCameraEffectScript"], PresetIndex=0),
        comp("AP_BulletFollowPresetnew", ZoomMulti=1),
        comp("NewCameraEffectScript", ZoomMulti=1),
    ], position=[0, 3, -25])


def touch_button(name, button_name, anchor, position, size, sprite):
    return obj(name, components=[rect(anchor, position, size), image(sprite, "#ffffffaa"),
                                 comp("TouchButton", ButtonName=button_name)])


def weapon_switch():
    """The weapon pictures in the top right corner, inside the swipe zone and left of the
    pause button, between the two switch buttons."""
    def picture(kind, index, name):
        # The panel carries the weapon's name as the shop shows it.
        return obj("%s_%s" % (kind.title(), name), "pic_%s%d" % (kind, index),
                   [rect(size=(200, 80)), image("gun_%s_%d" % (kind, index), "#14181cc8"),
                    text(name, 30)],
                   active=False)
    pistols = [picture("pistol", i, e[0]) for i, e in enumerate(PISTOLS)]
    rifles = [picture("assault", i, e[0]) for i, e in enumerate(ASSAULT_GUNS)]

    def switch(name, label_text, position, operation):
        return obj(name, components=[
            rect((1, 1), position, (90, 90)), image("button_weapon", "#ffffffaa"),
            comp("Button", onClick=[call(operation, "touch_controls", "GunSwipeTouchScript")])],
            children=[obj("Label", components=[rect(size=(90, 90)),
                                               text(label_text, 40, "#1a1a1a")])])
    return [
        obj("WeaponPictures", components=[rect((1, 1), (-350, -120), (200, 80))],
            children=pistols + rifles),
        switch("WeaponLeft", "<", (-500, -120), "LeftWeaponChange"),
        switch("WeaponRight", ">", (-200, -120), "RightWeaponChange"),
    ]


def touch_layout(screen, stick_id, look_pixels_per_unit=10):
    """The on-screen controls every first-person scene shares, as (move stick, look pad,
    thumb buttons): the stick bottom left, the look pad over the right half below the swipe
    zone, fire, jump and zoom at the right thumb. Mission chapters and Hunting's assault
    levels both lay their controls out with it. The look pad's pixels per unit are those of
    the reference density: 10 turns the Mission player's look (0.057 x 20 degrees a unit)
    12 degrees for each centimetre a finger travels."""
    width, height = screen
    stick = obj("MoveStick", stick_id, components=[
        rect((0, 0), (260, 260), (380, 380)), image("joystick", "#ffffff80"),
        comp("TouchJoystick", HorizontalAxis="JoystickHorizontal",
             VerticalAxis="JoystickVertical", Radius=150)])
    # The look pad is a touch area without a picture: nothing is drawn for it.
    pad = obj("LookPad", components=[
        rect((1, 0), (0, 0), (width // 2, height * 3 // 4), pivot=(1, 0)),
        comp("TouchPad", HorizontalAxis="HorizontalTouch", VerticalAxis="VerticalTouch",
             PixelsPerUnit=look_pixels_per_unit)])
    buttons = [
        touch_button("FireButton", "ShootSniper", (1, 0), (-220, 230), (200, 200),
                     "button_fire"),
        touch_button("JumpButton", "Assault Crouch", (1, 0), (-170, 470), (130, 130),
                     "button_jump"),
        touch_button("ZoomButton", "SniperZoom", (1, 0), (-450, 150), (130, 130),
                     "button_zoom"),
    ]
    return stick, pad, buttons


def touch_controls():
    """The on-screen controls, shown by the level once the player may act: the shared
    layout, the grenade and reload buttons, the weapon switch top right."""
    width, height = SCREEN
    stick, pad, buttons = touch_layout(SCREEN, "move_stick")
    buttons = buttons + [
        touch_button("GrenadeButton", "GButtonHandler", (1, 0), (-430, 380), (120, 120),
                     "button_grenade"),
        touch_button("ReloadButton", "ReloadSniper", (1, 0), (-640, 120), (120, 120),
                     "button_reload"),
    ]
    # The zone is worked out again from the screen when the controls are created; this is
    # its value on the scene's own screen.
    corner_x, corner_y = swipe_zone_corner()
    zone = {"x": corner_x, "y": corner_y, "width": width // 2, "height": height // 2}
    swipe = comp("GunSwipeTouchScript", player=scene_ref("player"),
                 pistal=["pic_pistol%d" % i for i in range(len(PISTOLS))],
                 riffle=["pic_assault%d" % i for i in range(len(ASSAULT_GUNS))],
                 topLeft=zone)
    return obj("TouchControls", "touch_controls", [safe_area(), swipe,
                                                   control_layout("move_stick"),
                                                   comp("HudEditor", Layout="touch_controls")],
               [stick, pad] + buttons + weapon_switch(), active=False)


def control_layout(stick=None):
    """The player's control options (floating stick, left-handed layout, the HUD layout) put
    onto a touch controls root when it shows."""
    return comp("ControlLayout", Stick=stick, FloatingArea=[SCREEN[0] // 2, SCREEN[1] * 2 // 3])


def set_shown(target, shown):
    return {"target": target, "component": "SceneObject", "operation": "SetShown",
            "argument": shown}


def hud_edit_bar():
    """The HUD editor's buttons, shown over the touch controls while the layout is edited
    from the pause panel (EDIT HUD): drag a control with a finger, then these."""
    edit = lambda op: call(op, target="touch_controls", component="HudEditor")
    entries = [("BIGGER", [edit("Bigger")]), ("SMALLER", [edit("Smaller")]),
               ("FADE", [edit("Fade")]), ("RESET", [edit("ResetLayout")]),
               ("DONE", [edit("Done"), set_shown("hud_edit_bar", False),
                         set_shown("touch_controls", False), set_shown("pause_panel", True)])]
    buttons = [obj(caption.title() + "Button", None,
                   [rect((0.5, 0.5), (-520 + 260 * i, 80), (240, 80)), image("button"),
                    comp("Button", onClick=clicks)],
                   [obj("Label", components=[rect(size=(240, 80)), text(caption, 30, "#1a1a1a")])])
               for i, (caption, clicks) in enumerate(entries)]
    return obj("HudEditBar", "hud_edit_bar", [full_screen()], buttons, active=False)


def enemy_display():
    """Team deathmatch: health bars over the opponents in sight, arrows towards the others."""
    bar = obj("HealthBarTemplate", "tdm_bar",
              [rect(size=(110, 14)), image("bar_enemy", "#d23c3c"), comp("HealthBar")],
              active=False)
    arrow = obj("ArrowTemplate", "tdm_arrow",
                [rect(size=(56, 56)), image("marker_arrow", "#ff3b30")], active=False)
    return obj("EnemyDisplay", "enemy_display",
               [rect(size=SCREEN),
                comp("EnemyDisplayManager", HealthPrototype="tdm_bar", ArrowPrototype="tdm_arrow",
                     Player="player", Offset=[0, 0.1])],
               [bar, arrow])


def marker_templates():
    # Enemy markers are moved every frame; where the templates sit is where the stage's
    # labelled pointer pair stays: under the objective line at the top of the screen.
    on = obj("OnScreenMarker", "marker_on",
             [rect(position=(-90, 380), size=(56, 56)), image("marker_enemy", "#ff3b30")],
             [obj("Label", components=[rect(position=(0, 46), size=(200, 36)),
                                       text("ENEMY", 24, "#ff3b30")])],
             active=False)
    off = obj("OffScreenMarker", "marker_off",
              [rect(position=(90, 380), size=(48, 48)), image("marker_offscreen", "#ffb020")],
              [obj("Label", components=[rect(position=(0, 40), size=(200, 32)),
                                        text("", 20, "#ffb020")])],
              active=False)
    return [on, off]


def spawn_warning(count=3):
    """Markers at the screen edge and a sound for enemies that appear out of view."""
    markers = [obj("WarningMarker%d" % i, "spawn_warning%d" % i,
                   [rect(size=(72, 72)), image("marker_offscreen", "#ff4030")],
                   [obj("Label", components=[rect(position=(0, 52), size=(160, 36)),
                                             text("!", 34, "#ff4030")])],
                   active=False) for i in range(count)]
    return obj("SpawnWarning", "spawn_warning", [
        full_screen(),
        comp("AudioSource", playWhenEnabled=False, volume=0.6),
        comp("SpawnWarning", Markers=["spawn_warning%d" % i for i in range(count)],
             AlertClip="spawn_alert_beep", ShowSeconds=2, EdgeMargin=70)], markers)


def first_run_hints():
    """The first mission's hints (move, look, fire, switch weapon) under the objective line,
    with a SKIP button beside them (not below: the stage's pointers sit under the line on a
    4:3 screen); FirstRunHints shows them once."""
    panel = obj("HintPanel", "hint_panel", [rect((0.5, 1), (0, -235), (900, 80))], [
        obj("Back", components=[rect(position=(-95, 0), size=(710, 70)),
                                image("panel", "#000000a0")]),
        obj("HintText", "hint_text", [rect(position=(-95, 0), size=(690, 60)),
                                      text("", 34, "#ffffff")]),
        obj("SkipButton", "hint_skip_button",
            [rect(position=(360, 0), size=(180, 60)), image("button"),
             comp("Button", onClick=[call("Skip", target="first_run_hints",
                                          component="FirstRunHints")])],
            [obj("Label", components=[rect(size=(180, 60)), text("SKIP", 28, "#1a1a1a")])]),
    ], active=False)
    return obj("FirstRunHints", "first_run_hints", [
        full_screen(),
        comp("FirstRunHints", Controls="touch_controls", Panel="hint_panel",
             HintText="hint_text", HintSeconds=6)], [panel])


def next_level_button():
    """The complete panel's NEXT button, between its restart and menu buttons; the panel's
    NextLevelButton shows it when the chapter's next level is open."""
    return obj("NextButton", "complete_next_button",
               [rect((0.5, 0.5), (0, -260), (260, 90)), image("button", "#3cd070"),
                comp("Button", onClick=[call("PlayNext", target="complete_panel",
                                             component="NextLevelButton")])],
               [obj("Label", components=[rect(size=(260, 90)), text("NEXT", 34, "#1a1a1a")])],
               active=False)


def objective_dialog():
    return obj("ObjectiveDialog", "objective_dialog",
               [rect(size=(900, 140)), image("panel_objective", "#000000b0"),
                comp("LevelObjectScript", ObjectiveText="objective_text",
                     LevelObjectDeactive=["objective_dialog"])],
               [obj("Title", components=[rect(position=(0, 36), size=(860, 44)),
                                         text("OBJECTIVE", 30, "#ffd23c")]),
                obj("ObjectiveText", "objective_text",
                    components=[rect(position=(0, -18), size=(860, 60)), text("", 30)])],
               active=False)


def goal_marks(prefix, title, y):
    """A goal's row on the complete panel: its name, the player's figure against the goal
    (written by the tally) and the met or not-met mark."""
    return obj(title.title() + "Goal", components=[rect(position=(0, y), size=(760, 60))],
               children=[
                   label("Title", title, (-200, 0), (340, 60), 32),
                   label("Figure", "", (130, 0), (240, 60), 36, oid="%s_figure" % prefix,
                         color="#ffd23c"),
                   obj("Met", "%s_met" % prefix,
                       [rect(position=(320, 0), size=(56, 56)), image("mark_done", "#3cd070")],
                       active=False),
                   obj("NotMet", "%s_unmet" % prefix,
                       [rect(position=(320, 0), size=(56, 56)), image("mark_cross", "#d23c3c")]),
               ])


def full_screen():
    """A rectangle over the whole screen, whatever its shape."""
    return comp("UiRect", stretch=True)


def safe_area():
    """The whole screen less its safe-area insets (notches, round corners): the HUD's
    controls anchor to its edges."""
    return comp("UiRect", stretch=True, safeArea=True)


def modal():
    """A panel that covers and blocks what lies under it."""
    return comp("Modal")


def health_readout():
    """Top left: what the figure counts, the health as a whole number and its bar, both
    following the player's damage handler."""
    return [
        label("HealthLabel", "HEALTH", (130, -38), (220, 36), 26, (0, 1), color="#ffffff"),
        obj("HealthText", "hud_health", [
            rect((0, 1), (130, -82), (220, 56)), text("100", 44),
            comp("PlayerHealthDisplay", Player=scene_ref("player"), Figure="hud_health",
                 Bar="hud_health_bar")]),
        obj("HealthBarBack", components=[rect((0, 1), (170, -126), (284, 28)),
                                         image("bar_back", "#000000a0")]),
        obj("HealthBar", "hud_health_bar",
            [rect((0, 1), (170, -126), (280, 24)), image("bar_health", "#d23c3c")]),
    ]


def ammo_readout():
    """Bottom right, left of the fire button: loaded / spare rounds, hidden until the level
    switches the read-out on."""
    return obj("AmmoText", "hud_ammo", [rect((1, 0), (-200, 60), (320, 60)), text("", 40)],
               [label("Label", "AMMO", (-215, 0), (110, 40), 26)], active=False)


def enemy_counter():
    """Under the health: the soldiers of the stage still standing, with its icon and word."""
    return obj("EnemyCounter", "enemy_counter",
               [rect((0, 1), (170, -190), (280, 64)), image("panel_counter", "#000000a0")],
               [obj("Icon", components=[rect(position=(-110, 0), size=(40, 40)),
                                        image("icon_enemy", "#ff3b30")]),
                label("Label", "ENEMIES", (-10, 0), (140, 44), 26),
                obj("Count", "enemy_count",
                    [rect(position=(100, 0), size=(70, 56)), text("0", 40)])],
               active=False)


def canvas():
    """The HUD prefab: the canvas with the HUD, the markers and the objective dialog, the
    touch controls and the pause, failed and complete panels. The chapter writes its name
    on the objective hint (hud_overrides)."""
    tally = comp("Korvane_GameLevelCompleteScript",
                 AccuracyUnComplete="accuracy_unmet", AccuracyComplete="accuracy_met",
                 HeadUnComplete="head_unmet", HeadComplete="head_met",
                 OrbsUnComplete="orbs_unmet", OrbsComplete="orbs_met",
                 LevelRewardMoneyText="reward_text", AccuracyFigureText="accuracy_figure",
                 HeadFigureText="head_figure", OrbsFigureText="orbs_figure")
    panel_rect = rect(size=(1000, 760))
    hud = obj("HUD", "hud", components=[safe_area()], children=[
        obj("PauseButton", "pause_button",
            [rect((1, 1), (-80, -80), (100, 100)), image("icon_pause"),
             comp("Button", onClick=[call("LevelPauseFunction")])]),
    ] + health_readout() + [
        ammo_readout(),
        obj("ObjectiveHint", "objective_hint", [
            rect((0.5, 1), (0, -50), (900, 50)), text("", 30, "#ffd23c"), comp("MissionTitle")]),
    ])
    counter = enemy_counter()
    indicators = obj("Indicators", "indicators", [full_screen()],
                     marker_templates() + [objective_dialog()])
    pause = obj("PausePanel", "pause_panel", [panel_rect, modal(), image("panel", "#101418f0")], [
        label("Title", "PAUSED", (0, 280), font=64),
        button("ResumeButton", "resume_button", "RESUME", (0, 100), "resume"),
        button("RestartButton", "pause_restart_button", "RESTART", (0, -20), "RestartLevel"),
        button("MenuButton", "pause_menu_button", "MAIN MENU", (0, -140), "JumpToMainMenu"),
        obj("EditHudButton", "pause_edit_hud_button",
            [rect((0.5, 0.5), (0, -260), (320, 90)), image("button"),
             comp("Button", onClick=[set_shown("pause_panel", False),
                                     set_shown("touch_controls", True),
                                     set_shown("hud_edit_bar", True),
                                     call("BeginEdit", target="touch_controls",
                                          component="HudEditor")])],
            [obj("Label", components=[rect(size=(320, 90)), text("EDIT HUD", 34, "#1a1a1a")])]),
    ], active=False)
    failed = obj("LevelFailPanel", "fail_panel", [panel_rect, modal(), image("panel", "#2a0c0cf0")], [
        label("Title", "MISSION FAILED", (0, 280), font=64, color="#ff5040"),
        button("RestartButton", "fail_restart_button", "RETRY", (0, 40), "RestartLevel"),
        button("MenuButton", "fail_menu_button", "MAIN MENU", (0, -80), "JumpToMainMenu"),
    ], active=False)
    complete = obj("LevelCompletePanel", "complete_panel",
                   [panel_rect, modal(), image("panel", "#0c2a14f0"), tally,
                    comp("NextLevelButton", Button="complete_next_button")], [
        label("Title", "MISSION COMPLETE", (0, 300), font=64, color="#3cd070"),
        goal_marks("accuracy", "ACCURACY", 170),
        goal_marks("head", "HEADSHOTS", 90),
        goal_marks("orbs", "ORBS", 10),
        label("RewardTitle", "REWARD", (-120, -90), (300, 70), 40),
        label("RewardText", "0", (140, -90), (300, 70), 48, oid="reward_text",
              color="#ffd23c"),
        button("RestartButton", "complete_restart_button", "PLAY AGAIN", (-320, -260),
               "RestartLevel", size=(300, 90)),
        next_level_button(),
        button("MenuButton", "complete_menu_button", "MAIN MENU", (320, -260),
               "JumpToMainMenu", size=(300, 90)),
    ], active=False)
    return obj("Canvas", "canvas", [full_screen()],
               [hud, counter, indicators, spawn_warning(), touch_controls(), first_run_hints(),
                hud_edit_bar(), pause, failed, complete])


def hud_overrides(chapter_index, chapter_name):
    """What a chapter changes in the HUD prefab."""
    overrides = {"objective_hint": {"components": [
        comp("MissionTitle", ChapterName=CHAPTER_TITLES[chapter_index], Chapter=chapter_index)]}}
    price = PANEL_PRICE.get(chapter_index)
    if price is not None:
        # Chapters outside the reward table keep these values.
        overrides["complete_panel"] = {"components": [comp(
            "Korvane_GameLevelCompleteScript", LevelPrice=price, OrbsToCollectTotal=3,
            HeadShotToCollectTotal=3, AccuracyToCollectTotal=50)]}
    if chapter_index == TDM_CHAPTER:
        # Drawn right after the HUD's own elements, under the counter and the panels.
        overrides["hud"] = {"children": [enemy_display()]}
    return overrides


def prefab_use(prefab, overrides):
    path, oid = prefab
    return {"id": oid, "prefab": path, "overrides": overrides}


# ---------------------------------------------------------------------------------------
# Levels
# ---------------------------------------------------------------------------------------

def spawn_route(index):
    """The points a soldier at spawn point `index` walks (see spawn_points)."""
    x = SPAWN_COLUMNS_X[index % len(SPAWN_COLUMNS_X)]
    z = SPAWN_ROWS_Z[index // len(SPAWN_COLUMNS_X)]
    dx = 3 if x < 0 else -3
    return [(x, z), (x + dx, z), (x + dx, z + 3), (x, z + 3)]


def level_root(chapter_index, level, roster, objectives):
    stages = stage_count(level)
    # Level 0 teaches: its one soldier stands where every chapter puts it.
    shift = column_shift(chapter_index, level) if level > 0 else 0
    used = sorted({spawn_index(level, s, k, shift)
                   for s, count in enumerate(stage_slots(level)) for k in range(count)})
    walked = [p for i in used for p in spawn_route(i)]
    stage_objects = []
    for s, slots in enumerate(stage_slots(level)):
        plural = "enemy" if slots == 1 else "enemies"
        stage_objects.append(obj(
            "Stage%d" % (s + 1), "l%02ds%d" % (level, s + 1),
            [comp("levelTriggerObjectScript",
                  TriggerObjText="%s: eliminate %d %s" % (objectives[s], slots, plural),
                  TriggerPointerText="SECTOR " + "ABCDE"[s],
                  TriggerObjectiveText=hud_ref("objective_hint"),
                  OnScreenEnemyIndecators=hud_ref("marker_on"),
                  OffScreenEnemyIndecators=hud_ref("marker_off"),
                  parentOfIndicators=hud_ref("indicators"), LOS=hud_ref("objective_dialog"),
                  EnemyCounter=hud_ref("enemy_count"),
                  CoverAgentSetupObj=[
                      {"spawnPoint": "sp%02d" % spawn_index(level, s, k, shift),
                       "AIWpointsObject": "sp%02d" % spawn_index(level, s, k, shift)}
                      for k in range(slots)])],
            active=False))
    start = PLAYER_STARTS[level % len(PLAYER_STARTS)]
    script = comp("ForestLevelScript", PlayerObject="player",
                  playerspawn="l%02d_start" % level,
                  PlayerController=hud_ref("touch_controls"),
                  enemy=["enemy_" + kind.lower() for kind in level_enemy_types(level, roster)],
                  LevelTriggers=["l%02ds%d" % (level, s + 1) for s in range(stages)],
                  playerCamera=player_ref("player_camera"), LevelCASH=level_cash(level))
    return obj("Level%02d" % level, "level%02d" % level, [script],
               [obj("PlayerSpawn", "l%02d_start" % level, position=list(start)),
                obj("Cover", children=list(cover_layout(chapter_index, level, walked)))] +
               stage_objects, active=False)


def chapter_scene(chapter):
    (index, name, file, ground_colour, sky, ambience, toughness, roster, scenery,
     objectives) = chapter
    levels = [level_root(index, level, roster, objectives) for level in range(LEVELS)]
    music = obj("Music", components=[
        comp("AudioSource", clip=chapter_music(file), loop=True, playWhenEnabled=True,
             volume=MUSIC_VOLUME)])
    manager = obj("LevelManager", "manager", [
        comp("ForestLevelManagerScript", GameLevels=["level%02d" % i for i in range(LEVELS)],
             LevelComplete=hud_ref("complete_panel"), LevelFail=hud_ref("fail_panel"),
             LevelPause=hud_ref("pause_panel"), EnemyCounter=hud_ref("enemy_counter")),
        comp("AudioSource", clip=ambience, loop=True, playWhenEnabled=True,
             volume=AMBIENCE_VOLUME),
    ], [music])
    overview = obj("OverviewCamera", components=[comp("Camera", depth=-1, background=sky)],
                   position=[0, 30, -50], rotation=[30, 0, 0])
    return {
        "name": name,
        "objects": [
            manager,
            overview,
            ground(index, ground_colour),
            spawn_points(),
            templates(index, roster, toughness),
            prefab_use(PLAYER_PREFAB,
                       {"player_camera": {"components": [comp("Camera", background=sky)]}}),
        ] + ([bullet_camera(sky)] if BULLET_CAMERA else []) + [
            prefab_use(HUD_PREFAB, hud_overrides(index, name)),
            obj("Levels", children=levels),
        ],
    }


# ---------------------------------------------------------------------------------------
# Output
# ---------------------------------------------------------------------------------------


def update_build(scenes_dir, wanted):
    """Appends the entries of `wanted` that build.json lacks; existing entries stay."""
    path = os.path.join(scenes_dir, "build.json")
    with open(path, encoding="utf-8") as f:
        build = json.load(f)
    entries = build.setdefault("scenes", [])
    known = {e.get("name") for e in entries}
    added = [{"name": n, "file": f} for n, f in wanted if n not in known]
    if not added:
        return []
    entries.extend(added)
    lines = ['{', '  "scenes": [']
    lines += ["    " + compact(e) + ("," if i + 1 < len(entries) else "")
              for i, e in enumerate(entries)]
    lines += ["  ]", "}"]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    return [e["name"] for e in added]


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description="Writes the six Mission chapter scenes.")
    parser.add_argument("--out", default=os.path.join(root, "scenes"),
                        help="folder to write the scene files into (default: scenes/)")
    parser.add_argument("--facts", action="store_true",
                        help="print the chapter table's index, scene name and file as JSON "
                             "and write nothing (the test suite compares them with the "
                             "game's chapter table)")
    args = parser.parse_args()
    if args.facts:
        print(json.dumps([{"index": c[0], "scene": c[1], "file": c[2]} for c in CHAPTERS]))
        return 0
    scenes_dir = args.out
    os.makedirs(scenes_dir, exist_ok=True)
    written = []
    os.makedirs(os.path.join(scenes_dir, "prefabs"), exist_ok=True)
    for (path, _oid), (name, root_object) in ((PLAYER_PREFAB, ("Player", player())),
                                               (HUD_PREFAB, ("HUD", canvas()))):
        path = os.path.join(scenes_dir, path)
        with open(path, "w", encoding="utf-8") as f:
            f.write(scene_text({"name": name, "objects": [root_object]}))
        written.append(path)
    for chapter in CHAPTERS:
        path = os.path.join(scenes_dir, chapter[2])
        with open(path, "w", encoding="utf-8") as f:
            f.write(scene_text(chapter_scene(chapter)))
        written.append(path)
    # The menu first: the chapters' "back to menu" loads it by name, and the build order
    # puts it right after the start scene.
    added = []
    if os.path.exists(os.path.join(scenes_dir, "build.json")):
        added = update_build(scenes_dir, [MENU_SCENE] + [(c[1], c[2]) for c in CHAPTERS])
    for path in written:
        print("wrote %s (%d bytes)" % (path, os.path.getsize(path)))
    for name in added:
        print("build.json: added \"%s\"" % name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
