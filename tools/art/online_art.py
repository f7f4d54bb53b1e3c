"""The online reward's picture: a treasure chest of cash with a little clock on its lid. Same
style as ui.py: soft deep outlines, top-lit gradients, white highlights and a gentle shadow."""
from kit import darken, document, lin


def online_chest(size=200):
    """A wooden chest, lid open, a green bill and coins peeking out, a pink clock badge."""
    wood = "#c9793a"
    o = darken(wood, 0.45)
    defs = (lin("chestWood", [(0, "#f0a860"), (0.6, wood), (1, darken(wood, 0.15))]) +
            lin("chestLid", [(0, "#f7bd7a"), (1, "#d8863f")]) +
            lin("chestBand", [(0, "#fff0a0"), (0.5, "#ffd23f"), (1, "#e0a020")]) +
            lin("chestBill", [(0, "#b6f0a0"), (1, "#4fbf4a")]) +
            lin("chestClock", [(0, "#ffa8d2"), (1, "#e0509a")]))
    band = 'fill="url(#chestBand)" stroke="#a86a10" stroke-width="3.5"'
    body = (
        # Shadow underneath.
        '<ellipse cx="100" cy="182" rx="78" ry="12" fill="#3b1f35" opacity="0.22"/>'
        # Open lid behind the treasure.
        '<path d="M34 86 L44 44 Q100 22 156 44 L166 86 Z" fill="url(#chestLid)" '
        'stroke="%s" stroke-width="4.5" stroke-linejoin="round"/>' % o +
        '<path d="M52 78 L58 50 Q100 34 142 50 L148 78 Z" fill="%s" opacity="0.35"/>' % o +
        # Treasure: a bill and coins over the rim.
        '<rect x="60" y="66" width="80" height="40" rx="8" fill="url(#chestBill)" '
        'stroke="#2e7a2e" stroke-width="3.5" transform="rotate(-8 100 86)"/>'
        '<circle cx="100" cy="85" r="10" fill="none" stroke="#ffffff" stroke-width="3.5" '
        'transform="rotate(-8 100 86)" opacity="0.9"/>'
        '<circle cx="58" cy="96" r="15" fill="url(#chestBand)" stroke="#a86a10" '
        'stroke-width="3.5"/>'
        '<circle cx="142" cy="94" r="15" fill="url(#chestBand)" stroke="#a86a10" '
        'stroke-width="3.5"/>'
        '<ellipse cx="53" cy="90" rx="5" ry="3" fill="#ffffff" opacity="0.8"/>'
        '<ellipse cx="137" cy="88" rx="5" ry="3" fill="#ffffff" opacity="0.8"/>'
        # The box.
        '<rect x="28" y="100" width="144" height="76" rx="14" fill="%s"/>' % darken(wood, 0.3) +
        '<rect x="28" y="96" width="144" height="76" rx="14" fill="url(#chestWood)" '
        'stroke="%s" stroke-width="4.5"/>' % o +
        '<rect x="26" y="96" width="148" height="18" rx="8" %s/>' % band +
        '<rect x="50" y="114" width="16" height="58" %s/>' % band +
        '<rect x="134" y="114" width="16" height="58" %s/>' % band +
        # Lock plate.
        '<rect x="86" y="106" width="28" height="34" rx="8" %s/>' % band +
        '<circle cx="100" cy="121" r="5" fill="#8a4a10"/>'
        '<rect x="98" y="122" width="4" height="10" rx="2" fill="#8a4a10"/>'
        '<rect x="40" y="100" width="50" height="6" rx="3" fill="#ffffff" opacity="0.45"/>'
        # The clock badge: the reward is for time played.
        '<circle cx="160" cy="46" r="30" fill="#c2407a"/>'
        '<circle cx="160" cy="42" r="30" fill="url(#chestClock)" stroke="#8a2656" '
        'stroke-width="4"/>'
        '<circle cx="160" cy="42" r="21" fill="#ffffff"/>'
        '<path d="M160 28 L160 42 L170 49" fill="none" stroke="#8a2656" stroke-width="4.5" '
        'stroke-linecap="round" stroke-linejoin="round"/>'
        '<circle cx="160" cy="42" r="3.5" fill="#8a2656"/>'
        '<ellipse cx="149" cy="26" rx="8" ry="4" fill="#ffffff" opacity="0.55" '
        'transform="rotate(-30 149 26)"/>')
    return document(size, size, body, defs)


def all_items():
    return [("online_chest", 200, 200, online_chest())]
