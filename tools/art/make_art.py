#!/usr/bin/env python3
"""Writes every SVG source of the game's art into assets/art.

Deterministic: the same script always writes the same bytes (the only randomness is seeded).
Run it after changing a drawing, look at the result, then commit the SVG files with it:

    python3 tools/art/make_art.py

The build turns each assets/art/<name>.svg into resources/art/<name>.png with rsvg-convert.
The list of pictures, their sizes and uses is docs/art.md.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cats  # noqa: E402
import effects  # noqa: E402
import scenes  # noqa: E402
import ui  # noqa: E402

OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                    "assets", "art"))


def write(name, text):
    with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as fh:
        fh.write(text)


def main():
    os.makedirs(OUT, exist_ok=True)
    for old in os.listdir(OUT):
        if old.endswith(".svg"):
            os.remove(os.path.join(OUT, old))
    count = 0
    for c in cats.all_cats():
        write("cat_%02d" % c.lv, cats.cat_svg(c))
        write("shop_cat_%02d" % c.lv, cats.shop_svg(c))
        count += 2
    for group in (ui.all_items(), scenes.all_items(), effects.all_items()):
        for name, _w, _h, text in group:
            write(name, text)
            count += 1
    print("wrote %d SVG files to %s" % (count, OUT))


if __name__ == "__main__":
    main()
