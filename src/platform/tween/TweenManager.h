#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenValue.h"
#include "platform/tween/Tweener.h"

namespace Platform {

class TweenCore;
class TweenerCore;
class SequenceCore;

// Runs every tween of the app. Created on first use while the engine runs; a persistent object
// "[Tween]" advances it once per frame with the engine's scaled or unscaled frame time, and it
// is torn down with the world (tweens still running are dropped without callbacks).
//
// Tweens and sequences come from pools that are reused, so steady play allocates nothing per
// frame. A tween starts counting time on the frame after the one it was made in. Callbacks may
// start and kill tweens freely, their own included.
class TweenManager {
  public:
    static constexpr int kDefaultTweenCapacity = 750;
    static constexpr int kDefaultSequenceCapacity = 300;

    static TweenManager& Instance();
    // The manager of the running world, or nothing.
    static TweenManager* Current();

    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Tweens the value behind getter/setter from its value at start (after the delay) to `end`
    // over `duration` seconds. T is what the getter returns (float, double, int, int64_t, Vec2,
    // Color, or any type with a TweenValue specialisation); the setter takes a T.
    template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter&>>>
    Tweener To(Getter getter, Setter setter, const std::type_identity_t<T>& end, float duration) {
        using V = TweenValue<T>;
        static_assert(V::kDims >= 1 && V::kDims <= 4, "a tween value has one to four channels");
        double raw[4] = {};
        V::Write(end, raw);
        return CreateTweener(
            V::kDims, [g = std::move(getter)](double* out) { V::Write(g(), out); },
            [s = std::move(setter)](const double* in) { s(V::Read(in)); }, raw, nullptr, duration);
    }
    // A value that lives only in the tween, handed to onValue(float) on every frame (timers,
    // paths, counters).
    template <class OnValue>
    Tweener Virtual(float from, float to, float duration, OnValue onValue) {
        double start[4] = {from};
        double end[4] = {to};
        return CreateTweener(
            1, nullptr,
            [f = std::move(onValue)](const double* in) { f(static_cast<float>(in[0])); }, end,
            start, duration);
    }
    Sequence CreateSequence();

    // Kills the tweens and sequences with this target, latest first, and takes tweens with it
    // out of other sequences. Returns how many were killed. A null target kills nothing.
    int Kill(const void* target, bool complete = false);
    bool IsTweening(const void* target) const;
    // Active tweens and sequences with this target, including those inside sequences.
    int TweenCount(const void* target) const;
    void KillAll(bool complete = false);

    // How many tweens and sequences may be alive at once before the pools grow (with a
    // warning in the log; nothing is refused).
    void SetCapacity(int tweens, int sequences);
    int tweenCapacity() const { return tweenCapacity_; }
    int sequenceCapacity() const { return sequenceCapacity_; }
    // Pooled tweens and sequences in use.
    int tweensInUse() const { return tweensInUse_; }
    int sequencesInUse() const { return sequencesInUse_; }

    // The ease of tweens that are given none.
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }
    Ease defaultEase() const { return defaultEase_; }

    // One frame: called by "[Tween]" with the engine clock's times and frame number.
    void Update(float deltaTime, float unscaledDeltaTime, int64_t frame);

  private:
    friend class Tween;
    friend class Tweener;
    friend class Sequence;

    TweenManager();
    uint64_t serial() const { return serial_; }
    Tweener CreateTweener(int dims, std::function<void(double*)> get,
                          std::function<void(const double*)> set, const double* end,
                          const double* from, float duration);
    TweenerCore& AllocateTweener();
    SequenceCore& AllocateSequence();
    void Adopt(TweenCore& core);
    void KillCore(TweenCore& core, bool complete);
    void Finish(TweenCore& core);
    void Release(TweenCore& core);
    void Compact();
    void Warn(const char* what) const;

    uint64_t serial_;
    int tweenCapacity_ = kDefaultTweenCapacity;
    int sequenceCapacity_ = kDefaultSequenceCapacity;
    int tweensInUse_ = 0;
    int sequencesInUse_ = 0;
    Ease defaultEase_ = Ease::OutQuad;

    std::vector<std::unique_ptr<TweenerCore>> tweenerPool_;
    std::vector<std::unique_ptr<SequenceCore>> sequencePool_;
    std::vector<TweenerCore*> freeTweeners_;
    std::vector<SequenceCore*> freeSequences_;
    // Top-level tweens in creation order; killed and nested ones leave at the next compaction.
    std::vector<TweenCore*> active_;
    // Killed top-level tweens waiting for the compaction to return them to the pools.
    std::vector<TweenCore*> retired_;
};

}  // namespace Platform
