"""Texts of the shop (tools/ui/pkg_shop.py); its title is the main screen's "main_shop"."""

TEXTS = {
    # Under a cat level the player has not reached yet.
    "shop_locked": ["Not found yet", "Pas encore trouvé", "Noch nicht gefunden", "Aún sin descubrir",
                    "Ainda não encontrado", "未発見", "Belum ditemui", "Belum ditemukan"],
}
