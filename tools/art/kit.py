"""Small helpers shared by the art scripts: colours, numbers and SVG text."""
import math


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    clamp = lambda v: max(0, min(255, int(round(v))))
    return "#%02x%02x%02x" % (clamp(r), clamp(g), clamp(b))


def mix(a, b, t):
    """Colour a moved towards colour b by t (0..1)."""
    ra, ga, ba = rgb(a)
    rb, gb, bb = rgb(b)
    return hexc(ra + (rb - ra) * t, ga + (gb - ga) * t, ba + (bb - ba) * t)


def lighten(c, t):
    return mix(c, "#ffffff", t)


def darken(c, t):
    return mix(c, "#2a1530", t)


def outline_of(c):
    """The soft outline colour of a fill: a deep, warm shade of it, never pure black."""
    return mix(c, "#3b1f35", 0.62)


def f(v):
    """A number as short, stable text."""
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def pts(points):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in points)


def star_path(cx, cy, r_out, r_in, n=5, rot=-90.0):
    out = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in out) + " Z"


def twinkle(cx, cy, r, fill="#ffffff", opacity=1.0):
    t = r * 0.2
    d = ("M{x} {y0} C{xp} {ym} {xp} {ym} {x1} {y} C{xp} {yp} {xp} {yp} {x} {y1} "
         "C{xm} {yp} {xm} {yp} {x0} {y} C{xm} {ym} {xm} {ym} {x} {y0} Z").format(
        x=f(cx), y=f(cy), y0=f(cy - r), y1=f(cy + r), x0=f(cx - r), x1=f(cx + r),
        xp=f(cx + t), xm=f(cx - t), yp=f(cy + t), ym=f(cy - t))
    op = "" if opacity >= 1 else ' opacity="%s"' % f(opacity)
    return '<path d="%s" fill="%s"%s/>' % (d, fill, op)


def document(width, height, body, defs=""):
    d = "<defs>%s</defs>\n" % defs if defs else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            'viewBox="0 0 {w} {h}">\n{d}{b}\n</svg>\n').format(w=width, h=height, d=d, b=body)


def lin(id_, stops, x1=0, y1=0, x2=0, y2=1, units=None, transform=None):
    u = ' gradientUnits="%s"' % units if units else ""
    t = ' gradientTransform="%s"' % transform if transform else ""
    s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
        f(o), c, (' stop-opacity="%s"' % f(a)) if a < 1 else "") for o, c, a in _stops(stops))
    return '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s%s>%s</linearGradient>' % (
        id_, f(x1), f(y1), f(x2), f(y2), u, t, s)


def rad(id_, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=None, transform=None):
    u = ' gradientUnits="%s"' % units if units else ""
    t = ' gradientTransform="%s"' % transform if transform else ""
    fxy = ""
    if fx is not None:
        fxy = ' fx="%s" fy="%s"' % (f(fx), f(fy))
    s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
        f(o), c, (' stop-opacity="%s"' % f(a)) if a < 1 else "") for o, c, a in _stops(stops))
    return '<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s%s%s>%s</radialGradient>' % (
        id_, f(cx), f(cy), f(r), fxy, u, t, s)


def _stops(stops):
    for s in stops:
        if len(s) == 2:
            yield s[0], s[1], 1.0
        else:
            yield s


def shadow_filter(id_, dy=4, blur=3, opacity=0.3, colour="#3b1f35"):
    return ('<filter id="{i}" x="-20%" y="-20%" width="140%" height="150%">'
            '<feGaussianBlur in="SourceAlpha" stdDeviation="{b}"/>'
            '<feOffset dy="{dy}" result="o"/>'
            '<feFlood flood-color="{c}" flood-opacity="{op}"/>'
            '<feComposite in2="o" operator="in"/>'
            '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>').format(
        i=id_, b=f(blur), dy=f(dy), c=colour, op=f(opacity))


def blur_filter(id_, std):
    return ('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
            '<feGaussianBlur stdDeviation="%s"/></filter>') % (id_, f(std))
