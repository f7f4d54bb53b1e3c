"""The UFO's dialog in the `main` package; the flying UFO itself (`Ufo`) is in pkg_main."""
from uikit import WHITE, component, ctrl, show, image, img, text, com, spin, button_item


def ufo_items():
    # The claim button: a video claim, or green without the play badge for the free one.
    video_btn = button_item("UfoVideoBtn", 250, 100, [
        img("bgVideo", "ui://main/btn_purple", 0, 0, 250, 100, gears=[show("isFree", "video")]),
        img("bgFree", "ui://main/btn_green", 0, 0, 250, 100, gears=[show("isFree", "free")]),
        img("icon", "ui://main/ico_video", 22, 26, 48, 48, gears=[show("isFree", "video")]),
        text("title", "", 74, 14, 160, 66, size=32, color=WHITE, outline=3,
             outline_color="#4b1f7a", single=True, gears=[
                 {"type": "xy", "controller": "isFree", "values": {"free": {"x": 30, "y": 14}}},
                 {"type": "size", "controller": "isFree",
                  "values": {"free": {"width": 190, "height": 66}}}]),
    ], controllers=[ctrl("isFree", ["video", "free"])], sound="ui://common/click")
    dialog = component("弹窗-UFO", 600, 640, [
        com("node", "ui://main/DialogNode", 0, 40, 600, 600, title="ufo_title"),
        text("desc", "ufo_desc", 60, 110, 480, 70, size=24, auto="none", lineSpacing=0),
        img("glow", "ui://main/glow", 300, 270, 260, 260, pivot=[0.5, 0.5], anchor=True,
            alpha=0.9),
        img("icon", "ui://main/ufo", 200, 190, 200, 160),
        text("rewardText", "ufo_reward", 60, 370, 480, 56, size=34, color="#2e8b2e",
             single=True, templateVars=True),
        com("Cashbalance", "ui://main/CashBalance", 110, 440),
        com("videoBtn", "ui://main/UfoVideoBtn", 175, 520, title="common_claim"),
    ], transitions=[spin("glow")])
    return [image("ufo_glow", "ufo_glow", 200, 160), video_btn, dialog]
