"""UI pictures (art/ui): panels, ribbons, buttons, currency, boosters, HUD boxes, progress bars,
shop packs, the spin wheel, daily reward cards and the title backdrop. Sliced pictures say
their borders in a comment at their top (in the picture's own pixels)."""

import math

from svg import Svg, lighter, darker, closed, smooth_closed, round_rect_path, star_points, num
from style import CREAM, BROWN, WHITE, GOLD, GOLD_DARK, BUTTONS, shaded, shine, outline
import blocks

UI_OUTLINE = 6          # outlines of UI pieces, as wide on screen as a block's
PANEL_BORDER = 64
BUTTON_BORDER = 44
HEADER_BORDER = 112


def panel():
    svg = Svg(256, 256, f"sliced: border {PANEL_BORDER} px on every side")
    svg.path(round_rect_path(4, 8, 248, 244, 48), fill=darker(BROWN, 0.2))
    svg.path(round_rect_path(4, 4, 248, 240, 48), fill=BROWN)
    svg.path(round_rect_path(16, 16, 224, 216, 38), fill=svg.linear([(0, lighter(CREAM, 0.5)), (0.12, CREAM),
                                                                       (1, CREAM)], user=True, y1=16, y2=232))
    svg.path(round_rect_path(16, 16, 224, 216, 38), fill="none", stroke=darker(CREAM, 0.12), stroke_width=4)
    svg.path(round_rect_path(4, 4, 248, 240, 48), fill="none", stroke=darker(BROWN, 0.35), stroke_width=UI_OUTLINE)
    return svg.text()


def panel_header():
    svg = Svg(512, 128, f"sliced: border left {HEADER_BORDER} px, right {HEADER_BORDER} px, top 0, bottom 0")
    ribbon, ink = "#d9822b", "#7a3f12"
    for side in (1, -1):
        x0 = 6 if side > 0 else 506
        tail = [(x0, 40), (x0 + side * 78, 40), (x0 + side * 78, 112), (x0, 112), (x0 + side * 26, 76)]
        svg.path(closed(tail), fill=darker(ribbon, 0.22), **outline(ink, UI_OUTLINE))
        fold = [(x0 + side * 56, 96), (x0 + side * 86, 112), (x0 + side * 86, 96)]
        svg.path(closed(fold), fill=darker(ribbon, 0.45), **outline(ink, UI_OUTLINE))
    svg.path("M56,18 L456,18 L456,96 L56,96 Z", fill=svg.linear([(0, lighter(ribbon, 0.3)), (0.5, ribbon),
                                                                   (1, darker(ribbon, 0.1))], user=True, y1=18, y2=96),
             **outline(ink, UI_OUTLINE))
    svg.path("M62,30 L450,30", stroke=lighter(ribbon, 0.55), stroke_width=5, stroke_linecap="round")
    svg.path("M62,86 L450,86", stroke=darker(ribbon, 0.18), stroke_width=4, stroke_linecap="round")
    return svg.text()


def button(colour):
    fill, ink = BUTTONS[colour]
    svg = Svg(240, 112, f"sliced: border {BUTTON_BORDER} px on every side")
    svg.path(round_rect_path(4, 10, 232, 98, 40), fill=darker(fill, 0.35))
    body = round_rect_path(4, 4, 232, 94, 40)
    svg.path(body, fill=svg.linear([(0, lighter(fill, 0.25)), (1, darker(fill, 0.08))], user=True, y1=4, y2=98))
    svg.path(round_rect_path(16, 12, 208, 34, 17), fill=WHITE, fill_opacity=0.28)
    svg.path(round_rect_path(4, 4, 232, 104, 40), fill="none", stroke=ink, stroke_width=UI_OUTLINE)
    return svg.text()


def round_button(colour):
    fill, ink = BUTTONS[colour]
    svg = Svg(128, 128)
    svg.circle(64, 68, 58, fill=darker(fill, 0.35))
    svg.circle(64, 62, 56, fill=svg.linear([(0, lighter(fill, 0.25)), (1, darker(fill, 0.08))]))
    svg.ellipse(64, 34, 36, 18, fill=WHITE, fill_opacity=0.28)
    svg.path("M6,64 A58,58 0 0 1 122,64 L122,68 A58,58 0 0 1 6,68 Z", fill="none", stroke=ink, stroke_width=UI_OUTLINE)
    return svg.text()


def coin_shape(svg, cx, cy, r, sw=UI_OUTLINE):
    svg.circle(cx, cy + r * 0.1, r, fill=GOLD_DARK, **outline("#7a4a0c", sw))
    svg.circle(cx, cy, r, fill=svg.radial([(0, "#fff3a8"), (0.5, GOLD), (1, "#e8a21c")], cx=0.36, cy=0.3, r=0.8),
               **outline("#7a4a0c", sw))
    svg.circle(cx, cy, r * 0.72, fill="none", stroke="#e39a1a", stroke_width=sw)
    # An acorn stamped in the middle.
    k = r / 50
    svg.path(f"M{num(cx - 16 * k)},{num(cy - 2 * k)} C{num(cx - 16 * k)},{num(cy + 14 * k)} {num(cx - 6 * k)},{num(cy + 22 * k)} "
             f"{num(cx)},{num(cy + 26 * k)} C{num(cx + 6 * k)},{num(cy + 22 * k)} {num(cx + 16 * k)},{num(cy + 14 * k)} "
             f"{num(cx + 16 * k)},{num(cy - 2 * k)} Z", fill="#e39a1a")
    svg.path(f"M{num(cx - 20 * k)},{num(cy - 2 * k)} C{num(cx - 20 * k)},{num(cy - 16 * k)} {num(cx - 10 * k)},{num(cy - 20 * k)} "
             f"{num(cx)},{num(cy - 20 * k)} C{num(cx + 10 * k)},{num(cy - 20 * k)} {num(cx + 20 * k)},{num(cy - 16 * k)} "
             f"{num(cx + 20 * k)},{num(cy - 2 * k)} Z", fill="#c97f10")
    svg.ellipse(cx - r * 0.38, cy - r * 0.42, r * 0.22, r * 0.12, fill=WHITE, fill_opacity=0.7,
                transform=f"rotate(-35 {num(cx - r * 0.38)} {num(cy - r * 0.42)})")


def coin():
    svg = Svg(128, 128)
    coin_shape(svg, 64, 60, 54)
    return svg.text()


HEART = "M64,116 C40,96 8,74 8,44 C8,22 24,10 40,10 C52,10 60,18 64,26 C68,18 76,10 88,10 C104,10 120,22 120,44 C120,74 88,96 64,116 Z"


def heart(full=True):
    svg = Svg(128, 128)
    if full:
        svg.path(HEART, fill=svg.radial([(0, "#ff8a8a"), (0.55, "#e74c3c"), (1, "#b8281c")], cx=0.36, cy=0.3, r=0.8),
                 **outline("#6e1a10", UI_OUTLINE))
        shine(svg, 38, 36, 16, 9, -40, 0.7)
    else:
        svg.path(HEART, fill="#5a3a28", fill_opacity=0.45, **outline("#4a2e1a", UI_OUTLINE))
    return svg.text()


def star_shape(svg, cx, cy, r, full=True, sw=UI_OUTLINE):
    pts = star_points(cx, cy + r * 0.06, r, r * 0.5, 5)
    d = smooth_closed(pts, 0.12)
    if full:
        svg.path(d, fill=svg.radial([(0, "#fff6b0"), (0.5, GOLD), (1, "#e89a18")], cx=0.4, cy=0.35, r=0.7),
                 **outline(GOLD_DARK if sw < 6 else "#8a5208", sw))
        svg.path(closed([(cx, cy - r * 0.66), (cx - r * 0.16, cy - r * 0.1), (cx - r * 0.5, cy - r * 0.06)]), fill=WHITE,
                 fill_opacity=0.55)
    else:
        svg.path(d, fill="#5a3a28", fill_opacity=0.45, **outline("#4a2e1a", sw))


def star(full=True):
    svg = Svg(128, 128)
    star_shape(svg, 64, 64, 60, full)
    return svg.text()


def booster_hammer():
    svg = Svg(128, 128)
    ink = "#4d2e12"
    with svg.group("rotate(-35 64 64)"):
        svg.rect(56, 50, 16, 72, 7, fill=svg.linear([(0, "#e0a868"), (1, "#a86a34")], x2=1, y2=0), **outline(ink, UI_OUTLINE))
        svg.rect(22, 14, 84, 44, 12, fill=shaded(svg, "#b07a45", 0.35, 0.25), **outline(ink, UI_OUTLINE))
        for x in (30, 90):
            svg.rect(x, 12, 10, 48, 4, fill="#c9ced8", **outline(ink, 4))
    svg.path(closed(star_points(104, 100, 18, 7, 4)), fill=GOLD, **outline(GOLD_DARK, 3))
    return svg.text()


def booster_blockswap():
    svg = Svg(128, 128)
    for x, y, group in ((8, 8, "red"), (72, 72, "blue")):
        with svg.group(f"translate({x} {y}) scale(0.1875)"):
            blocks.ANIMALS[blocks.GROUPS[group][0]](svg, blocks.GROUPS[group][1], blocks.GROUPS[group][2],
                                                   UI_OUTLINE / 0.1875 * 0.8)
    ink = "#1f5e22"
    for d, head in (("M70,30 C96,30 100,44 100,64", [(88, 60), (100, 80), (112, 60)]),
                    ("M58,98 C32,98 28,84 28,64", [(16, 68), (28, 48), (40, 68)])):
        svg.path(d, fill="none", stroke=ink, stroke_width=20, stroke_linecap="round")
        svg.path(closed(head), fill="#4caf50", **outline(ink, UI_OUTLINE))
        svg.path(d, fill="none", stroke="#4caf50", stroke_width=9, stroke_linecap="round")
    return svg.text()


def booster_spikebomb():
    svg = Svg(128, 128)
    with svg.group("scale(0.5)"):
        blocks.spike_bomb_drawing(svg, UI_OUTLINE / 0.5)
    return svg.text()


def booster_blockcolor():
    svg = Svg(128, 128)
    ink = "#4d2e12"
    colours = ["#e4572e", "#f5c518", "#5bb450", "#3f7fd1", "#8e5bc7", "#f28fb5"]
    palette = "M64,10 C100,10 122,34 122,62 C122,84 104,88 92,84 C80,80 74,90 80,100 C86,112 76,120 62,120 C30,120 6,96 6,64 C6,34 30,10 64,10 Z"
    svg.path(palette, fill=shaded(svg, "#f2d2a2", 0.4, 0.15), **outline(ink, UI_OUTLINE))
    for (x, y), colour in zip(((36, 40), (62, 28), (90, 38), (26, 70), (38, 98), (100, 62)), colours):
        svg.circle(x, y, 11, fill=colour, **outline(darker(colour, 0.45), 4))
    with svg.group("rotate(38 80 84)"):
        svg.rect(74, 62, 14, 60, 6, fill="#c98b4a", **outline(ink, 5))
        svg.rect(72, 48, 18, 18, 3, fill="#c9ced8", **outline(ink, 5))
        svg.path("M72,50 C72,34 81,24 81,18 C81,24 90,34 90,50 Z", fill="#8e5bc7", **outline(ink, 5))
    return svg.text()


def box(width, height, border, title_band=False):
    svg = Svg(width, height, f"sliced: border {border} px on every side")
    r = border * 0.7
    svg.path(round_rect_path(4, 8, width - 8, height - 10, r), fill=darker(BROWN, 0.2))
    svg.path(round_rect_path(4, 4, width - 8, height - 10, r), fill=BROWN)
    svg.path(round_rect_path(14, 14, width - 28, height - 30, r * 0.7), fill=svg.linear(
        [(0, darker(CREAM, 0.06)), (0.25, CREAM), (1, lighter(CREAM, 0.4))], user=True, y1=14, y2=height - 16))
    svg.path(round_rect_path(4, 4, width - 8, height - 10, r), fill="none", stroke=darker(BROWN, 0.35),
             stroke_width=UI_OUTLINE)
    return svg.text()


def moves_box():
    svg = Svg(256, 256)
    ink = darker(BROWN, 0.35)
    for side in (1, -1):
        leaf = [(128, 40), (128 + side * 40, 4), (128 + side * 96, 14), (128 + side * 58, 44)]
        svg.path(smooth_closed(leaf, 0.8), fill="#6fbf4a", **outline("#2f5a1e", UI_OUTLINE))
    svg.circle(128, 140, 110, fill=darker(BROWN, 0.2))
    svg.circle(128, 134, 110, fill=BROWN, **outline(ink, UI_OUTLINE))
    svg.circle(128, 134, 92, fill=svg.radial([(0, lighter(CREAM, 0.6)), (0.7, CREAM), (1, darker(CREAM, 0.08))],
                                             cx=0.4, cy=0.35, r=0.7))
    svg.circle(128, 134, 92, fill="none", stroke=darker(CREAM, 0.15), stroke_width=4)
    return svg.text()


def progress_bg():
    svg = Svg(512, 64, "sliced: border left 32 px, right 32 px, top 0, bottom 0")
    svg.path(round_rect_path(3, 3, 506, 58, 29), fill=darker(BROWN, 0.3), **outline(darker(BROWN, 0.55), UI_OUTLINE))
    svg.path(round_rect_path(9, 9, 494, 46, 23), fill=svg.linear([(0, "#2a170b"), (1, "#5a3a22")]))
    return svg.text()


def progress_fill():
    svg = Svg(512, 64, "sliced: border left 32 px, right 32 px, top 0, bottom 0; sits inside progress_bg at the same size")
    fill = "#7ccf4a"
    svg.path(round_rect_path(10, 10, 492, 44, 22), fill=svg.linear([(0, lighter(fill, 0.35)), (0.5, fill),
                                                                     (1, darker(fill, 0.2))]))
    svg.path(round_rect_path(22, 15, 468, 12, 6), fill=WHITE, fill_opacity=0.45)
    svg.path(round_rect_path(10, 10, 492, 44, 22), fill="none", stroke=darker(fill, 0.45), stroke_width=4)
    return svg.text()


def badge():
    svg = Svg(64, 64)
    svg.circle(32, 32, 28, fill=svg.linear([(0, "#ff7a6a"), (1, "#d63a2a")]), stroke=WHITE, stroke_width=UI_OUTLINE)
    svg.ellipse(26, 18, 10, 5, fill=WHITE, fill_opacity=0.4)
    return svg.text()


def coin_stack(svg, x, y, count, r=34):
    for i in range(count):
        cy = y - i * 12
        svg.ellipse(x, cy + 6, r, r * 0.42, fill=GOLD_DARK, **outline("#7a4a0c", UI_OUTLINE))
        svg.ellipse(x, cy, r, r * 0.42, fill=svg.linear([(0, "#fff3a8"), (1, GOLD)]), **outline("#7a4a0c", UI_OUTLINE))


def coin_pack(level):
    svg = Svg(256, 256)
    if level == 1:
        coin_stack(svg, 104, 214, 4, 58)
        coin_shape(svg, 160, 150, 58)
    elif level == 2:
        coin_stack(svg, 70, 206, 6, 50)
        coin_stack(svg, 186, 206, 8, 50)
        coin_stack(svg, 128, 230, 3, 54)
        coin_shape(svg, 120, 110, 50)
    elif level == 3:
        ink = "#4d2e12"
        bag = "M70,86 C30,120 22,232 128,236 C234,232 226,120 186,86 Z"
        svg.path(bag, fill=shaded(svg, "#c9925a", 0.3, 0.25), **outline(ink, UI_OUTLINE))
        svg.path("M84,90 C70,60 96,50 108,66 C116,40 140,40 148,66 C160,50 186,60 172,90 Z",
                 fill=shaded(svg, "#b58050", 0.25, 0.2), **outline(ink, UI_OUTLINE))
        svg.rect(76, 82, 104, 18, 9, fill="#e74c3c", **outline("#7a1f14", UI_OUTLINE))
        coin_shape(svg, 128, 166, 44)
        for x, y in ((70, 56), (190, 50)):
            coin_shape(svg, x, y, 24, 5)
    else:
        ink = "#4d2e12"
        wood = "#a8703f"
        svg.path("M26,128 L230,128 L222,234 L34,234 Z", fill=shaded(svg, wood, 0.25, 0.25), **outline(ink, UI_OUTLINE))
        for x, y, r in ((70, 118, 30), (118, 100, 34), (170, 110, 32), (206, 126, 24), (92, 84, 26), (146, 76, 28)):
            coin_shape(svg, x, y, r, 5)
        svg.path("M26,128 L230,128 L230,150 L26,150 Z", fill=darker(wood, 0.1), **outline(ink, UI_OUTLINE))
        for x in (40, 204):
            svg.rect(x - 8, 128, 24, 106, 4, fill="#ffc93c", **outline(GOLD_DARK, 5))
        svg.rect(112, 140, 32, 40, 8, fill="#ffc93c", **outline(GOLD_DARK, 5))
        svg.circle(128, 156, 6, fill=ink)
        for x, y in ((34, 60), (222, 44), (128, 30)):
            svg.path(closed(star_points(x, y, 16, 6, 4)), fill=WHITE, stroke=GOLD, stroke_width=3, stroke_linejoin="round")
    return svg.text()


def heart_pack():
    svg = Svg(256, 256)
    for x, y, s in ((70, 120, 0.8), (186, 120, 0.8), (128, 140, 1.15)):
        with svg.group(f"translate({num(x - 64 * s)} {num(y - 64 * s)}) scale({num(s)})"):
            svg.path(HEART, fill=svg.radial([(0, "#ff8a8a"), (0.55, "#e74c3c"), (1, "#b8281c")], cx=0.36, cy=0.3, r=0.8),
                     **outline("#6e1a10", UI_OUTLINE / s))
            shine(svg, 38, 36, 16, 9, -40, 0.7)
    for x, y in ((40, 50), (216, 60)):
        svg.path(closed(star_points(x, y, 18, 7, 4)), fill=WHITE, stroke=GOLD, stroke_width=3, stroke_linejoin="round")
    return svg.text()


WHEEL_COLOURS = ["#e74c3c", "#f39c12", "#f5c518", "#4caf50", "#3f8fe0", "#8e5bc7", "#f28fb5", "#26a69a"]


def wheel():
    """Slice i spans from (i * 45 - 22.5) to (i * 45 + 22.5) degrees clockwise from the top."""
    svg = Svg(512, 512, "8 slices; slice i is centred i * 45 degrees clockwise from the top")
    cx = cy = 256
    ink = "#4d2e12"
    svg.circle(cx, cy + 6, 250, fill=darker(BROWN, 0.3))
    svg.circle(cx, cy, 250, fill=shaded(svg, "#a8703f", 0.3, 0.3), **outline(ink, UI_OUTLINE))
    r = 214
    for i, colour in enumerate(WHEEL_COLOURS):
        a0 = math.radians(-90 + i * 45 - 22.5)
        a1 = math.radians(-90 + i * 45 + 22.5)
        d = (f"M{cx},{cy} L{num(cx + r * math.cos(a0))},{num(cy + r * math.sin(a0))} "
             f"A{r},{r} 0 0 1 {num(cx + r * math.cos(a1))},{num(cy + r * math.sin(a1))} Z")
        svg.path(d, fill=colour)
        r2 = r * 0.92
        d2 = (f"M{num(cx + r2 * math.cos(a0 + 0.04))},{num(cy + r2 * math.sin(a0 + 0.04))} "
              f"A{num(r2)},{num(r2)} 0 0 1 {num(cx + r2 * math.cos(a1 - 0.04))},{num(cy + r2 * math.sin(a1 - 0.04))}")
        svg.path(d2, fill="none", stroke=WHITE, stroke_width=10, stroke_opacity=0.35, stroke_linecap="round")
    for i in range(8):
        a = math.radians(-90 + i * 45 - 22.5)
        svg.line(cx, cy, cx + r * math.cos(a), cy + r * math.sin(a), stroke=WHITE, stroke_width=8)
    svg.circle(cx, cy, r, fill="none", stroke=ink, stroke_width=UI_OUTLINE)
    for i in range(16):
        a = math.radians(-90 + i * 22.5)
        x, y = cx + 232 * math.cos(a), cy + 232 * math.sin(a)
        svg.circle(x, y, 9, fill="#fff3a8" if i % 2 == 0 else WHITE, **outline(GOLD_DARK, 3))
    svg.circle(cx, cy, 256, fill=svg.radial([(0, WHITE, 0.25), (0.5, WHITE, 0), (1, WHITE, 0)], cx=0.3, cy=0.25, r=0.6))
    return svg.text()


def wheel_pointer():
    svg = Svg(128, 160)
    d = "M64,154 C40,110 14,84 14,56 C14,28 36,8 64,8 C92,8 114,28 114,56 C114,84 88,110 64,154 Z"
    svg.path(d, fill=svg.radial([(0, "#ff8a7a"), (0.6, "#e74c3c"), (1, "#a82a1c")], cx=0.36, cy=0.3, r=0.8),
             **outline("#5a140c", UI_OUTLINE))
    svg.circle(64, 56, 24, fill=svg.linear([(0, "#fff3a8"), (1, GOLD)]), **outline(GOLD_DARK, 5))
    shine(svg, 42, 34, 12, 7, -40, 0.7)
    return svg.text()


def wheel_hub():
    svg = Svg(128, 128)
    svg.circle(64, 68, 56, fill=darker(GOLD_DARK, 0.3))
    svg.circle(64, 64, 56, fill=svg.radial([(0, "#fff3a8"), (0.6, GOLD), (1, "#e89a18")], cx=0.36, cy=0.3, r=0.8),
               **outline("#7a4a0c", UI_OUTLINE))
    svg.path(smooth_closed(star_points(64, 66, 30, 14, 5), 0.1), fill=WHITE, **outline(GOLD_DARK, 4))
    return svg.text()


def daily_card(state):
    svg = Svg(200, 256, "a day's card: the day's name goes on the top band, its reward in the middle")
    glow = state == "today"
    if glow:
        svg.path(round_rect_path(0, 0, 200, 256, 40), fill=svg.radial([(0.7, GOLD, 0.9), (1, GOLD, 0)], r=0.62))
    border = GOLD_DARK if glow else BROWN
    svg.path(round_rect_path(10, 14, 180, 236, 28), fill=darker(border, 0.25))
    svg.path(round_rect_path(10, 10, 180, 234, 28), fill=border if not glow else GOLD, **outline(darker(border, 0.35), UI_OUTLINE))
    inner = CREAM if state != "claimed" else "#e6dcc6"
    svg.path(round_rect_path(22, 60, 156, 172, 18), fill=svg.linear([(0, lighter(inner, 0.5)), (1, inner)]))
    band = "#d9822b" if state != "claimed" else "#a89a84"
    if glow:
        band = "#4caf50"
    svg.path(round_rect_path(22, 20, 156, 34, 14), fill=band)
    svg.path(round_rect_path(28, 24, 144, 10, 5), fill=WHITE, fill_opacity=0.35)
    if state == "claimed":
        g_ink = "#1f5e22"
        svg.circle(148, 196, 32, fill="#4caf50", **outline(g_ink, UI_OUTLINE))
        svg.path("M132,196 L144,208 L166,184", fill="none", stroke=WHITE, stroke_width=10, stroke_linecap="round",
                 stroke_linejoin="round")
    if glow:
        for x, y in ((22, 22), (184, 40), (178, 236)):
            svg.path(closed(star_points(x, y, 16, 6, 4)), fill=WHITE, stroke=GOLD_DARK, stroke_width=3,
                     stroke_linejoin="round")
    return svg.text()


def title_backdrop():
    svg = Svg(1000, 420, "the shape behind the game's name; the text is drawn by the game over the plate")
    ink = "#4d2e12"
    wood = "#a8703f"
    leaf, leaf_ink = "#6fbf4a", "#2f5a1e"
    # Leaves sprouting from behind the sign's corners, pointing outwards, inside the picture.
    for x, y, a, s in ((110, 90, 200, 0.62), (130, 80, 240, 0.55), (100, 320, 160, 0.6),
                       (890, 90, -20, 0.62), (870, 80, -60, 0.55), (900, 320, 20, 0.6)):
        with svg.group(f"translate({x} {y}) rotate({a}) scale({num(s)})"):
            svg.path("M0,0 C30,-50 110,-60 150,-20 C110,20 40,30 0,0 Z", fill=shaded(svg, leaf, 0.3, 0.2),
                     **outline(leaf_ink, UI_OUTLINE / s))
            svg.path("M10,-4 C50,-24 100,-28 140,-20", fill="none", stroke=lighter(leaf, 0.4), stroke_width=5,
                     stroke_linecap="round")
    board = "M70,120 C70,84 96,64 140,62 L860,62 C904,64 930,84 930,120 L930,300 C930,336 904,356 860,358 L140,358 C96,356 70,336 70,300 Z"
    svg.path(board, fill=darker(wood, 0.3), transform="translate(0 12)")
    svg.path(board, fill=shaded(svg, wood, 0.3, 0.25), **outline(ink, UI_OUTLINE * 1.5))
    for y in (130, 210, 290):
        svg.path(f"M110,{y} C300,{y - 12} 700,{y + 12} 890,{y}", fill="none", stroke=darker(wood, 0.18), stroke_width=5,
                 stroke_linecap="round")
    svg.path("M120,104 C120,92 130,86 146,86 L854,86 C870,86 880,92 880,104 L880,316 C880,328 870,334 854,334 L146,334 "
             "C130,334 120,328 120,316 Z", fill=svg.linear([(0, "#8a5a30"), (1, "#6e4422")]),
             **outline(darker(ink, 0.2), UI_OUTLINE))
    for x, y in ((96, 86), (904, 86), (96, 334), (904, 334)):
        svg.circle(x, y, 12, fill="#c9ced8", **outline(ink, 4))
    for x, y, colours in ((150, 372, ("#f28fb5", "#ffd54a")), (860, 372, (WHITE, "#ffd54a")),
                          (500, 384, ("#ffd54a", "#e4572e"))):
        for i in range(5):
            a = math.radians(i * 72 - 90)
            svg.circle(x + 16 * math.cos(a), y + 16 * math.sin(a), 14, fill=colours[0], **outline(ink, 4))
        svg.circle(x, y, 10, fill=colours[1], **outline(ink, 4))
    return svg.text()


def pictures():
    out = {
        "ui/panel.svg": panel(),
        "ui/panel_header.svg": panel_header(),
        "ui/coin.svg": coin(),
        "ui/heart.svg": heart(True),
        "ui/heart_empty.svg": heart(False),
        "ui/star.svg": star(True),
        "ui/star_empty.svg": star(False),
        "ui/booster_hammer.svg": booster_hammer(),
        "ui/booster_blockswap.svg": booster_blockswap(),
        "ui/booster_spikebomb.svg": booster_spikebomb(),
        "ui/booster_blockcolor.svg": booster_blockcolor(),
        "ui/moves_box.svg": moves_box(),
        "ui/goal_box.svg": box(512, 256, 64),
        "ui/progress_bg.svg": progress_bg(),
        "ui/progress_fill.svg": progress_fill(),
        "ui/badge.svg": badge(),
        "ui/heart_pack.svg": heart_pack(),
        "ui/wheel.svg": wheel(),
        "ui/wheel_pointer.svg": wheel_pointer(),
        "ui/wheel_hub.svg": wheel_hub(),
        "ui/daily_card.svg": daily_card("open"),
        "ui/daily_card_claimed.svg": daily_card("claimed"),
        "ui/daily_card_today.svg": daily_card("today"),
        "ui/title_backdrop.svg": title_backdrop(),
    }
    for colour in BUTTONS:
        out[f"ui/button_{colour}.svg"] = button(colour)
        out[f"ui/button_round_{colour}.svg"] = round_button(colour)
    for level in (1, 2, 3, 4):
        out[f"ui/coin_pack_{level}.svg"] = coin_pack(level)
    return out
