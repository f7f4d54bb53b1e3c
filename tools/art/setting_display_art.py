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
    """A cat asleep with two z's: a calm screen. Off (motion not reduced): grey and struck
    through, as the sound and music discs are when off."""
    defs, body, place, o = disc(MOTION_DISC if on else OFF_DISC, size)
    w = 'fill="#ffffff" stroke="%s" stroke-width="3" stroke-linejoin="round"' % o
    ink = 'fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"' % o
    glyph = ('<path d="M70 70 Q88 70 84 56" %s/>' % ink.replace('stroke-width="3"',
                                                                 'stroke-width="9"') +
             '<path d="M70 70 Q88 70 84 56" fill="none" stroke="#ffffff" stroke-width="4" '
             'stroke-linecap="round"/>' +
             '<ellipse cx="56" cy="64" rx="26" ry="14" %s/>' % w +
             '<path d="M22 52 L24 36 L33 45 Z M38 45 L46 35 L47 51 Z" %s/>' % w +
             '<circle cx="35" cy="58" r="14" %s/>' % w +
             '<path d="M27 58 Q30 61 33 58 M37 58 Q40 61 43 58" %s/>' % ink +
             '<path d="M60 22 L70 22 L60 32 L70 32 M74 12 L81 12 L74 19 L81 19" fill="none" '
             'stroke="#ffffff" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>')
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
