#!/usr/bin/env python3
"""Draws the developer build's two mouse cursors (an arrow, and the same arrow pressed) as 32x32 PNGs."""
import struct
import sys
import zlib
from pathlib import Path

SIZE = 32


def inside_arrow(x, y, scale):
    # The arrow's outline: a triangle with its tip at (1, 1), and a short tail down and right.
    x, y = x / scale, y / scale
    head = x >= 1 and y >= 1 and x - 1 <= (y - 1) * 0.62 and y <= 21
    tail = 9 <= y <= 28 and abs((x - 1) - (y - 1) * 0.45 - 3.2) <= 1.9 and y >= 16
    return head or tail


def draw(pressed):
    scale = 0.9 if pressed else 1.0
    fill = (255, 214, 64) if pressed else (250, 250, 246)
    rows = []
    for y in range(SIZE):
        row = bytearray([0])
        for x in range(SIZE):
            if inside_arrow(x + 0.5, y + 0.5, scale):
                edge = not all(
                    inside_arrow(x + 0.5 + dx, y + 0.5 + dy, scale) for dx in (-1, 1) for dy in (-1, 1)
                )
                colour = (24, 24, 30) if edge else fill
                row += bytes(colour) + b"\xff"
            else:
                row += b"\x00\x00\x00\x00"
        rows.append(bytes(row))
    return b"".join(rows)


def png(pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b"")


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "data/presentation/cursors")
    out.mkdir(parents=True, exist_ok=True)
    (out / "cursor_up.png").write_bytes(png(draw(False)))
    (out / "cursor_down.png").write_bytes(png(draw(True)))


if __name__ == "__main__":
    main()
