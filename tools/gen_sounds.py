#!/usr/bin/env python3
"""Writes assets/sounds/NAME.wav for every clip name the scenes use.

The names come from the scene files themselves (every .json under scenes/, prefabs
included): the "clip" of every AudioSource, and every text field of any other component
whose field name speaks of a sound ("sound", "clip", "music", "audio" in any case), except
the animation clips of Animation and Animator. Each name is synthesised by its kind, read
from keywords in the name:

  gunshot    shot, gun, fire, rifle, pistol, shoot, bullet
  reload     reload, magazine, ammo
  hit        hit, impact, hurt, damage, death, die, pain
  footstep   step, foot, walk, run
  explosion  explo, grenade, blast, boom, bomb
  pickup     pickup, orb, collect, cash, coin, ding, reward
  click      click, button, tap, select, ui, menu, swipe
  beep       countdown, beep, timer, start
  engine     engine, motor, plane, aeroplane, hover
  music loops, by scene kind: rain, wind/desert/snow, birds/forest, hum/scifi,
             arena/tdm, and any other loop/music/theme/ambience name
Unknown names get a short click, so that nothing a scene names is ever missing.

Clips are 22050 Hz, mono, 16-bit PCM: small enough to commit, read by the game as they
are. Generation is seeded by the name, so the files are the same on every run.

Run from anywhere:  python3 tools/gen_sounds.py [--check]
--check writes nothing and fails when a clip is missing or differs from what it would write.
"""
import glob
import io
import json
import math
import os
import random
import struct
import sys
import wave
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENES = os.path.join(ROOT, "scenes")
SOUNDS = os.path.join(ROOT, "assets", "sounds")
RATE = 22050
SOUND_WORDS = ("sound", "clip", "music", "audio")
ANIMATION_TYPES = ("Animation", "Animator")

KINDS = [
    ("gunshot", ("shot", "gun", "fire", "rifle", "pistol", "shoot", "bullet")),
    ("reload", ("reload", "magazine", "ammo")),
    ("explosion", ("explo", "grenade", "blast", "boom", "bomb")),
    ("hit", ("hit", "impact", "hurt", "damage", "death", "die", "pain")),
    ("footstep", ("step", "foot", "walk", "run")),
    ("pickup", ("pickup", "orb", "collect", "cash", "coin", "ding", "reward")),
    ("click", ("click", "button", "tap", "select", "ui", "menu", "swipe")),
    ("beep", ("countdown", "beep", "timer", "start")),
    ("engine", ("engine", "motor", "plane", "hover")),
    ("rain", ("rain",)),
    ("wind", ("wind", "desert", "snow")),
    ("birds", ("bird", "forest")),
    ("hum", ("hum", "scifi", "sci_fi")),
    ("arena", ("arena", "tdm")),
    ("music", ("loop", "music", "theme", "ambien", "song")),
]


def kind_of(name):
    lower = name.lower()
    for kind, words in KINDS:
        if any(w in lower for w in words):
            return kind
    return "click"


def clip_names_in(value, names, component_type=None):
    if isinstance(value, dict):
        ctype = value.get("type", component_type)
        for key, v in value.items():
            keyl = key.lower()
            soundish = any(w in keyl for w in SOUND_WORDS) and ctype not in ANIMATION_TYPES
            if soundish and isinstance(v, str) and v:
                names.add(v)
            elif soundish and isinstance(v, list) and all(isinstance(x, str) for x in v):
                names.update(x for x in v if x)
            else:
                clip_names_in(v, names, ctype)
    elif isinstance(value, list):
        for v in value:
            clip_names_in(v, names, component_type)


def scene_clip_names():
    names = set()
    for path in sorted(glob.glob(os.path.join(SCENES, "**", "*.json"), recursive=True)):
        with open(path, encoding="utf-8") as f:
            clip_names_in(json.load(f), names)
    return sorted(n for n in names if n != "" and "/" not in n and "\\" not in n and not n.startswith("."))


# ---------------------------------------------------------------- synthesis

def envelope(t, attack, decay):
    if t < attack:
        return t / attack
    return math.exp(-(t - attack) / decay)


def lowpass(samples, amount):
    out, y = [], 0.0
    for s in samples:
        y += amount * (s - y)
        out.append(y)
    return out


def synth(kind, rng):
    n = lambda seconds: int(seconds * RATE)
    noise = lambda count: [rng.uniform(-1, 1) for _ in range(count)]
    if kind == "gunshot":
        length = n(0.35)
        raw = lowpass(noise(length), 0.35)
        return [0.95 * raw[i] * envelope(i / RATE, 0.002, 0.06) +
                0.5 * math.sin(2 * math.pi * 90 * i / RATE) * envelope(i / RATE, 0.001, 0.05)
                for i in range(length)]
    if kind == "explosion":
        length = n(1.2)
        raw = lowpass(noise(length), 0.08)
        return [min(1, 2.5 * raw[i] * envelope(i / RATE, 0.01, 0.35)) for i in range(length)]
    if kind == "reload":
        out = [0.0] * n(0.5)
        for start in (0.02, 0.28):
            for i in range(n(0.06)):
                t = i / RATE
                out[n(start) + i] += 0.7 * rng.uniform(-1, 1) * envelope(t, 0.001, 0.012) + \
                    0.3 * math.sin(2 * math.pi * 1800 * t) * envelope(t, 0.001, 0.01)
        return out
    if kind == "hit":
        length = n(0.2)
        raw = lowpass(noise(length), 0.2)
        return [0.8 * raw[i] * envelope(i / RATE, 0.001, 0.04) +
                0.4 * math.sin(2 * math.pi * 160 * i / RATE) * envelope(i / RATE, 0.001, 0.06)
                for i in range(length)]
    if kind == "footstep":
        length = n(0.15)
        raw = lowpass(noise(length), 0.1)
        return [0.6 * raw[i] * envelope(i / RATE, 0.003, 0.03) for i in range(length)]
    if kind == "pickup":
        out = []
        for f, d in ((880, 0.08), (1320, 0.14)):
            out += [0.5 * math.sin(2 * math.pi * f * i / RATE) * envelope(i / RATE, 0.003, d / 2)
                    for i in range(n(d))]
        return out
    if kind == "beep":
        return [0.5 * math.sin(2 * math.pi * 1000 * i / RATE) * (1 if i < n(0.15) else 0)
                for i in range(n(0.2))]
    if kind == "engine":
        return [0.4 * (math.sin(2 * math.pi * 55 * i / RATE) + 0.5 * math.sin(2 * math.pi * 110 * i / RATE))
                * (0.8 + 0.2 * math.sin(2 * math.pi * 8 * i / RATE)) for i in range(n(1.0))]
    if kind in ("rain", "wind", "birds", "hum", "arena", "music"):
        return loop(kind, rng)
    # click
    return [0.6 * math.sin(2 * math.pi * 1500 * i / RATE) * envelope(i / RATE, 0.0005, 0.008)
            for i in range(n(0.05))]


def loop(kind, rng):
    """Two seconds that repeat without a seam (every part is whole periods long)."""
    length = 2 * RATE
    t = [i / RATE for i in range(length)]
    if kind == "rain":
        raw = lowpass([rng.uniform(-1, 1) for _ in range(length)], 0.5)
        out = [0.25 * s for s in raw]
        for _ in range(60):
            at = rng.randrange(length)
            for k in range(200):
                out[(at + k) % length] += 0.2 * rng.uniform(-1, 1) * math.exp(-k / 40)
        return out
    if kind == "wind":
        raw = lowpass([rng.uniform(-1, 1) for _ in range(length)], 0.03)
        return [1.5 * raw[i] * (0.6 + 0.4 * math.sin(2 * math.pi * 0.5 * t[i])) for i in range(length)]
    if kind == "birds":
        out = [0.0] * length
        for _ in range(6):
            at, f = rng.randrange(length), rng.uniform(2500, 4000)
            for k in range(int(0.12 * RATE)):
                tk = k / RATE
                out[(at + k) % length] += 0.3 * math.sin(2 * math.pi * (f + 1500 * math.sin(40 * tk)) * tk) * \
                    envelope(tk, 0.01, 0.04)
        return out
    if kind == "hum":
        return [0.3 * math.sin(2 * math.pi * 60 * x) + 0.15 * math.sin(2 * math.pi * 90 * x) *
                math.sin(2 * math.pi * 0.5 * x) for x in t]
    if kind == "arena":
        out = [0.0] * length
        for beat in range(8):
            at = beat * length // 8
            for k in range(int(0.15 * RATE)):
                tk = k / RATE
                out[at + k] += 0.6 * math.sin(2 * math.pi * (60 + 80 * math.exp(-tk * 30)) * tk) * envelope(tk, 0.002, 0.05)
        return out
    # music: a soft chord that swells twice
    return [0.12 * sum(math.sin(2 * math.pi * f * x) for f in (220, 277, 330)) *
            (0.6 + 0.4 * math.sin(2 * math.pi * 1 * x)) for x in t]


def wav_bytes(samples):
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(max(-1, min(1, s)) * 32767))) for s in samples))
    return buffer.getvalue()


def clip_bytes(name):
    return wav_bytes(synth(kind_of(name), random.Random(zlib.crc32(name.encode("utf-8")))))


def main():
    check = "--check" in sys.argv[1:]
    names = scene_clip_names()
    problems = 0
    os.makedirs(SOUNDS, exist_ok=True)
    for name in names:
        path = os.path.join(SOUNDS, name + ".wav")
        data = clip_bytes(name)
        if check:
            if not os.path.exists(path) or open(path, "rb").read() != data:
                print("%s: missing or not what tools/gen_sounds.py writes" % path)
                problems += 1
            continue
        with open(path, "wb") as f:
            f.write(data)
        print("wrote %s (%s, %d bytes)" % (os.path.relpath(path, ROOT), kind_of(name), len(data)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
