"""The application icon: the mole of the blue blocks peeking out of its burrow on a meadow tile,
on the rounded square that desktops and phones show (art/app/icon.svg; the build rasterises it
to the PNG sizes an installed application needs)."""

from svg import Svg, lighter, darker, round_rect_path
from style import BLOCK, OUTLINE, BROWN, shine, outline
from blocks import draw_animal

SKY = "#7cc6f2"
MEADOW = "#6cc24a"
EARTH = "#8b5a35"


def icon():
    svg = Svg(BLOCK, BLOCK)
    tile = round_rect_path(8, 8, 240, 240, 52)
    svg.path(tile, fill=svg.linear([(0, lighter(SKY, 0.25)), (0.55, SKY), (0.56, MEADOW), (1, darker(MEADOW, 0.2))]))
    # The burrow's mound and its dark hole.
    svg.path("M22,214 Q128,122 234,214 Z", fill=svg.linear([(0, lighter(EARTH, 0.2)), (1, darker(EARTH, 0.2))]),
             **outline(darker(EARTH, 0.45), OUTLINE * 0.8))
    svg.ellipse(128, 196, 70, 22, fill=darker(EARTH, 0.6))
    draw_animal(svg, "blue", scale=0.62, dx=0, dy=24)
    # The mound's front lip over the mole's chin.
    svg.path("M52,204 Q128,232 204,204 Q200,222 128,236 Q56,222 52,204 Z", fill=darker(EARTH, 0.05),
             **outline(darker(EARTH, 0.45), OUTLINE * 0.6))
    shine(svg, 70, 52, 44, 20, opacity=0.35)
    svg.path(tile, fill="none", **outline(BROWN, OUTLINE))
    return svg.text()


def pictures():
    return {"app/icon.svg": icon()}
