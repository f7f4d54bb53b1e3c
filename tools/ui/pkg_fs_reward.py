"""Items of the sweepstakes package `fs_real` for the reward side: the reward screen, the
redeem screen of the gold prize, the chip screen of the board with its prize row, the prize
detail with its paged pictures, and the pieces of the chip fly-in (banner, "+" text, chip).

Prize pictures are the package's "prize_N" and "chip_N" items, set by the screens at run
time; every loader here is empty in the package and the layouts read well without a picture.
Names of this module's own pictures start with "rw_" so they never meet the other items of
the package."""
from uikit import (WHITE, BTN9, image, component, ctrl, show, img, graph, text, loader, com,
                   button_item, spin)

PKG = "ui://fs_real/"
CREAM = "#fff6e6"
EDGE = "#f3dcb4"
PURPLE_OUTLINE = "#4b1f7a"
BAR9 = [18, 17, 364, 2]


def src(name):
    return PKG + name


def pictures():
    return [
        image("rw_panel", "dialog_panel", 600, 720, [64, 64, 472, 592]),
        image("rw_ribbon", "dialog_ribbon", 560, 120, [100, 0, 360, 120]),
        image("rw_glow", "effect_levelup", 256, 256),
        image("rw_frame", "sw_piece_frame", 220, 220),
        image("rw_banner", "sw_banner", 460, 120, [60, 0, 340, 120]),
        image("rw_window", "sw_banner_window", 116, 116),
        image("rw_arrow", "sw_page_arrow", 64, 96),
        image("rw_free", "sw_free_badge", 64, 64),
        image("rw_video", "ico_video", 48, 48),
        image("rw_gold", "ico_gold", 64, 64),
        image("rw_bar_bg", "bar_bg", 400, 36, BAR9),
        image("rw_bar_fill", "bar_fill", 400, 36, BAR9),
        image("rw_btn_green", "btn_green", 240, 100, BTN9),
        image("rw_btn_purple", "btn_purple", 240, 100, BTN9),
        # The sounds "普通中奖_1" and "碎片弹窗_1" these screens play are the package's own
        # (pkg_fs_real.py).
    ]


def bar(name, w, h, label, size, inset=8):
    # A progress bar whose label child the screens write ("title" or "text").
    return component(name, w, h, [
        img("bg", src("rw_bar_bg"), 0, 0, w, h, relations=["size"]),
        img("bar", src("rw_bar_fill"), 0, 0, w, h),
        text(label, "", inset, 0, w - 2 * inset, h, size=size, color=WHITE, outline=2,
             outline_color=PURPLE_OUTLINE, single=True, relations=["size"]),
    ], extension="progress", progress={"max": 100, "value": 0})


def prize_picture(x, y, size, chip=True):
    # The prize on its jigsaw frame, its chip picture as a badge at the lower right.
    inner = size * 0.8
    off = (size - inner) / 2
    parts = [img("frame", src("rw_frame"), x, y, size, size),
             loader("icon", "", x + off, y + off, inner, inner)]
    if chip:
        parts.append(loader("iconChip", "", x + size * 0.58, y + size * 0.58, size * 0.45,
                            size * 0.45))
    return parts


def prize_chip():
    # One flying chip: the prize and its chip picture, centred on its pivot.
    return component("PrizeChip", 100, 100, [
        loader("icon", "", 10, 10, 80, 80),
        loader("iconChip", "", 46, 46, 50, 50),
    ], opaque=False)


def float_word():
    return component("FloatWord", 200, 60, [
        text("title", "", 0, 0, 200, 60, size=40, color="#ffe14a", outline=3,
             outline_color=PURPLE_OUTLINE, single=True),
    ], opaque=False)


def chip_banner():
    # Slides in from the left edge. The global fly-in puts it at y 627 and flies the chips to
    # (226, 734): the middle of its window.
    return component("碎片获得", 460, 170, [
        img("bg", src("rw_banner"), 0, 47, 460, 120),
        text("label", "sw_banner_chips", 26, 67, 150, 80, size=30, color=WHITE, outline=3,
             outline_color=PURPLE_OUTLINE, single=True),
        img("window", src("rw_window"), 168, 49, 116, 116),
        com("iconNode", src("BannerIcon"), 178, 59),
        text("title", "", 290, 67, 150, 80, size=44, color=WHITE, outline=3,
             outline_color=PURPLE_OUTLINE, single=True),
    ], opaque=False)


def banner_icon():
    return component("BannerIcon", 96, 96, [
        loader("loader", src("PrizeChip"), 0, 0, 96, 96),
    ], opaque=False)


def reward_dialog():
    return component("PrizeRewardDialog", 600, 720, [
        img("panel", src("rw_panel"), 0, 60, 600, 660),
        img("ribbon", src("rw_ribbon"), 20, 10, 560, 120),
        text("header", "sw_reward_title", 90, 24, 420, 70, size=38, color=WHITE, outline=3,
             outline_color="#8a4208", single=True),
        img("glow", src("rw_glow"), 300, 300, 320, 320, pivot=[0.5, 0.5], anchor=True,
            alpha=0.85),
        *prize_picture(190, 190, 220),
        text("title", "", 40, 430, 520, 110, size=36, auto="shrink", lineSpacing=0),
        com("m_btnClaim", "ui://common/BtnGreen", 180, 580, 240, 100, title="common_claim"),
    ], transitions=[spin("glow")])


def redeem_dialog():
    return component("PrizeRedeemDialog", 600, 760, [
        img("panel", src("rw_panel"), 0, 60, 600, 700),
        img("ribbon", src("rw_ribbon"), 20, 10, 560, 120),
        text("header", "sw_redeem_title", 90, 24, 420, 70, size=38, color=WHITE, outline=3,
             outline_color="#8a4208", single=True),
        com("m_btnClose", "ui://common/BtnClose", 510, 80),
        *prize_picture(200, 160, 200, chip=False),
        text("title", "", 60, 370, 480, 60, size=34, single=True),
        text("desc", "sw_redeem_desc", 50, 430, 500, 100, size=26, auto="none",
             lineSpacing=2, bold=False),
        graph("goldBack", 110, 540, 380, 64, "#3a1f0e33", radius=32),
        img("goldIcon", src("rw_gold"), 120, 540, 64, 64),
        text("goldText", "", 190, 540, 290, 64, size=36, color="#c0602a", single=True),
        com("m_btnClaim", "ui://common/BtnGreen", 180, 630, 240, 100, title="sw_redeem_claim"),
    ])


def chip_video_btn():
    # "free": green with the star; "no": purple with the play badge.
    return button_item("SwChipVideoBtn", 340, 110, [
        img("bgFree", src("rw_btn_green"), 0, 0, 340, 110, gears=[show("isFree", "free")]),
        img("bgVideo", src("rw_btn_purple"), 0, 0, 340, 110, gears=[show("isFree", "no")]),
        img("badgeFree", src("rw_free"), 20, 23, 64, 64, gears=[show("isFree", "free")]),
        img("badgeVideo", src("rw_video"), 28, 31, 48, 48, gears=[show("isFree", "no")]),
        text("titleFree", "sw_chip_free", 92, 16, 228, 78, size=32, color=WHITE, outline=3,
             outline_color="#2f6b1a", single=True, gears=[show("isFree", "free")]),
        text("titleVideo", "common_claim", 92, 16, 228, 78, size=34, color=WHITE, outline=3,
             outline_color=PURPLE_OUTLINE, single=True, gears=[show("isFree", "no")]),
    ], controllers=[ctrl("isFree", ["free", "no"], "free")], sound="ui://common/click")


def chip_list_item():
    return component("新实物弹窗-底部item", 116, 150, [
        graph("edge", 0, 0, 116, 150, EDGE, radius=18),
        graph("back", 3, 3, 110, 144, CREAM, radius=16),
        loader("icon", "", 16, 10, 84, 84),
        com("bar", src("SwItemBar"), 4, 108),
    ], opaque=False)


def chip_node():
    # The panel and its close button; the screen's own children lie over it.
    return component("SwChipNode", 660, 1000, [
        img("panel", src("rw_panel"), 0, 60, 660, 940, relations=["size"]),
        img("ribbon", src("rw_ribbon"), 30, 10, 600, 120),
        text("header", "sw_chip_title", 100, 24, 460, 70, size=34, color=WHITE, outline=3,
             outline_color="#8a4208", single=True),
        com("closeBtn", "ui://common/BtnClose", 570, 76),
    ], opaque=False)


def chip_dialog():
    mid = ["center-center", "middle-middle"]
    return component("SwChipDialog", 720, 1280, [
        graph("shade", 0, 0, 720, 1280, "#1e0f2ecc", relations=["size"]),
        com("node", src("SwChipNode"), 30, 130, relations=mid),
        img("glow", src("rw_glow"), 360, 440, 340, 340, pivot=[0.5, 0.5], anchor=True,
            alpha=0.85, relations=mid),
        img("frame", src("rw_frame"), 240, 320, 240, 240, relations=mid),
        loader("icon", "", 264, 344, 192, 192, relations=mid),
        loader("iconChip", "", 380, 460, 110, 110, relations=mid),
        text("name", "", 80, 580, 560, 100, size=36, lineSpacing=0, relations=mid),
        com("bar", src("SwChipBar"), 140, 690, relations=mid),
        text("listTitle", "sw_chip_list", 80, 756, 560, 40, size=26, color="#8a6a50",
             single=True, relations=mid),
        {"type": "list", "name": "list", "x": 60, "y": 800, "width": 600, "height": 150,
         "layout": "row", "columnGap": 5, "scroll": "horizontal",
         "defaultItem": src("新实物弹窗-底部item"), "selection": "none", "relations": mid},
        com("videoBtn", src("SwChipVideoBtn"), 190, 980, relations=mid),
    ])


def tab_strip(name, count):
    dots = []
    for i in range(1, count + 1):
        x = (i - 1) * 40
        dots.append(graph("dot%d" % i, x, 0, 24, 24, "#d8c2ee", shape="ellipse", gears=[
            {"type": "color", "controller": "tab", "values": {"tab%d" % i: "#8a3fd1"}}]))
    return component(name, count * 40 - 16, 24, dots,
                     controllers=[ctrl("tab", ["tab%d" % i for i in range(1, count + 1)])],
                     opaque=False)


def info_dialog():
    icons = [loader("icon%d" % i, "", 90, 260, 460, 380, gears=[show("icon", "icon%d" % i)])
             for i in (1, 2, 3)]
    return component("PrizeInfoDialog", 640, 1000, [
        img("panel", src("rw_panel"), 0, 40, 640, 960),
        com("m_btnClose", "ui://common/BtnClose", 550, 56),
        text("title", "", 80, 120, 480, 110, size=38, lineSpacing=0),
        graph("photoEdge", 60, 246, 520, 408, EDGE, radius=28),
        graph("photoBack", 66, 252, 508, 396, CREAM, radius=24),
        *icons,
        img("arrowLeft", src("rw_arrow"), 24, 402, 64, 96, flip="horizontal",
            gears=[show("arrow", "mid", "left")]),
        img("arrowRight", src("rw_arrow"), 552, 402, 64, 96,
            gears=[show("arrow", "right", "mid")]),
        com("tabNode2", src("SwTab2"), 288, 676, gears=[show("tabCount", "tab2")]),
        com("tabNode3", src("SwTab3"), 268, 676, gears=[show("tabCount", "tab3")]),
        com("bar", src("SwInfoBar"), 120, 730),
        text("desc", "sw_info_desc", 60, 800, 520, 90, size=26, auto="none", lineSpacing=2,
             bold=False),
        text("swipeHint", "sw_info_swipe", 60, 896, 520, 50, size=24, color="#8a3fd1",
             single=True, gears=[show("tabCount", "tab2", "tab3")]),
    ], controllers=[ctrl("icon", ["icon1", "icon2", "icon3"]),
                    ctrl("arrow", ["hide", "right", "mid", "left"]),
                    ctrl("tabCount", ["tab1", "tab2", "tab3"])])


def fs_reward_items():
    return pictures() + [
        bar("SwChipBar", 440, 48, "text", 26),
        bar("SwItemBar", 108, 32, "text", 18, inset=3),
        bar("SwInfoBar", 400, 48, "title", 26),
        prize_chip(), float_word(), banner_icon(), chip_banner(),
        reward_dialog(), redeem_dialog(),
        chip_video_btn(), chip_list_item(), chip_node(), chip_dialog(),
        tab_strip("SwTab2", 2), tab_strip("SwTab3", 3), info_dialog(),
    ]
