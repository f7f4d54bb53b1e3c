/*
 * Plays the toolkit's UI sounds on the engine's audio device and lets the audio manager switch
 * them off. A bare address enters at PlayPackageSound, which resolves it to a package item and
 * goes on to PlayUISound, where calls that already know the file enter directly. A file is loaded
 * on first use and its clip kept for later plays.
 */
#include "app/UiSoundBridge.h"

#include "framework/SAudioManager.h"
#include "platform/audio/AudioDevice.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/toolkit/PackageItem.h"
#include "platform/toolkit/UIContext.h"
#include "platform/toolkit/UIPackage.h"

namespace App {

UiSoundBridge::UiSoundBridge() {
    Toolkit::UIContext::SetSoundPlayer(this);
    // Without an audio manager the bridge still serves the toolkit, and sounds stay enabled.
    if (auto* audio = Master::SAudioManager::instance()) {
        enabled_ = audio->isSoundOpen();
        audio->SetUiSoundPort(this);
    }
}

UiSoundBridge::~UiSoundBridge() {
    // Cleared only if it is still this bridge, so a player installed later is left in place.
    if (Toolkit::UIContext::soundPlayer() == this) Toolkit::UIContext::SetSoundPlayer(nullptr);
    if (auto* audio = Master::SAudioManager::instance()) audio->SetUiSoundPort(nullptr);
}

bool UiSoundBridge::PlayPackageSound(const std::string& url) {
    const Toolkit::PackageItem* item = Toolkit::UIPackage::GetItemByURL(url);
    if (item == nullptr || item->type != Toolkit::ItemType::Sound) return false;
    PlayUISound(url, item->file, item->volume);
    return true;
}

void UiSoundBridge::PlayUISound(const std::string& url, const std::string& file, float) {
    // The device plays one-shots at full volume; package volumes wait for a mixer that has them.
    if (!enabled_ || !Platform::Engine::IsRunning()) return;
    // Keyed by file, so addresses that name the same file share one clip.
    auto it = clips_.find(file);
    if (it == clips_.end()) {
        std::shared_ptr<Platform::AudioClip> clip;
        std::string_view package, item;
        try {
            // A file found in a packed package loads from its bytes; otherwise it is read from
            // under the resource root.
            std::optional<std::string> packed;
            if (Toolkit::UIPackage::ParseURL(url, package, item))
                packed = Toolkit::UIPackage::PackedFile(package, file);
            clip =
                packed
                    ? Platform::Engine::Audio().LoadClipFromBytes(*packed, std::string(item))
                    : Platform::Engine::Audio().LoadClip(Toolkit::UIPackage::resourceRoot() / file);
        } catch (const std::exception& e) {
            Platform::Log::Warning(std::string("ui: ") + e.what());
        }
        if (clip == nullptr) Platform::Log::Warning("ui: cannot load sound " + file + " of " + url);
        it = clips_.emplace(file, std::move(clip)).first;
    }
    if (it->second != nullptr) {
        Platform::Engine::Audio().PlayOneShot(*it->second, Platform::AudioDevice::Channel::UiSound);
    }
}

}  // namespace App
