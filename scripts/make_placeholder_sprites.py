#!/usr/bin/env python3
"""Writes placeholder pictures of our own into assets/: the two interface atlases (one texture and a
manifest each) and the default card-type frames, as solid-colour PNGs. Deterministic.

    python3 scripts/make_placeholder_sprites.py [assets-folder]
"""
import json
import os
import struct
import sys
import zlib


def png(path, width, height, rgba):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    row = b"\x00" + bytes(rgba) * width
    raw = row * height
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


# atlas name: [(sprite name, colour)]; each sprite is a 64 x 64 cell in one row.
ATLASES = {
    "UI_Mainmenu": [("Other-gold", (230, 180, 40, 255)), ("Other-coin", (200, 160, 60, 255)),
                    ("ProfilePics-default", (90, 120, 200, 255))],
    "UI_Gameplay": [("Other-gold", (230, 180, 40, 255)), ("Other-ball", (200, 40, 40, 255))],
}


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
    for atlas, sprites in ATLASES.items():
        folder = os.path.join(assets, "TP_Atlas")
        png(os.path.join(folder, atlas + ".png"), 64 * len(sprites), 64, sprites[0][1])
        manifest = {"texture": atlas + ".png",
                    "sprites": [{"name": n, "x": 64 * i, "y": 0, "width": 64, "height": 64}
                                for i, (n, _) in enumerate(sprites)]}
        with open(os.path.join(folder, atlas + ".atlas.json"), "w") as out:
            json.dump(manifest, out, indent=2)
            out.write("\n")
    png(os.path.join(assets, "CardTypes", "BG.png"), 180, 260, (40, 70, 50, 255))
    png(os.path.join(assets, "CardTypes", "Top.png"), 180, 60, (220, 220, 220, 255))


if __name__ == "__main__":
    main()
