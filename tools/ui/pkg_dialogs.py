"""The dialogs of the `main` package and the guide page, with their shared parts."""
import game_facts
from uikit import (WHITE, component, ctrl, show, img, graph, text, loader, com, pill, spin, pulse,
                   button_item)


# ================================================================== main: dialogs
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


# ================================================================== main: guide
# One tip page per step, two for the closing message (GuideSteps::TipPage).
GUIDE_PAGES = game_facts.guide_tip_pages()


def guide():
    # The bubble (nine-sliced) is wide enough for the longest tips in three lines. The screen
    # puts it above the element, or below when there is no room above, and shows the tail on
    # that side (tailDown under the bubble, tailUp over it), slid along the edge to point at
    # the element; the closing message points at nothing and shows neither.
    tips = [img("bg", "ui://main/tip_bg", 0, 0, 400, 124),
            img("tailDown", "ui://main/tip_tail", 176, 112, 48, 34),
            img("tailUp", "ui://main/tip_tail", 176, -22, 48, 34, flip="vertical",
                visible=False)]
    for page in GUIDE_PAGES:
        tips.append(text("tip" + page, "guide_" + page, 24, 12, 352, 100, size=22, auto="none",
                         gears=[show("guide", page)]))
    return [
        component("GuideTips", 400, 124, tips, opaque=False,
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
