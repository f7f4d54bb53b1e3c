"""Frame animations and effect pictures: the merge burst, the coin and note bursts, the
level-up glow and the recycle bin."""
import math

import ui
from kit import document, f, lin, rad, star_path, twinkle, blur_filter

FRAMES = 8
S = 256
C = S / 2


def ease_out(t):
    return 1 - (1 - t) ** 3


def bomb_frame(i):
    """The merge burst: a flash, a ring, stars flying out and soft puffs."""
    t = i / FRAMES
    e = ease_out(t)
    defs = (rad("flash", [(0, "#ffffff"), (0.45, "#fff3a0", 0.9), (1, "#ffb3d9", 0)]) +
            rad("puff", [(0, "#ffffff", 0.95), (1, "#ffe0f0", 0)]) + blur_filter("glow", 3))
    b = []
    flash_r = 30 + 70 * e
    b.append('<circle cx="%s" cy="%s" r="%s" fill="url(#flash)" opacity="%s"/>' % (
        f(C), f(C), f(flash_r), f(max(0.0, 1 - t * 1.1))))
    for k in range(8):
        a = k * math.pi / 4 + 0.3
        d = 30 + 70 * e
        r = 20 * (1 - t) + 6
        b.append('<circle cx="%s" cy="%s" r="%s" fill="url(#puff)" opacity="%s"/>' % (
            f(C + d * math.cos(a)), f(C + d * math.sin(a)), f(r), f(max(0.0, 0.9 - t))))
    ring_r = 24 + 96 * e
    b.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="#ff8fc8" stroke-width="%s" '
             'opacity="%s"/>' % (f(C), f(C), f(ring_r), f(16 * (1 - t) + 1.5),
                                 f(max(0.0, 1 - t))))
    b.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="#ffffff" stroke-width="%s" '
             'opacity="%s"/>' % (f(C), f(C), f(ring_r), f(6 * (1 - t) + 0.8), f(max(0.0, 1 - t))))
    colours = ["#ffd84a", "#ff7ab8", "#7fd8ff", "#9bf08a", "#ffd84a", "#c49bff", "#ff9a4a",
               "#7fd8ff"]
    for k in range(8):
        a = k * math.pi / 4
        d = 18 + 100 * e
        r = 13 * (1 - 0.6 * t)
        x, y = C + d * math.cos(a), C + d * math.sin(a)
        rot = math.degrees(a) + 90 * t
        b.append('<path d="%s" fill="%s" stroke="#ffffff" stroke-width="2.5" '
                 'stroke-linejoin="round" opacity="%s" transform="rotate(%s %s %s)"/>' % (
                     star_path(x, y, r, r * 0.45), colours[k], f(max(0.0, 1.15 - t)), f(rot),
                     f(x), f(y)))
    for k in range(8):
        a = k * math.pi / 4 + math.pi / 8
        d = 10 + 70 * e
        b.append(twinkle(C + d * math.cos(a), C + d * math.sin(a), 8 * (1 - t) + 2, "#ffffff",
                         max(0.0, 1 - t)))
    return document(S, S, "".join(b), defs)


def burst_frame(i, kind):
    """Coins (or notes) thrown out of a golden flash, falling a little as they go."""
    t = i / FRAMES
    e = ease_out(t)
    defs = (rad("flash", [(0, "#ffffff"), (0.5, "#fff1a0", 0.85), (1, "#ffd23f", 0)]) +
            (ui.coin_defs() if kind == "coin" else ui.note_defs()))
    b = ['<circle cx="%s" cy="%s" r="%s" fill="url(#flash)" opacity="%s"/>' % (
        f(C), f(C), f(34 + 60 * e), f(max(0.0, 1 - t)))]
    n = 9
    for k in range(n):
        a = -math.pi / 2 + (k - (n - 1) / 2) * 0.42
        speed = 78 + 12 * ((k * 5) % 3)
        d = speed * e
        x = C + d * math.cos(a)
        y = C + d * math.sin(a) + 60 * t * t
        size = 16 + 4 * ((k * 7) % 3)
        alpha = 1.0 if t < 0.7 else max(0.0, 1 - (t - 0.7) / 0.3)
        if kind == "coin":
            squash = abs(math.cos(t * 6 + k))
            b.append('<g opacity="%s" transform="translate(%s %s) scale(%s 1) translate(%s %s)">'
                     '%s</g>' % (f(alpha), f(x), f(y), f(0.35 + 0.65 * squash), f(-x), f(-y),
                                 ui.coin(x, y, size)))
        else:
            b.append('<g opacity="%s">%s</g>' % (f(alpha), ui.note(
                x, y, size * 2.4, (k * 37 + t * 200) % 360 - 180)))
    for k in range(6):
        a = k * math.pi / 3 + 0.5
        d = 20 + 90 * e
        b.append(twinkle(C + d * math.cos(a), C + d * math.sin(a), 10 * (1 - t) + 3,
                         "#fff8c2", max(0.0, 1 - t)))
    return document(S, S, "".join(b), defs)


def levelup_glow():
    defs = (rad("core", [(0, "#ffffff"), (0.35, "#fff6b0", 0.9), (1, "#ffd23f", 0)]) +
            lin("ray", [(0, "#fff6b0", 0.9), (1, "#ffd23f", 0)], x1=0, y1=0, x2=0, y2=1))
    b = []
    for k in range(16):
        w = 14 if k % 2 == 0 else 8
        ln = 124 if k % 2 == 0 else 96
        b.append('<path d="M%s %s L%s %s L%s %s Z" fill="#fff0a0" opacity="%s" '
                 'transform="rotate(%s %s %s)"/>' % (
                     f(C - w), f(C), f(C), f(C - ln), f(C + w), f(C), "0.55" if k % 2 == 0
                     else "0.4", f(k * 22.5), f(C), f(C)))
    b.append('<circle cx="%s" cy="%s" r="110" fill="url(#core)"/>' % (f(C), f(C)))
    for x, y, r in ((60, 70, 10), (200, 60, 8), (210, 190, 11), (50, 196, 7), (128, 24, 6),
                    (128, 232, 6)):
        b.append(twinkle(x, y, r, "#ffffff"))
    return document(S, S, "".join(b), defs)


def recycle(active):
    """A cute bin with recycling arrows; the active look has its lid up and glows."""
    body = "#5cc27a" if not active else "#ff8a5a"
    dark = "#2f7d4a" if not active else "#b8452a"
    defs = (lin("bin", [(0, body), (1, dark)]) +
            rad("glow", [(0, "#fff3a0", 0.9), (1, "#ff8a5a", 0)]))
    b = []
    if active:
        b.append('<circle cx="80" cy="86" r="78" fill="url(#glow)"/>')
    b.append('<ellipse cx="80" cy="146" rx="48" ry="8" fill="#3b1f35" opacity="0.2"/>')
    b.append('<path d="M40 58 L120 58 L112 140 Q80 150 48 140 Z" fill="url(#bin)" stroke="%s" '
             'stroke-width="4" stroke-linejoin="round"/>' % dark)
    b.append('<path d="M52 70 L56 130" stroke="#ffffff" stroke-width="5" opacity="0.35" '
             'stroke-linecap="round"/>')
    lid = ('<rect x="32" y="44" width="96" height="16" rx="8" fill="%s" stroke="%s" '
           'stroke-width="4"/><rect x="66" y="34" width="28" height="12" rx="6" fill="%s" '
           'stroke="%s" stroke-width="4"/>' % (body, dark, body, dark))
    if active:
        b.append('<g transform="rotate(-24 36 56) translate(0 -12)">%s</g>' % lid)
    else:
        b.append(lid)
    # three chasing arrows
    arrows = []
    for k in range(3):
        arrows.append('<g transform="rotate(%d 80 100)"><path d="M80 80 A20 20 0 0 1 97 90" '
                      'stroke="#ffffff" stroke-width="7" fill="none" stroke-linecap="round"/>'
                      '<path d="M93 82 L102 94 L88 96 Z" fill="#ffffff" stroke="#ffffff" '
                      'stroke-width="2" stroke-linejoin="round"/></g>' % (k * 120))
    b.append("".join(arrows))
    if active:
        b.append(twinkle(22, 40, 9, "#ffffff") + twinkle(140, 30, 7, "#fff3a0"))
    return document(160, 160, "".join(b), defs)


def ufo():
    defs = (lin("hull", [(0, "#e8ecf7"), (1, "#9aa3bf")]) +
            rad("dome", [(0, "#e6fbff", 0.95), (1, "#7fd8ff", 0.8)], cx=0.4, cy=0.35) +
            lin("beam", [(0, "#fff6b0", 0.7), (1, "#fff6b0", 0)]))
    b = ['<path d="M70 96 L130 96 L160 150 L40 150 Z" fill="url(#beam)"/>',
         '<path d="M62 60 C62 22 138 22 138 60 Z" fill="url(#dome)" stroke="#4a7ab0" '
         'stroke-width="4"/>',
         '<path d="M80 40 Q90 30 102 30" stroke="#ffffff" stroke-width="5" fill="none" '
         'stroke-linecap="round"/>',
         # a little cat inside the dome
         '<path d="M84 60 L86 42 L94 50 L106 50 L114 42 L116 60 Z" fill="#ffa04d" '
         'stroke="#8a4a2a" stroke-width="2.5" stroke-linejoin="round"/>'
         '<circle cx="95" cy="54" r="2.5" fill="#3b1f35"/><circle cx="105" cy="54" r="2.5" '
         'fill="#3b1f35"/>',
         '<ellipse cx="100" cy="76" rx="86" ry="24" fill="url(#hull)" stroke="#5d6580" '
         'stroke-width="4"/>',
         '<ellipse cx="100" cy="68" rx="62" ry="10" fill="#ffffff" opacity="0.5"/>']
    for k, x in enumerate((40, 70, 100, 130, 160)):
        col = ("#ff7ab8", "#ffd84a", "#7fd8ff", "#9bf08a", "#c49bff")[k]
        b.append('<circle cx="%d" cy="%d" r="7" fill="%s" stroke="#5d6580" stroke-width="2.5"/>'
                 % (x, 82 if k in (0, 4) else 88, col))
    return document(200, 160, "".join(b), defs)


def all_items():
    out = []
    for i in range(FRAMES):
        out.append(("effect_bomb_%02d" % (i + 1), S, S, bomb_frame(i)))
        out.append(("effect_coin_%02d" % (i + 1), S, S, burst_frame(i, "coin")))
        out.append(("effect_cash_%02d" % (i + 1), S, S, burst_frame(i, "note")))
    out.append(("effect_levelup", S, S, levelup_glow()))
    out.append(("recycle", 160, 160, recycle(False)))
    out.append(("recycle_active", 160, 160, recycle(True)))
    out.append(("ufo", 200, 160, ufo()))
    return out
