#pragma once

#include <memory>
#include <vector>

namespace Platform {
class AudioClip;
}

// Plays the three background tracks one after another, in an order shuffled once per
// Create, for as long as the game runs. The rotation goes on while music is switched off
// (the music channel then only remembers the track), so switching it back on plays the
// track that is due.
class BgMusicPlayer {
  public:
    using Clip = std::shared_ptr<Platform::AudioClip>;

    static void Create();
    // The track of the current place in the order: 3 and 2 are bgMusic3 and bgMusic2,
    // anything else bgMusic1.
    static Clip GetMusic();
    static void Play(const Clip& clip);

    static const std::vector<int>& musicIdList() { return _musicIdList; }
    static int curMusicIndex() { return _curMusicIndex; }
    static void ResetStatics();

  private:
    static void Next();

    static std::vector<int> _musicIdList;
    static int _curMusicIndex;
    static bool _resetRegistered;
};
