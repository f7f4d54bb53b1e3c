"""Texts of the prize event's screens (tools/ui/pkg_fs_real.py): the main screen with its prize
rows, bubbles and wheel, the preview before a round and the rules. The prize names themselves
are the "prize_name_N" rows of tools/gen_config.py (PRIZES)."""

TEXTS = {
    "sw_main_title": ["Prize Collection", "Collection de prix", "Preissammlung",
                      "Colección de premios", "Coleção de prêmios", "賞品コレクション",
                      "Koleksi hadiah", "Koleksi hadiah"],
    "sw_run_time": ["Ends in", "Fin dans", "Endet in", "Termina en", "Termina em", "終了まで",
                    "Tamat dalam", "Berakhir dalam"],
    "sw_prize_head": ["Collect chips, win prizes", "Collecte des éclats, gagne des prix",
                      "Sammle Teile, gewinne Preise", "Reúne piezas y gana premios",
                      "Junte peças e ganhe prêmios", "かけらを集めて賞品をゲット",
                      "Kumpul cebisan, menang hadiah", "Kumpulkan kepingan, menangkan hadiah"],
    "sw_bubble_head": ["Prize bubbles", "Bulles à prix", "Preisblasen", "Burbujas de premios",
                       "Bolhas de prêmios", "賞品バブル", "Gelembung hadiah", "Gelembung hadiah"],
    "sw_bubble_tip": ["Watch a video to pop a bubble", "Regarde une vidéo pour éclater une bulle",
                      "Sieh ein Video, um eine Blase zu platzen",
                      "Mira un vídeo para reventar una burbuja",
                      "Assista a um vídeo para estourar uma bolha", "動画を見てバブルを割ろう",
                      "Tonton video untuk memecahkan gelembung",
                      "Tonton video untuk memecahkan gelembung"],
    "sw_spin_head": ["Lucky wheel", "Roue de la chance", "Glücksrad", "Ruleta de la suerte",
                     "Roleta da sorte", "ラッキールーレット", "Roda bertuah", "Roda keberuntungan"],
    "sw_spin_btn": ["Spin", "Tourner", "Drehen", "Girar", "Girar", "回す", "Putar", "Putar"],
    "sw_refresh": ["Refresh", "Renouveler", "Erneuern", "Renovar", "Renovar", "更新",
                   "Segar semula", "Segarkan"],
    "sw_spin_claimed": ["Won", "Gagné", "Gewonnen", "Ganado", "Ganho", "獲得済み", "Dimenangi",
                        "Didapat"],
    "sw_random_prize": ["Random prize", "Prix surprise", "Zufallspreis", "Premio sorpresa",
                        "Prêmio surpresa", "ランダム賞品", "Hadiah rawak", "Hadiah acak"],
    "sw_bottom_text": ["Prizes are given by {appName=Mewvale} alone. Chips have no cash value.",
                       "Les prix sont offerts par {appName=Mewvale} seul. Les éclats n'ont "
                       "aucune valeur en argent.",
                       "Die Preise vergibt allein {appName=Mewvale}. Teile haben keinen "
                       "Geldwert.",
                       "Los premios los da solo {appName=Mewvale}. Las piezas no tienen valor "
                       "en dinero.",
                       "Os prêmios são dados só por {appName=Mewvale}. As peças não têm valor "
                       "em dinheiro.",
                       "賞品は{appName=Mewvale}のみが提供します。かけらに金銭的価値はありません。",
                       "Hadiah diberi oleh {appName=Mewvale} sahaja. Cebisan tiada nilai wang.",
                       "Hadiah hanya diberikan oleh {appName=Mewvale}. Kepingan tidak bernilai "
                       "uang."],
    "sw_ios_text": ["No app store sponsors this event or takes part in it.",
                    "Aucune boutique d'applis ne parraine cet événement ni n'y participe.",
                    "Kein App-Store sponsert diese Aktion oder nimmt an ihr teil.",
                    "Ninguna tienda de apps patrocina este evento ni participa en él.",
                    "Nenhuma loja de apps patrocina este evento ou participa dele.",
                    "アプリストアはこのイベントの協賛・参加をしていません。",
                    "Tiada kedai aplikasi menaja atau menyertai acara ini.",
                    "Tidak ada toko aplikasi yang mensponsori atau ikut serta dalam acara ini."],
    "sw_foreshow_title": ["Prize event", "Événement à prix", "Preisaktion", "Evento de premios",
                          "Evento de prêmios", "賞品イベント", "Acara hadiah", "Acara hadiah"],
    "sw_foreshow_desc": ["Collect {count=$130} of cash to open the prize event!",
                         "Cumule {count=$130} pour ouvrir l'événement à prix\u00a0!",
                         "Sammle {count=$130}, um die Preisaktion zu öffnen!",
                         "¡Reúne {count=$130} para abrir el evento de premios!",
                         "Junte {count=$130} para abrir o evento de prêmios!",
                         "{count=$130}を貯めると賞品イベントが始まります！",
                         "Kumpul {count=$130} untuk membuka acara hadiah!",
                         "Kumpulkan {count=$130} untuk membuka acara hadiah!"],
    "sw_foreshow_ok": ["Got it", "Compris", "Verstanden", "Entendido", "Entendi", "OK", "Faham",
                       "Mengerti"],
    "sw_rule_title": ["Event rules", "Règles de l'événement", "Aktionsregeln",
                      "Reglas del evento", "Regras do evento", "イベントのルール",
                      "Peraturan acara", "Aturan acara"],
    "sw_rule_1": ["Collect chips of a prize. When its chips reach the number shown, the prize "
                  "is complete.",
                  "Collecte les éclats d'un prix. Quand ils atteignent le nombre affiché, le prix "
                  "est complet.",
                  "Sammle die Teile eines Preises. Erreichen sie die angezeigte Zahl, ist der "
                  "Preis komplett.",
                  "Reúne las piezas de un premio. Cuando llegan al número indicado, el premio "
                  "está completo.",
                  "Junte as peças de um prêmio. Quando chegarem ao número indicado, o prêmio está "
                  "completo.",
                  "賞品のかけらを集めよう。表示された数に届くと賞品の完成です。",
                  "Kumpul cebisan sesuatu hadiah. Apabila cebisannya mencapai jumlah yang "
                  "ditunjukkan, hadiah itu lengkap.",
                  "Kumpulkan kepingan suatu hadiah. Jika jumlahnya mencapai angka yang "
                  "ditampilkan, hadiah itu lengkap."],
    "sw_rule_2": ["Chips come from the bubbles, the lucky wheel and the chips left on your nests "
                  "after a merge.",
                  "Les éclats viennent des bulles, de la roue de la chance et des éclats laissés "
                  "sur tes nids après une fusion.",
                  "Teile gibt es aus den Blasen, vom Glücksrad und als Teile, die nach dem "
                  "Verschmelzen auf deinen Nestern liegen.",
                  "Las piezas salen de las burbujas, de la ruleta y de las piezas que quedan en "
                  "tus nidos tras una fusión.",
                  "As peças vêm das bolhas, da roleta e das peças deixadas nos seus ninhos após "
                  "uma fusão.",
                  "かけらはバブル、ルーレット、合成後に巣に残るかけらから手に入ります。",
                  "Cebisan datang daripada gelembung, roda bertuah dan cebisan yang tinggal di "
                  "sarang selepas cantuman.",
                  "Kepingan didapat dari gelembung, roda keberuntungan, dan kepingan yang "
                  "tertinggal di sarang setelah penggabungan."],
    "sw_rule_3": ["Each bubble and each spin asks for a short video. A slot of the wheel is won "
                  "once; when all six are won, or on a new day, the wheel is filled again. You "
                  "can refresh it once an hour.",
                  "Chaque bulle et chaque tour demandent une courte vidéo. Une case de la roue se "
                  "gagne une fois\u00a0; quand les six sont gagnées, ou chaque nouveau jour, la "
                  "roue se remplit. Tu peux la renouveler une fois par heure.",
                  "Jede Blase und jede Drehung braucht ein kurzes Video. Ein Feld des Rads wird "
                  "einmal gewonnen; sind alle sechs gewonnen oder beginnt ein neuer Tag, wird "
                  "es neu gefüllt. Erneuern kannst du es einmal pro Stunde.",
                  "Cada burbuja y cada giro piden un vídeo corto. Una casilla de la ruleta se "
                  "gana una vez; cuando se ganan las seis, o cada día nuevo, se llena de nuevo. "
                  "Puedes renovarla una vez por hora.",
                  "Cada bolha e cada giro pedem um vídeo curto. Uma casa da roleta é ganha uma "
                  "vez; quando as seis são ganhas, ou a cada novo dia, ela é preenchida de novo. "
                  "Você pode renová-la uma vez por hora.",
                  "バブルとルーレットは1回ごとに短い動画を見ます。ルーレットの枠は1回ずつ獲得"
                  "でき、6つすべて獲得するか日付が変わると入れ替わります。更新は1時間に1回です。",
                  "Setiap gelembung dan putaran memerlukan video pendek. Satu petak roda dimenangi "
                  "sekali; apabila keenam-enamnya dimenangi, atau pada hari baharu, roda diisi "
                  "semula. Anda boleh menyegarkannya sejam sekali.",
                  "Setiap gelembung dan putaran meminta video singkat. Satu kotak roda didapat "
                  "sekali; jika keenamnya sudah didapat, atau di hari baru, roda diisi ulang. "
                  "Kamu bisa menyegarkannya sejam sekali."],
    "sw_rule_4": ["The gold dice is a prize of the game: a full set pays one day of your cats' "
                  "gold.",
                  "Le dé d'or est un prix du jeu\u00a0: un set complet rapporte une journée d'or "
                  "de tes chats.",
                  "Der Goldwürfel ist ein Spielpreis: ein voller Satz bringt das Gold eines "
                  "Tages deiner Katzen.",
                  "El dado de oro es un premio del juego: un juego completo da el oro de un día "
                  "de tus gatos.",
                  "O dado de ouro é um prêmio do jogo: um conjunto completo paga um dia de ouro "
                  "dos seus gatos.",
                  "ゴールドダイスはゲーム内の賞品です。そろえると猫たちの1日分のゴールドがもらえます。",
                  "Dadu emas ialah hadiah dalam permainan: satu set penuh memberi emas sehari "
                  "kucing anda.",
                  "Dadu emas adalah hadiah dalam game: satu set penuh memberi emas sehari dari "
                  "kucingmu."],
    "sw_rule_5": ["An event lasts 999 days. When a new event begins, every prize starts again "
                  "from zero chips.",
                  "Un événement dure 999\u00a0jours. Quand un nouveau commence, chaque prix "
                  "repart de zéro éclat.",
                  "Eine Aktion dauert 999\u00a0Tage. Beginnt eine neue, startet jeder Preis "
                  "wieder bei null Teilen.",
                  "Un evento dura 999\u00a0días. Cuando empieza uno nuevo, cada premio vuelve a "
                  "cero piezas.",
                  "Um evento dura 999\u00a0dias. Quando um novo começa, cada prêmio volta a zero "
                  "peças.",
                  "イベントは999日間です。新しいイベントが始まると、すべての賞品のかけらは0に戻ります。",
                  "Satu acara berlangsung 999\u00a0hari. Apabila acara baharu bermula, setiap "
                  "hadiah bermula semula dari sifar.",
                  "Satu acara berlangsung 999\u00a0hari. Saat acara baru dimulai, setiap hadiah "
                  "mulai lagi dari nol."],
    "sw_rule_6": ["Complete prizes are checked before they are given. Chips have no cash value "
                  "and cannot be traded.",
                  "Les prix complets sont vérifiés avant d'être remis. Les éclats n'ont aucune "
                  "valeur en argent et ne s'échangent pas.",
                  "Komplette Preise werden vor der Vergabe geprüft. Teile haben keinen Geldwert "
                  "und sind nicht tauschbar.",
                  "Los premios completos se revisan antes de entregarse. Las piezas no tienen "
                  "valor en dinero ni se intercambian.",
                  "Prêmios completos são verificados antes da entrega. As peças não têm valor em "
                  "dinheiro e não podem ser trocadas.",
                  "完成した賞品はお渡し前に確認します。かけらに金銭的価値はなく、交換もできません。",
                  "Hadiah lengkap disemak sebelum diberi. Cebisan tiada nilai wang dan tidak "
                  "boleh ditukar.",
                  "Hadiah lengkap diperiksa sebelum diberikan. Kepingan tidak bernilai uang dan "
                  "tidak bisa ditukar."],
    "sw_rule_mail": ["Questions about the event? Write to us at {email=}",
                     "Une question sur l'événement\u00a0? Écris-nous à {email=}",
                     "Fragen zur Aktion? Schreib uns an {email=}",
                     "¿Dudas sobre el evento? Escríbenos a {email=}",
                     "Dúvidas sobre o evento? Escreva para {email=}",
                     "イベントについてのお問い合わせは{email=}まで",
                     "Ada soalan tentang acara? Tulis kepada kami di {email=}",
                     "Ada pertanyaan tentang acara? Tulis ke {email=}"],
    "sw_rule_contact": ["Contact us", "Nous écrire", "Kontakt", "Contacto", "Contato",
                        "お問い合わせ", "Hubungi kami", "Hubungi kami"],
    "sw_close": ["Close", "Fermer", "Schließen", "Cerrar", "Fechar", "閉じる", "Tutup", "Tutup"],
}
