#!/usr/bin/env python3
"""Writes the placeholder sounds: short mono tones, 16-bit at 22050 Hz, a few kilobytes each.

Run from the repository root: python3 tools/make_tones.py  (rewrites assets/Sounds/*.wav)
"""
import math
import struct
import wave
from pathlib import Path

RATE = 22050
OUT = Path(__file__).resolve().parent.parent / "assets" / "Sounds"

# name: (list of (frequency Hz, seconds), loudness); a list of notes plays them one after another.
TONES = {
    "Click": ([(1200, 0.04)], 0.5),
    "Pop": ([(660, 0.06), (990, 0.06)], 0.6),
    "Coin": ([(988, 0.07), (1319, 0.18)], 0.5),
    "Win": ([(523, 0.12), (659, 0.12), (784, 0.12), (1047, 0.25)], 0.5),
    "Lose": ([(392, 0.15), (330, 0.15), (262, 0.3)], 0.5),
    "Hit": ([(140, 0.1)], 0.8),
    "Whoosh": ([(300, 0.2)], 0.3),
}


def note(frequency, seconds, loudness):
    count = int(RATE * seconds)
    fade = max(1, int(RATE * 0.01))
    for i in range(count):
        # A short fade at both ends keeps the tone from clicking.
        envelope = min(1.0, i / fade, (count - 1 - i) / fade)
        yield loudness * envelope * math.sin(2 * math.pi * frequency * i / RATE)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, (notes, loudness) in TONES.items():
        samples = [s for f, t in notes for s in note(f, t, loudness)]
        with wave.open(str(OUT / f"{name}.wav"), "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(b"".join(struct.pack("<h", int(s * 32767)) for s in samples))
        print(f"{name}.wav: {len(samples) / RATE:.2f} s")


if __name__ == "__main__":
    main()
