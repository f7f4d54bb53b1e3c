#!/usr/bin/env python3
"""Writes the game's UI packages, assets/ui/<package>.json (format: docs/ui-packages.md).

Deterministic: the same script always writes the same bytes. Change a layout here, run

    python3 tools/ui/make_packages.py

look at the headless renders (docs/ui-packages.md, "Game packages") and commit the JSON files
with the script. Every visible text is a key of the language table (tools/gen_config.py);
texts that the screens fill in at run time (amounts, levels, countdowns) are left empty.
"""
import json
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "ui")

BROWN = "#6b3d1f"
DARK_OUTLINE = "#5a2e12"
WHITE = "#ffffff"
GOLD_TEXT = "#ffd54a"
BTN9 = [44, 40, 152, 20]  # nine-slice of the 240 x 100 buttons
# Text keys whose texts hold variables ({name=}) that the screens set.
VAR_KEYS = {"loading_app_name", "main_redeem_get", "main_redeem_claim", "unlock_cat_reward",
            "free_upgrade_desc", "merge_cash_reward", "achieve_free_cat"}


# ------------------------------------------------------------------ item helpers
def image(name, art, w, h, scale9=None):
    item = {"type": "image", "name": name, "file": "art/%s.png" % art, "width": w, "height": h}
    if scale9:
        item["scale9"] = scale9
    return item


def clip(name, frames, w, h, interval=0.05, loop=False):
    return {"type": "movieclip", "name": name, "width": w, "height": h, "interval": interval,
            "loop": loop, "frames": ["art/%s.png" % f for f in frames]}


def component(name, w, h, children, **kw):
    item = {"type": "component", "name": name, "width": w, "height": h}
    item.update(kw)
    item["children"] = children
    return item


def ctrl(name, pages, selected=None):
    c = {"name": name, "pages": pages}
    if selected is not None:
        c["selected"] = selected
    return c


def show(controller, *pages):
    return {"type": "display", "controller": controller, "pages": list(pages)}


# ------------------------------------------------------------------ child helpers
def img(name, src, x, y, w=None, h=None, **kw):
    c = {"type": "image", "name": name, "src": src, "x": x, "y": y}
    if w is not None:
        c["width"], c["height"] = w, h
    c.update(kw)
    return c


def graph(name, x, y, w, h, fill, shape="rect", radius=0, **kw):
    c = {"type": "graph", "name": name, "x": x, "y": y, "width": w, "height": h, "shape": shape,
         "fill": fill}
    if radius:
        c["cornerRadius"] = radius
    c.update(kw)
    return c


def text(name, key, x, y, w, h, size=24, color=BROWN, align="center", v="middle",
         auto="shrink", bold=True, outline=0, outline_color=DARK_OUTLINE, single=False, **kw):
    c = {"type": "text", "name": name, "text": key, "x": x, "y": y, "width": w, "height": h,
         "fontSize": size, "color": color, "align": align, "vAlign": v, "autoSize": auto,
         "bold": bold}
    if outline:
        c["outline"], c["outlineColor"] = outline, outline_color
    if single:
        c["singleLine"] = True
    if key in VAR_KEYS:
        c["templateVars"] = True
    c.update(kw)
    return c


def loader(name, url, x, y, w, h, fill="scale", **kw):
    c = {"type": "loader", "name": name, "url": url, "x": x, "y": y, "width": w, "height": h,
         "fill": fill, "align": "center", "vAlign": "middle"}
    c.update(kw)
    return c


def com(name, src, x, y, w=None, h=None, **kw):
    c = {"type": "component", "name": name, "src": src, "x": x, "y": y}
    if w is not None:
        c["width"], c["height"] = w, h
    c.update(kw)
    return c


def pill(name, x, y, w, h, alpha="66", **kw):
    return graph(name, x, y, w, h, "#3a1f0e" + alpha, radius=h // 2, **kw)


def spin(target, seconds=6.0):
    # A slow endless turn, for the glows behind rewards.
    return {"name": "spin", "autoPlay": True, "autoPlayTimes": -1, "items": [
        {"time": 0, "target": target, "type": "rotation", "duration": seconds, "start": 0,
         "end": 360, "ease": "linear"}]}


def pulse(target, name="pulse", low=0.92, seconds=0.8, delay=0.0):
    half = seconds / 2
    return {"name": name, "autoPlay": True, "autoPlayTimes": -1, "autoPlayDelay": delay,
            "items": [
                {"time": 0, "target": target, "type": "scale", "duration": half,
                 "start": [1, 1], "end": [low, low], "ease": "sineInOut"},
                {"time": half, "target": target, "type": "scale", "duration": half,
                 "start": [low, low], "end": [1, 1], "ease": "sineInOut"}]}


def button_item(name, w, h, children, pages=("up", "down"), sound=None, down=0.95, **kw):
    settings = {"mode": "common", "downScale": down}
    if sound:
        settings["sound"] = sound
    controllers = kw.pop("controllers", [])
    return component(name, w, h, children, extension="button", button=settings,
                     controllers=[ctrl("button", list(pages))] + controllers, **kw)


def write(package, items):
    path = os.path.join(OUT, package + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"name": package, "items": items}, f, ensure_ascii=False, indent=1)
        f.write("\n")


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
    # The test tools' language switch: a slim strip at the bottom edge, below the buttons. The
    # screen raises its title by 15 pixels, so the title starts that much lower.
    # The testers' language switch sits in the strip below the buy button; the screen raises
    # its title by 15 px, so the title starts 15 px low.
    items.append(button_item("测试按钮", 240, 28, [
        graph("bg", 0, 0, 240, 28, "#22222299", radius=12, relations=["size"]),
        text("title", "", 8, 15, 224, 28, size=16, color=WHITE, bold=False, single=True),
    ]))
    return items


# ================================================================== loading
def loading_package():
    items = [
        image("bg", "bg_loading", 720, 1280),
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
        # A soft shade keeps the white lines readable over the flowers.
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


# ================================================================== cat
NEST_TYPES = ["empty", "cat", "box", "swChip", "plus"]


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


# ================================================================== main
# Board slots: five rows of five at most. The layout page follows the number of open nests:
# "s10" is a 3 x 3 grid of big nests (at most eight open plus the one to buy), "s16" 4 x 4,
# "s25" 5 x 5. Positions are in board pixels; the board is 1000 high at the design size, so
# the board's scaling of the y positions by (board height / 1000) keeps them there.
BOARD_W, BOARD_H = 720, 1000
QUILT = (20, 40, 680, 700)
GRIDS = {"s10": (3, 180), "s16": (4, 150), "s25": (5, 128)}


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
    for n in range(25):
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


def dialog_frame(name, with_close):
    children = [
        img("bg", "ui://main/panel", 0, 0, 600, 680, relations=["size"]),
        img("ribbon", "ui://main/ribbon", 20, -40, 560, 120, relations=["center-center"]),
        text("title", "", 110, -18, 380, 62, size=36, color=WHITE, outline=3,
             outline_color="#8a3a10", single=True, relations=["center-center"]),
    ]
    if with_close:
        children.append(com("closeBtn", "ui://common/BtnClose", 530, -24,
                            relations=["right-right"]))
    return component(name, 600, 680, children, extension="label")


def glow(x, y, size):
    return img("glow", "ui://main/glow", x, y, size, size, pivot=[0.5, 0.5], anchor=True,
               alpha=0.9)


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
        image("board_backdrop", "board_backdrop", 680, 700),
        image("recycle", "recycle", 160, 160),
        image("nest_plus", "nest_plus", 160, 160),
        image("nest_empty", "nest_empty", 160, 160),
        image("panel", "dialog_panel", 600, 720, [64, 64, 472, 592]),
        image("ribbon", "dialog_ribbon", 560, 120, [100, 0, 360, 120]),
        image("glow", "effect_levelup", 256, 256),
        image("finger", "finger", 96, 96),
        image("tip_bg", "guide_tip_bg", 360, 140),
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
        img("nest", "ui://main/nest_plus", 16, 14, 100, 100, gears=[show("state", "buyNest")]),
        text("nestText", "main_buy_nest", 124, 18, 190, 90, size=28, color=WHITE, outline=2,
             outline_color="#8a4208", gears=[show("state", "buyNest")]),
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
        img("icon", "ui://main/ufo", 0, 0, 200, 160)], extension="button",
        button={"mode": "common", "downScale": 0.95}, transitions=[{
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


def dialogs():
    items = [
        dialog_frame("DialogNode", True),
        dialog_frame("DialogPanel", False),
        component("Layer", 720, 1280, [], opaque=False),
        component("CashBalance", 380, 56, [
            pill("bg", 0, 0, 380, 56, alpha="22"),
            img("icon", "ui://main/ico_usd", 10, 4, 48, 48),
            text("balanceText", "common_balance", 62, 4, 134, 48, size=22, align="left",
                 single=True),
            text("totalCashText", "", 200, 4, 168, 48, size=26, color="#2e8b2e", align="left",
                 single=True),
        ], opaque=False),
        component("CatCard", 200, 250, [
            graph("bg", 0, 0, 200, 250, "#fff1d6", radius=28),
            graph("shade", 10, 150, 180, 16, "#e8cfa5", shape="ellipse"),
            loader("icon", "", 20, 10, 160, 160),
            text("lvText", "", 10, 168, 180, 36, size=26, color="#c0602a", single=True),
            text("nameText", "", 10, 204, 180, 36, size=24, single=True),
        ], extension="label", opaque=False),
        button_item("UnlockVideoBtn", 250, 100, [
            img("bgVideo", "ui://main/btn_purple", 0, 0, 250, 100,
                gears=[show("isFree", "video")]),
            img("bgFree", "ui://main/btn_green", 0, 0, 250, 100,
                gears=[show("isFree", "claimx2")]),
            img("icon", "ui://main/ico_video", 22, 26, 48, 48, gears=[show("isFree", "video")]),
            text("title", "", 74, 14, 160, 66, size=32, color=WHITE, outline=3,
                 outline_color="#4b1f7a", single=True, gears=[
                     {"type": "xy", "controller": "isFree",
                      "values": {"claimx2": {"x": 30, "y": 14}}},
                     {"type": "size", "controller": "isFree",
                      "values": {"claimx2": {"width": 190, "height": 66}}}]),
        ], controllers=[ctrl("isFree", ["video", "claimx2"])], sound="ui://common/click"),
    ]
    frame = lambda kind, h, key, **kw: com("node", "ui://main/" + kind, 0, 40, 600, h - 40,
                                           title=key, **kw)
    # Descriptions wrap inside their box; long translations take a third line.
    desc = lambda name, key, y, h=90, size=26, **kw: text(name, key, 60, y, 480, h, size=size,
                                                          auto="none", **kw)

    items.append(component("弹窗-买猫窝", 600, 640, [
        frame("DialogNode", 640, "buy_nest_title"),
        glow(300, 270, 300),
        img("nest", "ui://main/nest_plus", 200, 170, 200, 200),
        desc("desc", "buy_nest_desc", 390),
        com("videoBtn", "ui://common/BtnVideo", 160, 500, title="buy_nest_btn"),
    ], transitions=[spin("glow")]))
    items.append(component("弹窗-获得猫窝", 600, 620, [
        frame("DialogPanel", 620, "obtain_nest_title"),
        glow(300, 260, 320),
        img("nest", "ui://main/nest_empty", 200, 160, 200, 200),
        desc("desc", "obtain_nest_desc", 380),
        com("claimBtn", "ui://common/BtnGreen", 180, 490, title="common_great"),
    ], transitions=[spin("glow")]))
    with_reward = ["on", "onCat2", "onCat3"]
    two_buttons = {"on": {"x": 50, "y": 640}, "onCat3": {"x": 50, "y": 640},
                   "off": {"x": 185, "y": 530}, "onCat2": {"x": 185, "y": 640}}
    # Without a reward ("off") the panel is shorter and the cat and the button close up.
    by_page = lambda **values: {"type": "xy", "controller": "zzSwitch", "values": values}
    items.append(component("弹窗-解锁猫", 600, 780, [
        frame("DialogPanel", 780, "unlock_cat_title", gears=[
            by_page(off={"x": 0, "y": 110}),
            {"type": "size", "controller": "zzSwitch",
             "values": {"off": {"width": 600, "height": 560}}}]),
        glow(300, 250, 360) | {"gears": [by_page(off={"x": 300, "y": 330})]},
        loader("icon", "", 180, 130, 240, 240, gears=[by_page(off={"x": 180, "y": 210})]),
        text("lvText", "", 150, 368, 300, 50, size=34, color="#c0602a", single=True,
             gears=[by_page(off={"x": 150, "y": 450})]),
        text("rewardText", "unlock_cat_reward", 60, 434, 480, 56, size=32, color="#2e8b2e",
             single=True, gears=[show("zzSwitch", *with_reward)]),
        com("Cashbalance", "ui://main/CashBalance", 110, 510,
            gears=[show("zzSwitch", *with_reward)]),
        com("claimBtn", "ui://common/BtnBlue", 50, 640, 230, 100, title="common_claim",
            gears=[{"type": "xy", "controller": "zzSwitch", "values": two_buttons}]),
        com("videoBtn", "ui://main/UnlockVideoBtn", 300, 640, title="common_claim_x2",
            gears=[show("zzSwitch", "on", "onCat3")]),
    ], controllers=[ctrl("zzSwitch", ["on", "off", "onCat2", "onCat3"])],
        transitions=[spin("glow")]))
    # An arrow from the old cat to the new one: two bars meeting at the tip.
    chevron = [graph(name, 318, 262, 44, 14, "#c97a2b", radius=7, pivot=[0.93, 0.5],
                     anchor=True, rotation=angle)
               for name, angle in [("arrowTop", 40), ("arrowBottom", -40)]]
    items.append(component("弹窗-免费升级", 600, 720, [
        frame("DialogNode", 720, "free_upgrade_title"),
        com("label1", "ui://main/CatCard", 50, 130),
        *chevron,
        com("label2", "ui://main/CatCard", 350, 130),
        desc("text", "free_upgrade_desc", 410, 100),
        com("videoBtn", "ui://common/BtnVideo", 160, 560, title="free_upgrade_btn"),
    ]))
    items.append(component("弹窗-合成现金", 600, 640, [
        frame("DialogPanel", 640, "merge_cash_title"),
        glow(300, 220, 280),
        img("cash", "ui://main/ico_usd", 220, 140, 160, 160),
        text("rewardText", "merge_cash_reward", 60, 318, 480, 70, size=48, color="#2e8b2e",
             outline=3, outline_color=WHITE, single=True),
        com("Cashbalance", "ui://main/CashBalance", 110, 400),
        com("claimBtn", "ui://common/BtnGreen", 180, 500, title="common_claim"),
    ], transitions=[spin("glow")]))
    for name, icon, title, key in [("弹窗-自动合成", "ico_auto_merge", "auto_merge_title",
                                    "auto_merge_desc"),
                                   ("弹窗-X2", "ico_double_gold", "gold_x2_title",
                                    "gold_x2_desc")]:
        items.append(component(name, 600, 640, [
            frame("DialogNode", 640, title),
            glow(300, 230, 280),
            img("icon", "ui://main/" + icon, 220, 150, 160, 160),
            desc("desc", key, 350, 110),
            com("videoBtn", "ui://common/BtnVideo", 160, 500, title="boost_activate"),
        ], transitions=[spin("glow")]))
    offline_buttons = {"x1": {"x": 180, "y": 520}, "x2": {"x": 50, "y": 520}}
    items.append(component("弹窗-离线", 600, 660, [
        frame("DialogPanel", 660, "offline_title"),
        desc("desc", "offline_desc", 110, 84, size=24, lineSpacing=0),
        glow(300, 262, 190),
        img("coin", "ui://main/ico_gold", 262, 224, 76, 76),
        text("rewardText", "", 60, 304, 480, 76, size=56, color="#e08a00", outline=3,
             outline_color=WHITE, single=True),
        text("limit", "offline_limit", 60, 392, 480, 90, size=22, color="#8a6a50", bold=False,
             auto="none"),
        com("claimBtn", "ui://common/BtnBlue", 180, 520, 230, 100, title="common_claim",
            gears=[{"type": "xy", "controller": "type", "values": offline_buttons}]),
        com("videoBtn", "ui://common/BtnVideo", 300, 520, 250, 100, title="common_claim_x2",
            gears=[show("type", "x2")]),
    ], controllers=[ctrl("type", ["x1", "x2"])], transitions=[spin("glow")]))
    return items


GUIDE_PAGES = ["1001", "1002", "1003", "1004", "1005", "1006", "1007on", "1007off"]


def guide():
    # The bubble is stretched a little so the longest tips take at most three lines. Its tail
    # points down at the element, except for the trophy button at the top of the screen: that
    # tip stands below it, so its bubble is turned over and its text moves down.
    below = ["1005"]
    above = [p for p in GUIDE_PAGES if p not in below]
    tips = [img("bg", "ui://main/tip_bg", 0, 0, 400, 150, gears=[show("guide", *above)]),
            img("bgBelow", "ui://main/tip_bg", 0, 0, 400, 150, flip="vertical",
                gears=[show("guide", *below)])]
    for page in GUIDE_PAGES:
        tips.append(text("tip" + page, "guide_" + page, 24, 36 if page in below else 10, 352,
                         100, size=22, auto="none", gears=[show("guide", page)]))
    return [
        component("GuideTips", 400, 150, tips, opaque=False,
                  controllers=[ctrl("guide", GUIDE_PAGES)]),
        component("MaskLayer", 720, 1280, [
            graph("maskSprite", 100, 100, 200, 200, "#00000000", lineSize=6,
                  lineColor="#ffe14a"),
        ], opaque=False),
        # The guide lets touches through to the game, so its page takes none of its own.
        component("指引页面", 720, 1280, [
            com("maskLayer", "ui://main/MaskLayer", 0, 0, 720, 1280, relations=["size"]),
            com("tips", "ui://main/GuideTips", 160, 400),
            {"type": "movieclip", "name": "finger", "src": "ui://main/fingerClip", "x": 360,
             "y": 700, "pivot": [14 / 96, 10 / 96], "anchor": True},
        ], opaque=False, transitions=[pulse("finger", "fingerTap", low=0.85, seconds=0.6)]),
    ]


# ================================================================== shop
SHOP_STATES = ["lock", "unlock", "buyable"]


def shop_package():
    # The cats on their tier tiles ("ui://shop/" + iconImg): the shop, the quick-buy button
    # and the free-cat button show them.
    items = [image("shop_cat_%02d" % lv, "shop_cat_%02d" % lv, 200, 200) for lv in range(1, 51)]
    items += [
        image("btn_orange", "btn_orange", 240, 100, BTN9),
        image("btn_grey", "btn_grey", 240, 100, BTN9),
        image("ico_gold", "ico_gold", 64, 64),
        image("ico_lock", "ico_lock", 64, 64),
        image("panel", "dialog_panel", 600, 720, [64, 64, 472, 592]),
        image("ribbon", "dialog_ribbon", 560, 120, [100, 0, 360, 120]),
    ]
    items.append(button_item("BuyBtn", 170, 64, [
        img("bg", "ui://shop/btn_orange", 0, 0, 170, 64, relations=["size"],
            gears=[show("button", "up", "down")]),
        img("bgOff", "ui://shop/btn_grey", 0, 0, 170, 64, relations=["size"],
            gears=[show("button", "disabled")]),
        img("icon", "ui://shop/ico_gold", 10, 12, 40, 40),
        text("title", "", 52, 8, 108, 48, size=26, color=WHITE, outline=2,
             outline_color="#8a4208", single=True),
    ], pages=("up", "down", "disabled"), sound="ui://common/click"))
    # A level not reached yet shows as a dark shape with a padlock; the two highest levels
    # reached show but cannot be bought yet.
    items.append(component("ShopNode", 190, 284, [
        graph("bg", 0, 0, 190, 284, "#fff6e6", radius=24),
        loader("icon", "", 20, 6, 150, 150, gears=[
            {"type": "color", "controller": "state", "values": {"lock": "#4a3428"}}]),
        img("lock", "ui://shop/ico_lock", 67, 55, 56, 56, gears=[show("state", "lock")]),
        text("lvText", "", 10, 154, 170, 30, size=22, color="#c0602a", single=True),
        text("nameText", "", 10, 182, 170, 30, size=22, single=True,
             gears=[show("state", "unlock", "buyable")]),
        text("lockText", "shop_locked", 10, 186, 170, 80, size=22, color="#8a6a50",
             auto="none", lineSpacing=0, gears=[show("state", "lock")]),
        com("buyBtn", "ui://shop/BuyBtn", 10, 214, gears=[
            show("state", "unlock", "buyable"),
            {"type": "look", "controller": "state", "values": {"unlock": {"grayed": True}}}]),
    ], controllers=[ctrl("state", SHOP_STATES, "buyable")]))
    items.append(component("ShopLabel", 600, 284, [
        com("item%d" % (i + 1), "ui://shop/ShopNode", i * 205, 0) for i in range(3)
    ], opaque=False))
    items.append(component("ShopPanel", 640, 1000, [
        img("bg", "ui://shop/panel", 0, 0, 640, 1000, relations=["size"]),
        {"type": "list", "name": "list", "x": 20, "y": 86, "width": 600, "height": 880,
         "layout": "column", "lineGap": 10, "scroll": "vertical",
         "defaultItem": "ui://shop/ShopLabel", "selection": "none"},
    ], opaque=False))
    items.append(component("ShopTop", 640, 120, [
        img("ribbon", "ui://shop/ribbon", 40, 0, 560, 120),
        text("title", "main_shop", 130, 22, 380, 62, size=36, color=WHITE, outline=3,
             outline_color="#8a3a10", single=True),
        com("closeBtn", "ui://common/BtnClose", 560, 16),
    ], opaque=False))
    items.append(component("弹窗-商店", 640, 1040, [
        com("node", "ui://shop/ShopPanel", 0, 40),
        com("top", "ui://shop/ShopTop", 0, 0),
    ]))
    return items


# ================================================================== achievement
LV_PAGES = ["lv%d" % i for i in range(6)]
MEDAL_TINTS = {"lv1": "#d08a4a", "lv2": "#c9d2dc", "lv3": "#ffd23f", "lv4": "#7fe0ff",
               "lv5": "#ff7fd1"}


def claim_button(name, bg, icon, title_key, outline, badge=False):
    # The gold button shows its coin beside the amount; the video button wears its play badge
    # on the corner, so its two-line caption has the whole face.
    if badge:
        icon_child = img("icon", "ui://achievement/" + icon, 128, -10, 40, 40,
                         gears=[show("state", "undo", "complete")])
        title = text("title", title_key, 6, 14, 148, 70, size=22, color=WHITE, outline=2,
                     outline_color=outline, auto="shrink", lineSpacing=0,
                     gears=[show("state", "undo", "complete")])
    else:
        icon_child = img("icon", "ui://achievement/" + icon, 10, 26, 40, 40,
                         gears=[show("state", "undo", "complete")])
        title = text("title", title_key, 52, 12, 98, 70, size=24, color=WHITE, outline=2,
                     outline_color=outline, auto="shrink", gears=[show("state", "undo", "complete")])
    return button_item(name, 160, 96, [
        img("bgOff", "ui://achievement/btn_grey", 0, 0, 160, 96, gears=[show("state", "undo")]),
        img("bgOn", "ui://achievement/" + bg, 0, 0, 160, 96, gears=[show("state", "complete")]),
        icon_child,
        title,
        img("doneStar", "ui://achievement/star_full", 8, 24, 44, 44, gears=[show("state", "done")]),
        text("doneText", "achieve_done", 52, 12, 100, 70, size=26, color="#2e8b2e", single=True,
             gears=[show("state", "done")]),
    ], controllers=[ctrl("state", ["undo", "complete", "done"])], sound="ui://common/click")


def achievement_package():
    items = [
        image("btn_green", "btn_green", 240, 100, BTN9),
        image("btn_purple", "btn_purple", 240, 100, BTN9),
        image("btn_grey", "btn_grey", 240, 100, BTN9),
        image("ico_gold", "ico_gold", 64, 64),
        image("ico_video", "ico_video", 48, 48),
        image("star_full", "star_full", 64, 64),
        image("star_empty", "star_empty", 64, 64),
        image("bar_bg", "bar_bg", 400, 36, [18, 17, 364, 2]),
        image("bar_fill", "bar_fill", 400, 36, [18, 17, 364, 2]),
        claim_button("ClaimBtn", "btn_green", "ico_gold", "", "#2f6b1a"),
        claim_button("AdClaimBtn", "btn_purple", "ico_video", "achieve_free_cat", "#4b1f7a",
                     badge=True),
        component("ProgressBar", 280, 36, [
            img("bg", "ui://achievement/bar_bg", 0, 0, 280, 36),
            img("bar", "ui://achievement/bar_fill", 0, 0, 280, 36),
        ], extension="progress", progress={"max": 100, "value": 0}),
    ]
    medal = [img("star", "ui://achievement/star_full", 50, 50, 84, 84, pivot=[0.5, 0.5],
                 anchor=True, gears=[show("lv", *LV_PAGES[1:]),
                                     {"type": "color", "controller": "lv", "values": MEDAL_TINTS}]),
             img("empty", "ui://achievement/star_empty", 50, 50, 84, 84, pivot=[0.5, 0.5],
                 anchor=True, gears=[show("lv", "lv0")])]
    items.append(component("Medal", 100, 100, medal, opaque=False,
                           controllers=[ctrl("lv", LV_PAGES)], transitions=[
        {"name": "claim", "items": [
            {"time": 0, "target": "star", "type": "scale", "duration": 0.15, "start": [1, 1],
             "end": [1.35, 1.35], "ease": "quadOut"},
            {"time": 0, "target": "star", "type": "rotation", "duration": 0.45, "start": 0,
             "end": 360, "ease": "cubicInOut"},
            {"time": 0.15, "target": "star", "type": "scale", "duration": 0.3,
             "start": [1.35, 1.35], "end": [1, 1], "ease": "bounceOut"}]}]))
    stars = []
    for i in range(1, 6):
        x = (i - 1) * 32
        stars.append(img("full%d" % i, "ui://achievement/star_full", x, 0, 30, 30,
                         gears=[show("lv", *LV_PAGES[i:])]))
        stars.append(img("empty%d" % i, "ui://achievement/star_empty", x, 0, 30, 30,
                         gears=[show("lv", *LV_PAGES[:i])]))
    items.append(component("Stars", 160, 30, stars, opaque=False,
                           controllers=[ctrl("lv", LV_PAGES)]))
    gold_kind = show("type", *LV_PAGES)
    # Titles wrap to a second line in the longer languages.
    items.append(component("AchieveNode", 580, 170, [
        graph("bg", 0, 0, 580, 170, "#fff6e6", radius=24, relations=["width"]),
        graph("medalBack", 14, 35, 100, 100, "#f3dcb4", shape="ellipse"),
        com("medal", "ui://achievement/Medal", 14, 35, gears=[gold_kind]),
        img("videoIcon", "ui://achievement/ico_video", 34, 55, 60, 60, gears=[show("type", "ad")]),
        text("title", "", 128, 4, 278, 78, size=22, align="left", auto="none", lineSpacing=0,
             templateVars=True),
        com("lvNode", "ui://achievement/Stars", 128, 84, gears=[gold_kind]),
        com("progressBar", "ui://achievement/ProgressBar", 128, 120),
        text("progressText", "", 128, 120, 280, 36, size=20, color=WHITE, outline=2,
             single=True),
        com("claimBtn", "ui://achievement/ClaimBtn", 410, 47, gears=[gold_kind]),
        com("adClaimBtn", "ui://achievement/AdClaimBtn", 410, 47, gears=[show("type", "ad")]),
    ], controllers=[ctrl("type", ["ad"] + LV_PAGES, "lv0")]))
    items.append(component("弹窗-成就", 640, 1040, [
        com("node", "ui://main/DialogNode", 0, 40, 640, 1000, title="achieve_title"),
        {"type": "list", "name": "list", "x": 30, "y": 126, "width": 580, "height": 880,
         "layout": "column", "lineGap": 12, "scroll": "vertical",
         "defaultItem": "ui://achievement/AchieveNode", "selection": "none"},
    ]))
    return items


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    write("common", common_package())
    write("loading", loading_package())
    write("cat", cat_package())
    write("effect", effect_package())
    write("main", main_package())
    write("achievement", achievement_package())
    write("shop", shop_package())
