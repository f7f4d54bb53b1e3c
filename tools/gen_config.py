#!/usr/bin/env python3
"""Writes the game's configuration files under assets/config/jsonmeta.

Deterministic: the same script always writes the same bytes. Run it from anywhere after
changing a table below, then commit the JSON files with it:

    python3 tools/gen_config.py

The reasoning behind the economy numbers is in docs/balance.md.
"""
import json
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "config", "jsonmeta")
LANGS = ["en", "fr", "de", "es", "pt", "ja", "ms", "in"]
MAX_CAT = 50
NESTS = 25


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
HIGH_LV, HIGH_B, HIGH_C = 10, 2.2, 0.0
# The high price triple joins the low one at HIGH_LV, so the price curve has no jump.
HIGH_A = round(PRICE_A * PRICE_B ** (PRICE_C + HIGH_LV) / HIGH_B ** (HIGH_C + HIGH_LV), 4)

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
    "box_catLv_min_ratio": -0.5,
    "box_catLv_max_ratio": -0.2,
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
    "NetworkError": ["Network error, please try again", "Erreur réseau, veuillez réessayer",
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
                      "Aucun nid libre, fusionnez ou recyclez d'abord un chat",
                      "Kein freies Nest, verschmelze oder recycle zuerst eine Katze",
                      "No hay nidos libres, fusiona o recicla un gato primero",
                      "Nenhum ninho livre, funda ou recicle um gato primeiro",
                      "空いている巣がありません。先に猫を合体するかリサイクルしてください",
                      "Tiada sarang kosong, gabungkan atau kitar semula kucing dahulu",
                      "Tidak ada sarang kosong, gabungkan atau daur ulang kucing dulu"],
    "BuyCatSuccess": ["Cat bought!", "Chat acheté !", "Katze gekauft!", "¡Gato comprado!", "Gato comprado!",
                      "猫を購入しました！", "Kucing dibeli!", "Kucing berhasil dibeli!"],
    "OnlineRewardCdTip": ["The online reward is not ready yet", "La récompense en ligne n'est pas encore prête",
                          "Die Online-Belohnung ist noch nicht bereit",
                          "La recompensa en línea aún no está lista",
                          "A recompensa online ainda não está pronta", "オンライン報酬はまだ受け取れません",
                          "Ganjaran dalam talian belum sedia", "Hadiah online belum siap"],
    "IsGuiding": ["Please follow the guide first", "Veuillez d'abord suivre le guide",
                  "Bitte folge zuerst der Anleitung", "Sigue primero la guía", "Siga o guia primeiro",
                  "まずはガイドに従ってください", "Sila ikut panduan dahulu", "Silakan ikuti panduan dulu"],
    "ShopUnlockTips": ["Reach a higher cat level to open the shop",
                       "Atteignez un niveau de chat plus élevé pour ouvrir la boutique",
                       "Erreiche eine höhere Katzenstufe, um den Shop zu öffnen",
                       "Alcanza un nivel de gato más alto para abrir la tienda",
                       "Alcance um nível de gato maior para abrir a loja",
                       "より高いレベルの猫を手に入れるとショップが開きます",
                       "Capai tahap kucing lebih tinggi untuk membuka kedai",
                       "Capai level kucing lebih tinggi untuk membuka toko"],
    "RewardX2UnlockTips": ["Reach a higher cat level to unlock double gold",
                           "Atteignez un niveau de chat plus élevé pour débloquer l'or double",
                           "Erreiche eine höhere Katzenstufe, um doppeltes Gold freizuschalten",
                           "Alcanza un nivel de gato más alto para desbloquear oro doble",
                           "Alcance um nível de gato maior para desbloquear ouro em dobro",
                           "より高いレベルの猫を手に入れるとゴールド2倍が解放されます",
                           "Capai tahap kucing lebih tinggi untuk membuka emas berganda",
                           "Capai level kucing lebih tinggi untuk membuka emas ganda"],
    "NotAgreeInstruction": ["Please read and agree to the instructions first",
                            "Veuillez d'abord lire et accepter les instructions",
                            "Bitte lies zuerst die Hinweise und stimme ihnen zu",
                            "Lee y acepta primero las instrucciones",
                            "Leia e aceite as instruções primeiro", "先に説明を読んで同意してください",
                            "Sila baca dan setuju dengan arahan dahulu",
                            "Silakan baca dan setujui petunjuknya dulu"],
    "NotSelectRedeemMethod": ["Please choose a payment method", "Veuillez choisir un moyen de paiement",
                              "Bitte wähle eine Zahlungsmethode", "Elige un método de pago",
                              "Escolha um método de pagamento", "支払い方法を選んでください",
                              "Sila pilih kaedah pembayaran", "Silakan pilih metode pembayaran"],
    "NotSelectRedeemAmount": ["Please choose an amount", "Veuillez choisir un montant",
                              "Bitte wähle einen Betrag", "Elige un importe", "Escolha um valor",
                              "金額を選んでください", "Sila pilih jumlah", "Silakan pilih jumlah"],
    "UnderReview": ["Under review, please wait", "En cours de vérification, veuillez patienter",
                    "Wird geprüft, bitte warten", "En revisión, espera por favor",
                    "Em análise, aguarde", "審査中です。しばらくお待ちください",
                    "Sedang disemak, sila tunggu", "Sedang ditinjau, harap tunggu"],
}
RESULT_CODES = ["Ok", "Error", "NetworkError", "NotEnoughGold", "NotEnoughCash", "NotEnoughAmazon",
                "EmptyNest", "SameNest", "InvalidNest", "MaxCatIdLimit", "CatIdDiff", "CatIdEqual",
                "LackEmptyNest", "BuyCatSuccess", "OnlineRewardCdTip", "IsGuiding", "ShopUnlockTips",
                "RewardX2UnlockTips", "NotAgreeInstruction", "NotSelectRedeemMethod",
                "NotSelectRedeemAmount", "UnderReview"]
assert sorted(RESULT_CODES) == sorted(RESULT_TEXTS)

# Task and achievement titles are shown as they stand and are also rows of the language table,
# so a title doubles as its own text key. {target}, {targetCount}, {targetLv} are text variables.
TASKS = [
    (1001, "Log in today", 1, 20, "task_login",
     ["Connectez-vous aujourd'hui", "Heute einloggen", "Inicia sesión hoy", "Entre hoje",
      "今日ログインする", "Log masuk hari ini", "Masuk hari ini"]),
    (1002, "Buy {target} cats", 20, 60, "task_buy",
     ["Achetez {target} chats", "Kaufe {target} Katzen", "Compra {target} gatos", "Compre {target} gatos",
      "猫を{target}匹購入する", "Beli {target} ekor kucing", "Beli {target} kucing"]),
    (1003, "Merge cats {target} times", 30, 90, "task_merge",
     ["Fusionnez des chats {target} fois", "Verschmelze {target}-mal Katzen", "Fusiona gatos {target} veces",
      "Funda gatos {target} vezes", "猫を{target}回合体する", "Gabungkan kucing {target} kali",
      "Gabungkan kucing {target} kali"]),
    (1004, "Obtain {target} new cats", 30, 60, "task_collect",
     ["Obtenez {target} nouveaux chats", "Erhalte {target} neue Katzen", "Consigue {target} gatos nuevos",
      "Obtenha {target} gatos novos", "新しい猫を{target}匹手に入れる", "Dapatkan {target} kucing baharu",
      "Dapatkan {target} kucing baru"]),
    (1005, "Open {target} gift boxes", 5, 120, "task_box",
     ["Ouvrez {target} boîtes cadeaux", "Öffne {target} Geschenkboxen", "Abre {target} cajas de regalo",
      "Abra {target} caixas de presente", "ギフトボックスを{target}個開ける", "Buka {target} kotak hadiah",
      "Buka {target} kotak hadiah"]),
    (1006, "Watch {target} videos", 5, 180, "task_video",
     ["Regardez {target} vidéos", "Sieh dir {target} Videos an", "Mira {target} vídeos",
      "Assista a {target} vídeos", "動画を{target}本見る", "Tonton {target} video", "Tonton {target} video"]),
]
task_config = {"list": [{"taskId": tid, "name": name, "rewardCoef": coef, "target": target,
                         "iconUrl": icon} for tid, name, target, coef, icon, _ in TASKS]}

STAR_COEFS = [120, 300, 600, 1200, 2400]
ACHIEVEMENTS = [
    (1001, 1, "Watch {targetCount} videos", 0, [5, 20, 50, 100, 200],
     ["Regardez {targetCount} vidéos", "Sieh dir {targetCount} Videos an", "Mira {targetCount} vídeos",
      "Assista a {targetCount} vídeos", "動画を{targetCount}本見る", "Tonton {targetCount} video",
      "Tonton {targetCount} video"]),
    (2001, 2, "Reach {targetCount} new cat levels", 0, [5, 10, 20, 35, 49],
     ["Atteignez {targetCount} nouveaux niveaux de chat", "Erreiche {targetCount} neue Katzenstufen",
      "Alcanza {targetCount} niveles de gato nuevos", "Alcance {targetCount} novos níveis de gato",
      "新しい猫のレベルに{targetCount}回到達する", "Capai {targetCount} tahap kucing baharu",
      "Capai {targetCount} level kucing baru"]),
    (2002, 2, "Buy {targetCount} cats", 0, [50, 200, 500, 1000, 2000],
     ["Achetez {targetCount} chats", "Kaufe {targetCount} Katzen", "Compra {targetCount} gatos",
      "Compre {targetCount} gatos", "猫を{targetCount}匹購入する", "Beli {targetCount} ekor kucing",
      "Beli {targetCount} kucing"]),
    (2003, 2, "Merge cats {targetCount} times", 0, [50, 200, 500, 1000, 2000],
     ["Fusionnez des chats {targetCount} fois", "Verschmelze {targetCount}-mal Katzen",
      "Fusiona gatos {targetCount} veces", "Funda gatos {targetCount} vezes", "猫を{targetCount}回合体する",
      "Gabungkan kucing {targetCount} kali", "Gabungkan kucing {targetCount} kali"]),
    (2004, 2, "Open {targetCount} gift boxes", 0, [10, 50, 100, 200, 400],
     ["Ouvrez {targetCount} boîtes cadeaux", "Öffne {targetCount} Geschenkboxen",
      "Abre {targetCount} cajas de regalo", "Abra {targetCount} caixas de presente",
      "ギフトボックスを{targetCount}個開ける", "Buka {targetCount} kotak hadiah",
      "Buka {targetCount} kotak hadiah"]),
]
COLLECT_TITLE = ("Obtain a Lv.{targetLv} cat",
                 ["Obtenez un chat Niv.{targetLv}", "Erhalte eine Katze der Stufe {targetLv}",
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
     ["Ordinateur portable", "Laptop", "Portátil", "Notebook", "ノートパソコン", "Komputer riba", "Laptop"]),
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
                         "Bonjour {name=ami}, {count=3} chats vous attendent",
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
    "gallery_press": ["Press me", "Appuyez", "Drück mich", "Púlsame", "Toque aqui", "押してね", "Tekan saya", "Tekan aku"],
    "gallery_check": ["Check", "Case", "Häkchen", "Casilla", "Marcar", "チェック", "Tanda", "Centang"],
    "gallery_option_a": ["Option A", "Option A", "Option A", "Opción A", "Opção A", "選択A", "Pilihan A", "Opsi A"],
    "gallery_option_b": ["Option B", "Option B", "Option B", "Opción B", "Opção B", "選択B", "Pilihan B", "Opsi B"],
    "gallery_disabled": ["Disabled", "Désactivé", "Gesperrt", "Desactivado", "Desativado", "無効", "Dilumpuhkan", "Nonaktif"],
    "gallery_selected": ["Selected", "Choisi", "Gewählt", "Elegido", "Escolhido", "選択中", "Dipilih", "Dipilih"],
    "gallery_name_prompt": ["Type your name", "Votre nom", "Dein Name", "Tu nombre", "Seu nome", "名前を入力",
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
    "gallery_clicks": ["Taps: {count=0}", "Appuis : {count=0}", "Tipper: {count=0}", "Toques: {count=0}",
                       "Toques: {count=0}", "タップ: {count=0}", "Ketukan: {count=0}", "Ketukan: {count=0}"],
}
# Each language's own name, the same in every language.
GALLERY_LANGUAGE_NAMES = {"en": "English", "fr": "Français", "de": "Deutsch", "es": "Español",
                          "pt": "Português", "ja": "日本語", "ms": "Melayu", "in": "Indonesia"}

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
