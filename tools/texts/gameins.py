"""Texts of the rules page ("gameIns"): the general rules and the three sections of the prize
event. Numbers the game decides ({seconds=}, {lv=}, ...) are variables that the page sets
from the game's own values; the defaults here are those values, so the texts read right
wherever they are shown without the page."""

NB = "\u00a0"  # keeps a number with its unit and French punctuation with its word

TEXTS = {
    # ------------------------------------------------------------- page
    "gameins_title": ["How to Play", "Comment jouer", "So wird gespielt", "Cómo jugar",
                      "Como jogar", "遊び方", "Cara Bermain", "Cara Bermain"],
    "gameins_close": ["Got it!", "Compris" + NB + "!", "Alles klar!", "¡Entendido!", "Entendi!",
                      "わかった！", "Faham!", "Mengerti!"],
    # ------------------------------------------------------------- general rules
    "gameins_rules_head": ["Game Rules", "Règles du jeu", "Spielregeln", "Reglas del juego",
                           "Regras do jogo", "ゲームのルール", "Peraturan Permainan",
                           "Aturan Permainan"],
    "gameins_intro": [
        "Collect cute cats, merge them into rarer ones and let them fill your home with gold!",
        "Collectionne de jolis chats, fusionne-les en chats plus rares et laisse-les remplir ta "
        "maison d'or" + NB + "!",
        "Sammle süße Katzen, verschmilz sie zu selteneren und lass sie dein Zuhause mit Gold "
        "füllen!",
        "¡Colecciona gatos adorables, fusiónalos en otros más raros y deja que llenen tu casa "
        "de oro!",
        "Colecione gatos fofos, junte-os em gatos mais raros e deixe que eles encham sua casa "
        "de ouro!",
        "かわいい猫を集めて合体させ、もっとめずらしい猫に育てよう。猫たちがおうちをゴールドで"
        "いっぱいにしてくれるよ！",
        "Kumpul kucing comel, gabungkan mereka menjadi kucing yang lebih jarang dan biar "
        "mereka penuhi rumah anda dengan emas!",
        "Kumpulkan kucing lucu, gabungkan jadi kucing yang lebih langka, dan biarkan mereka "
        "memenuhi rumahmu dengan emas!"],
    "gameins_buy_head": ["Buy cats", "Acheter des chats", "Katzen kaufen", "Comprar gatos",
                         "Comprar gatos", "猫を買う", "Beli kucing", "Beli kucing"],
    "gameins_buy_text": [
        "Tap Buy under the board to get a cat for gold; it picks a good level for you. Each "
        "purchase makes that cat a little dearer.",
        "Touche Acheter sous le plateau pour avoir un chat contre de l'or" + NB + "; le niveau "
        "est choisi pour toi. Chaque achat rend ce chat un peu plus cher.",
        "Tippe unter dem Spielfeld auf Kaufen, um eine Katze für Gold zu holen; die Stufe wird "
        "für dich gewählt. Jeder Kauf macht diese Katze etwas teurer.",
        "Toca Comprar bajo el tablero para conseguir un gato con oro; el nivel se elige por "
        "ti. Cada compra encarece un poco ese gato.",
        "Toque em Comprar abaixo do tabuleiro para ganhar um gato com ouro; o nível é "
        "escolhido para você. Cada compra deixa esse gato um pouco mais caro.",
        "ボードの下の「購入」をタップすると、ゴールドで猫を買えるよ。レベルは自動で選ばれるよ。"
        "買うたびに、その猫は少し高くなるよ。",
        "Ketik Beli di bawah papan untuk dapatkan kucing dengan emas; tahapnya dipilih untuk "
        "anda. Setiap pembelian menjadikan kucing itu sedikit lebih mahal.",
        "Ketuk Beli di bawah papan untuk mendapat kucing dengan emas; levelnya dipilih "
        "untukmu. Setiap pembelian membuat kucing itu sedikit lebih mahal."],
    "gameins_merge_head": ["Merge", "Fusionner", "Verschmelzen", "Fusionar", "Juntar", "合体",
                           "Gabung", "Gabung"],
    "gameins_merge_text": [
        "Drag a cat onto another cat of the same level: they merge into one cat of the next "
        "level, which earns much more gold.",
        "Fais glisser un chat sur un chat de même niveau" + NB + ": ils fusionnent en un chat "
        "du niveau suivant, qui rapporte bien plus d'or.",
        "Zieh eine Katze auf eine Katze derselben Stufe: Sie verschmelzen zu einer Katze der "
        "nächsten Stufe, die viel mehr Gold verdient.",
        "Arrastra un gato sobre otro del mismo nivel: se fusionan en un gato del nivel "
        "siguiente, que gana mucho más oro.",
        "Arraste um gato sobre outro do mesmo nível: eles se juntam em um gato do nível "
        "seguinte, que ganha muito mais ouro.",
        "同じレベルの猫の上にドラッグすると、次のレベルの猫に合体するよ。レベルが上がるほど"
        "ゴールドをたくさん稼ぐよ。",
        "Seret kucing ke atas kucing yang sama tahap: mereka bergabung menjadi kucing tahap "
        "seterusnya yang memperoleh lebih banyak emas.",
        "Seret kucing ke kucing lain dengan level yang sama: keduanya bergabung menjadi kucing "
        "level berikutnya yang menghasilkan jauh lebih banyak emas."],
    "gameins_move_head": ["Move and sell", "Déplacer et vendre", "Verschieben und verkaufen",
                          "Mover y vender", "Mover e vender", "移動と売却", "Alih dan jual",
                          "Pindah dan jual"],
    "gameins_move_text": [
        "Drag a cat to an empty nest to move it, or onto a cat of another level to swap them. "
        "Drop it on the Sell bin to sell it for gold.",
        "Fais glisser un chat vers un panier vide pour le déplacer, ou sur un chat d'un autre "
        "niveau pour les échanger. Lâche-le sur Vendre pour le vendre contre de l'or.",
        "Zieh eine Katze in ein leeres Körbchen, um sie zu verschieben, oder auf eine Katze "
        "anderer Stufe, um sie zu tauschen. Lass sie über Verkaufen los, um sie für Gold zu "
        "verkaufen.",
        "Arrastra un gato a una cesta vacía para moverlo, o sobre un gato de otro nivel para "
        "intercambiarlos. Suéltalo en Vender para venderlo por oro.",
        "Arraste um gato para uma caminha vazia para movê-lo, ou sobre um gato de outro nível "
        "para trocá-los. Solte-o em Vender para vendê-lo por ouro.",
        "空いている猫ベッドへドラッグすると移動、レベルの違う猫の上なら入れ替えになるよ。"
        "「売却」の上で離すと、ゴールドで売れるよ。",
        "Seret kucing ke sarang kosong untuk mengalihkannya, atau ke kucing tahap lain untuk "
        "bertukar tempat. Lepaskan di atas Jual untuk menjualnya dengan emas.",
        "Seret kucing ke sarang kosong untuk memindahkannya, atau ke kucing level lain untuk "
        "menukarnya. Lepaskan di atas Jual untuk menjualnya demi emas."],
    "gameins_gold_head": ["Gold", "L'or", "Gold", "Oro", "Ouro", "ゴールド", "Emas", "Emas"],
    "gameins_gold_text": [
        "Every cat earns gold at its own pace, higher levels far more. What your cats earn "
        "each second is shown under your gold.",
        "Chaque chat gagne de l'or à son rythme, et bien plus aux niveaux élevés. Tes gains "
        "par seconde s'affichent sous ton or.",
        "Jede Katze verdient Gold in ihrem eigenen Takt, höhere Stufen viel mehr. Was deine "
        "Katzen pro Sekunde verdienen, steht unter deinem Gold.",
        "Cada gato gana oro a su propio ritmo, y los de más nivel mucho más. Lo que ganan tus "
        "gatos por segundo aparece bajo tu oro.",
        "Cada gato ganha ouro no seu próprio ritmo, e os de nível alto muito mais. O que seus "
        "gatos ganham por segundo aparece abaixo do seu ouro.",
        "猫はそれぞれのペースでゴールドを稼ぐよ。レベルが高いほどたくさん稼ぐよ。1秒あたりの"
        "獲得量はゴールドの下に表示されるよ。",
        "Setiap kucing memperoleh emas mengikut rentaknya, tahap tinggi jauh lebih banyak. "
        "Pendapatan sesaat kucing anda ditunjukkan di bawah emas anda.",
        "Setiap kucing menghasilkan emas dengan temponya sendiri, level tinggi jauh lebih "
        "banyak. Penghasilan kucingmu per detik tampil di bawah emasmu."],
    "gameins_free_head": ["Free cats", "Chats gratuits", "Gratiskatzen", "Gatos gratis",
                          "Gatos grátis", "無料の猫", "Kucing percuma", "Kucing gratis"],
    "gameins_free_text": [
        "Every {seconds=10} seconds a free cat lands in an empty nest. Tap the free-cat button "
        "at the bottom right to make it come sooner.",
        "Toutes les {seconds=10}" + NB + "secondes, un chat gratuit arrive dans un panier vide. "
        "Touche le bouton du chat gratuit en bas à droite pour qu'il arrive plus vite.",
        "Alle {seconds=10}" + NB + "Sekunden landet eine Gratiskatze in einem leeren Körbchen. "
        "Tippe unten rechts auf die Gratiskatze, damit sie schneller kommt.",
        "Cada {seconds=10}" + NB + "segundos llega un gato gratis a una cesta vacía. Toca el "
        "botón del gato gratis, abajo a la derecha, para que llegue antes.",
        "A cada {seconds=10}" + NB + "segundos, um gato grátis chega a uma caminha vazia. Toque "
        "no botão do gato grátis, no canto inferior direito, para ele chegar mais rápido.",
        "{seconds=10}秒ごとに、無料の猫が空いている猫ベッドにやって来るよ。右下の無料猫ボタンを"
        "タップすると早く届くよ。",
        "Setiap {seconds=10}" + NB + "saat, kucing percuma tiba di sarang kosong. Ketik butang "
        "kucing percuma di kanan bawah supaya ia tiba lebih cepat.",
        "Setiap {seconds=10}" + NB + "detik, kucing gratis datang ke sarang kosong. Ketuk "
        "tombol kucing gratis di kanan bawah agar datang lebih cepat."],
    "gameins_box_head": ["Gift boxes", "Boîtes cadeaux", "Geschenkboxen", "Cajas de regalo",
                         "Caixas de presente", "ギフトボックス", "Kotak hadiah", "Kotak hadiah"],
    "gameins_box_text": [
        "From cat Lv.{lv=8}, a free cat sometimes comes as a gift box. Tap it to open it; a "
        "video makes the cat inside {up=2} levels higher.",
        "Dès le chat Niv." + NB + "{lv=8}, un chat gratuit arrive parfois dans une boîte "
        "cadeau. Touche-la pour l'ouvrir" + NB + "; une vidéo fait monter le chat de "
        "{up=2}" + NB + "niveaux.",
        "Ab Katzenstufe {lv=8} kommt eine Gratiskatze manchmal als Geschenkbox. Tippe sie an, "
        "um sie zu öffnen; mit einem Video ist die Katze darin {up=2}" + NB + "Stufen höher.",
        "Desde el gato de Nv." + NB + "{lv=8}, un gato gratis a veces llega en una caja de "
        "regalo. Tócala para abrirla; con un vídeo, el gato sube {up=2}" + NB + "niveles.",
        "A partir do gato Nv." + NB + "{lv=8}, um gato grátis às vezes vem numa caixa de "
        "presente. Toque nela para abrir; com um vídeo, o gato sobe {up=2}" + NB + "níveis.",
        "猫Lv.{lv=8}から、無料の猫がギフトボックスで届くことがあるよ。タップして開けてね。"
        "動画を見ると中の猫が{up=2}レベル上がるよ。",
        "Dari kucing Tahap" + NB + "{lv=8}, kucing percuma kadangkala tiba dalam kotak hadiah. "
        "Ketik untuk membukanya; video menaikkan kucing di dalamnya {up=2}" + NB + "tahap.",
        "Mulai kucing Lv.{lv=8}, kucing gratis kadang datang dalam kotak hadiah. Ketuk untuk "
        "membukanya; video menaikkan kucing di dalamnya {up=2}" + NB + "level."],
    "gameins_nest_head": ["More nests", "Plus de paniers", "Mehr Körbchen", "Más cestas",
                          "Mais caminhas", "猫ベッドを増やす", "Tambah sarang", "Tambah sarang"],
    "gameins_nest_text": [
        "Merging opens new nests one after another, up to {count=25}. When your board is "
        "full, a video opens the next nest at once.",
        "Les fusions ouvrent de nouveaux paniers l'un après l'autre, jusqu'à {count=25}. "
        "Quand ton plateau est plein, une vidéo ouvre tout de suite le panier suivant.",
        "Verschmelzen öffnet nach und nach neue Körbchen, bis zu {count=25}. Ist dein "
        "Spielfeld voll, öffnet ein Video sofort das nächste Körbchen.",
        "Fusionar abre nuevas cestas una tras otra, hasta {count=25}. Si tu tablero está "
        "lleno, un vídeo abre al momento la siguiente cesta.",
        "Juntar gatos abre novas caminhas, uma após a outra, até {count=25}. Com o tabuleiro "
        "cheio, um vídeo abre a próxima caminha na hora.",
        "合体を重ねると、新しい猫ベッドが順番に開くよ（最大{count=25}個）。ボードがいっぱいの"
        "ときは、動画を見ると次の猫ベッドがすぐ開くよ。",
        "Gabungan membuka sarang baharu satu demi satu, hingga {count=25}. Apabila papan "
        "penuh, video membuka sarang seterusnya serta-merta.",
        "Penggabungan membuka sarang baru satu per satu, hingga {count=25}. Saat papanmu "
        "penuh, video langsung membuka sarang berikutnya."],
    "gameins_auto_head": ["Auto merge", "Fusion auto", "Auto-Verschmelzen", "Fusión automática",
                          "Fusão automática", "自動合体", "Gabung automatik", "Gabung otomatis"],
    "gameins_auto_text": [
        "From cat Lv.{lv=6}: watch a video and matching cats merge by themselves for "
        "{minutes=3} minutes.",
        "Dès le chat Niv." + NB + "{lv=6}" + NB + ": regarde une vidéo et les chats identiques "
        "fusionnent tout seuls pendant {minutes=3}" + NB + "minutes.",
        "Ab Katzenstufe {lv=6}: Sieh dir ein Video an, und gleiche Katzen verschmelzen "
        "{minutes=3}" + NB + "Minuten lang von selbst.",
        "Desde el gato de Nv." + NB + "{lv=6}: mira un vídeo y los gatos iguales se fusionan "
        "solos durante {minutes=3}" + NB + "minutos.",
        "A partir do gato Nv." + NB + "{lv=6}: assista a um vídeo e gatos iguais se juntam "
        "sozinhos por {minutes=3}" + NB + "minutos.",
        "猫Lv.{lv=6}から使えるよ。動画を見ると、{minutes=3}分間、同じ猫が自動で合体するよ。",
        "Dari kucing Tahap" + NB + "{lv=6}: tonton video dan kucing yang sama bergabung "
        "sendiri selama {minutes=3}" + NB + "minit.",
        "Mulai kucing Lv.{lv=6}: tonton video dan kucing yang sama bergabung sendiri selama "
        "{minutes=3}" + NB + "menit."],
    "gameins_x2_head": ["Double gold", "Or double", "Doppeltes Gold", "Oro doble",
                        "Ouro em dobro", "ゴールド2倍", "Emas berganda", "Emas ganda"],
    "gameins_x2_text": [
        "From cat Lv.{lv=3}: watch a video and every cat earns double gold for {hours=2} "
        "hours.",
        "Dès le chat Niv." + NB + "{lv=3}" + NB + ": regarde une vidéo et chaque chat gagne "
        "deux fois plus d'or pendant {hours=2}" + NB + "heures.",
        "Ab Katzenstufe {lv=3}: Sieh dir ein Video an, und jede Katze verdient "
        "{hours=2}" + NB + "Stunden lang doppeltes Gold.",
        "Desde el gato de Nv." + NB + "{lv=3}: mira un vídeo y cada gato gana el doble de oro "
        "durante {hours=2}" + NB + "horas.",
        "A partir do gato Nv." + NB + "{lv=3}: assista a um vídeo e cada gato ganha o dobro "
        "de ouro por {hours=2}" + NB + "horas.",
        "猫Lv.{lv=3}から使えるよ。動画を見ると、{hours=2}時間、すべての猫のゴールドが2倍に"
        "なるよ。",
        "Dari kucing Tahap" + NB + "{lv=3}: tonton video dan setiap kucing dapat emas berganda "
        "selama {hours=2}" + NB + "jam.",
        "Mulai kucing Lv.{lv=3}: tonton video dan setiap kucing mendapat emas ganda selama "
        "{hours=2}" + NB + "jam."],
    "gameins_away_head": ["While you're away", "Pendant ton absence", "Während du weg bist",
                          "Mientras no estás", "Enquanto você está fora", "留守のあいだ",
                          "Semasa anda tiada", "Saat kamu pergi"],
    "gameins_away_text": [
        "Your cats keep earning gold while you're away, for up to {hours=24} hours. After "
        "{doubleHours=3} hours or more, a video doubles it.",
        "Tes chats continuent de gagner de l'or pendant ton absence, jusqu'à "
        "{hours=24}" + NB + "heures. Après {doubleHours=3}" + NB + "heures ou plus, une vidéo "
        "double le gain.",
        "Deine Katzen verdienen weiter Gold, während du weg bist, bis zu {hours=24}" + NB +
        "Stunden. Ab {doubleHours=3}" + NB + "Stunden verdoppelt ein Video den Ertrag.",
        "Tus gatos siguen ganando oro mientras no estás, hasta {hours=24}" + NB + "horas. "
        "Tras {doubleHours=3}" + NB + "horas o más, un vídeo lo duplica.",
        "Seus gatos continuam ganhando ouro enquanto você está fora, por até "
        "{hours=24}" + NB + "horas. Depois de {doubleHours=3}" + NB + "horas ou mais, um "
        "vídeo dobra o ganho.",
        "留守のあいだも、猫たちは最大{hours=24}時間分のゴールドを稼ぐよ。{doubleHours=3}時間"
        "以上たったら、動画で2倍にできるよ。",
        "Kucing anda terus memperoleh emas semasa anda tiada, sehingga {hours=24}" + NB +
        "jam. Selepas {doubleHours=3}" + NB + "jam atau lebih, video menggandakannya.",
        "Kucingmu terus menghasilkan emas saat kamu pergi, hingga {hours=24}" + NB + "jam. "
        "Setelah {doubleHours=3}" + NB + "jam atau lebih, video menggandakannya."],
    "gameins_shop_head": ["Shop", "Boutique", "Shop", "Tienda", "Loja", "ショップ", "Kedai",
                          "Toko"],
    "gameins_shop_text": [
        "The shop opens at cat Lv.{lv=4}. There you can buy any cat you have found, except "
        "your two newest levels.",
        "La boutique ouvre au chat Niv." + NB + "{lv=4}. Tu peux y acheter tous les chats "
        "trouvés, sauf tes deux niveaux les plus récents.",
        "Der Shop öffnet ab Katzenstufe {lv=4}. Dort kannst du jede gefundene Katze kaufen, "
        "außer deinen zwei neuesten Stufen.",
        "La tienda se abre con un gato de Nv." + NB + "{lv=4}. Allí puedes comprar cualquier "
        "gato que hayas descubierto, salvo tus dos niveles más nuevos.",
        "A loja abre com um gato Nv." + NB + "{lv=4}. Lá você pode comprar qualquer gato já "
        "encontrado, menos os seus dois níveis mais novos.",
        "ショップは猫Lv.{lv=4}で開くよ。見つけた猫なら、いちばん新しい2つのレベル以外は"
        "いつでも買えるよ。",
        "Kedai dibuka pada kucing Tahap" + NB + "{lv=4}. Di sana anda boleh membeli mana-mana "
        "kucing yang ditemui, kecuali dua tahap terbaharu anda.",
        "Toko terbuka pada kucing Lv.{lv=4}. Di sana kamu bisa membeli kucing apa pun yang "
        "sudah ditemukan, kecuali dua level terbarumu."],
    "gameins_task_head": ["Daily tasks", "Tâches du jour", "Tägliche Aufgaben",
                          "Tareas diarias", "Tarefas diárias", "デイリータスク",
                          "Tugasan harian", "Tugas harian"],
    "gameins_task_text": [
        "New tasks every day: log in, buy, merge, open gift boxes and more. Claim gold for "
        "each task you finish.",
        "Chaque jour, de nouvelles tâches" + NB + ": connecte-toi, achète, fusionne, ouvre des "
        "boîtes cadeaux et plus encore. Récupère de l'or pour chaque tâche finie.",
        "Jeden Tag neue Aufgaben: einloggen, kaufen, verschmelzen, Geschenkboxen öffnen und "
        "mehr. Hol dir Gold für jede erledigte Aufgabe.",
        "Tareas nuevas cada día: entra, compra, fusiona, abre cajas de regalo y más. Cobra oro "
        "por cada tarea que completes.",
        "Tarefas novas todo dia: entrar, comprar, juntar, abrir caixas de presente e mais. "
        "Resgate ouro por cada tarefa concluída.",
        "タスクは毎日新しくなるよ。ログイン、購入、合体、ギフトボックスを開けるなど。達成した"
        "タスクごとにゴールドを受け取れるよ。",
        "Tugasan baharu setiap hari: log masuk, beli, gabung, buka kotak hadiah dan banyak "
        "lagi. Tuntut emas bagi setiap tugasan yang selesai.",
        "Tugas baru setiap hari: masuk, beli, gabungkan, buka kotak hadiah, dan lainnya. Klaim "
        "emas untuk setiap tugas yang selesai."],
    "gameins_trophy_head": ["Trophies", "Succès", "Erfolge", "Logros", "Conquistas", "実績",
                            "Trofi", "Trofi"],
    "gameins_trophy_text": [
        "Trophies count what you do over the whole game. Each has three stars, and every star "
        "you reach pays a reward.",
        "Les succès comptent ce que tu fais tout au long du jeu. Chacun a trois étoiles, et "
        "chaque étoile atteinte rapporte une récompense.",
        "Erfolge zählen, was du im ganzen Spiel schaffst. Jeder hat drei Sterne, und jeder "
        "erreichte Stern bringt eine Belohnung.",
        "Los logros cuentan lo que haces durante todo el juego. Cada uno tiene tres estrellas, "
        "y cada estrella alcanzada da una recompensa.",
        "As conquistas contam o que você faz durante todo o jogo. Cada uma tem três estrelas, "
        "e cada estrela alcançada rende uma recompensa.",
        "実績はゲーム全体での記録だよ。それぞれ星が3つあって、星に届くたびにごほうびがもらえる"
        "よ。",
        "Trofi mengira pencapaian anda sepanjang permainan. Setiap satu ada tiga bintang, dan "
        "setiap bintang yang dicapai memberi ganjaran.",
        "Trofi menghitung pencapaianmu sepanjang permainan. Masing-masing punya tiga bintang, "
        "dan setiap bintang yang dicapai memberi hadiah."],
    # ------------------------------------------------------------- prize event
    "gameins_lucky_head": ["Lucky prizes", "Lots chanceux", "Glückspreise",
                           "Premios de la suerte", "Prêmios da sorte", "ラッキー景品",
                           "Hadiah bertuah", "Hadiah keberuntungan"],
    "gameins_lucky_text": [
        "Collect chips to win prizes! While the prize event runs, from cat Lv.{lv=10} a merge "
        "sometimes leaves a prize chip on the emptied nest: tap it to collect it. Bubbles and "
        "the lucky wheel give chips too. Each prize needs its own number of chips, and the "
        "gold dice can be traded for a whole day of your cats' gold.",
        "Collecte des jetons pour gagner des lots" + NB + "! Pendant l'évènement, dès le chat "
        "Niv." + NB + "{lv=10}, une fusion laisse parfois un jeton de lot dans le panier "
        "libéré" + NB + ": touche-le pour le récupérer. Les bulles et la roue de la chance "
        "donnent aussi des jetons. Chaque lot demande son propre nombre de jetons, et le dé "
        "d'or s'échange contre une journée entière d'or de tes chats.",
        "Sammle Chips und gewinne Preise! Während der Preisaktion lässt ab Katzenstufe "
        "{lv=10} eine Verschmelzung manchmal einen Preis-Chip im frei gewordenen Körbchen "
        "zurück: Tippe ihn an, um ihn einzusammeln. Auch die Blasen und das Glücksrad geben "
        "Chips. Jeder Preis braucht seine eigene Zahl an Chips, und der Goldwürfel lässt sich "
        "gegen einen ganzen Tag Gold deiner Katzen tauschen.",
        "¡Junta fichas para ganar premios! Durante el evento, desde el gato de Nv." + NB +
        "{lv=10}, una fusión a veces deja una ficha de premio en la cesta vacía: tócala para "
        "recogerla. Las burbujas y la rueda de la suerte también dan fichas. Cada premio "
        "necesita su propio número de fichas, y el dado de oro se canjea por un día entero "
        "del oro de tus gatos.",
        "Junte fichas para ganhar prêmios! Durante o evento, a partir do gato Nv." + NB +
        "{lv=10}, uma fusão às vezes deixa uma ficha de prêmio na caminha vazia: toque nela "
        "para pegá-la. As bolhas e a roda da sorte também dão fichas. Cada prêmio precisa do "
        "seu número de fichas, e o dado de ouro pode ser trocado por um dia inteiro do ouro "
        "dos seus gatos.",
        "チップを集めて景品をゲットしよう！イベント中は、猫Lv.{lv=10}から、合体で空いた猫ベッド"
        "に景品のチップが残ることがあるよ。タップして集めてね。バブルとラッキールーレットでも"
        "チップがもらえるよ。景品ごとに必要なチップの数が決まっていて、ゴールドダイスは猫たちの"
        "1日分のゴールドと交換できるよ。",
        "Kumpul cip untuk memenangi hadiah! Semasa acara hadiah, dari kucing Tahap" + NB +
        "{lv=10}, gabungan kadangkala meninggalkan cip hadiah di sarang yang kosong: ketik "
        "untuk mengumpulnya. Gelembung dan roda bertuah juga memberi cip. Setiap hadiah "
        "memerlukan bilangan cipnya sendiri, dan dadu emas boleh ditukar dengan emas sehari "
        "penuh kucing anda.",
        "Kumpulkan cip untuk memenangkan hadiah! Selama acara hadiah, mulai kucing "
        "Lv.{lv=10}, penggabungan kadang meninggalkan cip hadiah di sarang yang kosong: ketuk "
        "untuk mengambilnya. Gelembung dan roda keberuntungan juga memberi cip. Setiap hadiah "
        "butuh jumlah cipnya sendiri, dan dadu emas bisa ditukar dengan emas kucingmu selama "
        "sehari penuh."],
    "gameins_bubble_head": ["Prize bubbles", "Bulles à lots", "Preisblasen",
                            "Burbujas de premios", "Bolhas de prêmios", "景品バブル",
                            "Gelembung hadiah", "Gelembung hadiah"],
    "gameins_bubble_text": [
        "Six bubbles float on the prize screen, each holding chips of a prize. Tap one and "
        "watch a video to pop it and win its chips; a new bubble takes its place at once. The "
        "chance of each prize:",
        "Six bulles flottent sur l'écran des lots, chacune avec des jetons d'un lot. "
        "Touche-en une et regarde une vidéo pour la faire éclater et gagner ses jetons" + NB +
        "; une nouvelle bulle la remplace aussitôt. Les chances de chaque lot" + NB + ":",
        "Sechs Blasen schweben auf dem Preisbildschirm, jede mit Chips eines Preises. Tippe "
        "eine an und sieh dir ein Video an, um sie platzen zu lassen und ihre Chips zu "
        "gewinnen; sofort erscheint eine neue Blase. Die Chancen jedes Preises:",
        "Seis burbujas flotan en la pantalla de premios, cada una con fichas de un premio. "
        "Toca una y mira un vídeo para reventarla y ganar sus fichas; otra burbuja ocupa su "
        "lugar al instante. La probabilidad de cada premio:",
        "Seis bolhas flutuam na tela de prêmios, cada uma com fichas de um prêmio. Toque em "
        "uma e assista a um vídeo para estourá-la e ganhar as fichas; uma nova bolha surge na "
        "hora. A chance de cada prêmio:",
        "景品画面には6つのバブルが浮かんでいて、それぞれに景品のチップが入っているよ。タップして"
        "動画を見るとバブルが割れて、チップがもらえるよ。すぐに新しいバブルが現れるよ。各景品の"
        "確率：",
        "Enam gelembung terapung di skrin hadiah, setiap satu berisi cip sesuatu hadiah. Ketik "
        "satu dan tonton video untuk memecahkannya dan menang cipnya; gelembung baharu muncul "
        "serta-merta. Peluang setiap hadiah:",
        "Enam gelembung melayang di layar hadiah, masing-masing berisi cip sebuah hadiah. "
        "Ketuk satu dan tonton video untuk memecahkannya dan memenangkan cipnya; gelembung "
        "baru langsung muncul. Peluang setiap hadiah:"],
    "gameins_spin_head": ["Lucky wheel", "Roue de la chance", "Glücksrad", "Rueda de la suerte",
                          "Roda da sorte", "ラッキールーレット", "Roda bertuah",
                          "Roda keberuntungan"],
    "gameins_spin_text": [
        "Watch a video to spin the wheel: it stops on one of its six slots you have not won "
        "yet and gives you its chips. When all six are won, or a new day begins, the wheel is "
        "filled again; you can also refresh it once an hour. Its first ten fillings and the "
        "later ones have different chances:",
        "Regarde une vidéo pour faire tourner la roue" + NB + ": elle s'arrête sur l'une de "
        "ses six cases pas encore gagnées et te donne ses jetons. Quand les six sont gagnées, "
        "ou qu'un nouveau jour commence, la roue se remplit à nouveau" + NB + "; tu peux aussi "
        "la renouveler une fois par heure. Ses dix premiers remplissages et les suivants ont "
        "des chances différentes" + NB + ":",
        "Sieh dir ein Video an, um das Rad zu drehen: Es hält auf einem seiner sechs Felder, "
        "das du noch nicht gewonnen hast, und gibt dir dessen Chips. Sind alle sechs gewonnen "
        "oder beginnt ein neuer Tag, wird das Rad neu gefüllt; du kannst es auch einmal pro "
        "Stunde erneuern. Seine ersten zehn Füllungen und die späteren haben verschiedene "
        "Chancen:",
        "Mira un vídeo para girar la rueda: se detiene en una de sus seis casillas que aún no "
        "has ganado y te da sus fichas. Cuando ganas las seis, o empieza un nuevo día, la "
        "rueda se llena de nuevo; también puedes renovarla una vez por hora. Sus diez "
        "primeros llenados y los siguientes tienen probabilidades distintas:",
        "Assista a um vídeo para girar a roda: ela para em uma das seis casas que você ainda "
        "não ganhou e dá as fichas dela. Quando as seis forem ganhas, ou um novo dia começar, "
        "a roda é preenchida de novo; você também pode renová-la uma vez por hora. Os dez "
        "primeiros preenchimentos e os seguintes têm chances diferentes:",
        "動画を見るとルーレットが回って、まだ当たっていない6つのマスのどれかに止まり、その"
        "チップがもらえるよ。6つ全部当たるか、新しい日になると中身が入れ替わるよ。1時間に1回、"
        "自分で入れ替えることもできるよ。最初の10回分とそれ以降では確率が違うよ：",
        "Tonton video untuk memutar roda: ia berhenti pada salah satu daripada enam petaknya "
        "yang belum anda menangi dan memberi cipnya. Apabila keenam-enam dimenangi, atau hari "
        "baharu bermula, roda diisi semula; anda juga boleh menyegarkannya sekali sejam. "
        "Sepuluh isian pertama dan yang seterusnya mempunyai peluang berbeza:",
        "Tonton video untuk memutar roda: roda berhenti di salah satu dari enam kotaknya yang "
        "belum kamu menangkan dan memberimu cipnya. Saat keenamnya sudah dimenangkan, atau "
        "hari baru dimulai, roda diisi ulang; kamu juga bisa memperbaruinya sekali sejam. "
        "Sepuluh isian pertama dan isian berikutnya punya peluang berbeda:"],
    "gameins_col_prize": ["Prize", "Lot", "Preis", "Premio", "Prêmio", "景品", "Hadiah",
                          "Hadiah"],
    "gameins_col_chance": ["Chance", "Chance", "Chance", "Probabilidad", "Chance", "確率",
                           "Peluang", "Peluang"],
    "gameins_col_first": ["First 10", "10 premiers", "Erste 10", "10 primeros", "10 primeiros",
                          "最初の10回", "10 pertama", "10 pertama"],
    "gameins_col_later": ["Later", "Suivants", "Danach", "Después", "Depois", "それ以降",
                          "Seterusnya", "Berikutnya"],
}
