#!/usr/bin/env python3
"""Writes assets/sounds/NAME.wav for every clip name the game uses.

The names come from the scene files themselves (every .json under scenes/, prefabs
included): the fields that name clips (CLIP_FIELDS below, the fields whose descriptions in
the code are marked as naming clips), wherever their component stands; and from the code's
own list, game/sound/GameClips.h. The music loops (MUSIC below) are composed; every other
name is synthesised by its kind, read from the exact names in KIND_OF_NAME or from keywords
in the name:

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

Names whose sounds come out the same (every click, the same loop under two names) are
written once, under the first of them in name order; the others are listed in
assets/sounds/aliases.txt ("NAME OTHER" a line), which the game's clip bank reads, so that
no sound is shipped twice.

Clips are 22050 Hz mono 16-bit PCM; the music loops are 11025 Hz mono IMA ADPCM (4 bits a
sample, a quarter of PCM's size, which matters in the browser download), decoded by the game
when it loads them. Generation is seeded by the name, so the files are the same on every run.

Run from anywhere:  python3 tools/gen_sounds.py [--check]
--check writes nothing and fails when a clip is missing or differs from what it would write.
--out DIR (as the content test runs every generator) checks the same way: the clips are
content of assets/sounds, not of the scenes folder, and are never rewritten by a test.
--pcm-into DIR writes every compressed clip as the 16-bit PCM it was made from, for the
test that compares the game's decoding with it; assets/sounds is left alone.
"""
import glob
import io
import json
import math
import os
import random
import re
import struct
import sys
import wave
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENES = os.path.join(ROOT, "scenes")
SOUNDS = os.path.join(ROOT, "assets", "sounds")
RATE = 22050
CODE_CLIPS = os.path.join(ROOT, "game", "sound", "GameClips.h")
MUSIC_RATE = 11025

# Component type -> its fields that name clips (kept with the code's namesClip() marks; the
# content test reads the marks themselves and fails on a clip this table misses).
_DIALOG_CLIPS = ("Message", "Text")
_MANAGER_CLIPS = ("mmSound", "gpSound_2", "gpSound", "buttonClick", "levelFail",
                  "levelComplete", "dingSound", "engineSound", "slidingsound", "countdown",
                  "deathsound", "rainSound", "cashCollectSound", "characterSound",
                  "startEngine", "startRace")
CLIP_FIELDS = {
    "AudioSource": ("clip",),
    "AS_HitReceiver": ("HitSound",),
    "Hit_Head": ("Head",),
    "Hit_Body": ("Body",),
    "DamageManager": ("hitsound",),
    "PlayerComponentHandlerScript": ("ColleckSound",),
    "SoundManager_Script": _MANAGER_CLIPS,
    "Level1ManagerScript": ("clickSound",),
    "DialogCreatorObjSecript": _DIALOG_CLIPS,
    "Korvane_DialogCreatorObjScript": _DIALOG_CLIPS,
    "ConversationRunner": _DIALOG_CLIPS,
    "SpawnWarning": ("AlertClip",),
}

# Kinds of names the keywords would get wrong.
KIND_OF_NAME = {
    "hit_confirm": "confirm",
    "hit_taken": "hurt",
    "message_pop": "pop",
    "type_click": "click",
    "level_fail": "fail",
    "level_complete": "pickup",
}

# The music loops: beats per minute, bars (a whole loop is exactly 20 s), root note (MIDI),
# the chord of each bar (degrees of the natural minor scale), and the arrangement's feel.
MUSIC = {
    "menu_music": (96, 8, 45, [0, 5, 3, 4, 0, 5, 3, 6], "calm"),
    "music_menu": (96, 8, 45, [0, 5, 3, 4, 0, 5, 3, 6], "calm"),
    "music_rain": (72, 6, 43, [0, 3, 5, 4, 0, 4], "tense"),
    "music_desert": (120, 10, 50, [0, 6, 5, 6, 0, 6, 3, 4, 0, 4], "drive"),
    "music_snow": (72, 6, 47, [0, 5, 3, 4, 5, 4], "calm"),
    "music_forest": (96, 8, 40, [0, 2, 5, 4, 0, 2, 3, 4], "drive"),
    "music_scifi": (120, 10, 42, [0, 1, 0, 6, 0, 1, 3, 4, 5, 4], "tense"),
    "music_tdm": (120, 10, 45, [0, 0, 5, 5, 3, 3, 4, 4, 0, 4], "drive"),
    "music_hunting": (96, 8, 38, [0, 3, 0, 4, 5, 3, 6, 4], "tense"),
}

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
    if name in MUSIC:
        return "composed"
    if name in KIND_OF_NAME:
        return KIND_OF_NAME[name]
    lower = name.lower()
    for kind, words in KINDS:
        if any(w in lower for w in words):
            return kind
    return "click"


def clip_names_in(value, names):
    if isinstance(value, dict):
        fields = CLIP_FIELDS.get(value.get("type"), ())
        for key, v in value.items():
            if key in fields:
                if isinstance(v, str) and v:
                    names.add(v)
                elif isinstance(v, list):
                    names.update(x for x in v if isinstance(x, str) and x)
            else:
                clip_names_in(v, names)
    elif isinstance(value, list):
        for v in value:
            clip_names_in(v, names)


def code_clip_names():
    with open(CODE_CLIPS, encoding="utf-8") as f:
        return set(re.findall(r'std::string_view \w+ = "([^"]+)";', f.read()))


def scene_clip_names():
    names = code_clip_names()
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
    if kind == "confirm":
        # A short bright double tick: the shot landed.
        out = [0.0] * n(0.12)
        for start, f in ((0.0, 2400), (0.045, 3200)):
            for i in range(n(0.05)):
                t = i / RATE
                out[n(start) + i] += 0.55 * math.sin(2 * math.pi * f * t) * envelope(t, 0.001, 0.012)
        return out
    if kind == "hurt":
        # A dull low thump with a grunt of noise: the player is hit.
        length = n(0.35)
        raw = lowpass(noise(length), 0.06)
        return [0.9 * math.sin(2 * math.pi * (70 + 50 * math.exp(-i / RATE * 20)) * i / RATE) *
                envelope(i / RATE, 0.003, 0.09) + 0.6 * raw[i] * envelope(i / RATE, 0.002, 0.05)
                for i in range(length)]
    if kind == "pop":
        length = n(0.1)
        return [0.5 * math.sin(2 * math.pi * (500 + 900 * i / length) * i / RATE) *
                envelope(i / RATE, 0.002, 0.025) for i in range(length)]
    if kind == "fail":
        out = []
        for f, d in ((440, 0.18), (370, 0.18), (294, 0.4)):
            out += [0.45 * math.sin(2 * math.pi * f * i / RATE) * envelope(i / RATE, 0.005, d / 2)
                    for i in range(n(d))]
        return out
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


# ---------------------------------------------------------------- music

MINOR = [0, 2, 3, 5, 7, 8, 10]


def midi(note):
    return 440.0 * 2 ** ((note - 69) / 12.0)


def add_note(out, start, freq, seconds, amp, attack, decay, harmonics, rate):
    """Adds a note at `start`; what rings past the loop's end wraps round to its start, where
    the loop repeats it, so the seam is as smooth as any other moment."""
    length = len(out)
    w = 2 * math.pi * freq / rate
    for k in range(int(seconds * rate)):
        t = k / rate
        env = (t / attack if t < attack else math.exp(-(t - attack) / decay)) * amp
        out[(start + k) % length] += env * sum(a * math.sin(w * k * h) for h, a in harmonics)


def add_noise_hit(out, start, seconds, amp, decay, smooth, rng, rate):
    length, y = len(out), 0.0
    for k in range(int(seconds * rate)):
        y += smooth * (rng.uniform(-1, 1) - y)
        out[(start + k) % length] += amp * y * math.exp(-k / rate / decay)


def compose(name, rng, rate=MUSIC_RATE):
    """A loop of whole bars in four layers: a held pad, a bass line, an arpeggio and light
    percussion, shaped by the piece's feel (calm, tense or drive)."""
    bpm, bars, root, degrees, feel = MUSIC[name]
    beat = 60.0 / bpm
    bar = 4 * beat
    out = [0.0] * int(round(bars * bar * rate))

    def chord(degree):
        return [root + 12 + MINOR[(degree + i) % 7] + 12 * ((degree + i) // 7) for i in (0, 2, 4)]

    for b, degree in enumerate(degrees):
        at = int(round(b * bar * rate))
        notes = chord(degree)
        for note in notes:  # pad
            add_note(out, at, midi(note), bar * 1.2, 0.06, 0.35 * bar, bar * 0.5,
                     ((1, 1), (2, 0.25), (3, 0.08)), rate)
        bass_beats = (0, 1, 2, 3) if feel == "drive" else (0, 2) if feel == "calm" else (0, 1.5, 3)
        for q in bass_beats:
            add_note(out, at + int(q * beat * rate), midi(notes[0] - 24), beat * 1.6, 0.2, 0.008,
                     beat * 0.6, ((1, 1), (2, 0.45), (3, 0.2)), rate)
        pattern = [0, 1, 2, 1, 0, 2, 1, 2] if feel != "tense" else [2, 0, 1, 0, 2, 0, 1, 2]
        for e, p in enumerate(pattern):  # arpeggio, eighth notes
            if feel == "tense" and e % 2:
                continue
            add_note(out, at + int(e * beat / 2 * rate), midi(notes[p] + 12), beat * 0.8, 0.05,
                     0.004, beat * 0.22, ((1, 1), (3, 0.25)), rate)
        for q in range(4):  # percussion
            qa = at + int(q * beat * rate)
            if feel == "drive" or q % 2 == 0:
                add_note(out, qa, 52, 0.22, 0.32, 0.002, 0.06, ((1, 1),), rate)
            if feel != "calm":
                add_noise_hit(out, qa + int(beat / 2 * rate), 0.07, 0.06, 0.018, 0.7, rng, rate)
            if feel == "tense" and q == 3:
                add_noise_hit(out, qa, 0.3, 0.12, 0.08, 0.08, rng, rate)
    peak = max(abs(x) for x in out) or 1.0
    return [0.7 * x / peak for x in out]


def wav_bytes(samples, rate=RATE):
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(b"".join(struct.pack("<h", s) for s in pcm16(samples)))
    return buffer.getvalue()


# ---------------------------------------------------------------- IMA ADPCM

# The step sizes and step index changes of 4-bit IMA ADPCM.
ADPCM_STEPS = [
    7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 21, 23, 25, 28, 31, 34, 37, 41, 45, 50, 55, 60,
    66, 73, 80, 88, 97, 107, 118, 130, 143, 157, 173, 190, 209, 230, 253, 279, 307, 337, 371,
    408, 449, 494, 544, 598, 658, 724, 796, 876, 963, 1060, 1166, 1282, 1411, 1552, 1707, 1878,
    2066, 2272, 2499, 2749, 3024, 3327, 3660, 4026, 4428, 4871, 5358, 5894, 6484, 7132, 7845,
    8630, 9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086,
    29794, 32767]
ADPCM_INDEX_CHANGE = [-1, -1, -1, -1, 2, 4, 6, 8] * 2
ADPCM_BLOCK = 512  # bytes a block: a 4-byte header, then two samples a byte
ADPCM_BLOCK_SAMPLES = (ADPCM_BLOCK - 4) * 2 + 1


def adpcm_step(predictor, index, nibble):
    """The decoder's next sample and step index after NIBBLE (the game decodes the same)."""
    step = ADPCM_STEPS[index]
    diff = step >> 3
    if nibble & 1:
        diff += step >> 2
    if nibble & 2:
        diff += step >> 1
    if nibble & 4:
        diff += step
    predictor += -diff if nibble & 8 else diff
    predictor = max(-32768, min(32767, predictor))
    index = max(0, min(88, index + ADPCM_INDEX_CHANGE[nibble]))
    return predictor, index


def adpcm_nibble(predictor, index, sample):
    """The nibble whose decoded sample is nearest SAMPLE: the magnitude that the step's
    binary digits give, or one either side of it, whichever lands closer."""
    diff = sample - predictor
    sign = 8 if diff < 0 else 0
    magnitude = min(7, (abs(diff) * 4) // ADPCM_STEPS[index])
    best = None
    for m in (magnitude - 1, magnitude, magnitude + 1):
        if 0 <= m <= 7:
            error = abs(adpcm_step(predictor, index, sign | m)[0] - sample)
            if best is None or error < best[0]:
                best = (error, sign | m)
    return best[1]


def pcm16(samples):
    return [int(round(max(-1, min(1, s)) * 32767)) for s in samples]


def adpcm_wav_bytes(samples, rate):
    """Mono IMA ADPCM WAV (format 0x11) of SAMPLES. Each block starts on the exact sample
    (its header), so a block boundary adds no error; the step index carries over; the last
    block is filled up with silence and the fact chunk gives the true length."""
    pcm = pcm16(samples)
    data = bytearray()
    index = 0
    for start in range(0, len(pcm), ADPCM_BLOCK_SAMPLES):
        block = pcm[start:start + ADPCM_BLOCK_SAMPLES]
        predictor = block[0]
        data += struct.pack("<hBB", predictor, index, 0)
        nibbles = []
        for s in block[1:]:
            nibble = adpcm_nibble(predictor, index, s)
            predictor, index = adpcm_step(predictor, index, nibble)
            nibbles.append(nibble)
        nibbles += [0] * (2 * (ADPCM_BLOCK - 4) - len(nibbles))
        data += bytes(nibbles[i] | nibbles[i + 1] << 4 for i in range(0, len(nibbles), 2))
    fmt = struct.pack("<HHIIHHHH", 0x11, 1, rate, rate * ADPCM_BLOCK // ADPCM_BLOCK_SAMPLES,
                      ADPCM_BLOCK, 4, 2, ADPCM_BLOCK_SAMPLES)
    chunks = (b"fmt " + struct.pack("<I", len(fmt)) + fmt +
              b"fact" + struct.pack("<II", 4, len(pcm)) +
              b"data" + struct.pack("<I", len(data)) + bytes(data))
    return b"RIFF" + struct.pack("<I", 4 + len(chunks)) + b"WAVE" + chunks


def compressed(name):
    """Whether the clip is shipped as ADPCM: the music loops, long, and their PCM barely
    shrinks in the download."""
    return kind_of(name) == "composed"


def clip_samples(name):
    """The clip's samples and rate, and whether it is shipped compressed."""
    rng = random.Random(zlib.crc32(name.encode("utf-8")))
    if compressed(name):
        return compose(name, rng), MUSIC_RATE, True
    return synth(kind_of(name), rng), RATE, False


def clip_bytes(name):
    samples, rate, adpcm = clip_samples(name)
    return adpcm_wav_bytes(samples, rate) if adpcm else wav_bytes(samples, rate)


ALIASES = os.path.join(SOUNDS, "aliases.txt")
ALIASES_HEADER = ("# Clip names that sound as another: NAME OTHER. Written by tools/gen_sounds.py;\n"
                  "# the game reads OTHER.wav for NAME.\n")


def aliases_text(aliases):
    return ALIASES_HEADER + "".join("%s %s\n" % (a, aliases[a]) for a in sorted(aliases))


def main():
    args = sys.argv[1:]
    check = "--check" in args or "--out" in args
    pcm_into = args[args.index("--pcm-into") + 1] if "--pcm-into" in args[:-1] else None
    names = scene_clip_names()
    problems = 0
    os.makedirs(SOUNDS, exist_ok=True)
    first_with = {}  # bytes -> the first name in order that sounds so
    aliases = {}
    for name in names:
        path = os.path.join(SOUNDS, name + ".wav")
        if pcm_into:
            # Only the compressed clips, and by their PCM: the same PCM encodes the same.
            if not compressed(name):
                continue
            samples, rate, _ = clip_samples(name)
            data = wav_bytes(samples, rate)
            if data not in first_with:
                first_with[data] = name
                with open(os.path.join(pcm_into, name + ".wav"), "wb") as f:
                    f.write(data)
            continue
        data = clip_bytes(name)
        if data in first_with:
            aliases[name] = first_with[data]
            if os.path.exists(path):
                if check:
                    print("%s: sounds as %s.wav, so it is not shipped twice (run tools/gen_sounds.py)"
                          % (path, aliases[name]))
                    problems += 1
                else:
                    os.remove(path)
                    print("removed %s (sounds as %s)" % (os.path.relpath(path, ROOT), aliases[name]))
            continue
        first_with[data] = name
        if check:
            if not os.path.exists(path) or open(path, "rb").read() != data:
                print("%s: missing or not what tools/gen_sounds.py writes" % path)
                problems += 1
            continue
        with open(path, "wb") as f:
            f.write(data)
        print("wrote %s (%s, %d bytes)" % (os.path.relpath(path, ROOT), kind_of(name), len(data)))
    text = aliases_text(aliases)
    if pcm_into:
        return 0
    if check:
        if not os.path.exists(ALIASES) or open(ALIASES, encoding="utf-8").read() != text:
            print("%s: missing or not what tools/gen_sounds.py writes" % ALIASES)
            problems += 1
    else:
        with open(ALIASES, "w", encoding="utf-8") as f:
            f.write(text)
        print("wrote %s (%d aliases)" % (os.path.relpath(ALIASES, ROOT), len(aliases)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
