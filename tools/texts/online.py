"""Texts of the online reward dialog (package `main`): en, fr, de, es, pt, ja, ms, in."""

TEXTS = {
    "online_title": ["Online Reward", "Récompense en ligne", "Online-Belohnung",
                     "Premio en línea", "Prêmio online", "オンライン報酬", "Ganjaran Dalam Talian",
                     "Hadiah Online"],
    "online_desc": ["Thanks for playing! Here is your reward for the time online.",
                    "Merci de jouer ! Voici ta récompense pour ton temps en ligne.",
                    "Danke fürs Spielen! Hier ist deine Belohnung für die Spielzeit.",
                    "¡Gracias por jugar! Aquí tienes tu premio por el tiempo en línea.",
                    "Obrigado por jogar! Aqui está seu prêmio pelo tempo online.",
                    "プレイありがとう！遊んだ時間の報酬です。",
                    "Terima kasih kerana bermain! Ini ganjaran masa dalam talian anda.",
                    "Terima kasih sudah bermain! Ini hadiah waktu online-mu."],
    # {cashStr} is the round's cash with its unit.
    "online_reward": ["+{cashStr=}"] * 8,
}
