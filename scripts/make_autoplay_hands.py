#!/usr/bin/env python3
"""Draws the automated player's hand images (data/autoplay/hand_up.png, hand_down.png).

A pointing hand, its fingertip at (0.32, 0.96) of the image (the hands' pivot in the game): light with a
dark outline when lifted; pressed, it is drawn a shade darker with a ring where the fingertip touches.
Standard library only: shapes are tested per sub-pixel (4 x 4) for smooth edges.
"""
import math
import os
import struct
import sys
import zlib

SIZE = 64
SS = 4


def rounded_rect(x, y, x0, y0, x1, y1, r):
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r and x0 <= x <= x1 and y0 <= y <= y1


def ellipse(x, y, cx, cy, rx, ry, angle):
    c, s = math.cos(angle), math.sin(angle)
    dx, dy = x - cx, y - cy
    u, v = dx * c + dy * s, -dx * s + dy * c
    return (u / rx) ** 2 + (v / ry) ** 2 <= 1.0


def hand(x, y, grow=0.0):
    g = grow
    return (rounded_rect(x, y, 15 - g, 28 - g, 26 + g, 62 + g, 5.5 + g)          # index finger
            or rounded_rect(x, y, 14 - g, 5 - g, 50 + g, 34 + g, 8 + g)          # palm
            or ellipse(x, y, 32, 33, 6 + g, 5 + g, 0.0)                          # knuckles
            or ellipse(x, y, 40, 32, 5.5 + g, 5 + g, 0.0)
            or ellipse(x, y, 47, 29, 5 + g, 5 + g, 0.0)
            or ellipse(x, y, 11, 20, 4.5 + g, 10 + g, -0.5))                     # thumb


def draw(pressed):
    fill = (236, 200, 164) if pressed else (255, 228, 196)
    line = (52, 36, 30)
    ring = (255, 255, 255)
    tip = (20.5, 61.5)
    rows = []
    for py in range(SIZE - 1, -1, -1):  # PNG rows run top to bottom
        row = bytearray([0])
        for px in range(SIZE):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SS):
                for sx in range(SS):
                    x = px + (sx + 0.5) / SS
                    y = py + (sy + 0.5) / SS
                    colour = None
                    if hand(x, y):
                        colour = fill
                        if 22 < y < 27 and 30 < x < 46:  # a crease across the palm
                            colour = tuple(int(c * 0.9) for c in fill)
                    elif hand(x, y, 2.0):
                        colour = line
                    elif pressed:
                        d = math.hypot(x - tip[0], y - tip[1])
                        if 6.0 <= d <= 8.5 and y < 64:
                            colour = ring
                    if colour:
                        acc[0] += colour[0]
                        acc[1] += colour[1]
                        acc[2] += colour[2]
                        acc[3] += 255
            n = SS * SS
            a = acc[3] / n
            if a > 0:
                row += bytes([int(acc[0] / (acc[3] / 255)), int(acc[1] / (acc[3] / 255)),
                              int(acc[2] / (acc[3] / 255)), int(a)])
            else:
                row += bytes([0, 0, 0, 0])
        rows.append(bytes(row))
    return b"".join(rows)


def png(raw):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "autoplay")
    for name, pressed in (("hand_up.png", False), ("hand_down.png", True)):
        with open(os.path.join(out, name), "wb") as f:
            f.write(png(draw(pressed)))


if __name__ == "__main__":
    main()
