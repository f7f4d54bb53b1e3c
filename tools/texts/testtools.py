"""Texts of the test tools: the test screen's heading and the country-code entry. The buttons
of the test screen keep the fixed titles testers know them by."""

TEXTS = {
    "test_title": ["Test tools", "Outils de test", "Testwerkzeuge", "Herramientas de prueba",
                   "Ferramentas de teste", "テストツール", "Alat ujian", "Alat uji"],
    "test_country_title": ["Country code", "Code pays", "Ländercode", "Código de país",
                           "Código do país", "国コード", "Kod negara", "Kode negara"],
    "test_country_hint": [
        "Two letters, such as US, BR or JP. Leave it empty to go back to your own region.",
        "Deux lettres, comme US, BR ou JP. Laisse vide pour revenir à ta région.",
        "Zwei Buchstaben, etwa US, BR oder JP. Leer lassen, um zu deiner Region zurückzukehren.",
        "Dos letras, como US, BR o JP. Déjalo vacío para volver a tu región.",
        "Duas letras, como US, BR ou JP. Deixe vazio para voltar à sua região.",
        "US、BR、JPのような2文字です。空欄にすると自分の地域に戻ります。",
        "Dua huruf, seperti US, BR atau JP. Biarkan kosong untuk kembali ke rantau anda.",
        "Dua huruf, seperti US, BR, atau JP. Kosongkan untuk kembali ke wilayahmu."],
    "test_country_prompt": ["e.g. US", "ex. US", "z.\u00a0B. US", "p.\u00a0ej. US", "ex.: US",
                            "例：US", "cth. US", "mis. US"],
    "test_ok": ["OK", "OK", "OK", "Aceptar", "OK", "OK", "OK", "OK"],
}
