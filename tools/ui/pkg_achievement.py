"""The `achievement` package: the achievements dialog."""
from uikit import WHITE, BTN9, image, component, ctrl, show, img, graph, text, com, button_item


# ================================================================== achievement
LV_PAGES = ["lv%d" % i for i in range(6)]
STAR_COUNT, STAR_SIZE, STAR_GAP = 3, 28, 4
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
    # One star a level: every achievement has three.
    stars = []
    for i in range(1, STAR_COUNT + 1):
        x = (i - 1) * (STAR_SIZE + STAR_GAP)
        stars.append(img("full%d" % i, "ui://achievement/star_full", x, 0, STAR_SIZE, STAR_SIZE,
                         gears=[show("lv", *LV_PAGES[i:])]))
        stars.append(img("empty%d" % i, "ui://achievement/star_empty", x, 0, STAR_SIZE, STAR_SIZE,
                         gears=[show("lv", *LV_PAGES[:i])]))
    stars_width = STAR_COUNT * STAR_SIZE + (STAR_COUNT - 1) * STAR_GAP
    items.append(component("Stars", stars_width, STAR_SIZE, stars, opaque=False,
                           controllers=[ctrl("lv", LV_PAGES)]))
    gold_kind = show("type", *LV_PAGES)
    # The medal with its stars below on the left; the title has the band beside it to
    # itself, room for three lines in the longer languages, so a wrapped title never comes
    # near the stars; the progress bar runs along the bottom.
    medal_x, medal_y = 14, 12
    items.append(component("AchieveNode", 580, 170, [
        graph("bg", 0, 0, 580, 170, "#fff6e6", radius=24, relations=["width"]),
        graph("medalBack", medal_x, medal_y, 100, 100, "#f3dcb4", shape="ellipse"),
        com("medal", "ui://achievement/Medal", medal_x, medal_y, gears=[gold_kind]),
        img("videoIcon", "ui://achievement/ico_video", medal_x + 20, medal_y + 20, 60, 60,
            gears=[show("type", "ad")]),
        com("lvNode", "ui://achievement/Stars", medal_x + (100 - stars_width) // 2, 126,
            gears=[gold_kind]),
        text("title", "", 128, 10, 278, 100, size=22, align="left", auto="none", lineSpacing=0,
             templateVars=True),
        com("progressBar", "ui://achievement/ProgressBar", 128, 120),
        text("progressText", "", 128, 120, 280, 36, size=20, color=WHITE, outline=2,
             single=True),
        com("claimBtn", "ui://achievement/ClaimBtn", 410, 37, gears=[gold_kind]),
        com("adClaimBtn", "ui://achievement/AdClaimBtn", 410, 37, gears=[show("type", "ad")]),
    ], controllers=[ctrl("type", ["ad"] + LV_PAGES, "lv0")]))
    items.append(component("弹窗-成就", 640, 1040, [
        com("node", "ui://main/DialogNode", 0, 40, 640, 1000, title="achieve_title"),
        {"type": "list", "name": "list", "x": 30, "y": 126, "width": 580, "height": 880,
         "layout": "column", "lineGap": 12, "scroll": "vertical",
         "defaultItem": "ui://achievement/AchieveNode", "selection": "none"},
    ]))
    return items
