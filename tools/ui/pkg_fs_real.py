"""The prize event's packages: `fs_real` holds the main screen (prize rows, bubbles, the lucky
wheel, the remaining time), the preview shown before a round, the rules, the prize and chip
pictures and the event's sounds; `fs_real2` holds the further pictures of the prize detail
screen, named as the code asks for them: the prize's icon name followed by the picture's number
("prize_1" + "2")."""
import os
import sys

from uikit import (WHITE, GOLD_TEXT, image, clip, component, ctrl, show, img, graph, text,
                   loader, com, button_item)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
from sweepstakes_art import PICTURES, PRIZES  # noqa: E402

W, H = 720, 1280
TOP_H = 120
PANEL_W = 680
PANEL_X = (W - PANEL_W) // 2
PANEL_FILL, PANEL_EDGE = "#fff6fb", "#f0c8ea"
HEAD_COLOUR = "#8a2f8e"
BODY_COLOUR = "#6b3d5f"
# Prize rows: four to a line.
ITEM_W, ITEM_H, ITEM_GAP = 156, 236, 10
PRIZE_COLUMNS = 4
PRIZE_ROWS = (len(PRIZES) + PRIZE_COLUMNS - 1) // PRIZE_COLUMNS
BUBBLE = 150
SLOT = 196
# Where the six bubbles float and the six wheel slots stand (slot i at SLOTS[i]; the highlight
# runs 0, 1, 2 along the top row and back 5, 4, 3 along the bottom).
BUBBLE_XY = [(40, 124), (265, 124), (490, 124), (40, 292), (265, 292), (490, 292)]
SLOTS = [(30, 112), (242, 112), (454, 112), (30, 324), (242, 324), (454, 324)]
SOUNDS = [("气泡破碎_1", "clickSwBubble", 1.0), ("普通中奖_1", "rewardAmazon", 1.0),
          ("碎片弹窗_1", "showCatBox", 1.0), ("转动声音_1", "normalClick", 0.8)]


def src(name):
    return "ui://fs_real/" + name


def panel(w, h):
    return [graph("edge", 0, 6, w, h - 6, PANEL_EDGE, radius=32),
            graph("panel", 0, 0, w, h - 6, PANEL_FILL, radius=32)]


def head(key, w, y=18, info=True):
    children = [text("head", key, 90, y, w - 180, 52, size=32, color=HEAD_COLOUR, single=True)]
    if info:
        children.append(com("BtnIns", src("BtnIns"), w - 78, y - 2))
    return children


def bar_item(name, w, h, size=20):
    return component(name, w, h, [
        img("bg", src("bar_bg"), 0, 0, w, h, relations=["size"]),
        img("bar", src("bar_fill"), 0, 0, w, h),
        text("title", "", 8, 0, w - 16, h, size=size, color=WHITE, outline=2,
             outline_color="#6b2f6e", single=True, relations=["size"]),
    ], extension="progress", progress={"max": 100, "value": 0})


# ------------------------------------------------------------------ the main screen's parts

def prize_item():
    """One prize: its picture (a button opening the detail or, for the dice, the redemption),
    its name and its chips against the target."""
    return component("PrizeItem", ITEM_W, ITEM_H, [
        graph("edge", 0, 4, ITEM_W, ITEM_H - 4, PANEL_EDGE, radius=22),
        graph("bg", 0, 0, ITEM_W, ITEM_H - 4, WHITE, radius=22),
        com("iconBtn", src("PrizeIconBtn"), 13, 6),
        text("title", "", 4, 138, ITEM_W - 8, 52, size=20, color=BODY_COLOUR, auto="shrink",
             lineSpacing=0),
        com("bar", src("PrizeBar"), 8, 194),
    ])


def prize_group():
    list_h = PRIZE_ROWS * ITEM_H + (PRIZE_ROWS - 1) * ITEM_GAP
    h = 86 + list_h + 26
    return component("PrizeGroup", PANEL_W, h, panel(PANEL_W, h) + head("sw_prize_head", PANEL_W) + [
        {"type": "list", "name": "list", "x": 16, "y": 86,
         "width": PRIZE_COLUMNS * ITEM_W + (PRIZE_COLUMNS - 1) * ITEM_GAP, "height": list_h,
         "layout": "flowHorizontal", "columnCount": PRIZE_COLUMNS, "lineGap": ITEM_GAP,
         "columnGap": ITEM_GAP, "defaultItem": src("PrizeItem"), "selection": "none"},
    ], opaque=False)


def bubble():
    """A floating bubble: a prize (or the random gift) inside, the video badge, the burst."""
    return button_item("Bubble", BUBBLE, BUBBLE, [
        loader("icon", "", 28, 24, 94, 94, gears=[show("type", "fixed")]),
        loader("iconChip", "", 92, 88, 48, 48, gears=[show("type", "fixed")]),
        img("random", src("sw_random"), 28, 24, 94, 94, gears=[show("type", "random")]),
        img("glass", src("sw_bubble"), 0, 0, BUBBLE, BUBBLE),
        img("video", src("ico_video"), 10, 100, 40, 40),
        {"type": "movieclip", "name": "aMovie", "src": src("bubble_burst"), "x": -55, "y": -55,
         "width": 260, "height": 260, "visible": False, "playing": False},
    ], controllers=[ctrl("type", ["random", "fixed"], "random")], sound="", down=1.0)


def bubble_group():
    h = 470
    children = panel(PANEL_W, h) + head("sw_bubble_head", PANEL_W) + [
        text("tip", "sw_bubble_tip", 40, 72, PANEL_W - 80, 36, size=22, color=BODY_COLOUR,
             bold=False, single=True)]
    for i, (x, y) in enumerate(BUBBLE_XY):
        children.append(com("item%d" % (i + 1), src("Bubble"), x, y, pivot=[0.5, 0.5]))
    return component("BubbleGroup", PANEL_W, h, children, opaque=False)


def spin_item():
    """A wheel slot: a prize or the random gift, white or lit yellow, dimmed once won."""
    looks = {"white": WHITE, "yellow": "#ffe66b"}
    edges = {"white": PANEL_EDGE, "yellow": "#ff9a2e"}
    return component("SpinItem", SLOT, SLOT, [
        graph("edge", 0, 0, SLOT, SLOT, PANEL_EDGE, radius=28,
              gears=[{"type": "color", "controller": "color", "values": edges}]),
        graph("bg", 6, 6, SLOT - 12, SLOT - 12, WHITE, radius=24,
              gears=[{"type": "color", "controller": "color", "values": looks}]),
        loader("icon", "", 43, 12, 110, 110, gears=[show("type", "fixed")]),
        loader("iconChip", "", 136, 84, 48, 48, gears=[show("type", "fixed")]),
        img("random", src("sw_random"), 43, 12, 110, 110, gears=[show("type", "random")]),
        text("title", "", 10, 128, SLOT - 20, 58, size=20, color=BODY_COLOUR, lineSpacing=0,
             gears=[show("type", "fixed")]),
        text("randomTitle", "sw_random_prize", 10, 128, SLOT - 20, 58, size=20,
             color=BODY_COLOUR, gears=[show("type", "random")]),
        graph("dim", 6, 6, SLOT - 12, SLOT - 12, "#4a2a5a99", radius=24,
              gears=[show("isClaimed", "yes")]),
        text("claimText", "sw_spin_claimed", 18, 70, SLOT - 36, 56, size=32, color=GOLD_TEXT,
             outline=3, outline_color="#6b2f6e", single=True, pivot=[0.5, 0.5],
             gears=[show("isClaimed", "yes")]),
    ], controllers=[ctrl("type", ["random", "fixed"], "random"), ctrl("isClaimed", ["no", "yes"]),
                    ctrl("color", ["white", "yellow"])])


def refresh_btn():
    return button_item("RefreshBtn", 260, 100, [
        img("bg", "ui://common/btn_green", 0, 0, 260, 100, gears=[show("isInCd", "no")]),
        img("bgOff", "ui://common/btn_grey", 0, 0, 260, 100, gears=[show("isInCd", "yes")]),
        text("label", "sw_refresh", 20, 14, 220, 66, size=32, color=WHITE, outline=3,
             outline_color="#2f6b1a", single=True, gears=[show("isInCd", "no")]),
        img("clock", src("ico_clock"), 22, 28, 44, 44, gears=[show("isInCd", "yes")]),
        text("title", "", 70, 14, 170, 66, size=30, color=WHITE, outline=3,
             outline_color="#4a4a4a", single=True, gears=[show("isInCd", "yes")]),
    ], controllers=[ctrl("isInCd", ["no", "yes"])], sound="ui://common/click")


def spin_group():
    h = 660
    children = panel(PANEL_W, h) + head("sw_spin_head", PANEL_W)
    for i, (x, y) in enumerate(SLOTS):
        children.append(com("item%d" % i, src("SpinItem"), x, y))
    children += [
        com("m_btnSpin", "ui://common/BtnVideo", 60, 544, 280, 100, title="sw_spin_btn"),
        com("m_btnRefresh", src("RefreshBtn"), 370, 544),
    ]
    return component("SpinGroup", PANEL_W, h, children, opaque=False)


def run_time_node():
    return component("RunTimeNode", 460, 60, [
        graph("bg", 0, 0, 460, 60, "#3a1f3a99", radius=30),
        img("clock", src("ico_clock"), 14, 8, 44, 44),
        text("caption", "sw_run_time", 64, 6, 170, 48, size=24, color=WHITE, align="left",
             single=True),
        text("title", "", 236, 6, 210, 48, size=26, color=GOLD_TEXT, align="right",
             single=True),
    ], opaque=False)


def main_content():
    prize_h = 86 + PRIZE_ROWS * ITEM_H + (PRIZE_ROWS - 1) * ITEM_GAP + 26
    y_prize = TOP_H + 90
    y_bubble = y_prize + prize_h + 24
    y_spin = y_bubble + 470 + 24
    y_bottom = y_spin + 660 + 24
    h = y_bottom + 190
    return component("MainContent", W, h, [
        com("runTimeNode", src("RunTimeNode"), (W - 460) // 2, TOP_H + 16),
        com("prizeGroup", src("PrizeGroup"), PANEL_X, y_prize),
        com("bubbleGroup", src("BubbleGroup"), PANEL_X, y_bubble),
        com("spinGroup", src("SpinGroup"), PANEL_X, y_spin),
        text("bottomText", "sw_bottom_text", 40, y_bottom, W - 80, 80, size=20, color=WHITE,
             bold=False, auto="none", templateVars=True),
        text("iosText", "sw_ios_text", 40, y_bottom + 86, W - 80, 64, size=20, color=WHITE,
             bold=False, auto="none", gears=[show("platform", "ios")]),
    ], controllers=[ctrl("platform", ["android", "ios"])], opaque=False)


def reward_banner():
    """The banner that slides in with a won prize's chips; "iconNode" holds its picture."""
    return [
        component("RewardIcon", 100, 100, [
            loader("icon", "", 0, 0, 100, 100),
            loader("iconChip", "", 56, 56, 44, 44),
        ], opaque=False),
        component("RewardBanner", 380, 120, [
            graph("bg", 0, 0, 380, 120, "#3a1f3acc", radius=60),
            graph("iconBack", 10, 10, 100, 100, "#fff6fb", shape="ellipse"),
            com("iconNode", src("IconNode"), 10, 10),
            text("title", "", 124, 20, 236, 80, size=40, color=GOLD_TEXT, outline=3,
                 outline_color="#6b2f6e", single=True, pivot=[0.5, 0.5]),
        ], opaque=False),
        component("IconNode", 100, 100, [
            loader("loader", src("RewardIcon"), 0, 0, 100, 100, fill="none"),
        ], opaque=False),
        # Where the banner comes to rest and the chips fly to; nothing of its own is drawn.
        component("TargetNode", 380, 120, [
            component_child("iconNode", 10, 10, 100, 100),
        ], opaque=False),
    ]


def component_child(name, x, y, w, h):
    return {"type": "graph", "name": name, "x": x, "y": y, "width": w, "height": h,
            "shape": "none"}


def top_bar_children(title_key):
    return [
        img("topBg", src("topbar"), 0, 0, W, TOP_H, relations=["width"]),
        com("m_btnBack", src("BtnBack"), 16, 16),
        com("m_btnTitle", src("TitleBtn"), 150, 14, title=title_key),
        com("m_btnRule", src("BtnRule"), W - 104, 16, relations=["right-right"]),
    ]


def main_dialog():
    return component("MainDialog", W, H, [
        img("bg", src("sw_bg"), 0, 0, W, H, relations=["size"]),
        loader("mainLoader", src("MainContainer"), 0, 0, W, H, relations=["size"]),
    ] + top_bar_children("sw_main_title") + [
        com("targetNode", src("TargetNode"), 0, TOP_H + 96),
        com("rewardNode", src("RewardBanner"), -430, TOP_H + 96, visible=False),
        com("maskBtn", src("MaskBtn"), 0, 0, W, H, touchable=False, relations=["size"]),
    ])


# ------------------------------------------------------------------ the other screens

def foreshow_dialog():
    w, h = 620, 800
    showcase = []
    for i, pid in enumerate((1, 2, 3)):
        showcase.append(img("prize%d" % pid, src("prize_%d" % pid), 40 + i * 180, 150, 180, 180))
    return component("ForeshowDialog", w, h, [
        img("panel", src("panel"), 0, 30, w, h - 30, relations=["size"]),
        img("ribbon", src("ribbon"), 30, 0, w - 60, 120),
        text("head", "sw_foreshow_title", 110, 18, w - 220, 64, size=38, color=WHITE, outline=3,
             outline_color="#8a3a10", single=True),
        graph("glow", 40, 140, w - 80, 200, "#fdeaff", radius=40),
    ] + showcase + [
        text("title", "sw_foreshow_desc", 50, 360, w - 100, 150, size=30, color=BODY_COLOUR,
             auto="none", templateVars=True),
        com("bar", src("ForeshowBar"), 60, 540),
        com("m_btnClose", "ui://common/BtnGreen", (w - 260) // 2, 660, 260, 100,
            title="sw_foreshow_ok"),
    ])


RULES = ["sw_rule_%d" % i for i in range(1, 7)]
RULE_HEIGHTS = [128, 160, 250, 128, 128, 128]


def rule_desc():
    children = []
    y = 24
    for i, (key, h) in enumerate(zip(RULES, RULE_HEIGHTS)):
        children += [
            graph("card%d" % (i + 1), 0, y, PANEL_W, h, PANEL_FILL, radius=26),
            img("dot%d" % (i + 1), src("chip_%d" % (i + 1)), 16, y + 16, 48, 48),
            text("text%d" % (i + 1), key, 76, y + 14, PANEL_W - 100, h - 28, size=23,
                 color=BODY_COLOUR, align="left", v="top", auto="none", bold=False,
                 lineSpacing=2),
        ]
        y += h + 16
    children += [
        graph("mailCard", 0, y, PANEL_W, 110, "#fdeaff", radius=26),
        text("text23", "sw_rule_mail", 24, y + 12, PANEL_W - 48, 86, size=23, color=HEAD_COLOUR,
             auto="none", templateVars=True),
    ]
    return component("RuleDesc", PANEL_W, y + 130, children, opaque=False)


def rule_dialog():
    bottom_h = 140
    return component("RuleDialog", W, H, [
        img("bg", src("sw_bg"), 0, 0, W, H, relations=["size"]),
        {"type": "list", "name": "list", "x": PANEL_X, "y": TOP_H, "width": PANEL_W,
         "height": H - TOP_H - bottom_h, "layout": "column", "scroll": "vertical",
         "selection": "none", "items": [{"src": src("RuleDesc"), "name": "desc"}],
         "relations": ["center-center", "bottomext-bottom"]},
        img("topBg", src("topbar"), 0, 0, W, TOP_H, relations=["width"]),
        text("title", "sw_rule_title", 120, 24, 480, 70, size=40, color=WHITE, outline=3,
             outline_color="#5d2fa0", single=True, relations=["center-center"]),
        graph("bottomBar", 0, H - bottom_h, W, bottom_h, "#3a1f3a99",
              relations=["width", "bottom-bottom"]),
        com("m_btnContact", "ui://common/BtnBlue", 80, H - bottom_h + 20, 260, 100,
            title="sw_rule_contact", relations=["bottom-bottom"]),
        com("m_btnClose", "ui://common/BtnGreen", W - 340, H - bottom_h + 20, 260, 100,
            title="sw_close", relations=["right-right", "bottom-bottom"]),
    ])


def fs_real_package():
    items = [{"type": "sound", "name": name, "file": "sound/%s.wav" % wav, "volume": volume}
             for name, wav, volume in SOUNDS]
    # The prizes' first pictures and their chips, as real_prize_config.json names them.
    for pid in PRIZES:
        items.append(image("prize_%d" % pid, "sw_prize_%d" % pid, 200, 200))
        items.append(image("chip_%d" % pid, "sw_chip_%d" % pid, 96, 96))
    bomb = ["effect_bomb_%02d" % i for i in range(1, 9)]
    items += [
        image("sw_random", "sw_random", 200, 200),
        image("sw_bubble", "sw_bubble", 160, 160),
        image("sw_bg", "sw_bg", W, H),
        image("topbar", "topbar_panel", 720, 120, [40, 24, 640, 60]),
        image("panel", "dialog_panel", 600, 720, [64, 64, 472, 592]),
        image("ribbon", "dialog_ribbon", 560, 120, [100, 0, 360, 120]),
        image("bar_bg", "bar_bg", 400, 36, [18, 17, 364, 2]),
        image("bar_fill", "bar_fill", 400, 36, [18, 17, 364, 2]),
        image("ico_video", "ico_video", 48, 48),
        image("ico_clock", "ico_clock", 64, 64),
        image("btn_back", "sw_btn_back", 88, 88),
        image("btn_rule", "sw_btn_rule", 88, 88),
        # A bubble bursts in frames 1 to 17: each picture held two frames.
        clip("bubble_burst", [f for f in bomb for _ in range(2)] + [bomb[-1]], 256, 256,
             interval=0.025),
        button_item("BtnBack", 88, 88, [img("icon", src("btn_back"), 0, 0, 88, 88)],
                    sound="ui://common/click", down=0.9),
        button_item("BtnRule", 88, 88, [img("icon", src("btn_rule"), 0, 0, 88, 88)],
                    sound="ui://common/click", down=0.9),
        button_item("BtnIns", 60, 60, [img("icon", src("btn_rule"), 0, 0, 60, 60)],
                    sound="ui://common/click", down=0.9),
        # The title on its ribbon; pressing it does nothing.
        button_item("TitleBtn", 420, 92, [
            img("bg", src("ribbon"), 0, 0, 420, 92),
            text("title", "", 70, 10, 280, 60, size=34, color=WHITE, outline=3,
                 outline_color="#8a3a10", single=True),
        ], down=1.0),
        button_item("PrizeIconBtn", 130, 130, [
            graph("back", 5, 5, 120, 120, "#fdeaff", shape="ellipse"),
            loader("icon", "", 0, 0, 130, 130),
        ], sound="ui://common/click"),
        component("MaskBtn", W, H, [], opaque=True),
        bar_item("PrizeBar", ITEM_W - 16, 34, size=20),
        bar_item("ForeshowBar", 500, 48, size=26),
        prize_item(), prize_group(), bubble(), bubble_group(), spin_item(), refresh_btn(),
        spin_group(), run_time_node(),
    ]
    items += reward_banner()
    items += [
        main_content(),
        component("MainContainer", W, H, [
            {"type": "list", "name": "containerList", "x": 0, "y": 0, "width": W, "height": H,
             "layout": "column", "scroll": "vertical", "selection": "none",
             "items": [{"src": src("MainContent"), "name": "content"}]},
        ], opaque=False),
        main_dialog(), foreshow_dialog(), rule_desc(), rule_dialog(),
    ]
    return items


def fs_real2_package():
    """The further pictures of each prize: item "prize_<id>" + picture number."""
    items = []
    for pid in PRIZES:
        for picture in range(2, PICTURES[pid] + 1):
            items.append(image("prize_%d%d" % (pid, picture), "sw_prize_%d_%d" % (pid, picture),
                               200, 200))
    return items
