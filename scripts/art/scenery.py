"""Scenery pieces shared by the map, its regions and the gameplay backgrounds: flowers, bushes,
trees, mushrooms, rocks, mountains and clouds, in the one outlined, top-left-lit style."""

import math

from svg import lighter, darker, closed, smooth_closed, num
from style import WHITE, shaded, shine, outline

SCENE_OUTLINE = 5   # map and backgrounds are drawn about one unit per screen pixel


def blob_outline(x, y, s, blobs, steps, max_down):
    """Points around the union of circles (dx, dy, r), flattened below `max_down`."""
    pts = []
    for i in range(steps):
        a = math.radians(i * 360 / steps)
        dx, dy = math.cos(a), math.sin(a)
        reach = 0
        for bx, by, br in blobs:
            proj = bx * dx + by * dy
            disc = proj * proj - (bx * bx + by * by - br * br)
            if disc >= 0:
                reach = max(reach, proj + math.sqrt(disc))
        pts.append((x + reach * dx * s, y + min(reach * dy, max_down) * s))
    return pts


def flower(svg, x, y, s, petal, centre="#ffd54a", sw=SCENE_OUTLINE):
    ink = darker(petal, 0.55)
    for i in range(5):
        a = math.radians(i * 72 - 90)
        svg.circle(x + 9 * s * math.cos(a), y + 9 * s * math.sin(a), 7.5 * s, fill=petal, **outline(ink, sw * 0.6))
    svg.circle(x, y, 5.5 * s, fill=centre, **outline(darker(centre, 0.5), sw * 0.5))


def grass_tuft(svg, x, y, s, colour):
    d = (f"M{num(x - 14 * s)},{num(y)} Q{num(x - 12 * s)},{num(y - 18 * s)} {num(x - 20 * s)},{num(y - 30 * s)} "
         f"Q{num(x - 4 * s)},{num(y - 18 * s)} {num(x)},{num(y - 6 * s)} Q{num(x + 2 * s)},{num(y - 24 * s)} "
         f"{num(x + 6 * s)},{num(y - 36 * s)} Q{num(x + 12 * s)},{num(y - 18 * s)} {num(x + 10 * s)},{num(y - 6 * s)} "
         f"Q{num(x + 16 * s)},{num(y - 20 * s)} {num(x + 26 * s)},{num(y - 26 * s)} Q{num(x + 20 * s)},{num(y - 10 * s)} "
         f"{num(x + 16 * s)},{num(y)} Z")
    svg.path(d, fill=colour, **outline(darker(colour, 0.45), SCENE_OUTLINE * 0.6))


def bush(svg, x, y, s, colour, berries=None):
    ink = darker(colour, 0.5)
    pts = blob_outline(x, y, s, [(-30, -8, 26), (0, -22, 32), (30, -8, 26), (0, 0, 30)], 24, 22)
    svg.path(smooth_closed(pts, 0.6), fill=shaded(svg, colour, 0.3, 0.2), **outline(ink, SCENE_OUTLINE))
    svg.ellipse(x - 12 * s, y - 28 * s, 14 * s, 7 * s, fill=WHITE, fill_opacity=0.25)
    if berries:
        for bx, by in ((-20, -6), (14, -18), (22, 4), (-4, 6)):
            svg.circle(x + bx * s, y + by * s, 5 * s, fill=berries, **outline(darker(berries, 0.5), 2))


def round_tree(svg, x, y, s, colour, trunk="#8a5a30"):
    ink = darker(colour, 0.55)
    svg.rect(x - 10 * s, y - 50 * s, 20 * s, 56 * s, 6 * s, fill=trunk, **outline(darker(trunk, 0.5), SCENE_OUTLINE))
    crown = [(x + dx * s, y + dy * s) for dx, dy in
             ((-56, -70), (-62, -110), (-36, -146), (0, -160), (38, -148), (62, -112), (56, -70), (28, -50), (-28, -50))]
    svg.path(smooth_closed(crown, 0.8), fill=shaded(svg, colour, 0.3, 0.25), **outline(ink, SCENE_OUTLINE))
    shine(svg, x - 24 * s, y - 124 * s, 20 * s, 10 * s, -35, 0.35)


def pine_tree(svg, x, y, s, colour, snow=False, trunk="#7a4a2a"):
    ink = darker(colour, 0.55)
    svg.rect(x - 8 * s, y - 26 * s, 16 * s, 30 * s, 4 * s, fill=trunk, **outline(darker(trunk, 0.5), SCENE_OUTLINE))
    for w, top, bottom in ((52, -110, -22), (42, -150, -70), (30, -186, -116)):
        d = closed([(x, y + top * s), (x + w * s, y + bottom * s), (x + w * 0.5 * s, y + (bottom - 6) * s),
                    (x - w * 0.5 * s, y + (bottom - 6) * s), (x - w * s, y + bottom * s)])
        svg.path(d, fill=shaded(svg, colour, 0.25, 0.25), **outline(ink, SCENE_OUTLINE))
        if snow:
            svg.path(closed([(x, y + top * s), (x + w * 0.45 * s, y + (top + (bottom - top) * 0.45) * s),
                             (x, y + (top + (bottom - top) * 0.35) * s),
                             (x - w * 0.45 * s, y + (top + (bottom - top) * 0.45) * s)]), fill=WHITE)


def mushroom(svg, x, y, s, cap="#e74c3c"):
    ink = darker(cap, 0.55)
    svg.path(f"M{num(x - 12 * s)},{num(y)} C{num(x - 14 * s)},{num(y - 20 * s)} {num(x - 10 * s)},{num(y - 30 * s)} "
             f"{num(x - 8 * s)},{num(y - 34 * s)} L{num(x + 8 * s)},{num(y - 34 * s)} C{num(x + 10 * s)},{num(y - 30 * s)} "
             f"{num(x + 14 * s)},{num(y - 20 * s)} {num(x + 12 * s)},{num(y)} Z", fill="#fbeedd",
             **outline("#7a5a3a", SCENE_OUTLINE * 0.8))
    svg.path(f"M{num(x - 36 * s)},{num(y - 30 * s)} C{num(x - 36 * s)},{num(y - 64 * s)} {num(x + 36 * s)},{num(y - 64 * s)} "
             f"{num(x + 36 * s)},{num(y - 30 * s)} Z", fill=shaded(svg, cap, 0.3, 0.2), **outline(ink, SCENE_OUTLINE * 0.8))
    for dx, dy, r in ((-16, -42, 6), (8, -50, 5), (20, -38, 4.5)):
        svg.circle(x + dx * s, y + dy * s, r * s, fill=WHITE)


def rock(svg, x, y, s, colour="#9aa0a8"):
    pts = [(x + dx * s, y + dy * s) for dx, dy in ((-40, 0), (-34, -26), (-8, -44), (24, -38), (42, -12), (36, 0))]
    svg.path(smooth_closed(pts, 0.5), fill=shaded(svg, colour, 0.35, 0.3), **outline(darker(colour, 0.6), SCENE_OUTLINE))
    svg.path(smooth_closed([(x - 26 * s, y - 22 * s), (x - 6 * s, y - 36 * s), (x + 4 * s, y - 26 * s)], 0.5),
             fill=WHITE, fill_opacity=0.4)


def mountain(svg, x, y, w, h, colour="#8c98a6", snow=True):
    """A peak whose base centre is (x, y), w wide and h tall, its left face lit."""
    ink = darker(colour, 0.6)
    top = (x + w * 0.04, y - h)
    left = [(x - w / 2, y), (x - w * 0.3, y - h * 0.36), (x - w * 0.16, y - h * 0.5), (x - w * 0.08, y - h * 0.78)]
    right = [(x + w * 0.16, y - h * 0.74), (x + w * 0.26, y - h * 0.52), (x + w * 0.36, y - h * 0.3), (x + w / 2, y)]
    body = closed(left + [top] + right)
    svg.path(body, fill=colour)
    ridge = [top, (x - w * 0.02, y - h * 0.62), (x + w * 0.06, y - h * 0.36), (x + w * 0.02, y)]
    svg.path(closed(left + ridge), fill=lighter(colour, 0.28))
    if snow:
        cap = closed([(x - w * 0.12, y - h * 0.7), (x - w * 0.08, y - h * 0.78), top, (x + w * 0.16, y - h * 0.74),
                      (x + w * 0.2, y - h * 0.66), (x + w * 0.1, y - h * 0.7), (x + w * 0.03, y - h * 0.6),
                      (x - w * 0.04, y - h * 0.7)])
        svg.path(cap, fill=WHITE, **outline(ink, SCENE_OUTLINE * 0.8))
    svg.path(body, fill="none", **outline(ink, SCENE_OUTLINE))


def cloud(svg, x, y, s, opacity=1.0, shade="#dfeaf5"):
    pts = blob_outline(x, y, s, [(-60, 0, 34), (-24, -22, 40), (22, -30, 46), (62, -6, 34), (0, 4, 36)], 36, 30)
    d = smooth_closed(pts, 0.5)
    svg.path(d, fill=svg.linear([(0, WHITE), (0.7, WHITE), (1, shade)]), fill_opacity=opacity,
             stroke="#b9cde0", stroke_width=SCENE_OUTLINE * 0.8, stroke_opacity=opacity, stroke_linejoin="round")
