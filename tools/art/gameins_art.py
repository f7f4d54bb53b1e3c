"""The rules page: its paper background and the pictures of the topics no other screen has
(time away, the prize bubbles, the lucky wheel), in the style of ui.py."""
import math
import random

from cats import paw_print
from kit import darken, document, f, lighten, lin, outline_of, rad, star_path, twinkle
from ui import sw_chip, sw_chip_defs

W, H = 720, 1280


def page_background():
    """Warm paper with a few faint paw trails, calm enough for text to stand on."""
    rnd = random.Random(5110)
    paws = []
    for trail in range(7):
        x, y = rnd.uniform(40, 680), 120 + trail * 170 + rnd.uniform(-20, 20)
        angle = rnd.uniform(-0.5, 0.5) + (0 if trail % 2 else math.pi)
        for step in range(4):
            side = 1 if step % 2 else -1
            px = x + math.cos(angle) * step * 56 + math.sin(angle) * side * 14
            py = y + math.sin(angle) * step * 56 - math.cos(angle) * side * 14
            paws.append(paw_print(px % W, py, 11, "#c98a4b", 0.07))
    body = ('<rect width="%d" height="%d" fill="url(#paper)"/>' % (W, H) +
            '<rect width="%d" height="%d" fill="url(#paperGlow)"/>' % (W, H) + "".join(paws))
    defs = (lin("paper", [(0, "#fff6e8"), (1, "#fde3c4")]) +
            rad("paperGlow", [(0, "#ffffff", 0.5), (1, "#ffffff", 0)], cx=0.5, cy=0.3, r=0.7))
    return document(W, H, body, defs)


def offline_icon():
    """A crescent moon over a sleeping night sky: the cats earn while the player is away."""
    sky = "#5b4fc2"
    moon = ('<circle cx="48" cy="52" r="42" fill="%s"/>' % darken(sky, 0.3) +
            '<circle cx="48" cy="48" r="42" fill="url(#night)" stroke="%s" stroke-width="3"/>'
            % outline_of(sky) +
            '<path d="M56 22 A26 26 0 1 0 70 66 A21 21 0 1 1 56 22 Z" fill="url(#moonG)" '
            'stroke="#b07a00" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M40 30 A20 20 0 0 0 34 48" stroke="#ffffff" stroke-width="4" fill="none" '
            'stroke-linecap="round" opacity="0.7"/>')
    # Two small "z" strokes drawn as zigzags: sleep without any letters.
    zs = "".join('<path d="M{a} {b} L{c} {b} L{a} {d} L{c} {d}" stroke="#ffffff" '
                 'stroke-width="{w}" fill="none" stroke-linecap="round" '
                 'stroke-linejoin="round"/>'.format(a=f(x), b=f(y), c=f(x + s), d=f(y + s),
                                                    w=f(s * 0.28))
                 for x, y, s in ((62, 26, 12), (74, 12, 8)))
    stars = twinkle(24, 26, 6, "#fff3a0") + twinkle(78, 70, 5, "#ffffff")
    defs = (lin("night", [(0, lighten(sky, 0.35)), (1, sky)]) +
            lin("moonG", [(0, "#fff6b0"), (1, "#ffc23d")]))
    return document(96, 96, moon + zs + stars, defs)


def bubble_icon():
    """A soap bubble with a prize chip floating inside."""
    chip = '<g transform="translate(22 22) scale(0.43)">%s</g>' % sw_chip(60, 60, 52)
    body = ('<ellipse cx="48" cy="90" rx="26" ry="4" fill="#3b1f35" opacity="0.15"/>' + chip +
            '<circle cx="48" cy="48" r="40" fill="url(#bubble)" stroke="#7fc8f0" '
            'stroke-width="3"/>'
            '<path d="M22 38 A28 28 0 0 1 40 18" stroke="#ffffff" stroke-width="6" fill="none" '
            'stroke-linecap="round" opacity="0.9"/>'
            '<circle cx="66" cy="70" r="4" fill="#ffffff" opacity="0.8"/>')
    defs = sw_chip_defs() + rad("bubble", [(0, "#ffffff", 0), (0.75, "#bfe9ff", 0.25),
                                           (1, "#7fd0ff", 0.7)], cx=0.4, cy=0.35, r=0.65)
    return document(96, 96, body, defs)


WHEEL_COLOURS = ("#ff6f91", "#ffd84a", "#4cd07d", "#3fa3f0", "#b44be0", "#ff9a2e")


def wheel_icon():
    """The lucky wheel: six slots around a hub, a pointer on top."""
    cx, cy, r = 48, 52, 38
    slices = []
    for i, colour in enumerate(WHEEL_COLOURS):
        a0 = math.radians(-90 + i * 60)
        a1 = math.radians(-90 + (i + 1) * 60)
        slices.append('<path d="M%s %s L%s %s A%s %s 0 0 1 %s %s Z" fill="%s" stroke="%s" '
                      'stroke-width="2"/>' % (
                          f(cx), f(cy), f(cx + r * math.cos(a0)), f(cy + r * math.sin(a0)),
                          f(r), f(r), f(cx + r * math.cos(a1)), f(cy + r * math.sin(a1)),
                          colour, outline_of(colour)))
        mid = math.radians(-60 + i * 60)
        slices.append('<circle cx="%s" cy="%s" r="4" fill="#ffffff" opacity="0.85"/>' % (
            f(cx + r * 0.66 * math.cos(mid)), f(cy + r * 0.66 * math.sin(mid))))
    body = ('<circle cx="%s" cy="%s" r="%s" fill="#7a1a2e"/>' % (f(cx), f(cy + 4), f(r + 6)) +
            '<circle cx="%s" cy="%s" r="%s" fill="url(#rim)" stroke="#7a1a2e" '
            'stroke-width="3"/>' % (f(cx), f(cy), f(r + 6)) + "".join(slices) +
            '<circle cx="%s" cy="%s" r="10" fill="url(#hub)" stroke="#b07a00" '
            'stroke-width="3"/>' % (f(cx), f(cy)) +
            '<path d="%s" fill="#fff6b0" transform="translate(0 0)"/>' % star_path(cx, cy, 6, 3) +
            '<path d="M38 4 L58 4 L48 22 Z" fill="url(#hub)" stroke="#b07a00" stroke-width="3" '
            'stroke-linejoin="round"/>'
            '<path d="M26 28 A30 30 0 0 1 44 18" stroke="#ffffff" stroke-width="4" fill="none" '
            'stroke-linecap="round" opacity="0.6"/>')
    defs = (lin("rim", [(0, "#ff8a9e"), (1, "#c2304c")]) +
            lin("hub", [(0, "#fff3a0"), (1, "#ffb81f")]))
    return document(96, 96, body, defs)


def all_items():
    return [
        ("ins_bg", W, H, page_background()),
        ("ins_offline", 96, 96, offline_icon()),
        ("ins_bubble", 96, 96, bubble_icon()),
        ("ins_wheel", 96, 96, wheel_icon()),
    ]
