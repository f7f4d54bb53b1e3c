"""The `unlockredeem` package: the milestone gift-card dialog, its bar and its rows."""
from uikit import (WHITE, image, component, ctrl, show, img, graph, text, loader, com,  # noqa: E402
                   button_item)

CREAM = "#fff6e6"
EDGE = "#f3dcb4"
W, H = 640, 1000
ROW_W, ROW_H = 560, 130


def row_node():
    # The row's content; "state" picks the right-hand side: locked, claim button or claimed.
    return component("UnlockNode", ROW_W, ROW_H, [
        graph("iconBack", 16, 12, 96, 96, EDGE, shape="ellipse"),
        loader("unlockIcon", "", 20, 10, 88, 88),
        text("levelText", "", 12, 96, 104, 30, size=20, single=True),
        text("rewardText", "", 126, 6, 250, 52, size=32, color="#2e8b2e", align="left",
             single=True),
        text("unlockMsgText", "unlockredeem_unlock_msg", 126, 60, 250, 66, size=21,
             align="left", auto="none", templateVars=True),
        com("claimBtn", "ui://common/BtnGreen", 386, 25, 160, 80, title="unlockredeem_claim",
            gears=[show("state", "claim")]),
        text("lockedText", "unlockredeem_locked", 386, 25, 160, 80, size=26,
             color="#8a6a50", single=True, gears=[show("state", "undo")]),
        text("doneText", "unlockredeem_done", 386, 25, 160, 80, size=26, color="#2e8b2e",
             single=True, gears=[show("state", "finish")]),
    ], controllers=[ctrl("state", ["undo", "claim", "finish"], "undo")], opaque=False)


def row():
    return component("Com_UnlockRedeem", ROW_W, ROW_H, [
        graph("edge", 0, 0, ROW_W, ROW_H, EDGE, radius=24, gears=[
            {"type": "color", "controller": "itemstate", "values": {"finish": "#b8d8a0"}}]),
        graph("bg", 3, 3, ROW_W - 6, ROW_H - 6, CREAM, radius=21),
        com("node", "ui://unlockredeem/UnlockNode", 0, 0),
    ], controllers=[ctrl("itemstate", ["normal", "finish"], "normal")])


def bottom():
    return component("UnlockBottom", W, 300, [
        text("totalLabel", "unlockredeem_total", 40, 0, 560, 44, size=26, single=True),
        text("redeemRewardText", "", 40, 40, 560, 60, size=44, color="#2e8b2e", single=True),
        com("bar", "ui://unlockredeem/UnlockBar", 70, 110),
        text("proText", "", 70, 110, 460, 40, size=22, color=WHITE, outline=2, single=True),
        com("redeemBtn", "ui://unlockredeem/RedeemBtn", 170, 180),
    ], opaque=False)


def redeem_btn():
    looks = {"notEnough": "#9a9a9a", "enough": "#3f9b2a", "finish": "#f0a13a"}
    return button_item("RedeemBtn", 300, 100, [
        graph("bg", 0, 0, 300, 100, "#9a9a9a", radius=30, gears=[
            {"type": "color", "controller": "state", "values": looks}]),
        text("title", "unlockredeem_redeem", 16, 10, 268, 80, size=34, color=WHITE, outline=3,
             outline_color="#4a4a4a", single=True, gears=[show("state", "notEnough", "enough")]),
        text("review", "unlockredeem_review", 16, 10, 268, 80, size=30, color=WHITE, outline=3,
             outline_color="#8a4208", single=True, gears=[show("state", "finish")]),
    ], controllers=[ctrl("state", ["notEnough", "enough", "finish"], "notEnough")],
        sound="ui://common/click")


def unlockredeem_package():
    return [
        image("ico_amazon", "redeem_giftcard", 64, 64),
        image("panel", "dialog_panel", 600, 720, [64, 64, 472, 592]),
        image("bar_bg", "bar_bg", 400, 36, [18, 17, 364, 2]),
        image("bar_fill", "bar_fill", 400, 36, [18, 17, 364, 2]),
        row_node(), row(), redeem_btn(), bottom(),
        component("UnlockBar", 460, 40, [
            img("bg", "ui://unlockredeem/bar_bg", 0, 0, 460, 40),
            img("bar", "ui://unlockredeem/bar_fill", 0, 0, 460, 40),
            img("iconNode", "ui://unlockredeem/ico_amazon", 440, -12, 64, 64),
        ], extension="progress", progress={"max": 100, "value": 0}),
        component("UnlockBg", W, H, [
            img("panel", "ui://unlockredeem/panel", 0, 0, W, H, relations=["size"]),
            text("title", "unlockredeem_title", 80, 30, 480, 70, size=38, single=True),
            com("closeBtn", "ui://common/BtnClose", W - 90, 10),
        ], opaque=False),
        component("弹窗_解锁兑换奖励", W, H, [
            com("bg", "ui://unlockredeem/UnlockBg", 0, 0),
            {"type": "list", "name": "list", "x": 40, "y": 110, "width": ROW_W, "height": 570,
             "layout": "column", "lineGap": 12, "scroll": "vertical",
             "defaultItem": "ui://unlockredeem/Com_UnlockRedeem", "selection": "none"},
            com("bottomCom", "ui://unlockredeem/UnlockBottom", 0, 690),
        ]),
    ]
