"""The prize event's pictures, in the style of ui.py: the eleven prizes (our own invented
goods, no marks or logos), their further pictures for the detail screen, a chip token per
prize, the random prize, the bubble, the event's background and its two round buttons.

Every prize is drawn by one routine in a 200 x 200 box. Its first picture is the prize on a
soft glow; the second shows it in front of its gift box; the third in its second colour."""
import math

from cats import paw_print
from kit import darken, document, f, lighten, lin, mix, outline_of, rad, star_path, twinkle
from ui import gift, gift_defs

S = 200


def _shade(c):
    return lin("body", [(0, lighten(c, 0.35)), (0.55, c), (1, darken(c, 0.2))], x1=0, y1=0,
               x2=0.4, y2=1)


def _rect(x, y, w, h, r, fill, stroke, sw=4, extra=""):
    return ('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" '
            'stroke-width="%s"%s/>' % (f(x), f(y), f(w), f(h), f(r), fill, stroke, f(sw), extra))


def _shine(x, y, w, h, r=6, opacity=0.45):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="#ffffff" opacity="%s"/>' % (
        f(x), f(y), f(w), f(h), f(r), f(opacity))


def _screen_defs():
    return lin("screen", [(0, "#8fd3ff"), (0.6, "#5b7cf0"), (1, "#7a4be0")], x1=0, y1=0, x2=1,
               y2=1)


# ------------------------------------------------------------------ the prizes

def phone(c):
    o = outline_of(c)
    return (_rect(62, 22, 76, 156, 18, "url(#body)", o, 5) +
            _rect(70, 36, 60, 122, 8, "url(#screen)", o, 3) +
            paw_print(100, 100, 16, "#ffffff", 0.85) +
            '<circle cx="100" cy="29" r="3" fill="%s"/>' % o +
            _rect(88, 164, 24, 6, 3, "#ffffff", o, 2) + _shine(74, 40, 10, 60, 5, 0.35))


def laptop(c):
    o = outline_of(c)
    return (_rect(44, 46, 112, 80, 10, "url(#body)", o, 5) +
            _rect(54, 56, 92, 60, 4, "url(#screen)", o, 3) +
            paw_print(100, 88, 14, "#ffffff", 0.85) +
            '<path d="M24 140 L44 126 L156 126 L176 140 Q176 150 166 150 L34 150 Q24 150 24 140 Z" '
            'fill="url(#body)" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % o +
            "".join(_rect(52 + i * 16, 131, 12, 5, 2, lighten(c, 0.6), o, 1) for i in range(6)) +
            _rect(86, 141, 28, 5, 2, darken(c, 0.2), o, 1) + _shine(58, 60, 30, 8, 4, 0.35))


def console(c):
    o = outline_of(c)
    grip = ('<path d="M40 70 Q20 72 18 110 Q16 146 40 148 Q56 148 64 128 L136 128 Q144 148 160 '
            '148 Q184 146 182 110 Q180 72 160 70 Z" fill="url(#body)" stroke="%s" '
            'stroke-width="5" stroke-linejoin="round"/>' % o)
    pad = ('<path d="M52 96 L60 96 L60 88 L70 88 L70 96 L78 96 L78 106 L70 106 L70 114 L60 114 '
           'L60 106 L52 106 Z" fill="#ffffff" stroke="%s" stroke-width="3" '
           'stroke-linejoin="round"/>' % o)
    btns = "".join('<circle cx="%s" cy="%s" r="7" fill="%s" stroke="%s" stroke-width="3"/>' % (
        f(x), f(y), col, o) for x, y, col in ((140, 92, "#ffd84a"), (154, 104, "#4cd07d"),
                                              (126, 104, "#3fa3f0"), (140, 116, "#ff6f91")))
    screen = _rect(82, 80, 36, 28, 5, "url(#screen)", o, 3)
    return grip + pad + btns + screen + paw_print(100, 96, 7, "#ffffff", 0.8) + _shine(
        36, 78, 18, 8, 4, 0.45)


def earbuds(c):
    o = outline_of(c)
    case = ('<path d="M46 104 L154 104 L150 152 Q148 170 128 170 L72 170 Q52 170 50 152 Z" '
            'fill="url(#body)" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % o)
    lid = ('<path d="M48 100 Q52 60 100 56 Q148 60 152 100 Z" fill="url(#body)" stroke="%s" '
           'stroke-width="5" stroke-linejoin="round" transform="rotate(-14 48 100)"/>' % o)

    def bud(x, flip):
        return ('<g transform="translate(%s 96) scale(%s 1)"><ellipse cx="0" cy="0" rx="15" '
                'ry="13" fill="#ffffff" stroke="%s" stroke-width="4"/><rect x="-6" y="4" '
                'width="12" height="30" rx="6" fill="#ffffff" stroke="%s" stroke-width="4"/>'
                '<circle cx="-3" cy="-3" r="5" fill="%s"/></g>' % (f(x), f(flip), o, o, c))
    return (lid + bud(80, 1) + bud(120, -1) + case +
            '<circle cx="100" cy="140" r="4" fill="#4cd07d"/>' + _shine(60, 112, 40, 7, 3, 0.4))


def watch(c):
    o = outline_of(c)
    strap = (_rect(78, 14, 44, 60, 12, darken(c, 0.05), o, 4) +
             _rect(78, 126, 44, 60, 12, darken(c, 0.05), o, 4) +
             "".join('<circle cx="100" cy="%d" r="3" fill="%s"/>' % (y, o) for y in (150, 162)))
    face = (_rect(56, 52, 88, 96, 26, "url(#body)", o, 5) +
            _rect(66, 62, 68, 76, 18, "url(#screen)", o, 3) +
            '<path d="M100 100 L100 80 M100 100 L114 108" stroke="#ffffff" stroke-width="5" '
            'stroke-linecap="round"/><circle cx="100" cy="100" r="5" fill="#ffffff"/>' +
            _rect(144, 88, 8, 20, 3, lighten(c, 0.3), o, 3))
    return strap + face + _shine(72, 66, 22, 8, 4, 0.4)


def speaker(c):
    o = outline_of(c)
    body = ('<path d="M56 40 Q100 24 144 40 L144 160 Q100 176 56 160 Z" fill="url(#body)" '
            'stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % o)
    holes = "".join('<circle cx="%s" cy="%s" r="3.2" fill="%s" opacity="0.6"/>' % (
        f(70 + i * 10), f(64 + j * 10), o) for i in range(7) for j in range(7)
        if (i - 3) ** 2 + (j - 3) ** 2 <= 10)
    cone = ('<circle cx="100" cy="94" r="36" fill="none" stroke="%s" stroke-width="4" '
            'opacity="0.5"/>' % o)
    notes = ('<path d="M160 56 L160 34 L176 30 L176 50" stroke="%s" stroke-width="4" fill="none"/>'
             '<circle cx="156" cy="57" r="6" fill="#ffd84a" stroke="%s" stroke-width="3"/>'
             '<circle cx="172" cy="51" r="6" fill="#ffd84a" stroke="%s" stroke-width="3"/>' % (
                 o, o, o))
    return (body + holes + cone + _rect(80, 144, 40, 8, 4, "#ffffff", o, 2) + notes +
            _shine(64, 46, 12, 60, 6, 0.35))


def power_bank(c):
    o = outline_of(c)
    bars = "".join(_rect(78, 120 - i * 26, 44, 18, 5, "#4cd07d" if i < 3 else "#ffffff", o, 3)
                   for i in range(4))
    bolt = ('<path d="M106 44 L88 78 L100 78 L94 104 L114 66 L102 66 Z" fill="#ffd84a" '
            'stroke="#b07a00" stroke-width="3" stroke-linejoin="round" '
            'transform="translate(44 -8) scale(0.7)"/>')
    cable = ('<path d="M100 170 Q100 188 130 186 Q160 184 160 160" stroke="%s" stroke-width="7" '
             'fill="none" stroke-linecap="round"/><path d="M100 170 Q100 188 130 186 Q160 184 '
             '160 160" stroke="#ffffff" stroke-width="3" fill="none" stroke-linecap="round"/>' % o)
    return (cable + _rect(64, 24, 72, 150, 16, "url(#body)", o, 5) + bars + bolt +
            _shine(70, 30, 10, 70, 5, 0.35))


def plush(c):
    o = outline_of(c)
    ears = ('<path d="M56 70 L52 28 L86 50 Z M144 70 L148 28 L114 50 Z" fill="url(#body)" '
            'stroke="%s" stroke-width="5" stroke-linejoin="round"/>'
            '<path d="M60 58 L58 40 L76 52 Z M140 58 L142 40 L124 52 Z" fill="#ffb3c1"/>' % o)
    body = ('<ellipse cx="100" cy="148" rx="50" ry="36" fill="url(#body)" stroke="%s" '
            'stroke-width="5"/><ellipse cx="100" cy="88" rx="54" ry="44" fill="url(#body)" '
            'stroke="%s" stroke-width="5"/>' % (o, o))
    face = ('<circle cx="80" cy="86" r="7" fill="%s"/><circle cx="120" cy="86" r="7" fill="%s"/>'
            '<circle cx="82" cy="83" r="2.4" fill="#ffffff"/><circle cx="122" cy="83" r="2.4" '
            'fill="#ffffff"/><path d="M94 100 Q100 106 106 100" stroke="%s" stroke-width="4" '
            'fill="none" stroke-linecap="round"/><ellipse cx="68" cy="102" rx="8" ry="5" '
            'fill="#ff8fa8" opacity="0.6"/><ellipse cx="132" cy="102" rx="8" ry="5" '
            'fill="#ff8fa8" opacity="0.6"/>' % (o, o, o))
    stitch = ('<path d="M100 120 L100 176" stroke="%s" stroke-width="3" stroke-dasharray="6 6" '
              'opacity="0.5"/>' % o)
    tag = '<path d="M142 150 L162 144 L164 160 L146 164 Z" fill="#ffd84a" stroke="%s" ' \
          'stroke-width="3"/>' % o
    return ears + body + face + stitch + tag


def gift_card(c):
    o = outline_of(c)
    card = (_rect(22, 52, 156, 100, 16, "url(#body)", o, 5) +
            '<rect x="22" y="80" width="156" height="18" fill="#ffd84a" opacity="0.9"/>' +
            '<rect x="120" y="52" width="18" height="100" fill="#ffd84a" opacity="0.9"/>' +
            _rect(22, 52, 156, 100, 16, "none", o, 5))
    bow = ('<ellipse cx="116" cy="82" rx="16" ry="10" fill="#ffe680" stroke="#b07a00" '
           'stroke-width="3" transform="rotate(-25 116 82)"/><ellipse cx="142" cy="82" rx="16" '
           'ry="10" fill="#ffe680" stroke="#b07a00" stroke-width="3" transform="rotate(25 142 '
           '82)"/><circle cx="129" cy="88" r="7" fill="#ffd84a" stroke="#b07a00" '
           'stroke-width="3"/>')
    return (card + bow + paw_print(62, 120, 16, "#ffffff", 0.85) +
            _rect(40, 64, 50, 8, 4, "#ffffff", "none", 0, ' opacity="0.6"'))


def cat_tree(c):
    o = outline_of(c)
    post = "#d9a066"
    posts = "".join(_rect(x, y, 18, h, 6, "url(#rope)", outline_of(post), 4)
                    for x, y, h in ((56, 60, 110), (126, 100, 70)))
    boards = (_rect(30, 48, 86, 22, 10, "url(#body)", o, 4) +
              _rect(104, 88, 70, 20, 10, "url(#body)", o, 4) +
              _rect(36, 166, 132, 20, 10, "url(#body)", o, 4))
    house = (_rect(84, 124, 46, 42, 10, "url(#body)", o, 4) +
             '<ellipse cx="107" cy="148" rx="12" ry="14" fill="%s"/>' % darken(c, 0.45))
    toy = ('<path d="M150 108 L150 132" stroke="%s" stroke-width="3"/><circle cx="150" cy="138" '
           'r="8" fill="#ff6f91" stroke="%s" stroke-width="3"/>' % (o, o))
    return posts + house + boards + toy + paw_print(72, 58, 7, "#ffffff", 0.7)


def dice(c):
    o = "#a35a0a"
    top = ('<path d="M100 28 L164 58 L100 88 L36 58 Z" fill="url(#diceTop)" stroke="%s" '
           'stroke-width="5" stroke-linejoin="round"/>' % o)
    left = ('<path d="M36 58 L100 88 L100 168 L36 136 Z" fill="url(#body)" stroke="%s" '
            'stroke-width="5" stroke-linejoin="round"/>' % o)
    right = ('<path d="M164 58 L100 88 L100 168 L164 136 Z" fill="%s" stroke="%s" '
             'stroke-width="5" stroke-linejoin="round"/>' % (darken(c, 0.15), o))
    pips = (paw_print(100, 60, 10, "#ffffff", 0.9) +
            "".join('<ellipse cx="%s" cy="%s" rx="6" ry="7" fill="#fff6d0"/>' % (f(x), f(y))
                    for x, y in ((54, 92), (68, 112), (82, 132))) +
            "".join('<ellipse cx="%s" cy="%s" rx="6" ry="7" fill="#fff6d0"/>' % (f(x), f(y))
                    for x, y in ((120, 100), (146, 104), (120, 136), (146, 124))))
    return top + left + right + pips + twinkle(160, 36, 10) + twinkle(40, 150, 7)


# name, routine, first colour, second colour
PRIZES = {
    1: (phone, "#ff6f91", "#3fa3f0"),
    2: (laptop, "#9aa3bf", "#b44be0"),
    3: (console, "#ff9a2e", "#4cd07d"),
    4: (earbuds, "#f2f2f7", "#ffd84a"),
    5: (watch, "#4cd07d", "#ff6f91"),
    6: (speaker, "#3fa3f0", "#ff9a2e"),
    7: (power_bank, "#b44be0", "#9aa3bf"),
    8: (plush, "#ffb870", "#c9c2d6"),
    9: (gift_card, "#ff6f91", "#4cd07d"),
    10: (cat_tree, "#f0d6b0", "#c9a6ff"),
    11: (dice, "#ffc83d", "#ffd84a"),
}
# Pictures per prize, as real_prize_config.json's iconCount.
PICTURES = {1: 3, 2: 3, 3: 2, 4: 2, 5: 2, 6: 1, 7: 1, 8: 1, 9: 1, 10: 2, 11: 1}


def _defs(colour, glow):
    d = (_shade(colour) + _screen_defs() +
         lin("rope", [(0, "#f3cf9a"), (1, "#c98a4b")], x1=0, y1=0, x2=1, y2=0) +
         lin("diceTop", [(0, "#fff4b0"), (1, "#ffd84a")]) +
         rad("glow", [(0, glow, 0.85), (0.6, glow, 0.35), (1, glow, 0)]))
    return d + gift_defs("#b44be0")


def prize_svg(pid, picture=1):
    routine, first, second = PRIZES[pid]
    colour = second if picture == 3 else first
    glow = "#fff3a0" if picture != 3 else "#d6f0ff"
    back = '<circle cx="100" cy="104" r="94" fill="url(#glow)"/>'
    shadow = '<ellipse cx="100" cy="184" rx="62" ry="9" fill="#3b1f35" opacity="0.18"/>'
    item = routine(colour)
    if picture == 2:
        # In front of its opened gift box, a little smaller.
        box = '<g transform="translate(100 96) scale(1.25) translate(-100 -100)">%s</g>' % gift(
            100, 112, 110, box="#b44be0")
        item = box + '<g transform="translate(100 112) scale(0.72) translate(-100 -100)">%s</g>' % item
    sparkles = twinkle(26, 40, 9) + twinkle(176, 150, 7) + twinkle(170, 30, 6, "#fff3a0")
    return document(S, S, back + shadow + item + sparkles, _defs(colour, glow))


CHIP_RIMS = ("#ff8fd8", "#b44be0", "#6b2fb0")


def chip_svg(pid, size=96):
    """A token of the prize: a notched purple rim around a light face with the prize on it."""
    routine, colour, _ = PRIZES[pid]
    cx = cy = size / 2
    r = size / 2 - 4
    notches = "".join(
        '<rect x="%s" y="%s" width="%s" height="%s" rx="2" fill="#ffffff" opacity="0.85" '
        'transform="rotate(%s %s %s)"/>' % (f(cx - r * 0.08), f(cy - r * 0.98), f(r * 0.16),
                                            f(r * 0.16), f(a * 30), f(cx), f(cy))
        for a in range(12))
    scale = (r * 1.35) / S
    body = ('<circle cx="{c}" cy="{cy2}" r="{r}" fill="#4a1f6e"/>'
            '<circle cx="{c}" cy="{c}" r="{r}" fill="url(#rim)" stroke="#4a1f6e" '
            'stroke-width="3"/>{n}<circle cx="{c}" cy="{c}" r="{ri}" fill="url(#face)" '
            'stroke="#4a1f6e" stroke-width="2.5"/>'
            '<g transform="translate({t} {t}) scale({s})">{item}</g>'
            '<path d="M{a} {b} A{ri} {ri} 0 0 1 {cc} {d}" stroke="#ffffff" stroke-width="3" '
            'fill="none" stroke-linecap="round" opacity="0.6"/>{tw}').format(
        c=f(cx), cy2=f(cy + 3), r=f(r), ri=f(r * 0.74), n=notches, t=f(cx - S * scale / 2),
        s=f(scale), item=routine(colour), a=f(cx - r * 0.6), b=f(cy - r * 0.2),
        cc=f(cx - r * 0.2), d=f(cy - r * 0.66), tw=twinkle(cx + r * 0.72, cy - r * 0.72, r * 0.2))
    defs = (lin("rim", [(0, CHIP_RIMS[0]), (0.5, CHIP_RIMS[1]), (1, CHIP_RIMS[2])]) +
            rad("face", [(0, "#ffffff"), (0.7, "#f3e3ff"), (1, "#d6b4ff")], cx=0.4, cy=0.35) +
            _shade(colour) + _screen_defs() +
            lin("rope", [(0, "#f3cf9a"), (1, "#c98a4b")], x1=0, y1=0, x2=1, y2=0) +
            lin("diceTop", [(0, "#fff4b0"), (1, "#ffd84a")]))
    return document(size, size, body, defs)


# ------------------------------------------------------------------ the event's pieces

def random_prize():
    """A prize still to be drawn: a purple gift with cat ears in a ring of sparkles."""
    body = ('<circle cx="100" cy="104" r="92" fill="url(#glow)"/>'
            '<ellipse cx="100" cy="180" rx="58" ry="9" fill="#3b1f35" opacity="0.18"/>' +
            gift(100, 112, 120, box="#b44be0", ears=True) +
            "".join(twinkle(100 + 80 * math.cos(a), 100 + 76 * math.sin(a), 9 if i % 2 else 6,
                            "#ffffff" if i % 2 else "#fff3a0")
                    for i, a in enumerate(math.radians(k * 60 + 20) for k in range(6))))
    defs = gift_defs("#b44be0") + rad("glow", [(0, "#fbe3ff", 0.9), (0.6, "#d69cff", 0.4),
                                               (1, "#b44be0", 0)])
    return document(S, S, body, defs)


def bubble():
    """The soap bubble a prize floats in (drawn over the prize)."""
    body = ('<circle cx="80" cy="80" r="74" fill="url(#bubble)" stroke="#7fc8f0" '
            'stroke-width="4"/>'
            '<path d="M30 62 A54 54 0 0 1 64 24" stroke="#ffffff" stroke-width="9" fill="none" '
            'stroke-linecap="round" opacity="0.9"/>'
            '<path d="M126 112 A54 54 0 0 1 110 128" stroke="#ffffff" stroke-width="5" '
            'fill="none" stroke-linecap="round" opacity="0.6"/>'
            '<circle cx="118" cy="40" r="6" fill="#ffffff" opacity="0.8"/>')
    defs = rad("bubble", [(0, "#ffffff", 0), (0.72, "#bfe9ff", 0.2), (1, "#7fd0ff", 0.65)],
               cx=0.4, cy=0.35, r=0.65)
    return document(160, 160, body, defs)


def background():
    """A party night: violet to rose, a few soft lights and confetti, plain where texts go."""
    w, h = 720, 1280
    parts = ['<rect width="%d" height="%d" fill="url(#sky)"/>' % (w, h)]
    lights = ((90, 260, 160), (640, 520, 200), (120, 900, 180), (600, 1160, 160))
    for x, y, r in lights:
        parts.append('<circle cx="%d" cy="%d" r="%d" fill="url(#light)"/>' % (x, y, r))
    colours = ("#ffd84a", "#ff8fd8", "#8fe0ff", "#ffffff", "#a6f0b0")
    for i in range(46):
        x = (i * 157 + 37) % w
        y = (i * 263 + 91) % h
        a = (i * 47) % 180
        col = colours[i % len(colours)]
        parts.append('<rect x="%d" y="%d" width="14" height="6" rx="3" fill="%s" '
                     'opacity="0.45" transform="rotate(%d %d %d)"/>' % (x, y, col, a, x, y))
    for i in range(10):
        x = (i * 211 + 60) % w
        y = (i * 331 + 150) % h
        parts.append(twinkle(x, y, 6 + i % 3 * 2, "#ffffff", 0.5))
    defs = (lin("sky", [(0, "#5b2a9e"), (0.5, "#8a3ec0"), (1, "#d65aa8")]) +
            rad("light", [(0, "#ffffff", 0.22), (1, "#ffffff", 0)]))
    return document(w, h, "".join(parts), defs)


def round_button(kind, colour="#ff9a2e", size=88):
    o = mix(colour, "#2a1530", 0.5)
    cx = size / 2
    r = size / 2 - 5
    defs = lin("disc", [(0, lighten(colour, 0.45)), (0.6, colour), (1, darken(colour, 0.15))])
    body = ('<circle cx="{c}" cy="{cy2}" r="{r}" fill="{d}"/>'
            '<circle cx="{c}" cy="{cy}" r="{r}" fill="url(#disc)" stroke="{o}" '
            'stroke-width="3.5"/><ellipse cx="{c}" cy="{hy}" rx="{hr}" ry="{hr2}" '
            'fill="#ffffff" opacity="0.3"/>').format(
        c=f(cx), cy=f(cx - 2), cy2=f(cx + 3), r=f(r), d=darken(colour, 0.3), o=o,
        hy=f(cx - r * 0.55), hr=f(r * 0.6), hr2=f(r * 0.28))
    w = 'fill="#ffffff" stroke="%s" stroke-width="3" stroke-linejoin="round"' % o
    if kind == "back":
        g = '<path d="M58 26 L30 50 L58 74 L58 60 L74 60 L74 40 L58 40 Z" %s/>' % w
    else:
        # An open book of rules with a paw on its page.
        g = ('<path d="M50 30 Q36 22 20 26 L20 74 Q36 70 50 78 Q64 70 80 74 L80 26 Q64 22 50 30 '
             'Z" %s/><path d="M50 30 L50 78" stroke="%s" stroke-width="3"/>' % (w, o) +
             paw_print(35, 52, 8, colour, 0.9) +
             '<path d="M58 42 L72 40 M58 52 L72 50 M58 62 L72 60" stroke="%s" stroke-width="3" '
             'stroke-linecap="round"/>' % colour)
    g = '<g transform="translate(%s %s) scale(%s)">%s</g>' % (
        f(cx - 50 * size / 112 * 1.1), f(cx - 2 - 50 * size / 112 * 1.1), f(size / 112 * 1.1), g)
    return document(size, size, body + g, defs)


def prize_names():
    """The package item names of every prize picture: (item, art name, prize id, picture)."""
    out = []
    for pid in PRIZES:
        for picture in range(1, PICTURES[pid] + 1):
            art = "sw_prize_%d" % pid if picture == 1 else "sw_prize_%d_%d" % (pid, picture)
            out.append((art, pid, picture))
    return out


def all_items():
    out = []
    for art, pid, picture in prize_names():
        out.append((art, S, S, prize_svg(pid, picture)))
    for pid in PRIZES:
        out.append(("sw_chip_%d" % pid, 96, 96, chip_svg(pid)))
    out += [
        ("sw_random", S, S, random_prize()),
        ("sw_bubble", 160, 160, bubble()),
        ("sw_bg", 720, 1280, background()),
        ("sw_btn_back", 88, 88, round_button("back")),
        ("sw_btn_rule", 88, 88, round_button("rule", "#3fa3f0")),
    ]
    return out
