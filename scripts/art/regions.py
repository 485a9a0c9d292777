"""Region pictures (art/regions): for each of the three regions its map landscape, its gameplay
background (both portrait 1080 x 1920) and a softer square surface under the board.

The map pieces stack upwards (meadow at the bottom, mountains at the top); each draws a dirt
path through the level slots that content/catalogue.json gives it, entering at the middle of
its bottom edge and leaving at the middle of its top edge, so that the pieces join up."""

import json
import math
import os
import random

from svg import Svg, lighter, darker, smooth_closed, smooth_open, round_rect_path, num
from style import shaded, outline
import scenery
from scenery import SCENE_OUTLINE

W, H = 1080, 1920
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
REGIONS = ("meadow", "forest", "mountains")
DEFAULT_SLOTS = [[0.3, 0.82], [0.66, 0.52], [0.36, 0.2]]


def region_slots():
    """Level slots per region, in pixels of the map piece, from the catalogue."""
    try:
        with open(os.path.join(ROOT, "content", "catalogue.json"), encoding="utf-8") as f:
            regions = json.load(f)["Regions"]
    except (OSError, ValueError, KeyError):
        regions = []
    out = []
    for i in range(len(REGIONS)):
        slots = regions[i].get("LevelSlots", DEFAULT_SLOTS) if i < len(regions) else DEFAULT_SLOTS
        out.append([(x * W, y * H) for x, y in slots])
    return out


def path_points(slots):
    # The path crosses the bottom and top edges at their middle, running straight up there, so
    # that it carries on into the pieces below and above.
    return ([(W / 2, H + 80), (W / 2, H), (W / 2, H - 100)] + sorted(slots, key=lambda p: -p[1]) +
            [(W / 2, 100), (W / 2, 0), (W / 2, -80)])


def sample_path(points, steps=24):
    """Points along the smooth path (the same curve smooth_open draws)."""
    out = []
    n = len(points)
    for i in range(n - 1):
        p0, p1, p2 = points[max(i - 1, 0)], points[i], points[i + 1]
        p3 = points[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        for k in range(steps):
            t = k / steps
            u = 1 - t
            out.append((u ** 3 * p1[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t ** 3 * p2[0],
                        u ** 3 * p1[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t ** 3 * p2[1]))
    return out


class Placer:
    """Scatters scenery away from the path and the level markers, the same way every run."""

    def __init__(self, seed, slots, path_clearance=95, slot_clearance=135):
        self.rng = random.Random(seed)
        self.keep_out = [(x, y, slot_clearance) for x, y in slots]
        self.keep_out += [(x, y, path_clearance) for x, y in sample_path(path_points(slots))]
        self.taken = []

    def free(self, x, y, r):
        for kx, ky, kr in self.keep_out:
            if (x - kx) ** 2 + (y - ky) ** 2 < (kr + r) ** 2:
                return False
        for tx, ty, tr in self.taken:
            if (x - tx) ** 2 + (y - ty) ** 2 < (tr + r) ** 2 * 0.8:
                return False
        return True

    def scatter(self, count, r, x_range=(40, W - 40), y_range=(40, H - 40), tries=60):
        spots = []
        for _ in range(count):
            for _ in range(tries):
                x = x_range[0] + self.rng.random() * (x_range[1] - x_range[0])
                y = y_range[0] + self.rng.random() * (y_range[1] - y_range[0])
                if self.free(x, y, r):
                    self.taken.append((x, y, r))
                    spots.append((x, y))
                    break
        return spots

    def pick(self, items):
        return items[int(self.rng.random() * len(items)) % len(items)]

    def between(self, a, b):
        return a + self.rng.random() * (b - a)


def draw_path(svg, slots, edge, fill, dash):
    d = smooth_open(path_points(slots))
    svg.path(d, fill="none", stroke=edge, stroke_width=112, stroke_linecap="round", stroke_linejoin="round")
    svg.path(d, fill="none", stroke=fill, stroke_width=92, stroke_linecap="round", stroke_linejoin="round")
    svg.path(d, fill="none", stroke=dash, stroke_width=12, stroke_linecap="round", stroke_dasharray="2 46")


def bands(svg, colours, tops, amplitude=40, seed=1):
    """Wavy bands of ground across the piece, from the top down."""
    rng = random.Random(seed)
    for colour, top in zip(colours, tops):
        pts = []
        phase = rng.random() * 6.28
        for i in range(13):
            x = -40 + i * (W + 80) / 12
            pts.append((x, top + amplitude * math.sin(phase + i * 0.9)))
        d = smooth_open(pts) + f" L{W + 40},{H + 40} L-40,{H + 40} Z"
        svg.path(d, fill=colour, stroke=darker(colour, 0.18), stroke_width=SCENE_OUTLINE, stroke_opacity=0.5)


def burrow(svg, x, y, s):
    earth = "#8b5a35"
    svg.ellipse(x, y, 52 * s, 26 * s, fill=shaded(svg, lighter(earth, 0.1), 0.3, 0.2),
                **outline("#4d2e12", SCENE_OUTLINE))
    svg.ellipse(x, y + 4 * s, 30 * s, 13 * s, fill="#2e1a0c")


def pond(svg, x, y, s):
    d = smooth_closed([(x - 130 * s, y), (x - 80 * s, y - 60 * s), (x + 40 * s, y - 66 * s), (x + 140 * s, y - 20 * s),
                       (x + 110 * s, y + 50 * s), (x - 20 * s, y + 64 * s), (x - 110 * s, y + 44 * s)], 0.8)
    svg.path(d, fill="#6fb8e8", **outline("#2f6f9e", SCENE_OUTLINE))
    svg.path(smooth_closed([(x - 90 * s, y - 10 * s), (x - 40 * s, y - 44 * s), (x + 60 * s, y - 44 * s),
                            (x + 20 * s, y - 20 * s)], 0.8), fill="#a8dcf8")
    for lx, ly in ((x + 60 * s, y + 18 * s), (x - 50 * s, y + 26 * s)):
        svg.path(f"M{num(lx)},{num(ly)} m-22,0 a22,13 0 1 0 44,0 a22,13 0 1 0 -44,0 Z", fill="#5bb450",
                 **outline("#24561e", SCENE_OUTLINE * 0.7))
    scenery.flower(svg, x + 60 * s, y + 14 * s, 0.8, "#f7a8c8")


MEADOW_TOP = "#6dbb58"   # where the meadow meets the forest
FOREST_TOP = "#45834a"   # where the forest meets the mountains
FLOWER_COLOURS = ["#ffffff", "#f7a8c8", "#ffd54a", "#b48fe0", "#ff8a6a"]


def meadow_map(slots):
    svg = Svg(W, H)
    svg.rect(0, 0, W, H, fill=svg.linear([(0, MEADOW_TOP), (1, "#92d26b")]))
    bands(svg, ["#79c45e", "#86cc64", "#7cc55f", "#8fd16a"], [260, 700, 1150, 1600], seed=3)
    draw_path(svg, slots, "#b98a55", "#ecd3a0", "#f8e8c6")
    place = Placer(11, slots)
    items = []
    for x, y in place.scatter(1, 170, (180, 900), (300, 1700)):
        items.append((y, "pond", x))
    for x, y in place.scatter(6, 90, (40, 1040), (160, 1820)):
        items.append((y, "tree", x))
    for x, y in place.scatter(7, 70):
        items.append((y, "bush", x))
    for x, y in place.scatter(5, 60):
        items.append((y, "burrow", x))
    for x, y in place.scatter(20, 40):
        items.append((y, "flower", x))
    for x, y in place.scatter(18, 30):
        items.append((y, "tuft", x))
    for y, kind, x in sorted(items):
        if kind == "pond":
            pond(svg, x, y, 1.2)
        elif kind == "tree":
            scenery.round_tree(svg, x, y + 80, 1.1, place.pick(["#4fa04a", "#5aae4c", "#3f9048"]))
        elif kind == "bush":
            scenery.bush(svg, x, y, 1.2, "#4f9e44", place.pick([None, "#e74c3c", "#8e5bc7"]))
        elif kind == "burrow":
            burrow(svg, x, y, 1.2)
        elif kind == "flower":
            for dx, dy in ((0, 0), (30, 14), (-24, 18)):
                scenery.flower(svg, x + dx, y + dy, 1.3, place.pick(FLOWER_COLOURS))
        else:
            scenery.grass_tuft(svg, x, y, 1.4, "#5aa84a")
    return svg.text()


def forest_map(slots):
    svg = Svg(W, H)
    # Its top edge has the colour of the mountains' bottom, its bottom that of the meadow's top.
    svg.rect(0, 0, W, H, fill=svg.linear([(0, FOREST_TOP), (1, MEADOW_TOP)]))
    bands(svg, ["#4f8d4a", "#568f4a", "#5e9f50", MEADOW_TOP], [240, 680, 1120, 1580], seed=5)
    draw_path(svg, slots, "#8a6040", "#c9a26e", "#e0c08e")
    place = Placer(23, slots, path_clearance=90)
    items = []
    for x, y in place.scatter(22, 80, (20, 1060), (240, 1840)):
        items.append((y, "tree", x))
    for x, y in place.scatter(9, 50):
        items.append((y, "mushrooms", x))
    for x, y in place.scatter(6, 60):
        items.append((y, "bush", x))
    for x, y in place.scatter(4, 50):
        items.append((y, "rock", x))
    for x, y in place.scatter(10, 30):
        items.append((y, "flower", x))
    for y, kind, x in sorted(items):
        if kind == "tree":
            if place.rng.random() < 0.6:
                scenery.pine_tree(svg, x, y + 60, place.between(1.2, 1.5), place.pick(["#2f6e3a", "#357a3f", "#2a6234"]))
            else:
                scenery.round_tree(svg, x, y + 70, place.between(1.0, 1.2), place.pick(["#3f8a42", "#4a9646"]))
        elif kind == "mushrooms":
            scenery.mushroom(svg, x, y, 1.4, place.pick(["#e74c3c", "#f39c12", "#c0392b"]))
            scenery.mushroom(svg, x + 42, y + 14, 0.9, "#e74c3c")
        elif kind == "bush":
            scenery.bush(svg, x, y, 1.1, "#3f8a42", None)
        elif kind == "rock":
            scenery.rock(svg, x, y, 1.1, "#8e949c")
        else:
            scenery.flower(svg, x, y, 1.2, place.pick(["#ffffff", "#b48fe0"]))
    return svg.text()


def mountains_map(slots):
    svg = Svg(W, H)
    svg.rect(0, 0, W, H, fill=svg.linear([(0, "#e9f1f6"), (0.35, "#b9c6cf"), (0.75, "#8fa483"), (1, FOREST_TOP)]))
    bands(svg, ["#c4d0d8", "#a9b7a8", "#8ba07a", FOREST_TOP], [300, 760, 1250, 1660], seed=9)
    draw_path(svg, slots, "#7d7064", "#cfc3b0", "#e8dfd0")
    place = Placer(37, slots, path_clearance=100, slot_clearance=140)
    items = []
    for x, y in place.scatter(8, 160, (60, 1020), (220, 1300)):
        items.append((y, "peak", x))
    for x, y in place.scatter(14, 70, (20, 1060), (300, 1840)):
        items.append((y, "pine", x))
    for x, y in place.scatter(9, 50):
        items.append((y, "rock", x))
    for y, kind, x in sorted(items):
        if kind == "peak":
            scenery.mountain(svg, x, y + 130, place.between(300, 380), place.between(260, 330),
                             place.pick(["#7d8b9b", "#74808f", "#86929f"]))
        elif kind == "pine":
            scenery.pine_tree(svg, x, y + 60, place.between(1.1, 1.4), place.pick(["#2f6e3a", "#2a6234"]), snow=y < 1200)
        else:
            scenery.rock(svg, x, y, place.between(1.1, 1.5), place.pick(["#9aa0a8", "#8e949c"]))
    return svg.text()


def sky(svg, top, bottom, until=1100):
    svg.rect(0, 0, W, H, fill=svg.linear([(0, top), (until / H, bottom), (1, bottom)]))


def hills(svg, y, amplitude, colour, seed, count=6):
    rng = random.Random(seed)
    pts = [(-60, y)]
    for i in range(count + 1):
        pts.append((i * W / count, y - amplitude * (0.4 + 0.6 * rng.random())))
    pts.append((W + 60, y))
    d = smooth_open(pts) + f" L{W + 60},{H + 60} L-60,{H + 60} Z"
    svg.path(d, fill=colour, stroke=darker(colour, 0.15), stroke_width=SCENE_OUTLINE, stroke_opacity=0.6)


def meadow_background():
    svg = Svg(W, H)
    sky(svg, "#8fd0f2", "#e4f5fb")
    for x, y, s in ((200, 220, 1.3), (820, 160, 1.0), (640, 420, 0.8)):
        scenery.cloud(svg, x, y, s, 0.9)
    hills(svg, 1150, 120, "#a8dc8c", 2)
    hills(svg, 1350, 150, "#94d274", 4, 4)
    hills(svg, 1600, 110, "#80c560", 6, 5)
    rng = random.Random(8)
    for i in range(16):
        x = 30 + i * 68 + rng.random() * 30
        y = 1740 + rng.random() * 150
        scenery.flower(svg, x, y, 1.2, FLOWER_COLOURS[i % len(FLOWER_COLOURS)])
        scenery.grass_tuft(svg, x + 30, y + 30, 1.3, "#5aa84a")
    return svg.text()


def forest_background():
    svg = Svg(W, H)
    sky(svg, "#b7e0c8", "#e6f4e8", 900)
    rng = random.Random(12)
    for row, (y, s, colour) in enumerate(((1000, 1.5, "#9cc9a0"), (1250, 1.8, "#7db883"), (1560, 2.1, "#5a9e62"))):
        hills(svg, y + 80, 40, lighter(colour, 0.1), 20 + row, 5)
        for i in range(7):
            x = -40 + i * 190 + rng.random() * 60
            k = s * (0.8 + 0.3 * rng.random())
            if rng.random() < 0.3:
                scenery.round_tree(svg, x, y + 100, k * 0.9, lighter(colour, 0.05), trunk=darker(colour, 0.3))
            else:
                scenery.pine_tree(svg, x, y + 100, k, colour, trunk=darker(colour, 0.3))
    for i in range(10):
        scenery.grass_tuft(svg, 40 + i * 110 + rng.random() * 40, 1800 + rng.random() * 100, 1.4, "#4a8f4a")
    for x in (120, 420, 760, 980):
        scenery.mushroom(svg, x, 1860, 1.6, "#e74c3c" if x % 3 else "#f39c12")
    return svg.text()


def mountains_background():
    svg = Svg(W, H)
    sky(svg, "#9cc8ec", "#eaf5fb")
    for x, y, s in ((260, 260, 1.1), (860, 380, 0.9)):
        scenery.cloud(svg, x, y, s, 0.9)
    for x, w, h, colour in ((120, 620, 760, "#aab8c6"), (560, 760, 980, "#9aa9b8"), (980, 640, 740, "#aab8c6")):
        scenery.mountain(svg, x, 1500, w, h, colour)
    for x, w, h, colour in ((320, 560, 520, "#8795a4"), (820, 600, 580, "#7f8d9c")):
        scenery.mountain(svg, x, 1560, w, h, colour)
    hills(svg, 1500, 60, "#8fb07a", 31, 4)
    hills(svg, 1680, 70, "#6fa05c", 33, 5)
    rng = random.Random(14)
    for i in range(7):
        scenery.pine_tree(svg, 40 + i * 170 + rng.random() * 40, 1800 + rng.random() * 80, 1.3, "#2f6e3a")
    for x in (200, 700):
        scenery.rock(svg, x, 1900, 1.6)
    return svg.text()


SURFACE = 512


def surface(fill, ink, edge_deco):
    svg = Svg(SURFACE, SURFACE, "drawn under the board, a little larger than it")
    svg.path(round_rect_path(6, 10, 500, 498, 64), fill=darker(fill, 0.35), fill_opacity=0.5)
    svg.path(round_rect_path(6, 6, 500, 496, 64), fill=svg.radial([(0, lighter(fill, 0.25)), (0.75, fill),
                                                                    (1, darker(fill, 0.12))], cx=0.42, cy=0.36, r=0.75),
             **outline(ink, SCENE_OUTLINE * 1.2))
    svg.path(round_rect_path(26, 26, 460, 456, 48), fill="none", stroke=lighter(fill, 0.3), stroke_width=5,
             stroke_opacity=0.7)
    edge_deco(svg)
    return svg.text()


def _edge_spots(seed, count):
    """Irregular spots along the surface's rim, thicker at the corners, inside the picture."""
    rng = random.Random(seed)
    spots = []
    for cx, cy in ((40, 40), (472, 40), (40, 472), (472, 472)):
        for _ in range(3):
            spots.append((cx + (rng.random() - 0.5) * 50, cy + (rng.random() - 0.5) * 50, 0.8 + rng.random() * 0.4))
    for _ in range(count):
        t = 90 + rng.random() * 332
        side = int(rng.random() * 4)
        inset = 22 + rng.random() * 10
        x, y = ((t, inset), (t, 512 - inset), (inset, t), (512 - inset, t))[side]
        spots.append((x, y, 0.6 + rng.random() * 0.3))
    return sorted(spots, key=lambda p: p[1])


def meadow_surface():
    def deco(svg):
        for i, (x, y, k) in enumerate(_edge_spots(41, 10)):
            if i % 2 == 0:
                scenery.flower(svg, x, y, k, FLOWER_COLOURS[i % len(FLOWER_COLOURS)])
            else:
                scenery.grass_tuft(svg, x, y + 12, k, "#5aa84a")
    return surface("#9ad67a", "#3f7d30", deco)


def forest_surface():
    def deco(svg):
        for i, (x, y, k) in enumerate(_edge_spots(43, 10)):
            a = (i * 67) % 360
            svg.path(f"M{num(x - 18 * k)},{num(y)} C{num(x - 8 * k)},{num(y - 18 * k)} {num(x + 12 * k)},{num(y - 18 * k)} "
                     f"{num(x + 18 * k)},{num(y)} C{num(x + 12 * k)},{num(y + 14 * k)} {num(x - 8 * k)},{num(y + 14 * k)} "
                     f"{num(x - 18 * k)},{num(y)} Z", fill="#5a9e50" if i % 3 else "#d98a3a",
                     transform=f"rotate({a} {num(x)} {num(y)})", **outline("#24461e", 3))
        for x, y in ((44, 470), (470, 44)):
            scenery.mushroom(svg, x, y, 0.7, "#e74c3c")
    return surface("#6fa36a", "#2a5a2e", deco)


def mountains_surface():
    def deco(svg):
        for x, y, k in _edge_spots(47, 6):
            scenery.rock(svg, x, y + 14, 0.4 * k + 0.1, "#9aa0a8")
    return surface("#a9b6c2", "#4a5866", deco)


def pictures():
    slots = region_slots()
    maps = (meadow_map, forest_map, mountains_map)
    backgrounds = (meadow_background, forest_background, mountains_background)
    surfaces = (meadow_surface, forest_surface, mountains_surface)
    out = {}
    for i, name in enumerate(REGIONS):
        out[f"regions/{name}_map.svg"] = maps[i](slots[i])
        out[f"regions/{name}_board_background.svg"] = backgrounds[i]()
        out[f"regions/{name}_board_surface.svg"] = surfaces[i]()
    return out
