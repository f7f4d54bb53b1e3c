"""The online reward dialog of the `main` package and its chest picture."""
from uikit import WHITE, component, image, img, text, com, spin
from pkg_dialogs import glow


def online_items():
    return [
        image("online_chest", "online_chest", 200, 200),
        component("弹窗-在线奖励", 600, 680, [
            # The closing button of the frame is "node.closeBtn".
            com("node", "ui://main/DialogNode", 0, 40, 600, 640, title="online_title"),
            text("desc", "online_desc", 60, 110, 480, 76, size=24, auto="none"),
            glow(300, 276, 280),
            img("chest", "ui://main/online_chest", 210, 186, 180, 180),
            text("rewardText", "online_reward", 60, 366, 480, 70, size=48, color="#2e8b2e",
                 outline=3, outline_color=WHITE, single=True, templateVars=True),
            com("Cashbalance", "ui://main/CashBalance", 110, 446),
            com("okBtn", "ui://common/BtnGreen", 180, 544, title="common_claim"),
        ], transitions=[spin("glow")]),
    ]
