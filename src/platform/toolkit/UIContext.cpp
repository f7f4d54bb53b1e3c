/*
 * Holds the toolkit's shared services and settings, and raises fontGeneration_ when the rasterizer
 * or default font is set to a different value. Comparing that counter with a remembered one shows
 * whether a text layout is out of date.
 */
#include "platform/toolkit/UIContext.h"

#include "platform/engine/Log.h"
#include "platform/toolkit/PackageItem.h"
#include "platform/toolkit/SoundPlayer.h"
#include "platform/toolkit/UIPackage.h"

namespace Toolkit {

void UIContext::SetRasterizer(Platform::TextRasterizer* rasterizer) {
    if (rasterizer == rasterizer_) return;
    rasterizer_ = rasterizer;
    ++fontGeneration_;
}

void UIContext::SetDefaultFont(std::string font) {
    if (font == defaultFont_) return;
    defaultFont_ = std::move(font);
    ++fontGeneration_;
}

void UIContext::PlaySound(std::string_view url, float volume) {
    if (url.empty() || soundPlayer_ == nullptr) return;
    const PackageItem* item = UIPackage::GetItemByURL(url);
    if (item == nullptr || item->type != ItemType::Sound) {
        Platform::Log::Warning("ui sound not found: " + std::string(url));
        return;
    }
    soundPlayer_->PlayUISound(item->url, item->file, volume * item->volume);
}

void UIContext::Reset() {
    renderer_ = nullptr;
    rasterizer_ = nullptr;
    soundPlayer_ = nullptr;
    defaultFont_ = "Normal";
    // Raised, not set back to 1: a generation remembered from before the reset must not look
    // current.
    ++fontGeneration_;
    buttonSound_.clear();
    textInputHook_ = nullptr;
    dragThreshold_ = 10;
}

}  // namespace Toolkit
