"""The fifty cats: one drawing routine, fifty descriptions.

Every cat is the same chibi body (big head, big eyes, sitting pose) so the set reads as one
family; what changes with the level is, tier by tier:

  1-10   plain kittens: a single soft coat colour, small
  11-20  patterned coats: stripes, spots, tuxedo, points, calico, tortoiseshell...
  21-30  dressed up: bows, hats, collars, glasses, headphones
  31-40  royalty: capes, crowns and tiaras with gems, a coloured glow behind
  41-50  legends: halos, wings, cosmic coats, rays and sparkles

and within a tier every cat has its own coat colour, eye colour, pose (head tilt, tail side,
a waving paw) and expression, so neighbours never look alike. Cats also grow with the level.
"""
import math
import random

from kit import (darken, document, f, lighten, lin, mix, outline_of, rad, star_path, twinkle,
                 blur_filter)

SIZE = 200

HEAD = ("M100 40 C141 40 164 62 164 93 C164 124 136 138 100 138 "
        "C64 138 36 124 36 93 C36 62 59 40 100 40 Z")
BODY = ("M100 108 C134 108 152 138 150 160 C149 180 130 189 100 189 "
        "C70 189 51 180 50 160 C48 138 66 108 100 108 Z")
EAR_L = "M40 84 C35 60 37 36 45 22 Q50 14 58 19 C70 27 81 37 92 49 Z"
EAR_L_IN = "M51 68 C49 54 50 42 53 33 Q56 28 61 32 C67 37 73 43 79 50 Z"


def mirror(d):
    """Mirrors a path written with absolute commands and x,y pairs around x = 100."""
    out = []
    tokens = d.replace(",", " ").split()
    expect_x = True
    for t in tokens:
        if t[0].isalpha():
            out.append(t[0])
            rest = t[1:]
            expect_x = True
            if not rest:
                continue
            t = rest
        v = float(t)
        if expect_x:
            out.append(f(200 - v))
        else:
            out.append(f(v))
        expect_x = not expect_x
    return " ".join(out)


EAR_R = mirror(EAR_L)
EAR_R_IN = mirror(EAR_L_IN)


class Cat:
    def __init__(self, lv, fur, eye, **kw):
        self.lv = lv
        self.fur = fur
        self.eye = eye
        self.belly = kw.get("belly", lighten(fur, 0.55))
        self.pattern = kw.get("pattern", "plain")
        self.pat = kw.get("pat", darken(fur, 0.35))
        self.pat2 = kw.get("pat2", "#3d3440")
        self.tail = kw.get("tail", "r")
        self.tilt = kw.get("tilt", 0)
        self.paw = kw.get("paw", None)
        self.face = kw.get("face", "open")
        self.mouth = kw.get("mouth", "w")
        self.acc = kw.get("acc", [])
        self.inner_ear = kw.get("ear", "#ffb3c1")
        self.nose = kw.get("nose", "#ff8fa8")
        self.outline = kw.get("outline", outline_of(fur))
        self.blush = kw.get("blush", "#ff9cb4")
        self.seed = lv * 7919


# ------------------------------------------------------------------ coat patterns

def pattern_layers(c, part):
    """Markings drawn over the head or the body, clipped to that part."""
    p = c.pattern
    rnd = random.Random(c.seed + (1 if part == "head" else 2))
    out = []
    if p == "stripes":  # mackerel: bold stripes
        if part == "head":
            out.append('<path d="M92 42 Q95 56 100 60 Q105 56 108 42 Z" fill="%s"/>' % c.pat)
            for dy in (0, 12):
                out.append('<path d="M36 %s Q50 %s 58 %s" stroke="%s" stroke-width="6" fill="none" '
                           'stroke-linecap="round"/>' % (f(96 + dy), f(92 + dy), f(98 + dy), c.pat))
                out.append('<path d="M164 %s Q150 %s 142 %s" stroke="%s" stroke-width="6" '
                           'fill="none" stroke-linecap="round"/>' % (f(96 + dy), f(92 + dy),
                                                                      f(98 + dy), c.pat))
            out.append('<path d="M74 46 Q80 54 84 52 M126 46 Q120 54 116 52" stroke="%s" '
                       'stroke-width="6" fill="none" stroke-linecap="round"/>' % c.pat)
        else:
            for i, y in enumerate((124, 140, 156, 172)):
                out.append('<path d="M46 %s Q62 %s 72 %s M154 %s Q138 %s 128 %s" stroke="%s" '
                           'stroke-width="8" fill="none" stroke-linecap="round"/>' % (
                               f(y), f(y - 6), f(y + 4), f(y), f(y - 6), f(y + 4), c.pat))
    elif p == "tabby":  # classic tabby: an M on the forehead and swirls
        if part == "head":
            out.append('<path d="M78 58 L86 44 L100 56 L114 44 L122 58" stroke="%s" '
                       'stroke-width="6" fill="none" stroke-linejoin="round" '
                       'stroke-linecap="round"/>' % c.pat)
            out.append('<path d="M96 40 L100 50 L104 40 Z" fill="%s"/>' % c.pat)
            for side in (1, -1):
                x0 = 100 + side * 64
                out.append('<path d="M%s 88 Q%s 92 %s 100 M%s 106 Q%s 106 %s 112" stroke="%s" '
                           'stroke-width="5" fill="none" stroke-linecap="round"/>' % (
                               f(x0), f(x0 - side * 12), f(x0 - side * 18), f(x0),
                               f(x0 - side * 10), f(x0 - side * 14), c.pat))
        else:
            for side in (1, -1):
                cx = 100 + side * 40
                out.append('<circle cx="%s" cy="150" r="14" stroke="%s" stroke-width="7" '
                           'fill="none"/>' % (f(cx), c.pat))
                out.append('<circle cx="%s" cy="150" r="4" fill="%s"/>' % (f(cx), c.pat))
            out.append('<path d="M82 112 Q100 122 118 112" stroke="%s" stroke-width="6" '
                       'fill="none" stroke-linecap="round"/>' % c.pat)
    elif p == "spots":
        box = (40, 44, 160, 86) if part == "head" else (50, 115, 150, 185)
        for _ in range(7 if part == "head" else 9):
            x = rnd.uniform(box[0], box[2])
            y = rnd.uniform(box[1], box[3])
            if part == "head" and 64 < x < 136 and y > 70:
                continue
            r = rnd.uniform(4, 8)
            out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>' % (
                f(x), f(y), f(r), f(r * 0.8), c.pat))
    elif p == "rosettes":
        box = (42, 44, 158, 84) if part == "head" else (50, 116, 150, 184)
        for _ in range(7 if part == "head" else 10):
            x = rnd.uniform(box[0], box[2])
            y = rnd.uniform(box[1], box[3])
            if part == "head" and 62 < x < 138 and y > 68:
                continue
            r = rnd.uniform(5, 7.5)
            out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" '
                       'stroke-width="2.6"/>' % (f(x), f(y), f(r), f(r * 0.8), c.pat2, c.pat))
    elif p == "tux":
        if part == "head":
            out.append('<path d="M100 70 C88 86 66 96 66 114 C66 132 134 132 134 114 '
                       'C134 96 112 86 100 70 Z" fill="%s"/>' % c.pat)
        else:
            out.append('<path d="M100 108 C84 130 76 150 78 190 L122 190 C124 150 116 130 100 '
                       '108 Z" fill="%s"/>' % c.pat)
    elif p == "points":  # darker mask, ears, paws and tail tip
        if part == "head":
            out.append('<ellipse cx="100" cy="106" rx="34" ry="26" fill="%s" opacity="0.85"/>'
                       % c.pat)
        else:
            out.append('<ellipse cx="100" cy="196" rx="60" ry="14" fill="%s" opacity="0.55"/>'
                       % c.pat)
    elif p == "bicolor":
        if part == "head":
            out.append('<path d="M30 30 L100 30 L100 66 C90 66 86 96 66 100 L30 100 Z" '
                       'fill="%s"/>' % c.pat)
        else:
            out.append('<path d="M40 100 L100 100 L96 140 C80 150 62 150 40 148 Z" fill="%s"/>'
                       % c.pat)
    elif p in ("calico", "tortie"):
        colours = [c.pat, c.pat2]
        n = 5 if p == "calico" else 9
        box = (34, 36, 166, 96) if part == "head" else (46, 110, 154, 188)
        for i in range(n):
            x = rnd.uniform(box[0], box[2])
            y = rnd.uniform(box[1], box[3])
            if part == "head" and 66 < x < 134 and y > 72:
                continue
            r = rnd.uniform(14, 24) if p == "calico" else rnd.uniform(9, 16)
            pts_ = []
            for k in range(7):
                a = k / 7 * 2 * math.pi
                rr = r * rnd.uniform(0.7, 1.15)
                pts_.append((x + rr * math.cos(a), y + rr * 0.85 * math.sin(a)))
            d = "M%s %s" % (f(pts_[0][0]), f(pts_[0][1]))
            for k in range(7):
                a0 = pts_[k]
                a1 = pts_[(k + 1) % 7]
                mx, my = (a0[0] + a1[0]) / 2, (a0[1] + a1[1]) / 2
                d += " Q%s %s %s %s" % (f(a0[0]), f(a0[1]), f(mx), f(my))
            d += " Z"
            out.append('<path d="%s" fill="%s"/>' % (d, colours[i % 2]))
    elif p == "marble":
        if part == "head":
            out.append('<path d="M60 50 C76 60 70 76 88 74 C104 72 100 56 116 54 C130 52 138 64 '
                       '150 60" stroke="%s" stroke-width="7" fill="none" stroke-linecap="round"/>'
                       % c.pat)
            out.append('<path d="M38 96 Q50 88 56 100 M162 96 Q150 88 144 100" stroke="%s" '
                       'stroke-width="6" fill="none" stroke-linecap="round"/>' % c.pat)
        else:
            out.append('<path d="M52 130 C70 124 72 148 90 144 M148 130 C130 124 128 148 110 '
                       '144 M56 166 C70 160 76 176 86 172 M144 166 C130 160 124 176 114 172" '
                       'stroke="%s" stroke-width="7" fill="none" stroke-linecap="round"/>' % c.pat)
    elif p == "split":  # left half one colour, right half another
        out.append('<rect x="100" y="0" width="100" height="200" fill="%s"/>' % c.pat)
    elif p == "galaxy":
        out.append('<rect x="0" y="0" width="200" height="200" fill="url(#galaxy)"/>')
        rnd2 = random.Random(c.seed + (11 if part == "head" else 12))
        box = (40, 44, 160, 80) if part == "head" else (54, 116, 146, 184)
        for _ in range(10):
            x = rnd2.uniform(box[0], box[2])
            y = rnd2.uniform(box[1], box[3])
            if part == "head" and 62 < x < 138 and y > 66:
                continue
            out.append(twinkle(x, y, rnd2.uniform(2.5, 5), "#ffffff", rnd2.uniform(0.6, 1)))
    elif p == "starry":
        rnd2 = random.Random(c.seed + (21 if part == "head" else 22))
        box = (42, 46, 158, 80) if part == "head" else (56, 118, 144, 180)
        for _ in range(6):
            x = rnd2.uniform(box[0], box[2])
            y = rnd2.uniform(box[1], box[3])
            if part == "head" and 62 < x < 138 and y > 66:
                continue
            out.append('<path d="%s" fill="%s"/>' % (star_path(x, y, 5.5, 2.4), c.pat))
    return out


# ------------------------------------------------------------------ face

def eyes(c):
    o = c.outline
    out = []
    dark = mix(c.eye, "#1d0f24", 0.75)
    for i, cx in enumerate((76, 124)):
        cy = 94
        wink = c.face == "wink" and i == 1
        if c.face == "happy" or wink:
            out.append('<path d="M%s %s Q%s %s %s %s" stroke="%s" stroke-width="5" fill="none" '
                       'stroke-linecap="round"/>' % (f(cx - 12), f(cy + 3), f(cx), f(cy - 11),
                                                     f(cx + 12), f(cy + 3), o))
            continue
        out.append('<ellipse cx="%s" cy="%s" rx="14.5" ry="16.5" fill="url(#iris)" stroke="%s" '
                   'stroke-width="3"/>' % (f(cx), f(cy), o))
        out.append('<ellipse cx="%s" cy="%s" rx="8.5" ry="11" fill="%s"/>' % (
            f(cx), f(cy - 1), dark))
        out.append('<circle cx="%s" cy="%s" r="5.6" fill="#ffffff"/>' % (f(cx - 4.5), f(cy - 6)))
        out.append('<circle cx="%s" cy="%s" r="2.6" fill="#ffffff" opacity="0.9"/>' % (
            f(cx + 5), f(cy + 6)))
        if c.face == "sparkle":
            out.append(twinkle(cx + 6, cy - 9, 4.5, "#ffffff"))
    return out


def mouth(c):
    o = c.outline
    out = ['<path d="M94 108 Q100 104 106 108 Q103 114 100 114 Q97 114 94 108 Z" fill="%s" '
           'stroke="%s" stroke-width="1.6" stroke-linejoin="round"/>' % (c.nose, o)]
    if c.mouth == "open":
        out.append('<path d="M90 116 Q100 132 110 116 Q100 120 90 116 Z" fill="#c9475f" '
                   'stroke="%s" stroke-width="2.6" stroke-linejoin="round"/>' % o)
        out.append('<path d="M95 122 Q100 128 105 122 Q100 124 95 122 Z" fill="#ff8fa8"/>')
    elif c.mouth == "smile":
        out.append('<path d="M88 116 Q100 126 112 116" stroke="%s" stroke-width="3" fill="none" '
                   'stroke-linecap="round"/>' % o)
    else:
        out.append('<path d="M89 115 Q94.5 121 100 115 Q105.5 121 111 115" stroke="%s" '
                   'stroke-width="3" fill="none" stroke-linecap="round" '
                   'stroke-linejoin="round"/>' % o)
    return out


def whiskers(c):
    o = c.outline
    d = ("M52 106 L30 102 M52 112 L28 113 M52 118 L32 124 "
         "M148 106 L170 102 M148 112 L172 113 M148 118 L168 124")
    return ['<path d="%s" stroke="%s" stroke-width="2" stroke-linecap="round" opacity="0.55"/>'
            % (d, o)]


# ------------------------------------------------------------------ accessories

def gem(cx, cy, r, colour):
    return ('<path d="M{x} {t} L{r_} {y} L{x} {b} L{l} {y} Z" fill="{c}" stroke="{o}" '
            'stroke-width="1.6" stroke-linejoin="round"/>'
            '<path d="M{x} {t} L{hr} {y} L{x} {y} Z" fill="#ffffff" opacity="0.55"/>').format(
        x=f(cx), y=f(cy), t=f(cy - r), b=f(cy + r), l=f(cx - r * 0.8), r_=f(cx + r * 0.8),
        hr=f(cx + r * 0.45), c=colour, o=outline_of(colour))


GOLD = "#ffcf3f"
GOLD_D = "#d98a12"


def crown(kind, gem_colour):
    o = "#a0570d"
    if kind == "tiara":
        return ('<path d="M66 52 Q100 24 134 52 Q100 40 66 52 Z" fill="url(#gold)" stroke="%s" '
                'stroke-width="2.4" stroke-linejoin="round"/>' % o +
                '<path d="M86 40 L100 20 L114 40 Z" fill="url(#gold)" stroke="%s" '
                'stroke-width="2.4" stroke-linejoin="round"/>' % o +
                gem(100, 36, 7, gem_colour) + gem(80, 44, 4, gem_colour) +
                gem(120, 44, 4, gem_colour))
    if kind == "tall":
        base = ('<path d="M68 50 L64 8 L82 26 L100 0 L118 26 L136 8 L132 50 Q100 58 68 50 Z" '
                'fill="url(#gold)" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % o)
        top = "".join('<circle cx="%s" cy="%s" r="4.5" fill="#fff4c2" stroke="%s" '
                      'stroke-width="2"/>' % (f(x), f(y), o) for x, y in
                      ((64, 8), (100, 0), (136, 8)))
        return (base + '<path d="M70 44 Q100 52 130 44" stroke="%s" stroke-width="2.4" '
                'fill="none"/>' % o + top + gem(100, 32, 9, gem_colour) +
                gem(80, 38, 5, gem_colour) + gem(120, 38, 5, gem_colour))
    # classic crown
    base = ('<path d="M72 50 L68 18 L86 32 L100 12 L114 32 L132 18 L128 50 Q100 56 72 50 Z" '
            'fill="url(#gold)" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % o)
    balls = "".join('<circle cx="%s" cy="%s" r="4" fill="#fff4c2" stroke="%s" '
                    'stroke-width="2"/>' % (f(x), f(y), o) for x, y in
                    ((68, 18), (100, 12), (132, 18)))
    return base + balls + gem(100, 38, 7.5, gem_colour) + \
        '<path d="M76 24 L78 46" stroke="#fff6c9" stroke-width="3" stroke-linecap="round" ' \
        'opacity="0.8"/>'


def bow(colour, cx=132, cy=46, s=1.0):
    o = outline_of(colour)
    return ('<g transform="translate({x} {y}) scale({s}) rotate(14)">'
            '<path d="M0 0 C-10 -18 -30 -16 -28 0 C-30 16 -10 18 0 0 Z" fill="{c}" stroke="{o}" '
            'stroke-width="2.6" stroke-linejoin="round"/>'
            '<path d="M0 0 C10 -18 30 -16 28 0 C30 16 10 18 0 0 Z" fill="{c}" stroke="{o}" '
            'stroke-width="2.6" stroke-linejoin="round"/>'
            '<path d="M-22 -6 Q-16 -10 -10 -6 M22 -6 Q16 -10 10 -6" stroke="#ffffff" '
            'stroke-width="2.6" fill="none" opacity="0.6" stroke-linecap="round"/>'
            '<circle r="7" fill="{l}" stroke="{o}" stroke-width="2.6"/></g>').format(
        x=f(cx), y=f(cy), s=f(s), c=colour, o=o, l=lighten(colour, 0.25))


def flower(cx, cy, r, colour, centre="#ffd84a"):
    o = outline_of(colour)
    petals = "".join('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="1.6"/>'
                     % (f(cx + r * math.cos(a)), f(cy + r * math.sin(a)), f(r * 0.75), colour, o)
                     for a in [k * 2 * math.pi / 5 - math.pi / 2 for k in range(5)])
    return petals + '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="1.4"/>' % (
        f(cx), f(cy), f(r * 0.55), centre, outline_of(centre))


def flower_crown():
    out = []
    colours = ["#ff8fb8", "#ffffff", "#ffb347", "#b58cff", "#ff8fb8", "#ffffff", "#ffb347"]
    for i in range(7):
        t = i / 6
        x = 56 + 88 * t
        y = 58 - 16 * math.sin(t * math.pi)
        out.append('<ellipse cx="%s" cy="%s" rx="7" ry="3.6" fill="#6cc46a" stroke="#3c7d3b" '
                   'stroke-width="1.4" transform="rotate(%s %s %s)"/>' % (
                       f(x + 7), f(y + 2), f(-30 + 60 * t), f(x + 7), f(y + 2)))
    for i in range(7):
        t = i / 6
        x = 56 + 88 * t
        y = 58 - 16 * math.sin(t * math.pi)
        out.append(flower(x, y, 6.5 if i % 2 == 0 else 5.5, colours[i]))
    return "".join(out)


def beret(colour):
    o = outline_of(colour)
    return ('<path d="M58 52 C56 30 92 22 118 28 C140 32 148 44 138 52 C118 58 80 60 58 52 Z" '
            'fill="{c}" stroke="{o}" stroke-width="3" transform="rotate(-10 100 44)"/>'
            '<path d="M96 22 Q100 14 106 16" stroke="{o}" stroke-width="4" fill="none" '
            'stroke-linecap="round" transform="rotate(-10 100 44)"/>'
            '<path d="M72 36 Q92 26 116 30" stroke="#ffffff" stroke-width="4" fill="none" '
            'opacity="0.35" stroke-linecap="round" transform="rotate(-10 100 44)"/>').format(
        c=colour, o=o)


def party_hat(colour, stripe):
    o = outline_of(colour)
    return ('<path d="M100 2 L124 50 Q100 58 76 50 Z" fill="{c}" stroke="{o}" stroke-width="3" '
            'stroke-linejoin="round"/>'
            '<path d="M90 22 L112 30 M84 36 L118 44" stroke="{s}" stroke-width="5" '
            'stroke-linecap="round"/>'
            '<circle cx="100" cy="3" r="7" fill="{s}" stroke="{o}" stroke-width="2.6"/>').format(
        c=colour, o=o, s=stripe)


def rain_hat(colour):
    o = outline_of(colour)
    return ('<path d="M44 54 Q100 36 156 54 Q160 62 150 60 Q100 48 50 60 Q40 62 44 54 Z" '
            'fill="{c}" stroke="{o}" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M66 50 C66 22 134 22 134 50 Q100 42 66 50 Z" fill="{c}" stroke="{o}" '
            'stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M76 38 Q90 26 108 28" stroke="#ffffff" stroke-width="4" fill="none" '
            'opacity="0.5" stroke-linecap="round"/>').format(c=colour, o=o)


def chef_hat():
    o = "#9a8a9e"
    return ('<path d="M74 50 L74 34 C56 34 56 8 76 12 C80 -2 100 -4 104 8 C116 -2 136 6 128 22 '
            'C142 26 136 40 126 36 L126 50 Q100 56 74 50 Z" fill="#ffffff" stroke="%s" '
            'stroke-width="3" stroke-linejoin="round"/>' % o +
            '<path d="M74 42 Q100 48 126 42" stroke="%s" stroke-width="2.4" fill="none"/>' % o +
            '<path d="M88 30 Q92 20 100 20 M108 30 Q112 22 118 24" stroke="#e4dbe6" '
            'stroke-width="3" fill="none" stroke-linecap="round"/>')


def beanie(colour, band):
    o = outline_of(colour)
    ribs = "".join('<path d="M%s 46 L%s 56" stroke="%s" stroke-width="1.6" opacity="0.5"/>' % (
        f(x), f(x), o) for x in range(70, 132, 8))
    return ('<path d="M62 52 C60 18 140 18 138 52 Z" fill="{c}" stroke="{o}" stroke-width="3" '
            'stroke-linejoin="round"/>'
            '<path d="M80 28 Q100 20 120 28 M72 38 Q100 28 128 38" stroke="{b}" stroke-width="4" '
            'fill="none" stroke-linecap="round"/>'
            '<rect x="60" y="44" width="80" height="13" rx="6.5" fill="{b}" stroke="{o}" '
            'stroke-width="3"/>{r}'
            '<circle cx="100" cy="16" r="9" fill="{b}" stroke="{o}" stroke-width="2.6"/>').format(
        c=colour, o=o, b=band, r=ribs)


def scarf(colour, band):
    o = outline_of(colour)
    return ('<path d="M62 128 Q100 146 138 128 L140 142 Q100 160 60 142 Z" fill="{c}" '
            'stroke="{o}" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M118 140 L132 176 L114 180 L106 144 Z" fill="{c}" stroke="{o}" '
            'stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M121 156 L111 158 M125 166 L113 168" stroke="{b}" stroke-width="4"/>'
            '<path d="M76 138 L78 148 M96 142 L96 152" stroke="{b}" stroke-width="4" '
            'stroke-linecap="round"/>').format(c=colour, o=o, b=band)


def collar(colour, bell=True, tie=None):
    o = outline_of(colour)
    s = ('<path d="M66 132 Q100 146 134 132 L134 138 Q100 154 66 138 Z" fill="%s" '
         'stroke="%s" stroke-width="2.6" stroke-linejoin="round"/>' % (colour, o))
    if tie:
        to = outline_of(tie)
        s += ('<path d="M100 144 L78 132 Q74 146 78 158 Z M100 144 L122 132 Q126 146 122 158 Z" '
              'fill="%s" stroke="%s" stroke-width="2.6" stroke-linejoin="round"/>'
              '<circle cx="100" cy="145" r="6" fill="%s" stroke="%s" stroke-width="2.4"/>' % (
                  tie, to, lighten(tie, 0.2), to))
    elif bell:
        s += ('<circle cx="100" cy="150" r="8" fill="url(#gold)" stroke="#a0570d" '
              'stroke-width="2.4"/><path d="M95 152 L105 152 M100 152 L100 157" stroke="#a0570d" '
              'stroke-width="2" stroke-linecap="round"/><circle cx="97" cy="147" r="2" '
              'fill="#fff6c9"/>')
    return s


def glasses(colour):
    o = outline_of(colour)
    return ('<circle cx="76" cy="94" r="20" fill="#ffffff" fill-opacity="0.18" stroke="{c}" '
            'stroke-width="4.5"/><circle cx="124" cy="94" r="20" fill="#ffffff" '
            'fill-opacity="0.18" stroke="{c}" stroke-width="4.5"/>'
            '<path d="M96 90 Q100 86 104 90" stroke="{c}" stroke-width="4" fill="none"/>'
            '<path d="M62 84 Q68 78 74 80" stroke="#ffffff" stroke-width="2.4" fill="none" '
            'opacity="0.7" stroke-linecap="round"/>'
            '<circle cx="76" cy="94" r="22.2" fill="none" stroke="{o}" stroke-width="1.2"/>'
            '<circle cx="124" cy="94" r="22.2" fill="none" stroke="{o}" '
            'stroke-width="1.2"/>').format(c=colour, o=o)


def headphones(colour, cups):
    o = outline_of(colour)
    return ('<path d="M40 92 C34 24 166 24 160 92" stroke="{o}" stroke-width="13" fill="none" '
            'stroke-linecap="round"/><path d="M40 92 C34 24 166 24 160 92" stroke="{c}" '
            'stroke-width="8" fill="none" stroke-linecap="round"/>'
            '<rect x="24" y="76" width="24" height="38" rx="11" fill="{k}" stroke="{o}" '
            'stroke-width="3"/><rect x="152" y="76" width="24" height="38" rx="11" fill="{k}" '
            'stroke="{o}" stroke-width="3"/>'
            '<path d="M30 84 L30 100 M170 84 L170 100" stroke="#ffffff" stroke-width="3" '
            'opacity="0.5" stroke-linecap="round"/>').format(c=colour, k=cups, o=o)


def star_clip(colour, cx=134, cy=48):
    return '<path d="%s" fill="%s" stroke="%s" stroke-width="2.4" stroke-linejoin="round"/>' % (
        star_path(cx, cy, 13, 6), colour, outline_of(colour))


def turban(colour, gem_colour):
    o = outline_of(colour)
    return ('<path d="M56 56 C44 24 78 4 100 6 C122 4 156 24 144 56 Q100 44 56 56 Z" fill="{c}" '
            'stroke="{o}" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M64 46 C80 24 120 16 138 38 M62 32 C84 12 118 10 134 24" stroke="{d}" '
            'stroke-width="3" fill="none" stroke-linecap="round"/>'
            '<path d="M100 8 C96 -6 116 -10 112 4" stroke="#ffffff" stroke-width="4" '
            'fill="none" stroke-linecap="round"/>').format(c=colour, o=o, d=darken(colour, 0.2)) \
        + gem(100, 36, 9, gem_colour)


def moon_clip(cx=134, cy=46):
    return ('<path d="M{a} {b} A14 14 0 1 0 {c} {d} A11 11 0 1 1 {a} {b} Z" fill="#fff1a8" '
            'stroke="#c9931c" stroke-width="2.4"/>').format(a=f(cx + 6), b=f(cy - 13),
                                                            c=f(cx + 6), d=f(cy + 13))


def armour():
    return ('<path d="M66 128 Q100 146 134 128 L140 166 Q100 186 60 166 Z" fill="url(#silver)" '
            'stroke="#5d6580" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M100 142 L110 150 L106 166 L94 166 L90 150 Z" fill="url(#gold)" '
            'stroke="#a0570d" stroke-width="2.4" stroke-linejoin="round"/>'
            '<path d="M72 138 Q86 146 90 144" stroke="#ffffff" stroke-width="3" fill="none" '
            'opacity="0.7" stroke-linecap="round"/>')


# ------------------------------------------------------------------ back layers

def aura(colour, r=92, strength=0.8):
    return '<circle cx="100" cy="112" r="%s" fill="url(#aura)" opacity="%s"/>' % (
        f(r), f(strength))


def rays(colour, n=12, r=96):
    out = []
    for i in range(n):
        a = i * 2 * math.pi / n
        a1, a2 = a - math.pi / n * 0.45, a + math.pi / n * 0.45
        out.append("M100 104 L%s %s L%s %s Z" % (
            f(100 + r * math.cos(a1)), f(104 + r * math.sin(a1)),
            f(100 + r * math.cos(a2)), f(104 + r * math.sin(a2))))
    return '<path d="%s" fill="%s" opacity="0.55"/>' % (" ".join(out), colour)


def halo(colour="#ffe066"):
    return ('<ellipse cx="100" cy="14" rx="36" ry="9" fill="none" stroke="%s" stroke-width="10" '
            'opacity="0.35" filter="url(#soft)"/>'
            '<ellipse cx="100" cy="14" rx="34" ry="8" fill="none" stroke="%s" stroke-width="6"/>'
            '<ellipse cx="100" cy="12.5" rx="32" ry="6.5" fill="none" stroke="#ffffff" '
            'stroke-width="2" opacity="0.7"/>' % (colour, colour))


def angel_wings(colour="#ffffff", edge="#c8d4ff"):
    o = mix(edge, "#3b1f35", 0.45)
    left = ("M62 128 C40 96 14 96 6 112 C2 122 12 126 18 126 C6 134 8 146 22 146 "
            "C14 156 22 166 36 162 C44 168 58 164 66 150 Z")
    right = mirror(left)
    feathers = ("M56 136 C44 128 30 126 18 126 M58 146 C46 144 34 146 22 146 "
                "M60 154 C52 156 44 160 36 162")
    return ('<g><path d="%s" fill="url(#wing)" stroke="%s" stroke-width="3" '
            'stroke-linejoin="round"/><path d="%s" fill="url(#wing)" stroke="%s" '
            'stroke-width="3" stroke-linejoin="round"/>'
            '<path d="%s %s" stroke="%s" stroke-width="2" fill="none" opacity="0.6" '
            'stroke-linecap="round"/></g>') % (left, o, right, o, feathers, mirror(feathers), o)


def butterfly_wings():
    o = "#4a1d0c"
    up = "M80 126 C50 80 6 70 8 100 C10 122 40 134 78 138 Z"
    low = "M80 142 C54 142 30 156 38 174 C46 188 70 170 82 150 Z"
    spots = "".join('<circle cx="%s" cy="%s" r="3" fill="#ffffff"/>' % (f(x), f(y))
                    for x, y in ((16, 96), (24, 86), (36, 80), (44, 176), (36, 168)))
    spots_r = "".join('<circle cx="%s" cy="%s" r="3" fill="#ffffff"/>' % (f(200 - x), f(y))
                      for x, y in ((16, 96), (24, 86), (36, 80), (44, 176), (36, 168)))
    veins = "M78 134 C60 110 36 96 18 96 M78 134 C56 126 34 118 14 110 M80 146 C64 154 50 164 42 174"
    return ('<path d="{u} {l}" fill="url(#monarch)" stroke="{o}" stroke-width="4" '
            'stroke-linejoin="round"/><path d="{ur} {lr}" fill="url(#monarch)" stroke="{o}" '
            'stroke-width="4" stroke-linejoin="round"/>'
            '<path d="{v} {vr}" stroke="{o}" stroke-width="2.4" fill="none" '
            'stroke-linecap="round"/>{s}{sr}').format(
        u=up, l=low, ur=mirror(up), lr=mirror(low), o=o, v=veins, vr=mirror(veins), s=spots,
        sr=spots_r)


def cape_back(colour, lining):
    o = outline_of(colour)
    return ('<path d="M72 120 Q100 112 128 120 L168 184 Q100 198 32 184 Z" fill="url(#cape)" '
            'stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M40 180 L46 170 M160 180 L154 170" stroke="%s" stroke-width="4" '
            'stroke-linecap="round"/>' % (o, lining))


def cape_front(colour, clasp):
    o = outline_of(colour)
    return ('<path d="M60 130 Q70 124 82 132 L74 150 Q64 146 56 138 Z" fill="%s" stroke="%s" '
            'stroke-width="2.6" stroke-linejoin="round"/>' % (colour, o) +
            '<path d="M140 130 Q130 124 118 132 L126 150 Q136 146 144 138 Z" fill="%s" '
            'stroke="%s" stroke-width="2.6" stroke-linejoin="round"/>' % (colour, o) +
            '<path d="M66 134 Q100 150 134 134" stroke="url(#gold)" stroke-width="5" '
            'fill="none"/>' + gem(100, 144, 8, clasp))


def flames():
    return ('<path d="M100 196 C40 196 26 150 44 118 C46 136 56 140 60 134 C50 104 66 76 86 62 '
            'C84 82 92 90 100 92 C108 90 116 82 114 62 C134 76 150 104 140 134 C144 140 154 136 '
            '156 118 C174 150 160 196 100 196 Z" fill="url(#flame)" opacity="0.9"/>')


def bolts():
    b = "M30 60 L46 60 L38 78 L50 78 L28 108 L34 84 L24 84 Z"
    return ('<path d="%s" fill="#fff176" stroke="#c29100" stroke-width="2.4" '
            'stroke-linejoin="round"/><path d="%s" fill="#fff176" stroke="#c29100" '
            'stroke-width="2.4" stroke-linejoin="round"/>' % (b, mirror(b)))


def corona():
    return ('<circle cx="100" cy="90" r="76" fill="none" stroke="#ffd36b" stroke-width="10" '
            'opacity="0.45" filter="url(#soft)"/>'
            '<circle cx="100" cy="90" r="74" fill="none" stroke="#fff0b8" stroke-width="3.5"/>')


def orbit_back():
    return ('<ellipse cx="100" cy="120" rx="96" ry="24" fill="none" stroke="#9fe6ff" '
            'stroke-width="5" opacity="0.8" transform="rotate(-14 100 120)"/>')


def orbit_front():
    # the lower half of the ring passes in front of the cat
    return ('<path d="M4 120 A96 24 0 0 0 196 120" fill="none" stroke="#c9f3ff" '
            'stroke-width="5" transform="rotate(-14 100 120)"/>'
            '<circle cx="20" cy="150" r="9" fill="url(#planet)" stroke="#7b3f9e" '
            'stroke-width="2"/>')


def sparkles(n, seed, colours=("#ffffff", "#fff3a0")):
    rnd = random.Random(seed)
    out = []
    spots = [(20, 40), (178, 36), (14, 150), (186, 140), (40, 14), (164, 96), (28, 96),
             (176, 178), (154, 14), (18, 186)]
    for i in range(n):
        x, y = spots[i % len(spots)]
        x += rnd.uniform(-5, 5)
        y += rnd.uniform(-5, 5)
        out.append(twinkle(x, y, rnd.uniform(6, 10), colours[i % len(colours)]))
    return "".join(out)


# ------------------------------------------------------------------ the cat

def defs_for(c):
    fur = c.fur
    d = [rad("furH", [(0, lighten(fur, 0.38)), (0.55, fur), (1, darken(fur, 0.12))],
             cx=0.38, cy=0.3, r=0.75),
         rad("furB", [(0, lighten(fur, 0.3)), (0.6, fur), (1, darken(fur, 0.16))],
             cx=0.4, cy=0.25, r=0.8),
         rad("iris", [(0, lighten(c.eye, 0.35)), (0.6, c.eye), (1, mix(c.eye, "#1d0f24", 0.5))],
             cx=0.5, cy=0.8, r=0.8),
         lin("gold", [(0, "#fff1a1"), (0.45, GOLD), (1, GOLD_D)]),
         lin("silver", [(0, "#ffffff"), (0.5, "#d3d9ea"), (1, "#9aa3bf")]),
         '<clipPath id="clipHead"><path d="%s"/></clipPath>' % HEAD,
         '<clipPath id="clipBody"><path d="%s"/></clipPath>' % BODY,
         blur_filter("soft", 3)]
    acc = dict(a if isinstance(a, tuple) else (a, None) for a in c.acc)
    if "aura" in acc:
        col = acc["aura"]
        d.append(rad("aura", [(0, lighten(col, 0.5), 0.95), (0.55, col, 0.55), (1, col, 0)]))
    if "cape" in acc:
        col = acc["cape"][0]
        d.append(lin("cape", [(0, lighten(col, 0.15)), (1, darken(col, 0.3))]))
    if "wings" in acc:
        d.append(lin("wing", [(0, "#ffffff"), (1, acc["wings"] or "#d7e0ff")], x1=1, y1=0,
                     x2=0, y2=1))
    if "butterfly" in acc:
        d.append(rad("monarch", [(0, "#ffd36b"), (0.6, "#ff8a1f"), (1, "#c2410c")],
                     cx=0.5, cy=0.6, r=0.6))
    if "flames" in acc:
        d.append(lin("flame", [(0, "#fff3a0"), (0.5, "#ff9a2e"), (1, "#e8412c", 0.9)],
                     x1=0, y1=1, x2=0, y2=0))
    if c.pattern == "galaxy" or "orbit" in acc:
        d.append(rad("galaxy", [(0, "#ff9ee6"), (0.35, "#9b6bff"), (0.7, "#3b3fa8"),
                                (1, "#1c1f5e")], cx=0.35, cy=0.3, r=0.9, units="userSpaceOnUse",
                     transform="translate(100 100) scale(110) translate(-0.5 -0.5)"))
        d.append(rad("planet", [(0, "#ffe0f7"), (1, "#c46bff")], cx=0.35, cy=0.35, r=0.7))
    return "".join(d)


def draw_cat(c, scale):
    """The cat as SVG elements (no <svg> wrapper), feet on y = 189, centred on x = 100."""
    o = c.outline
    acc = dict(a if isinstance(a, tuple) else (a, None) for a in c.acc)
    back, head_back, head_front, neck, front = [], [], [], [], []

    if "aura" in acc:
        back.append(aura(acc["aura"]))
    if "rays" in acc:
        back.append(rays(acc["rays"]))
    if "corona" in acc:
        back.append(corona())
    if "flames" in acc:
        back.append(flames())
    if "orbit" in acc:
        back.append(orbit_back())
    if "wings" in acc:
        back.append(angel_wings(edge=acc["wings"] or "#c8d4ff"))
    if "butterfly" in acc:
        back.append(butterfly_wings())
    if "bolts" in acc:
        back.append(bolts())
    if "cape" in acc:
        back.append(cape_back(*acc["cape"][:2]))

    for name, arg in acc.items():
        if name == "bow":
            head_front.append(bow(arg))
        elif name == "bow_l":
            head_front.append(bow(arg, cx=68, cy=46))
        elif name == "flowers":
            head_front.append(flower_crown())
        elif name == "beret":
            head_front.append(beret(arg))
        elif name == "party":
            head_front.append(party_hat(*arg))
        elif name == "rain":
            head_front.append(rain_hat(arg))
        elif name == "chef":
            head_front.append(chef_hat())
        elif name == "beanie":
            head_front.append(beanie(*arg))
        elif name == "glasses":
            head_front.append(glasses(arg))
        elif name == "flower":
            head_front.append(flower(134, 48, 8, arg))
        elif name == "headphones":
            head_front.append(headphones(*arg))
        elif name == "starclip":
            head_front.append(star_clip(arg))
        elif name == "starclip_l":
            head_front.append(star_clip(arg, cx=66))
        elif name == "crown":
            head_front.append(crown(*arg))
        elif name == "turban":
            head_front.append(turban(*arg))
        elif name == "moon":
            head_front.append(moon_clip())
        elif name == "halo":
            head_back.append(halo(arg or "#ffe066"))
        elif name == "collar":
            neck.append(collar(arg))
        elif name == "bowtie":
            neck.append(collar(arg[0], bell=False, tie=arg[1]))
        elif name == "scarf":
            neck.append(scarf(*arg))
        elif name == "cape":
            neck.append(cape_front(arg[0], arg[2]))
        elif name == "armour":
            neck.append(armour())
        elif name == "orbit":
            front.append(orbit_front())
        elif name == "sparkles":
            front.append(sparkles(arg, c.seed))

    points = c.pattern == "points"
    dark_pt = c.pat
    # tail
    if c.tail == "r":
        tail = "M136 176 C170 176 182 146 168 118"
    else:
        tail = "M64 176 C30 176 18 146 32 118"
    tail_col = dark_pt if points else ("url(#furB)" if c.pattern != "split" else c.pat)
    if c.pattern in ("galaxy",):
        tail_col = "#5a4fcf"
    tail_s = ('<path d="%s" stroke="%s" stroke-width="22" fill="none" stroke-linecap="round"/>'
              '<path d="%s" stroke="%s" stroke-width="15" fill="none" stroke-linecap="round"/>'
              % (tail, o, tail, tail_col if tail_col.startswith("#") else c.fur))
    if c.pattern in ("stripes", "tabby", "marble", "rosettes"):
        # rings on the tail
        tail_s += ('<path d="%s" stroke="%s" stroke-width="15" fill="none" stroke-linecap="round" '
                   'stroke-dasharray="6 9"/>' % (tail, c.pat))

    body = ['<path d="%s" fill="url(#furB)"/>' % BODY]
    pl = pattern_layers(c, "body")
    if pl:
        body.append('<g clip-path="url(#clipBody)">%s</g>' % "".join(pl))
    if c.belly and c.pattern not in ("tux", "galaxy"):
        body.append('<g clip-path="url(#clipBody)"><ellipse cx="100" cy="166" rx="28" ry="26" '
                    'fill="%s" opacity="0.9"/></g>' % c.belly)
    body.append('<path d="%s" fill="none" stroke="%s" stroke-width="3.5"/>' % (BODY, o))

    paw_col = dark_pt if points else (c.pat if c.pattern == "tux" else lighten(c.fur, 0.2))
    if c.pattern == "galaxy":
        paw_col = "#7d6cf0"
    paws = []
    for i, cx in enumerate((80, 120)):
        if c.paw == "wave" and i == 1:
            continue
        paws.append('<ellipse cx="%s" cy="183" rx="15" ry="9" fill="%s" stroke="%s" '
                    'stroke-width="3"/><path d="M%s 180 L%s 186 M%s 180 L%s 186" stroke="%s" '
                    'stroke-width="2" stroke-linecap="round" opacity="0.6"/>' % (
                        f(cx), paw_col, o, f(cx - 4), f(cx - 4), f(cx + 4), f(cx + 4), o))

    wave = ""
    if c.paw == "wave":
        wave = ('<path d="M126 150 C136 138 142 126 146 116" stroke="%s" stroke-width="22" '
                'fill="none" stroke-linecap="round"/><path d="M126 150 C136 138 142 126 146 116" '
                'stroke="%s" stroke-width="15" fill="none" stroke-linecap="round"/>'
                '<ellipse cx="147" cy="113" rx="11" ry="10" fill="%s" stroke="%s" '
                'stroke-width="3"/><ellipse cx="147" cy="115" rx="4.5" ry="3.5" fill="%s"/>' % (
                    o, c.fur if not points else dark_pt, paw_col, o, c.inner_ear))

    # head
    ear_fill = dark_pt if points else "url(#furH)"
    if c.pattern == "galaxy":
        ear_fill = "#4b46b8"
    if c.pattern == "split":
        ears = ('<path d="%s" fill="url(#furH)" stroke="%s" stroke-width="3.5" '
                'stroke-linejoin="round"/><path d="%s" fill="%s" stroke="%s" stroke-width="3.5" '
                'stroke-linejoin="round"/>' % (EAR_L, o, EAR_R, c.pat, o))
    else:
        ears = ('<path d="%s" fill="%s" stroke="%s" stroke-width="3.5" stroke-linejoin="round"/>'
                '<path d="%s" fill="%s" stroke="%s" stroke-width="3.5" stroke-linejoin="round"/>'
                % (EAR_L, ear_fill, o, EAR_R, ear_fill, o))
    if c.pattern in ("bicolor", "calico") :
        ears = ('<path d="%s" fill="%s" stroke="%s" stroke-width="3.5" stroke-linejoin="round"/>'
                '<path d="%s" fill="url(#furH)" stroke="%s" stroke-width="3.5" '
                'stroke-linejoin="round"/>' % (EAR_L, c.pat, o, EAR_R, o))
    ears += ('<path d="%s" fill="%s"/><path d="%s" fill="%s"/>' % (
        EAR_L_IN, c.inner_ear, EAR_R_IN, c.inner_ear))

    head = ['<path d="%s" fill="url(#furH)"/>' % HEAD]
    pl = pattern_layers(c, "head")
    if pl:
        head.append('<g clip-path="url(#clipHead)">%s</g>' % "".join(pl))
    if c.pattern not in ("tux", "points", "galaxy"):
        # a paler muzzle
        head.append('<ellipse cx="100" cy="116" rx="24" ry="15" fill="%s" opacity="0.75"/>'
                    % lighten(c.fur, 0.6))
    head.append('<path d="%s" fill="none" stroke="%s" stroke-width="3.5"/>' % (HEAD, o))
    head.append('<ellipse cx="74" cy="58" rx="20" ry="8" fill="#ffffff" opacity="0.35" '
                'transform="rotate(-18 74 58)"/>')
    head.append('<ellipse cx="62" cy="114" rx="10" ry="6" fill="%s" opacity="0.55"/>'
                '<ellipse cx="138" cy="114" rx="10" ry="6" fill="%s" opacity="0.55"/>' % (
                    c.blush, c.blush))
    head += eyes(c) + mouth(c) + whiskers(c)

    head_group = ('<g transform="rotate(%s 100 134)">%s%s%s%s</g>' % (
        f(c.tilt), "".join(head_back), ears, "".join(head), "".join(head_front)))

    shadow = '<ellipse cx="100" cy="188" rx="60" ry="9" fill="#3b1f35" opacity="0.18"/>'
    inner = ("".join(back) + tail_s + "".join(body) + "".join(paws) + "".join(neck[:0]) +
             head_group + "".join(neck) + wave)
    return ('%s<g transform="translate(100 189) scale(%s) translate(-100 -189)">%s</g>%s' % (
        shadow, f(scale), inner, "".join(front)))


def scale_of(lv):
    return 0.74 + 0.26 * (lv - 1) / 49.0


def cat_svg(c):
    return document(SIZE, SIZE, draw_cat(c, scale_of(c.lv)), defs_for(c))


TILE = {  # per tier: tile top, tile bottom, frame
    0: ("#e3fbe9", "#a8e6b8", "#5fb87a"),
    1: ("#e2f4ff", "#9fd3f7", "#4a9ad6"),
    2: ("#ffe9f3", "#ffb6d3", "#e0639b"),
    3: ("#f1e6ff", "#c6a6ff", "#8a5ad8"),
    4: ("#3d3a8c", "#1d1b4f", "#ffcf3f"),
}


def shop_svg(c):
    tier = (c.lv - 1) // 10
    top, bottom, frame = TILE[tier]
    defs = defs_for(c) + lin("tile", [(0, top), (1, bottom)]) + \
        rad("tileGlow", [(0, "#ffffff", 0.7), (1, "#ffffff", 0)], cx=0.5, cy=0.45, r=0.5)
    paws = []
    rnd = random.Random(c.seed + 5)
    for x, y in ((40, 44), (160, 60), (34, 150), (166, 160), (100, 30)):
        paws.append(paw_print(x + rnd.uniform(-4, 4), y, 9, "#ffffff", 0.35))
    stars = ""
    if tier == 4:
        stars = "".join(twinkle(x, y, r, "#ffffff", 0.8) for x, y, r in
                        ((34, 36, 5), (168, 44, 4), (150, 24, 3), (28, 110, 3), (176, 120, 4)))
    body = ('<rect x="6" y="6" width="188" height="188" rx="38" fill="%s"/>'
            '<rect x="10" y="10" width="180" height="180" rx="34" fill="url(#tile)"/>'
            '<circle cx="100" cy="100" r="80" fill="url(#tileGlow)"/>%s%s'
            '<path d="M30 26 Q100 14 170 26" stroke="#ffffff" stroke-width="5" fill="none" '
            'opacity="0.55" stroke-linecap="round"/>'
            '<g transform="translate(100 106) scale(0.9) translate(-100 -100)">%s</g>'
            '<rect x="8" y="8" width="184" height="184" rx="36" fill="none" stroke="%s" '
            'stroke-width="4"/>') % (frame, "".join(paws), stars,
                                     draw_cat(c, scale_of(c.lv)), mix(frame, "#3b1f35", 0.3))
    return document(SIZE, SIZE, body, defs)


def app_icon_svg():
    """The game's icon for launchers: the orange kitten on its shop tile."""
    return shop_svg(all_cats()[3])


def paw_print(cx, cy, r, colour, opacity):
    toes = "".join('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"/>' % (
        f(cx + dx * r), f(cy + dy * r), f(r * 0.32), f(r * 0.4))
        for dx, dy in ((-0.75, -0.55), (-0.27, -0.95), (0.27, -0.95), (0.75, -0.55)))
    return ('<g fill="%s" opacity="%s"><path d="M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z"/>'
            '%s</g>') % (colour, f(opacity), f(cx - r * 0.7), f(cy + r * 0.35), f(cx - r * 0.7),
                         f(cy - r * 0.35), f(cx + r * 0.7), f(cy - r * 0.35), f(cx + r * 0.7),
                         f(cy + r * 0.35), f(cx + r * 0.5), f(cy + r * 0.8), f(cx - r * 0.5),
                         f(cy + r * 0.8), f(cx - r * 0.7), f(cy + r * 0.35), toes)


# ------------------------------------------------------------------ the fifty

def all_cats():
    C = Cat
    return [
        # 1-10 plain kittens
        C(1, "#fff4e6", "#7ec8ff", ear="#ffc2cf", belly="#ffffff"),
        C(2, "#ffe08c", "#8bd17c", tail="l", tilt=-5),
        C(3, "#e9c198", "#5fa8ff", face="happy", mouth="open"),
        C(4, "#ffa04d", "#59c08f", tail="l", tilt=5),
        C(5, "#a86f4c", "#ffcf5a", paw="wave", mouth="smile"),
        C(6, "#c3c7d4", "#f2a33a", tail="l", tilt=-4, mouth="open"),
        C(7, "#4f4658", "#ffd84d", belly="#6b6276", ear="#f59ab0", tilt=4),
        C(8, "#ffc4b2", "#7b8cff", tail="l", face="wink", mouth="open"),
        C(9, "#8d9dbb", "#9be36a", tilt=-6, mouth="smile"),
        C(10, "#dc6a3c", "#46b6e8", tail="l", paw="wave"),
        # 11-20 patterned
        C(11, "#ffb067", "#5ccf8a", pattern="stripes", pat="#e5722a"),
        C(12, "#fbfbff", "#6aa8ff", pattern="spots", pat="#6f6a7f", tail="l", tilt=-4,
          mouth="open"),
        C(13, "#3f3848", "#ffd23f", pattern="tux", pat="#fbfbff", tilt=5, face="happy",
          mouth="open"),
        C(14, "#c08a5a", "#7ed957", pattern="tabby", pat="#7a4e2f", tail="l", paw="wave"),
        C(15, "#fff1dc", "#ff9d3f", pattern="bicolor", pat="#d9883f", tilt=-5),
        C(16, "#f7ead6", "#4aa3ff", pattern="points", pat="#6b4a3a", tail="l", mouth="smile"),
        C(17, "#f2b84c", "#3fc7a3", pattern="rosettes", pat="#7a4a14", pat2="#c77d1f",
          face="sparkle", mouth="open"),
        C(18, "#59483f", "#f6c33d", pattern="tortie", pat="#e8873a", pat2="#2e2630", tail="l",
          tilt=4),
        C(19, "#ffffff", "#7fb5ff", pattern="calico", pat="#f39a45", pat2="#3f3744",
          paw="wave", mouth="open"),
        C(20, "#b9c1cf", "#5fd35f", pattern="stripes", pat="#66708a", tail="l", tilt=-5,
          face="wink"),
        # 21-30 dressed up
        C(21, "#a9b1c2", "#60c48a", acc=[("bow", "#3fbf7f"), ("collar", "#3fbf7f")],
          mouth="open"),
        C(22, "#ffc65a", "#9a72ff", acc=["flowers"], tail="l", tilt=-4, face="happy"),
        C(23, "#e8dccb", "#5aa7e8", pattern="marble", pat="#8e7358", acc=[("beret", "#e8455a")],
          tilt=5),
        C(24, "#3c3344", "#ffcc33", belly="#54495e", acc=[("bowtie", ("#2b2430", "#d8263f"))],
          ear="#f59ab0", tail="l", mouth="smile"),
        C(25, "#ffffff", "#49a5ff", pattern="spots", pat="#a7c8ff",
          acc=[("party", ("#5aa9ff", "#ffd84a"))], paw="wave", mouth="open"),
        C(26, "#d5e3f2", "#3f8de0", acc=[("rain", "#ffd33d")], tail="l", tilt=-5, face="wink"),
        C(27, "#ff7a45", "#ffd23f", pattern="stripes", pat="#d9482a", acc=["chef",
                                                                          ("collar", "#ff4d6d")],
          mouth="open"),
        C(28, "#f3f8ff", "#58c7ff", acc=[("beanie", ("#7fc9ff", "#ffffff")),
                                         ("scarf", ("#4aa8ef", "#ffffff"))], tail="l",
          face="happy", mouth="smile"),
        C(29, "#cdb4f0", "#b05cd6", acc=[("glasses", "#8a4fd1"), ("flower", "#ff9ecf")], tilt=4,
          mouth="smile"),
        C(30, "#ffd2e4", "#6b6bff", pattern="bicolor", pat="#b9e4ff",
          acc=[("headphones", ("#ff6fb1", "#7a5cff")), ("starclip", "#ffd84a")], tail="l",
          paw="wave", mouth="open"),
        # 31-40 royalty
        C(31, "#6f6bd6", "#ff8af0", pattern="starry", pat="#ffe98a",
          acc=[("aura", "#b48cff"), ("cape", ("#5a2fb0", "#ffd84a", "#ff8af0")),
                ("crown", ("tiara", "#ff8af0"))], mouth="smile"),
        C(32, "#f2fff9", "#38c9b0", acc=[("aura", "#8ff0d8"), ("cape", ("#2fb39a", "#ffffff",
                                                                        "#7ff3ff")),
                                          ("crown", ("tiara", "#7ff3ff"))], tail="l",
          tilt=-4, mouth="open"),
        C(33, "#2f2a36", "#ff5b5b", belly="#453d4e", ear="#f59ab0",
          acc=[("aura", "#ff6b6b"), ("cape", ("#1d1822", "#e8334a", "#ff3b3b")),
               ("crown", ("classic", "#2b2b2b"))], tilt=4, mouth="smile"),
        C(34, "#9cb2d8", "#2f6bff", pattern="tabby", pat="#5f76a8",
          acc=[("aura", "#5b8cff"), ("cape", ("#1f3f9e", "#ffd84a", "#2f6bff")),
               ("crown", ("classic", "#2f6bff"))], tail="l", paw="wave", mouth="open"),
        C(35, "#ffcf6b", "#ff8a00", pattern="stripes", pat="#e89a2c",
          acc=[("aura", "#ffb23f"), ("cape", ("#d9561f", "#ffd84a", "#ffb020")),
               ("crown", ("classic", "#ffb020"))], face="sparkle", mouth="open"),
        C(36, "#c4573a", "#ffcf3f", pattern="marble", pat="#8c3422",
          acc=[("aura", "#ff7b54"), ("cape", ("#8e1f2f", "#ffd84a", "#e8452e")),
               ("crown", ("tiara", "#e8452e"))], tail="l", tilt=-5, mouth="smile"),
        C(37, "#3f64c8", "#7fe7ff", pattern="points", pat="#1f2f74",
          acc=[("aura", "#4fb6ff"), ("cape", ("#12307a", "#c8d4ff", "#7fe7ff")),
               ("crown", ("classic", "#1c4fd8"))], face="wink", mouth="open"),
        C(38, "#f4b6e3", "#c03fa8", pattern="spots", pat="#d77cc4",
          acc=[("aura", "#ff9ae6"), ("cape", ("#b0348f", "#ffffff", "#ff7ad9")),
               ("crown", ("tiara", "#c03fa8")), ("flower", "#ffffff")], tail="l", mouth="smile"),
        C(39, "#ff7433", "#ffe14d", pattern="stripes", pat="#d63a1f",
          acc=["flames", ("aura", "#ff8a3f"), ("cape", ("#b31b1b", "#ffd84a", "#ffd84a")),
               ("crown", ("classic", "#ff3b1f"))], face="sparkle", mouth="open", paw="wave"),
        C(40, "#6c7a96", "#9ff0ff", pattern="marble", pat="#3f4a62",
          acc=[("aura", "#6fa8ff"), "bolts", ("cape", ("#252f5c", "#9ff0ff", "#9ff0ff")),
               ("crown", ("tall", "#4fd8ff"))], tail="l", tilt=5, mouth="smile"),
        # 41-50 legends
        C(41, "#2b2535", "#ffb341", belly="#3f3749", ear="#f59ab0",
          acc=["corona", ("halo", "#ffd36b"), "moon", ("sparkles", 5)], mouth="smile"),
        C(42, "#ffd54a", "#ff7a1a", pattern="stripes", pat="#f0a21f",
          acc=[("rays", "#ffd84a"), ("aura", "#ffcf3f"), ("halo", "#ffe066"),
               ("sparkles", 5)], tail="l", face="happy", mouth="open"),
        C(43, "#ffe7a8", "#6f5cff", pattern="split", pat="#3a3f86",
          acc=[("aura", "#c7b8ff"), ("halo", "#ffe066"), "moon", ("starclip_l", "#ffd84a"),
               ("sparkles", 6)], tilt=-4, mouth="smile"),
        C(44, "#f5f7ff", "#2f9bff", acc=[("aura", "#9fd0ff"), ("wings", "#bcd6ff"),
                                         ("halo", "#ffe066"), "armour", ("sparkles", 6)],
          tail="l", mouth="open"),
        C(45, "#ffb04a", "#3a2a1f", pattern="stripes", pat="#d9731c",
          acc=["butterfly", ("halo", "#ffe066"), ("crown", ("tiara", "#ff6a00")),
               ("sparkles", 6)], face="sparkle", mouth="smile", tilt=4),
        C(46, "#b9906b", "#37d6a0", pattern="points", pat="#5b3a28",
          acc=[("aura", "#c48cff"), ("turban", ("#7b3fc4", "#2fe0a0")),
               ("bowtie", ("#ffcf3f", "#7b3fc4")), ("sparkles", 7)], tail="l", mouth="open"),
        C(47, "#fff8fb", "#ff5fa8", acc=[("aura", "#ffb3dc"), ("wings", "#ffc4e4"),
                                         ("crown", ("tall", "#ff4fa0")),
                                         ("cape", ("#c8326f", "#ffffff", "#ff4fa0")),
                                         ("sparkles", 7)], face="sparkle", mouth="smile"),
        C(48, "#e9f0ff", "#8a7dff", pattern="starry", pat="#ffd84a",
          acc=[("aura", "#b8c8ff"), ("wings", "#d6ccff"), ("halo", "#fff2a0"),
               ("crown", ("tiara", "#8a7dff")), ("sparkles", 8)], tail="l", face="happy",
          mouth="open", paw="wave"),
        C(49, "#4b46b8", "#7ff3ff", pattern="galaxy", pat="#ffffff",
          acc=[("aura", "#8f6bff"), "orbit", ("halo", "#9ff0ff"), ("sparkles", 8)],
          face="sparkle", mouth="open", outline="#25205e", tilt=-4),
        C(50, "#4b46b8", "#ffd84a", pattern="galaxy", pat="#ffffff",
          acc=[("rays", "#ffe98a"), ("aura", "#ff9ae6"), ("wings", "#ffd6f4"),
               ("crown", ("tall", "#ff5fd2")), ("sparkles", 10)],
          face="sparkle", mouth="open", outline="#25205e", paw="wave"),
    ]
