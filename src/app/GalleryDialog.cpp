#include "app/GalleryDialog.h"

namespace App {

void GalleryDialog::OnInit() {
    SetContentWith("gallery", "GalleryDialog", FixMode::Center);
}

void GalleryDialog::InitTouchListener() {
    // Debounced: a double tap must not close a dialog opened again in between.
    AddButtonClick(
        "closeBtn", [this] { Close(); }, 0.3f);
}

}  // namespace App
