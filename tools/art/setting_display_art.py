"""The settings' display choices: the discs of the number notation and of the calm screen
(reduced motion), drawn as the other round buttons of the settings (setting_art.py)."""
from kit import document
from setting_art import disc

NUMBERS_DISC = "#f0a030"
MOTION_DISC = "#8f7be8"
OFF_DISC = "#b8b2bf"


def numbers_disc(size=112):
    """A white "e3" on an amber disc: big numbers written short."""
    defs, body, place, o = disc(NUMBERS_DISC, size)
    glyph = ('<text x="50" y="66" text-anchor="middle" font-family="Noto Sans" '
             'font-weight="bold" font-size="44" fill="#ffffff" stroke="%s" stroke-width="3" '
             'paint-order="stroke">e3</text>' % o)
    return document(size, size, body + '<g %s>%s</g>' % (place, glyph), defs)


def motion_disc(on, size=112):
    """A resting cat's curve with three speed lines; off (motion not reduced): grey and
    struck through, as the sound and music discs are when off."""
    defs, body, place, o = disc(MOTION_DISC if on else OFF_DISC, size)
    w = 'fill="#ffffff" stroke="%s" stroke-width="3" stroke-linejoin="round"' % o
    line = 'stroke="#ffffff" stroke-width="7" stroke-linecap="round"'
    glyph = ('<path d="M30 70 Q30 40 56 40 Q78 40 78 60 Q78 72 64 72 L36 72 Q30 72 30 70 Z" %s/>'
             % w +
             '<path d="M56 40 L60 28 L68 38 Z" %s/>' % w +
             '<path d="M14 40 L24 40 M10 52 L22 52 M14 64 L22 64" %s/>' % line +
             '<path d="M14 40 L24 40 M10 52 L22 52 M14 64 L22 64" stroke="%s" stroke-width="2" '
             'stroke-linecap="round" opacity="0.35"/>' % o)
    slash = ""
    if not on:
        slash = ('<g transform="scale(%s)"><path d="M28 28 L84 84" stroke="#ffffff" '
                 'stroke-width="14" stroke-linecap="round"/><path d="M28 28 L84 84" '
                 'stroke="#ff4a5e" stroke-width="8" stroke-linecap="round"/></g>' % (size / 112))
    return document(size, size, body + '<g %s>%s</g>' % (place, glyph) + slash, defs)


def all_items():
    return [
        ("btn_round_numbers", 112, 112, numbers_disc()),
        ("btn_round_motion_on", 112, 112, motion_disc(True)),
        ("btn_round_motion_off", 112, 112, motion_disc(False)),
    ]
