#pragma once

#include <array>
#include <memory>

#include "platform/engine/Behaviour.h"

namespace Platform {
class AudioClip;
}

// The game's fixed set of audio clips. It sits on an object of the main scene; when it wakes
// it loads each clip through the audio manager from the sound file named after its getter
// (resources/sound/<name>.wav). The getters give nothing while no instance exists.
class AudioConfig final : public Platform::Behaviour {
  public:
    using Clip = std::shared_ptr<Platform::AudioClip>;

    AudioConfig();
    ~AudioConfig() override;
    AudioConfig(const AudioConfig&) = delete;
    AudioConfig& operator=(const AudioConfig&) = delete;

    static AudioConfig* instance() { return s_instance; }

    static Clip bgMusic1();
    static Clip bgMusic2();
    static Clip bgMusic3();
    static Clip rewardGold();
    static Clip rewardCash();
    static Clip rewardAmazon();
    static Clip flyGoldFinishSound();
    static Clip flyCashFinishSound();
    static Clip flyAmazonFinishSound();
    static Clip mergeSuccess();
    static Clip showCatBox();
    static Clip clickSwBubble();
    static Clip recycle();
    static Clip errorTips();
    static Clip normalClick();

    // The sound file names, in getter order.
    static constexpr std::array<const char*, 15> kClipNames = {"bgMusic1",
                                                               "bgMusic2",
                                                               "bgMusic3",
                                                               "rewardGold",
                                                               "rewardCash",
                                                               "rewardAmazon",
                                                               "flyGoldFinishSound",
                                                               "flyCashFinishSound",
                                                               "flyAmazonFinishSound",
                                                               "mergeSuccess",
                                                               "showCatBox",
                                                               "clickSwBubble",
                                                               "recycle",
                                                               "errorTips",
                                                               "normalClick"};

  private:
    static Clip Get(size_t index);

    static AudioConfig* s_instance;
    std::array<Clip, kClipNames.size()> _clips;
};
