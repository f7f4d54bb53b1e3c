#pragma once

#include "platform/engine/Behaviour.h"

namespace Master {

class SPlayer;

// The per-frame driver on "[GPlayer]": forwards frames and the return from the background.
class SPlayerComponent final : public Platform::Behaviour {
  public:
    explicit SPlayerComponent(SPlayer* player) : _player(player) {}

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void Detach() { _player = nullptr; }

  private:
    SPlayer* _player;
};

}  // namespace Master
