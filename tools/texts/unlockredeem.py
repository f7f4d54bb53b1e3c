"""Texts of the milestone gift-card screen (tools/ui/pkg_unlockredeem.py)."""

TEXTS = {
    "unlockredeem_title": ["Gift card rewards", "Cartes cadeaux", "Geschenkkarten",
                           "Tarjetas regalo", "Cartões-presente", "ギフトカード報酬",
                           "Ganjaran kad hadiah", "Hadiah kartu"],
    "unlockredeem_total": ["Total reward", "Total des gains", "Gesamtbelohnung",
                           "Premio total", "Prêmio total", "合計報酬", "Jumlah ganjaran",
                           "Total hadiah"],
    # The row's condition; "level" is the cat level, for example "Lv.10".
    "unlockredeem_unlock_msg": ["Get a {level=} cat", "Obtiens un chat {level=}",
                                "Erhalte eine {level=}-Katze", "Consigue un gato {level=}",
                                "Consiga um gato {level=}", "{level=}の猫を入手",
                                "Dapatkan kucing {level=}", "Dapatkan kucing {level=}"],
    "unlockredeem_claim": ["Claim", "Prendre", "Abholen", "Reclamar", "Pegar", "受け取る",
                           "Tuntut", "Klaim"],
    "unlockredeem_locked": ["Locked", "Verrouillé", "Gesperrt", "Bloqueado", "Bloqueado",
                            "未達成", "Dikunci", "Terkunci"],
    "unlockredeem_done": ["Claimed", "Pris", "Abgeholt", "Reclamado", "Pego", "受取済み",
                          "Dituntut", "Diklaim"],
    "unlockredeem_redeem": ["Redeem", "Échanger", "Einlösen", "Canjear", "Resgatar", "交換する",
                            "Tebus", "Tukar"],
    "unlockredeem_review": ["Under review", "En cours d'examen", "Wird geprüft",
                            "En revisión", "Em análise", "審査中", "Sedang disemak",
                            "Sedang ditinjau"],
}
