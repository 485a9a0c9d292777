"""Map pictures (art/map): level markers, small stars, path dots, a balloon and clouds. The
game draws the level number over a marker's middle (white text with a dark shadow)."""

from svg import Svg, lighter, darker, arc_path, num
from style import WHITE, GOLD, shaded, outline
from glyph import Glyph
import icons
import ui
import scenery

MARKER = 128
MARKER_OUTLINE = 6


def badge_base(svg, fill, ink, rim=WHITE):
    svg.circle(64, 70, 54, fill=darker(ink, 0.2), fill_opacity=0.5)
    svg.circle(64, 64, 54, fill=rim, **outline(ink, MARKER_OUTLINE))
    svg.circle(64, 64, 44, fill=svg.radial([(0, lighter(fill, 0.35)), (0.6, fill), (1, darker(fill, 0.2))],
                                           cx=0.38, cy=0.32, r=0.75), **outline(darker(fill, 0.4), 4))
    svg.ellipse(48, 40, 18, 9, fill=WHITE, fill_opacity=0.35, transform="rotate(-30 48 40)")


def padlock(svg, x, y, s):
    with svg.group(f"translate({num(x - 64 * s)} {num(y - 64 * s)}) scale({num(s)})"):
        g = Glyph()
        icons.lock(g)
        g.draw(svg, outline=MARKER_OUTLINE / s * 0.8, shadow=False)


def marker(kind):
    svg = Svg(MARKER, MARKER)
    if kind == "available":
        badge_base(svg, "#4caf50", "#1f5e22")
    elif kind == "completed":
        badge_base(svg, "#f0a92a", "#7a4a0c", "#fff3a8")
    elif kind == "locked":
        badge_base(svg, "#9aa3ad", "#3d434a", "#d5d9de")
        padlock(svg, 64, 64, 0.5)
    else:  # buyable: locked, but can be opened with coins
        badge_base(svg, "#f39c12", "#8f5a06")
        padlock(svg, 64, 60, 0.46)
        ui.coin_shape(svg, 100, 100, 20, 4)
    return svg.text()


def marker_current():
    svg = Svg(MARKER, MARKER, "drawn around a marker of the same size: the next level to play")
    svg.circle(64, 64, 63, fill=svg.radial([(0, WHITE, 0), (0.78, WHITE, 0), (0.86, "#fff3a8", 0.9), (1, GOLD, 0)]))
    for i in range(8):
        a0 = i * 45 + 6
        svg.path(arc_path(64, 64, 59, a0, a0 + 30), fill="none", stroke=WHITE, stroke_width=6, stroke_linecap="round")
    return svg.text()


def star_small():
    svg = Svg(48, 48)
    ui.star_shape(svg, 24, 24, 21, True, 3.5)
    return svg.text()


def path_dot():
    svg = Svg(32, 32)
    svg.ellipse(16, 18, 13, 10, fill="#8a6a48", fill_opacity=0.5)
    svg.ellipse(16, 15, 13, 10, fill=svg.linear([(0, "#fff4d6"), (1, "#e6cfa0")]), **outline("#7a4e2d", 3))
    return svg.text()


def balloon():
    svg = Svg(192, 256)
    ink = "#5a1e12"
    for x1, x2 in ((84, 66), (108, 126)):
        svg.line(x1, 168, x2, 206, stroke="#5a3a22", stroke_width=4)
    svg.path("M70,200 L122,200 L116,240 Q96,248 76,240 Z", fill=shaded(svg, "#b07a45", 0.3, 0.2),
             **outline("#4d2e12", MARKER_OUTLINE))
    svg.line(72, 214, 120, 214, stroke="#7a4e2d", stroke_width=4)
    env = "M96,8 C150,8 180,48 180,90 C180,128 140,150 118,172 L74,172 C52,150 12,128 12,90 C12,48 42,8 96,8 Z"
    svg.path(env, fill="#e74c3c")
    stripes = [("#ffc93c", 0.3), ("#ffffff", 0.0), ("#ffc93c", -0.3)]
    for colour, k in stripes:
        x = 96 + k * 150
        svg.path(f"M96,8 C{num(96 + k * 120)},20 {num(x)},60 {num(x)},96 C{num(x)},130 {num(96 + k * 60)},160 "
                 f"{num(96 + k * 40)},172 L{num(96 + k * 40 + 12)},172 C{num(96 + k * 50 + 12)},160 {num(x + 16)},130 "
                 f"{num(x + 16)},96 C{num(x + 16)},60 {num(96 + k * 100 + 8)},20 96,8 Z", fill=colour)
    svg.path(env, fill=svg.radial([(0, WHITE, 0.35), (0.5, WHITE, 0), (1, "#000000", 0.2)], cx=0.35, cy=0.3, r=0.7))
    svg.path(env, fill="none", **outline(ink, MARKER_OUTLINE))
    svg.rect(72, 164, 48, 12, 5, fill="#b07a45", **outline("#4d2e12", 4))
    return svg.text()


def cloud_picture(variant):
    # A cloud reaches 96 units either side of its centre, 76 above and 30 below, times its scale.
    w, h = {1: (256, 128), 2: (320, 128), 3: (192, 112)}[variant]
    svg = Svg(w, h)
    if variant == 2:
        scenery.cloud(svg, 118, 8 + 76 * 1.0, 1.0)
        scenery.cloud(svg, 236, 8 + 76 * 0.8 + 10, 0.8)
    else:
        s = min((w - 16) / 192, (h - 16) / 106)
        scenery.cloud(svg, w / 2, 8 + 76 * s, s)
    return svg.text()


def pictures():
    out = {f"map/marker_{k}.svg": marker(k) for k in ("available", "completed", "locked", "buyable")}
    out["map/marker_current.svg"] = marker_current()
    out["map/star_small.svg"] = star_small()
    out["map/path_dot.svg"] = path_dot()
    out["map/balloon.svg"] = balloon()
    for v in (1, 2, 3):
        out[f"map/cloud_{v}.svg"] = cloud_picture(v)
    return out
