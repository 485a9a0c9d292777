"""Block pictures: the nine animals and their specials, the colour candy, the spike bomb, the
blockers (bubble, chocolate in three stages, the chocolate logo, stone, boulder), the acorn,
soil and the shadow under a block; the goal icons for specials of any colour."""

import math

from svg import Svg, lighter, darker, closed, smooth_closed, round_rect_path, star_points, num
from style import BLOCK, GROUPS, OUTLINE, WHITE, MARK_INK, GOLD, GOLD_DARK, shaded, shine, outline
from animals import ANIMALS

SPECIAL_SCALE = 0.8     # the animal on a special block, so the mark fits around it
SPECIALS = ("hbomb", "vbomb", "cross", "rect", "firecracker")


def draw_animal(svg, group, scale=1.0, dx=0.0, dy=0.0):
    name, fill, dark = GROUPS[group]
    if scale == 1.0 and dx == 0 and dy == 0:
        ANIMALS[name](svg, fill, dark)
        return
    with svg.group(f"translate({num(128 + dx)} {num(128 + dy)}) scale({num(scale)}) translate(-128 -128)"):
        ANIMALS[name](svg, fill, dark, OUTLINE / scale)


def special_glow(svg, colour):
    """The soft halo that tells a special block from a plain one."""
    svg.circle(128, 128, 126, fill=svg.radial([(0, WHITE, 0.95), (0.55, lighter(colour, 0.6), 0.7),
                                               (1, lighter(colour, 0.4), 0)]))


def arrow_head(svg, tip, direction, dark, length=58, width=96):
    """A chunky arrow head whose tip is at `tip`, pointing along `direction` (dx, dy)."""
    dx, dy = direction
    tx, ty = tip
    bx, by = tx - dx * length, ty - dy * length
    px, py = -dy * width / 2, dx * width / 2
    notch = (bx + dx * 12, by + dy * 12)
    points = [(tx, ty), (bx + px, by + py), notch, (bx - px, by - py)]
    svg.path(smooth_closed(points, 0.15), fill=WHITE, **outline(dark))
    svg.path(closed([(tx - dx * 14, ty - dy * 14), (bx + px * 0.55 + dx * 8, by + py * 0.55 + dy * 8),
                     (bx + dx * 18, by + dy * 18)]), fill=GOLD)


def line_bomb(svg, group, vertical):
    _, fill, dark = GROUPS[group]
    special_glow(svg, fill)
    with svg.group("rotate(90 128 128)" if vertical else None):
        svg.rect(14, 108, 228, 40, 20, fill=svg.linear([(0, WHITE), (1, lighter(GOLD, 0.4))]),
                 **outline(dark, OUTLINE * 0.6))
    draw_animal(svg, group, SPECIAL_SCALE)
    for sign in (1, -1):
        if vertical:
            arrow_head(svg, (128, 128 - sign * 124), (0, -sign), dark)
        else:
            arrow_head(svg, (128 + sign * 124, 128), (sign, 0), dark)


def cross_bomb(svg, group):
    _, fill, dark = GROUPS[group]
    special_glow(svg, fill)
    arm = 34
    plus = closed([(128 - arm, 6), (128 + arm, 6), (128 + arm, 128 - arm), (250, 128 - arm), (250, 128 + arm),
                   (128 + arm, 128 + arm), (128 + arm, 250), (128 - arm, 250), (128 - arm, 128 + arm),
                   (6, 128 + arm), (6, 128 - arm), (128 - arm, 128 - arm)])
    svg.path(plus, fill=svg.linear([(0, lighter(GOLD, 0.5)), (1, GOLD)]), **outline(dark))
    draw_animal(svg, group, 0.76)
    for x, y in ((128, 22), (128, 234), (22, 128), (234, 128)):
        svg.circle(x, y, 7, fill=WHITE)


def rect_bomb(svg, group):
    _, fill, dark = GROUPS[group]
    special_glow(svg, fill)
    draw_animal(svg, group, 0.74)
    frame = round_rect_path(12, 12, 232, 232, 36) + " " + round_rect_path(40, 40, 176, 176, 16)
    svg.path(frame, fill=svg.linear([(0, lighter(GOLD, 0.55)), (1, GOLD)]), fill_rule="evenodd",
             **outline(dark))
    for x, y in ((26, 26), (230, 26), (26, 230), (230, 230)):
        svg.circle(x, y, 6, fill=WHITE)


def firecracker(svg, group):
    _, fill, dark = GROUPS[group]
    special_glow(svg, fill)
    draw_animal(svg, group, 0.78, -10, 14)
    fuse = "M150,58 C160,30 190,44 184,64 C178,84 204,90 212,60"
    svg.path(fuse, fill="none", stroke=dark, stroke_width=OUTLINE * 2.2, stroke_linecap="round")
    svg.path(fuse, fill="none", stroke="#e9c68f", stroke_width=OUTLINE, stroke_linecap="round",
             stroke_dasharray="10 8")
    burst = star_points(214, 46, 44, 18, 8, rotation=-90)
    svg.path(closed(burst), fill="#ff8a1e", **outline("#a33b06", OUTLINE * 0.7))
    svg.path(closed(star_points(214, 46, 26, 11, 8, rotation=-67.5)), fill=GOLD)
    svg.circle(214, 46, 8, fill=WHITE)
    for x, y, r in ((166, 18, 6), (250, 92, 5), (176, 92, 4.5), (244, 12, 4)):
        svg.circle(x, y, r, fill=GOLD, **outline("#a33b06", OUTLINE * 0.35))


def draw_special(svg, group, kind):
    if kind in ("hbomb", "vbomb"):
        line_bomb(svg, group, kind == "vbomb")
    elif kind == "cross":
        cross_bomb(svg, group)
    elif kind == "rect":
        rect_bomb(svg, group)
    else:
        firecracker(svg, group)


def special_picture(group, kind):
    svg = Svg(BLOCK, BLOCK)
    draw_special(svg, group, kind)
    return svg.text()


def special_goal(specials):
    """Goal icon for specials of any colour: small specials of different colours, overlapping."""
    svg = Svg(BLOCK, BLOCK)
    scale = 0.62
    for group, kind, dx, dy in specials:
        with svg.group(f"translate({num(128 + dx)} {num(128 + dy)}) scale({num(scale)}) translate(-128 -128)"):
            draw_special(svg, group, kind)
    return svg.text()


def color_candy():
    svg = Svg(BLOCK, BLOCK)
    ink = MARK_INK
    special_glow(svg, "#ffffff")
    for side in (1, -1):
        wrap = [(128 + side * 70, 128), (128 + side * 122, 76), (128 + side * 110, 128), (128 + side * 122, 180)]
        svg.path(closed(wrap), fill=svg.linear([(0, "#fff7fb"), (1, "#f6c6dd")]), **outline(ink))
        for k in (-1, 1):
            svg.line(128 + side * 84, 128, 128 + side * 110, 128 + k * 36, stroke="#e79ac0", stroke_width=5,
                     stroke_linecap="round")
    cx, cy, r = 128, 128, 84
    colours = [GROUPS[g][1] for g in ("red", "yellow", "green", "blue", "purple", "pink")]
    count = len(colours)
    svg.circle(cx, cy, r, fill=WHITE)
    for k, colour in enumerate(colours):
        a0 = k * 360 / count
        a1 = (k + 0.55) * 360 / count
        edge0 = [(cx + r * t * math.cos(math.radians(a0 + 150 * t)), cy + r * t * math.sin(math.radians(a0 + 150 * t)))
                 for t in [i / 10 for i in range(11)]]
        edge1 = [(cx + r * t * math.cos(math.radians(a1 + 150 * t)), cy + r * t * math.sin(math.radians(a1 + 150 * t)))
                 for t in [i / 10 for i in range(10, -1, -1)]]
        d = "M" + " L".join(f"{num(x)},{num(y)}" for x, y in edge0)
        end = a1 + 150
        d += f" A{num(r)},{num(r)} 0 0 1 {num(cx + r * math.cos(math.radians(end)))},{num(cy + r * math.sin(math.radians(end)))}"
        d += " L" + " L".join(f"{num(x)},{num(y)}" for x, y in edge1) + " Z"
        svg.path(d, fill=colour)
    svg.circle(cx, cy, r, fill=svg.radial([(0, WHITE, 0), (0.7, WHITE, 0), (1, darker("#6a3c8a", 0.2), 0.35)],
                                          cx=0.4, cy=0.35, r=0.62))
    svg.circle(cx, cy, r, fill="none", **outline(ink))
    shine(svg, 98, 90, 34, 18, -35, 0.7)
    svg.circle(166, 170, 6, fill=WHITE, fill_opacity=0.6)
    return svg.text()


def spike_bomb():
    svg = Svg(BLOCK, BLOCK)
    spike_bomb_drawing(svg)
    return svg.text()


def spike_bomb_drawing(svg, sw=OUTLINE):
    ink = "#1c1f26"
    metal = "#5a6272"
    cx, cy = 128, 136
    for i in range(8):
        a = math.radians(-90 + 22.5 + i * 45)
        ux, uy = math.cos(a), math.sin(a)
        px, py = -uy, ux
        base = 64
        tip = (cx + ux * 116, cy + uy * 116)
        b1 = (cx + ux * base + px * 24, cy + uy * base + py * 24)
        b2 = (cx + ux * base - px * 24, cy + uy * base - py * 24)
        svg.path(closed([b1, tip, b2]), fill=svg.linear([(0, "#c9ced8"), (1, "#7b8392")]), **outline(ink, sw))
    svg.circle(cx, cy, 84, fill=shaded(svg, metal, 0.45, 0.35), **outline(ink, sw))
    for i in range(8):
        a = math.radians(-90 + 22.5 + i * 45)
        svg.circle(cx + math.cos(a) * 58, cy + math.sin(a) * 58, 7, fill=darker(metal, 0.4))
    svg.rect(108, 38, 40, 26, 6, fill="#8e96a6", **outline(ink, sw))
    svg.circle(128, 34, 14, fill="#ff4b3a", **outline(ink, sw))
    svg.circle(124, 30, 5, fill=WHITE, fill_opacity=0.8)
    shine(svg, 96, 104, 34, 20, -35, 0.55)


def acorn():
    svg = Svg(BLOCK, BLOCK)
    ink = "#4d2e12"
    nut = "M56,118 C56,186 96,228 128,246 C160,228 200,186 200,118 Z"
    svg.path(nut, fill=shaded(svg, "#d9944a", 0.45, 0.25), **outline(ink))
    shine(svg, 90, 150, 18, 36, 15, 0.5)
    svg.path("M128,246 L128,232", stroke=ink, stroke_width=OUTLINE, stroke_linecap="round")
    cap = "M34,118 C30,70 72,46 128,46 C184,46 226,70 222,118 C200,132 56,132 34,118 Z"
    cap_colour = "#8a5a30"
    svg.path(cap, fill=shaded(svg, cap_colour, 0.35, 0.3))
    # Scales of the cap, in rows that stay inside it.
    for row, (y, half) in enumerate(((70, 60), (92, 84), (112, 90))):
        step = 24
        count = int(2 * half // step)
        x0 = 128 - (count - 1) * step / 2 + (step / 4 if row % 2 else 0)
        for i in range(count - (1 if row % 2 else 0)):
            x = x0 + i * step
            svg.path(f"M{num(x - 10)},{y} Q{num(x)},{y + 14} {num(x + 10)},{y}", fill="none",
                     stroke=darker(cap_colour, 0.35), stroke_width=5, stroke_linecap="round")
            svg.path(f"M{num(x - 6)},{y - 4} Q{num(x)},{y + 4} {num(x + 6)},{y - 4}", fill="none",
                     stroke=lighter(cap_colour, 0.3), stroke_width=3, stroke_linecap="round")
    svg.path(cap, fill="none", **outline(ink))
    svg.path("M124,48 C122,26 132,14 150,10", fill="none", stroke=ink, stroke_width=OUTLINE * 2.2, stroke_linecap="round")
    svg.path("M124,48 C122,26 132,14 150,10", fill="none", stroke="#8a5a30", stroke_width=OUTLINE,
             stroke_linecap="round")
    return svg.text()


def rock(svg, points, fill, ink, facets, cracks):
    body = smooth_closed(points, 0.55)
    svg.path(body, fill=shaded(svg, fill, 0.35, 0.3))
    for poly, colour, opacity in facets:
        svg.path(smooth_closed(poly, 0.4), fill=colour, fill_opacity=opacity)
    for crack in cracks:
        svg.polyline(crack, fill="none", stroke=darker(fill, 0.45), stroke_width=OUTLINE * 0.6,
                     stroke_linecap="round", stroke_linejoin="round")
    svg.path(body, fill="none", **outline(ink))


def stone():
    svg = Svg(BLOCK, BLOCK)
    points = [(30, 190), (38, 120), (80, 70), (140, 56), (196, 78), (228, 130), (226, 196), (170, 226), (84, 226)]
    rock(svg, points, "#9aa0a8", "#3d434a",
         [([(60, 120), (92, 82), (140, 72), (118, 112)], WHITE, 0.45),
          ([(150, 190), (214, 150), (212, 196), (166, 214)], "#5c636c", 0.35)],
         [[(140, 130), (154, 150), (148, 176)], [(76, 176), (96, 188)]])
    for x, y, r in ((104, 150, 5), (178, 118, 4), (124, 196, 4)):
        svg.circle(x, y, r, fill="#6e757e")
    return svg.text()


def boulder():
    svg = Svg(BLOCK, BLOCK)
    points = [(16, 196), (22, 108), (70, 40), (146, 22), (212, 50), (242, 120), (238, 200), (186, 240), (70, 240)]
    rock(svg, points, "#7d756c", "#2e2a26",
         [([(44, 110), (80, 56), (146, 38), (120, 92), (70, 126)], WHITE, 0.35),
          ([(150, 204), (230, 150), (226, 206), (180, 230)], "#3f3a35", 0.4)],
         [[(118, 98), (138, 132), (126, 168), (146, 204)], [(138, 132), (186, 126)], [(52, 168), (86, 182), (92, 214)]])
    moss = "M58,60 C84,30 150,14 196,40 C200,58 180,62 168,54 C150,70 130,56 116,64 C100,74 84,62 72,74 C60,80 50,70 58,60 Z"
    svg.path(moss, fill=shaded(svg, "#6fae4a", 0.3, 0.2), **outline("#2f5a1e", OUTLINE * 0.8))
    return svg.text()


def bubble():
    # A tinted sphere with a strong rim and shine: it must read over any animal at phone size,
    # while the animal stays visible through its middle.
    svg = Svg(BLOCK, BLOCK)
    svg.circle(128, 128, 116, fill=svg.radial([(0, "#e8fbff", 0.12), (0.55, "#bfefff", 0.24), (0.8, "#6cc4f5", 0.58),
                                               (1, "#a77bf0", 0.9)], cx=0.45, cy=0.42, r=0.55))
    svg.circle(128, 128, 116, fill="none", stroke="#15598a", stroke_width=OUTLINE * 1.1, stroke_opacity=0.95)
    svg.circle(128, 128, 104, fill="none", stroke=WHITE, stroke_width=6, stroke_opacity=0.75)
    svg.path("M46,118 C46,78 76,48 116,42", fill="none", stroke=WHITE, stroke_width=OUTLINE * 2.2,
             stroke_linecap="round", stroke_opacity=0.95)
    svg.circle(54, 148, 9, fill=WHITE, fill_opacity=0.9)
    svg.path("M196,172 C186,196 166,210 144,216", fill="none", stroke=WHITE, stroke_width=OUTLINE * 1.1,
             stroke_linecap="round", stroke_opacity=0.75)
    return svg.text()


CHOC = "#7b4a2c"
CHOC_INK = "#3a1d0c"


def choc_tile(svg, x, y, w, h, r=14):
    svg.path(round_rect_path(x, y, w, h, r), fill=svg.linear([(0, lighter(CHOC, 0.28)), (1, darker(CHOC, 0.18))],
                                                               0, 0, 1, 1))
    svg.path(round_rect_path(x + 12, y + 12, w - 24, h - 24, r * 0.6), fill=shaded(svg, CHOC, 0.2, 0.1))
    svg.path(f"M{num(x + 16)},{num(y + h - 20)} L{num(x + 16)},{num(y + 16)} L{num(x + w - 20)},{num(y + 16)}",
             fill="none", stroke=lighter(CHOC, 0.45), stroke_width=4, stroke_linecap="round", stroke_opacity=0.8)


def chocolate_slab(svg):
    svg.path(round_rect_path(10, 10, 236, 236, 26), fill=darker(CHOC, 0.25), **outline(CHOC_INK))
    for gx in (0, 1):
        for gy in (0, 1):
            choc_tile(svg, 22 + gx * 110, 22 + gy * 110, 102, 102)


def chocolate(stage):
    svg = Svg(BLOCK, BLOCK)
    if stage == 3:
        chocolate_slab(svg)
        shine(svg, 64, 52, 36, 12, -20, 0.35)
    elif stage == 2:
        slab = closed([(10, 36), (36, 10), (150, 10), (138, 40), (160, 64), (246, 58), (246, 220), (220, 246),
                       (30, 246), (10, 226)])
        svg.path(slab, fill=darker(CHOC, 0.25), **outline(CHOC_INK))
        for gx, gy in ((0, 0), (0, 1), (1, 1)):
            choc_tile(svg, 22 + gx * 110, 22 + gy * 110, 102, 102)
        svg.path(closed([(150, 72), (236, 68), (234, 124), (152, 124)]), fill=shaded(svg, CHOC, 0.2, 0.1))
        svg.polyline([(20, 150), (70, 128), (96, 160), (140, 136), (176, 176), (236, 150)], fill="none",
                     stroke=CHOC_INK, stroke_width=OUTLINE * 0.8, stroke_linejoin="round", stroke_linecap="round")
        svg.polyline([(96, 160), (88, 214)], fill="none", stroke=CHOC_INK, stroke_width=OUTLINE * 0.6,
                     stroke_linecap="round")
        for x, y, s in ((200, 28, 10), (176, 40, 7), (226, 36, 6)):
            svg.path(closed([(x - s, y), (x, y - s), (x + s, y + s * 0.4), (x + s * 0.2, y + s)]), fill=CHOC,
                     **outline(CHOC_INK, 4))
    else:
        pieces = [
            [(30, 62), (96, 40), (122, 90), (84, 128), (26, 116)],
            [(140, 150), (206, 132), (230, 190), (178, 224), (132, 200)],
            [(62, 170), (104, 160), (112, 206), (70, 214)],
            [(160, 46), (204, 58), (196, 98), (158, 90)],
        ]
        for poly in pieces:
            svg.path(closed(poly), fill=shaded(svg, CHOC, 0.3, 0.15), **outline(CHOC_INK))
        for x, y, s in ((128, 124, 8), (42, 226, 7), (226, 100, 6), (120, 236, 6), (22, 160, 5), (236, 240, 5)):
            svg.path(closed([(x - s, y), (x, y - s), (x + s, y + s * 0.4), (x + s * 0.2, y + s)]), fill=CHOC,
                     **outline(CHOC_INK, 4))
    return svg.text()


def chocolate_logo():
    svg = Svg(BLOCK, BLOCK)
    svg.path(round_rect_path(10, 10, 236, 236, 26), fill=darker(CHOC, 0.25), **outline(CHOC_INK))
    choc_tile(svg, 22, 22, 212, 212, 20)
    # Embossed acorn emblem in the middle of the bar.
    raised = lighter(CHOC, 0.22)
    sunk = darker(CHOC, 0.35)
    for colour, off in ((sunk, 4), (raised, 0)):
        svg.path(f"M{86 + off},{124 + off} C{86 + off},{164 + off} {110 + off},{188 + off} {128 + off},{198 + off} "
                 f"C{146 + off},{188 + off} {170 + off},{164 + off} {170 + off},{124 + off} Z", fill=colour)
        svg.path(f"M{74 + off},{124 + off} C{72 + off},{92 + off} {96 + off},{78 + off} {128 + off},{78 + off} "
                 f"C{160 + off},{78 + off} {184 + off},{92 + off} {182 + off},{124 + off} Z", fill=colour)
        svg.path(f"M{126 + off},{80 + off} C{124 + off},{66 + off} {130 + off},{58 + off} {142 + off},{54 + off}",
                 fill="none", stroke=colour, stroke_width=8, stroke_linecap="round")
    # Gold foil corner.
    svg.path("M150,246 L246,150 L246,220 Q246,246 220,246 Z", fill=svg.linear([(0, "#fff1a8"), (1, GOLD)], 0, 0, 1, 1),
             **outline(GOLD_DARK, OUTLINE * 0.8))
    shine(svg, 64, 52, 36, 12, -20, 0.35)
    return svg.text()


def soil():
    svg = Svg(BLOCK, BLOCK)
    earth = "#8b5a35"
    svg.path(round_rect_path(6, 6, 244, 244, 30), fill=svg.linear([(0, lighter(earth, 0.12)), (1, darker(earth, 0.15))]),
             **outline("#4d2e12", OUTLINE * 0.8))
    for y in (58, 110, 162, 210):
        svg.path(f"M26,{y} Q72,{y - 12} 128,{y} T230,{y}", fill="none", stroke=darker(earth, 0.3), stroke_width=7,
                 stroke_linecap="round", stroke_opacity=0.6)
        svg.path(f"M26,{y - 8} Q72,{y - 20} 128,{y - 8} T230,{y - 8}", fill="none", stroke=lighter(earth, 0.25),
                 stroke_width=4, stroke_linecap="round", stroke_opacity=0.5)
    for x, y, r in ((62, 82, 7), (170, 72, 5), (120, 136, 6), (206, 134, 8), (74, 186, 5), (164, 190, 6),
                    (40, 134, 4), (112, 226, 4), (214, 226, 5)):
        svg.ellipse(x, y, r * 1.3, r, fill="#c7a684", **outline("#5c3a1e", 2.5))
    return svg.text()


def shadow():
    svg = Svg(BLOCK, BLOCK)
    svg.ellipse(134, 222, 102, 30, fill=svg.radial([(0, "#1e1208", 0.42), (0.6, "#1e1208", 0.25), (1, "#1e1208", 0)]))
    return svg.text()


def pictures():
    out = {}
    for group in GROUPS:
        svg = Svg(BLOCK, BLOCK)
        draw_animal(svg, group)
        out[f"blocks/{group}.svg"] = svg.text()
        for kind in SPECIALS:
            out[f"blocks/{group}_{kind}.svg"] = special_picture(group, kind)
    out["blocks/color_candy.svg"] = color_candy()
    out["blocks/spike_bomb.svg"] = spike_bomb()
    out["blocks/acorn.svg"] = acorn()
    out["blocks/stone.svg"] = stone()
    out["blocks/boulder.svg"] = boulder()
    out["blocks/bubble.svg"] = bubble()
    for stage in (3, 2, 1):
        out[f"blocks/chocolate_{stage}.svg"] = chocolate(stage)
    out["blocks/chocolate_logo.svg"] = chocolate_logo()
    out["blocks/soil.svg"] = soil()
    out["blocks/shadow.svg"] = shadow()
    out["goals/line_bombs.svg"] = special_goal([("red", "hbomb", -42, -42), ("blue", "vbomb", 42, 42)])
    out["goals/shape_bombs.svg"] = special_goal([("green", "rect", -44, -40), ("yellow", "firecracker", 44, -40),
                                                 ("blue", "cross", 0, 44)])
    return out
