#!/usr/bin/env python3
"""Measures the difficulty curve with the built-in pilot and draws it: docs/difficulty.png and
the tables of docs/difficulty.md.

It runs `korvane autoplay --all` for the Mission levels (the casual and the expert pilot) and
`korvane autoplay --all --hunting both` for the hunting levels (casual and expert), over the
seeds given, reads the one line per level those print, and writes:

  - a PNG with two panels: the share of Mission runs won per five levels, one line per
    chapter and a thick one for all chapters (casual), with the expert's share of all
    chapters in grey; and the share of hunting runs won per level, sniper and assault
    (casual), with the expert's in grey;
  - the Markdown tables (share won per chapter and ten levels, per hunting level) on stdout.

Run from the repository:  python3 tools/plot_difficulty.py [--korvane build/korvane]
    [--seeds 1-5] [--jobs 8] [--out docs/difficulty.png]
The PNG is written with the standard library alone (zlib), in a small font of its own.
"""

import argparse
import os
import re
import struct
import subprocess
import sys
import zlib

CHAPTERS = ["rain", "desert", "snow", "forest/city", "sci-fi", "team deathmatch"]
CHAPTER_COLOURS = [(52, 120, 200), (214, 150, 40), (90, 170, 210), (60, 150, 70),
                   (150, 80, 190), (200, 60, 60)]
HUNT_COLOURS = [(200, 110, 40), (60, 130, 190)]
LEVEL_LINE = re.compile(r"^(chapter (\d)|hunting (sniper|assault)) level (\d+) seed (\d+): "
                        r"(won|lost)")


def sweep(korvane, seeds, jobs, skill, hunting):
    args = [korvane, "autoplay", "--all", "--seeds", seeds, "--jobs", str(jobs),
            "--skill", skill]
    if hunting:
        args += ["--hunting", "both"]
    out = subprocess.run(args, check=True, capture_output=True, text=True).stdout
    runs = {}  # (group, level) -> [won, ...]; group is a chapter index or a hunting kind
    for line in out.splitlines():
        m = LEVEL_LINE.match(line)
        if not m:
            continue
        group = int(m.group(2)) if m.group(2) is not None else m.group(3)
        runs.setdefault((group, int(m.group(4))), []).append(m.group(6) == "won")
    return runs


def share(runs, group, levels):
    won = [w for l in levels for w in runs.get((group, l), [])]
    return 100.0 * sum(won) / len(won) if won else None


def share_all(runs, groups, levels):
    won = [w for g in groups for l in levels for w in runs.get((g, l), [])]
    return 100.0 * sum(won) / len(won) if won else None


# ---------------------------------------------------------------------------------------
# A canvas, lines and a 5x7 font
# ---------------------------------------------------------------------------------------

FONT = {
    "0": "01110 10001 10011 10101 11001 10001 01110", "1": "00100 01100 00100 00100 00100 00100 01110",
    "2": "01110 10001 00001 00010 00100 01000 11111", "3": "11110 00001 00001 01110 00001 00001 11110",
    "4": "00010 00110 01010 10010 11111 00010 00010", "5": "11111 10000 11110 00001 00001 10001 01110",
    "6": "00110 01000 10000 11110 10001 10001 01110", "7": "11111 00001 00010 00100 01000 01000 01000",
    "8": "01110 10001 10001 01110 10001 10001 01110", "9": "01110 10001 10001 01111 00001 00010 01100",
    "A": "01110 10001 10001 11111 10001 10001 10001", "B": "11110 10001 10001 11110 10001 10001 11110",
    "C": "01110 10001 10000 10000 10000 10001 01110", "D": "11100 10010 10001 10001 10001 10010 11100",
    "E": "11111 10000 10000 11110 10000 10000 11111", "F": "11111 10000 10000 11110 10000 10000 10000",
    "G": "01110 10001 10000 10111 10001 10001 01111", "H": "10001 10001 10001 11111 10001 10001 10001",
    "I": "01110 00100 00100 00100 00100 00100 01110", "J": "00111 00010 00010 00010 00010 10010 01100",
    "K": "10001 10010 10100 11000 10100 10010 10001", "L": "10000 10000 10000 10000 10000 10000 11111",
    "M": "10001 11011 10101 10101 10001 10001 10001", "N": "10001 10001 11001 10101 10011 10001 10001",
    "O": "01110 10001 10001 10001 10001 10001 01110", "P": "11110 10001 10001 11110 10000 10000 10000",
    "Q": "01110 10001 10001 10001 10101 10010 01101", "R": "11110 10001 10001 11110 10100 10010 10001",
    "S": "01111 10000 10000 01110 00001 00001 11110", "T": "11111 00100 00100 00100 00100 00100 00100",
    "U": "10001 10001 10001 10001 10001 10001 01110", "V": "10001 10001 10001 10001 10001 01010 00100",
    "W": "10001 10001 10001 10101 10101 10101 01010", "X": "10001 10001 01010 00100 01010 10001 10001",
    "Y": "10001 10001 01010 00100 00100 00100 00100", "Z": "11111 00001 00010 00100 01000 10000 11111",
    "%": "11001 11010 00010 00100 01000 01011 10011", "-": "00000 00000 00000 11111 00000 00000 00000",
    "/": "00001 00010 00010 00100 01000 01000 10000", " ": "00000 00000 00000 00000 00000 00000 00000",
    ",": "00000 00000 00000 00000 00110 00100 01000", ".": "00000 00000 00000 00000 00000 01100 01100",
    ":": "00000 01100 01100 00000 01100 01100 00000",
    "(": "00010 00100 01000 01000 01000 00100 00010", ")": "01000 00100 00010 00010 00010 00100 01000",
}


class Canvas:
    def __init__(self, width, height):
        self.w, self.h = width, height
        self.px = bytearray([255] * (width * height * 3))

    def dot(self, x, y, colour):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 3
            self.px[i:i + 3] = bytes(colour)

    def disc(self, x, y, r, colour):
        for dy in range(-r, r + 1):
            for dx in range(-r, r + 1):
                if dx * dx + dy * dy <= r * r:
                    self.dot(x + dx, y + dy, colour)

    def line(self, x0, y0, x1, y1, colour, width=1, dash=0):
        steps = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for s in range(steps + 1):
            if dash and (s // dash) % 2:
                continue
            t = s / steps
            self.disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width // 2, colour)

    def text(self, x, y, words, colour=(30, 30, 30), scale=2):
        for ch in words.upper():
            rows = FONT.get(ch, FONT[" "]).split()
            for ry, row in enumerate(rows):
                for rx, bit in enumerate(row):
                    if bit == "1":
                        for sy in range(scale):
                            for sx in range(scale):
                                self.dot(x + rx * scale + sx, y + ry * scale + sy, colour)
            x += 6 * scale

    def png(self, path):
        raw = b"".join(b"\x00" + bytes(self.px[y * self.w * 3:(y + 1) * self.w * 3])
                       for y in range(self.h))

        def chunk(kind, data):
            return (struct.pack(">I", len(data)) + kind + data +
                    struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff))

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
            f.write(chunk(b"IEND", b""))


def panel(canvas, left, top, width, height, title, labels, series):
    """Axes from 0 to 100 % over the labels, and each series (colour, width, dash, values)."""
    grey = (200, 200, 200)
    canvas.text(left, top - 34, title, scale=2)
    for pct in range(0, 101, 20):
        y = top + height - height * pct / 100
        canvas.line(left, y, left + width, y, grey if pct else (90, 90, 90))
        canvas.text(left - 58, y - 7, "%d%%" % pct)
    canvas.line(left, top, left, top + height, (90, 90, 90))
    step = width / max(1, len(labels) - 1)
    for i, label in enumerate(labels):
        canvas.text(left + i * step - len(label) * 6, top + height + 10, label)
    for colour, lw, dash, values in series:
        points = [(left + i * step, top + height - height * v / 100)
                  for i, v in enumerate(values) if v is not None]
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            canvas.line(x0, y0, x1, y1, colour, lw, dash)
        for x, y in points:
            canvas.disc(x, y, lw // 2 + 2, colour)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--korvane", default=os.path.join(root, "build", "korvane"))
    parser.add_argument("--seeds", default="1-5")
    parser.add_argument("--jobs", type=int, default=8)
    parser.add_argument("--out", default=os.path.join(root, "docs", "difficulty.png"))
    args = parser.parse_args()

    casual = sweep(args.korvane, args.seeds, args.jobs, "casual", False)
    expert = sweep(args.korvane, args.seeds, args.jobs, "expert", False)
    hunt_casual = sweep(args.korvane, args.seeds, args.jobs, "casual", True)
    hunt_expert = sweep(args.korvane, args.seeds, args.jobs, "expert", True)

    fives = [range(f, f + 5) for f in range(0, 40, 5)]
    canvas = Canvas(1600, 760)
    canvas.text(40, 24, "KORVANE DIFFICULTY, SEEDS %s: SHARE OF RUNS WON" % args.seeds, scale=3)
    mission = [(CHAPTER_COLOURS[c], 3, 0, [share(casual, c, b) for b in fives])
               for c in range(len(CHAPTERS))]
    mission.append(((20, 20, 20), 7, 0, [share_all(casual, range(6), b) for b in fives]))
    mission.append(((150, 150, 150), 5, 8, [share_all(expert, range(6), b) for b in fives]))
    panel(canvas, 110, 120, 820, 520, "MISSION, PER FIVE LEVELS",
          ["%d-%d" % (b[0], b[-1]) for b in fives], mission)
    hunting = [(HUNT_COLOURS[i], 5, 0, [share(hunt_casual, k, [l]) for l in range(6)])
               for i, k in enumerate(("sniper", "assault"))]
    hunting.append(((150, 150, 150), 5, 8,
                    [share_all(hunt_expert, ("sniper", "assault"), [l]) for l in range(6)]))
    panel(canvas, 1080, 120, 440, 520, "HUNTING, PER LEVEL", [str(l) for l in range(6)],
          hunting)
    # Legend.
    x, y = 110, 700
    for name, colour in zip(CHAPTERS, CHAPTER_COLOURS):
        canvas.line(x, y + 7, x + 30, y + 7, colour, 3)
        canvas.text(x + 38, y, name)
        x += 60 + 12 * len(name)
    canvas.line(x, y + 7, x + 30, y + 7, (20, 20, 20), 7)
    canvas.text(x + 38, y, "all (casual)")
    canvas.line(x + 230, y + 7, x + 260, y + 7, (150, 150, 150), 5, 8)
    canvas.text(x + 268, y, "expert")
    canvas.line(1080, 740, 1110, 740, HUNT_COLOURS[0], 5)
    canvas.text(1118, 733, "sniper")
    canvas.line(1220, 740, 1250, 740, HUNT_COLOURS[1], 5)
    canvas.text(1258, 733, "assault (casual)")
    canvas.png(args.out)
    print("wrote %s" % args.out, file=sys.stderr)

    def pct(v):
        return "-" if v is None else "%.0f %%" % v

    decades = [("0-4", range(0, 5))] + [("%d-%d" % (d, d + 9), range(d, d + 10))
                                        for d in range(0, 40, 10)] + [("39", [39])]
    print("| levels | " + " | ".join(CHAPTERS) + " | all | expert, all |")
    print("|---" * (len(CHAPTERS) + 3) + "|")
    for name, levels in decades:
        print("| %s | " % name + " | ".join(pct(share(casual, c, levels))
                                           for c in range(len(CHAPTERS))) +
              " | %s | %s |" % (pct(share_all(casual, range(6), levels)),
                                pct(share_all(expert, range(6), levels))))
    print()
    print("| hunting level | sniper | assault | expert, both |")
    print("|---|---|---|---|")
    for l in range(6):
        print("| %d | %s | %s | %s |" % (l, pct(share(hunt_casual, "sniper", [l])),
                                         pct(share(hunt_casual, "assault", [l])),
                                         pct(share_all(hunt_expert, ("sniper", "assault"),
                                                       [l]))))


if __name__ == "__main__":
    main()
