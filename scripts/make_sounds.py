#!/usr/bin/env python3
"""Writes the game's sound clips (small synthesized tones, 16-bit mono 22050 Hz) and the sound table
into assets/Sounds/. Deterministic: running it again gives the same bytes.

    python3 scripts/make_sounds.py [assets-folder]
"""
import json
import math
import os
import struct
import sys
import wave

RATE = 22050

# name: (notes as (frequency Hz, seconds), kind, loop)
SOUNDS = {
    "ButtonClick": ([(1400, 0.04)], "sfx", False),
    "Mainmenu": ([(262, 0.4), (330, 0.4), (392, 0.4), (330, 0.4)], "music", True),
    "Gameplay": ([(196, 0.3), (247, 0.3), (294, 0.3), (247, 0.3), (220, 0.6)], "music", True),
    "MatchWin": ([(523, 0.15), (659, 0.15), (784, 0.3)], "sfx", False),
    "MatchLost": ([(392, 0.2), (330, 0.2), (262, 0.4)], "sfx", False),
    "MatchDraw": ([(440, 0.2), (440, 0.2)], "sfx", False),
    "CardClash": ([(180, 0.08), (90, 0.12)], "sfx", False),
    "Wicket": ([(880, 0.1), (440, 0.25)], "sfx", False),
    "Four": ([(587, 0.12), (740, 0.2)], "sfx", False),
    "Six": ([(587, 0.1), (740, 0.1), (880, 0.25)], "sfx", False),
    "Countdown": ([(1000, 0.08)], "sfx", False),
}


def samples(notes):
    out = []
    for frequency, seconds in notes:
        count = int(RATE * seconds)
        fade = max(1, int(RATE * 0.01))
        for i in range(count):
            envelope = min(1.0, i / fade, (count - i) / fade)
            out.append(int(12000 * envelope * math.sin(2 * math.pi * frequency * i / RATE)))
    return out


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
    folder = os.path.join(assets, "Sounds")
    os.makedirs(folder, exist_ok=True)
    table = []
    for name, (notes, kind, loop) in SOUNDS.items():
        with wave.open(os.path.join(folder, name + ".wav"), "wb") as clip:
            clip.setnchannels(1)
            clip.setsampwidth(2)
            clip.setframerate(RATE)
            clip.writeframes(b"".join(struct.pack("<h", s) for s in samples(notes)))
        table.append({"audioName": name, "audioClip": "Sounds/" + name, "issfx": kind == "sfx",
                      "ismusic": kind == "music", "loop": loop, "volume": 1.0, "pitch": 1.0})
    with open(os.path.join(folder, "AudioAssetManager.json"), "w") as out:
        json.dump({"AudioClips": table}, out, indent=2)
        out.write("\n")


if __name__ == "__main__":
    main()
