/*
 * Loads the clips once and serves them through static getters. The constructor fills _clips in the
 * order of kClipNames and publishes the object as s_instance; each getter reads a fixed index
 * through Get, so the name table and these numbers must change together.
 */
#include "shell/AudioConfig.h"

#include "framework/SAudioManager.h"

AudioConfig* AudioConfig::s_instance = nullptr;

AudioConfig::AudioConfig() {
    for (size_t i = 0; i < kClipNames.size(); ++i)
        _clips[i] = Master::SAudioManager::LoadClip(kClipNames[i]);
    // The newest instance takes over.
    s_instance = this;
}

AudioConfig::~AudioConfig() {
    // An older instance that dies after being replaced must not clear its successor.
    if (s_instance == this) s_instance = nullptr;
}

// The index is not checked and must stay below the size of kClipNames.
AudioConfig::Clip AudioConfig::Get(size_t index) {
    return s_instance ? s_instance->_clips[index] : nullptr;
}

AudioConfig::Clip AudioConfig::bgMusic1() {
    return Get(0);
}
AudioConfig::Clip AudioConfig::bgMusic2() {
    return Get(1);
}
AudioConfig::Clip AudioConfig::bgMusic3() {
    return Get(2);
}
AudioConfig::Clip AudioConfig::rewardGold() {
    return Get(3);
}
AudioConfig::Clip AudioConfig::rewardCash() {
    return Get(4);
}
AudioConfig::Clip AudioConfig::rewardAmazon() {
    return Get(5);
}
AudioConfig::Clip AudioConfig::flyGoldFinishSound() {
    return Get(6);
}
AudioConfig::Clip AudioConfig::flyCashFinishSound() {
    return Get(7);
}
AudioConfig::Clip AudioConfig::flyAmazonFinishSound() {
    return Get(8);
}
AudioConfig::Clip AudioConfig::mergeSuccess() {
    return Get(9);
}
AudioConfig::Clip AudioConfig::showCatBox() {
    return Get(10);
}
AudioConfig::Clip AudioConfig::clickSwBubble() {
    return Get(11);
}
AudioConfig::Clip AudioConfig::recycle() {
    return Get(12);
}
AudioConfig::Clip AudioConfig::errorTips() {
    return Get(13);
}
// Index 14 is the last of the 15 names.
AudioConfig::Clip AudioConfig::normalClick() {
    return Get(14);
}
