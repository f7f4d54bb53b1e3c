"""The `evaluate` package: the rating prompt with its five stars."""
from uikit import image, component, ctrl, show, img, text, com, pulse

STAR, STAR_GAP, STARS = 96, 10, 5
LIST_W = STARS * STAR + (STARS - 1) * STAR_GAP
# The finger rests on the fifth star until a star is tapped.
FINGER_X, FINGER_Y = (STARS - 1) * (STAR + STAR_GAP) + 56, 60


def star():
    """One star: "c1" on (given) or off; the prompt makes it tappable."""
    return component("Star", STAR, STAR, [
        img("off", "ui://evaluate/star_off", 0, 0, STAR, STAR, gears=[show("c1", "off")]),
        img("on", "ui://evaluate/star_on", 0, 0, STAR, STAR, gears=[show("c1", "on")]),
    ], controllers=[ctrl("c1", ["off", "on"])])


def star_list():
    stars = [com("node%d" % i, "ui://evaluate/Star", i * (STAR + STAR_GAP), 0)
             for i in range(STARS)]
    finger = {"type": "movieclip", "name": "finger", "src": "ui://main/fingerClip",
              "x": FINGER_X, "y": FINGER_Y, "pivot": [14 / 96, 10 / 96], "anchor": True,
              "touchable": False, "gears": [show("showFinger", "yes")]}
    return component("StarList", LIST_W, STAR + 60, stars + [finger], opaque=False,
                     controllers=[ctrl("showFinger", ["yes", "no"], "yes")],
                     transitions=[pulse("finger", "fingerTap", low=0.85, seconds=0.6)])


def evaluate_package():
    # Before a star is given the prompt asks ("ask"); then it thanks and offers the store
    # ("jumpGp", five stars) or asks for a mail ("feedback").
    say = lambda name, key, page: text(name, key, 60, 250, 480, 96, size=28, auto="none",
                                       gears=[show("state", page)])
    return [
        image("star_on", "star_on", STAR, STAR),
        image("star_off", "star_off", STAR, STAR),
        image("heart", "rate_heart", 160, 140),
        star(),
        star_list(),
        component("评分引导界面", 600, 660, [
            com("node", "ui://main/DialogNode", 0, 40, 600, 620, title="evaluate_title"),
            img("heart", "ui://evaluate/heart", 220, 100, 160, 140),
            say("askText", "evaluate_ask", "ask"),
            say("thanksText", "evaluate_thanks", "jumpGp"),
            say("sorryText", "evaluate_sorry", "feedback"),
            com("starList", "ui://evaluate/StarList", (600 - LIST_W) // 2, 360),
            com("goGpBtn", "ui://common/BtnGreen", 180, 515, title="evaluate_go",
                gears=[show("state", "jumpGp")]),
            com("feedbackBtn", "ui://common/BtnBlue", 180, 515, title="evaluate_feedback",
                gears=[show("state", "feedback")]),
        ], controllers=[ctrl("state", ["ask", "jumpGp", "feedback"], "ask")]),
    ]
