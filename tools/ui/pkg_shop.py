"""The `shop` package: the cat shop dialog."""
from uikit import (WHITE, BTN9, image, component, ctrl, show, img, graph, text, loader, com,
                   button_item)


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
