"""The passing UFO's glow: a soft halo with a ring of twinkles that pulses behind the flying
UFO (`Ufo` in the main package), so it reads against the busy board. Same style as ui.py:
warm light, soft edges, white sparkles."""
import math

from kit import document, f, rad


def twinkle(cx, cy, r, colour):
    """A four-pointed sparkle."""
    k = r * 0.28
    return ('<path d="M{x} {t} Q{xk} {yk} {rr} {y} Q{xk} {yk2} {x} {b} Q{xk2} {yk2} {ll} {y} '
            'Q{xk2} {yk} {x} {t} Z" fill="{c}"/>').format(
                x=f(cx), y=f(cy), t=f(cy - r), b=f(cy + r), ll=f(cx - r), rr=f(cx + r),
                xk=f(cx + k), xk2=f(cx - k), yk=f(cy - k), yk2=f(cy + k), c=colour)


def ufo_glow(w=200, h=160):
    defs = (rad("halo", [(0, "#fff8c8", 0.95), (0.45, "#bff0ff", 0.55), (1, "#7fd8ff", 0)]) +
            rad("core", [(0, "#ffffff", 0.9), (1, "#ffffff", 0)]))
    cx, cy = w / 2, h / 2
    b = ['<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#halo)"/>'
         % (f(cx), f(cy), f(w / 2), f(h / 2)),
         '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#core)"/>'
         % (f(cx), f(cy + 6), f(w * 0.3), f(h * 0.18))]
    for k in range(6):
        a = math.pi * 2 * k / 6 + 0.3
        r = 7 if k % 2 else 5
        colour = "#ffffff" if k % 2 else "#fff3a0"
        b.append(twinkle(cx + math.cos(a) * w * 0.42, cy + math.sin(a) * h * 0.4, r, colour))
    return document(w, h, "".join(b), defs)


def all_items():
    return [("ufo_glow", 200, 160, ufo_glow())]
