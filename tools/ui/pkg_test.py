"""The test tools' items of the `common` package: the test screen `测试界面弹窗`, the text
entry `测试输入界面弹窗` and their button `测试按钮`, which is also the main screen's language
strip (centred on the bottom edge, its title raised by the screen into the upper half)."""
from uikit import BROWN, WHITE, image, component, img, graph, text, com, button_item

BTN_W, BTN_H = 206, 60
# Three columns of fifteen rows hold the 45 buttons without scrolling.
COLUMNS, COLUMN_GAP, LINE_GAP = 3, 11, 10
LIST_W = COLUMNS * BTN_W + (COLUMNS - 1) * COLUMN_GAP
LIST_H = 15 * BTN_H + 14 * LINE_GAP
CENTRED = ["center-center", "middle-middle"]


def ribbon_title(key, y):
    return [img("ribbon", "ui://common/test_ribbon", 80, y, 560, 120, relations=CENTRED),
            text("title", key, 170, y + 22, 380, 62, size=36, color=WHITE, outline=3,
                 outline_color="#8a3a10", single=True, relations=CENTRED)]


def test_items():
    items = [image("test_ribbon", "dialog_ribbon", 560, 120, [100, 0, 360, 120])]
    # Dark, so the titles' test colours (yellow, green, magenta, red) read well on it.
    items.append(button_item("测试按钮", BTN_W, BTN_H, [
        graph("bg", 0, 0, BTN_W, BTN_H, "#2e1a0cee", radius=16, relations=["size"]),
        # Regular weight: the longest titles ("Redeem Country: US") keep a readable size.
        text("title", "", 4, 0, BTN_W - 8, BTN_H, size=22, color=WHITE, bold=False,
             single=True, relations=["size"]),
    ], sound="ui://common/click"))
    list_x, list_y = (720 - LIST_W) // 2, 176
    items.append(component("测试界面弹窗", 720, 1280, [
        img("bg", "ui://common/panel", 16, 100, 688, 1148, relations=["size"]),
        *ribbon_title("test_title", 50),
        {"type": "list", "name": "list", "x": list_x, "y": list_y, "width": LIST_W,
         "height": LIST_H, "layout": "flowHorizontal", "columnCount": COLUMNS,
         "columnGap": COLUMN_GAP, "lineGap": LINE_GAP, "scroll": "vertical",
         "selection": "none", "relations": ["size"]},
        com("closeBtn", "ui://common/BtnClose", 624, 76, relations=["right-right"]),
    ], opaque=False))
    items.append(component("测试输入界面弹窗", 720, 1280, [
        img("bg", "ui://common/panel", 60, 400, 600, 480, relations=CENTRED),
        *ribbon_title("test_country_title", 360),
        com("closeBtn", "ui://common/BtnClose", 590, 376, relations=CENTRED),
        text("hint", "test_country_hint", 100, 490, 520, 110, size=24, auto="none",
             relations=CENTRED),
        graph("inputFrame", 200, 620, 320, 96, "#7a4a22", radius=24, relations=CENTRED),
        graph("inputBox", 206, 626, 308, 84, "#fff8ec", radius=20, relations=CENTRED),
        {"type": "input", "name": "input", "x": 216, "y": 632, "width": 288, "height": 72,
         "text": "", "fontSize": 40, "color": BROWN, "bold": True, "align": "center",
         "vAlign": "middle", "singleLine": True, "maxLength": 2, "restrict": "A-Za-z",
         "relations": CENTRED},
        com("ok", "ui://common/BtnGreen", 240, 748, 240, 100, title="test_ok",
            relations=CENTRED),
    ], opaque=False))
    return items
