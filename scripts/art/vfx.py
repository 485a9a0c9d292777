"""Particle pictures, white or light grey so that the game tints them with a group's colour."""

import math

from svg import Svg, closed, smooth_closed, star_points, arc_path, num
from style import WHITE

LIGHT = "#e6e6e6"
MID = "#c8c8c8"
SIZE = 128


def spark():
    svg = Svg(SIZE, SIZE)
    svg.circle(64, 64, 60, fill=svg.radial([(0, WHITE, 0.9), (0.35, WHITE, 0.35), (1, WHITE, 0)]))
    svg.path(closed([(64, 2), (72, 56), (126, 64), (72, 72), (64, 126), (56, 72), (2, 64), (56, 56)]), fill=WHITE)
    return svg.text()


def star():
    svg = Svg(SIZE, SIZE)
    outer = star_points(64, 68, 60, 26, 5)
    svg.path(smooth_closed(outer, 0.12), fill=LIGHT, stroke=MID, stroke_width=5, stroke_linejoin="round")
    svg.path(closed(star_points(64, 68, 40, 17, 5)), fill=WHITE)
    return svg.text()


def puff():
    svg = Svg(SIZE, SIZE)
    soft = svg.radial([(0, WHITE, 0.95), (0.6, LIGHT, 0.8), (1, LIGHT, 0)])
    for cx, cy, r in ((44, 74, 34), (84, 74, 34), (64, 50, 36), (64, 84, 30)):
        svg.circle(cx, cy, r, fill=soft)
    return svg.text()


def shard():
    svg = Svg(SIZE, SIZE)
    svg.path(closed([(18, 52), (70, 12), (114, 44), (96, 112), (36, 100)]), fill=MID, stroke="#9a9a9a",
             stroke_width=5, stroke_linejoin="round")
    svg.path(closed([(24, 54), (70, 18), (62, 60)]), fill=WHITE)
    svg.path(closed([(62, 60), (108, 46), (92, 106)]), fill=LIGHT)
    return svg.text()


def ring():
    svg = Svg(SIZE, SIZE)
    svg.circle(64, 64, 62, fill=svg.radial([(0, WHITE, 0), (0.72, WHITE, 0), (0.86, WHITE, 1), (1, WHITE, 0)]))
    return svg.text()


def glow():
    svg = Svg(SIZE, SIZE)
    svg.circle(64, 64, 64, fill=svg.radial([(0, WHITE, 1), (0.3, WHITE, 0.6), (1, WHITE, 0)]))
    return svg.text()


def beam():
    svg = Svg(512, 64)
    svg.path("M0,32 C40,8 80,4 256,4 C432,4 472,8 512,32 C472,56 432,60 256,60 C80,60 40,56 0,32 Z",
             fill=svg.linear([(0, WHITE, 0), (0.3, WHITE, 0.6), (0.5, WHITE, 1), (0.7, WHITE, 0.6), (1, WHITE, 0)]))
    svg.path("M8,32 C60,22 120,20 256,20 C392,20 452,22 504,32 C452,42 392,44 256,44 C120,44 60,42 8,32 Z",
             fill=WHITE)
    return svg.text()


def confetti():
    svg = Svg(64, 64)
    svg.path("M10,20 C24,12 40,14 54,8 L58,30 C44,36 28,34 14,42 Z", fill=LIGHT, stroke=MID, stroke_width=3,
             stroke_linejoin="round")
    svg.path("M10,20 C24,12 40,14 54,8 L56,18 C42,24 26,22 12,30 Z", fill=WHITE)
    return svg.text()


def bubble_pop():
    svg = Svg(SIZE, SIZE)
    for a0, a1 in ((-80, -20), (0, 60), (90, 150), (175, 235)):
        svg.path(arc_path(64, 64, 44, a0, a1), fill="none", stroke=WHITE, stroke_width=7, stroke_linecap="round")
    for i in range(8):
        a = math.radians(i * 45 + 20)
        r = 58 if i % 2 else 54
        svg.circle(64 + r * math.cos(a), 64 + r * math.sin(a), 5 if i % 2 else 3.5, fill=WHITE)
    svg.circle(64, 64, 40, fill=svg.radial([(0, WHITE, 0), (0.8, WHITE, 0.1), (1, WHITE, 0.35)]))
    return svg.text()


def leaf():
    svg = Svg(SIZE, SIZE)
    body = "M14,114 C10,60 50,14 116,12 C118,76 76,118 14,114 Z"
    svg.path(body, fill=LIGHT, stroke=MID, stroke_width=5, stroke_linejoin="round")
    svg.path("M20,108 C50,80 80,50 108,20", fill="none", stroke=WHITE, stroke_width=5, stroke_linecap="round")
    for t, side in ((0.35, 1), (0.5, -1), (0.65, 1)):
        x, y = 20 + 88 * t, 108 - 88 * t
        svg.path(f"M{num(x)},{num(y)} L{num(x + side * 14 + 8)},{num(y + side * 14 - 8)}", stroke=WHITE, stroke_width=4,
                 stroke_linecap="round")
    return svg.text()


def pictures():
    return {
        "vfx/spark.svg": spark(), "vfx/star.svg": star(), "vfx/puff.svg": puff(), "vfx/shard.svg": shard(),
        "vfx/ring.svg": ring(), "vfx/glow.svg": glow(), "vfx/beam.svg": beam(), "vfx/confetti.svg": confetti(),
        "vfx/bubble_pop.svg": bubble_pop(), "vfx/leaf.svg": leaf(),
    }
