"""Nests, icons, buttons, bars and panels, in the cats' style: soft deep outlines, gradients,
white highlights, a gentle drop shadow."""
import math

from cats import paw_print
from kit import (darken, document, f, lighten, lin, mix, outline_of, rad, shadow_filter,
                 star_path, twinkle)

INK = "#4a2a45"  # the common outline of interface pieces


# ------------------------------------------------------------------ shared pieces

def coin(cx, cy, r, id_="coin"):
    """A gold coin with a paw print; needs the gradients made by coin_defs(id_)."""
    o = "#a35a0a"
    return ('<circle cx="{x}" cy="{y}" r="{r}" fill="url(#{i}Rim)" stroke="{o}" '
            'stroke-width="{w}"/><circle cx="{x}" cy="{y}" r="{ri}" fill="url(#{i}Face)" '
            'stroke="#d98a12" stroke-width="{w2}"/>{p}'
            '<path d="M{a} {b} A{ri} {ri} 0 0 1 {c} {d}" stroke="#ffffff" stroke-width="{w2}" '
            'fill="none" stroke-linecap="round" opacity="0.8"/>').format(
        x=f(cx), y=f(cy), r=f(r), ri=f(r * 0.76), o=o, i=id_, w=f(max(2, r * 0.09)),
        w2=f(max(1.5, r * 0.07)), p=paw_print(cx, cy + r * 0.1, r * 0.42, "#d98a12", 0.9),
        a=f(cx - r * 0.6), b=f(cy - r * 0.3), c=f(cx - r * 0.2), d=f(cy - r * 0.68))


def coin_defs(id_="coin"):
    return (lin(id_ + "Rim", [(0, "#ffe680"), (0.5, "#ffbf1f"), (1, "#e08a00")]) +
            rad(id_ + "Face", [(0, "#fff4b0"), (0.6, "#ffd84a"), (1, "#f5a623")], cx=0.4, cy=0.35,
                r=0.7))


def note(cx, cy, w, angle=0, id_="note"):
    """A green cash note with a round paw emblem; gradients from note_defs(id_)."""
    h = w * 0.56
    x, y = cx - w / 2, cy - h / 2
    o = "#1f6b3a"
    return ('<g transform="rotate({a} {cx} {cy})"><rect x="{x}" y="{y}" width="{w}" height="{h}" '
            'rx="{r}" fill="url(#{i})" stroke="{o}" stroke-width="{sw}"/>'
            '<rect x="{x2}" y="{y2}" width="{w2}" height="{h2}" rx="{r2}" fill="none" '
            'stroke="#e9ffd9" stroke-width="{sw2}" opacity="0.8"/>'
            '<circle cx="{cx}" cy="{cy}" r="{cr}" fill="#8fe08a" stroke="{o}" stroke-width="{sw2}"/>'
            '{p}<circle cx="{l}" cy="{cy}" r="{dr}" fill="#e9ffd9" opacity="0.8"/>'
            '<circle cx="{rr}" cy="{cy}" r="{dr}" fill="#e9ffd9" opacity="0.8"/></g>').format(
        a=f(angle), cx=f(cx), cy=f(cy), x=f(x), y=f(y), w=f(w), h=f(h), r=f(w * 0.08),
        i=id_, o=o, sw=f(max(1.5, w * 0.045)), x2=f(x + w * 0.08), y2=f(y + h * 0.12),
        w2=f(w * 0.84), h2=f(h * 0.76), r2=f(w * 0.05), sw2=f(max(1, w * 0.03)),
        cr=f(h * 0.3), p=paw_print(cx, cy + h * 0.03, h * 0.17, "#1f6b3a", 0.85),
        l=f(x + w * 0.2), rr=f(x + w * 0.8), dr=f(h * 0.08))


def note_defs(id_="note"):
    return lin(id_, [(0, "#b8f5a0"), (0.5, "#5fcf6a"), (1, "#2f9e4f")], x1=0, y1=0, x2=1, y2=1)


def padlock(cx, cy, s):
    o = "#5b4a2a"
    return ('<path d="M{a} {b} L{a} {c} A{r} {r} 0 0 1 {d} {c} L{d} {b}" stroke="#9aa3bf" '
            'stroke-width="{sw}" fill="none"/><path d="M{a} {b} L{a} {c} A{r} {r} 0 0 1 {d} {c} '
            'L{d} {b}" stroke="#e8ecf7" stroke-width="{sw2}" fill="none"/>'
            '<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rr}" fill="url(#lockBody)" '
            'stroke="{o}" stroke-width="{sw3}"/>'
            '<circle cx="{cx}" cy="{ky}" r="{kr}" fill="{o}"/><rect x="{kx}" y="{ky}" '
            'width="{kw}" height="{kh}" rx="{kw2}" fill="{o}"/>'
            '<rect x="{hx}" y="{hy}" width="{hw}" height="{hh}" rx="{hh2}" fill="#ffffff" '
            'opacity="0.5"/>').format(
        a=f(cx - s * 0.3), b=f(cy), c=f(cy - s * 0.32), d=f(cx + s * 0.3), r=f(s * 0.3),
        sw=f(s * 0.17), sw2=f(s * 0.09), x=f(cx - s * 0.5), y=f(cy - s * 0.08), w=f(s),
        h=f(s * 0.78), rr=f(s * 0.16), o=o, sw3=f(s * 0.06), cx=f(cx), ky=f(cy + s * 0.24),
        kr=f(s * 0.1), kx=f(cx - s * 0.045), kw=f(s * 0.09), kh=f(s * 0.22), kw2=f(s * 0.045),
        hx=f(cx - s * 0.4), hy=f(cy - s * 0.02), hw=f(s * 0.8), hh=f(s * 0.1),
        hh2=f(s * 0.05))


def padlock_defs():
    return lin("lockBody", [(0, "#ffe27a"), (0.5, "#ffc23d"), (1, "#e08a00")])


def gift(cx, cy, s, box="#ff6f91", ribbon="#ffd84a", ears=False):
    """A gift box of width s; its lid carries cat ears when ears is set."""
    bo = outline_of(box)
    ro = "#b07a00"
    x0, x1 = cx - s / 2, cx + s / 2
    top = cy - s * 0.18
    out = []
    if ears:
        for side in (-1, 1):
            ex = cx + side * s * 0.3
            out.append('<path d="M%s %s L%s %s L%s %s Z" fill="%s" stroke="%s" stroke-width="%s" '
                       'stroke-linejoin="round"/><path d="M%s %s L%s %s L%s %s Z" fill="#ffb3c1"/>'
                       % (f(ex - s * 0.13), f(top - s * 0.1), f(ex + side * s * 0.02),
                          f(top - s * 0.42), f(ex + s * 0.13), f(top - s * 0.1), box, bo,
                          f(s * 0.035), f(ex - s * 0.07), f(top - s * 0.12),
                          f(ex + side * s * 0.015), f(top - s * 0.32), f(ex + s * 0.07),
                          f(top - s * 0.12)))
    # bow: two loops lying sideways and two short tails
    bo_ = ('<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{r}" stroke="{o}" '
           'stroke-width="{w}" transform="rotate({a} {x} {y})"/>')
    for side in (-1, 1):
        lx, ly = cx + side * s * 0.2, top - s * 0.1
        out.append(bo_.format(x=f(lx), y=f(ly), rx=f(s * 0.2), ry=f(s * 0.11), r=ribbon, o=ro,
                              w=f(s * 0.035), a=f(side * 18)))
        out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="0.8" '
                   'transform="rotate(%s %s %s)"/>' % (f(lx), f(ly), f(s * 0.09), f(s * 0.04),
                                                       lighten(ribbon, 0.5), f(side * 18), f(lx),
                                                       f(ly)))
    body_y = top + s * 0.16
    out.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="url(#giftBox)" '
               'stroke="%s" stroke-width="%s"/>' % (f(x0 + s * 0.06), f(body_y), f(s * 0.88),
                                                    f(s * 0.58), f(s * 0.08), bo, f(s * 0.04)))
    out.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="url(#giftLid)" '
               'stroke="%s" stroke-width="%s"/>' % (f(x0), f(top), f(s), f(s * 0.22), f(s * 0.07),
                                                    bo, f(s * 0.04)))
    out.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s" stroke="%s" '
               'stroke-width="%s"/>' % (f(cx - s * 0.08), f(top), f(s * 0.16), f(s * 0.74),
                                        ribbon, ro, f(s * 0.025)))
    out.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="#ffffff" '
               'opacity="0.45"/>' % (f(x0 + s * 0.06), f(top + s * 0.04), f(s * 0.3),
                                     f(s * 0.05), f(s * 0.025)))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (
        f(cx), f(top - s * 0.04), f(s * 0.09), lighten(ribbon, 0.3), ro, f(s * 0.03)))
    if ears:
        out.append(paw_print(cx - s * 0.26, body_y + s * 0.32, s * 0.11, "#ffffff", 0.7))
        out.append(paw_print(cx + s * 0.26, body_y + s * 0.32, s * 0.11, "#ffffff", 0.7))
    return "".join(out)


def gift_defs(box="#ff6f91"):
    return (lin("giftBox", [(0, lighten(box, 0.15)), (1, darken(box, 0.2))]) +
            lin("giftLid", [(0, lighten(box, 0.35)), (1, box)]))


def basket(cx, cy, rx, grey=False):
    """A woven basket with a soft cushion, seen from the front and a little above."""
    wood = "#c98a4b" if not grey else "#a9a3ad"
    rim = "#e0a862" if not grey else "#c4bfc8"
    cushion = "#ffb8c8" if not grey else "#d9d4dc"
    o = outline_of(wood)
    ry = rx * 0.52
    weave = []
    for i in range(-4, 5):
        x = cx + i * rx * 0.2
        weave.append("M%s %s Q%s %s %s %s" % (f(x), f(cy + ry * 0.25), f(x + rx * 0.05),
                                              f(cy + ry * 0.9), f(x + i * rx * 0.02),
                                              f(cy + ry * 1.35)))
    return ('<ellipse cx="{cx}" cy="{sy}" rx="{srx}" ry="{sry}" fill="#3b1f35" opacity="0.18"/>'
            '<path d="M{l} {cy} Q{l2} {by} {cx} {bb} Q{r2} {by} {r} {cy} Z" fill="url(#basket)" '
            'stroke="{o}" stroke-width="4" stroke-linejoin="round"/>'
            '<clipPath id="weaveClip"><path d="M{l} {cy} Q{l2} {by} {cx} {bb} Q{r2} {by} {r} {cy} Z"/>'
            '</clipPath><path d="{weave}" stroke="{o}" stroke-width="2.2" fill="none" '
            'opacity="0.35" clip-path="url(#weaveClip)"/>'
            '<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{rim}" stroke="{o}" '
            'stroke-width="4"/>'
            '<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="none" stroke="{o}" '
            'stroke-width="2" stroke-dasharray="7 6" opacity="0.4" transform="translate(0 -1) '
            'scale(1)"/>'
            '<ellipse cx="{cx}" cy="{cc}" rx="{crx}" ry="{cry}" fill="url(#cushion)" stroke="{co}" '
            'stroke-width="3"/>'
            '<ellipse cx="{hx}" cy="{hy}" rx="{hrx}" ry="{hry}" fill="#ffffff" opacity="0.45"/>'
            ).format(cx=f(cx), cy=f(cy), rx=f(rx), ry=f(ry), l=f(cx - rx), r=f(cx + rx),
                     l2=f(cx - rx * 0.95), r2=f(cx + rx * 0.95), by=f(cy + ry * 1.5),
                     bb=f(cy + ry * 1.55), o=o, rim=rim, weave=" ".join(weave),
                     sy=f(cy + ry * 1.5), srx=f(rx * 0.95), sry=f(ry * 0.35), cc=f(cy - ry * 0.05),
                     crx=f(rx * 0.8), cry=f(ry * 0.66), co=outline_of(cushion),
                     hx=f(cx - rx * 0.3), hy=f(cy - ry * 0.3), hrx=f(rx * 0.25), hry=f(ry * 0.15))


def basket_defs(grey=False):
    wood = "#c98a4b" if not grey else "#a9a3ad"
    cushion = "#ffb8c8" if not grey else "#d9d4dc"
    return (lin("basket", [(0, lighten(wood, 0.15)), (1, darken(wood, 0.25))]) +
            rad("cushion", [(0, lighten(cushion, 0.5)), (0.7, cushion), (1, darken(cushion, 0.1))],
                cx=0.45, cy=0.35, r=0.7))


def plus_badge(cx, cy, r, colour="#4cd07d"):
    o = outline_of(colour)
    t = r * 0.22
    a = r * 0.58
    return ('<circle cx="{x}" cy="{yy}" r="{r}" fill="{d}"/>'
            '<circle cx="{x}" cy="{y}" r="{r}" fill="url(#plusG)" stroke="{o}" stroke-width="3"/>'
            '<path d="M{x1} {y} L{x2} {y} M{x} {y1} L{x} {y2}" stroke="#ffffff" '
            'stroke-width="{t}" stroke-linecap="round"/>'
            '<ellipse cx="{hx}" cy="{hy}" rx="{hr}" ry="{hr2}" fill="#ffffff" opacity="0.4"/>'
            ).format(x=f(cx), y=f(cy), yy=f(cy + 4), r=f(r), d=darken(colour, 0.35), o=o,
                     x1=f(cx - a), x2=f(cx + a), y1=f(cy - a), y2=f(cy + a), t=f(t * 2),
                     hx=f(cx - r * 0.3), hy=f(cy - r * 0.5), hr=f(r * 0.4), hr2=f(r * 0.2))


# ------------------------------------------------------------------ nests

def nests():
    out = []
    out.append(("nest_empty", 160, 160, document(160, 160, basket(80, 96, 66), basket_defs())))
    lock = basket(80, 96, 66, grey=True) + padlock(80, 86, 46)
    out.append(("nest_locked", 160, 160, document(160, 160, lock,
                                                   basket_defs(True) + padlock_defs())))
    plus = basket(80, 96, 66) + plus_badge(80, 84, 28)
    out.append(("nest_plus", 160, 160, document(
        160, 160, plus, basket_defs() + lin("plusG", [(0, "#9ff0b0"), (1, "#2fb55f")]))))
    box = ('<ellipse cx="80" cy="140" rx="56" ry="10" fill="#3b1f35" opacity="0.18"/>' +
           gift(80, 96, 100, ears=True) +
           twinkle(136, 40, 9, "#fff3a0") + twinkle(26, 70, 6, "#ffffff"))
    out.append(("nest_box", 160, 160, document(160, 160, box, gift_defs())))
    tips = ('<ellipse cx="80" cy="104" rx="74" ry="44" fill="url(#tipsG)"/>'
            '<ellipse cx="80" cy="104" rx="70" ry="40" fill="none" stroke="#fff59d" '
            'stroke-width="6" opacity="0.9"/><ellipse cx="80" cy="104" rx="70" ry="40" '
            'fill="none" stroke="#ffffff" stroke-width="2"/>' +
            twinkle(24, 70, 8) + twinkle(140, 72, 7) + twinkle(80, 150, 6))
    out.append(("nest_merge_tip", 160, 160, document(160, 160, tips, rad(
        "tipsG", [(0, "#fff59d", 0), (0.7, "#ffe066", 0.35), (1, "#ffe066", 0.7)]))))
    chip = sw_chip(60, 60, 52)
    out.append(("sw_chip", 120, 120, document(120, 120, chip, sw_chip_defs())))
    return out


def sw_chip(cx, cy, r):
    notches = []
    for i in range(12):
        a = i * math.pi / 6
        notches.append('<rect x="%s" y="%s" width="%s" height="%s" rx="2" fill="#ffffff" '
                       'opacity="0.85" transform="rotate(%s %s %s)"/>' % (
                           f(cx - r * 0.08), f(cy - r * 0.98), f(r * 0.16), f(r * 0.18),
                           f(math.degrees(a)), f(cx), f(cy)))
    return ('<circle cx="{x}" cy="{yy}" r="{r}" fill="#4a1f6e"/>'
            '<circle cx="{x}" cy="{y}" r="{r}" fill="url(#chipRim)" stroke="#4a1f6e" '
            'stroke-width="3"/>{n}'
            '<circle cx="{x}" cy="{y}" r="{ri}" fill="url(#chipFace)" stroke="#4a1f6e" '
            'stroke-width="3"/>'
            '<path d="{star}" fill="url(#chipStar)" stroke="#a35a0a" stroke-width="2.4" '
            'stroke-linejoin="round"/>'
            '<path d="M{a} {b} A{ri} {ri} 0 0 1 {c} {d}" stroke="#ffffff" stroke-width="4" '
            'fill="none" stroke-linecap="round" opacity="0.7"/>{t}').format(
        x=f(cx), y=f(cy), yy=f(cy + 4), r=f(r), ri=f(r * 0.7), n="".join(notches),
        star=star_path(cx, cy + 1, r * 0.45, r * 0.2), a=f(cx - r * 0.55), b=f(cy - r * 0.2),
        c=f(cx - r * 0.15), d=f(cy - r * 0.62), t=twinkle(cx + r * 0.7, cy - r * 0.7, r * 0.22))


def sw_chip_defs():
    return (lin("chipRim", [(0, "#ff8fd8"), (0.5, "#b44be0"), (1, "#6b2fb0")]) +
            rad("chipFace", [(0, "#fbe3ff"), (0.7, "#d69cff"), (1, "#9b5de5")], cx=0.4, cy=0.35) +
            lin("chipStar", [(0, "#fff6b0"), (1, "#ffb81f")]))


# ------------------------------------------------------------------ icons

def icons():
    out = []
    out.append(("ico_gold", 64, 64, document(64, 64, coin(32, 32, 29), coin_defs())))
    out.append(("ico_cash", 64, 64, document(64, 64, note(32, 33, 58, -12), note_defs())))
    out.append(("ico_gift", 96, 96, document(
        96, 96, '<ellipse cx="48" cy="88" rx="34" ry="5" fill="#3b1f35" opacity="0.15"/>' +
        gift(48, 54, 72), gift_defs())))
    card = ('<g transform="rotate(-6 48 32)"><rect x="6" y="9" width="84" height="50" rx="9" '
            'fill="#c2407a"/><rect x="6" y="6" width="84" height="50" rx="9" fill="url(#card)" '
            'stroke="#8a2656" stroke-width="3"/>'
            '<rect x="6" y="22" width="84" height="9" fill="#ffd84a" stroke="#b07a00" '
            'stroke-width="2"/>'
            '<rect x="24" y="6" width="9" height="50" fill="#ffd84a" stroke="#b07a00" '
            'stroke-width="2"/>'
            '<path d="M28.5 26 C14 12 12 30 28.5 26 C43 12 45 30 28.5 26 Z" fill="#ffe680" '
            'stroke="#b07a00" stroke-width="2.4"/>'
            '<rect x="54" y="40" width="28" height="6" rx="3" fill="#ffffff" opacity="0.7"/>'
            '<rect x="62" y="12" width="20" height="5" rx="2.5" fill="#ffffff" opacity="0.5"/>'
            '</g>')
    out.append(("ico_giftcard", 96, 64, document(96, 64, card, lin(
        "card", [(0, "#ff9cc8"), (1, "#e0509a")], x1=0, y1=0, x2=1, y2=1))))
    ticks = "".join('<path d="M32 %s L32 %s" stroke="#7a5a8a" stroke-width="2.6" '
                    'stroke-linecap="round" transform="rotate(%d 32 35)"/>' % (
                        f(35 - 20), f(35 - 17), a) for a in range(0, 360, 30))
    clock = ('<path d="M14 16 L20 10 M50 16 L44 10" stroke="#c2407a" stroke-width="6" '
             'stroke-linecap="round"/>'
             '<circle cx="32" cy="36" r="26" fill="#e0509a"/>'
             '<circle cx="32" cy="35" r="26" fill="url(#clockRim)" stroke="#8a2656" '
             'stroke-width="3"/><circle cx="32" cy="35" r="20" fill="#fffaf3" stroke="#8a2656" '
             'stroke-width="2"/>' + ticks +
             '<path d="M32 35 L32 22 M32 35 L41 40" stroke="#4a2a45" stroke-width="3.5" '
             'stroke-linecap="round"/><circle cx="32" cy="35" r="3" fill="#e0509a"/>'
             '<path d="M18 24 A18 18 0 0 1 28 17" stroke="#ffffff" stroke-width="3" fill="none" '
             'stroke-linecap="round" opacity="0.8"/>')
    out.append(("ico_clock", 64, 64, document(64, 64, clock, lin(
        "clockRim", [(0, "#ffa8d2"), (1, "#e0509a")]))))
    dot = ('<circle cx="14" cy="14" r="12" fill="url(#dot)" stroke="#ffffff" stroke-width="2.5"/>'
           '<ellipse cx="10.5" cy="9.5" rx="4" ry="2.6" fill="#ffffff" opacity="0.6"/>')
    out.append(("red_dot", 28, 28, document(28, 28, dot, rad(
        "dot", [(0, "#ff8a8a"), (1, "#e0263f")], cx=0.4, cy=0.35, r=0.7))))
    sp = star_path(32, 34, 28, 13.5)
    full = ('<path d="%s" fill="#d98a12" transform="translate(0 3)"/>'
            '<path d="%s" fill="url(#starG)" stroke="#a35a0a" stroke-width="3" '
            'stroke-linejoin="round"/>'
            '<ellipse cx="24" cy="24" rx="6" ry="3" fill="#ffffff" opacity="0.85" '
            'transform="rotate(-50 24 24)"/>' % (sp, sp))
    out.append(("star_full", 64, 64, document(64, 64, full, lin(
        "starG", [(0, "#fff3a0"), (0.5, "#ffd23f"), (1, "#f5a623")]))))
    empty = ('<path d="%s" fill="#8f7fa3" transform="translate(0 3)" opacity="0.6"/>'
             '<path d="%s" fill="url(#starE)" stroke="#6f5f83" stroke-width="3" '
             'stroke-linejoin="round"/>' % (sp, sp))
    out.append(("star_empty", 64, 64, document(64, 64, empty, lin(
        "starE", [(0, "#e6def0"), (1, "#b8abc9")]))))
    out.append(("finger", 96, 96, document(96, 96, finger(), lin(
        "skin", [(0, "#ffffff"), (1, "#ffe2d1")], x1=0, y1=0, x2=1, y2=1) +
        shadow_filter("fshadow", 3, 2, 0.35)), ))
    video = ('<rect x="2" y="6" width="44" height="36" rx="12" fill="#c2407a"/>'
             '<rect x="2" y="4" width="44" height="36" rx="12" fill="url(#vid)" stroke="#8a2656" '
             'stroke-width="2.5"/><path d="M19 13 L33 22 L19 31 Z" fill="#ffffff" '
             'stroke="#ffffff" stroke-width="3" stroke-linejoin="round"/>'
             '<rect x="8" y="8" width="20" height="4" rx="2" fill="#ffffff" opacity="0.45"/>')
    out.append(("ico_video", 48, 48, document(48, 48, video, lin(
        "vid", [(0, "#ff8fc2"), (1, "#e0327a")]))))
    lock = padlock(32, 30, 40)
    out.append(("ico_lock", 64, 64, document(64, 64, lock, padlock_defs())))
    auto = ('<circle cx="48" cy="48" r="44" fill="url(#autoBg)" stroke="#2f5fae" '
            'stroke-width="3"/>'
            '<path d="M26 44 A22 22 0 0 1 66 34" stroke="#ffffff" stroke-width="8" fill="none" '
            'stroke-linecap="round"/><path d="M70 22 L70 40 L52 38 Z" fill="#ffffff" '
            'stroke="#ffffff" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M70 52 A22 22 0 0 1 30 62" stroke="#ffffff" stroke-width="8" fill="none" '
            'stroke-linecap="round"/><path d="M26 74 L26 56 L44 58 Z" fill="#ffffff" '
            'stroke="#ffffff" stroke-width="3" stroke-linejoin="round"/>' +
            paw_print(48, 50, 11, "#ffd84a", 1.0))
    out.append(("ico_auto_merge", 96, 96, document(96, 96, auto, lin(
        "autoBg", [(0, "#8fd0ff"), (1, "#3f84e0")]))))
    dbl = ('<circle cx="48" cy="48" r="44" fill="url(#dblBg)" stroke="#a35a0a" stroke-width="3"/>'
           + coin(38, 56, 20, "c1") + coin(58, 40, 20, "c1") +
           '<path d="M74 76 L74 58 M66 64 L74 56 L82 64" stroke="#ffffff" stroke-width="6" '
           'fill="none" stroke-linecap="round" stroke-linejoin="round"/>')
    out.append(("ico_double_gold", 96, 96, document(96, 96, dbl, lin(
        "dblBg", [(0, "#ffb36b"), (1, "#f0642c")]) + coin_defs("c1"))))
    return out


def finger():
    """A cartoon hand whose index finger tip is at (14, 10), pointing up and to the left."""
    o = "#8a4a3a"
    hand = ("M14 8 C20 4 26 8 28 14 L40 42 C42 36 50 34 54 40 C56 34 64 34 67 41 "
            "C70 36 78 38 79 46 L84 62 C90 80 78 92 62 92 C48 92 40 86 34 76 L22 56 "
            "C18 50 22 44 28 46 L34 52 L10 20 C8 14 10 10 14 8 Z")
    return ('<g filter="url(#fshadow)"><path d="%s" fill="url(#skin)" stroke="%s" '
            'stroke-width="3.5" stroke-linejoin="round"/>'
            '<path d="M54 40 L59 54 M67 41 L71 54" stroke="%s" stroke-width="2.6" '
            'stroke-linecap="round" fill="none"/>'
            '<path d="M16 14 Q20 11 23 15" stroke="#ffc2b0" stroke-width="3" fill="none" '
            'stroke-linecap="round"/></g>'
            '<path d="M4 4 L10 2 M2 12 L8 11 M10 0 L12 -4" stroke="#ffd84a" stroke-width="3" '
            'stroke-linecap="round"/>' % (hand, o, o))


# ------------------------------------------------------------------ buttons

BUTTONS = {
    "green": ("#8ef08a", "#35c25a", "#1f8a45"),
    "orange": ("#ffd27a", "#ff9a2e", "#c8601a"),
    "blue": ("#8fd8ff", "#3fa3f0", "#2466b8"),
    "purple": ("#d7a8ff", "#9b5de5", "#5d2fa0"),
    "grey": ("#e6e2ea", "#b8b2bf", "#7f7886"),
}


def button(colour, w=240, h=100):
    """A glossy pill; corners of radius 36 leave a plain middle for nine-slice stretching
    (slice insets 44 px left and right, 40 px top and bottom)."""
    light, mid, dark = BUTTONS[colour]
    o = mix(dark, "#2a1530", 0.35)
    defs = lin("face", [(0, light), (0.55, mid), (1, mix(mid, dark, 0.4))])
    body = ('<rect x="4" y="12" width="{w1}" height="{h1}" rx="36" fill="{d}" stroke="{o}" '
            'stroke-width="3"/>'
            '<rect x="4" y="4" width="{w1}" height="{h1}" rx="36" fill="url(#face)" stroke="{o}" '
            'stroke-width="3"/>'
            '<rect x="18" y="12" width="{w2}" height="26" rx="13" fill="#ffffff" '
            'opacity="0.38"/>'
            '<circle cx="24" cy="24" r="4" fill="#ffffff" opacity="0.8"/>').format(
        w1=w - 8, h1=h - 18, w2=w - 36, d=dark, o=o)
    return document(w, h, body, defs)


ROUND = {  # disc colours of the round icon buttons
    "settings": "#8b9bc7", "shop": "#ff9a2e", "tasks": "#35c25a", "achievements": "#9b5de5",
    "close": "#ff5a6e", "sound": "#3fa3f0", "music": "#3fa3f0", "vibration": "#3fa3f0",
}


def round_button(kind, state=None, size=112):
    c = ROUND[kind] if state != "off" else "#b8b2bf"
    o = mix(c, "#2a1530", 0.5)
    s = size
    r = s / 2 - 6
    cx = s / 2
    defs = lin("disc", [(0, lighten(c, 0.45)), (0.6, c), (1, darken(c, 0.15))])
    body = ('<circle cx="{c}" cy="{cy2}" r="{r}" fill="{d}"/>'
            '<circle cx="{c}" cy="{cy}" r="{r}" fill="url(#disc)" stroke="{o}" stroke-width="3.5"/>'
            '<ellipse cx="{c}" cy="{hy}" rx="{hr}" ry="{hr2}" fill="#ffffff" opacity="0.3"/>'
            ).format(c=f(cx), cy=f(cx - 2), cy2=f(cx + 4), r=f(r), d=darken(c, 0.3), o=o,
                     hy=f(cx - r * 0.55), hr=f(r * 0.6), hr2=f(r * 0.28))
    g = '<g transform="translate(%s %s) scale(%s)">%s</g>' % (
        f(cx - 50 * s / 112), f(cx - 2 - 50 * s / 112), f(s / 112), glyph(kind, o))
    slash = ""
    if state == "off":
        slash = ('<path d="M28 28 L84 84" stroke="#ffffff" stroke-width="14" '
                 'stroke-linecap="round"/><path d="M28 28 L84 84" stroke="#ff4a5e" '
                 'stroke-width="8" stroke-linecap="round"/>')
        slash = '<g transform="scale(%s)">%s</g>' % (f(s / 112), slash)
    return document(s, s, body + g + slash, defs)


def glyph(kind, o):
    """White icon drawn in a 100 x 100 box."""
    w = 'fill="#ffffff" stroke="%s" stroke-width="3" stroke-linejoin="round"' % o
    if kind == "settings":
        teeth = "".join('<rect x="43" y="14" width="14" height="16" rx="4" %s '
                        'transform="rotate(%d 50 50)"/>' % (w, a) for a in range(0, 360, 45))
        return (teeth + '<circle cx="50" cy="50" r="25" %s/>' % w +
                '<circle cx="50" cy="50" r="10" fill="%s"/>' % ROUND["settings"])
    if kind == "shop":
        return ('<rect x="24" y="44" width="52" height="36" rx="5" %s/>' % w +
                '<path d="M20 44 L26 24 L74 24 L80 44 Q72 52 65 44 Q57 52 50 44 Q43 52 35 44 '
                'Q28 52 20 44 Z" %s/>' % w +
                '<path d="M38 24 L35 44 M50 24 L50 44 M62 24 L65 44" stroke="#ff9a2e" '
                'stroke-width="5"/>' +
                '<rect x="42" y="58" width="16" height="22" rx="3" fill="#ff9a2e"/>')
    if kind == "tasks":
        return ('<rect x="24" y="20" width="52" height="64" rx="8" %s/>' % w +
                '<rect x="38" y="14" width="24" height="12" rx="4" fill="#35c25a" stroke="%s" '
                'stroke-width="3"/>' % o +
                '<path d="M33 42 L38 47 L46 37 M33 62 L38 67 L46 57" stroke="#35c25a" '
                'stroke-width="5" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
                '<path d="M52 43 L66 43 M52 63 L66 63" stroke="#b8b2bf" stroke-width="5" '
                'stroke-linecap="round"/>')
    if kind == "achievements":
        return ('<path d="M30 22 L70 22 L68 46 Q66 62 50 64 Q34 62 32 46 Z" %s/>' % w +
                '<path d="M30 28 Q16 28 18 40 Q20 50 33 50 M70 28 Q84 28 82 40 Q80 50 67 50" '
                'stroke="#ffffff" stroke-width="6" fill="none"/>'
                '<rect x="44" y="62" width="12" height="12" fill="#ffffff"/>'
                '<rect x="32" y="72" width="36" height="10" rx="4" %s/>' % w +
                '<path d="%s" fill="#ffd84a"/>' % star_path(50, 40, 11, 5))
    if kind == "close":
        return ('<path d="M30 30 L70 70 M70 30 L30 70" stroke="%s" stroke-width="20" '
                'stroke-linecap="round"/><path d="M30 30 L70 70 M70 30 L30 70" stroke="#ffffff" '
                'stroke-width="13" stroke-linecap="round"/>' % o)
    if kind == "sound":
        return ('<path d="M20 40 L34 40 L52 24 L52 76 L34 60 L20 60 Z" %s/>' % w +
                '<path d="M62 38 Q70 50 62 62 M70 28 Q84 50 70 72" stroke="#ffffff" '
                'stroke-width="7" fill="none" stroke-linecap="round"/>')
    if kind == "music":
        return ('<path d="M38 70 L38 28 L74 20 L74 62" stroke="#ffffff" stroke-width="8" '
                'fill="none" stroke-linejoin="round"/>'
                '<ellipse cx="30" cy="70" rx="12" ry="9" %s/>' % w +
                '<ellipse cx="66" cy="62" rx="12" ry="9" %s/>' % w)
    if kind == "vibration":
        return ('<rect x="34" y="18" width="32" height="64" rx="8" %s/>' % w +
                '<rect x="40" y="26" width="20" height="40" rx="3" fill="#3fa3f0"/>'
                '<path d="M24 34 L18 42 L24 50 L18 58 L24 66 M76 34 L82 42 L76 50 L82 58 L76 66" '
                'stroke="#ffffff" stroke-width="5" fill="none" stroke-linecap="round" '
                'stroke-linejoin="round"/>')
    raise ValueError(kind)


def buttons():
    out = []
    for colour in BUTTONS:
        out.append(("btn_" + colour, 240, 100, button(colour)))
    for kind in ("settings", "shop", "tasks", "achievements"):
        out.append(("btn_round_" + kind, 112, 112, round_button(kind)))
    out.append(("btn_round_close", 80, 80, round_button("close", size=80)))
    for kind in ("sound", "music", "vibration"):
        out.append(("btn_round_%s_on" % kind, 112, 112, round_button(kind, "on")))
        out.append(("btn_round_%s_off" % kind, 112, 112, round_button(kind, "off")))
    return out


# ------------------------------------------------------------------ bars and panels

def bars():
    out = []
    bg = ('<rect x="2" y="2" width="396" height="32" rx="16" fill="#5a3a5e" stroke="#3b1f35" '
          'stroke-width="3"/><rect x="6" y="6" width="388" height="10" rx="5" fill="#3b1f35" '
          'opacity="0.45"/>')
    out.append(("bar_bg", 400, 36, document(400, 36, bg)))
    fill = ('<rect x="2" y="2" width="396" height="32" rx="16" fill="url(#barFill)" '
            'stroke="#c8601a" stroke-width="3"/>'
            '<rect x="12" y="6" width="376" height="9" rx="4.5" fill="#ffffff" opacity="0.5"/>')
    out.append(("bar_fill", 400, 36, document(400, 36, fill, lin(
        "barFill", [(0, "#fff08a"), (0.5, "#ffc23d"), (1, "#ff9a2e")]))))
    top = ('<path d="M0 0 L720 0 L720 96 Q720 120 696 120 L24 120 Q0 120 0 96 Z" '
           'fill="url(#topG)"/>'
           '<path d="M0 104 Q0 120 24 120 L696 120 Q720 120 720 104" stroke="#5d2fa0" '
           'stroke-width="6" fill="none"/>'
           '<path d="M0 0 L720 0 L720 18 L0 18 Z" fill="#ffffff" opacity="0.12"/>' +
           "".join(paw_print(x, 62, 14, "#ffffff", 0.08) for x in range(60, 720, 120)))
    out.append(("topbar_panel", 720, 120, document(720, 120, top, lin(
        "topG", [(0, "#b78cf0"), (1, "#8a5ad8")]))))
    counter = ('<rect x="2" y="4" width="256" height="58" rx="29" fill="#3b1f35" '
               'opacity="0.35"/><rect x="2" y="2" width="256" height="56" rx="28" '
               'fill="#4a2a68" fill-opacity="0.65" stroke="#ffffff" stroke-opacity="0.5" '
               'stroke-width="3"/>')
    out.append(("counter_bg", 260, 64, document(260, 64, counter)))
    panel = ('<rect x="8" y="18" width="584" height="694" rx="48" fill="#c98a4b" '
             'opacity="0.5"/><rect x="8" y="8" width="584" height="694" rx="48" '
             'fill="url(#panelG)" stroke="#8a5a3a" stroke-width="5"/>'
             '<rect x="26" y="26" width="548" height="658" rx="36" fill="#fffaf0" '
             'stroke="#f0d2ad" stroke-width="3"/>'
             '<rect x="44" y="36" width="512" height="16" rx="8" fill="#ffffff" opacity="0.7"/>')
    out.append(("dialog_panel", 600, 720, document(600, 720, panel, lin(
        "panelG", [(0, "#ffe3b8"), (1, "#ffc98a")]))))
    ribbon = ('<path d="M20 44 L80 44 L80 104 L20 104 L40 74 Z" fill="#c2304c" stroke="#7a1a2e" '
              'stroke-width="3.5" stroke-linejoin="round"/>'
              '<path d="M540 44 L480 44 L480 104 L540 104 L520 74 Z" fill="#c2304c" '
              'stroke="#7a1a2e" stroke-width="3.5" stroke-linejoin="round"/>'
              '<path d="M80 104 L100 90 L80 90 Z M480 104 L460 90 L480 90 Z" fill="#7a1a2e"/>'
              '<path d="M70 16 Q280 2 490 16 L490 90 Q280 76 70 90 Z" fill="url(#ribG)" '
              'stroke="#7a1a2e" stroke-width="3.5" stroke-linejoin="round"/>'
              '<path d="M86 28 Q280 16 474 28" stroke="#ffffff" stroke-width="5" fill="none" '
              'opacity="0.45" stroke-linecap="round"/>')
    out.append(("dialog_ribbon", 560, 120, document(560, 120, ribbon, lin(
        "ribG", [(0, "#ff8a9e"), (1, "#e0405e")]))))
    toast = ('<rect x="4" y="8" width="512" height="84" rx="42" fill="#2a1530" opacity="0.3"/>'
             '<rect x="4" y="4" width="512" height="84" rx="42" fill="#3b1f45" '
             'fill-opacity="0.88" stroke="#ffffff" stroke-opacity="0.6" stroke-width="3"/>')
    out.append(("toast_bg", 520, 96, document(520, 96, toast)))
    # The guide's bubble and its tail are two pictures: the screen slides the tail along the
    # bubble's edge until it points at the element the tip explains.
    tip = ('<rect x="4" y="4" width="352" height="112" rx="28" fill="#fffaf0" stroke="#8a5a3a" '
           'stroke-width="4"/>')
    out.append(("guide_tip_bg", 360, 120, document(360, 120, tip)))
    # Its base lies on the bubble's border line (y 8) and hides the border between its sides.
    tail = ('<path d="M4 8 L24 32 L44 8 Z" fill="#fffaf0"/>'
            '<rect x="6" y="0" width="36" height="8" fill="#fffaf0"/>'
            '<path d="M4 8 L24 32 L44 8" fill="none" stroke="#8a5a3a" stroke-width="4" '
            'stroke-linejoin="round" stroke-linecap="round"/>')
    out.append(("guide_tip_tail", 48, 34, document(48, 34, tail)))
    return out


def all_items():
    return nests() + icons() + buttons() + bars()
