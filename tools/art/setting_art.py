"""The settings dialog's pictures: the language disc, the link icons, the switch and the marks
of the language list. Same style as ui.py: soft deep outlines, top-lit gradients, white
highlights and a gentle shadow."""
from cats import paw_print
from kit import darken, document, f, lighten, lin, mix

LANGUAGE_DISC = "#3cc8b4"
TEST_DISC = "#7f8fb8"


def disc(c, s):
    """The round button's disc, as ui.py draws it, and the glyph box's place on it."""
    o = mix(c, "#2a1530", 0.5)
    r = s / 2 - 6
    cx = s / 2
    defs = lin("disc", [(0, lighten(c, 0.45)), (0.6, c), (1, darken(c, 0.15))])
    body = ('<circle cx="{c}" cy="{cy2}" r="{r}" fill="{d}"/>'
            '<circle cx="{c}" cy="{cy}" r="{r}" fill="url(#disc)" stroke="{o}" stroke-width="3.5"/>'
            '<ellipse cx="{c}" cy="{hy}" rx="{hr}" ry="{hr2}" fill="#ffffff" opacity="0.3"/>'
            ).format(c=f(cx), cy=f(cx - 2), cy2=f(cx + 4), r=f(r), d=darken(c, 0.3), o=o,
                     hy=f(cx - r * 0.55), hr=f(r * 0.6), hr2=f(r * 0.28))
    place = 'transform="translate(%s %s) scale(%s)"' % (
        f(cx - 50 * s / 112), f(cx - 2 - 50 * s / 112), f(s / 112))
    return defs, body, place, o


def language_disc(size=112):
    """A round button like the sound and music ones: a globe on a teal disc."""
    c = LANGUAGE_DISC
    defs, body, place, o = disc(c, size)
    # The globe in a 100 x 100 box: white ball, meridians and parallels in the disc's colour.
    line = 'stroke="%s" stroke-width="4" fill="none" stroke-linecap="round"' % c
    globe = ('<circle cx="50" cy="50" r="30" fill="#ffffff" stroke="%s" stroke-width="3"/>' % o +
             '<ellipse cx="50" cy="50" rx="13" ry="29" %s/>' % line +
             '<path d="M50 21 L50 79" %s/>' % line +
             '<path d="M22 50 L78 50" %s/>' % line +
             '<path d="M27 36 Q50 42 73 36 M27 64 Q50 58 73 64" %s/>' % line +
             '<circle cx="50" cy="50" r="30" fill="none" stroke="%s" stroke-width="3"/>' % o)
    return document(size, size, body + '<g %s>%s</g>' % (place, globe), defs)


def test_disc(size=80):
    """The testers' button, the close button's size: a wrench on a slate disc."""
    defs, body, place, o = disc(TEST_DISC, size)
    wrench = ('<g transform="rotate(45 50 50)">'
              '<rect x="42" y="40" width="16" height="46" rx="8" fill="#ffffff" stroke="%s" '
              'stroke-width="3.5"/>' % o +
              '<path d="M30 30 A20 20 0 1 0 70 30 L70 14 L60 14 L60 30 L40 30 L40 14 L30 14 Z" '
              'fill="#ffffff" stroke="%s" stroke-width="3.5" stroke-linejoin="round"/>' % o +
              '<circle cx="50" cy="74" r="4" fill="%s"/></g>' % TEST_DISC)
    return document(size, size, body + '<g %s>%s</g>' % (place, wrench), defs)


def badge(colour, glyph, id_):
    """A 64 x 64 rounded tile with its shadow and shine, holding a white glyph."""
    o = mix(colour, "#2a1530", 0.5)
    defs = lin(id_, [(0, lighten(colour, 0.4)), (0.6, colour), (1, darken(colour, 0.15))])
    body = ('<rect x="4" y="8" width="56" height="54" rx="16" fill="%s"/>' % darken(colour, 0.3) +
            '<rect x="4" y="4" width="56" height="54" rx="16" fill="url(#%s)" stroke="%s" '
            'stroke-width="3"/>' % (id_, o) +
            '<rect x="12" y="9" width="32" height="8" rx="4" fill="#ffffff" opacity="0.35"/>' +
            glyph(o))
    return document(64, 64, body, defs)


def shield(o):
    return ('<path d="M32 13 L47 19 L47 32 Q47 45 32 52 Q17 45 17 32 L17 19 Z" fill="#ffffff" '
            'stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % o +
            paw_print(32, 34, 8, "#e8537a", 1.0))


def paper(o):
    return ('<path d="M20 12 L38 12 L46 20 L46 52 L20 52 Z" fill="#ffffff" stroke="%s" '
            'stroke-width="2.5" stroke-linejoin="round"/>' % o +
            '<path d="M38 12 L38 20 L46 20" fill="#e6def0" stroke="%s" stroke-width="2.5" '
            'stroke-linejoin="round"/>' % o +
            '<path d="M26 28 L40 28 M26 35 L40 35 M26 42 L35 42" stroke="#8a6fd0" '
            'stroke-width="3.5" stroke-linecap="round"/>')


def envelope(o):
    return ('<rect x="14" y="19" width="36" height="26" rx="4" fill="#ffffff" stroke="%s" '
            'stroke-width="2.5"/>' % o +
            '<path d="M16 22 L32 35 L48 22" fill="none" stroke="%s" stroke-width="2.5" '
            'stroke-linejoin="round" stroke-linecap="round"/>' % o +
            '<path d="M41 41 C37 37 37 33 41 34 C45 33 45 37 41 41 Z" fill="#e8537a"/>')


def switch_track(on):
    """The switch's groove, 120 x 64: green when on, grey when off; the knob is separate."""
    light, mid, dark = ("#a8f0a0", "#4cc857", "#2f8f3a") if on else ("#ece8f0", "#c9c2d1",
                                                                      "#8f8799")
    o = mix(dark, "#2a1530", 0.35)
    defs = lin("track", [(0, mid), (1, light)])
    body = ('<rect x="3" y="9" width="114" height="52" rx="26" fill="%s"/>' % dark +
            '<rect x="3" y="5" width="114" height="52" rx="26" fill="url(#track)" stroke="%s" '
            'stroke-width="3"/>' % o +
            '<rect x="10" y="10" width="100" height="14" rx="7" fill="%s" opacity="0.35"/>' %
            darken(mid, 0.2))
    return document(120, 64, body, defs)


def switch_knob():
    body = ('<circle cx="28" cy="31" r="23" fill="#3b1f35" opacity="0.25"/>'
            '<circle cx="28" cy="27" r="23" fill="url(#knob)" stroke="#8a7f96" '
            'stroke-width="2.5"/>'
            '<ellipse cx="22" cy="18" rx="10" ry="5" fill="#ffffff" opacity="0.9"/>')
    return document(56, 56, body, lin("knob", [(0, "#ffffff"), (1, "#e4dcea")]))


def check_mark():
    """The chosen language: a white tick on a green ball, 40 x 40."""
    body = ('<circle cx="20" cy="22" r="17" fill="#2f8f3a"/>'
            '<circle cx="20" cy="20" r="17" fill="url(#chk)" stroke="#1f5f28" stroke-width="2.5"/>'
            '<path d="M12 20 L18 26 L29 14" fill="none" stroke="#ffffff" stroke-width="5" '
            'stroke-linecap="round" stroke-linejoin="round"/>')
    return document(40, 40, body, lin("chk", [(0, "#a8f0a0"), (1, "#3fb34c")]))


def chevron():
    """A plain white chevron pointing right, 32 x 32: tinted and turned where it is used."""
    body = ('<path d="M12 9 L22 18 L12 27" fill="none" stroke="#3b1f35" stroke-width="6" '
            'stroke-linecap="round" stroke-linejoin="round" opacity="0.2"/>'
            '<path d="M12 7 L22 16 L12 25" fill="none" stroke="#ffffff" stroke-width="6" '
            'stroke-linecap="round" stroke-linejoin="round"/>')
    return document(32, 32, body)


def all_items():
    return [
        ("btn_round_language", 112, 112, language_disc()),
        ("btn_round_test", 80, 80, test_disc()),
        ("ico_privacy", 64, 64, badge("#ff8aa8", shield, "privG")),
        ("ico_terms", 64, 64, badge("#a98be8", paper, "termsG")),
        ("ico_contact", 64, 64, badge("#ffb347", envelope, "mailG")),
        ("switch_track_on", 120, 64, switch_track(True)),
        ("switch_track_off", 120, 64, switch_track(False)),
        ("switch_knob", 56, 56, switch_knob()),
        ("ico_check", 40, 40, check_mark()),
        ("ico_chevron", 32, 32, chevron()),
    ]
