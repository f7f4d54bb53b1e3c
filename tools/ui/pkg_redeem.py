"""The `redeem` package: the cash-out screen, its account input, history, success and rules
dialogs, and their list items."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
from texts.redeem import APPS, app_key  # noqa: E402
from redeem_art import picture_name  # noqa: E402
from uikit import (WHITE, BROWN, image, component, ctrl, show, img, graph, text, loader,  # noqa: E402
                   com, button_item)

W, H = 720, 1280
TOP_H = 110
CREAM = "#fff6e6"
EDGE = "#f3dcb4"
GREEN = "#3f9b2a"
METHOD_PAGES = list(APPS)
# Sizes the code's list rules start from (RedeemDialog reads the lists' own boxes).
METHOD_LIST = (40, 300, 640, 300)
AMOUNT_LIST = (40, 680, 640, 130)
INS_Y = 860


def pay_icon():
    # One drawn tile a method (tools/art/redeem_art.py), its name written over the lower strip.
    children = [img("tile%d" % i, "ui://redeem/" + picture_name(name), 0, 0, 160, 110,
                    relations=["size"], gears=[show("method", name)])
                for i, name in enumerate(APPS)]
    for i, name in enumerate(APPS):
        children.append(text("name%d" % i, app_key(name), 6, 70, 148, 34, size=22, color=WHITE,
                             outline=2, outline_color="#2a2a3a", single=True,
                             relations=["width", "bottom-bottom"],
                             gears=[show("method", name)]))
    return component("PayIcon", 160, 110, children,
                     controllers=[ctrl("method", METHOD_PAGES, "PayPal")], opaque=False)


def check_edge(w, h, radius=20):
    return [graph("edge", 0, 0, w, h, EDGE, radius=radius, relations=["size"], gears=[
                {"type": "color", "controller": "check", "values": {"on": GREEN}}]),
            graph("bg", 4, 4, w - 8, h - 8, CREAM, radius=radius - 4, relations=["size"])]


def method_btn():
    return button_item("Com_提现方式", 176, 142, check_edge(176, 142) + [
        com("icon", "ui://redeem/PayIcon", 10, 10, 156, 122, relations=["size"]),
        img("tick", "ui://redeem/ico_check", 136, 4, 36, 36, relations=["right-right"],
            gears=[show("check", "on")]),
    ], controllers=[ctrl("check", ["off", "on"], "off")], sound="ui://common/click", down=0.97)


def amount_btn():
    return button_item("Com_提现档位", 206, 130, check_edge(206, 130) + [
        img("icon", "ui://redeem/ico_cash", 71, 10, 64, 64, relations=["center-center"]),
        text("title", "", 8, 76, 190, 46, size=30, color="#2e8b2e", single=True,
             relations=["width"]),
        img("tick", "ui://redeem/ico_check", 166, 4, 36, 36, relations=["right-right"],
            gears=[show("check", "on")]),
    ], controllers=[ctrl("check", ["off", "on"], "off")], sound="ui://common/click", down=0.97)


def record_btn():
    return button_item("Com_提现记录", 640, 140, [
        graph("edge", 0, 0, 640, 140, EDGE, radius=24),
        graph("bg", 3, 3, 634, 134, CREAM, radius=21),
        com("icon", "ui://redeem/PayIcon", 16, 15, 160, 110),
        text("rewardVal", "", 196, 12, 216, 48, size=34, color="#2e8b2e", align="left",
             single=True),
        text("accountMsg", "", 196, 60, 420, 34, size=24, align="left", single=True),
        text("timeText", "", 196, 96, 420, 30, size=20, color="#8a6a50", align="left",
             single=True, bold=False),
        graph("stateBg", 420, 14, 204, 44, "#f0a13a", radius=22),
        text("state", "redeem_under_review", 428, 14, 188, 44, size=22, color=WHITE,
             single=True),
    ], sound="ui://common/click", down=0.99)


def top_bar(title, with_record):
    children = [
        graph("topBg", 0, 0, W, TOP_H, "#f0a13a", relations=["width"]),
        graph("topShade", 0, TOP_H - 6, W, 6, "#d0822a", relations=["width"]),
        com("backBtn", "ui://common/BtnClose", 20, 15),
        text("title", title, 160, 15, 400, 80, size=40, color=WHITE, outline=3,
             outline_color="#8a4208", single=True, relations=["center-center"]),
    ]
    if with_record:
        children.append(com("recordBtn", "ui://redeem/RecordBtn", W - 160, 20,
                            relations=["right-right"]))
    return children


def content():
    mx, my, mw, mh = METHOD_LIST
    ax, ay, aw, ah = AMOUNT_LIST
    return component("RedeemContent", W, H - TOP_H, [
        graph("cardEdge", 40, 30, 640, 190, EDGE, radius=30),
        graph("card", 44, 34, 632, 182, CREAM, radius=26),
        img("cashIcon", "ui://redeem/ico_cash", 70, 86, 80, 80),
        text("balanceLabel", "redeem_balance", 170, 50, 480, 50, size=28, align="left",
             single=True),
        text("balanceText", "", 170, 104, 480, 90, size=60, color="#2e8b2e", align="left",
             single=True),
        text("methodLabel", "redeem_method", 40, 240, 640, 50, size=30, align="left",
             single=True),
        {"type": "list", "name": "methodList", "x": mx, "y": my, "width": mw, "height": mh,
         "layout": "flowVertical", "lineCount": 2, "lineGap": 12, "columnGap": 12,
         "scroll": "horizontal", "autoResizeItem": False,
         "defaultItem": "ui://redeem/Com_提现方式", "selection": "none"},
        text("amountLabel", "redeem_amount", 40, 620, 640, 50, size=30, align="left",
             single=True),
        {"type": "list", "name": "amountList", "x": ax, "y": ay, "width": aw, "height": ah,
         "layout": "row", "columnGap": 12, "scroll": "horizontal", "autoResizeItem": False,
         "defaultItem": "ui://redeem/Com_提现档位", "selection": "none"},
        com("insCom", "ui://redeem/InsCom", 0, INS_Y),
        com("okBtn", "ui://common/BtnGreen", 200, 990, 320, 110, title="redeem_confirm"),
    ], opaque=False)


def panel(w, h):
    return [img("bg", "ui://redeem/panel", 0, 0, w, h, relations=["size"])]


def redeem_package():
    items = [
        image("panel", "dialog_panel", 600, 720, [64, 64, 472, 592]),
        image("ico_cash", "ico_cash", 64, 64),
        image("ico_check", "ico_check", 40, 40),
    ] + [image(picture_name(a), picture_name(a), 160, 110) for a in APPS] + [
        pay_icon(), method_btn(), amount_btn(), record_btn(),
        button_item("CheckBox", 48, 48, [
            graph("edge", 0, 0, 48, 48, "#c0956a", radius=10),
            graph("bg", 3, 3, 42, 42, WHITE, radius=8),
            img("tick", "ui://redeem/ico_check", 4, 4, 40, 40, gears=[show("check", "on")]),
        ], controllers=[ctrl("check", ["off", "on"], "on")], sound="ui://common/click",
            down=0.9),
        button_item("RulesBtn", 230, 48, [
            text("title", "redeem_rules", 0, 0, 230, 48, size=22, color="#2a6fc0",
                 align="left", single=True),
            graph("line", 0, 44, 230, 2, "#2a6fc0"),
        ], sound="ui://common/click", down=0.97),
        button_item("RecordBtn", 140, 70, [
            graph("bg", 0, 0, 140, 70, "#ffffff33", radius=35),
            text("title", "redeem_history", 8, 0, 124, 70, size=26, color=WHITE, outline=2,
                 outline_color="#8a4208", single=True),
        ], sound="ui://common/click"),
        component("InsCom", W, 110, [
            com("checkBtn", "ui://redeem/CheckBox", 40, 4),
            text("n2", "redeem_agree", 96, 4, 346, 48, size=22, align="left", single=True),
            com("insBtn", "ui://redeem/RulesBtn", 450, 4),
        ], opaque=False),
        content(),
    ]
    items.append(component("提现界面", W, H, [
        graph("screenBg", 0, 0, W, H, "#fde9c8", relations=["size"]),
    ] + top_bar("redeem_title", True) + [
        loader("content", "ui://redeem/RedeemContent", 0, TOP_H, W, H - TOP_H, fill="none",
               vAlign="top"),
    ]))
    items.append(component("提现记录界面", W, H, [
        graph("screenBg", 0, 0, W, H, "#fde9c8", relations=["size"]),
    ] + top_bar("redeem_history", False) + [
        {"type": "list", "name": "list", "x": 40, "y": TOP_H + 24, "width": 640,
         "height": H - TOP_H - 48, "layout": "column", "lineGap": 14, "scroll": "vertical",
         "defaultItem": "ui://redeem/Com_提现记录", "selection": "none"},
        text("noneText", "redeem_history_none", 60, 560, 600, 80, size=32, color="#8a6a50",
             gears=[show("state", "none")]),
    ], controllers=[ctrl("state", ["all", "none"], "none")]))
    items.append(component("弹窗_邮箱输入", 600, 520, panel(600, 520) + [
        text("title", "redeem_input_title", 70, 40, 460, 70, size=34, single=True,
             templateVars=True),
        com("closeBtn", "ui://common/BtnClose", 510, 10),
        graph("inputEdge", 50, 160, 500, 100, "#c0956a", radius=20),
        graph("inputBg", 54, 164, 492, 92, WHITE, radius=17),
        {"type": "input", "name": "inputText", "text": "", "x": 74, "y": 172, "width": 452,
         "height": 76, "fontSize": 30, "color": BROWN, "align": "left", "vAlign": "middle",
         "singleLine": True, "maxLength": 64},
        text("emailTips", "redeem_input_tips", 74, 172, 452, 76, size=28, color="#b09a88",
             align="left", single=True, bold=False, touchable=False),
        com("okBtn", "ui://common/BtnGreen", 150, 330, 300, 110, title="redeem_submit"),
    ]))
    items.append(component("弹窗_提交成功", 600, 560, panel(600, 560) + [
        text("title", "redeem_success_title", 70, 40, 460, 70, size=38, single=True),
        com("closeBtn", "ui://common/BtnClose", 510, 10),
        img("icon", "ui://redeem/ico_cash", 240, 120, 120, 120),
        text("desc", "redeem_success_desc", 60, 250, 480, 120, size=26, auto="none"),
        com("okBtn", "ui://common/BtnGreen", 170, 400, 260, 110, title="redeem_ok"),
    ]))
    items.append(component("弹窗_提现说明", 640, 560, [
        com("node", "ui://main/DialogNode", 0, 40, 640, 520, title="redeem_rules"),
        text("body", "redeem_rules_body", 60, 150, 520, 340, size=26, align="left", v="top",
             auto="none"),
    ]))
    return items
