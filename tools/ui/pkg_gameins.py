"""The `gameIns` package: the rules page. A full-screen page with the title bar on top, the
close button at the bottom and between them one scrolled item holding the list of sections:
the general rules (a card per topic) and, while the prize event is on, its three sections
with their tables of chances. The screen fills the tables and sets the numbers of the texts."""
from uikit import WHITE, BROWN, image, component, ctrl, img, graph, text, com

W, H = 720, 1280
TOP_H = 112  # the title bar; the screen makes it taller by the notch
BOTTOM_H = 128  # the strip with the close button
SECTION_W = 672
CARD_GAP = 14
TEXT_X = 140  # the texts of a card, right of its picture
TEXT_W = SECTION_W - TEXT_X - 24
HEAD_H = 104
ROW_H = 66
TABLE_HEAD_H = 56
FRAME = 6  # the table's frame around its rows

CARD_FILL, CARD_SHADE, BADGE_FILL = "#fffaf0", "#ecc79a", "#fde7c4"
HEAD_COLOUR, BODY_COLOUR = "#c0602a", BROWN
ROW_FILLS = {"1": "#fffaf0", "2": "#fdebd0"}
TABLE_FRAME, TABLE_HEAD = "#e0a862", "#c98a4b"

# The general rules, in reading order: name, picture (art name, native size) and the height
# of the card, which fits the longest of the eight languages.
TOPICS = [
    ("buy", "shop_cat_04", 200, 196),
    ("merge", "cat_05", 200, 196),
    ("move", "recycle", 160, 196),
    ("gold", "ico_gold", 64, 196),
    ("free", "ico_clock", 64, 196),
    ("box", "nest_box", 160, 196),
    ("nest", "nest_plus", 160, 196),
    ("auto", "ico_auto_merge", 96, 164),
    ("x2", "ico_double_gold", 96, 136),
    ("away", "ins_offline", 96, 170),
    ("shop", "btn_round_shop", 112, 164),
    ("task", "btn_round_tasks", 112, 196),
    ("trophy", "btn_round_achievements", 112, 196),
]
# Texts whose numbers the screen sets (they have {name=} variables).
VAR_TOPICS = {"free", "box", "nest", "auto", "x2", "away", "shop"}
INTRO_H = 112
# The prize event's sections: name, picture, the height of its text card.
LUCKY_CARD_H, BUBBLE_CARD_H, SPIN_CARD_H = 316, 188, 284
PRIZES = 11


def src(name):
    return "ui://gameIns/" + name


def section_head(key):
    return com("head", src("SectionHead"), 0, 0, title=key)


def card(prefix, picture, y, h, head_key, text_key, templated=False):
    """A rounded card: the picture on its badge at the left, the heading and the text beside.
    Without a heading the text takes the card's full height, centred in it."""
    badge = 104
    by = y + min(22, (h - badge) // 2)
    children = [
        graph(prefix + "Shade", 0, y + 4, SECTION_W, h, CARD_SHADE, radius=28),
        graph(prefix + "Card", 0, y, SECTION_W, h, CARD_FILL, radius=28),
        graph(prefix + "Badge", 18, by, badge, badge, BADGE_FILL, shape="ellipse"),
        img(prefix + "Icon", src(picture), 26, by + 8, 88, 88),
    ]
    body_y, v_align = y + 14, "middle"
    if head_key:
        children.append(text(prefix + "Head", head_key, TEXT_X, y + 12, TEXT_W, 38, size=28,
                             color=HEAD_COLOUR, align="left", single=True))
        body_y, v_align = y + 54, "top"
    children.append(text(prefix + "Text", text_key, TEXT_X, body_y, TEXT_W, y + h - 12 - body_y,
                         size=22, color=BODY_COLOUR, align="left", v=v_align, auto="none",
                         bold=False, lineSpacing=2, **({"templateVars": True} if templated else {})))
    return children


def common_section():
    children = [
        section_head("gameins_rules_head"),
        # The spec's "text1": the page's opening line.
        text("text1", "gameins_intro", 24, HEAD_H + 8, SECTION_W - 48, INTRO_H, size=24,
             color=HEAD_COLOUR, auto="none", lineSpacing=2),
    ]
    y = HEAD_H + 8 + INTRO_H + 12
    for name, picture, _size, h in TOPICS:
        children += card(name, picture, y, h, "gameins_%s_head" % name,
                         "gameins_%s_text" % name, templated=name in VAR_TOPICS)
        y += h + CARD_GAP
    return component("Rule_Common", SECTION_W, y + 4, children, opaque=False)


def odds_table(y, columns, row_item):
    """The frame, the header row of the column titles and the list the screen fills."""
    height = FRAME * 2 + TABLE_HEAD_H + PRIZES * ROW_H
    children = [
        graph("tableFrame", 0, y, SECTION_W, height, TABLE_FRAME, radius=24),
        graph("tableHead", FRAME, y + FRAME, SECTION_W - 2 * FRAME, TABLE_HEAD_H, TABLE_HEAD,
              radius=18),
    ]
    for i, (name, key, x, w) in enumerate(columns):
        # The prize column's title stands over the names, the others over their numbers.
        children.append(text(name, key, FRAME + x, y + FRAME + 6, w, TABLE_HEAD_H - 12, size=24,
                             color=WHITE, outline=2, outline_color="#7a4a22", single=True,
                             align="left" if i == 0 else "center"))
    children.append({"type": "list", "name": "list", "x": FRAME,
                     "y": y + FRAME + TABLE_HEAD_H, "width": SECTION_W - 2 * FRAME,
                     "height": PRIZES * ROW_H, "layout": "column", "lineGap": 0,
                     "defaultItem": src(row_item), "selection": "none"})
    return children, height


# Column places of the two tables, in a row.
BUBBLE_COLUMNS = [("colPrize", "gameins_col_prize", 18, 400),
                  ("colChance", "gameins_col_chance", 420, 222)]
SPIN_COLUMNS = [("colPrize", "gameins_col_prize", 18, 290),
                ("colFirst", "gameins_col_first", 312, 170),
                ("colLater", "gameins_col_later", 484, 170)]


def event_section(name, head_key, picture, text_key, card_h, columns=None, row_item=None):
    children = [section_head(head_key)]
    y = HEAD_H + 8
    children += card("rule", picture, y, card_h, None, text_key, templated=True)
    y += card_h + CARD_GAP + 4
    if columns:
        table, height = odds_table(y, columns, row_item)
        children += table
        y += height
    return component(name, SECTION_W, y + 8, children, opaque=False)


def odds_row(name, columns):
    """One prize of a table: its name and its chances, on the colour of its place."""
    w = SECTION_W - 2 * FRAME
    children = [graph("bg", 0, 0, w, ROW_H, ROW_FILLS["1"],
                      gears=[{"type": "color", "controller": "color", "values": ROW_FILLS}])]
    for i, (_n, _k, x, cw) in enumerate(columns):
        if i == 0:
            # Long prize names carry their own line break.
            children.append(text("title1", "", x, 2, cw, ROW_H - 4, size=22, color=BODY_COLOUR,
                                 align="left", lineSpacing=0))
        else:
            children.append(text("title%d" % (i + 1), "", x, 0, cw, ROW_H, size=24,
                                 color=HEAD_COLOUR, single=True))
    return component(name, w, ROW_H, children, controllers=[ctrl("color", ["1", "2"])],
                     opaque=False)


def gameins_package():
    pictures = {picture: size for _n, picture, size, _h in TOPICS}
    pictures.update({"sw_chip": 120, "ins_bubble": 96, "ins_wheel": 96})
    items = [
        image("bg", "ins_bg", W, H),
        image("topbar", "topbar_panel", 720, 120, [40, 24, 640, 60]),
        image("ribbon", "dialog_ribbon", 560, 120, [100, 0, 360, 120]),
    ]
    items += [image(name, name, size, size) for name, size in sorted(pictures.items())]
    items.append(component("TopBar", W, TOP_H, [
        img("bg", src("topbar"), 0, 0, W, TOP_H, relations=["size"]),
        # The title keeps to the bar's lower part: the notch takes the top.
        text("title", "gameins_title", 120, 22, 480, 64, size=40, color=WHITE, outline=3,
             outline_color="#5d2fa0", single=True, relations=["center-center", "bottom-bottom"]),
    ], opaque=False))
    items.append(component("SectionHead", SECTION_W, HEAD_H, [
        img("ribbon", src("ribbon"), 36, 0, 600, HEAD_H),
        text("title", "", 126, 14, 420, 58, size=34, color=WHITE, outline=3,
             outline_color="#8a3a10", single=True),
    ], extension="label", opaque=False))
    items.append(odds_row("OddsRow2", BUBBLE_COLUMNS))
    items.append(odds_row("OddsRow3", SPIN_COLUMNS))
    items.append(common_section())
    items.append(event_section("Rule_LuckyPackage", "gameins_lucky_head", "sw_chip",
                               "gameins_lucky_text", LUCKY_CARD_H))
    items.append(event_section("Rule_PuzzleBubbles", "gameins_bubble_head", "ins_bubble",
                               "gameins_bubble_text", BUBBLE_CARD_H, BUBBLE_COLUMNS,
                               "OddsRow2"))
    items.append(event_section("Rule_LuckySpin", "gameins_spin_head", "ins_wheel",
                               "gameins_spin_text", SPIN_CARD_H, SPIN_COLUMNS, "OddsRow3"))
    # The one item of the outer list; the screen fits "ruleList" and it to the sections.
    items.append(component("RuleContent", W, 400, [
        {"type": "list", "name": "ruleList", "x": (W - SECTION_W) // 2, "y": 24,
         "width": SECTION_W, "height": 352, "layout": "column", "lineGap": 36,
         "selection": "none", "relations": ["center-center"]},
    ], opaque=False))
    list_h = H - TOP_H - BOTTOM_H
    items.append(component("GamInstructionsDialog", W, H, [
        img("bg", src("bg"), 0, 0, W, H, relations=["size"]),
        {"type": "list", "name": "list", "x": 0, "y": TOP_H, "width": W, "height": list_h,
         "layout": "column", "scroll": "vertical", "selection": "none",
         "items": [{"src": src("RuleContent"), "name": "content"}],
         "relations": ["width", "bottomext-bottom"]},
        com("topBar", src("TopBar"), 0, 0, W, TOP_H, relations=["width"]),
        graph("bottomShade", 0, H - BOTTOM_H - 6, W, 6, "#c98a4b44",
              relations=["width", "bottom-bottom"]),
        graph("bottomBar", 0, H - BOTTOM_H, W, BOTTOM_H, "#fde3c4",
              relations=["width", "bottom-bottom"]),
        com("closeBtn", "ui://common/BtnGreen", (W - 260) // 2, H - BOTTOM_H + 14, 260, 100,
            title="gameins_close", relations=["center-center", "bottom-bottom"]),
    ], transitions=[{"name": "come", "items": [
        {"time": 0, "target": "", "type": "alpha", "duration": 0.25, "start": 0, "end": 1},
        {"time": 0, "target": "", "type": "xy", "duration": 0.3, "start": [0, 80],
         "end": [0, 0], "ease": "quadOut"}]}]))
    return items
