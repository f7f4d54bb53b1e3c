"""The board's packages: `cat` (the slots, the dragged cat, the cat pictures) and `effect`
(the merge burst and the coin and cash bursts)."""
import game_facts
from uikit import WHITE, GOLD_TEXT, image, clip, component, ctrl, show, img, graph, text, loader


# ================================================================== cat
# The pages of a slot's "type" controller: what a nest holds, and "plus" for the next nest
# to buy.
NEST_TYPES = game_facts.nest_types() + ["plus"]


def cat_package():
    items = [image("cat_%02d" % lv, "cat_%02d" % lv, 200, 200) for lv in range(1, 51)]
    items += [
        image("nest_empty", "nest_empty", 160, 160),
        image("nest_plus", "nest_plus", 160, 160),
        image("nest_box", "nest_box", 160, 160),
        image("nest_merge_tip", "nest_merge_tip", 160, 160),
        image("sw_chip", "sw_chip", 120, 120),
        image("glow", "effect_levelup", 256, 256),
    ]
    glow = img("unlockGlow", "ui://cat/glow", 80, 80, 230, 230, pivot=[0.5, 0.5], anchor=True,
               alpha=0, gears=[show("unlockTips", "show")])
    items.append(component("猫窝内容", 160, 160, [
        img("bg", "ui://cat/nest_empty", 0, 0, 160, 160,
            gears=[show("type", "empty", "cat", "swChip")]),
        img("plusBg", "ui://cat/nest_plus", 0, 0, 160, 160, gears=[show("type", "plus")]),
        img("boxBg", "ui://cat/nest_box", 80, 144, 160, 160, pivot=[0.5, 0.9], anchor=True,
            gears=[show("type", "box")]),
        img("mergeTip", "ui://cat/nest_merge_tip", 0, 0, 160, 160,
            gears=[show("mergeTips", "show")]),
        glow,
        loader("icon", "ui://cat/cat_01", 12, -6, 136, 136, gears=[show("type", "cat")]),
        graph("lvBack", 4, 114, 42, 42, "#ff9f1c", shape="ellipse",
              gears=[show("type", "cat")]),
        text("catIdText", "", 4, 114, 42, 42, size=24, color=WHITE, outline=2,
             outline_color="#8a4208", single=True, gears=[show("type", "cat")]),
        loader("swIcon", "ui://cat/sw_chip", 25, 14, 110, 110, gears=[show("type", "swChip")]),
    ], opaque=False,
        controllers=[ctrl("type", NEST_TYPES), ctrl("mergeTips", ["hide", "show"]),
                     ctrl("unlockTips", ["hide", "show"])],
        transitions=[
            {"name": "unlockTips", "items": [
                {"time": 0, "target": "unlockGlow", "type": "alpha", "duration": 0.2,
                 "start": 0, "end": 1},
                {"time": 0, "target": "unlockGlow", "type": "scale", "duration": 0.5,
                 "start": [0.3, 0.3], "end": [1.1, 1.1], "ease": "backOut"},
                {"time": 0, "target": "unlockGlow", "type": "rotation", "duration": 1.2,
                 "start": 0, "end": 120, "ease": "linear"},
                {"time": 0.9, "target": "unlockGlow", "type": "alpha", "duration": 0.3,
                 "start": 1, "end": 0},
                {"time": 0, "target": "bg", "type": "scale", "duration": 0.2, "start": [1, 1],
                 "end": [1.12, 1.12], "ease": "quadOut"},
                {"time": 0.2, "target": "bg", "type": "scale", "duration": 0.3,
                 "start": [1.12, 1.12], "end": [1, 1], "ease": "bounceOut"}]},
            {"name": "boxWiggle", "autoPlay": True, "autoPlayTimes": -1, "items": [
                {"time": 0, "target": "boxBg", "type": "rotation", "duration": 0.15,
                 "start": 0, "end": -6, "ease": "sineInOut"},
                {"time": 0.15, "target": "boxBg", "type": "rotation", "duration": 0.3,
                 "start": -6, "end": 6, "ease": "sineInOut"},
                {"time": 0.45, "target": "boxBg", "type": "rotation", "duration": 0.15,
                 "start": 6, "end": 0, "ease": "sineInOut"},
                {"time": 2.0, "target": "boxBg", "type": "rotation", "value": 0}]}]))
    # A board slot: the content above, scaled to the slot's size by the loader.
    items.append(component("猫窝", 128, 128, [
        loader("loader", "ui://cat/猫窝内容", 0, 0, 128, 128, relations=["size"]),
    ], extension="button", button={"mode": "common", "downScale": 1}))
    items.append(component("猫", 136, 136, [
        loader("icon", "ui://cat/cat_01", 0, 0, 136, 136, relations=["size"]),
    ], opaque=False))
    items.append(component("飘字-获得金币", 220, 50, [
        text("title", "", 0, 0, 220, 50, size=32, color=GOLD_TEXT, outline=3,
             outline_color="#7a3d00", single=True, relations=["size"]),
    ], extension="label", opaque=False))
    return items


# ================================================================== effect
def effect_package():
    bomb = ["effect_bomb_%02d" % i for i in range(1, 9)]
    # The board plays frames 1 to 17 of the merge burst, so each picture is held two frames.
    bomb_frames = [f for f in bomb for _ in range(2)] + [bomb[-1]] * 2
    items = [
        clip("bomb", bomb_frames, 86, 86, interval=0.025),
        clip("coinBurst", ["effect_coin_%02d" % i for i in range(1, 9)], 256, 256),
        clip("cashBurst", ["effect_cash_%02d" % i for i in range(1, 9)], 256, 256),
        image("flash", "effect_levelup", 256, 256),
    ]
    for name, burst in [("金币爆开", "coinBurst"), ("纸币爆开", "cashBurst")]:
        items.append(component(name, 520, 520, [
            img("flash", "ui://effect/flash", 260, 260, 420, 420, pivot=[0.5, 0.5], anchor=True,
                alpha=0.8),
            {"type": "movieclip", "name": "burst", "src": "ui://effect/" + burst, "x": 0,
             "y": 0, "width": 520, "height": 520},
        ], opaque=False, transitions=[{"name": "play", "autoPlay": True, "items": [
            {"time": 0, "target": "flash", "type": "scale", "duration": 0.4,
             "start": [0.4, 0.4], "end": [1.2, 1.2], "ease": "backOut"},
            {"time": 0, "target": "flash", "type": "rotation", "duration": 1.5, "start": 0,
             "end": 90, "ease": "linear"},
            {"time": 0.9, "type": "alpha", "duration": 0.5, "start": 1, "end": 0,
             "ease": "linear"}]}]))
    return items
