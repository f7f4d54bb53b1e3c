#!/usr/bin/env python3
"""Writes every SVG source of the game's art into assets/art.

Deterministic: the same script always writes the same bytes (the only randomness is seeded).
Run it after changing a drawing, look at the result, then commit the SVG files with it:

    python3 tools/art/make_art.py [--out DIR]

The build turns each assets/art/<name>.svg into resources/art/<name>.png with rsvg-convert.
The list of pictures, their sizes and uses is docs/art.md.
"""
import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep tools/art free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cats  # noqa: E402
import effects  # noqa: E402
import gameins_art  # noqa: E402
import online_art  # noqa: E402
import redeem_art  # noqa: E402
import scenes  # noqa: E402
import setting_art  # noqa: E402
import setting_display_art  # noqa: E402
import save_transfer_art  # noqa: E402
import sw_reward_art  # noqa: E402
import sweepstakes_art  # noqa: E402
import evaluate_art  # noqa: E402
import task_art  # noqa: E402
import ui  # noqa: E402
import ufo_art  # noqa: E402

OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                    "assets", "art"))


def write(out, name, text):
    with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as fh:
        fh.write(text)


def main():
    parser = argparse.ArgumentParser(description="Writes the SVG sources of the game's art.")
    parser.add_argument("--out", metavar="DIR", default=OUT,
                        help="folder of the SVG files (default: assets/art)")
    out = parser.parse_args().out
    os.makedirs(out, exist_ok=True)
    for old in os.listdir(out):
        if old.endswith(".svg"):
            os.remove(os.path.join(out, old))
    count = 0
    for c in cats.all_cats():
        write(out, "cat_%02d" % c.lv, cats.cat_svg(c))
        write(out, "shop_cat_%02d" % c.lv, cats.shop_svg(c))
        count += 2
    write(out, "app_icon", cats.app_icon_svg())
    count += 1
    for group in (ui.all_items(), scenes.all_items(), effects.all_items(),
                  gameins_art.all_items(), setting_art.all_items(),
                  setting_display_art.all_items(), save_transfer_art.all_items(),
                  evaluate_art.all_items(), ufo_art.all_items(),
                  task_art.all_items(), online_art.all_items(),
                  redeem_art.all_items(), sw_reward_art.all_items(),
                  sweepstakes_art.all_items()):
        for name, _w, _h, text in group:
            write(out, name, text)
            count += 1
    print("wrote %d SVG files to %s" % (count, out))


if __name__ == "__main__":
    main()
