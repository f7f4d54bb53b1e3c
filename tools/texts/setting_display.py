"""Texts of the settings' display rows (package `setting`): number notation and reduced
motion. en, fr, de, es, pt, ja, ms, in."""

TEXTS = {
    "setting_numbers": ["Numbers", "Nombres", "Zahlen", "Números", "Números", "数字の表記",
                        "Nombor", "Angka"],
    "setting_numbers_letters": ["Letters", "Lettres", "Buchstaben", "Letras", "Letras",
                                "アルファベット", "Huruf", "Huruf"],
    "setting_numbers_scientific": ["Scientific", "Scientifique", "Wissenschaftlich",
                                   "Científica", "Científica", "指数表記", "Saintifik",
                                   "Ilmiah"],
    "setting_reduce_motion": ["Reduce motion", "Moins d'animations", "Weniger Bewegung",
                              "Reducir movimiento", "Reduzir movimento", "動きを減らす",
                              "Kurangkan gerakan", "Kurangi gerakan"],
}
