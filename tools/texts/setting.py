"""Texts of the settings dialog (package `setting`): en, fr, de, es, pt, ja, ms, in."""

TEXTS = {
    "setting_title": ["Settings", "Paramètres", "Einstellungen", "Ajustes", "Configurações", "設定",
                      "Tetapan", "Pengaturan"],
    "setting_music": ["Music", "Musique", "Musik", "Música", "Música", "音楽", "Muzik", "Musik"],
    "setting_sound": ["Sound effects", "Effets sonores", "Soundeffekte", "Efectos de sonido",
                      "Efeitos sonoros", "効果音", "Kesan bunyi", "Efek suara"],
    "setting_vibration": ["Vibration", "Vibration", "Vibration", "Vibración", "Vibração", "振動",
                          "Getaran", "Getaran"],
    "setting_language": ["Language", "Langue", "Sprache", "Idioma", "Idioma", "言語", "Bahasa",
                         "Bahasa"],
    "setting_privacy": ["Privacy Policy", "Politique de confidentialité", "Datenschutzerklärung",
                        "Política de privacidad", "Política de privacidade", "プライバシーポリシー",
                        "Dasar Privasi", "Kebijakan Privasi"],
    "setting_terms": ["Terms of Use", "Conditions d'utilisation", "Nutzungsbedingungen",
                      "Términos de uso", "Termos de uso", "利用規約", "Terma Penggunaan",
                      "Ketentuan Penggunaan"],
    # The pages name this link by its caption: keep the two the same.
    "setting_contact": ["Contact us", "Nous contacter", "Kontakt", "Contáctanos", "Fale conosco",
                        "お問い合わせ", "Hubungi kami", "Hubungi kami"],
}
