"""A small SVG writer limited to what SDL_image's rasteriser draws: paths, basic shapes, solid,
linear and radial gradient fills, strokes, opacity and transforms. No filters, masks, clip
paths, patterns, text or embedded images; gradients are written before the shapes that use them.
Numbers are rounded so that the same picture is always the same text."""

import math


def num(v):
    """Formats a number with at most two decimals and no trailing zeros."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


def mix(a, b, t):
    """Mixes two #rrggbb colours: t = 0 gives a, t = 1 gives b."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def lighter(c, t):
    return mix(c, "#ffffff", t)


def darker(c, t):
    return mix(c, "#000000", t)


def _percent(v):
    # The rasteriser reads box-relative gradient coordinates only as percentages.
    return f"{num(v * 100)}%"


def _attrs(attrs):
    out = []
    for key, value in attrs.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, float) or isinstance(value, int) and not isinstance(value, bool):
            value = num(value)
        out.append(f'{name}="{value}"')
    return (" " + " ".join(out)) if out else ""


class Svg:
    """One picture: definitions (gradients) first, then the drawing in document order."""

    def __init__(self, width, height, comment=None):
        self.width = width
        self.height = height
        self.comment = comment
        self._defs = []
        self._body = []
        self._gradients = {}
        self._depth = 0

    # Gradients --------------------------------------------------------------------------
    def _gradient(self, key, text_fn):
        if key in self._gradients:
            return self._gradients[key]
        gid = f"g{len(self._gradients)}"
        self._defs.append(text_fn(gid))
        ref = f"url(#{gid})"
        self._gradients[key] = ref
        return ref

    @staticmethod
    def _stops(stops):
        out = []
        for stop in stops:
            offset, colour = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else None
            out.append(f"<stop{_attrs({'offset': offset, 'stop_color': colour, 'stop_opacity': opacity})}/>")
        return "".join(out)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """A linear gradient; by default across the shape's box from top to bottom."""
        key = ("l", tuple(map(tuple, stops)), x1, y1, x2, y2, user)
        units = "userSpaceOnUse" if user else None
        if not user:
            x1, y1, x2, y2 = (_percent(v) for v in (x1, y1, x2, y2))
        return self._gradient(key, lambda gid: (
            f"<linearGradient{_attrs({'id': gid, 'x1': x1, 'y1': y1, 'x2': x2, 'y2': y2, 'gradientUnits': units})}>"
            f"{self._stops(stops)}</linearGradient>"))

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        key = ("r", tuple(map(tuple, stops)), cx, cy, r, fx, fy, user)
        units = "userSpaceOnUse" if user else None
        if not user:
            cx, cy, r = _percent(cx), _percent(cy), _percent(r)
            fx = None if fx is None else _percent(fx)
            fy = None if fy is None else _percent(fy)
        return self._gradient(key, lambda gid: (
            f"<radialGradient{_attrs({'id': gid, 'cx': cx, 'cy': cy, 'r': r, 'fx': fx, 'fy': fy, 'gradientUnits': units})}>"
            f"{self._stops(stops)}</radialGradient>"))

    # Drawing ----------------------------------------------------------------------------
    def add(self, tag, **attrs):
        self._body.append("  " * self._depth + f"<{tag}{_attrs(attrs)}/>")

    def path(self, d, **attrs):
        self.add("path", d=d, **attrs)

    def circle(self, cx, cy, r, **attrs):
        self.add("circle", cx=cx, cy=cy, r=r, **attrs)

    def ellipse(self, cx, cy, rx, ry, **attrs):
        self.add("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **attrs)

    def rect(self, x, y, w, h, rx=None, **attrs):
        self.add("rect", x=x, y=y, width=w, height=h, rx=rx, **attrs)

    def polygon(self, points, **attrs):
        self.add("polygon", points=pts(points), **attrs)

    def polyline(self, points, **attrs):
        self.add("polyline", points=pts(points), **attrs)

    def line(self, x1, y1, x2, y2, **attrs):
        self.add("line", x1=x1, y1=y1, x2=x2, y2=y2, **attrs)

    def group(self, transform=None, opacity=None):
        svg = self

        class _Group:
            def __enter__(self):
                svg._body.append("  " * svg._depth + f"<g{_attrs({'transform': transform, 'opacity': opacity})}>")
                svg._depth += 1
                return svg

            def __exit__(self, *exc):
                svg._depth -= 1
                svg._body.append("  " * svg._depth + "</g>")
                return False

        return _Group()

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(self.width)}" height="{num(self.height)}" '
                f'viewBox="0 0 {num(self.width)} {num(self.height)}">')
        lines = [head]
        if self.comment:
            lines.append(f"<!-- {self.comment} -->")
        if self._defs:
            lines.append("<defs>")
            lines.extend(self._defs)
            lines.append("</defs>")
        lines.extend(self._body)
        lines.append("</svg>")
        return "\n".join(lines) + "\n"


# Path helpers ---------------------------------------------------------------------------

def closed(points):
    """A closed polygon as path data."""
    return "M" + " L".join(f"{num(x)},{num(y)}" for x, y in points) + " Z"


def smooth_closed(points, tension=1.0):
    """A closed smooth curve through the points (Catmull-Rom turned into cubic Beziers)."""
    n = len(points)
    d = [f"M{num(points[0][0])},{num(points[0][1])}"]
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        d.append(f"C{num(c1[0])},{num(c1[1])} {num(c2[0])},{num(c2[1])} {num(p2[0])},{num(p2[1])}")
    return " ".join(d) + " Z"


def smooth_open(points, tension=1.0):
    n = len(points)
    d = [f"M{num(points[0][0])},{num(points[0][1])}"]
    for i in range(n - 1):
        p0 = points[max(i - 1, 0)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        d.append(f"C{num(c1[0])},{num(c1[1])} {num(c2[0])},{num(c2[1])} {num(p2[0])},{num(p2[1])}")
    return " ".join(d)


def star_points(cx, cy, outer, inner, count, rotation=-90.0):
    points = []
    for i in range(count * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180.0 / count)
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def ring_points(cx, cy, r, count, start=0.0, rx=None, ry=None):
    rx = r if rx is None else rx
    ry = r if ry is None else ry
    return [(cx + rx * math.cos(math.radians(start + i * 360.0 / count)),
             cy + ry * math.sin(math.radians(start + i * 360.0 / count))) for i in range(count)]


def arc_path(cx, cy, r, a0, a1):
    """An open circular arc from angle a0 to a1 (degrees, clockwise on screen)."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return f"M{num(x0)},{num(y0)} A{num(r)},{num(r)} 0 {large} 1 {num(x1)},{num(y1)}"


def round_rect_path(x, y, w, h, r):
    return (f"M{num(x + r)},{num(y)} H{num(x + w - r)} Q{num(x + w)},{num(y)} {num(x + w)},{num(y + r)} "
            f"V{num(y + h - r)} Q{num(x + w)},{num(y + h)} {num(x + w - r)},{num(y + h)} H{num(x + r)} "
            f"Q{num(x)},{num(y + h)} {num(x)},{num(y + h - r)} V{num(y + r)} Q{num(x)},{num(y)} {num(x + r)},{num(y)} Z")
