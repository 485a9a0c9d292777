"""The UI's icons: white glyphs on a 128 x 128 box (art/ui/icon_*.svg)."""

import math

from svg import Svg, closed, arc_path
from glyph import Glyph, GLYPH_INK

SIZE = 128


def _icon(build):
    svg = Svg(SIZE, SIZE)
    g = Glyph()
    build(g)
    g.draw(svg)
    return svg.text()


def close(g):
    g.stroke("M36,36 L92,92 M92,36 L36,92", 22)


def pause(g):
    g.fill("rect", x=30, y=24, width=26, height=80, rx=8)
    g.fill("rect", x=72, y=24, width=26, height=80, rx=8)


def play(g):
    g.fill("path", d="M40,22 Q40,14 48,18 L106,56 Q114,64 106,72 L48,110 Q40,114 40,106 Z")


def next_(g):
    g.fill("path", d="M24,26 Q24,18 31,22 L74,56 Q80,64 74,72 L31,106 Q24,110 24,102 Z")
    g.fill("rect", x=84, y=24, width=20, height=80, rx=7)


def back(g):
    g.fill("path", d="M16,64 L58,24 L58,48 L104,48 Q112,48 112,56 L112,72 Q112,80 104,80 L58,80 L58,104 Z")


def restart(g):
    g.stroke(arc_path(64, 66, 36, -40, 250), 18)
    g.fill("path", d=closed([(74, 12), (112, 36), (74, 58)]))


def home(g):
    g.fill("path", d="M64,14 L118,60 L104,60 L104,110 L76,110 L76,80 L52,80 L52,110 L24,110 L24,60 L10,60 Z")


def gear_path(cx, cy, outer, inner, teeth):
    points = []
    for i in range(teeth * 4):
        a = math.radians(i * 360 / (teeth * 4) - 90 + 360 / (teeth * 8))
        r = outer if (i % 4) in (1, 2) else inner
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return closed(points)


def settings(g):
    g.fill("path", d=gear_path(64, 64, 54, 40, 8))
    g.detail("circle", cx=64, cy=64, r=16, fill=GLYPH_INK)


def _note(g, slash=False):
    g.fill("ellipse", cx=40, cy=96, rx=18, ry=14, transform="rotate(-20 40 96)")
    g.fill("ellipse", cx=92, cy=84, rx=18, ry=14, transform="rotate(-20 92 84)")
    g.fill("path", d="M48,96 L48,30 L108,16 L108,84 L98,84 L98,32 L58,42 L58,96 Z")
    if slash:
        g.detail("path", d="M18,18 L112,112", stroke=GLYPH_INK, stroke_width=24, stroke_linecap="round")
        g.detail("path", d="M18,18 L112,112", stroke="#ffffff", stroke_width=12, stroke_linecap="round")


def music(g):
    _note(g)


def music_off(g):
    _note(g, True)


def _speaker(g):
    g.fill("path", d="M14,46 L40,46 L70,18 L70,110 L40,82 L14,82 Z")


def sound(g):
    _speaker(g)
    g.stroke(arc_path(70, 64, 22, -50, 50), 10)
    g.stroke(arc_path(70, 64, 42, -50, 50), 10)


def sound_off(g):
    _speaker(g)
    g.stroke("M86,46 L118,78 M118,46 L86,78", 12)


def info(g):
    g.fill("circle", cx=64, cy=24, r=14)
    g.fill("path", d="M44,48 L76,48 L76,98 L88,98 L88,116 L40,116 L40,98 L52,98 L52,66 L44,66 Z")


def plus(g):
    g.stroke("M64,22 L64,106 M22,64 L106,64", 24)


def check(g):
    g.stroke("M22,66 L52,96 L106,34", 22)


def lock(g):
    g.stroke("M40,58 L40,44 C40,16 88,16 88,44 L88,58", 14)
    g.fill("rect", x=22, y=54, width=84, height=62, rx=14)
    g.detail("path", fill=GLYPH_INK, d="M64,72 C72,72 76,82 70,88 L72,100 L56,100 L58,88 C52,82 56,72 64,72 Z")


def ad(g):
    g.fill("rect", x=8, y=30, width=82, height=68, rx=14)
    g.fill("path", d="M92,54 L120,36 L120,92 L92,74 Z")
    g.detail("path", fill=GLYPH_INK, d="M38,46 L66,64 L38,82 Z", stroke=GLYPH_INK, stroke_width=4,
             stroke_linejoin="round")


def gift(g):
    g.fill("rect", x=14, y=50, width=100, height=26, rx=6)
    g.fill("rect", x=22, y=74, width=84, height=44, rx=6)
    g.fill("path", d="M64,50 C46,20 20,28 30,44 C36,52 52,52 64,50 Z")
    g.fill("path", d="M64,50 C82,20 108,28 98,44 C92,52 76,52 64,50 Z")
    g.detail("rect", x=58, y=50, width=12, height=68, fill="#e74c3c")
    g.detail("rect", x=14, y=56, width=100, height=10, fill="#e74c3c")


def language(g):
    g.fill("circle", cx=64, cy=64, r=52)
    ink = GLYPH_INK
    g.detail("ellipse", cx=64, cy=64, rx=22, ry=50, fill="none", stroke=ink, stroke_width=6)
    g.detail("path", d="M16,46 L112,46 M16,82 L112,82 M64,14 L64,114", fill="none", stroke=ink, stroke_width=6)


def shop(g):
    g.stroke("M8,24 L26,24 L40,84 L100,84", 12)
    g.fill("path", d="M30,36 L116,36 L104,74 L40,74 Z")
    g.fill("circle", cx=48, cy=104, r=12)
    g.fill("circle", cx=94, cy=104, r=12)


ICONS = {
    "close": close, "pause": pause, "settings": settings, "play": play, "restart": restart, "next": next_,
    "home": home, "back": back, "music": music, "music_off": music_off, "sound": sound, "sound_off": sound_off,
    "info": info, "plus": plus, "check": check, "lock": lock, "ad": ad, "gift": gift, "language": language,
    "shop": shop,
}


def pictures():
    return {f"ui/icon_{name}.svg": _icon(build) for name, build in ICONS.items()}
