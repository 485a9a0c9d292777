"""Board pictures: the two cell tiles, the drop point, the sliced frame, hint and selection."""

import math

from svg import Svg, lighter, darker, round_rect_path, closed, smooth_closed
from style import BLOCK, OUTLINE, WHITE, GOLD_DARK, outline

TILE_LIGHT = "#ecd6ac"
TILE_DARK = "#dfc394"
FRAME_BORDER = 56   # slice border of frame.svg, in its own pixels, on every side


def tile(colour, specks):
    svg = Svg(BLOCK, BLOCK)
    svg.rect(0, 0, 256, 256, fill=colour)
    svg.path(round_rect_path(10, 10, 236, 236, 30), fill=svg.linear([(0, lighter(colour, 0.22)), (1, colour)]))
    svg.path("M24,232 L232,232 L232,24", fill="none", stroke=darker(colour, 0.06), stroke_width=6,
             stroke_linecap="round", stroke_linejoin="round")
    for x, y, r in specks:
        svg.ellipse(x, y, r * 1.4, r, fill=darker(colour, 0.12), fill_opacity=0.6)
    return svg.text()


def drop_point():
    svg = Svg(BLOCK, BLOCK)
    svg.rect(0, 0, 256, 256, fill=TILE_LIGHT)
    svg.path(round_rect_path(10, 10, 236, 236, 30), fill=svg.linear([(0, lighter(TILE_LIGHT, 0.22)), (1, TILE_LIGHT)]))
    earth = "#8b5a35"
    svg.ellipse(128, 190, 100, 46, fill=svg.linear([(0, lighter(earth, 0.2)), (1, darker(earth, 0.1))]),
                **outline("#4d2e12"))
    svg.ellipse(128, 196, 72, 28, fill=svg.radial([(0, "#1a0d05"), (0.8, "#2e1a0c"), (1, "#4d2e12")]))
    for x, y in ((42, 176), (214, 180), (70, 226), (188, 228)):
        svg.ellipse(x, y, 9, 6, fill=lighter(earth, 0.35))
    green, green_dark = "#4caf50", "#1f5e22"
    arrow = closed([(98, 22), (158, 22), (158, 96), (196, 96), (128, 168), (60, 96), (98, 96)])
    svg.path(arrow, fill=svg.linear([(0, lighter(green, 0.35)), (1, green)]), **outline(green_dark))
    svg.path("M110,34 L110,104", stroke=WHITE, stroke_width=8, stroke_linecap="round", stroke_opacity=0.6)
    return svg.text()


def frame():
    b = FRAME_BORDER
    svg = Svg(BLOCK, BLOCK, f"sliced: border {b} px on every side; the middle is left open for the board")
    wood, ink = "#a8703f", "#4d2e12"
    # The open middle starts a little inside the slice line, so the frame overlaps the board's edge.
    hole = b - 6
    ring = round_rect_path(4, 4, 248, 248, 48) + " " + round_rect_path(hole, hole, 256 - 2 * hole, 256 - 2 * hole, 14)
    svg.path(ring, fill=wood, fill_rule="evenodd", **outline(ink))
    svg.path(round_rect_path(15, 15, 226, 226, 38), fill="none", stroke=lighter(wood, 0.35), stroke_width=6)
    svg.path(round_rect_path(hole - 9, hole - 9, 256 - 2 * (hole - 9), 256 - 2 * (hole - 9), 22), fill="none",
             stroke=darker(wood, 0.25), stroke_width=6)
    leaf, leaf_dark = "#6fbf4a", "#2f5a1e"
    for cx, cy, sx, sy in ((24, 24, 1, 1), (232, 24, -1, 1), (24, 232, 1, -1), (232, 232, -1, -1)):
        for ux, uy in ((sx, 0), (0, sy)):
            px, py = -uy, ux
            pts = [(cx, cy), (cx + ux * 16 + px * 9, cy + uy * 16 + py * 9), (cx + ux * 38, cy + uy * 38),
                   (cx + ux * 16 - px * 9, cy + uy * 16 - py * 9)]
            svg.path(smooth_closed(pts, 0.9), fill=leaf, **outline(leaf_dark, 4))
            svg.line(cx + ux * 6, cy + uy * 6, cx + ux * 30, cy + uy * 30, stroke=lighter(leaf, 0.4), stroke_width=3,
                     stroke_linecap="round")
        for i in range(5):
            a = i * 72 - 90
            svg.circle(cx + 8 * math.cos(math.radians(a)), cy + 8 * math.sin(math.radians(a)), 7, fill=WHITE,
                       **outline("#c9a25a", 2.5))
        svg.circle(cx, cy, 6, fill="#ffd54a", **outline(GOLD_DARK, 2.5))
    return svg.text()


def hint():
    svg = Svg(BLOCK, BLOCK)
    svg.path(round_rect_path(6, 6, 244, 244, 54), fill=svg.radial([(0, WHITE, 0), (0.62, WHITE, 0), (0.9, "#fff3b0", 0.55),
                                                                     (1, "#fff3b0", 0)]))
    svg.path(round_rect_path(16, 16, 224, 224, 46), fill="none", stroke=WHITE, stroke_width=OUTLINE, stroke_opacity=0.85)
    for x, y, r in ((214, 40, 26), (40, 214, 18)):
        sparkle = [(x, y - r), (x + r * 0.25, y - r * 0.25), (x + r, y), (x + r * 0.25, y + r * 0.25), (x, y + r),
                   (x - r * 0.25, y + r * 0.25), (x - r, y), (x - r * 0.25, y - r * 0.25)]
        svg.path(closed(sparkle), fill=WHITE, stroke="#ffd54a", stroke_width=4, stroke_linejoin="round")
    return svg.text()


def selection():
    """A bright white outline with a pale glow: unlike the gold frame of a rectangle bomb."""
    svg = Svg(BLOCK, BLOCK)
    svg.path(round_rect_path(2, 2, 252, 252, 56), fill=svg.radial([(0, WHITE, 0.3), (0.72, WHITE, 0.14),
                                                                     (0.9, "#bfefff", 0.6), (1, "#bfefff", 0)]))
    svg.path(round_rect_path(14, 14, 228, 228, 46), fill="none", stroke="#2f8fc0", stroke_width=OUTLINE * 2.2,
             stroke_opacity=0.55)
    svg.path(round_rect_path(14, 14, 228, 228, 46), fill="none", stroke=WHITE, stroke_width=OUTLINE * 1.3)
    return svg.text()


def fill_board_goal():
    """Goal icon of a board to fill: a small board whose cells are nearly all taken."""
    svg = Svg(BLOCK, BLOCK)
    ink = "#4d2e12"
    svg.path(round_rect_path(14, 14, 228, 228, 40), fill="#a8703f", **outline(ink))
    colours = ["#e4572e", "#3f7fd1", "#5bb450", "#f5c518", "#8e5bc7", "#f28fb5", "#5bb450", "#e4572e", None]
    for i, colour in enumerate(colours):
        x, y = 38 + (i % 3) * 62, 38 + (i // 3) * 62
        svg.rect(x, y, 56, 56, 12, fill=TILE_LIGHT if (i % 3 + i // 3) % 2 == 0 else TILE_DARK)
        if colour:
            svg.circle(x + 28, y + 28, 20, fill=colour, **outline(darker(colour, 0.5), 5))
            svg.circle(x + 21, y + 21, 6, fill=WHITE, fill_opacity=0.6)
    green, green_dark = "#4caf50", "#1f5e22"
    svg.path(closed([(190, 236), (190, 200), (168, 200), (204, 160), (240, 200), (218, 200), (218, 236)]),
             fill=green, **outline(green_dark))
    return svg.text()


def pictures():
    return {
        "board/tile_light.svg": tile(TILE_LIGHT, [(60, 70, 4), (180, 190, 3), (196, 64, 2.5)]),
        "board/tile_dark.svg": tile(TILE_DARK, [(72, 180, 4), (176, 84, 3), (120, 130, 2.5)]),
        "board/drop_point.svg": drop_point(),
        "board/frame.svg": frame(),
        "board/hint.svg": hint(),
        "board/selection.svg": selection(),
        "goals/fill_board.svg": fill_board_goal(),
    }
