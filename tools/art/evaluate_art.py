"""The rating prompt's pictures: the lit and the empty star and the heart above the question.
Same style as ui.py: soft deep outlines, top-lit gradients, white highlights and a gentle
shadow."""
from kit import document, lin, star_path

STAR = 96


def star(on):
    """A plump five-pointed star, 96 x 96: golden when given, a pale hollow when not."""
    c = STAR / 2
    shape = star_path(c, c + 4, 42, 20)
    shadow = star_path(c, c + 8, 42, 20)
    if on:
        defs = lin("starOn", [(0, "#fff3a0"), (0.55, "#ffcf2e"), (1, "#f29a12")])
        body = ('<path d="%s" fill="#c46a10" opacity="0.45" stroke="#c46a10" stroke-width="8" '
                'stroke-linejoin="round"/>' % shadow +
                '<path d="%s" fill="url(#starOn)" stroke="#b0560c" stroke-width="5" '
                'stroke-linejoin="round"/>' % shape +
                '<ellipse cx="38" cy="40" rx="10" ry="6" fill="#ffffff" opacity="0.7" '
                'transform="rotate(-30 38 40)"/>')
    else:
        defs = lin("starOff", [(0, "#f7ead8"), (1, "#e2cfb4")])
        body = ('<path d="%s" fill="#b89a78" opacity="0.3" stroke="#b89a78" stroke-width="8" '
                'stroke-linejoin="round"/>' % shadow +
                '<path d="%s" fill="url(#starOff)" stroke="#b89a78" stroke-width="5" '
                'stroke-linejoin="round"/>' % shape)
    return document(STAR, STAR, body, defs)


def heart():
    """A red heart with a shine, 160 x 140: the prompt's picture."""
    path = ("M80 128 C40 100 12 76 12 46 C12 24 30 10 50 10 C64 10 74 18 80 30 "
            "C86 18 96 10 110 10 C130 10 148 24 148 46 C148 76 120 100 80 128 Z")
    defs = lin("heartG", [(0, "#ff9aa8"), (0.6, "#ff4d6a"), (1, "#d92a4a")])
    body = ('<path d="%s" fill="#9c1c36" opacity="0.4" transform="translate(0 6)"/>' % path +
            '<path d="%s" fill="url(#heartG)" stroke="#8e1830" stroke-width="5" '
            'stroke-linejoin="round"/>' % path +
            '<ellipse cx="46" cy="40" rx="16" ry="10" fill="#ffffff" opacity="0.6" '
            'transform="rotate(-35 46 40)"/>')
    return document(160, 140, body, defs)


def all_items():
    return [
        ("star_on", STAR, STAR, star(True)),
        ("star_off", STAR, STAR, star(False)),
        ("rate_heart", 160, 140, heart()),
    ]
