"""The `task` package: the daily tasks dialog, one row a task."""
from uikit import WHITE, BTN9, image, component, ctrl, show, img, graph, text, com, loader, \
    button_item

STATES = ["undo", "complete", "done"]
ICONS = ["task_login", "task_buy", "task_merge", "task_collect", "task_box", "task_video"]


def claim_button():
    # Grey while counting, green to claim; once claimed the amount stays, in green on a pale
    # face, beside a tick.
    return button_item("ClaimBtn", 170, 90, [
        img("bgOff", "ui://task/btn_grey", 0, 0, 170, 90, gears=[show("state", "undo")]),
        img("bgOn", "ui://task/btn_green", 0, 0, 170, 90, gears=[show("state", "complete")]),
        graph("bgDone", 4, 8, 162, 74, "#e6f5dc", radius=20, gears=[show("state", "done")]),
        img("icon", "ui://task/ico_gold", 8, 24, 40, 40, gears=[show("state", "undo", "complete")]),
        img("doneIcon", "ui://task/ico_check", 8, 25, 40, 40, gears=[show("state", "done")]),
        text("title", "", 50, 10, 112, 70, size=26, color=WHITE, outline=2,
             outline_color="#2f6b1a", auto="shrink", single=True,
             gears=[show("state", "undo", "complete")]),
        text("doneTitle", "", 50, 10, 112, 70, size=26, color="#2e8b2e", auto="shrink",
             single=True, gears=[show("state", "done")]),
    ], controllers=[ctrl("state", STATES)], sound="ui://common/click")


def task_package():
    items = [
        image("btn_green", "btn_green", 240, 100, BTN9),
        image("btn_grey", "btn_grey", 240, 100, BTN9),
        image("ico_gold", "ico_gold", 64, 64),
        image("ico_check", "ico_check", 40, 40),
        image("bar_bg", "bar_bg", 400, 36, [18, 17, 364, 2]),
        image("bar_fill", "bar_fill", 400, 36, [18, 17, 364, 2]),
    ] + [image(name, name, 64, 64) for name in ICONS]
    items.append(claim_button())
    items.append(component("ProgressBar", 260, 34, [
        img("bg", "ui://task/bar_bg", 0, 0, 260, 34),
        img("bar", "ui://task/bar_fill", 0, 0, 260, 34),
    ], extension="progress", progress={"max": 100, "value": 0}))
    # Six rows fit the list without scrolling. The icon on the left, the title over the progress bar in the middle, the claim button
    # on the right; the title has two lines for the longer languages.
    items.append(component("TaskContainer", 580, 134, [
        graph("iconBack", 14, 23, 88, 88, "#f3dcb4", shape="ellipse"),
        loader("icon", "ui://task/task_login", 22, 31, 72, 72),
        text("title", "", 114, 6, 276, 72, size=22, align="left", auto="none", lineSpacing=0,
             templateVars=True),
        com("progressBar", "ui://task/ProgressBar", 114, 86),
        text("progressText", "", 114, 86, 260, 34, size=20, color=WHITE, outline=2,
             single=True),
        com("claimBtn", "ui://task/ClaimBtn", 398, 22),
    ], opaque=False))
    items.append(component("TaskNode", 580, 134, [
        graph("bg", 0, 0, 580, 134, "#fff6e6", radius=24, gears=[show("state", "undo",
                                                                       "complete")]),
        graph("bgDone", 0, 0, 580, 134, "#f1eadc", radius=24, gears=[show("state", "done")]),
        com("container", "ui://task/TaskContainer", 0, 0),
    ], controllers=[ctrl("state", STATES)]))
    items.append(component("弹窗-每日任务", 640, 1040, [
        com("node", "ui://main/DialogNode", 0, 40, 640, 1000, title="task_title"),
        {"type": "list", "name": "list", "x": 30, "y": 126, "width": 580, "height": 880,
         "layout": "column", "lineGap": 12, "scroll": "vertical",
         "defaultItem": "ui://task/TaskNode", "selection": "none"},
    ]))
    return items
