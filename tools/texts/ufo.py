"""Texts of the UFO's dialog ("弹窗-UFO"). {cashStr=} is the claim's cash, set by the dialog."""

TEXTS = {
    "ufo_title": ["UFO Visit!", "Visite d'OVNI\u00a0!", "UFO-Besuch!", "¡Visita OVNI!",
                  "Visita de OVNI!", "UFOがきた！", "Lawatan UFO!", "Kunjungan UFO!"],
    "ufo_desc": ["A space kitten dropped by with a gift for you!",
                 "Un chaton de l'espace est passé t'apporter un cadeau\u00a0!",
                 "Ein Weltraumkätzchen bringt dir ein Geschenk!",
                 "¡Un gatito espacial vino a traerte un regalo!",
                 "Um gatinho espacial veio te trazer um presente!",
                 "宇宙の子ネコがプレゼントを持ってきたよ！",
                 "Anak kucing angkasa datang membawa hadiah untukmu!",
                 "Anak kucing luar angkasa datang membawa hadiah untukmu!"],
    "ufo_reward": ["Reward: {cashStr=}", "Récompense\u00a0: {cashStr=}", "Belohnung: {cashStr=}",
                   "Recompensa: {cashStr=}", "Recompensa: {cashStr=}", "報酬：{cashStr=}",
                   "Ganjaran: {cashStr=}", "Hadiah: {cashStr=}"],
}
