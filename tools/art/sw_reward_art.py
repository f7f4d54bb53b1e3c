"""The sweepstakes reward screens' pictures: the chip banner that slides in and its window, the
jigsaw frame
under a prize, the page arrow of the prize pictures and the free-claim badge. Same style as
ui.py: soft deep outlines, top-lit gradients, white highlights and a gentle shadow."""
from kit import darken, document, f, lin, rad, star_path, twinkle

PURPLE = "#8a3fd1"
GOLD_EDGE = "#a35a0a"


def sw_banner(w=460, h=120):
    """A purple plaque with a gold rim: the chip banner's ground."""
    o = darken(PURPLE, 0.5)
    defs = (lin("swBannerFace", [(0, "#c07bff"), (0.55, PURPLE), (1, darken(PURPLE, 0.2))]) +
            lin("swBannerRim", [(0, "#fff3a8"), (0.5, "#ffd23f"), (1, "#e09a1a")]))
    r = (h - 20) / 2
    body = (
        '<rect x="10" y="14" width="{w}" height="{h}" rx="{r}" fill="#3b1f35" opacity="0.22"/>'
        '<rect x="6" y="6" width="{w}" height="{h}" rx="{r}" fill="url(#swBannerRim)" '
        'stroke="{g}" stroke-width="4"/>'
        '<rect x="16" y="16" width="{wi}" height="{hi}" rx="{ri}" fill="url(#swBannerFace)" '
        'stroke="{o}" stroke-width="3"/>'
        '<rect x="40" y="24" width="{hw}" height="12" rx="6" fill="#ffffff" opacity="0.35"/>'
        '{t1}{t2}').format(
        w=f(w - 12), h=f(h - 20), r=f(r), g=GOLD_EDGE, wi=f(w - 32), hi=f(h - 40), ri=f(r - 10),
        o=o, hw=f(w - 100), t1=twinkle(w - 40, 30, 9), t2=twinkle(w - 70, h - 30, 6, opacity=0.8))
    return document(w, h, body, defs)


def sw_banner_window(size=116):
    """The round gold-rimmed window of the banner where the flying chips land."""
    o = darken(PURPLE, 0.5)
    defs = (lin("swWindowRim", [(0, "#fff3a8"), (0.5, "#ffd23f"), (1, "#e09a1a")]) +
            rad("swWindowFace", [(0, "#fff7ff"), (0.8, "#f0d4ff"), (1, "#d6a8ff")]))
    c = size / 2
    body = ('<circle cx="{c}" cy="{cs}" r="{r}" fill="#3b1f35" opacity="0.22"/>'
            '<circle cx="{c}" cy="{c}" r="{r}" fill="url(#swWindowRim)" stroke="{g}" '
            'stroke-width="4"/>'
            '<circle cx="{c}" cy="{c}" r="{ri}" fill="url(#swWindowFace)" stroke="{o}" '
            'stroke-width="3"/>{t}').format(c=f(c), cs=f(c + 4), r=f(c - 6), ri=f(c - 16),
                                             g=GOLD_EDGE, o=o, t=twinkle(c + 30, c - 32, 8))
    return document(size, size, body, defs)


def sw_piece_frame(size=220):
    """A golden jigsaw piece with a soft window: prize and chip pictures sit on it."""
    s = size / 220.0
    o = darken("#e0a020", 0.45)
    defs = (lin("swFrameRim", [(0, "#fff3a8"), (0.5, "#ffd23f"), (1, "#d88a10")]) +
            rad("swFrameFace", [(0, "#ffffff"), (0.75, "#fdf0ff"), (1, "#efd2ff")],
                cx=0.45, cy=0.4))

    def piece(inset):
        # A square with a knob on the top and the right, a socket on the left.
        a, b = 30 * s + inset, 190 * s - inset
        k = 22 * s - inset * 0.4
        m = 110 * s
        return ('M{a} {a} L{m1} {a} A{k} {k} 0 1 1 {m2} {a} L{b} {a} L{b} {m1} '
                'A{k} {k} 0 1 1 {b} {m2} L{b} {b} L{a} {b} L{a} {m2} A{k} {k} 0 1 0 {a} {m1} Z'
                ).format(a=f(a), b=f(b), k=f(k), m1=f(m - k), m2=f(m + k))
    body = ('<path d="%s" fill="#3b1f35" opacity="0.22" transform="translate(0 6)"/>' % piece(0) +
            '<path d="%s" fill="url(#swFrameRim)" stroke="%s" stroke-width="4" '
            'stroke-linejoin="round"/>' % (piece(0), o) +
            '<path d="%s" fill="url(#swFrameFace)" stroke="%s" stroke-width="2.5" '
            'stroke-linejoin="round" opacity="0.95"/>' % (piece(12 * s), GOLD_EDGE) +
            twinkle(176 * s, 40 * s, 10 * s) + twinkle(44 * s, 176 * s, 7 * s, opacity=0.8))
    return document(size, size, body, defs)


def sw_page_arrow(w=64, h=96):
    """A chunky rounded arrow pointing right on a purple pebble; flipped for the left one."""
    o = darken(PURPLE, 0.5)
    defs = lin("swArrowFace", [(0, "#d9a8ff"), (0.6, PURPLE), (1, darken(PURPLE, 0.15))])
    body = ('<rect x="6" y="10" width="52" height="82" rx="24" fill="#3b1f35" opacity="0.2"/>'
            '<rect x="4" y="4" width="52" height="82" rx="24" fill="url(#swArrowFace)" '
            'stroke="%s" stroke-width="4"/>' % o +
            '<path d="M22 26 L40 45 L22 64" fill="none" stroke="#ffffff" stroke-width="9" '
            'stroke-linecap="round" stroke-linejoin="round"/>'
            '<rect x="14" y="12" width="14" height="8" rx="4" fill="#ffffff" opacity="0.45"/>')
    return document(w, h, body, defs)


def sw_free_badge(size=64):
    """A gold star burst: the free claims of the chip screen."""
    defs = lin("swFreeStar", [(0, "#fff6b0"), (1, "#ffb81f")])
    c = size / 2
    body = ('<path d="%s" fill="#3b1f35" opacity="0.2" transform="translate(0 3)"/>' %
            star_path(c, c, c - 3, c * 0.55, n=8) +
            '<path d="%s" fill="url(#swFreeStar)" stroke="%s" stroke-width="3" '
            'stroke-linejoin="round"/>' % (star_path(c, c, c - 3, c * 0.55, n=8), GOLD_EDGE) +
            twinkle(c - 8, c - 8, 7))
    return document(size, size, body, defs)


def all_items():
    return [("sw_banner", 460, 120, sw_banner()),
            ("sw_banner_window", 116, 116, sw_banner_window()),
            ("sw_piece_frame", 220, 220, sw_piece_frame()),
            ("sw_page_arrow", 64, 96, sw_page_arrow()),
            ("sw_free_badge", 64, 64, sw_free_badge())]
