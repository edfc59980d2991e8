#!/usr/bin/env python3
"""Writes the scenes at the front of the game and the two prefabs the menu scene uses.

- scenes/korvane_consent.json, "KorvaneConsent" (build position 0): the backdrop, the consent
  panel "/Canvas/TermsPanel" with its "YesButton" and "NoButton", the consent manager, the
  remote-settings reader and the analytics events. A returning player passes on after 1.5 s.
- scenes/korvane_intro.json, "KorvaneIntro": two cutscene players (camera shots, and the
  end of the cutscene that leads to the menu), the typed conversation of CONVERSATION
  between two characters with its message-row templates and portraits, and the skip control
  that appears after 3.8 s.
- scenes/prefabs/sound_manager.json: root "SoundManager" with SoundManager_Script, its clip
  names (CLIPS) and its five child audio sources (music, unused, effects, level result,
  rain). The scene that uses it sets the manager's toggles and sliders (`music`, `sound`,
  `volumeSilder`, `musicSilder`) on the instance.
- scenes/prefabs/privacy_consent.json: root "PrivacyConsent" with UserConsentManager, its
  privacy button (shown in any scene but the first) and its own consent panel.

Every UI object carries its rectangle, colour, sprite name and text. The building blocks and
the file layout are those of gen_chapter_scenes.py.

Run from anywhere:  python3 tools/gen_front_scenes.py [--out OUT_DIR | OUT_DIR]
The files are rewritten; scenes/build.json gets "KorvaneConsent" at position 0 (in place of
a scene that is not part of the game) and "KorvaneIntro" after the existing entries. With
OUT_DIR everything, build.json included, is written there instead (the tests compare it with
scenes/).
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_chapter_scenes import (comp, compact, image, obj, rect, scene_text,  # noqa: E402
                                text, visual)

# ---------------------------------------------------------------------------------------
# The table
# ---------------------------------------------------------------------------------------

CONSENT_SCENE = ("KorvaneConsent", "korvane_consent.json")
INTRO_SCENE = ("KorvaneIntro", "korvane_intro.json")
REPLACED_AT_FRONT = ("EngineDemo",)  # entries that leave position 0 for the consent scene

SCREEN = (1920, 1080)

CONSENT_TITLE = "Your privacy"
CONSENT_TEXT = ("Korvane is free to play because of advertising. With your consent, our "
                "advertising partners may show you ads based on your interests. Without it, "
                "the ads you see are not personalised. You can change your answer at any "
                "time with the privacy button in the main menu.")
YES_LABEL = "YES, I AGREE"
NO_LABEL = "NO, THANKS"

# The sound manager's clips by field; the audio files carry these names.
CLIPS = {
    "mmSound": "music_menu",
    "gpSound_2": "music_gameplay_2",
    "gpSound": "music_gameplay",
    "buttonClick": "ui_click",
    "levelFail": "level_fail",
    "levelComplete": "level_complete",
    "dingSound": "ui_ding",
    "engineSound": "engine_loop",
    "slidingsound": "ui_slide",
    "countdown": "countdown_beep",
    "deathsound": "player_death",
    "rainSound": "rain_loop",
    "cashCollectSound": "cash_collect",
    "characterSound": "character_select",
    "startEngine": "engine_start",
    "startRace": "race_start",
}
# Child sources by position: name, clip, clip length (s), loop.
SOURCES = [
    ("Music", "music_menu", 96.0, True),
    ("Spare", "", 1.0, False),
    ("Effects", "ui_click", 0.3, False),
    ("LevelResult", "level_complete", 3.0, False),
    ("Rain", "rain_loop", 30.0, True),
]

INTRO_MUSIC = ("music_intro", 60.0)
CHAT_MESSAGE_CLIP = "chat_message"
CHAT_TYPE_CLIP = "chat_type"

SPEAKERS = {
    0: ("Commander Hale", "portrait_commander", "#c8d2dc"),
    1: ("Sergeant Ivo", "portrait_sergeant", "#e0c8a0"),
}
# (MessageNumber, text): 1 speaks on the right, 0 on the left.
CONVERSATION = [
    (0, "Ivo, the border outposts went dark an hour ago."),
    (1, "The militia? They swore the ceasefire would hold."),
    (0, "It didn't. They hold the harbour, the desert road and the snow pass."),
    (1, "Then we take them back, one sector at a time."),
    (0, "Draw your gear at the depot. Every mission pays, and cash buys better weapons."),
    (1, "Understood. Moving out."),
]

# Timing of the conversation runner and the intro manager (seconds).
START_DELAY = 1.0
MESSAGE_DELAY = 2.0
CHARACTER_DELAY = 0.08
END_DELAY = 2.0
AFTER_CONVERSATION = 1.5  # the cutscene's end, after the conversation has ended

# Camera shots of the cutscene: (time, camera index shown).
SHOTS = [(0.0, 0), (9.0, 1), (18.0, 0), (27.0, 1)]
CAMERAS = [
    ("ShotConvoy", [0, 6, -24], [14, 0, 0]),
    ("ShotRidge", [-18, 4, 6], [8, 70, 0]),
]


def conversation_seconds():
    """From the intro's start to the runner's end call."""
    t = START_DELAY
    for _, message in CONVERSATION:
        t += MESSAGE_DELAY + CHARACTER_DELAY * len(message)
    return t + END_DELAY


# ---------------------------------------------------------------------------------------
# Building blocks
# ---------------------------------------------------------------------------------------

def bind(target, operation, component="", argument=None):
    b = {"target": target, "component": component, "operation": operation}
    if argument is not None:
        b["argument"] = argument
    return b


def ui_button(name, oid, label_text, position, bindings, size=(420, 110), sprite="button",
              colour="#ffffff", anchor=(0.5, 0.5), active=True, label_colour="#1a1a1a"):
    return obj(name, oid, [rect(anchor, position, size), image(sprite, colour),
                           comp("Button", onClick=bindings)],
               [obj("Label", components=[rect(size=size), text(label_text, 36, label_colour)])],
               active=active)


def ui_label(name, value, position, size, font, colour="#ffffff", anchor=(0.5, 0.5), oid=None):
    return obj(name, oid, [rect(anchor, position, size), text(value, font, colour)])


def consent_panel(manager_id, oid="terms"):
    """The consent panel, hidden until the consent manager shows it."""
    return obj("TermsPanel", oid, [rect(size=(1280, 760)), comp("Modal"),
                                   image("panel_consent", "#1c2733")], [
        ui_label("Title", CONSENT_TITLE, (0, 290), (1100, 90), 60),
        ui_label("Body", CONSENT_TEXT, (0, 60), (1100, 330), 34, "#d5dde5"),
        ui_button("YesButton", None, YES_LABEL, (230, -250),
                  [bind(manager_id, "OnClickYes", "UserConsentManager")],
                  sprite="button_green", colour="#5fbf6a"),
        ui_button("NoButton", None, NO_LABEL, (-230, -250),
                  [bind(manager_id, "OnClickNo", "UserConsentManager")],
                  sprite="button_grey", colour="#9aa4ae"),
    ], active=False)


def privacy_button(panel_id, oid="privacy"):
    """Top left, under the menu's player badge and above its panels (shown in later scenes)."""
    return ui_button("PrivacyButton", oid, "PRIVACY", (130, -140),
                     [bind(panel_id, "SetShown", "SceneObject", True)], size=(220, 56),
                     sprite="button_small", colour="#d5dde5", anchor=(0, 1), active=False)


# ---------------------------------------------------------------------------------------
# Scenes and prefabs
# ---------------------------------------------------------------------------------------

def consent_scene():
    return {
        "name": CONSENT_SCENE[0],
        "objects": [
            obj("Main Camera", components=[comp("Camera", background="#0e141b")],
                tag="MainCamera", position=[0, 1, -10]),
            obj("Canvas", components=[comp("UiRect", stretch=True)], children=[
                obj("Background", "background",
                    [comp("UiRect", stretch=True), image("consent_background", "#16202a")], [
                        ui_label("Logo", "KORVANE", (0, 140), (1200, 180), 120),
                        # Below the consent panel, clear of it.
                        ui_label("Loading", "Loading...", (0, -470), (600, 60), 36, "#9fb0c0"),
                    ]),
                consent_panel("consent"),
                privacy_button("terms"),
            ]),
            obj("ConsentManager", "consent", [
                comp("UserConsentManager", TermsPanel="terms", PrivacyButton="privacy",
                     Background="background"),
            ]),
            obj("RemoteConfig", components=[comp("RemoteConfig_FB_Script")]),
            obj("Analytics", components=[comp("Analytics")]),
        ],
    }


def privacy_prefab():
    return {
        "name": "PrivacyConsent",
        "objects": [
            # It fills the canvas it is put on: the button and panel sit on that canvas.
            obj("PrivacyConsent", "consent", [
                comp("UiRect", stretch=True, safeArea=True),
                comp("UserConsentManager", TermsPanel="terms", PrivacyButton="privacy",
                     Background=None),
            ], [
                privacy_button("terms"),
                consent_panel("consent"),
            ]),
        ],
    }


def sound_prefab():
    manager = comp("SoundManager_Script", **CLIPS)
    children = [obj(name, components=[comp("AudioSource", clip=clip, clipLength=length,
                                           loop=loop, playWhenEnabled=False)])
                for name, clip, length, loop in SOURCES]
    return {"name": "SoundManager", "objects": [obj("SoundManager", components=[manager],
                                                    children=children)]}


def message_row(name, oid, side, sprite, colour):
    """A row template: the portrait on the speaker's side, the name and the typed text."""
    x = -1 if side == "left" else 1
    return obj(name, oid, [rect(size=(1100, 150)), image(sprite, colour),
                           comp("messageRowSetterScript", Name=oid + "_name",
                                Message=oid + "_text", Character=oid + "_face")], [
        obj("Portrait", oid + "_face", [rect(position=(x * 470, 0), size=(120, 120)),
                                        image("portrait_blank")]),
        obj("Name", oid + "_name", [rect(position=(x * -60, 45), size=(800, 40)),
                                    text("", 28, "#f0c060")]),
        obj("Message", oid + "_text", [rect(position=(x * -60, -20), size=(800, 80)),
                                       text("", 30, "#ffffff")]),
    ], active=False)


def intro_scene():
    end_time = round(conversation_seconds() + AFTER_CONVERSATION, 3)
    camera_cues = []
    for time, shown in SHOTS:
        for i, (name, _, _) in enumerate(CAMERAS):
            camera_cues.append({"time": time, "action": bind("cam%d" % i, "SetShown",
                                                             "SceneObject", i == shown)})
    cameras = [obj(name, "cam%d" % i, [comp("Camera", background="#2a3440")],
                   tag="MainCamera" if i == 0 else None, position=pos, rotation=rot,
                   active=(i == 0))
               for i, (name, pos, rot) in enumerate(CAMERAS)]
    messages = [{"Message": m, "name": SPEAKERS[n][0], "MessageNumber": n}
                for n, m in CONVERSATION]
    return {
        "name": INTRO_SCENE[0],
        "objects": cameras + [
            obj("Scenery", children=[
                obj("Ground", components=[visual("box", (120, 0.2, 120), "#4a5240")]),
                obj("Road", components=[visual("box", (8, 0.25, 120), "#3a3a3a")]),
                obj("Truck", components=[visual("box", (2.6, 2.4, 6), "#556b2f")],
                    position=[0, 1.2, 0]),
                obj("Jeep", components=[visual("box", (2, 1.6, 4), "#6b6b3a")],
                    position=[0, 0.8, -10]),
                obj("Ridge", components=[visual("sphere", (30, 10, 30), "#5e6650")],
                    position=[-30, 0, 20]),
            ]),
            obj("Cutscene", children=[
                obj("CameraTrack", "cameraTrack", [comp(
                    "CutscenePlayer", timeline="intro_cameras", duration=end_time,
                    cues=camera_cues)]),
                obj("EndTrack", "endTrack", [comp(
                    "CutscenePlayer", timeline="intro_end", duration=end_time,
                    cues=[{"time": end_time, "action": bind("introEnd", "JumpToMenu",
                                                             "Korvane_IntroLevelEndScript")}])]),
            ]),
            obj("IntroMusic", components=[comp("AudioSource", clip=INTRO_MUSIC[0],
                                               clipLength=INTRO_MUSIC[1], loop=True,
                                               volume=0.5)]),
            obj("Canvas", components=[rect(size=SCREEN)], children=[
                obj("ChatPanel", components=[rect((0.5, 0), (0, 330), (1240, 600)),
                                             image("chat_panel", "#101820c0")], children=[
                    ui_label("Header", "INCOMING TRANSMISSION", (0, 265), (1100, 50), 32,
                             "#f0c060"),
                    obj("Content", "content", [rect(position=(0, -30), size=(1180, 500)),
                                               comp("VerticalStack", spacing=12,
                                                    padding=10, fromBottom=True)]),
                ]),
                obj("Portraits", children=[
                    obj("Commander", "char1", [rect(size=(120, 120)),
                                               image(SPEAKERS[0][1], SPEAKERS[0][2])]),
                    obj("Sergeant", "char2", [rect(size=(120, 120)),
                                              image(SPEAKERS[1][1], SPEAKERS[1][2])]),
                ], active=False),
                message_row("LeftMessageRow", "leftRow", "left", "chat_bubble_left",
                            "#2c3e50"),
                message_row("RightMessageRow", "rightRow", "right", "chat_bubble_right",
                            "#3d5a40"),
                ui_button("SkipButton", "skip", "SKIP", (-170, -80),
                          [bind("scenes", "SkipButtonEvent",
                                "Korvane_GameSceneManagerScript"),
                           bind("introEnd", "JumpToMenu", "Korvane_IntroLevelEndScript")],
                          size=(260, 90), sprite="button_small", colour="#d5dde5",
                          anchor=(1, 1), active=False),
            ]),
            obj("GameSceneManager", "scenes", [comp(
                "Korvane_GameSceneManagerScript",
                playableDirectors=["cameraTrack", "endTrack"],
                MC1=[{"MC1": messages}], DCOS="dialog")]),
            obj("DialogCreator", "dialog", [
                comp("AudioSource", clip=CHAT_TYPE_CLIP, clipLength=0.05, playWhenEnabled=False),
                comp("Korvane_DialogCreatorObjScript", RightMessageObj="rightRow",
                     LeftMessageObj="leftRow", contentToSetTo="content", char1="char1",
                     char2="char2", Message=CHAT_MESSAGE_CLIP, Text=CHAT_TYPE_CLIP),
            ]),
            obj("IntroEnd", "introEnd", [comp("Korvane_IntroLevelEndScript", SkipButton="skip")]),
        ],
    }


# ---------------------------------------------------------------------------------------
# Output
# ---------------------------------------------------------------------------------------

def update_build(scenes_dir, out_dir):
    """The consent scene at position 0, the intro after the existing entries."""
    with open(os.path.join(scenes_dir, "build.json"), encoding="utf-8") as f:
        entries = json.load(f).get("scenes", [])
    consent = {"name": CONSENT_SCENE[0], "file": CONSENT_SCENE[1]}
    entries = [e for e in entries if e.get("name") != CONSENT_SCENE[0]]
    if entries and entries[0].get("name") in REPLACED_AT_FRONT:
        entries[0] = consent
    else:
        entries.insert(0, consent)
    if not any(e.get("name") == INTRO_SCENE[0] for e in entries):
        entries.append({"name": INTRO_SCENE[0], "file": INTRO_SCENE[1]})
    lines = ['{', '  "scenes": [']
    lines += ["    " + compact(e) + ("," if i + 1 < len(entries) else "")
              for i, e in enumerate(entries)]
    lines += ["  ]", "}"]
    with open(os.path.join(out_dir, "build.json"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main(argv):
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    scenes_dir = os.path.join(root, "scenes")
    parser = argparse.ArgumentParser(description="Writes the consent and intro scenes.")
    parser.add_argument("out_dir", nargs="?", help="folder to write into (as --out)")
    parser.add_argument("--out", help="folder to write into (default: scenes/)")
    args = parser.parse_args(argv[1:])
    out_dir = os.path.abspath(args.out or args.out_dir or scenes_dir)
    outputs = [
        (CONSENT_SCENE[1], consent_scene()),
        (INTRO_SCENE[1], intro_scene()),
        ("prefabs/sound_manager.json", sound_prefab()),
        ("prefabs/privacy_consent.json", privacy_prefab()),
    ]
    os.makedirs(os.path.join(out_dir, "prefabs"), exist_ok=True)
    for name, scene in outputs:
        path = os.path.join(out_dir, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(scene_text(scene))
        print("wrote %s (%d bytes)" % (os.path.relpath(path, root), os.path.getsize(path)))
    update_build(scenes_dir, out_dir)
    print("build.json: %s at 0, %s listed" % (CONSENT_SCENE[0], INTRO_SCENE[0]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
