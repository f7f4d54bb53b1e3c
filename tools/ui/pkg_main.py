"""The `main` package: the main screen, its buttons and the board. Its dialogs and the guide
are in pkg_dialogs."""
from uikit import (WHITE, GOLD_TEXT, BTN9, image, clip, component, ctrl, show, img, graph, text,
                   loader, com, pill, spin, pulse, button_item)

import game_facts
from pkg_dialogs import dialogs, guide


# ================================================================== main
# Board slots: five rows of five at most. The layout page follows the number of open nests:
# "s10" is a 3 x 3 grid of big nests (at most eight open plus the one to buy), "s16" 4 x 4,
# "s25" 5 x 5. Positions are in board pixels; the board is 1000 high at the design size, so
# the board's scaling of the y positions by (board height / 1000) keeps them there.
BOARD_W, BOARD_H = 720, 1000
QUILT = (20, 40, 680, 700)
GRIDS = {"s10": (3, 180), "s16": (4, 150), "s25": (5, 128)}
NEST_COUNT = game_facts.nest_count()
assert NEST_COUNT <= 5 * 5, "the largest layout has 5 x 5 slots"


def slot(page, n):
    cols, size = GRIDS[page]
    if n >= cols * cols:  # slots a layout does not use are never open: park them on s25's
        page, n = "s25", n
        cols, size = GRIDS["s25"]
    qx, qy, qw, qh = QUILT
    cx = qx + qw * (n % cols + 0.5) / cols
    cy = qy + qh * (n // cols + 0.5) / cols
    return round(cx), round(cy), size


def board_component():
    children = [img("backdrop", "ui://main/board_backdrop", *QUILT)]
    for n in range(NEST_COUNT):
        xy, size = {}, {}
        for page in GRIDS:
            cx, cy, s = slot(page, n)
            xy[page] = {"x": cx - s / 2, "y": cy - s / 2}
            size[page] = {"width": s, "height": s}
        cx, cy, s = slot("s25", n)
        children.append(com("item%d" % n, "ui://cat/猫窝", cx - s / 2, cy - s / 2, s, s,
                            pivot=[0.5, 0.5], gears=[
                                {"type": "xy", "controller": "pos", "values": xy},
                                {"type": "size", "controller": "pos", "values": size}]))
    return component("合成区", BOARD_W, BOARD_H, children, opaque=False,
                     controllers=[ctrl("pos", list(GRIDS), "s25")])


def round_button(name, icon_child, caption_children, size=(108, 124), controllers=(),
                 extra=()):
    w, h = size
    return button_item(name, w, h, list(icon_child) + list(caption_children) + list(extra),
                       controllers=list(controllers), down=0.92)


def caption(name, key, y=92, w=108, gears=None, color=WHITE, size=20):
    kw = {"gears": gears} if gears else {}
    return text(name, key, 0, y, w, 30, size=size, color=color, outline=2, single=True, **kw)


def disc(icon, icon_size=64):
    # A round base for the side buttons that have no round art of their own.
    pad = (88 - icon_size) / 2
    return [graph("rim", 10, 0, 88, 88, "#c97a2b", shape="ellipse"),
            graph("face", 14, 4, 80, 80, "#fff1d6", shape="ellipse"),
            img("icon", icon, 10 + pad, pad, icon_size, icon_size)]


def red_dot(pages_controller, *pages):
    return img("redDot", "ui://main/red_dot", 78, 0, 28, 28,
               gears=[show(pages_controller, *pages)])


def main_package():
    items = [
        image("bg", "bg_main", 720, 1280),
        image("topbar", "topbar_panel", 720, 120),
        image("counter_bg", "counter_bg", 260, 64, [30, 0, 200, 64]),
        image("ico_gold", "ico_gold", 64, 64),
        image("ico_usd", "ico_cash", 64, 64),
        image("ico_clock", "ico_clock", 64, 64),
        image("ico_giftcard", "ico_giftcard", 96, 64),
        image("ico_gift", "ico_gift", 96, 96),
        image("ico_chip", "sw_chip", 120, 120),
        image("ico_auto_merge", "ico_auto_merge", 96, 96),
        image("ico_double_gold", "ico_double_gold", 96, 96),
        image("ico_video", "ico_video", 48, 48),
        image("ico_lock", "ico_lock", 64, 64),
        image("red_dot", "red_dot", 28, 28),
        image("btn_settings", "btn_round_settings", 112, 112),
        image("btn_shop", "btn_round_shop", 112, 112),
        image("btn_tasks", "btn_round_tasks", 112, 112),
        image("btn_achievements", "btn_round_achievements", 112, 112),
        image("btn_green", "btn_green", 240, 100, BTN9),
        image("btn_purple", "btn_purple", 240, 100, BTN9),
        image("btn_orange", "btn_orange", 240, 100, BTN9),
        image("btn_blue", "btn_blue", 240, 100, BTN9),
        image("btn_grey", "btn_grey", 240, 100, BTN9),
        image("board_backdrop", "board_backdrop", 680, 700),
        image("recycle", "recycle", 160, 160),
        image("nest_plus", "nest_plus", 160, 160),
        image("nest_empty", "nest_empty", 160, 160),
        image("panel", "dialog_panel", 600, 720, [64, 64, 472, 592]),
        image("ribbon", "dialog_ribbon", 560, 120, [100, 0, 360, 120]),
        image("glow", "effect_levelup", 256, 256),
        image("finger", "finger", 96, 96),
        image("tip_bg", "guide_tip_bg", 360, 120, [36, 36, 288, 48]),
        image("tip_tail", "guide_tip_tail", 48, 34),
        image("ufo", "ufo", 200, 160),
        clip("fingerClip", ["finger"], 96, 96, interval=0.1, loop=True),
    ]
    counter = lambda name, icon, ext: component(name, 250, 64, [
        img("bg", "ui://main/counter_bg", 20, 4, 230, 56),
        loader("icon", icon, 0, 0, 64, 64),
        text("title", "", 68, 4, 168, 56, size=30, color=WHITE, outline=3, single=True),
    ], extension=ext, **({"button": {"mode": "common", "downScale": 0.96}} if ext == "button"
                        else {}))
    items.append(counter("GoldLabel", "ui://main/ico_gold", "label"))
    items.append(counter("CashLabel", "ui://main/ico_usd", "button"))
    items.append(component("SecRewardLabel", 230, 34, [
        pill("bg", 0, 0, 230, 34, alpha="55"),
        text("title", "", 10, 0, 210, 34, size=22, color=GOLD_TEXT, outline=2,
             outline_color="#3a1f0e", single=True),
    ], extension="label", opaque=False))
    items.append(round_button("OnlineBtn", disc("ui://main/ico_clock"), [
        pill("timeBack", 6, 90, 96, 30, gears=[show("state", "countdown")]),
        caption("countdownText", "", y=90, gears=[show("state", "countdown")]),
        graph("openBack", 6, 90, 96, 30, "#3fa535", radius=15, gears=[show("state", "open")]),
        caption("countdownText2", "", y=90, gears=[show("state", "open")]),
    ], controllers=[ctrl("state", ["countdown", "open"])],
        extra=[red_dot("state", "open")], ))
    items.append(round_button("UnlockRedeemBtn", disc("ui://main/ico_giftcard", 60), [
        pill("textBack", 0, 90, 108, 30),
        caption("rewardText", "main_redeem_get", y=90, gears=[show("showRedot", "no")]),
        caption("rewardText2", "main_redeem_claim", y=90, color=GOLD_TEXT,
                gears=[show("showRedot", "yes")]),
    ], controllers=[ctrl("showRedot", ["no", "yes"])], extra=[red_dot("showRedot", "yes")]))
    items.append(round_button("RealBtn", disc("ui://main/ico_chip", 66), [
        pill("textBack", 6, 90, 96, 30), caption("title", "main_prizes", y=90)]))
    items.append(round_button("IdfaBtn", disc("ui://main/ico_gift", 62), [
        pill("textBack", 6, 90, 96, 30),
        caption("rewardTitle", "main_idfa_bonus", y=90, gears=[show("reawrd_state", "yes")]),
        caption("privacyTitle", "main_idfa_privacy", y=90, gears=[show("reawrd_state", "no")]),
    ], controllers=[ctrl("reawrd_state", ["yes", "no"]), ctrl("red_dot", ["show", "hide"])],
        extra=[red_dot("red_dot", "show")]))
    for name, art, key in [("TaskBtn", "btn_tasks", "main_tasks"),
                           ("AchievementBtn", "btn_achievements", "main_achievements")]:
        items.append(round_button(name, [img("icon", "ui://main/" + art, 10, 0, 88, 88)], [
            pill("textBack", 0, 90, 108, 30), caption("title", key, y=90)],
            controllers=[ctrl("showRedot", ["no", "yes"])],
            extra=[red_dot("showRedot", "yes")]))
    items.append(round_button("ShopBtn", [
        img("icon", "ui://main/btn_shop", 4, 0, 100, 100,
            gears=[{"type": "look", "controller": "state", "values": {"off": {"grayed": True}}}]),
        img("lock", "ui://main/ico_lock", 62, 52, 44, 44, gears=[show("state", "off")])], [
        pill("textBack", 4, 98, 100, 30), caption("title", "main_shop", y=98)],
        size=(108, 130), controllers=[ctrl("state", ["off", "on"])]))
    items.append(button_item("SettingBtn", 84, 84, [
        img("icon", "ui://main/btn_settings", 0, 0, 84, 84)], down=0.92))
    items.append(button_item("GameInsBtn", 64, 64, [
        graph("rim", 0, 0, 64, 64, "#c97a2b", shape="ellipse"),
        graph("face", 4, 4, 56, 56, "#fff1d6", shape="ellipse"),
        text("title", "main_help_mark", 4, 4, 56, 56, size=36, color="#c97a2b", single=True),
    ], down=0.92))
    items.append(component("TopGroup", 720, 260, [
        img("bar", "ui://main/topbar", 0, 0, 720, 120, relations=["width"]),
        com("goldLabel", "ui://main/GoldLabel", 14, 14),
        com("cashLabel", "ui://main/CashLabel", 276, 14),
        com("secReward", "ui://main/SecRewardLabel", 24, 82),
        com("gameInsBtn", "ui://main/GameInsBtn", 540, 22, relations=["right-right"]),
        com("settingBtn", "ui://main/SettingBtn", 620, 12, relations=["right-right"]),
        com("onlineBtn", "ui://main/OnlineBtn", 12, 132),
        com("unlockRedeemBtn", "ui://main/UnlockRedeemBtn", 124, 132),
        com("realBtn", "ui://main/RealBtn", 236, 132),
        com("idfaBtn", "ui://main/IdfaBtn", 348, 132, visible=False),
    ], opaque=False))
    # Free-cat countdown: the cat waiting to drop shows in a frame that fills from the bottom.
    items.append(component("CdCatBar", 100, 100, [
        graph("ring", 0, 0, 100, 100, "#3a1f0e55", radius=18),
        graph("bar_v", 4, 4, 92, 92, "#ffe08acc"),
        loader("bg", "", 9, 11, 84, 84, color="#00000066"),
        loader("bar", "", 8, 6, 84, 84, fill="scaleMatchHeight", align="right"),
    ], extension="progress", opaque=False,
        progress={"max": 100, "value": 0, "reverse": True}))
    items.append(component("CdBoxBar", 100, 100, [
        img("icon", "ui://main/ico_gift", 10, 0, 80, 80),
        graph("track", 4, 80, 92, 16, "#3a1f0e88", radius=8),
        graph("bar", 6, 82, 88, 12, "#7ed957", radius=6),
    ], extension="progress", opaque=False, progress={"max": 100, "value": 0}))
    items.append(button_item("CdCatBtn", 130, 144, [
        img("bg", "ui://main/btn_blue", 0, 0, 130, 144),
        com("catBar", "ui://main/CdCatBar", 15, 8, gears=[show("type", "cat")]),
        com("boxBar", "ui://main/CdBoxBar", 15, 8, gears=[show("type", "box")]),
        pill("timeBack", 25, 108, 80, 30, gears=[show("state", "normal")]),
        text("runTime", "", 25, 108, 80, 30, size=24, color=WHITE, outline=2, single=True,
             gears=[show("state", "normal")]),
        graph("fullBack", 15, 106, 100, 32, "#e0482f", radius=16, gears=[show("state", "full")]),
        text("fullText", "main_cd_full", 15, 106, 100, 32, size=22, color=WHITE, single=True,
             gears=[show("state", "full")]),
    ], controllers=[ctrl("type", ["cat", "box"]), ctrl("state", ["normal", "full"])]))
    # The full board's offer: another nest while one is locked, none once every nest is open.
    items.append(component("QuickBuyNest", 330, 130, [
        img("fullBack", "ui://main/btn_grey", 0, 0, 330, 130, gears=[show("nest", "none")]),
        img("nest", "ui://main/nest_plus", 16, 14, 100, 100, gears=[show("nest", "more")]),
        text("nestText", "main_buy_nest", 124, 18, 190, 90, size=28, color=WHITE, outline=2,
             outline_color="#8a4208", gears=[show("nest", "more")]),
        text("fullText", "main_buy_nest_full", 20, 18, 290, 90, size=30, color=WHITE,
             outline=2, outline_color="#3a3a3a", gears=[show("nest", "none")]),
    ], controllers=[ctrl("nest", ["more", "none"])], opaque=False))
    buyable = show("state", "normal", "ad")
    items.append(button_item("QuickBuyBtn", 330, 130, [
        img("bgNormal", "ui://main/btn_green", 0, 0, 330, 130, gears=[show("state", "normal")]),
        img("bgAd", "ui://main/btn_purple", 0, 0, 330, 130, gears=[show("state", "ad")]),
        img("bgNest", "ui://main/btn_orange", 0, 0, 330, 130, gears=[show("state", "buyNest")]),
        graph("iconBack", 18, 14, 102, 102, "#ffffff55", radius=22, gears=[buyable]),
        loader("icon", "", 20, 16, 98, 98, gears=[buyable]),
        text("buyText", "main_buy", 130, 14, 180, 40, size=28, color=WHITE, outline=2,
             outline_color="#2f6b1a", single=True, gears=[show("state", "normal")]),
        # A video pays for the cat: the price gives way to the play badge and "free".
        img("video", "ui://main/ico_video", 134, 39, 52, 52, gears=[show("state", "ad")]),
        text("freeText", "main_buy_free", 190, 30, 126, 70, size=36, color=WHITE, outline=3,
             outline_color="#4b1f7a", single=True, gears=[show("state", "ad")]),
        img("coin", "ui://main/ico_gold", 130, 62, 44, 44, gears=[show("state", "normal")]),
        text("title", "", 176, 58, 138, 52, size=32, color=WHITE, outline=3,
             outline_color="#2f4b1a", single=True, gears=[show("state", "normal")]),
        com("nestOffer", "ui://main/QuickBuyNest", 0, 0, gears=[show("state", "buyNest")]),
    ], controllers=[ctrl("state", ["normal", "ad", "buyNest"])]))
    for name, icon, key in [("AutoMergeBtn", "ico_auto_merge", "main_auto_merge"),
                            ("RewardX2Btn", "ico_double_gold", "main_gold_x2")]:
        items.append(button_item(name, 120, 136, [
            img("glow", "ui://main/glow", 60, 50, 150, 150, pivot=[0.5, 0.5], anchor=True,
                gears=[show("state", "hasBuff")]),
            img("icon", "ui://main/" + icon, 10, 2, 100, 100),
            img("video", "ui://main/ico_video", 78, 0, 40, 40, gears=[show("state", "noBuff")]),
            pill("textBack", 4, 102, 112, 32),
            text("caption", key, 4, 102, 112, 32, size=22, color=WHITE, outline=2, single=True,
                 gears=[show("state", "noBuff")]),
            text("durationText", "", 4, 102, 112, 32, size=22, color=GOLD_TEXT, outline=2,
                 single=True, gears=[show("state", "hasBuff")]),
        ], controllers=[ctrl("state", ["noBuff", "hasBuff"])], transitions=[spin("glow")]))
    items.append(component("RecycleArea", 160, 170, [
        img("bin", "ui://main/recycle", 0, 0, 160, 160),
        pill("textBack", 20, 136, 120, 32, alpha="99"),
        text("title", "main_recycle", 20, 136, 120, 32, size=22, color=WHITE, single=True),
    ], transitions=[pulse("bin", low=0.94, seconds=0.9)]))
    items.append(component("Ufo", 200, 160, [
        img("glow", "ui://main/ufo_glow", 100, 80, 200, 160, pivot=[0.5, 0.5], anchor=True),
        img("icon", "ui://main/ufo", 0, 0, 200, 160)], extension="button",
        button={"mode": "common", "downScale": 0.95}, transitions=[
            pulse("glow", "glow", 0.85, 1.2), {
            "name": "hover", "autoPlay": True, "autoPlayTimes": -1, "items": [
                {"time": 0, "target": "icon", "type": "xy", "duration": 0.8, "start": [0, 0],
                 "end": [0, -10], "ease": "sineInOut"},
                {"time": 0.8, "target": "icon", "type": "xy", "duration": 0.8,
                 "start": [0, -10], "end": [0, 0], "ease": "sineInOut"}]}]))
    items.append(component("手指", 96, 96, [
        img("finger", "ui://main/finger", 14, 10, 96, 96, pivot=[14 / 96, 10 / 96], anchor=True),
    ], opaque=False, transitions=[pulse("finger", "tap", low=0.85, seconds=0.6)]))
    items.append(board_component())
    items.append(component("MainScene", 720, 1280, [
        img("bg", "ui://main/bg", 0, 0, 720, 1280, relations=["size"]),
        com("mergeLayer", "ui://main/合成区", 0, 220, relations=["center-center", "middle-middle"]),
        com("topGroup", "ui://main/TopGroup", 0, 0, relations=["width", "top-top"]),
        com("taskBtn", "ui://main/TaskBtn", 480, 132, relations=["right-right", "top-top"]),
        com("achievementBtn", "ui://main/AchievementBtn", 604, 132,
            relations=["right-right", "top-top"]),
        com("autoMergeBtn", "ui://main/AutoMergeBtn", 18, 970,
            relations=["left-left", "bottom-bottom"]),
        com("rewardX2Btn", "ui://main/RewardX2Btn", 582, 970,
            relations=["right-right", "bottom-bottom"]),
        # The bottom row leaves the screen's last 40 pixels free (gesture bar, test strip).
        com("shopBtn", "ui://main/ShopBtn", 24, 1110, relations=["left-left", "bottom-bottom"]),
        com("quickBuyBtn", "ui://main/QuickBuyBtn", 195, 1110,
            relations=["center-center", "bottom-bottom"]),
        com("CdCatBtn", "ui://main/CdCatBtn", 572, 1106,
            relations=["right-right", "bottom-bottom"]),
        com("recycleArea", "ui://main/RecycleArea", 280, 1090, visible=False,
            relations=["center-center", "bottom-bottom"]),
        component_layer("HomeTopLayer"),
    ]))
    items += dialogs()
    items += guide()
    return items


def component_layer(name):
    return com(name, "ui://main/Layer", 0, 0, 720, 1280, relations=["size"])
