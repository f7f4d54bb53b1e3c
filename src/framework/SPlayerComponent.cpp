#include "framework/SPlayerComponent.h"

#include "framework/SPlayer.h"

namespace Master {

void SPlayerComponent::Update() {
    if (player_) player_->Update();
}

void SPlayerComponent::OnApplicationPause(bool paused) {
    // Going to the background does nothing; saving happens on quit and on the way back.
    if (paused || !player_) return;
    player_->OnEnterForeground();
}

}  // namespace Master
