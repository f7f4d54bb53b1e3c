/*
 * Keeps music going as a chain: Play hands the audio manager a clip with Next as its callback, and
 * Next moves the index and calls Play again. The order and the place in it are static, so a hook
 * on the world's destruction puts them back.
 */
#include "shell/BgMusicPlayer.h"

#include <sstream>
#include <string>

#include "framework/SAudioManager.h"
#include "framework/Util.h"
#include "framework/World.h"
#include "platform/audio/AudioClip.h"
#include "shell/AudioConfig.h"
#include "sweepstakes/com/SwUtil.h"

namespace {
constexpr const char* TAG = "BgMusicPlayer";

// Seconds as the log shows them: shortest form, "62.6", "60".
std::string SecondsText(double seconds) {
    std::ostringstream out;
    out << seconds;
    return out.str();
}
}  // namespace

std::vector<int> BgMusicPlayer::_musicIdList = {1, 2, 3};
// Create does not reset this: with index 1 and a new order of 3, 1, 2, it starts on track 1.
int BgMusicPlayer::_curMusicIndex = 0;
bool BgMusicPlayer::_resetRegistered = false;

void BgMusicPlayer::Create() {
    // The order lives as long as the world; the next world starts from the initial list.
    if (!_resetRegistered && Master::World::Exists()) {
        // The flag keeps repeated Create calls to one hook per world; ResetStatics clears it so
        // that the next world registers its own.
        _resetRegistered = true;
        Master::World::AtDestroy(&BgMusicPlayer::ResetStatics);
    }
    Real::com::SwUtil::Shuffle(_musicIdList);
    Play(GetMusic());
}

BgMusicPlayer::Clip BgMusicPlayer::GetMusic() {
    switch (_musicIdList[static_cast<size_t>(_curMusicIndex)]) {
        case 3:
            return AudioConfig::bgMusic3();
        case 2:
            return AudioConfig::bgMusic2();
        default:
            return AudioConfig::bgMusic1();
    }
}

void BgMusicPlayer::Play(const Clip& clip) {
    // The clip may be null, as the AudioConfig getters give null without an instance.
    if (Master::Util::IsLog) {
        const std::string name = clip ? clip->name() : "null";
        const double length = clip ? clip->length() : 0.0;
        Master::Util::LogDebug(TAG, "Play music " + name + "sec=" + SecondsText(length));
    }
    Master::SAudioManager::PlayMusic(clip, &BgMusicPlayer::Next);
}

void BgMusicPlayer::Next() {
    _curMusicIndex += 1;
    // Wraps after the last track: 2 becomes 3, then 0.
    if (_curMusicIndex >= static_cast<int>(_musicIdList.size())) _curMusicIndex = 0;
    Play(GetMusic());
    Master::Util::LogDebug(TAG, "switch next bg music");
}

void BgMusicPlayer::ResetStatics() {
    _musicIdList = {1, 2, 3};
    _curMusicIndex = 0;
    _resetRegistered = false;
}
