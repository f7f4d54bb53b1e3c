"""The settings' save row: a disc with a save box and its two-way arrow (a save carried out
and back in), drawn as the other round buttons of the settings (setting_art.py)."""
from kit import document
from setting_art import disc

SAVE_DISC = "#3fb37f"


def save_disc(size=112):
    defs, body, place, o = disc(SAVE_DISC, size)
    w = 'fill="#ffffff" stroke="%s" stroke-width="3" stroke-linejoin="round"' % o
    glyph = ('<rect x="24" y="40" width="52" height="40" rx="8" %s/>' % w +
             '<rect x="20" y="30" width="60" height="16" rx="6" %s/>' % w +
             '<path d="M44 56 L56 56" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % o +
             '<path d="M64 18 Q84 18 84 38 L90 38 L80 50 L70 38 L76 38 Q76 26 64 26 Z" %s/>' % w +
             '<path d="M36 92 Q16 92 16 72 L10 72 L20 60 L30 72 L24 72 Q24 84 36 84 Z" %s/>' % w)
    return document(size, size, body + '<g %s>%s</g>' % (place, glyph), defs)


def all_items():
    return [("btn_round_save", 112, 112, save_disc())]
