"""The `common` package (the shared buttons, the toast and the reward banner) and `loading`
(the loading screen and the privacy question)."""
from uikit import (WHITE, BTN9, image, component, ctrl, show, img, graph, text, loader, com,
                   button_item)


# ================================================================== common
def common_package():
    items = [
        {"type": "sound", "name": "click", "file": "sound/normalClick.wav", "volume": 0.8},
        image("btn_green", "btn_green", 240, 100, BTN9),
        image("btn_orange", "btn_orange", 240, 100, BTN9),
        image("btn_blue", "btn_blue", 240, 100, BTN9),
        image("btn_purple", "btn_purple", 240, 100, BTN9),
        image("btn_grey", "btn_grey", 240, 100, BTN9),
        image("btn_close", "btn_round_close", 80, 80),
        image("ico_video", "ico_video", 48, 48),
        image("toast_bg", "toast_bg", 520, 96, [46, 0, 428, 96]),
        image("panel", "dialog_panel", 600, 720, [64, 64, 472, 592]),
        image("star", "star_full", 64, 64),
    ]
    # Large buttons: the art's colour tells the kind of action; "disabled" shows the grey art.
    for name, art, outline in [("BtnGreen", "btn_green", "#2f6b1a"),
                               ("BtnOrange", "btn_orange", "#8a4208"),
                               ("BtnBlue", "btn_blue", "#1d4f8a"),
                               ("BtnGrey", "btn_grey", "#4a4a4a")]:
        items.append(button_item(name, 240, 100, [
            img("bg", "ui://common/" + art, 0, 0, 240, 100, relations=["size"],
                gears=[show("button", "up", "down")]),
            img("bgOff", "ui://common/btn_grey", 0, 0, 240, 100, relations=["size"],
                gears=[show("button", "disabled")]),
            text("title", "", 24, 14, 192, 66, size=34, color=WHITE, outline=3,
                 outline_color=outline, single=True, relations=["size"]),
        ], pages=("up", "down", "disabled"), sound="ui://common/click"))
    # The rewarded-video button: purple with the play badge.
    items.append(button_item("BtnVideo", 280, 100, [
        img("bg", "ui://common/btn_purple", 0, 0, 280, 100, relations=["size"]),
        img("icon", "ui://common/ico_video", 26, 24, 48, 48),
        text("title", "", 80, 14, 180, 66, size=32, color=WHITE, outline=3,
             outline_color="#4b1f7a", single=True, relations=["width"]),
    ], sound="ui://common/click"))
    items.append(button_item("BtnClose", 80, 80, [
        img("icon", "ui://common/btn_close", 0, 0, 80, 80)], sound="ui://common/click", down=0.9))
    # The short message: the code makes it as wide as the screen, so the parts stay centred.
    items.append(component("新通用提示", 520, 110, [
        img("bg", "ui://common/toast_bg", 0, 0, 520, 110, relations=["center-center"]),
        # Long messages wrap to a second line.
        text("title", "", 30, 8, 460, 94, size=24, color=WHITE, outline=2,
             outline_color="#3a1f0e", auto="none", lineSpacing=0, relations=["center-center"]),
    ], extension="label", opaque=False))
    # The big-reward banner sliding in from the top: a picture, a kind line and the title.
    items.append(component("大奖励提示", 620, 170, [
        img("bg", "ui://common/panel", 0, 0, 620, 170),
        graph("iconBack", 26, 22, 126, 126, "#ffe7b8", shape="ellipse"),
        loader("icon", "", 24, 20, 130, 130),
        img("star1", "ui://common/star", 126, 16, 40, 40, gears=[show("type", "achieve")]),
        text("kindCat", "banner_new_cat", 172, 22, 420, 40, size=24, color="#c0602a",
             single=True, gears=[show("type", "cat")]),
        text("kindAchieve", "banner_free_cat_up", 172, 22, 420, 40, size=24, color="#c0602a",
             single=True, gears=[show("type", "achieve")]),
        text("title", "", 172, 64, 420, 84, size=36, single=True),
    ], extension="label", opaque=False, controllers=[ctrl("type", ["cat", "achieve"])]))
    return items


# ================================================================== loading
def loading_package():
    items = [
        image("bg", "bg_loading", 720, 1280),
        image("flowers_left", "loading_flowers_left", 160, 200),
        image("flowers_right", "loading_flowers_right", 160, 200),
        image("bar_bg", "bar_bg", 400, 36, [18, 17, 364, 2]),
        image("bar_fill", "bar_fill", 400, 36, [18, 17, 364, 2]),
        image("panel", "dialog_panel", 600, 720, [64, 64, 472, 592]),
        image("ribbon", "dialog_ribbon", 560, 120, [100, 0, 360, 120]),
        component("ProgressBar", 560, 44, [
            img("bg", "ui://loading/bar_bg", 0, 0, 560, 44, relations=["size"]),
            img("bar", "ui://loading/bar_fill", 4, 4, 552, 36),
            text("title", "", 0, 0, 560, 44, size=24, color=WHITE, outline=2, single=True,
                 relations=["size"]),
        ], extension="progress", progress={"max": 100, "value": 0, "titleType": "percent"}),
        # The agreement tick: the screen sets "state" itself ("ok" ticked, "no" cleared).
        button_item("AgreeTick", 56, 56, [
            graph("frame", 2, 2, 52, 52, "#7a4a22", radius=12),
            graph("box", 7, 7, 42, 42, "#fff8ec", radius=9),
            graph("tickShort", 13, 28, 16, 7, "#3fa535", rotation=45,
                  gears=[show("state", "ok")]),
            graph("tickLong", 20, 37, 30, 7, "#3fa535", rotation=-50,
                  gears=[show("state", "ok")]),
        ], controllers=[ctrl("state", ["ok", "no"], "ok")], down=0.9),
    ]
    for name, color, outline in [("LinkBtn", "#2f7bd8", 0), ("LinkBtnLight", WHITE, 2)]:
        items.append(button_item(name, 260, 44, [
            text("title", "", 0, 0, 260, 44, size=24, color=color, outline=outline,
                 outline_color="#1d3f6a", single=True, relations=["size"]),
            graph("underline", 12, 40, 236, 2, color, relations=["width"]),
        ], down=0.97))
    hidden_once_agreed = [show("tab", "no")]
    items.append(component("AgreeNode", 640, 104, [
        # A soft shade keeps the white lines readable over the meadow.
        graph("shade", -8, -6, 656, 112, "#3a1f0e44", radius=26, gears=hidden_once_agreed),
        com("m_btn", "ui://loading/AgreeTick", 0, 0, gears=hidden_once_agreed),
        text("agreeText", "loading_agree", 66, 6, 574, 44, size=24, color=WHITE, outline=2,
             single=True, align="left", gears=hidden_once_agreed),
        com("policyBtn", "ui://loading/LinkBtnLight", 50, 56, title="loading_privacy",
            gears=hidden_once_agreed),
        com("termsBtn", "ui://loading/LinkBtnLight", 330, 56, title="loading_terms",
            gears=hidden_once_agreed),
    ], opaque=False, controllers=[ctrl("tab", ["no", "yes"])]))
    items.append(component("LoadingScene", 720, 1280, [
        img("bg", "ui://loading/bg", 0, 0, 720, 1280, relations=["size"]),
        # The meadow's flowers, beside the basket: drawn right after the background and kept
        # above the texts at the bottom (both follow the bottom edge), so no line stands on them.
        img("flowersLeft", "ui://loading/flowers_left", 0, 860, 160, 200,
            relations=["left-left", "bottom-bottom"]),
        img("flowersRight", "ui://loading/flowers_right", 560, 860, 160, 200,
            relations=["right-right", "bottom-bottom"]),
        text("gText", "loading_app_name", 40, 120, 640, 130, size=96, color=WHITE, outline=7,
             outline_color="#b0562a", single=True, relations=["center-center", "top-top"]),
        text("slogan", "loading_slogan", 60, 250, 600, 50, size=32, color=WHITE, outline=3,
             outline_color="#b0562a", single=True, relations=["center-center", "top-top"]),
        text("tip", "loading_tip", 120, 1074, 480, 44, size=26, color=WHITE, outline=3,
             outline_color="#8a4a1a", single=True,
             relations=["center-center", "bottom-bottom"], gears=[show("isFirstOpen", "no")]),
        text("firstTip", "loading_first_tip", 80, 1074, 560, 44, size=24, color=WHITE,
             outline=3, outline_color="#8a4a1a", single=True, relations=["center-center", "bottom-bottom"],
             gears=[show("isFirstOpen", "yes")]),
        com("m_proBar", "ui://loading/ProgressBar", 80, 1120,
            relations=["center-center", "bottom-bottom"]),
        com("mTextBtnNode", "ui://loading/AgreeNode", 40, 1172,
            relations=["center-center", "bottom-bottom"]),
    ], controllers=[ctrl("platform", ["android", "ios"]), ctrl("isFirstOpen", ["no", "yes"])]))
    items.append(component("确认界面", 600, 600, [
        img("bg", "ui://loading/panel", 0, 40, 600, 560),
        img("ribbon", "ui://loading/ribbon", 20, 0, 560, 120),
        text("titleText", "privacy_title", 110, 22, 380, 60, size=34, color=WHITE, outline=3,
             outline_color="#8a3a10", single=True),
        text("message", "privacy_message", 60, 140, 480, 170, size=26, auto="none"),
        component_child_links(),
        com("m_btnNo", "ui://common/BtnGrey", 50, 450, 230, 100, title="privacy_decline"),
        com("m_btnYes", "ui://common/BtnGreen", 320, 450, 230, 100, title="privacy_agree"),
    ]))
    items.append(component("PrivacyLinks", 520, 50, [
        com("policyBtn", "ui://loading/LinkBtn", 0, 3, title="loading_privacy"),
        com("termsBtn", "ui://loading/LinkBtn", 260, 3, title="loading_terms"),
    ], opaque=False))
    return items


def component_child_links():
    return com("content", "ui://loading/PrivacyLinks", 40, 330)
