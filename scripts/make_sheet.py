#!/usr/bin/env python3
"""Builds a placeholder sprite sheet from a list of frame names (one a line).

Every frame is a square of the same side, laid out left to right, top to bottom, on a
blank texture. Writes BASE.plist (the frames) and BASE.png (a valid 1-bit grey picture of
the texture's size), so the game and its tests find every frame the list names.

    scripts/make_sheet.py assets/pic/board_frames.txt assets/pic/board_pieces [SIDE]
"""
import math
import struct
import sys
import zlib


def png(width, height):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    row = b"\x00" + b"\x00" * ((width + 7) // 8)
    header = struct.pack(">IIBBBBB", width, height, 1, 0, 0, 0, 0)
    pixels = zlib.compress(row * height, 9)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels)
            + chunk(b"IEND", b""))


def write_sheet(names, base, side, texture):
    """Writes BASE.plist and BASE.png for the frame names; `texture` is the asset path the
    plist names."""
    columns = math.ceil(math.sqrt(len(names)))
    rows = math.ceil(len(names) / columns)
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0"><dict>',
             f"  <key>texture</key><string>{texture}</string>", "  <key>frames</key><dict>"]
    for i, name in enumerate(names):
        x, y = (i % columns) * side, (i // columns) * side
        lines.append(f"    <key>{name}</key><dict><key>x</key><integer>{x}</integer>"
                     f"<key>y</key><integer>{y}</integer><key>width</key><integer>{side}</integer>"
                     f"<key>height</key><integer>{side}</integer></dict>")
    lines += ["  </dict>", "</dict></plist>", ""]
    with open(base + ".plist", "w") as out:
        out.write("\n".join(lines))
    with open(base + ".png", "wb") as out:
        out.write(png(columns * side, rows * side))


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    names = [line.strip() for line in open(sys.argv[1]) if line.strip()]
    base = sys.argv[2]
    side = int(sys.argv[3]) if len(sys.argv) == 4 else 128
    write_sheet(names, base, side, base.split("assets/", 1)[-1] + ".png")


if __name__ == "__main__":
    main()
