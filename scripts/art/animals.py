"""The nine animals, one per colour group, each with its own silhouette. Every face is drawn
on the 256 x 256 block box; `sw` is the outline width in the drawing's own units, so that a face
drawn smaller on a special block keeps the one outline weight."""

from svg import lighter, darker, smooth_closed, closed, round_rect_path, star_points
from style import OUTLINE, INK, WHITE, shaded, shine, eye, blush, outline


def mirror(points):
    return [(256 - x, y) for x, y in points]


def _shape(svg, d, fill, dark, sw):
    svg.path(d, fill=fill, **outline(dark, sw))


def _stroke(svg, d, dark, sw):
    svg.path(d, fill="none", **outline(dark, sw))


def fox(svg, fill, dark, sw=OUTLINE):
    body = shaded(svg, fill)
    inner = "#fde7d4"
    for side in (1, -1):
        ear = [(36, 124), (50, 22), (118, 78)]
        tip = [(56, 98), (60, 46), (98, 80)]
        if side < 0:
            ear, tip = mirror(ear), mirror(tip)
        _shape(svg, smooth_closed(ear, 0.35), body, dark, sw)
        svg.path(smooth_closed(tip, 0.3), fill=inner)
    head = ("M128,230 C100,228 62,200 40,166 C24,142 20,114 30,96 C50,74 90,66 128,66 "
            "C166,66 206,74 226,96 C236,114 232,142 216,166 C194,200 156,228 128,230 Z")
    svg.path(head, fill=body)
    shine(svg, 82, 96, 42, 22)
    svg.path("M32,140 C62,146 98,152 128,180 C158,152 194,146 224,140 C214,172 172,220 128,228 "
             "C84,220 42,172 32,140 Z", fill="#fff4e6")
    _stroke(svg, head, dark, sw)
    eye(svg, 94, 128)
    eye(svg, 162, 128)
    svg.path("M112,184 Q128,176 144,184 Q140,200 128,204 Q116,200 112,184 Z", fill=INK)
    svg.circle(121, 185, 3.5, fill=WHITE, fill_opacity=0.7)


def mole(svg, fill, dark, sw=OUTLINE):
    body = shaded(svg, fill)
    pink = "#f7a1b9"
    svg.circle(128, 122, 104, fill=body, **outline(dark, sw))
    shine(svg, 84, 70, 46, 24)
    svg.ellipse(128, 162, 60, 46, fill=lighter(fill, 0.5))
    eye(svg, 86, 108, 0.9)
    eye(svg, 170, 108, 0.9)
    svg.ellipse(128, 148, 34, 25, fill=pink, **outline(dark, sw))
    svg.ellipse(119, 150, 5, 6, fill=darker(pink, 0.55))
    svg.ellipse(137, 150, 5, 6, fill=darker(pink, 0.55))
    svg.ellipse(118, 141, 8, 4, fill=WHITE, fill_opacity=0.6)
    _stroke(svg, "M112,186 Q128,196 144,186", dark, sw * 0.7)
    for side in (1, -1):
        paw = [(24, 212), (34, 190), (62, 184), (92, 196), (98, 222), (86, 240), (64, 236), (46, 242), (28, 232)]
        claws = [[(36, 236), (30, 248)], [(56, 240), (54, 252)], [(78, 238), (80, 250)]]
        if side < 0:
            paw = mirror(paw)
            claws = [mirror(c) for c in claws]
        _shape(svg, smooth_closed(paw, 0.8), pink, dark, sw)
        for c in claws:
            svg.line(c[0][0], c[0][1], c[1][0], c[1][1], stroke=WHITE, stroke_width=sw * 0.9, stroke_linecap="round")


def frog(svg, fill, dark, sw=OUTLINE):
    body = shaded(svg, fill)
    head = "M10,160 C10,108 60,88 128,88 C196,88 246,108 246,160 C246,212 200,236 128,236 C56,236 10,212 10,160 Z"
    svg.path(head, fill=body, **outline(dark, sw))
    svg.path("M54,204 C80,222 176,222 202,204 C190,226 160,232 128,232 C96,232 66,226 54,204 Z",
             fill=lighter(fill, 0.45))
    for x in (72, 184):
        svg.circle(x, 76, 44, fill=body, **outline(dark, sw))
        svg.circle(x, 74, 29, fill=WHITE)
        eye(svg, x + 2, 76, 1.15)
    shine(svg, 60, 44, 22, 12)
    shine(svg, 172, 44, 22, 12)
    _stroke(svg, "M62,166 Q128,214 194,166", dark, sw)
    svg.circle(116, 140, 4, fill=dark)
    svg.circle(140, 140, 4, fill=dark)
    blush(svg, 50, 162)
    blush(svg, 206, 162)


def chick(svg, fill, dark, sw=OUTLINE):
    body = shaded(svg, fill)
    for feather in ([(120, 56), (88, 18), (110, 20), (134, 50)],
                    [(118, 52), (126, 2), (146, 20), (138, 52)],
                    [(126, 56), (168, 16), (164, 40), (140, 58)]):
        _shape(svg, smooth_closed(feather, 0.7), body, dark, sw)
    for side in (1, -1):
        wing = [(52, 142), (20, 164), (26, 198), (56, 186)]
        if side < 0:
            wing = mirror(wing)
        _shape(svg, smooth_closed(wing, 0.7), darker(fill, 0.06), dark, sw)
    egg = ("M128,40 C178,40 216,106 216,158 C216,208 178,240 128,240 C78,240 40,208 40,158 "
           "C40,106 78,40 128,40 Z")
    svg.path(egg, fill=body, **outline(dark, sw))
    shine(svg, 88, 84, 30, 18, -40)
    eye(svg, 98, 128)
    eye(svg, 158, 128)
    blush(svg, 72, 164)
    blush(svg, 184, 164)
    beak = "#f39c12"
    _shape(svg, "M106,154 Q128,138 150,154 Q140,170 128,184 Q116,170 106,154 Z", beak, dark, sw)
    svg.path("M106,154 Q128,162 150,154", fill="none", stroke=dark, stroke_width=sw * 0.6)


def owl(svg, fill, dark, sw=OUTLINE):
    body = shaded(svg, fill)
    for side in (1, -1):
        tuft = [(40, 100), (6, 30), (44, 52), (40, 14), (98, 64)]
        if side < 0:
            tuft = mirror(tuft)
        _shape(svg, closed(tuft), body, dark, sw)
    head = round_rect_path(24, 50, 208, 190, 54)
    svg.path(head, fill=body, **outline(dark, sw))
    shine(svg, 70, 76, 34, 16, -20)
    for x in (86, 170):
        svg.circle(x, 130, 42, fill=lighter(fill, 0.72), **outline(dark, sw))
        eye(svg, x, 132, 1.35)
    _shape(svg, "M112,164 L144,164 L128,194 Z", "#f5b82e", dark, sw)
    for x in (96, 128, 160):
        svg.path(f"M{x - 12},214 Q{x},224 {x + 12},214", fill="none", stroke=lighter(fill, 0.45),
                 stroke_width=sw * 0.7, stroke_linecap="round")


def rabbit(svg, fill, dark, sw=OUTLINE):
    body = shaded(svg, fill)
    inner = "#ffd6e5"
    for x, angle in ((92, -7), (164, 7)):
        with svg.group(f"rotate({angle} {x} 120)"):
            svg.ellipse(x, 66, 27, 62, fill=body, **outline(dark, sw))
            svg.ellipse(x, 72, 12, 44, fill=inner)
    head = "M128,98 C184,98 222,130 222,172 C222,214 180,242 128,242 C76,242 34,214 34,172 C34,130 72,98 128,98 Z"
    svg.path(head, fill=body, **outline(dark, sw))
    shine(svg, 86, 128, 34, 16, -25)
    eye(svg, 98, 160)
    eye(svg, 158, 160)
    blush(svg, 70, 192)
    blush(svg, 186, 192)
    svg.path("M118,186 Q128,180 138,186 Q134,196 128,198 Q122,196 118,186 Z", fill="#c2406f")
    _stroke(svg, "M128,198 L128,206 M112,208 Q120,214 128,206 Q136,214 144,208", dark, sw * 0.7)
    svg.rect(120, 210, 16, 14, 3, fill=WHITE, **outline(dark, sw * 0.6))


def badger(svg, fill, dark, sw=OUTLINE):
    body = shaded(svg, fill)
    band = darker(fill, 0.62)
    for x in (50, 206):
        svg.circle(x, 74, 28, fill=body, **outline(dark, sw))
        svg.circle(x, 76, 13, fill=band)
    head = ("M18,116 C18,74 62,58 128,58 C194,58 238,74 238,116 C238,168 196,226 128,236 "
            "C60,226 18,168 18,116 Z")
    svg.path(head, fill=body)
    shine(svg, 60, 104, 26, 14, -30, 0.4)
    for side in (1, -1):
        stripe = [(58, 84), (100, 74), (114, 120), (114, 200), (96, 204), (70, 158)]
        if side < 0:
            stripe = mirror(stripe)
        svg.path(smooth_closed(stripe, 0.7), fill=band)
    svg.path("M114,60 L142,60 C152,104 160,160 152,214 L104,214 C96,160 104,104 114,60 Z", fill="#f7f7f2")
    _stroke(svg, head, dark, sw)
    for x in (88, 168):
        svg.circle(x, 136, 19, fill="#e9ecef")
        eye(svg, x, 137, 0.95)
    svg.ellipse(128, 208, 22, 15, fill=INK)
    svg.ellipse(122, 203, 7, 4, fill=WHITE, fill_opacity=0.6)


def hedgehog(svg, fill, dark, sw=OUTLINE):
    body = shaded(svg, fill)
    quills = star_points(128, 142, 118, 86, 15, rotation=-90)
    keep = [p for p in quills if p[1] < 196]
    spikes = keep + [(206, 200), (128, 226), (50, 200)]
    svg.path(closed(spikes), fill=body, **outline(dark, sw))
    for i, (x, y) in enumerate(keep):
        if i % 2 == 0 and y < 150:
            svg.line(128 + (x - 128) * 0.62, 142 + (y - 142) * 0.62, 128 + (x - 128) * 0.86, 142 + (y - 142) * 0.86,
                     stroke=lighter(fill, 0.35), stroke_width=sw * 0.7, stroke_linecap="round")
    shine(svg, 70, 70, 30, 14, -35, 0.35)
    face_colour = "#f3d2a6"
    face = "M128,96 C180,96 212,132 212,172 C212,212 176,238 128,238 C80,238 44,212 44,172 C44,132 76,96 128,96 Z"
    svg.path(face, fill=svg.radial([(0, lighter(face_colour, 0.4)), (0.6, face_colour), (1, darker(face_colour, 0.12))],
                                   cx=0.36, cy=0.3, r=0.8), **outline(dark, sw))
    eye(svg, 98, 160)
    eye(svg, 158, 160)
    blush(svg, 72, 194)
    blush(svg, 184, 194)
    svg.ellipse(128, 196, 18, 14, fill=INK)
    svg.ellipse(123, 191, 6, 3.5, fill=WHITE, fill_opacity=0.6)


def cat(svg, fill, dark, sw=OUTLINE):
    body = shaded(svg, fill, light=0.3)
    inner = "#c98aa8"
    for side in (1, -1):
        ear = [(42, 132), (36, 56), (50, 24), (72, 28), (122, 80)]
        tip = [(60, 104), (58, 50), (96, 80)]
        if side < 0:
            ear, tip = mirror(ear), mirror(tip)
        _shape(svg, smooth_closed(ear, 0.5), body, dark, sw)
        svg.path(smooth_closed(tip, 0.5), fill=inner)
    head = "M128,68 C190,68 228,106 228,152 C228,202 186,232 128,232 C70,232 28,202 28,152 C28,106 66,68 128,68 Z"
    svg.path(head, fill=body, **outline(dark, sw))
    shine(svg, 80, 96, 38, 18, -25, 0.3)
    whisker = "#e6e6ef"
    for side in (1, -1):
        for y0, y1 in ((178, 164), (188, 190), (198, 214)):
            x0, x1 = (82, 6) if side > 0 else (174, 250)
            svg.line(x0, y0, x1, y1, stroke=whisker, stroke_width=sw * 0.6, stroke_linecap="round")
    for x in (88, 168):
        svg.circle(x, 140, 22, fill="#cfe36a", **outline(dark, sw * 0.6))
        eye(svg, x, 141, 0.95)
    svg.path("M116,170 L140,170 L128,184 Z", fill="#f28fb5", stroke="#f28fb5", stroke_width=4, stroke_linejoin="round")
    svg.path("M128,184 L128,192 M114,196 Q121,202 128,192 Q135,202 142,196", fill="none", stroke=whisker,
             stroke_width=sw * 0.6, stroke_linecap="round", stroke_linejoin="round")


ANIMALS = {"fox": fox, "mole": mole, "frog": frog, "chick": chick, "owl": owl, "rabbit": rabbit,
           "badger": badger, "hedgehog": hedgehog, "cat": cat}
