"""The daily tasks' icons: one rounded tile a task, each with its white glyph, in the style of
the settings badges (soft deep outlines, top-lit gradients, a white shine and a shadow)."""
from cats import paw_print
from setting_art import badge


def login(o):
    # A calendar page with today's tick.
    return ('<rect x="15" y="17" width="34" height="32" rx="5" fill="#ffffff" stroke="%s" '
            'stroke-width="2.5"/>' % o +
            '<rect x="15" y="17" width="34" height="9" rx="4" fill="#ff7a8c" stroke="%s" '
            'stroke-width="2.5"/>' % o +
            '<path d="M23 13 L23 21 M41 13 L41 21" stroke="%s" stroke-width="3" '
            'stroke-linecap="round"/>' % o +
            '<path d="M24 37 L30 43 L41 31" fill="none" stroke="#3fb34c" stroke-width="4.5" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def buy(o):
    # A shopping bag with a paw on it.
    return ('<path d="M17 25 L47 25 L44 51 L20 51 Z" fill="#ffffff" stroke="%s" '
            'stroke-width="2.5" stroke-linejoin="round"/>' % o +
            '<path d="M25 27 L25 21 Q25 13 32 13 Q39 13 39 21 L39 27" fill="none" stroke="%s" '
            'stroke-width="3" stroke-linecap="round"/>' % o +
            paw_print(32, 39, 7, "#ff9a2e", 1.0))


def merge(o):
    # Two arrows meeting in a star.
    return ('<path d="M14 20 L26 32 M14 44 L26 32" stroke="#ffffff" stroke-width="6" '
            'stroke-linecap="round"/>'
            '<path d="M50 20 L38 32 M50 44 L38 32" stroke="#ffffff" stroke-width="6" '
            'stroke-linecap="round"/>'
            '<circle cx="32" cy="32" r="8" fill="#ffd84a" stroke="%s" stroke-width="2.5"/>' % o)


def collect(o):
    # A new cat's paw with a sparkle.
    return ('<circle cx="30" cy="34" r="16" fill="#ffffff" stroke="%s" stroke-width="2.5"/>' % o +
            paw_print(30, 35, 9, "#9b5de5", 1.0) +
            '<path d="M47 12 L49 18 L55 20 L49 22 L47 28 L45 22 L39 20 L45 18 Z" '
            'fill="#ffd84a" stroke="%s" stroke-width="1.5" stroke-linejoin="round"/>' % o)


def box(o):
    # A gift box with its ribbon.
    return ('<rect x="15" y="29" width="34" height="22" rx="3" fill="#ffffff" stroke="%s" '
            'stroke-width="2.5"/>' % o +
            '<rect x="12" y="21" width="40" height="10" rx="3" fill="#ffffff" stroke="%s" '
            'stroke-width="2.5"/>' % o +
            '<path d="M32 21 L32 51" stroke="#e8537a" stroke-width="6"/>'
            '<path d="M32 21 Q22 9 19 16 Q18 21 32 21 Q46 21 45 16 Q42 9 32 21 Z" '
            'fill="#e8537a" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % o)


def video(o):
    # A screen with its play mark.
    return ('<rect x="12" y="16" width="40" height="30" rx="6" fill="#ffffff" stroke="%s" '
            'stroke-width="2.5"/>' % o +
            '<path d="M28 24 L39 31 L28 38 Z" fill="#3fa3f0" stroke="%s" stroke-width="2" '
            'stroke-linejoin="round"/>' % o +
            '<path d="M24 52 L40 52" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>')


ICONS = [
    ("task_login", "#ff8aa8", login),
    ("task_buy", "#ffb347", buy),
    ("task_merge", "#35c25a", merge),
    ("task_collect", "#a98be8", collect),
    ("task_box", "#ff6f6f", box),
    ("task_video", "#4fb6f0", video),
]


def all_items():
    return [(name, 64, 64, badge(colour, glyph, name.replace("_", "") + "G"))
            for name, colour, glyph in ICONS]
