"""The one style of every picture: palette, outline weight, light from the top left, eyes."""

from svg import lighter, darker

BLOCK = 256                 # blocks are drawn on a 256 x 256 view box
OUTLINE = 10                # one outline weight: about 4 % of a block's width
INK = "#2b1b14"             # eyes, noses, the darkest details
WHITE = "#ffffff"
CREAM = "#fff4d6"           # panels
BROWN = "#7a4e2d"           # panel borders, the UI's dark outline
MARK_INK = "#3a2418"        # outline of the marks on special blocks
GOLD = "#ffc93c"
GOLD_DARK = "#b7791f"

# Colour groups: animal, fill, dark outline (the art direction's table).
GROUPS = {
    "red": ("fox", "#e4572e", "#7a2410"),
    "blue": ("mole", "#3f7fd1", "#1b3e6e"),
    "green": ("frog", "#5bb450", "#24561e"),
    "yellow": ("chick", "#f5c518", "#7a5c00"),
    "purple": ("owl", "#8e5bc7", "#3f2366"),
    "pink": ("rabbit", "#f28fb5", "#8a3358"),
    "grey": ("badger", "#9aa3ad", "#3d434a"),
    "brown": ("hedgehog", "#a66e3c", "#4d2e12"),
    "black": ("cat", "#3b3b48", "#111118"),
}

BUTTONS = {
    "green": ("#4caf50", "#2e6b30"),
    "orange": ("#f39c12", "#8f5a06"),
    "red": ("#e74c3c", "#8a2419"),
    "blue": ("#3f8fe0", "#1d4f86"),
}


def shaded(svg, colour, light=0.38, dark=0.22):
    """A fill lit from the top left: lighter there, the colour itself in the middle, darker below right."""
    return svg.radial([(0, lighter(colour, light)), (0.55, colour), (1, darker(colour, dark))],
                      cx=0.36, cy=0.3, r=0.8)


def shine(svg, cx, cy, rx, ry, angle=-30, opacity=0.45):
    """The soft highlight of the light from the top left."""
    grad = svg.radial([(0, WHITE, opacity), (0.7, WHITE, opacity * 0.55), (1, WHITE, 0)])
    svg.ellipse(cx, cy, rx, ry, fill=grad, transform=f"rotate({angle} {cx} {cy})")


def eye(svg, x, y, s=1.0):
    """The one eye of every animal: a dark oval with a glint from the top left."""
    svg.ellipse(x, y, 11 * s, 14 * s, fill=INK)
    svg.circle(x - 3.5 * s, y - 5 * s, 4.6 * s, fill=WHITE)
    svg.circle(x + 4 * s, y + 5.5 * s, 1.8 * s, fill=WHITE, fill_opacity=0.8)


def blush(svg, x, y, s=1.0, colour="#ff7a8a", opacity=0.45):
    svg.ellipse(x, y, 14 * s, 8 * s, fill=colour, fill_opacity=opacity)


def outline(colour, width=OUTLINE):
    """Stroke attributes of the one outline."""
    return {"stroke": colour, "stroke_width": width, "stroke_linejoin": "round", "stroke_linecap": "round"}
