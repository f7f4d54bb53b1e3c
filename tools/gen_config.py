#!/usr/bin/env python3
"""Writes the game's configuration files under assets/config/jsonmeta.

Deterministic: the same script always writes the same bytes. Run it from anywhere after
changing a table below, then commit the JSON files with it:

    python3 tools/gen_config.py [--out DIR]

The reasoning behind the economy numbers is in docs/balance.md.
"""
import argparse
import importlib
import json
import os
import sys

sys.dont_write_bytecode = True  # keep tools free of __pycache__
import game_facts  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "config", "jsonmeta")
# The language columns, the result codes and the nest count come from the C++ sources.
LANGS = game_facts.language_keys()
MAX_CAT = 50
NESTS = game_facts.nest_count()


def write(name, data):
    path = os.path.join(OUT, name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=2)
        f.write("\n")


# ---------------------------------------------------------------- cats
CAT_NAMES = [
    "Mochi", "Pudding", "Biscuit", "Pumpkin", "Muffin", "Peanut", "Cookie", "Noodle", "Pepper",
    "Maple", "Ginger", "Tofu", "Sushi", "Waffle", "Caramel", "Pretzel", "Nugget", "Sesame",
    "Tiramisu", "Clover", "Juniper", "Saffron", "Marble", "Velvet", "Comet", "Nimbus", "Ember",
    "Frost", "Thistle", "Aurora", "Nebula", "Zephyr", "Onyx", "Sapphire", "Topaz", "Jasper",
    "Cobalt", "Orchid", "Phoenix", "Tempest", "Eclipse", "Solstice", "Equinox", "Paladin",
    "Monarch", "Sultan", "Empress", "Celestia", "Galaxy", "Cosmos",
]
assert len(CAT_NAMES) == MAX_CAT and len(set(CAT_NAMES)) == MAX_CAT


def cat_interval(level):
    # Higher cats pay bigger sums less often: 2.0 s at level 1, 6.9 s at level 50.
    return round(2.0 + 0.1 * (level - 1), 1)


cat_config = {"list": [{
    "catId": lv,
    "name": CAT_NAMES[lv - 1],
    "autoGoldInterval": cat_interval(lv),
    "iconUrl": "cat_%02d" % lv,
    "iconImg": "shop_cat_%02d" % lv,
} for lv in range(1, MAX_CAT + 1)]}

# ---------------------------------------------------------------- numbers
GOLD_A, GOLD_B, GOLD_C = 6.0, 1.9, 0.0
PRICE_A, PRICE_B, PRICE_C = 50.0, 2.0, 0.0
HIGH_LV, HIGH_B, HIGH_C = 15, 2.0, 0.0
# From HIGH_LV on the shop asks WALL times the low curve: buying stops being the quick way
# in the mid-game and merging, boxes and the days' income carry the rest (docs/balance.md,
# tuned with `mewvale --simulate`). The low curve stays below the high one, so recycling
# (always the low curve) never pays more than a purchase.
WALL = 2500.0
HIGH_A = round(WALL * PRICE_A * PRICE_B ** (PRICE_C + HIGH_LV) / HIGH_B ** (HIGH_C + HIGH_LV), 4)

# Merges since the previous unlock that open nests 6..24; nests 0..5 are open from the start.
NEST_MERGES = [0] * 6 + [3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 21, 24, 27, 30, 34, 38, 42, 46, 50]
assert len(NEST_MERGES) == NESTS


def unlock_cash(level):
    # Money units for reaching a new level: generous early, tapering off.
    if level == 1:
        return 0.0, 0.0
    small = max(0.05, 3.0 * 0.9 ** (level - 2))
    return round(small * 1.5, 2), round(small, 2)


num_config = {
    "cat_autoGold_a": GOLD_A,
    "cat_autoGold_b": GOLD_B,
    "cat_autoGold_c": GOLD_C,
    "shop_open_catLv": 4,
    "shop_price_a": PRICE_A,
    "shop_price_b": PRICE_B,
    "shop_price_c": PRICE_C,
    "shop_price_highLv": HIGH_LV,
    "shop_price_high_a": HIGH_A,
    "shop_price_high_b": HIGH_B,
    "shop_price_high_c": HIGH_C,
    "shop_buy_ratio": 1.12,
    "box_open_catLv": 8,
    "box_close_catLv": 51,
    "box_show_ratio": 0.2,
    "box_catLv_min_ratio": -0.35,
    "box_catLv_max_ratio": -0.15,
    "box_catLv_deltaLv": 2,
    "mergeCash_open_catLv": 5,
    "mergeCash_show_ratio": 0.2,
    "mergeCash_reward_ratio": 0.5,
    "mergeCash_close_ratio": 0.98,
    "sw_open_catLv": 10,
    "sw_show_ratio": 0.05,
    "ufo_daily_limit": 10,
    "ufo_reward_cash_ratio": 0.6,
    "ufo_close_cash_ratio": 0.98,
    "rewardX2_open_catLv": 3,
    "autoMerge_open_catLv": 6,
    "nestUnlock": [{"nestId": i, "mergeCount": m} for i, m in enumerate(NEST_MERGES)],
    "catUnlockCash": [dict(zip(("catId", "cash_big", "cash_small"), (lv,) + unlock_cash(lv)))
                      for lv in range(1, MAX_CAT + 1)],
    "globalCashRatio": [{"progress": p, "ratio": r} for p, r in
                        [(0.0, 1.0), (0.3, 0.6), (0.6, 0.3), (0.8, 0.12), (0.9, 0.05), (0.95, 0.02)]],
    "mergeCashRatio": [{"progress": p, "ratio": r} for p, r in
                       [(0.0, 1.0), (0.4, 0.5), (0.7, 0.2), (0.85, 0.08), (0.95, 0.02)]],
}

# ---------------------------------------------------------------- texts
# Every row: English first, then fr, de, es, pt, ja, ms, in.
RESULT_TEXTS = {
    "Ok": ["OK", "OK", "OK", "Aceptar", "OK", "OK", "OK", "OK"],
    "Error": ["Something went wrong", "Une erreur s'est produite", "Etwas ist schiefgelaufen",
              "Algo salió mal", "Algo deu errado", "エラーが発生しました", "Ada sesuatu yang tidak kena",
              "Terjadi kesalahan"],
    "NetworkError": ["Network error, please try again", "Erreur réseau, réessaie",
                     "Netzwerkfehler, bitte erneut versuchen", "Error de red, inténtalo de nuevo",
                     "Erro de rede, tente novamente", "ネットワークエラーです。もう一度お試しください",
                     "Ralat rangkaian, sila cuba lagi", "Kesalahan jaringan, silakan coba lagi"],
    "NotEnoughGold": ["Not enough gold", "Pas assez d'or", "Nicht genug Gold", "No tienes suficiente oro",
                      "Ouro insuficiente", "ゴールドが足りません", "Emas tidak mencukupi", "Emas tidak cukup"],
    "NotEnoughCash": ["Not enough cash", "Pas assez d'argent", "Nicht genug Guthaben",
                      "No tienes suficiente dinero", "Dinheiro insuficiente", "残高が足りません",
                      "Wang tunai tidak mencukupi", "Uang tidak cukup"],
    "NotEnoughAmazon": ["Not enough gift card balance", "Solde de carte cadeau insuffisant",
                        "Nicht genug Geschenkkartenguthaben", "Saldo de tarjeta regalo insuficiente",
                        "Saldo de cartão-presente insuficiente", "ギフトカードの残高が足りません",
                        "Baki kad hadiah tidak mencukupi", "Saldo kartu hadiah tidak cukup"],
    "EmptyNest": ["This nest is empty", "Ce nid est vide", "Dieses Nest ist leer", "Este nido está vacío",
                  "Este ninho está vazio", "この巣は空です", "Sarang ini kosong", "Sarang ini kosong"],
    "SameNest": ["That is the same nest", "C'est le même nid", "Das ist dasselbe Nest", "Es el mismo nido",
                 "É o mesmo ninho", "同じ巣です", "Itu sarang yang sama", "Itu sarang yang sama"],
    "InvalidNest": ["This nest cannot be used", "Ce nid ne peut pas être utilisé",
                    "Dieses Nest kann nicht benutzt werden", "Este nido no se puede usar",
                    "Este ninho não pode ser usado", "この巣は使えません", "Sarang ini tidak boleh digunakan",
                    "Sarang ini tidak dapat digunakan"],
    "MaxCatIdLimit": ["This cat is already at the highest level", "Ce chat est déjà au niveau maximum",
                      "Diese Katze hat bereits die höchste Stufe", "Este gato ya está en el nivel máximo",
                      "Este gato já está no nível máximo", "この猫はすでに最高レベルです",
                      "Kucing ini sudah di tahap tertinggi", "Kucing ini sudah di level tertinggi"],
    "CatIdDiff": ["Only cats of the same level can merge", "Seuls les chats de même niveau peuvent fusionner",
                  "Nur Katzen derselben Stufe können verschmelzen",
                  "Solo los gatos del mismo nivel pueden fusionarse",
                  "Só gatos do mesmo nível podem se fundir", "同じレベルの猫だけが合体できます",
                  "Hanya kucing tahap yang sama boleh digabungkan",
                  "Hanya kucing dengan level yang sama yang bisa digabung"],
    "CatIdEqual": ["Cats of the same level merge instead of swapping",
                   "Les chats de même niveau fusionnent au lieu d'échanger leur place",
                   "Katzen derselben Stufe verschmelzen, statt die Plätze zu tauschen",
                   "Los gatos del mismo nivel se fusionan en lugar de intercambiarse",
                   "Gatos do mesmo nível se fundem em vez de trocar de lugar",
                   "同じレベルの猫は入れ替えずに合体します",
                   "Kucing tahap yang sama bergabung, bukan bertukar tempat",
                   "Kucing dengan level sama akan digabung, bukan ditukar"],
    "LackEmptyNest": ["No free nest, merge or recycle a cat first",
                      "Aucun nid libre, fusionne ou recycle d'abord un chat",
                      "Kein freies Nest, verschmelze oder recycle zuerst eine Katze",
                      "No hay nidos libres, fusiona o recicla un gato primero",
                      "Nenhum ninho livre, funda ou recicle um gato primeiro",
                      "空いている巣がありません。先に猫を合体するかリサイクルしてください",
                      "Tiada sarang kosong, gabungkan atau kitar semula kucing dahulu",
                      "Tidak ada sarang kosong, gabungkan atau daur ulang kucing dulu"],
    "BuyCatSuccess": ["Cat bought!", "Chat acheté\u00a0!", "Katze gekauft!", "¡Gato comprado!", "Gato comprado!",
                      "猫を購入しました！", "Kucing dibeli!", "Kucing berhasil dibeli!"],
    "OnlineRewardCdTip": ["The online reward is not ready yet", "La récompense en ligne n'est pas encore prête",
                          "Die Online-Belohnung ist noch nicht bereit",
                          "La recompensa en línea aún no está lista",
                          "A recompensa online ainda não está pronta", "オンライン報酬はまだ受け取れません",
                          "Ganjaran dalam talian belum sedia", "Hadiah online belum siap"],
    "IsGuiding": ["Please follow the guide first", "Suis d'abord le guide",
                  "Bitte folge zuerst der Anleitung", "Sigue primero la guía", "Siga o guia primeiro",
                  "まずはガイドに従ってください", "Sila ikut panduan dahulu", "Silakan ikuti panduan dulu"],
    # "{lv}" is replaced by the level that opens the feature. Both boost buttons use the second.
    "ShopUnlockTips": ["The shop opens at cat Lv.{lv}",
                       "La boutique ouvre au chat Niv.\u00a0{lv}",
                       "Der Shop öffnet ab Katzenstufe {lv}",
                       "La tienda se abre con un gato de Nv.\u00a0{lv}",
                       "A loja abre com um gato Nv.\u00a0{lv}",
                       "ショップは猫Lv.{lv}で開きます",
                       "Kedai dibuka pada kucing Tahap {lv}",
                       "Toko terbuka pada kucing Lv.{lv}"],
    "RewardX2UnlockTips": ["Unlocks at cat Lv.{lv}",
                           "Se débloque au chat Niv.\u00a0{lv}",
                           "Wird ab Katzenstufe {lv} freigeschaltet",
                           "Se desbloquea con un gato de Nv.\u00a0{lv}",
                           "Desbloqueia com um gato Nv.\u00a0{lv}",
                           "猫Lv.{lv}で解放されます",
                           "Dibuka pada kucing Tahap {lv}",
                           "Terbuka pada kucing Lv.{lv}"],
    "NotAgreeInstruction": ["Please read and agree to the instructions first",
                            "Lis et accepte d'abord les instructions",
                            "Bitte lies zuerst die Hinweise und stimme ihnen zu",
                            "Lee y acepta primero las instrucciones",
                            "Leia e aceite as instruções primeiro", "先に説明を読んで同意してください",
                            "Sila baca dan setuju dengan arahan dahulu",
                            "Silakan baca dan setujui petunjuknya dulu"],
    "NotSelectRedeemMethod": ["Please choose a payment method", "Choisis un moyen de paiement",
                              "Bitte wähle eine Zahlungsmethode", "Elige un método de pago",
                              "Escolha um método de pagamento", "支払い方法を選んでください",
                              "Sila pilih kaedah pembayaran", "Silakan pilih metode pembayaran"],
    "NotSelectRedeemAmount": ["Please choose an amount", "Choisis un montant",
                              "Bitte wähle einen Betrag", "Elige un importe", "Escolha um valor",
                              "金額を選んでください", "Sila pilih jumlah", "Silakan pilih jumlah"],
    "UnderReview": ["Under review, please wait", "Vérification en cours, patiente un peu",
                    "Wird geprüft, bitte warten", "En revisión, espera por favor",
                    "Em análise, aguarde", "審査中です。しばらくお待ちください",
                    "Sedang disemak, sila tunggu", "Sedang ditinjau, harap tunggu"],
}
RESULT_CODES = game_facts.result_codes()  # in value order
assert sorted(RESULT_CODES) == sorted(RESULT_TEXTS), "one row of texts per result code"

# Task and achievement titles are shown as they stand and are also rows of the language table,
# so a title doubles as its own text key. {target}, {targetCount}, {targetLv} are text variables.
TASKS = [
    (1001, "Log in today", 1, 20, "task_login",
     ["Connecte-toi aujourd'hui", "Heute einloggen", "Inicia sesión hoy", "Entre hoje",
      "今日ログインする", "Log masuk hari ini", "Masuk hari ini"]),
    (1002, "Buy {target} cats", 20, 60, "task_buy",
     ["Achète {target} chats", "Kaufe {target} Katzen", "Compra {target} gatos", "Compre {target} gatos",
      "猫を{target}匹購入する", "Beli {target} ekor kucing", "Beli {target} kucing"]),
    (1003, "Merge cats {target} times", 30, 90, "task_merge",
     ["Fusionne des chats {target} fois", "Verschmelze {target}-mal Katzen", "Fusiona gatos {target} veces",
      "Funda gatos {target} vezes", "猫を{target}回合体する", "Gabungkan kucing {target} kali",
      "Gabungkan kucing {target} kali"]),
    (1004, "Obtain {target} new cats", 30, 60, "task_collect",
     ["Obtiens {target} nouveaux chats", "Erhalte {target} neue Katzen", "Consigue {target} gatos nuevos",
      "Obtenha {target} gatos novos", "新しい猫を{target}匹手に入れる", "Dapatkan {target} kucing baharu",
      "Dapatkan {target} kucing baru"]),
    (1005, "Open {target} gift boxes", 5, 120, "task_box",
     ["Ouvre {target} boîtes cadeaux", "Öffne {target} Geschenkboxen", "Abre {target} cajas de regalo",
      "Abra {target} caixas de presente", "ギフトボックスを{target}個開ける", "Buka {target} kotak hadiah",
      "Buka {target} kotak hadiah"]),
    (1006, "Watch {target} videos", 5, 180, "task_video",
     ["Regarde {target} vidéos", "Sieh dir {target} Videos an", "Mira {target} vídeos",
      "Assista a {target} vídeos", "動画を{target}本見る", "Tonton {target} video", "Tonton {target} video"]),
]
task_config = {"list": [{"taskId": tid, "name": name, "rewardCoef": coef, "target": target,
                         "iconUrl": icon} for tid, name, target, coef, icon, _ in TASKS]}

STAR_COEFS = [120, 300, 600]
# Three stars each. The display order is the key order: the fifth entry (new cat levels,
# first star at two) is the one the guide points at once level 3 is reached.
ACHIEVEMENTS = [
    (1001, 1, "Watch {targetCount} videos", 0, [5, 20, 50],
     ["Regarde {targetCount} vidéos", "Sieh dir {targetCount} Videos an", "Mira {targetCount} vídeos",
      "Assista a {targetCount} vídeos", "動画を{targetCount}本見る", "Tonton {targetCount} video",
      "Tonton {targetCount} video"]),
    (2002, 2, "Buy {targetCount} cats", 0, [50, 200, 500],
     ["Achète {targetCount} chats", "Kaufe {targetCount} Katzen", "Compra {targetCount} gatos",
      "Compre {targetCount} gatos", "猫を{targetCount}匹購入する", "Beli {targetCount} ekor kucing",
      "Beli {targetCount} kucing"]),
    (2003, 2, "Merge cats {targetCount} times", 0, [50, 200, 500],
     ["Fusionne des chats {targetCount} fois", "Verschmelze {targetCount}-mal Katzen",
      "Fusiona gatos {targetCount} veces", "Funda gatos {targetCount} vezes", "猫を{targetCount}回合体する",
      "Gabungkan kucing {targetCount} kali", "Gabungkan kucing {targetCount} kali"]),
    (2004, 2, "Open {targetCount} gift boxes", 0, [10, 50, 100],
     ["Ouvre {targetCount} boîtes cadeaux", "Öffne {targetCount} Geschenkboxen",
      "Abre {targetCount} cajas de regalo", "Abra {targetCount} caixas de presente",
      "ギフトボックスを{targetCount}個開ける", "Buka {targetCount} kotak hadiah",
      "Buka {targetCount} kotak hadiah"]),
    (2001, 2, "Reach {targetCount} new cat levels", 0, [2, 10, 25],
     ["Atteins {targetCount} nouveaux niveaux de chat", "Erreiche {targetCount} neue Katzenstufen",
      "Alcanza {targetCount} niveles de gato nuevos", "Alcance {targetCount} novos níveis de gato",
      "新しい猫のレベルに{targetCount}回到達する", "Capai {targetCount} tahap kucing baharu",
      "Capai {targetCount} level kucing baru"]),
]
COLLECT_TITLE = ("Obtain a Lv.{targetLv} cat",
                 ["Obtiens un chat Niv.{targetLv}", "Erhalte eine Katze der Stufe {targetLv}",
                  "Consigue un gato de Nv.{targetLv}", "Obtenha um gato Nv.{targetLv}",
                  "Lv.{targetLv}の猫を手に入れる", "Dapatkan kucing Tahap {targetLv}",
                  "Dapatkan kucing Lv.{targetLv}"])
COLLECT_LEVELS = list(range(5, MAX_CAT + 1, 5))

achievement_dict = {}
for aid, atype, name, _, targets, _ in ACHIEVEMENTS:
    achievement_dict[str(aid)] = {"id": aid, "type": atype, "name": name,
                                  "rewardCoefList": STAR_COEFS[:len(targets)], "targetLv": 0,
                                  "targetCountList": targets}
for i, lv in enumerate(COLLECT_LEVELS):
    aid = 3001 + i
    # One star: obtaining the level once; the reward grows with the level.
    achievement_dict[str(aid)] = {"id": aid, "type": 3, "name": COLLECT_TITLE[0],
                                  "rewardCoefList": [300 + 60 * lv], "targetLv": lv,
                                  "targetCountList": [1]}
achievement_config = {"dict": achievement_dict}

PRIZES = [
    # id, log name, English name, need, weights per band (0, .89, .93, .99), icon count, texts
    (1, "手机", "Smartphone", 100, [10, 2, 1, 0], 3,
     ["Smartphone", "Smartphone", "Smartphone", "Smartphone", "スマートフォン", "Telefon pintar", "Ponsel pintar"]),
    (2, "笔记本电脑", "Laptop", 100, [10, 2, 1, 0], 3,
     ["Ordinateur\\nportable", "Laptop", "Portátil", "Notebook", "ノートパソコン", "Komputer riba", "Laptop"]),
    (3, "游戏机", "Game\\nconsole", 100, [10, 2, 1, 0], 2,
     ["Console\\nde jeu", "Spiel-\\nkonsole", "Consola\\nde juegos", "Console\\nde videogame", "ゲーム機",
      "Konsol\\npermainan", "Konsol\\ngim"]),
    (4, "无线耳机", "Wireless\\nearbuds", 20, [30, 10, 5, 0], 2,
     ["Écouteurs\\nsans fil", "Kabellose\\nOhrhörer", "Auriculares\\ninalámbricos", "Fones sem fio",
      "ワイヤレス\\nイヤホン", "Fon telinga\\ntanpa wayar", "Earbud\\nnirkabel"]),
    (5, "智能手表", "Smart watch", 30, [30, 10, 5, 0], 2,
     ["Montre\\nconnectée", "Smartwatch", "Reloj\\ninteligente", "Relógio\\ninteligente", "スマートウォッチ",
      "Jam tangan\\npintar", "Jam tangan\\npintar"]),
    (6, "蓝牙音箱", "Bluetooth\\nspeaker", 25, [30, 10, 5, 0], 1,
     ["Enceinte\\nBluetooth", "Bluetooth-\\nLautsprecher", "Altavoz\\nBluetooth", "Caixa de som\\nBluetooth",
      "Bluetooth\\nスピーカー", "Pembesar suara\\nBluetooth", "Speaker\\nBluetooth"]),
    (7, "充电宝", "Power bank", 15, [30, 10, 5, 0], 1,
     ["Batterie\\nexterne", "Powerbank", "Batería\\nexterna", "Carregador\\nportátil", "モバイル\\nバッテリー",
      "Bank kuasa", "Power bank"]),
    (8, "猫咪玩偶", "Cat plush", 10, [30, 10, 5, 0], 1,
     ["Peluche chat", "Katzen-\\nPlüschtier", "Peluche\\nde gato", "Pelúcia\\nde gato", "猫のぬいぐるみ",
      "Anak patung\\nkucing", "Boneka kucing"]),
    (9, "礼品卡", "Gift card", 20, [30, 10, 5, 0], 1,
     ["Carte cadeau", "Geschenkkarte", "Tarjeta regalo", "Cartão-presente", "ギフトカード", "Kad hadiah",
      "Kartu hadiah"]),
    (10, "猫爬架", "Cat tower", 25, [30, 10, 5, 0], 2,
     ["Arbre à chat", "Kratzbaum", "Torre\\npara gatos", "Arranhador\\npara gatos", "キャットタワー",
      "Menara kucing", "Menara kucing"]),
    (11, "金骰子", "Gold dice", 5, [40, 40, 40, 40], 1,
     ["Dé d'or", "Goldwürfel", "Dado de oro", "Dado de ouro", "ゴールドダイス", "Dadu emas", "Dadu emas"]),
]
real_prize_config = {"config": [{
    "id": pid, "cnName": cn, "name": "prize_name_%d" % pid, "needChip": need, "weight": weights,
    "icon": "prize_%d" % pid, "chipIcon": "chip_%d" % pid, "iconCount": icons,
} for pid, cn, _, need, weights, icons, _ in PRIZES]}

real_count_config = {"config": [
    # weights of 1, 0.5, 0.2, 0.1 and 0.01 chips
    {"progress": 0.0, "weight": [10, 30, 40, 20, 0]},
    {"progress": 0.5, "weight": [0, 20, 40, 30, 10]},
    {"progress": 0.8, "weight": [0, 0, 30, 50, 20]},
    {"progress": 0.95, "weight": [0, 0, 0, 40, 60]},
]}

# Texts of the UI toolkit's gallery (mewvale --gallery), keys "gallery_*".
GALLERY_TEXTS = {
    "gallery_title": ["Toolkit gallery", "Galerie de l'interface", "Oberflächen-Galerie", "Galería de la interfaz",
                      "Galeria da interface", "UIギャラリー", "Galeri antara muka", "Galeri antarmuka"],
    "gallery_tab_basics": ["Basics", "Bases", "Grundlagen", "Básicos", "Básicos", "基本", "Asas", "Dasar"],
    "gallery_tab_controls": ["Controls", "Contrôles", "Bedienung", "Controles", "Controles", "操作", "Kawalan", "Kontrol"],
    "gallery_tab_list": ["List", "Liste", "Liste", "Lista", "Lista", "リスト", "Senarai", "Daftar"],
    "gallery_greeting": ["Hello {name=friend}, {count=3} cats are waiting",
                         "Bonjour {name=ami}, {count=3} chats t'attendent",
                         "Hallo {name=Freund}, {count=3} Katzen warten",
                         "Hola {name=amigo}, {count=3} gatos te esperan",
                         "Olá {name=amigo}, {count=3} gatos esperam por você",
                         "こんにちは{name=ともだち}さん、{count=3}匹の猫が待っています",
                         "Helo {name=kawan}, {count=3} ekor kucing sedang menunggu",
                         "Halo {name=teman}, {count=3} kucing sedang menunggu"],
    "gallery_rich": ["[color=#d04020]Red[/color], [b]bold[/b] and [size=34]big[/size]",
                     "[color=#d04020]Rouge[/color], [b]gras[/b] et [size=34]grand[/size]",
                     "[color=#d04020]Rot[/color], [b]fett[/b] und [size=34]groß[/size]",
                     "[color=#d04020]Rojo[/color], [b]negrita[/b] y [size=34]grande[/size]",
                     "[color=#d04020]Vermelho[/color], [b]negrito[/b] e [size=34]grande[/size]",
                     "[color=#d04020]赤[/color]、[b]太字[/b]、[size=34]大きい[/size]",
                     "[color=#d04020]Merah[/color], [b]tebal[/b] dan [size=34]besar[/size]",
                     "[color=#d04020]Merah[/color], [b]tebal[/b] dan [size=34]besar[/size]"],
    "gallery_label": ["A label with an icon", "Une étiquette avec icône", "Ein Etikett mit Symbol",
                      "Una etiqueta con icono", "Um rótulo com ícone", "アイコン付きラベル",
                      "Label dengan ikon", "Label dengan ikon"],
    "gallery_fill": ["Fill", "Remplir", "Füllen", "Llenar", "Encher", "増やす", "Isi", "Isi"],
    "gallery_bounce": ["Bounce", "Rebond", "Hüpfen", "Rebotar", "Pular", "はねる", "Lantun", "Pantul"],
    "gallery_group": ["Group", "Groupe", "Gruppe", "Grupo", "Grupo", "グループ", "Kumpulan", "Grup"],
    "gallery_press": ["Press me", "Appuie", "Drück mich", "Púlsame", "Toque aqui", "押してね", "Tekan saya", "Tekan aku"],
    "gallery_check": ["Check", "Case", "Häkchen", "Casilla", "Marcar", "チェック", "Tanda", "Centang"],
    "gallery_option_a": ["Option A", "Option A", "Option A", "Opción A", "Opção A", "選択A", "Pilihan A", "Opsi A"],
    "gallery_option_b": ["Option B", "Option B", "Option B", "Opción B", "Opção B", "選択B", "Pilihan B", "Opsi B"],
    "gallery_disabled": ["Disabled", "Désactivé", "Gesperrt", "Desactivado", "Desativado", "無効", "Dilumpuhkan", "Nonaktif"],
    "gallery_selected": ["Selected", "Choisi", "Gewählt", "Elegido", "Escolhido", "選択中", "Dipilih", "Dipilih"],
    "gallery_name_prompt": ["Type your name", "Ton nom", "Dein Name", "Tu nombre", "Seu nome", "名前を入力",
                            "Taip nama anda", "Ketik namamu"],
    "gallery_open_dialog": ["Open dialog", "Ouvrir", "Dialog öffnen", "Abrir diálogo", "Abrir diálogo", "ダイアログ",
                            "Buka dialog", "Buka dialog"],
    "gallery_dialog_title": ["A dialog", "Une fenêtre", "Ein Dialog", "Un diálogo", "Um diálogo", "ダイアログ",
                             "Satu dialog", "Sebuah dialog"],
    "gallery_dialog_body": ["Dialogs open over the screen and close again.",
                            "Les fenêtres s'ouvrent par-dessus l'écran et se referment.",
                            "Dialoge öffnen sich über dem Bildschirm und schließen wieder.",
                            "Los diálogos se abren sobre la pantalla y se cierran.",
                            "Os diálogos abrem sobre a tela e fecham de novo.",
                            "ダイアログは画面の上に開き、また閉じます。",
                            "Dialog dibuka di atas skrin dan ditutup semula.",
                            "Dialog terbuka di atas layar lalu tertutup lagi."],
    "gallery_close": ["Close", "Fermer", "Schließen", "Cerrar", "Fechar", "閉じる", "Tutup", "Tutup"],
    "gallery_toast": ["Toast", "Message", "Hinweis", "Aviso", "Aviso", "トースト", "Toast", "Toast"],
    "gallery_toast_text": ["Hello from the top layer", "Bonjour depuis la couche du dessus",
                           "Hallo von der obersten Ebene", "Hola desde la capa superior",
                           "Olá da camada superior", "最上層からこんにちは",
                           "Helo dari lapisan atas", "Halo dari lapisan atas"],
    "gallery_item": ["Item {index=1}", "Élément {index=1}", "Eintrag {index=1}", "Elemento {index=1}",
                     "Item {index=1}", "項目 {index=1}", "Item {index=1}", "Item {index=1}"],
    "gallery_clicks": ["Taps: {count=0}", "Appuis\u00a0: {count=0}", "Tipper: {count=0}", "Toques: {count=0}",
                       "Toques: {count=0}", "タップ: {count=0}", "Ketukan: {count=0}", "Ketukan: {count=0}"],
}
# Each language's own name (LanguageMgr's display name), the same in every language.
GALLERY_LANGUAGE_NAMES = dict(game_facts.languages())
# Texts of the UI packages (tools/ui/make_packages.py): en, fr, de, es, pt, ja, ms, in.
# {name=} marks a text variable the screen fills in.
UI_TEXTS = {
    "loading_app_name": ["{AppName=Mewvale}"] * 8,
    "loading_slogan": ["Merge cute cats, collect gold!", "Fusionne des chats mignons, récolte de l'or\u00a0!",
                       "Verschmelze süße Katzen, sammle Gold!", "¡Fusiona gatos adorables y junta oro!",
                       "Junte gatos fofos e colete ouro!", "かわいい猫を合体してゴールドを集めよう！",
                       "Gabungkan kucing comel, kumpul emas!", "Gabungkan kucing lucu, kumpulkan emas!"],
    "loading_tip": ["Loading...", "Chargement...", "Wird geladen...", "Cargando...", "Carregando...",
                    "読み込み中...", "Memuatkan...", "Memuat..."],
    "loading_first_tip": ["Getting your cats ready...", "Tes chats se préparent...",
                          "Deine Katzen machen sich bereit...", "Preparando a tus gatos...",
                          "Preparando seus gatos...", "猫たちが準備中です...",
                          "Kucing anda sedang bersedia...", "Kucingmu sedang bersiap..."],
    "loading_agree": ["I have read and agree to the", "J'ai lu et j'accepte la", "Ich habe gelesen und stimme zu:",
                      "He leído y acepto la", "Li e concordo com a", "以下を読み、同意します",
                      "Saya telah membaca dan bersetuju dengan", "Saya telah membaca dan menyetujui"],
    "loading_privacy": ["Privacy Policy", "Confidentialité", "Datenschutz", "Privacidad", "Privacidade",
                        "プライバシーポリシー", "Dasar Privasi", "Kebijakan Privasi"],
    "loading_terms": ["Terms of Use", "Conditions d'utilisation", "Nutzungsbedingungen", "Términos de uso",
                      "Termos de uso", "利用規約", "Terma Penggunaan", "Ketentuan Penggunaan"],
    "privacy_title": ["Before you play", "Avant de jouer", "Bevor du spielst", "Antes de jugar",
                      "Antes de jogar", "プレイの前に", "Sebelum bermain", "Sebelum bermain"],
    "privacy_message": ["Please agree to our Privacy Policy and Terms of Use to start playing.",
                        "Accepte notre politique de confidentialité et nos conditions d'utilisation pour jouer.",
                        "Bitte stimme unserer Datenschutzerklärung und den Nutzungsbedingungen zu, um zu spielen.",
                        "Acepta nuestra política de privacidad y los términos de uso para empezar a jugar.",
                        "Aceite nossa política de privacidade e os termos de uso para começar a jogar.",
                        "プレイを始めるには、プライバシーポリシーと利用規約に同意してください。",
                        "Sila bersetuju dengan Dasar Privasi dan Terma Penggunaan kami untuk mula bermain.",
                        "Setujui Kebijakan Privasi dan Ketentuan Penggunaan kami untuk mulai bermain."],
    "privacy_decline": ["Decline", "Refuser", "Ablehnen", "Rechazar", "Recusar", "同意しない", "Tolak", "Tolak"],
    "privacy_agree": ["Agree", "Accepter", "Zustimmen", "Aceptar", "Concordo", "同意する", "Setuju", "Setuju"],
    "main_redeem_get": ["Get{val=}", "Gagne{val=}", "Hol dir{val=}", "Gana{val=}", "Ganhe{val=}", "{val=}獲得",
                        "Dapat{val=}", "Dapat{val=}"],
    "main_redeem_claim": ["Claim{val=}", "Récupère{val=}", "Abholen{val=}", "Cobra{val=}", "Resgate{val=}",
                          "{val=}受取", "Tuntut{val=}", "Klaim{val=}"],
    "main_prizes": ["Prizes", "Lots", "Preise", "Premios", "Prêmios", "景品", "Hadiah", "Hadiah"],
    "main_idfa_bonus": ["Bonus", "Bonus", "Bonus", "Bono", "Bônus", "ボーナス", "Bonus", "Bonus"],
    "main_idfa_privacy": ["Ad privacy", "Pubs", "Werbung", "Anuncios", "Anúncios", "広告設定", "Iklan", "Iklan"],
    "main_tasks": ["Tasks", "Tâches", "Aufgaben", "Tareas", "Tarefas", "タスク", "Tugasan", "Tugas"],
    "main_achievements": ["Trophies", "Succès", "Erfolge", "Logros", "Conquistas", "実績", "Trofi", "Trofi"],
    "main_shop": ["Shop", "Boutique", "Shop", "Tienda", "Loja", "ショップ", "Kedai", "Toko"],
    "main_help_mark": ["?", "?", "?", "?", "?", "？", "?", "?"],
    "main_cd_full": ["Full", "Plein", "Voll", "Lleno", "Cheio", "満杯", "Penuh", "Penuh"],
    "main_buy": ["Buy", "Acheter", "Kaufen", "Comprar", "Comprar", "購入", "Beli", "Beli"],
    "main_buy_free": ["Free", "Gratuit", "Gratis", "Gratis", "Grátis", "無料", "Percuma", "Gratis"],
    "main_buy_nest": ["Get more nests", "Plus de paniers", "Mehr Körbchen", "Más cestas", "Mais caminhas",
                      "猫ベッドを増やす", "Tambah sarang", "Tambah sarang"],
    "main_buy_nest_full": ["All nests full", "Paniers tous pleins", "Alle Körbchen voll",
                           "Cestas llenas", "Caminhas cheias", "猫ベッドは満杯", "Sarang penuh",
                           "Sarang penuh"],
    "main_auto_merge": ["Auto", "Auto", "Auto", "Auto", "Auto", "自動", "Auto", "Otomatis"],
    "main_gold_x2": ["Gold x2", "Or x2", "Gold x2", "Oro x2", "Ouro x2", "ゴールド2倍", "Emas x2", "Emas x2"],
    "main_recycle": ["Sell", "Vendre", "Verkaufen", "Vender", "Vender", "売却", "Jual", "Jual"],
    "guide_1001": ["Drag a cat onto a matching cat to merge them!",
                   "Fais glisser un chat sur un chat identique pour les fusionner\u00a0!",
                   "Zieh eine Katze auf eine gleiche Katze, um sie zu verschmelzen!",
                   "¡Arrastra un gato sobre otro igual para fusionarlos!",
                   "Arraste um gato sobre outro igual para juntá-los!",
                   "同じ猫の上にドラッグして合体しよう！",
                   "Seret kucing ke kucing yang sama untuk menggabungkannya!",
                   "Seret kucing ke kucing yang sama untuk menggabungkannya!"],
    "guide_1002": ["Claim your reward!", "Récupère ta récompense\u00a0!", "Hol dir deine Belohnung!",
                   "¡Cobra tu recompensa!", "Resgate sua recompensa!", "報酬を受け取ろう！",
                   "Tuntut ganjaran anda!", "Klaim hadiahmu!"],
    "guide_1003": ["Tap here to get your free cat sooner!", "Touche ici pour avoir ton chat gratuit plus vite\u00a0!",
                   "Tippe hier, um deine Gratiskatze schneller zu bekommen!",
                   "¡Toca aquí para recibir antes tu gato gratis!",
                   "Toque aqui para ganhar seu gato grátis mais rápido!",
                   "ここをタップすると無料の猫が早く届くよ！",
                   "Ketik di sini untuk dapat kucing percuma lebih cepat!",
                   "Ketuk di sini agar kucing gratismu datang lebih cepat!"],
    "guide_1004": ["Tap here to buy a new cat!", "Touche ici pour acheter un nouveau chat\u00a0!",
                   "Tippe hier, um eine neue Katze zu kaufen!", "¡Toca aquí para comprar un gato nuevo!",
                   "Toque aqui para comprar um gato novo!", "ここをタップして新しい猫を買おう！",
                   "Ketik di sini untuk membeli kucing baharu!", "Ketuk di sini untuk membeli kucing baru!"],
    "guide_1005": ["Take a look at your trophies!", "Jette un œil à tes succès\u00a0!", "Sieh dir deine Erfolge an!",
                   "¡Echa un vistazo a tus logros!", "Dê uma olhada nas suas conquistas!", "実績をチェックしよう！",
                   "Lihat trofi anda!", "Lihat trofimu!"],
    "guide_1006": ["Claim your trophy reward!", "Récupère la récompense de ton succès\u00a0!",
                   "Hol dir die Belohnung für deinen Erfolg!", "¡Cobra la recompensa de tu logro!",
                   "Resgate a recompensa da sua conquista!", "実績の報酬を受け取ろう！",
                   "Tuntut ganjaran trofi anda!", "Klaim hadiah trofimu!"],
    "guide_1007on": ["Well done! Keep merging to earn gold and cash!",
                     "Bravo\u00a0! Continue à fusionner pour gagner de l'or et de l'argent\u00a0!",
                     "Super! Verschmelze weiter, um Gold und Geld zu verdienen!",
                     "¡Bien hecho! ¡Sigue fusionando para ganar oro y dinero!",
                     "Muito bem! Continue juntando para ganhar ouro e dinheiro!",
                     "よくできました！合体を続けてゴールドとお金を稼ごう！",
                     "Syabas! Teruskan menggabung untuk dapat emas dan wang!",
                     "Bagus! Terus gabungkan untuk dapat emas dan uang!"],
    "guide_1007off": ["Well done! Keep merging to discover new cats!",
                      "Bravo\u00a0! Continue à fusionner pour découvrir de nouveaux chats\u00a0!",
                      "Super! Verschmelze weiter, um neue Katzen zu entdecken!",
                      "¡Bien hecho! ¡Sigue fusionando para descubrir gatos nuevos!",
                      "Muito bem! Continue juntando para descobrir gatos novos!",
                      "よくできました！合体を続けて新しい猫を見つけよう！",
                      "Syabas! Teruskan menggabung untuk menemui kucing baharu!",
                      "Bagus! Terus gabungkan untuk menemukan kucing baru!"],
    "common_claim": ["Claim", "Récupérer", "Abholen", "Cobrar", "Resgatar", "受け取る", "Tuntut", "Klaim"],
    "common_claim_x2": ["Claim x2", "Récupérer x2", "Abholen x2", "Cobrar x2", "Resgatar x2", "2倍受取",
                        "Tuntut x2", "Klaim x2"],
    "common_great": ["Great!", "Super\u00a0!", "Super!", "¡Genial!", "Ótimo!", "やった！", "Hebat!", "Hebat!"],
    "common_balance": ["Balance", "Solde", "Guthaben", "Saldo", "Saldo", "残高", "Baki", "Saldo"],
    "buy_nest_title": ["New nest", "Nouveau panier", "Neues Körbchen", "Nueva cesta", "Nova caminha",
                       "新しい猫ベッド", "Sarang baharu", "Sarang baru"],
    "buy_nest_desc": ["Watch a video to open one more nest for your cats.",
                      "Regarde une vidéo pour ouvrir un panier de plus pour tes chats.",
                      "Sieh dir ein Video an, um ein weiteres Körbchen zu öffnen.",
                      "Mira un vídeo para abrir una cesta más para tus gatos.",
                      "Assista a um vídeo para abrir mais uma caminha para seus gatos.",
                      "動画を見て猫ベッドをもう1つ開こう。",
                      "Tonton video untuk membuka satu lagi sarang untuk kucing anda.",
                      "Tonton video untuk membuka satu sarang lagi bagi kucingmu."],
    "buy_nest_btn": ["Open", "Ouvrir", "Öffnen", "Abrir", "Abrir", "開く", "Buka", "Buka"],
    "obtain_nest_title": ["Nest opened!", "Panier ouvert\u00a0!", "Körbchen offen!", "¡Cesta abierta!",
                          "Caminha aberta!", "猫ベッド解放！", "Sarang dibuka!", "Sarang terbuka!"],
    "obtain_nest_desc": ["Your cats have a new nest to sleep\u00a0in.", "Tes chats ont un nouveau panier pour dormir.",
                         "Deine Katzen haben ein neues Körbchen zum Schlafen.",
                         "Tus gatos tienen una nueva cesta para dormir.",
                         "Seus gatos têm uma nova caminha para dormir.", "猫たちに新しい寝床ができました。",
                         "Kucing anda ada sarang baharu untuk tidur.", "Kucingmu punya sarang baru untuk tidur."],
    "unlock_cat_title": ["New cat!", "Nouveau chat\u00a0!", "Neue Katze!", "¡Gato nuevo!", "Gato novo!",
                         "新しい猫！", "Kucing baharu!", "Kucing baru!"],
    "unlock_cat_reward": ["Reward: {cashStr=}", "Récompense\u00a0: {cashStr=}", "Belohnung: {cashStr=}",
                          "Recompensa: {cashStr=}", "Recompensa: {cashStr=}", "報酬：{cashStr=}",
                          "Ganjaran: {cashStr=}", "Hadiah: {cashStr=}"],
    "free_upgrade_title": ["Surprise box", "Boîte surprise", "Überraschungsbox", "Caja sorpresa",
                           "Caixa surpresa", "びっくりボックス", "Kotak kejutan", "Kotak kejutan"],
    "free_upgrade_desc": ["Watch a video to upgrade your cat to Lv.{catId=}!",
                          "Regarde une vidéo pour faire passer ton chat au Niv.{catId=}\u00a0!",
                          "Sieh dir ein Video an, um deine Katze auf Stufe\u00a0{catId=} zu bringen!",
                          "¡Mira un vídeo para subir tu gato al Nv.{catId=}!",
                          "Assista a um vídeo para levar seu gato ao Nv.{catId=}!",
                          "動画を見て猫をLv.{catId=}にアップグレードしよう！",
                          "Tonton video untuk menaik taraf kucing anda ke Tahap\u00a0{catId=}!",
                          "Tonton video untuk menaikkan kucingmu ke Lv.{catId=}!"],
    "free_upgrade_btn": ["Upgrade", "Améliorer", "Verbessern", "Mejorar", "Melhorar", "アップグレード",
                         "Naik taraf", "Tingkatkan"],
    "merge_cash_title": ["Merge bonus!", "Bonus de fusion\u00a0!", "Verschmelz-Bonus!", "¡Bono de fusión!",
                         "Bônus de fusão!", "合体ボーナス！", "Bonus gabungan!", "Bonus gabungan!"],
    "merge_cash_reward": ["+{cashStr=}"] * 8,
    "auto_merge_title": ["Auto merge", "Fusion auto", "Auto-Verschmelzen", "Fusión automática",
                         "Fusão automática", "自動合体", "Gabung automatik", "Gabung otomatis"],
    "auto_merge_desc": ["Your cats merge by themselves for 3\u00a0minutes.",
                        "Tes chats fusionnent tout seuls pendant 3\u00a0minutes.",
                        "Deine Katzen verschmelzen 3\u00a0Minuten lang von selbst.",
                        "Tus gatos se fusionan solos durante 3\u00a0minutos.",
                        "Seus gatos se juntam sozinhos por 3\u00a0minutos.",
                        "3分間、猫たちが自動で合体します。",
                        "Kucing anda bergabung sendiri selama 3\u00a0minit.",
                        "Kucingmu bergabung sendiri selama 3\u00a0menit."],
    "gold_x2_title": ["Double gold", "Or double", "Doppeltes Gold", "Oro doble", "Ouro em dobro",
                      "ゴールド2倍", "Emas berganda", "Emas ganda"],
    "gold_x2_desc": ["Every cat earns double gold for 2\u00a0hours.",
                     "Chaque chat gagne deux fois plus d'or pendant 2\u00a0heures.",
                     "Jede Katze verdient 2\u00a0Stunden lang doppeltes Gold.",
                     "Cada gato gana el doble de oro durante 2\u00a0horas.",
                     "Cada gato ganha o dobro de ouro por 2\u00a0horas.",
                     "2時間、すべての猫のゴールドが2倍になります。",
                     "Setiap kucing dapat emas berganda selama 2\u00a0jam.",
                     "Setiap kucing mendapat emas ganda selama 2\u00a0jam."],
    "boost_activate": ["Activate", "Activer", "Aktivieren", "Activar", "Ativar", "発動", "Aktifkan", "Aktifkan"],
    "offline_title": ["Welcome back!", "Bon retour\u00a0!", "Willkommen zurück!", "¡Bienvenido de nuevo!",
                      "Bem-vindo de volta!", "おかえりなさい！", "Selamat kembali!", "Selamat datang kembali!"],
    "offline_desc": ["While you were away, your cats earned", "Pendant ton absence, tes chats ont gagné",
                     "Während du weg warst, haben deine Katzen verdient:", "Mientras no estabas, tus gatos ganaron",
                     "Enquanto você estava fora, seus gatos ganharam", "留守の間に猫たちが稼いだゴールド",
                     "Semasa anda tiada, kucing anda memperoleh", "Selama kamu pergi, kucingmu mendapatkan"],
    "offline_limit": ["Earnings are counted for up to 24\u00a0hours.", "Les gains comptent jusqu'à 24\u00a0heures.",
                      "Erträge zählen bis zu 24\u00a0Stunden.", "Las ganancias cuentan hasta 24\u00a0horas.",
                      "Os ganhos contam por até 24\u00a0horas.", "獲得は最大24時間分までです。",
                      "Pendapatan dikira sehingga 24\u00a0jam.", "Pendapatan dihitung hingga 24\u00a0jam."],
    "achieve_title": ["Trophies", "Succès", "Erfolge", "Logros", "Conquistas", "実績", "Trofi", "Trofi"],
    "achieve_done": ["Done", "Fini", "Fertig", "Hecho", "Feito", "達成", "Selesai", "Selesai"],
    # Two lines on the small claim button.
    "achieve_free_cat": ["Free cat\nLv.{catId=}", "Chat gratuit\nNiv.{catId=}", "Gratiskatze\nStufe\u00a0{catId=}",
                         "Gato gratis\nNv.{catId=}", "Gato grátis\nNv.{catId=}", "無料猫\nLv.{catId=}",
                         "Kucing percuma\nTahap\u00a0{catId=}", "Kucing gratis\nLv.{catId=}"],
    "banner_new_cat": ["You got a new cat!", "Tu as un nouveau chat\u00a0!", "Du hast eine neue Katze!",
                       "¡Tienes un gato nuevo!", "Você ganhou um gato novo!", "新しい猫を手に入れた！",
                       "Anda dapat kucing baharu!", "Kamu dapat kucing baru!"],
    "banner_free_cat_up": ["Free cat level up!", "Chat gratuit amélioré\u00a0!", "Gratiskatze aufgestiegen!",
                           "¡El gato gratis sube de nivel!", "Gato grátis subiu de nível!", "無料猫がレベルアップ！",
                           "Kucing percuma naik tahap!", "Kucing gratis naik level!"],
}

rows = {}


def add_row(key, texts):
    assert len(texts) == len(LANGS) and key not in rows, key
    rows[key] = dict([("textKey", key)] + list(zip(LANGS, texts)))


for code in RESULT_CODES:
    add_row(code, RESULT_TEXTS[code])
for _, name, _, _, _, texts in TASKS:
    add_row(name, [name] + texts)
for _, _, name, _, _, texts in ACHIEVEMENTS:
    if name not in rows:
        add_row(name, [name] + texts)
add_row(COLLECT_TITLE[0], [COLLECT_TITLE[0]] + COLLECT_TITLE[1])
for pid, _, en, _, _, _, texts in PRIZES:
    # Display texts break lines with a real line break.
    add_row("prize_name_%d" % pid, [t.replace("\\n", "\n") for t in [en] + texts])
for key, texts in GALLERY_TEXTS.items():
    add_row(key, texts)
for lang, name in GALLERY_LANGUAGE_NAMES.items():
    add_row("gallery_lang_" + lang, [name] * len(LANGS))
for key, texts in UI_TEXTS.items():
    add_row(key, texts)
# Each screen keeps its texts in a module of its own under tools/texts (TEXTS, in the
# language order above), read in name order so the table is the same on every run.
for _name in sorted(os.listdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), "texts"))):
    if _name.endswith(".py") and not _name.startswith("_"):
        _module = importlib.import_module("texts." + _name[:-3])
        for key, texts in _module.TEXTS.items():
            add_row(key, texts)
language_config = {"dict": rows}

global_config = {"errorCodes": {str(i): code for i, code in enumerate(RESULT_CODES)}}

# Cash-out amounts and milestones in 1/10000 money units; the cash-out target is 300 units.
redeem_config = {"config": {"1": {"id": 1, "amount": [3000000, 5000000, 10000000]}}}
unlock_redeem_config = {"list": [{"catId": lv, "rewardCash": cash} for lv, cash in
                                 [(10, 50000), (15, 100000), (20, 200000), (25, 300000), (30, 500000),
                                  (35, 800000), (40, 1200000)]]}

ONLINE_ROUNDS = [60, 180, 300, 600, 900, 1200, 1800, 2400]
online_config = {"control": {"rewardRate": 0.3, "closeBy": 0.95},
                 "time": {str(i + 1): {"index": i + 1, "needSecond": s} for i, s in enumerate(ONLINE_ROUNDS)}}

if __name__ == "__main__":
    parser = argparse.ArgumentParser(description="Writes the game's configuration files.")
    parser.add_argument("--out", metavar="DIR", default=OUT,
                        help="folder of the JSON files (default: assets/config/jsonmeta)")
    OUT = parser.parse_args().out
    os.makedirs(OUT, exist_ok=True)
    write("cat_config", cat_config)
    write("task_config", task_config)
    write("achievement_config", achievement_config)
    write("global_config", global_config)
    write("redeem_config", redeem_config)
    write("unlock_redeem_config", unlock_redeem_config)
    write("num_config", num_config)
    write("online_config", online_config)
    write("LanguageConfig", language_config)
    write("real_prize_config", real_prize_config)
    write("real_count_config", real_count_config)
