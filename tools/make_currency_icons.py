#!/usr/bin/env python3
"""Draws the currency icons the labels and rewards show (data/ui/ui/coin.png, token.png, rocket.png) as
48x48 PNGs: a gold coin with a raised rim, a teal token with a star cut in it, and a red rocket."""
import math
import struct
import sys
import zlib
from pathlib import Path

SIZE = 48
SAMPLES = 4  # per axis, for smooth edges


def coin(x, y):
    r = math.hypot(x - 24, y - 24)
    if r > 22:
        return None
    if r > 19:
        return (176, 118, 24)  # the rim
    if r > 16.5:
        return (250, 206, 72)  # the raised ring
    # The face, lit from the top left, with a stamped bar across it.
    shade = 1.0 - 0.25 * ((x - 24) + (y - 24)) / 34
    if abs(y - 24) < 2.2 and abs(x - 24) < 9:
        return (196, 138, 30)
    return tuple(min(255, int(c * shade)) for c in (236, 178, 44))


def inside_star(x, y, r_out, r_in):
    angle = math.atan2(y - 24, x - 24) + math.pi / 2
    r = math.hypot(x - 24, y - 24)
    sector = (angle % (2 * math.pi / 5)) / (2 * math.pi / 5)
    edge = r_in + (r_out - r_in) * abs(1 - 2 * sector)
    return r < edge


def token(x, y):
    r = math.hypot(x - 24, y - 24)
    if r > 22:
        return None
    if r > 19:
        return (22, 96, 110)
    if inside_star(x, y, 13, 6):
        return (236, 250, 248)
    return (48, 170, 182)


def rocket(x, y):
    # A body leaning up and to the right, with a window and two fins.
    u = ((x - 24) + (24 - y)) / math.sqrt(2)  # along the body
    v = ((x - 24) - (24 - y)) / math.sqrt(2)  # across it
    if -14 < u < 10 and abs(v) < 6 - max(0, u - 4) * 1.0:
        if math.hypot(u - 2, v) < 3:
            return (170, 220, 250)
        return (222, 62, 52)
    if -14 < u < -6 and 5 <= abs(v) < 5 + (u + 14) * 0.9:
        return (150, 34, 30)
    if -19 < u <= -14 and abs(v) < 3.5:
        return (250, 190, 60)  # the flame
    return None


def draw(shape):
    rows = []
    for py in range(SIZE):
        row = bytearray([0])
        for px in range(SIZE):
            total = [0, 0, 0]
            hits = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = shape(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
                    if c is not None:
                        hits += 1
                        for i in range(3):
                            total[i] += c[i]
            if hits == 0:
                row += b"\x00\x00\x00\x00"
            else:
                alpha = round(255 * hits / (SAMPLES * SAMPLES))
                row += bytes(t // hits for t in total) + bytes([alpha])
        rows.append(bytes(row))
    return b"".join(rows)


def png(pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b"")


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "data/ui/ui")
    out.mkdir(parents=True, exist_ok=True)
    for name, shape in (("coin", coin), ("token", token), ("rocket", rocket)):
        (out / f"{name}.png").write_bytes(png(draw(shape)))


if __name__ == "__main__":
    main()
