#include "framework/SPlayerComponent.h"

#include "framework/SPlayer.h"

namespace Master {

void SPlayerComponent::Update() {
    if (_player) _player->Update();
}

void SPlayerComponent::OnApplicationPause(bool paused) {
    // Going to the background does nothing; saving happens on quit and on the way back.
    if (paused || !_player) return;
    _player->OnEnterForeground();
}

}  // namespace Master
