"""Icon glyphs: white shapes with one dark outline around their union and a soft shadow below,
so that they read on every coloured button and on cream panels alike."""

from style import WHITE

GLYPH_INK = "#4a2e1a"
GLYPH_OUTLINE = 6         # the outline of a 128 px icon, as wide as a block's at the same size


class Glyph:
    """Collects filled shapes and stroked lines, then draws shadow, outline and fill passes."""

    def __init__(self):
        self.parts = []

    def fill(self, tag, colour=WHITE, **attrs):
        self.parts.append(("fill", tag, colour, attrs))
        return self

    def stroke(self, d, width, colour=WHITE, cap="round"):
        self.parts.append(("stroke", "path", colour, {"d": d, "_width": width, "_cap": cap}))
        return self

    def detail(self, tag, **attrs):
        """Drawn on top of the white body only (inner lines, holes)."""
        self.parts.append(("detail", tag, None, attrs))
        return self

    def draw(self, svg, ink=GLYPH_INK, outline=GLYPH_OUTLINE, shadow=True):
        passes = []
        if shadow:
            passes.append(("shadow", "#000000", outline, 0.22))
        passes.append(("outline", ink, outline, None))
        passes.append(("body", None, 0, None))
        for name, colour, grow, opacity in passes:
            transform = "translate(0 5)" if name == "shadow" else None
            with svg.group(transform):
                for kind, tag, own_colour, attrs in self.parts:
                    a = {k: v for k, v in attrs.items() if not k.startswith("_")}
                    if kind == "detail":
                        if name == "body":
                            svg.add(tag, **a)
                    elif kind == "fill":
                        if name == "body":
                            svg.add(tag, fill=own_colour, **a)
                        else:
                            svg.add(tag, fill=colour, fill_opacity=opacity, stroke=colour, stroke_opacity=opacity,
                                    stroke_width=grow * 2, stroke_linejoin="round", **a)
                    else:
                        width = attrs["_width"] + (grow * 2 if name != "body" else 0)
                        svg.add(tag, fill="none", stroke=own_colour if name == "body" else colour,
                                stroke_opacity=opacity, stroke_width=width, stroke_linecap=attrs["_cap"],
                                stroke_linejoin="round", **a)
