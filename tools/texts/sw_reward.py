"""Texts of the sweepstakes reward screens (tools/ui/pkg_fs_reward.py): the reward, chip,
redeem and prize detail screens."""

TEXTS = {
    "sw_reward_title": ["Chips won!", "Fragments gagnés\u00a0!", "Teile gewonnen!",
                        "¡Fragmentos ganados!", "Peças ganhas!", "かけらを獲得！",
                        "Cebisan dimenangi!", "Kepingan didapat!"],
    "sw_banner_chips": ["Chips", "Fragments", "Teile", "Fragmentos", "Peças", "かけら",
                        "Cebisan", "Kepingan"],
    "sw_chip_title": ["You found a prize chip!", "Tu as trouvé un fragment\u00a0!",
                      "Du hast ein Preisteil gefunden!", "¡Encontraste un fragmento!",
                      "Você achou uma peça!", "賞品のかけらを発見！",
                      "Kamu jumpa cebisan hadiah!", "Kamu menemukan kepingan hadiah!"],
    "sw_chip_list": ["Your prizes", "Tes prix", "Deine Preise", "Tus premios", "Seus prêmios",
                     "あなたの賞品", "Hadiah kamu", "Hadiahmu"],
    "sw_chip_free": ["Claim for free", "Récupérer gratuitement", "Gratis abholen",
                     "Cobrar gratis", "Resgatar grátis", "無料で受け取る", "Tuntut percuma",
                     "Klaim gratis"],
    "sw_redeem_title": ["Redeem prize", "Échanger le prix", "Preis einlösen", "Canjear premio",
                        "Resgatar prêmio", "賞品と交換", "Tebus hadiah", "Tukar hadiah"],
    "sw_redeem_desc": ["Trade a full set of chips for a whole day of your cats' gold!",
                       "Échange un jeu complet contre une journée entière d'or de tes chats\u00a0!",
                       "Tausche ein volles Set gegen das Gold deiner Katzen für einen ganzen Tag!",
                       "¡Cambia un juego completo por un día entero del oro de tus gatos!",
                       "Troque um conjunto completo por um dia inteiro do ouro dos seus gatos!",
                       "かけらを全部集めて、猫たちの1日分のゴールドと交換しよう！",
                       "Tukar satu set penuh dengan emas kucing kamu untuk sehari!",
                       "Tukar satu set lengkap dengan emas kucingmu selama sehari penuh!"],
    "sw_redeem_claim": ["Redeem", "Échanger", "Einlösen", "Canjear", "Resgatar", "交換する",
                        "Tebus", "Tukar"],
    "sw_info_desc": ["Collect every chip to complete this prize. Swipe to see more pictures.",
                     "Réunis tous les fragments pour compléter ce prix. Glisse pour voir plus "
                     "d'images.",
                     "Sammle alle Teile, um diesen Preis zu vervollständigen. Wische für mehr "
                     "Bilder.",
                     "Reúne todos los fragmentos para completar este premio. Desliza para ver "
                     "más imágenes.",
                     "Junte todas as peças para completar este prêmio. Deslize para ver mais "
                     "imagens.",
                     "かけらを全部集めると賞品が完成します。スワイプで他の写真も見られます。",
                     "Kumpul semua cebisan untuk melengkapkan hadiah ini. Leret untuk lihat "
                     "gambar lain.",
                     "Kumpulkan semua kepingan untuk melengkapi hadiah ini. Geser untuk melihat "
                     "gambar lain."],
}
