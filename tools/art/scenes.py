"""Backgrounds: the cosy room of the main screen, the garden of the loading screen and the
quilt the board lies on. The middle of the room, where the board sits, is kept calm."""
import random

import cats
from cats import paw_print
from kit import document, f, lin, rad, twinkle, blur_filter

W, H = 720, 1280


def cloud(cx, cy, s, colour="#ffffff", opacity=1.0):
    parts = ((0, 0, 1.0), (-0.9, 0.25, 0.7), (0.95, 0.2, 0.75), (-0.4, -0.35, 0.75),
             (0.45, -0.3, 0.7))
    return '<g fill="%s" opacity="%s">%s</g>' % (colour, f(opacity), "".join(
        '<circle cx="%s" cy="%s" r="%s"/>' % (f(cx + dx * s), f(cy + dy * s), f(r * s))
        for dx, dy, r in parts) + '<rect x="%s" y="%s" width="%s" height="%s" rx="%s"/>' % (
        f(cx - s * 1.4), f(cy), f(s * 2.8), f(s * 0.9), f(s * 0.45)))


def plant(x, y, s):
    leaves = []
    for i, (a, l) in enumerate(((-50, 1.0), (-20, 1.2), (10, 1.25), (40, 1.05), (-75, 0.8),
                                (70, 0.85))):
        leaves.append('<ellipse cx="0" cy="%s" rx="%s" ry="%s" fill="%s" stroke="#2f6b3a" '
                      'stroke-width="3" transform="rotate(%s)"/>' % (
                          f(-40 * l * s), f(15 * s), f(40 * l * s),
                          "#6cc46a" if i % 2 else "#4fae5a", f(a)))
    pot = ('<path d="M%s 0 L%s 0 L%s %s L%s %s Z" fill="url(#pot)" stroke="#8a3f2a" '
           'stroke-width="3.5" stroke-linejoin="round"/>' % (
               f(-34 * s), f(34 * s), f(26 * s), f(52 * s), f(-26 * s), f(52 * s)) +
           '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="#e8845e" stroke="#8a3f2a" '
           'stroke-width="3.5"/>' % (f(-38 * s), f(-6 * s), f(76 * s), f(16 * s), f(6 * s)))
    return '<g transform="translate(%s %s)">%s%s</g>' % (f(x), f(y), "".join(leaves), pot)


def yarn(x, y, r, colour="#ff8fb8"):
    o = "#b0406f"
    return ('<g transform="translate(%s %s)"><ellipse cx="0" cy="%s" rx="%s" ry="%s" '
            'fill="#3b1f35" opacity="0.2"/><circle r="%s" fill="%s" stroke="%s" '
            'stroke-width="3.5"/><path d="M%s %s Q0 %s %s %s M%s %s Q%s 0 %s %s M%s %s Q%s %s %s %s" '
            'stroke="%s" stroke-width="3" fill="none" opacity="0.7"/>'
            '<path d="M%s %s Q%s %s %s %s" stroke="%s" stroke-width="4" fill="none" '
            'stroke-linecap="round"/></g>') % (
        f(x), f(y), f(r * 0.95), f(r * 1.1), f(r * 0.25), f(r), colour, o,
        f(-r * 0.8), f(-r * 0.4), f(r * 0.3), f(r * 0.8), f(-r * 0.4), f(-r * 0.3), f(-r * 0.9),
        f(r * 0.1), f(-r * 0.3), f(r * 0.9), f(-r * 0.6), f(r * 0.5), f(0), f(r * 0.1), f(r * 0.6),
        f(r * 0.6), o, f(r * 0.9), f(r * 0.4), f(r * 1.6), f(r * 0.6), f(r * 2.2), f(r * 0.95), o)


def main_background():
    defs = (lin("wall", [(0, "#ffe6d6"), (1, "#ffd2c2")]) +
            lin("floor", [(0, "#f0c08a"), (1, "#d99a62")]) +
            lin("sky", [(0, "#8fd3ff"), (1, "#dff4ff")]) +
            lin("hill", [(0, "#9be38a"), (1, "#5fbf6a")]) +
            lin("curtain", [(0, "#ff9fb8"), (1, "#f07a9a")], x1=0, y1=0, x2=1, y2=0) +
            lin("pot", [(0, "#f7a07a"), (1, "#d9694a")]) +
            rad("vignette", [(0.6, "#3b1f35", 0), (1, "#3b1f35", 0.22)], r=0.75) +
            rad("sunG", [(0, "#fff8c2"), (1, "#ffe066", 0)]) +
            blur_filter("blur6", 6))
    b = []
    b.append('<rect width="720" height="400" fill="url(#wall)"/>')
    b.append("".join('<rect x="%d" y="0" width="30" height="400" fill="#ffffff" opacity="0.25"/>'
                     % x for x in range(15, 720, 60)))
    # the window
    b.append('<rect x="222" y="128" width="276" height="212" rx="22" fill="#c98a4b" '
             'stroke="#8a5a3a" stroke-width="5"/>'
             '<rect x="238" y="144" width="244" height="180" rx="12" fill="url(#sky)"/>'
             '<circle cx="430" cy="190" r="40" fill="url(#sunG)"/>'
             '<circle cx="430" cy="190" r="20" fill="#fff3a0"/>' +
             cloud(300, 196, 18) + cloud(400, 240, 12, opacity=0.9) +
             '<path d="M238 300 Q300 250 370 286 Q430 256 482 282 L482 324 L238 324 Z" '
             'fill="url(#hill)"/>'
             '<rect x="356" y="144" width="8" height="180" fill="#c98a4b"/>'
             '<rect x="238" y="230" width="244" height="8" fill="#c98a4b"/>'
             '<rect x="212" y="330" width="296" height="20" rx="8" fill="#e0a862" '
             'stroke="#8a5a3a" stroke-width="4"/>')
    # curtains
    b.append('<path d="M196 112 L262 112 Q246 220 266 356 Q226 372 196 360 Z" '
             'fill="url(#curtain)" stroke="#b0406f" stroke-width="4" stroke-linejoin="round"/>'
             '<path d="M524 112 L458 112 Q474 220 454 356 Q494 372 524 360 Z" '
             'fill="url(#curtain)" stroke="#b0406f" stroke-width="4" stroke-linejoin="round"/>'
             '<path d="M226 130 Q218 240 232 350 M494 130 Q502 240 488 350" stroke="#ffffff" '
             'stroke-width="5" fill="none" opacity="0.35" stroke-linecap="round"/>'
             '<rect x="180" y="100" width="360" height="16" rx="8" fill="#c98a4b" '
             'stroke="#8a5a3a" stroke-width="4"/>'
             '<circle cx="182" cy="108" r="12" fill="#e0a862" stroke="#8a5a3a" stroke-width="4"/>'
             '<circle cx="538" cy="108" r="12" fill="#e0a862" stroke="#8a5a3a" stroke-width="4"/>')
    # The row of side buttons stands on the wall beside the window: it stays plain there, with
    # a garland of bunting above the window for colour.
    flags = []
    for i, x in enumerate(range(30, 700, 44)):
        if 170 < x < 550:
            continue
        col = ["#ff9fb8", "#ffd84a", "#9fd3ff", "#b58cff"][i % 4]
        flags.append('<path d="M%d 126 L%d 126 L%d 152 Z" fill="%s" stroke="#b0406f" '
                     'stroke-width="2.5" stroke-linejoin="round" opacity="0.55"/>'
                     % (x - 14, x + 14, x, col))
    b.append('<path d="M0 122 Q90 134 176 124 M544 124 Q630 134 720 122" stroke="#b0406f" '
             'stroke-width="3" fill="none" opacity="0.5"/>' + "".join(flags))
    # skirting board and floor
    b.append('<rect y="384" width="720" height="896" fill="url(#floor)"/>')
    for i, y in enumerate(range(384, 1280, 64)):
        b.append('<path d="M0 %d L720 %d" stroke="#b9784a" stroke-width="3" opacity="0.5"/>'
                 % (y, y))
        off = 0 if i % 2 else 180
        for x in range(off, 720 + 360, 360):
            b.append('<path d="M%d %d L%d %d" stroke="#b9784a" stroke-width="3" opacity="0.5"/>'
                     % (x, y, x, y + 64))
        b.append('<path d="M0 %d L720 %d" stroke="#ffffff" stroke-width="2" opacity="0.18"/>'
                 % (y + 4, y + 4))
    b.append('<rect y="370" width="720" height="22" fill="#fff0e6" stroke="#d9a58a" '
             'stroke-width="3"/>')
    # the big rug under the board
    b.append('<rect x="4" y="252" width="712" height="726" rx="70" fill="#3b1f35" '
             'opacity="0.14" filter="url(#blur6)"/>'
             '<rect x="6" y="244" width="708" height="726" rx="70" fill="#b98bd9" '
             'stroke="#7a4fa0" stroke-width="5"/>'
             '<rect x="16" y="254" width="688" height="706" rx="62" fill="none" stroke="#e6d2f5" '
             'stroke-width="3" stroke-dasharray="12 9"/>')
    # a ball of yarn between the boost buttons, where nothing stands
    b.append(yarn(360, 1062, 22))
    b.append('<rect width="720" height="1280" fill="url(#vignette)"/>')
    return document(W, H, "".join(b), defs)


def loading_background():
    kitten = cats.all_cats()[2]  # the smiling kitten of level 3
    defs = (lin("sky", [(0, "#b99cff"), (0.45, "#ffb3cf"), (1, "#ffe2b8")]) +
            lin("hillFar", [(0, "#c6e9a8"), (1, "#9fd48a")]) +
            lin("hillNear", [(0, "#8fdc7a"), (1, "#4fae5a")]) +
            rad("sunG", [(0, "#fff8d2"), (0.4, "#ffe9a0", 0.9), (1, "#ffd27a", 0)]) +
            cats.defs_for(kitten))
    b = ['<rect width="720" height="1280" fill="url(#sky)"/>',
         '<circle cx="360" cy="520" r="300" fill="url(#sunG)"/>',
         '<circle cx="360" cy="520" r="110" fill="#fff3c2" opacity="0.9"/>']
    rnd = random.Random(3)
    for _ in range(26):
        b.append(twinkle(rnd.uniform(20, 700), rnd.uniform(20, 380), rnd.uniform(3, 8),
                         "#ffffff", rnd.uniform(0.5, 0.95)))
    b.append(cloud(130, 300, 40, opacity=0.9) + cloud(590, 240, 34, opacity=0.85) +
             cloud(520, 420, 24, opacity=0.7) + cloud(170, 480, 20, opacity=0.6))
    b.append('<path d="M0 760 Q180 660 360 730 Q540 640 720 720 L720 1280 L0 1280 Z" '
             'fill="url(#hillFar)"/>')
    b.append('<path d="M0 880 Q200 800 420 870 Q600 820 720 850 L720 1280 L0 1280 Z" '
             'fill="url(#hillNear)"/>')
    # a basket with the kitten in the middle, high enough to leave the bottom to the texts
    b.append('<g transform="translate(0 -90)">')
    b.append('<ellipse cx="360" cy="1080" rx="220" ry="36" fill="#2f6b3a" opacity="0.25"/>')
    b.append('<g transform="translate(160 660) scale(2)">%s</g>' % cats.draw_cat(
        kitten, 1.0))
    b.append('<path d="M170 1000 Q360 1060 550 1000 L520 1090 Q360 1130 200 1090 Z" '
             'fill="#c98a4b" stroke="#8a5a3a" stroke-width="6" stroke-linejoin="round"/>'
             '<path d="M170 1000 Q360 1060 550 1000" stroke="#e0a862" stroke-width="16" '
             'fill="none" stroke-linecap="round"/>'
             '<path d="M230 1040 L236 1100 M290 1052 L292 1114 M360 1056 L360 1118 '
             'M430 1052 L428 1114 M490 1040 L484 1100" stroke="#8a5a3a" stroke-width="4" '
             'opacity="0.45"/>')
    b.append('</g>')
    return document(W, H, "".join(b), defs)


# The meadow's flowers are pictures of their own, beside the basket and above the loading
# texts, so the screen keeps them behind and apart from every line it shows.
FLOWERS_W, FLOWERS_H = 160, 200


def loading_flowers(side):
    rnd = random.Random(11 if side == "left" else 17)
    placed = []
    b = []
    tries = 0
    while len(placed) < 12 and tries < 2000:
        tries += 1
        x, y = rnd.uniform(0, FLOWERS_W), rnd.uniform(0, FLOWERS_H)
        r = 4.5 + 3.5 * y / FLOWERS_H  # nearer flowers are bigger
        reach = 1.8 * r + 2
        if not (reach <= x <= FLOWERS_W - reach and reach <= y <= FLOWERS_H - reach):
            continue
        # the basket's shadow reaches into the inner lower corner
        inner = FLOWERS_W - x if side == "left" else x
        if inner < 40 and y > 70:
            continue
        if any((x - px) ** 2 + (y - py) ** 2 < (reach + pr) ** 2 for px, py, pr in placed):
            continue
        placed.append((x, y, reach))
        col = rnd.choice(["#ffffff", "#ffd84a", "#ff9fc8", "#b58cff"])
        b.append('<g transform="translate(%s %s)">%s</g>' % (f(x), f(y), cats.flower(
            0, 0, r, col)))
    return document(FLOWERS_W, FLOWERS_H, "".join(b))


def board_backdrop():
    """A quilt of 5 x 5 squares, 680 x 700, for the board to lie on."""
    defs = (lin("quilt", [(0, "#fffaf0"), (1, "#ffeeda")]) +
            lin("edge", [(0, "#ffc7d4"), (1, "#f49ab1")]))
    b = ['<rect x="6" y="14" width="668" height="680" rx="56" fill="#3b1f35" opacity="0.15"/>',
         '<rect x="6" y="6" width="668" height="680" rx="56" fill="url(#edge)" stroke="#c2607a" '
         'stroke-width="5"/>',
         '<rect x="28" y="28" width="624" height="636" rx="40" fill="url(#quilt)" '
         'stroke="#e8b8a0" stroke-width="3"/>']
    for i in range(1, 5):
        x = 28 + 624 * i / 5
        y = 28 + 636 * i / 5
        b.append('<path d="M%s 40 L%s 652 M40 %s L640 %s" stroke="#f3d2c0" stroke-width="3" '
                 'stroke-dasharray="10 8"/>' % (f(x), f(x), f(y), f(y)))
    for r in range(5):
        for c in range(5):
            if (r + c) % 2 == 0:
                b.append(paw_print(28 + 624 * (c + 0.5) / 5, 28 + 636 * (r + 0.5) / 5 + 4, 16,
                                   "#f7d6c8", 0.55))
    b.append('<rect x="18" y="18" width="644" height="656" rx="48" fill="none" stroke="#ffffff" '
             'stroke-width="4" stroke-dasharray="16 10" opacity="0.8"/>')
    return document(680, 700, "".join(b), defs)


def all_items():
    return [("bg_main", W, H, main_background()), ("bg_loading", W, H, loading_background()),
            ("loading_flowers_left", FLOWERS_W, FLOWERS_H, loading_flowers("left")),
            ("loading_flowers_right", FLOWERS_W, FLOWERS_H, loading_flowers("right")),
            ("board_backdrop", 680, 700, board_backdrop())]
