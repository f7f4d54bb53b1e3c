"""The `setting` package: the settings dialog and its language entry."""
from uikit import WHITE, BROWN, BTN9, image, component, ctrl, show, img, graph, text, com, \
    button_item

ROW_W, ROW_H = 560, 96
CARD = "#fff6e6"
CARD_EDGE = "#f3dcb4"
ENTRY_W, ENTRY_H = 258, 60
LIST_COLUMNS, LIST_ROWS, LIST_GAP, LIST_PAD = 2, 4, 8, 16
SWITCH_TIME = 0.15


def card(w, h, radius=24):
    # A row's card: a soft edge under a cream face, as the trophy entries have.
    return [graph("edge", 0, 0, w, h, CARD_EDGE, radius=radius, relations=["size"]),
            graph("bg", 2, 2, w - 4, h - 4, CARD, radius=radius - 2, relations=["size"])]


def switch_button(name, key, art):
    """A whole row that flips one setting: its picture and its switch follow the page of
    "switch" (up = on, down = off); the knob slides across."""
    on, off = show("switch", "up"), show("switch", "down")
    knob_y = (ROW_H - 56) // 2
    return button_item(name, ROW_W, ROW_H, card(ROW_W, ROW_H) + [
        img("iconOn", "ui://setting/%s_on" % art, 12, 6, 84, 84, gears=[on]),
        img("iconOff", "ui://setting/%s_off" % art, 12, 6, 84, 84, gears=[off]),
        text("title", key, 112, 0, 290, ROW_H, size=30, align="left", single=True),
        img("trackOn", "ui://setting/switch_on", 420, (ROW_H - 64) // 2, 120, 64, gears=[on]),
        img("trackOff", "ui://setting/switch_off", 420, (ROW_H - 64) // 2, 120, 64, gears=[off]),
        img("knob", "ui://setting/switch_knob", 480, knob_y, 56, 56, gears=[
            {"type": "xy", "controller": "switch", "tween": True, "duration": SWITCH_TIME,
             "values": {"up": {"x": 480, "y": knob_y}, "down": {"x": 424, "y": knob_y}}}]),
    ], controllers=[ctrl("switch", ["up", "down"])], sound="ui://common/click", down=0.98)


def switch_row(name, switch):
    return component(name, ROW_W, ROW_H, [com("switchBtn", "ui://setting/" + switch, 0, 0)],
                     opaque=False)


def language_entry():
    """One language of the list: its own name, plain ("isSelect" no) or ticked on green."""
    yes, no = show("isSelect", "yes"), show("isSelect", "no")
    return button_item("btn_语言选项", ENTRY_W, ENTRY_H, [
        graph("edgeNo", 0, 0, ENTRY_W, ENTRY_H, "#e6c89a", radius=ENTRY_H // 2, gears=[no]),
        graph("bgNo", 3, 3, ENTRY_W - 6, ENTRY_H - 6, WHITE, radius=ENTRY_H // 2 - 3,
              gears=[no]),
        img("bgYes", "ui://setting/btn_green", 0, 0, ENTRY_W, ENTRY_H, gears=[yes]),
        text("title", "", 20, 0, ENTRY_W - 40, ENTRY_H - 4, size=26, single=True, gears=[no]),
        text("title2", "", 14, 0, ENTRY_W - 66, ENTRY_H - 6, size=26, color=WHITE, outline=2,
             outline_color="#2f6b1a", single=True, gears=[yes]),
        img("check", "ui://setting/ico_check", ENTRY_W - 50, (ENTRY_H - 44) // 2, 40, 40, gears=[yes]),
    ], controllers=[ctrl("isSelect", ["no", "yes"])], sound="ui://common/click", down=0.96)


def language_button():
    """The current language's name; a tap drops the list of languages below the row."""
    shown = show("showList", "show")
    list_w = LIST_COLUMNS * ENTRY_W + (LIST_COLUMNS - 1) * 12
    list_h = LIST_ROWS * ENTRY_H + (LIST_ROWS - 1) * LIST_GAP
    # The button sits at x 270 of its row; the drop-down spans the row's width.
    drop_x, drop_y = -270, 88
    return button_item("LanguageBtn", 270, 80, [
        img("bg", "ui://setting/btn_blue", 0, 0, 270, 80),
        text("title", "", 22, 6, 196, 60, size=28, color=WHITE, outline=2,
             outline_color="#1d4f8a", single=True),
        img("arrow", "ui://setting/ico_chevron", 240, 38, 32, 32, pivot=[0.5, 0.5], anchor=True,
            rotation=90, gears=[{"type": "look", "controller": "showList",
                                 "values": {"show": {"rotation": -90}, "hide": {"rotation": 90}}}]),
        graph("listShade", drop_x, drop_y + 6, ROW_W, list_h + 2 * LIST_PAD, "#8a5a3a44",
              radius=26, touchable=False, gears=[shown]),
        graph("listEdge", drop_x, drop_y, ROW_W, list_h + 2 * LIST_PAD, "#e0a96b", radius=26,
              gears=[shown]),
        graph("listBg", drop_x + 3, drop_y + 3, ROW_W - 6, list_h + 2 * LIST_PAD - 6, "#fff3dd",
              radius=23, gears=[shown]),
        {"type": "list", "name": "list", "x": drop_x + (ROW_W - list_w) // 2,
         "y": drop_y + LIST_PAD, "width": list_w, "height": list_h, "layout": "flowHorizontal",
         "columnCount": LIST_COLUMNS, "lineGap": LIST_GAP, "columnGap": 12,
         "autoResizeItem": False, "defaultItem": "ui://setting/btn_语言选项", "selection": "none",
         "gears": [shown]},
    ], controllers=[ctrl("showList", ["hide", "show"], "hide")], sound="ui://common/click",
        down=1)


def notation_button():
    """The number notation: a tap flips it between the letter units and scientific notation;
    the caption follows the page of "notation"."""
    return button_item("NotationBtn", 270, 80, [
        img("bg", "ui://setting/btn_blue", 0, 0, 270, 80),
        text("letters", "setting_numbers_letters", 14, 6, 242, 60, size=28, color=WHITE,
             outline=2, outline_color="#1d4f8a", single=True, gears=[show("notation", "letters")]),
        text("scientific", "setting_numbers_scientific", 14, 6, 242, 60, size=28, color=WHITE,
             outline=2, outline_color="#1d4f8a", single=True,
             gears=[show("notation", "scientific")]),
    ], controllers=[ctrl("notation", ["letters", "scientific"])], sound="ui://common/click",
        down=0.96)


def link_button():
    """A row that opens a page outside the game: its badge, its caption and a chevron."""
    return button_item("LinkBtn", ROW_W, 80, card(ROW_W, 80, 22) + [
        {"type": "loader", "name": "icon", "url": "", "x": 16, "y": 10, "width": 60,
         "height": 60, "fill": "scale", "align": "center", "vAlign": "middle"},
        text("title", "", 92, 0, 420, 80, size=28, align="left", single=True),
        img("chevron", "ui://setting/ico_chevron", 518, 24, 32, 32, color="#c0956a"),
    ], sound="ui://common/click", down=0.98)


def save_import_dialog():
    """Loading a save code: pasted from the clipboard ("state" paste), then what it holds and
    a last word before it replaces this device's save ("state" confirm)."""
    w, h = 600, 640
    paste, confirm = show("state", "paste"), show("state", "confirm")
    return component("SaveImportDialog", w, h + 40, [
        com("node", "ui://main/DialogNode", 0, 40, w, h, title="save_import_title"),
        text("hint", "save_import_hint", 60, 150, 480, 150, size=28, auto="none",
             gears=[paste]),
        text("errorText", "", 60, 320, 480, 110, size=28, color="#d9434e", auto="none",
             gears=[paste]),
        com("pasteBtn", "ui://common/BtnGreen", 150, 480, 300, 110, title="save_import_paste",
            gears=[paste]),
        text("foundText", "save_import_found", 60, 140, 480, 60, size=28, single=True,
             templateVars=True, gears=[confirm]),
        img("levelIcon", "ui://setting/save", 80, 214, 72, 72, gears=[confirm]),
        text("levelText", "save_import_level", 170, 210, 370, 80, size=34, align="left",
             single=True, templateVars=True, gears=[confirm]),
        img("goldIcon", "ui://setting/gold", 84, 294, 64, 64, gears=[confirm]),
        text("goldText", "", 170, 290, 370, 70, size=34, align="left", single=True,
             gears=[confirm]),
        text("warning", "save_import_warning", 60, 366, 480, 124, size=26, auto="none",
             color="#8a6a50", gears=[confirm]),
        com("okBtn", "ui://common/BtnGreen", 150, 500, 300, 110, title="save_import_replace",
            gears=[confirm]),
    ], controllers=[ctrl("state", ["paste", "confirm"])])


def setting_package():
    items = [
        image("btn_blue", "btn_blue", 240, 100, BTN9),
        image("btn_green", "btn_green", 240, 100, BTN9),
        image("music_on", "btn_round_music_on", 112, 112),
        image("music_off", "btn_round_music_off", 112, 112),
        image("sound_on", "btn_round_sound_on", 112, 112),
        image("sound_off", "btn_round_sound_off", 112, 112),
        image("vibration_on", "btn_round_vibration_on", 112, 112),
        image("vibration_off", "btn_round_vibration_off", 112, 112),
        image("language", "btn_round_language", 112, 112),
        image("test", "btn_round_test", 80, 80),
        image("ico_privacy", "ico_privacy", 64, 64),
        image("ico_terms", "ico_terms", 64, 64),
        image("ico_contact", "ico_contact", 64, 64),
        image("switch_on", "switch_track_on", 120, 64),
        image("switch_off", "switch_track_off", 120, 64),
        image("switch_knob", "switch_knob", 56, 56),
        image("ico_check", "ico_check", 40, 40),
        image("numbers", "btn_round_numbers", 112, 112),
        image("motion_on", "btn_round_motion_on", 112, 112),
        image("motion_off", "btn_round_motion_off", 112, 112),
        image("ico_chevron", "ico_chevron", 32, 32),
        image("save", "btn_round_save", 112, 112),
        image("gold", "ico_gold", 64, 64),
        switch_button("MusicSwitch", "setting_music", "music"),
        switch_button("SoundSwitch", "setting_sound", "sound"),
        switch_button("ShockSwitch", "setting_vibration", "vibration"),
        switch_row("MusicRow", "MusicSwitch"),
        switch_row("SoundRow", "SoundSwitch"),
        switch_row("ShockRow", "ShockSwitch"),
        switch_button("MotionSwitch", "setting_reduce_motion", "motion"),
        switch_row("MotionRow", "MotionSwitch"),
        notation_button(),
        component("NotationRow", ROW_W, ROW_H, card(ROW_W, ROW_H) + [
            img("icon", "ui://setting/numbers", 12, 6, 84, 84),
            text("title", "setting_numbers", 112, 0, 150, ROW_H, size=30, align="left",
                 single=True),
            com("notationBtn", "ui://setting/NotationBtn", 270, 8),
        ], opaque=False),
        # The save row: the save as a code on the clipboard, and back from one.
        component("SaveRow", ROW_W, ROW_H, card(ROW_W, ROW_H) + [
            img("icon", "ui://setting/save", 12, 6, 84, 84),
            text("title", "setting_save", 112, 0, 136, ROW_H, size=30, align="left",
                 single=True),
            com("exportBtn", "ui://common/BtnBlue", 252, 12, 148, 72,
                title="setting_save_export"),
            com("importBtn", "ui://common/BtnGreen", 406, 12, 142, 72,
                title="setting_save_import"),
        ], opaque=False),
        save_import_dialog(),
        language_entry(),
        language_button(),
        component("LanguageRow", ROW_W, ROW_H, card(ROW_W, ROW_H) + [
            img("icon", "ui://setting/language", 12, 6, 84, 84),
            text("title", "setting_language", 112, 0, 150, ROW_H, size=30, align="left",
                 single=True),
            com("languageBtn", "ui://setting/LanguageBtn", 270, 8),
        ], opaque=False),
        link_button(),
        button_item("TestBtn", 80, 80, [img("icon", "ui://setting/test", 0, 0, 80, 80)],
                    sound="ui://common/click", down=0.9),
    ]
    x = 40
    rows = [("bgMusicLabel", "MusicRow"), ("soundLabel", "SoundRow"), ("shockLabel", "ShockRow"),
            ("motionLabel", "MotionRow"), ("notationLabel", "NotationRow"),
            ("saveLabel", "SaveRow"), ("languageLabel", "LanguageRow")]
    children = [com("node", "ui://main/DialogNode", 0, 40, 640, 1116, title="setting_title")]
    y = 116
    placed = []
    for name, row in rows:
        placed.append(com(name, "ui://setting/" + row, x, y))
        y += ROW_H + 8
    y += 8
    for name, key, icon in [("privacyBtn", "setting_privacy", "ico_privacy"),
                            ("termsBtn", "setting_terms", "ico_terms"),
                            ("contactBtn", "setting_contact", "ico_contact")]:
        children.append(com(name, "ui://setting/LinkBtn", x, y, title=key,
                            icon="ui://setting/" + icon))
        y += 80 + 8
    # The language list drops over the links: its row comes above them.
    language = placed.pop()
    language["sortingOrder"] = 1
    children[1:1] = placed
    children.append(language)
    # The testers' tools, opposite the close button (test mode only).
    children.append(com("testBtn", "ui://setting/TestBtn", 30, 16, visible=False))
    items.append(component("设置界面", 640, 1156, children))
    return items
