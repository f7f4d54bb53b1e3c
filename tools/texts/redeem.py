"""Texts of the cash-out screens (tools/ui/pkg_redeem.py)."""

# The payment apps keep their own names in every language.
APPS = ["Messenger", "Cash App", "Tez", "PayPal", "PayPay", "Coinbase", "Banco Inter", "Nubank",
        "LinePay", "Alipay", "Sberbank"]


def app_key(name):
    return "redeem_app_" + name.replace(" ", "_")


TEXTS = {
    "redeem_title": ["Cash out", "Retrait", "Auszahlung", "Retirar", "Sacar", "換金",
                     "Keluarkan wang", "Tarik tunai"],
    "redeem_balance": ["My cash", "Mon argent", "Mein Guthaben", "Mi dinero", "Meu dinheiro",
                       "所持金", "Wang saya", "Uang saya"],
    "redeem_method": ["Payment method", "Moyen de paiement", "Zahlungsart", "Método de pago",
                      "Forma de pagamento", "受取方法", "Kaedah bayaran", "Metode pembayaran"],
    "redeem_amount": ["Amount", "Montant", "Betrag", "Cantidad", "Valor", "金額", "Jumlah",
                      "Jumlah"],
    "redeem_confirm": ["Cash out", "Retirer", "Auszahlen", "Retirar", "Sacar", "換金する",
                       "Keluarkan", "Tarik"],
    # The agreement line; the rules button stands after it (below it in German and Malay).
    "redeem_agree": ["I have read and agree to the", "J'ai lu et j'accepte les",
                     "Ich habe gelesen und stimme zu:", "He leído y acepto las",
                     "Li e aceito as", "以下を読んで同意しました:", "Saya telah membaca dan bersetuju:",
                     "Saya sudah baca dan setuju"],
    "redeem_rules": ["Cash-out rules", "règles de retrait", "Auszahlungsregeln",
                     "reglas de retiro", "regras de saque", "換金ルール",
                     "Peraturan pengeluaran", "aturan penarikan"],
    "redeem_history": ["History", "Historique", "Verlauf", "Historial", "Histórico", "履歴",
                       "Sejarah", "Riwayat"],
    "redeem_history_none": ["No cash-outs yet", "Aucun retrait pour l'instant",
                            "Noch keine Auszahlungen", "Aún no hay retiros",
                            "Nenhum saque ainda", "換金履歴はまだありません",
                            "Belum ada pengeluaran", "Belum ada penarikan"],
    "redeem_under_review": ["Under review", "En cours d'examen", "Wird geprüft", "En revisión",
                            "Em análise", "審査中", "Sedang disemak", "Sedang ditinjau"],
    "redeem_input_title": ["Your {method=} account", "Ton compte {method=}",
                           "Dein {method=}-Konto", "Tu cuenta de {method=}",
                           "Sua conta {method=}", "{method=}のアカウント", "Akaun {method=} anda",
                           "Akun {method=} kamu"],
    "redeem_input_tips": ["E-mail address or number", "Adresse e-mail ou numéro",
                          "E-Mail-Adresse oder Nummer", "Correo o número", "E-mail ou número",
                          "メールアドレスまたは番号", "Alamat e-mel atau nombor",
                          "Alamat email atau nomor"],
    "redeem_submit": ["Submit", "Envoyer", "Absenden", "Enviar", "Enviar", "送信", "Hantar",
                      "Kirim"],
    "redeem_success_title": ["Submitted", "Envoyé", "Gesendet", "Enviado", "Enviado",
                             "送信しました", "Dihantar", "Terkirim"],
    "redeem_success_desc": ["Your request is under review. You can follow it in the history.",
                            "Ta demande est en cours d'examen. Tu peux la suivre dans l'historique.",
                            "Deine Anfrage wird geprüft. Du findest sie im Verlauf.",
                            "Tu solicitud está en revisión. Puedes seguirla en el historial.",
                            "Seu pedido está em análise. Acompanhe no histórico.",
                            "申請は審査中です。履歴で確認できます。",
                            "Permintaan anda sedang disemak. Lihat dalam sejarah.",
                            "Permintaanmu sedang ditinjau. Lihat di riwayat."],
    "redeem_ok": ["OK", "OK", "OK", "Vale", "OK", "OK", "OK", "OK"],
    "redeem_rules_body": [
        "1. Choose a payment method and an amount.\n2. Enter the account that receives it.\n"
        "3. Each request is reviewed before payment; this can take several days.",
        "1. Choisis un moyen de paiement et un montant.\n2. Saisis le compte qui le reçoit.\n"
        "3. Chaque demande est examinée avant le paiement ; cela peut prendre plusieurs jours.",
        "1. Wähle eine Zahlungsart und einen Betrag.\n2. Gib das Empfängerkonto ein.\n"
        "3. Jede Anfrage wird vor der Zahlung geprüft; das kann einige Tage dauern.",
        "1. Elige un método de pago y una cantidad.\n2. Escribe la cuenta que lo recibe.\n"
        "3. Cada solicitud se revisa antes del pago; puede tardar varios días.",
        "1. Escolha uma forma de pagamento e um valor.\n2. Digite a conta que vai receber.\n"
        "3. Cada pedido é analisado antes do pagamento; isso pode levar alguns dias.",
        "1. 受取方法と金額を選びます。\n2. 受け取るアカウントを入力します。\n"
        "3. 申請は支払い前に審査されます。数日かかることがあります。",
        "1. Pilih kaedah bayaran dan jumlah.\n2. Masukkan akaun penerima.\n"
        "3. Setiap permintaan disemak sebelum bayaran; ini boleh mengambil beberapa hari.",
        "1. Pilih metode pembayaran dan jumlah.\n2. Masukkan akun penerima.\n"
        "3. Setiap permintaan ditinjau sebelum dibayar; ini bisa memakan beberapa hari."],
}
TEXTS.update({app_key(name): [name] * 8 for name in APPS})
