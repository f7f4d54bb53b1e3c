#!/usr/bin/env python3
"""Writes the game's UI packages, assets/ui/<package>.json (format: docs/ui-packages.md).

Deterministic: the same script always writes the same bytes. Change a layout in its pkg_*.py
module, run

    python3 tools/ui/make_packages.py [--out DIR]

look at the headless renders (docs/ui-packages.md, "Game packages") and commit the JSON files
with the script. Every visible text is a key of the language table (tools/gen_config.py);
texts that the screens fill in at run time (amounts, levels, countdowns) are left empty.

The layouts live next to this file: uikit.py holds the element helpers and `write`, and each
pkg_*.py builds one or two packages (pkg_common: common and loading; pkg_board: cat and
effect; pkg_main, pkg_dialogs, pkg_ufo and pkg_online: main; pkg_shop; pkg_achievement;
pkg_gameins: gameIns; pkg_setting; pkg_evaluate; pkg_task; pkg_redeem; pkg_fs_real: fs_real and
fs_real2, with pkg_fs_reward's reward screens in fs_real), or items of one (pkg_test: the test
tools' items of common).
"""
import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep tools/ui free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # game_facts
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import uikit  # noqa: E402
from uikit import write  # noqa: E402
from pkg_achievement import achievement_package  # noqa: E402
from pkg_board import cat_package, effect_package  # noqa: E402
from pkg_common import common_package, loading_package  # noqa: E402
from pkg_main import main_package  # noqa: E402
from pkg_online import online_items  # noqa: E402
from pkg_setting import setting_package  # noqa: E402
from pkg_shop import shop_package  # noqa: E402
from pkg_test import test_items  # noqa: E402
from pkg_gameins import gameins_package  # noqa: E402
from pkg_evaluate import evaluate_package  # noqa: E402
from pkg_ufo import ufo_items  # noqa: E402
from pkg_task import task_package  # noqa: E402
from pkg_redeem import redeem_package  # noqa: E402
from pkg_unlockredeem import unlockredeem_package  # noqa: E402
from pkg_fs_reward import fs_reward_items  # noqa: E402
from pkg_fs_real import fs_real_package, fs_real2_package  # noqa: E402


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description="Writes the game's UI packages.")
    parser.add_argument("--out", metavar="DIR", default=uikit.OUT,
                        help="folder of the package files (default: assets/ui)")
    uikit.OUT = parser.parse_args().out
    os.makedirs(uikit.OUT, exist_ok=True)
    write("common", common_package() + test_items())
    write("loading", loading_package())
    write("cat", cat_package())
    write("effect", effect_package())
    write("main", main_package() + ufo_items() + online_items())
    write("achievement", achievement_package())
    write("shop", shop_package())
    write("gameIns", gameins_package())
    write("setting", setting_package())
    write("evaluate", evaluate_package())
    write("task", task_package())
    write("redeem", redeem_package())
    write("unlockredeem", unlockredeem_package())
    write("fs_real", fs_real_package() + fs_reward_items())
    write("fs_real2", fs_real2_package())
