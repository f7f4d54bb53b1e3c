"""The building blocks of the UI packages: the package items (pictures, clips, components),
the children placed in components, and `write`, which saves a package as
assets/ui/<package>.json (format: docs/ui-packages.md)."""
import json
import os

# Where `write` saves; make_packages.py's --out changes it.
OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                    "assets", "ui"))

BROWN = "#6b3d1f"
DARK_OUTLINE = "#5a2e12"
WHITE = "#ffffff"
GOLD_TEXT = "#ffd54a"
BTN9 = [44, 40, 152, 20]  # nine-slice of the 240 x 100 buttons
# Text keys whose texts hold variables ({name=}) that the screens set.
VAR_KEYS = {"loading_app_name", "main_redeem_get", "main_redeem_claim", "unlock_cat_reward",
            "free_upgrade_desc", "merge_cash_reward", "achieve_free_cat"}


# ------------------------------------------------------------------ item helpers
def image(name, art, w, h, scale9=None):
    item = {"type": "image", "name": name, "file": "art/%s.png" % art, "width": w, "height": h}
    if scale9:
        item["scale9"] = scale9
    return item


def clip(name, frames, w, h, interval=0.05, loop=False):
    return {"type": "movieclip", "name": name, "width": w, "height": h, "interval": interval,
            "loop": loop, "frames": ["art/%s.png" % f for f in frames]}


def component(name, w, h, children, **kw):
    item = {"type": "component", "name": name, "width": w, "height": h}
    item.update(kw)
    item["children"] = children
    return item


def ctrl(name, pages, selected=None):
    c = {"name": name, "pages": pages}
    if selected is not None:
        c["selected"] = selected
    return c


def show(controller, *pages):
    return {"type": "display", "controller": controller, "pages": list(pages)}


# ------------------------------------------------------------------ child helpers
def img(name, src, x, y, w=None, h=None, **kw):
    c = {"type": "image", "name": name, "src": src, "x": x, "y": y}
    if w is not None:
        c["width"], c["height"] = w, h
    c.update(kw)
    return c


def graph(name, x, y, w, h, fill, shape="rect", radius=0, **kw):
    c = {"type": "graph", "name": name, "x": x, "y": y, "width": w, "height": h, "shape": shape,
         "fill": fill}
    if radius:
        c["cornerRadius"] = radius
    c.update(kw)
    return c


def text(name, key, x, y, w, h, size=24, color=BROWN, align="center", v="middle",
         auto="shrink", bold=True, outline=0, outline_color=DARK_OUTLINE, single=False, **kw):
    c = {"type": "text", "name": name, "text": key, "x": x, "y": y, "width": w, "height": h,
         "fontSize": size, "color": color, "align": align, "vAlign": v, "autoSize": auto,
         "bold": bold}
    if outline:
        c["outline"], c["outlineColor"] = outline, outline_color
    if single:
        c["singleLine"] = True
    if key in VAR_KEYS:
        c["templateVars"] = True
    c.update(kw)
    return c


def loader(name, url, x, y, w, h, fill="scale", **kw):
    c = {"type": "loader", "name": name, "url": url, "x": x, "y": y, "width": w, "height": h,
         "fill": fill, "align": "center", "vAlign": "middle"}
    c.update(kw)
    return c


def com(name, src, x, y, w=None, h=None, **kw):
    c = {"type": "component", "name": name, "src": src, "x": x, "y": y}
    if w is not None:
        c["width"], c["height"] = w, h
    c.update(kw)
    return c


def pill(name, x, y, w, h, alpha="66", **kw):
    return graph(name, x, y, w, h, "#3a1f0e" + alpha, radius=h // 2, **kw)


def spin(target, seconds=6.0):
    # A slow endless turn, for the glows behind rewards.
    return {"name": "spin", "autoPlay": True, "autoPlayTimes": -1, "items": [
        {"time": 0, "target": target, "type": "rotation", "duration": seconds, "start": 0,
         "end": 360, "ease": "linear"}]}


def pulse(target, name="pulse", low=0.92, seconds=0.8, delay=0.0):
    half = seconds / 2
    return {"name": name, "autoPlay": True, "autoPlayTimes": -1, "autoPlayDelay": delay,
            "items": [
                {"time": 0, "target": target, "type": "scale", "duration": half,
                 "start": [1, 1], "end": [low, low], "ease": "sineInOut"},
                {"time": half, "target": target, "type": "scale", "duration": half,
                 "start": [low, low], "end": [1, 1], "ease": "sineInOut"}]}


def button_item(name, w, h, children, pages=("up", "down"), sound=None, down=0.95, **kw):
    settings = {"mode": "common", "downScale": down}
    if sound:
        settings["sound"] = sound
    controllers = kw.pop("controllers", [])
    return component(name, w, h, children, extension="button", button=settings,
                     controllers=[ctrl("button", list(pages))] + controllers, **kw)


def write(package, items):
    path = os.path.join(OUT, package + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"name": package, "items": items}, f, ensure_ascii=False, indent=1)
        f.write("\n")

