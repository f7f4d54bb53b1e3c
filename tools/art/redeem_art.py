"""The cash-out screens' pictures: one tile a payment method (a neutral wallet, card or bank on
the method's own tint; the method's name is a text of the screen, never part of the picture)
and the milestones' gift card. No real brand marks. Same style as ui.py: soft deep outlines,
top-lit gradients, white highlights and a gentle shadow."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from texts.redeem import APPS  # noqa: E402

from cats import paw_print  # noqa: E402
from kit import darken, document, f, lighten, lin, mix, twinkle  # noqa: E402

TILE_W, TILE_H = 160, 110
# Each method's sign and tint; names follow the payment apps of the redeem config.
LOOKS = {
    "Messenger": ("wallet", "#5b8de0"), "Cash App": ("wallet", "#3fae5a"),
    "Tez": ("card", "#e0913a"), "PayPal": ("wallet", "#3a6fb8"), "PayPay": ("card", "#d8504a"),
    "Coinbase": ("card", "#4a6fd8"), "Banco Inter": ("bank", "#e07a2a"),
    "Nubank": ("bank", "#8a4ac8"), "LinePay": ("wallet", "#2fa84a"),
    "Alipay": ("card", "#2f8ad8"), "Sberbank": ("bank", "#2f9a5a"),
}


def picture_name(app):
    """The picture of a method, as the redeem package refers to it."""
    return "pay_" + app.lower().replace(" ", "_")


def wallet(cx, cy, o, tint):
    """A fat leather wallet with its clasp and a note peeking out."""
    return ('<rect x="{nx}" y="{ny}" width="46" height="22" rx="4" fill="#9fe08f" stroke="{o}" '
            'stroke-width="2.5" transform="rotate(-8 {cx} {cy})"/>'
            '<rect x="{x}" y="{y2}" width="72" height="44" rx="12" fill="{sh}"/>'
            '<rect x="{x}" y="{y}" width="72" height="44" rx="12" fill="url(#paper)" stroke="{o}" '
            'stroke-width="3"/>'
            '<path d="M{x} {ly} L{rx} {ly}" stroke="{t}" stroke-width="3" opacity="0.45"/>'
            '<rect x="{fx}" y="{fy}" width="30" height="20" rx="8" fill="{t2}" stroke="{o}" '
            'stroke-width="2.5"/>'
            '<circle cx="{dx}" cy="{dy}" r="4.5" fill="#ffd84a" stroke="{o}" stroke-width="2"/>'
            '<rect x="{hx}" y="{hy}" width="28" height="5" rx="2.5" fill="#ffffff" '
            'opacity="0.8"/>').format(
        cx=f(cx), cy=f(cy), x=f(cx - 36), y=f(cy - 18), y2=f(cy - 15), rx=f(cx + 36),
        ly=f(cy - 6), nx=f(cx - 26), ny=f(cy - 30), fx=f(cx + 12), fy=f(cy - 6), dx=f(cx + 24),
        dy=f(cy + 4), hx=f(cx - 28), hy=f(cy - 13), o=o, t=tint, t2=lighten(tint, 0.55),
        sh=darken(tint, 0.35))


def card(cx, cy, o, tint):
    """A bank card, slightly turned, with its stripe, chip and a paw emblem."""
    return ('<g transform="rotate(-8 {cx} {cy})">'
            '<rect x="{x}" y="{y2}" width="76" height="48" rx="8" fill="{sh}"/>'
            '<rect x="{x}" y="{y}" width="76" height="48" rx="8" fill="url(#paper)" stroke="{o}" '
            'stroke-width="3"/>'
            '<rect x="{x}" y="{sy}" width="76" height="9" fill="{t}"/>'
            '<rect x="{chx}" y="{chy}" width="16" height="12" rx="3" fill="url(#chip)" '
            'stroke="#a86a10" stroke-width="1.8"/>'
            '<path d="M{lx} {ly} L{lx2} {ly}" stroke="{t3}" stroke-width="3.5" '
            'stroke-linecap="round"/>{paw}'
            '<rect x="{hx}" y="{hy}" width="26" height="4" rx="2" fill="#ffffff" opacity="0.8"/>'
            '</g>').format(
        cx=f(cx), cy=f(cy), x=f(cx - 38), y=f(cy - 24), y2=f(cy - 21), sy=f(cy - 14),
        chx=f(cx - 30), chy=f(cy), lx=f(cx - 30), lx2=f(cx + 2), ly=f(cy + 17), hx=f(cx - 30),
        hy=f(cy - 21), o=o, t=mix(tint, "#2a1530", 0.35), t3=lighten(tint, 0.2),
        sh=darken(tint, 0.35), paw=paw_print(cx + 24, cy + 9, 8, tint, 0.9))


def bank(cx, cy, o, tint):
    """A little bank: roof, three columns and steps, a coin over the door."""
    cols = "".join('<rect x="%s" y="%s" width="10" height="24" rx="2" fill="url(#paper)" '
                   'stroke="%s" stroke-width="2.5"/>' % (f(cx + dx - 5), f(cy - 8), o)
                   for dx in (-22, 0, 22))
    return ('<path d="M{l} {ry} L{cx} {ty} L{r} {ry} Z" fill="{sh}" transform="translate(0 3)"/>'
            '<path d="M{l} {ry} L{cx} {ty} L{r} {ry} Z" fill="url(#paper)" stroke="{o}" '
            'stroke-width="3" stroke-linejoin="round"/>'
            '<circle cx="{cx}" cy="{cy0}" r="6" fill="#ffd84a" stroke="#a86a10" '
            'stroke-width="2"/>{cols}'
            '<rect x="{bx}" y="{by}" width="72" height="8" rx="3" fill="url(#paper)" stroke="{o}" '
            'stroke-width="2.5"/>'
            '<rect x="{bx2}" y="{by2}" width="80" height="8" rx="3" fill="url(#paper)" '
            'stroke="{o}" stroke-width="2.5"/>').format(
        cx=f(cx), l=f(cx - 40), r=f(cx + 40), ty=f(cy - 34), ry=f(cy - 12), cy0=f(cy - 20),
        bx=f(cx - 36), by=f(cy + 16), bx2=f(cx - 40), by2=f(cy + 23), o=o,
        sh=darken(tint, 0.35), cols=cols)


SIGNS = {"wallet": wallet, "card": card, "bank": bank}


def pay_tile(app):
    """The tile of one method: its tint, shine and sign in the upper part; the lower strip is
    left calm for the method's name, which the screen writes over it."""
    kind, tint = LOOKS[app]
    o = mix(tint, "#2a1530", 0.5)
    defs = (lin("tile", [(0, lighten(tint, 0.35)), (0.55, tint), (1, darken(tint, 0.18))]) +
            lin("paper", [(0, "#ffffff"), (1, "#e6ecf5")]) +
            lin("chip", [(0, "#fff0a0"), (1, "#e0a020")]))
    w, h = TILE_W, TILE_H
    body = ('<rect x="3" y="6" width="{w1}" height="{h1}" rx="18" fill="{d}"/>'
            '<rect x="3" y="3" width="{w1}" height="{h1}" rx="18" fill="url(#tile)" stroke="{o}" '
            'stroke-width="3"/>'
            '<rect x="14" y="9" width="{hw}" height="9" rx="4.5" fill="#ffffff" opacity="0.3"/>'
            '<rect x="6" y="{sy}" width="{sw}" height="34" rx="14" fill="{d}" opacity="0.35"/>'
            ).format(w1=f(w - 6), h1=f(h - 9), d=darken(tint, 0.3), o=o, hw=f(w * 0.4),
                     sy=f(h - 42), sw=f(w - 12))
    body += SIGNS[kind](w / 2, 40, o, tint)
    body += twinkle(w - 22, 18, 6, "#ffffff", 0.85)
    return document(w, h, body, defs)


def gift_card(size=64):
    """The milestones' gift card: a warm card with a ribbon and bow, a paw seal and a sparkle;
    used for the rows' rewards, the bar's end and the cards that fly to it."""
    o = "#7a2e14"
    defs = (lin("gcard", [(0, "#ffd27a"), (0.55, "#ffa43a"), (1, "#f07a22")], x1=0, y1=0, x2=1,
                y2=1) +
            lin("gribbon", [(0, "#ff9cc8"), (1, "#e0407a")]))
    body = ('<g transform="translate(32 33) scale(1.1) translate(-32 -33) rotate(-10 32 34)">'
            '<rect x="5" y="17" width="54" height="36" rx="7" fill="#c05a1a"/>'
            '<rect x="5" y="14" width="54" height="36" rx="7" fill="url(#gcard)" stroke="%s" '
            'stroke-width="2.8"/>' % o +
            '<rect x="5" y="27" width="54" height="7" fill="url(#gribbon)" stroke="#8a2656" '
            'stroke-width="1.6"/>'
            '<rect x="18" y="14" width="7" height="36" fill="url(#gribbon)" stroke="#8a2656" '
            'stroke-width="1.6"/>'
            '<path d="M21.5 30 C11 19 9 34 21.5 30 C32 19 34 34 21.5 30 Z" fill="#ff7aa8" '
            'stroke="#8a2656" stroke-width="2"/>'
            '<circle cx="21.5" cy="30" r="3" fill="#ffd0e0" stroke="#8a2656" stroke-width="1.5"/>'
            + paw_print(45, 42, 6.5, "#ffffff", 0.9) +
            '<rect x="31" y="18" width="22" height="4" rx="2" fill="#ffffff" opacity="0.7"/>'
            '</g>' + twinkle(54, 12, 6, "#ffffff") + twinkle(9, 54, 4, "#fff3a0"))
    return document(size, size, body, defs)


def all_items():
    items = [(picture_name(app), TILE_W, TILE_H, pay_tile(app)) for app in APPS]
    items.append(("redeem_giftcard", 64, 64, gift_card()))
    return items
