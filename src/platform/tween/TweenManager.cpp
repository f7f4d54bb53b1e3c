/*
 * Creates, drives, kills and recycles every tween core. Creation takes a core from a free list or
 * the pool, gives it an id and a frame number, appends it to active_ and returns a handle holding
 * the id and the manager's serial. Each frame the driver component calls Update, which moves the
 * top-level cores and then compacts. A killed core keeps its place in active_ until that
 * compaction, so callbacks can start and kill tweens while the list is being walked.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineClock.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenerCore.h"

namespace Platform {
namespace {
// Owns the one manager. Teardown empties it, and the next Instance() call builds a new manager
// with a new serial.
std::unique_ptr<TweenManager> g_instance;
// Never reset: ids and manager serials stay unique across worlds, so a handle kept from an
// earlier world can never match a core of this one.
uint64_t g_nextId = 1;
uint64_t g_nextSerial = 1;

class TweenDriver final : public Behaviour {
  public:
    void Update() override {
        // Current() instead of Instance(), so a frame of the driver can't create a manager by
        // itself.
        TweenManager* manager = TweenManager::Current();
        if (manager == nullptr || !Engine::IsRunning()) return;
        const EngineClock& clock = Engine::Clock();
        manager->Update(clock.deltaTime(), clock.unscaledDeltaTime(), clock.frameCount());
    }
};

// Falls back to 0 when the engine is not running, because there is no clock to ask then.
int64_t CurrentFrame() {
    return Engine::IsRunning() ? Engine::Clock().frameCount() : 0;
}

// Calls f on every live tween with `target`: top-level ones latest first, and inside a
// sequence without that target, its children. f may kill; indexes stay valid because
// nothing is removed from these lists outside the compaction.
template <class F>
void VisitNested(SequenceCore& sequence, const void* target, F& f) {
    for (size_t i = 0; i < sequence.items.size(); ++i) {
        TweenCore* child = sequence.items[i].child;
        if (child == nullptr || !child->alive()) continue;
        // A matching sequence goes to f as a whole and is not searched further. A caller that
        // wants its children as well has to walk them itself, as TweenCount does.
        if (child->target == target) {
            f(*child);
        } else if (child->kind == TweenCore::Kind::Sequence) {
            VisitNested(static_cast<SequenceCore&>(*child), target, f);
        }
    }
}

template <class F>
void VisitTarget(const std::vector<TweenCore*>& active, const void* target, F f) {
    // A null key would otherwise match the tweens whose target is null.
    if (target == nullptr) return;
    // Counts down without letting the unsigned index wrap: size 3 visits 2, 1, 0, and an empty
    // list is never entered. Tweens that f appends land above the index and are not visited, and
    // indexing afresh each time survives the list reallocating.
    for (size_t i = active.size(); i-- > 0;) {
        TweenCore* core = active[i];
        if (!core->alive() || core->parent != nullptr) continue;
        if (core->target == target) {
            f(*core);
        } else if (core->kind == TweenCore::Kind::Sequence) {
            VisitNested(static_cast<SequenceCore&>(*core), target, f);
        }
    }
}
}  // namespace

// An existing manager is returned without asking the engine; only building one needs it running,
// and throws std::logic_error otherwise. The driver object and the teardown hook are registered
// once for each manager built.
TweenManager& TweenManager::Instance() {
    if (g_instance) return *g_instance;
    if (!Engine::IsRunning()) {
        throw std::logic_error("tweens need a running engine");
    }
    g_instance.reset(new TweenManager());
    Engine::Loop().CreatePersistentObject("[Tween]").AddComponent<TweenDriver>();
    Engine::AtTeardown([] { g_instance.reset(); });
    return *g_instance;
}

TweenManager* TweenManager::Current() {
    return g_instance.get();
}

// The serial goes into each handle this manager makes, which ties the handle to this manager and
// not to a later one.
TweenManager::TweenManager() : serial_(g_nextSerial++) {
    SetCapacity(kDefaultTweenCapacity, kDefaultSequenceCapacity);
}

TweenManager::~TweenManager() = default;

// Values below 1 become 1, so the doubling in the Allocate methods makes progress; 0 doubled would
// stay 0. Lowering the capacity frees nothing, since reserve never shrinks a vector: the next
// allocation just finds the limit reached and raises it.
void TweenManager::SetCapacity(int tweens, int sequences) {
    tweenCapacity_ = std::max(1, tweens);
    sequenceCapacity_ = std::max(1, sequences);
    // Reserved up front so that growing lists never allocate below the capacity.
    tweenerPool_.reserve(tweenCapacity_);
    freeTweeners_.reserve(tweenCapacity_);
    sequencePool_.reserve(sequenceCapacity_);
    freeSequences_.reserve(sequenceCapacity_);
    // Both kinds share these two lists, so the defaults reserve 750 + 300 = 1050 entries.
    active_.reserve(tweenCapacity_ + sequenceCapacity_);
    retired_.reserve(tweenCapacity_ + sequenceCapacity_);
}

void TweenManager::Warn(const char* what) const {
    Log::Warning(std::string("Tween->") + what);
}

// Reaching the limit raises it and logs a warning, and the request still succeeds: with 750 in
// use, the next tween lifts the capacity to 1500. Cores still waiting for compaction count as in
// use.
TweenerCore& TweenManager::AllocateTweener() {
    if (tweensInUse_ >= tweenCapacity_) {
        int grown = tweenCapacity_ * 2;
        Log::Warning("Tween->tween capacity of " + std::to_string(tweenCapacity_) +
                     " reached, raised to " + std::to_string(grown));
        SetCapacity(grown, sequenceCapacity_);
    }
    TweenerCore* core;
    if (freeTweeners_.empty()) {
        tweenerPool_.push_back(std::make_unique<TweenerCore>());
        // The pool holds pointers, so a core keeps its address when the vector grows. Handles,
        // active_ and sequence items rely on that.
        core = tweenerPool_.back().get();
    } else {
        core = freeTweeners_.back();
        freeTweeners_.pop_back();
    }
    ++tweensInUse_;
    // Reset leaves the ease at Linear, so the manager's default has to be put in on each
    // allocation, for new and reused cores alike.
    core->ease = defaultEase_;
    Adopt(*core);
    return *core;
}

// Works like AllocateTweener with its own limit and free list; only the sequence capacity is
// doubled here, from 300 to 600 the first time.
SequenceCore& TweenManager::AllocateSequence() {
    if (sequencesInUse_ >= sequenceCapacity_) {
        int grown = sequenceCapacity_ * 2;
        Log::Warning("Tween->sequence capacity of " + std::to_string(sequenceCapacity_) +
                     " reached, raised to " + std::to_string(grown));
        SetCapacity(tweenCapacity_, grown);
    }
    SequenceCore* core;
    if (freeSequences_.empty()) {
        sequencePool_.push_back(std::make_unique<SequenceCore>());
        core = sequencePool_.back().get();
    } else {
        core = freeSequences_.back();
        freeSequences_.pop_back();
    }
    ++sequencesInUse_;
    Adopt(*core);
    return *core;
}

// A reused core gets a new id each time it is handed out, so a handle from its previous use holds
// an id that no longer fits. The frame number lets Update skip the core during the frame it was
// made in.
void TweenManager::Adopt(TweenCore& core) {
    core.id = g_nextId++;
    core.createdFrame = CurrentFrame();
    active_.push_back(&core);
}

// `end`, and `from` when given, must hold at least as many doubles as there are channels. A
// negative duration becomes 0, which TweenerCore::Apply treats as already at the end.
Tweener TweenManager::CreateTweener(int dims, std::function<void(double*)> get,
                                    std::function<void(const double*)> set, const double* end,
                                    const double* from, float duration) {
    TweenerCore& core = AllocateTweener();
    core.dims = std::clamp(dims, 1, TweenerCore::kMaxDims);
    core.duration = std::max(0.0f, duration);
    core.get = std::move(get);
    core.set = std::move(set);
    for (int i = 0; i < core.dims; ++i)
        core.endInput[i] = end[i];
    if (from != nullptr) {
        core.hasFrom = true;
        for (int i = 0; i < core.dims; ++i)
            core.from[i] = from[i];
    }
    return Tweener(&core, core.id, serial_);
}

Sequence TweenManager::CreateSequence() {
    SequenceCore& core = AllocateSequence();
    return Sequence(&core, core.id, serial_);
}

// Has three outcomes: a busy core only notes the request, a nested one is retired in place, and a
// top-level one goes through Finish.
void TweenManager::KillCore(TweenCore& core, bool complete) {
    if (!core.alive()) return;
    if (core.busy) {
        // Inside one of its own callbacks: the tween acts on it once the callback returns.
        if (!complete) {
            // A plain kill wins over a completing one in either order: it clears the flag here,
            // and a completing kill that comes second finds killRequested set and leaves the flag
            // alone.
            core.completeOnKill = false;
        } else if (!core.killRequested) {
            core.completeOnKill = true;
        }
        core.killRequested = true;
        return;
    }
    if (complete) core.PlayToEnd();
    if (!core.alive()) return;  // a callback of the last play killed it already
    // A nested core must not enter retired_: its sequence still lists it, and Release reaches it
    // from there.
    if (core.parent != nullptr) {
        core.Retire();
    } else {
        Finish(core);
    }
}

// The alive check keeps a core from being queued twice, which would put it on the free list twice
// and hand it to two owners.
void TweenManager::Finish(TweenCore& core) {
    if (!core.alive()) return;
    retired_.push_back(&core);
    core.Retire();
}

// A matching sequence counts as one kill, whatever it contains. A busy tween is counted too,
// although it ends only after its callback returns.
int TweenManager::Kill(const void* target, bool complete) {
    int killed = 0;
    VisitTarget(active_, target, [&](TweenCore& core) {
        KillCore(core, complete);
        ++killed;
    });
    return killed;
}

bool TweenManager::IsTweening(const void* target) const {
    return TweenCount(target) > 0;
}

// VisitTarget stops at a matching sequence, so its children are walked here. A sequence and its
// two child tweens, all with this target, count as 3.
int TweenManager::TweenCount(const void* target) const {
    int count = 0;
    auto countOne = [&](TweenCore& core) {
        ++count;
        // Children with the same target count too.
        if (core.kind == TweenCore::Kind::Sequence) {
            auto inner = [&](TweenCore&) { ++count; };
            VisitNested(static_cast<SequenceCore&>(core), target, inner);
        }
    };
    VisitTarget(active_, target, countOne);
    return count;
}

// Goes from the latest to the earliest. Tweens started by callbacks during the walk are appended
// behind the index and stay alive.
void TweenManager::KillAll(bool complete) {
    for (size_t i = active_.size(); i-- > 0;) {
        TweenCore* core = active_[i];
        if (core->alive() && core->parent == nullptr) KillCore(*core, complete);
    }
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime, int64_t frame) {
    // Tweens started by callbacks during this pass wait for the next frame.
    size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore& core = *active_[i];
        // Nested cores are skipped because their sequence moves them; driving them here as well
        // would advance them twice.
        if (!core.alive() || core.parent != nullptr || core.paused) continue;
        if (core.createdFrame == frame) continue;
        double dt = core.unscaledTime ? unscaledDeltaTime : deltaTime;
        // With a scaled frame time of 0, scaled tweens stand still while unscaled ones go on.
        if (dt <= 0.0) continue;
        // Drive takes the position to reach, not the step.
        core.Drive(core.position + dt);
        // Carries out kills that KillCore put off while the core was busy, and ends tweens that
        // have played out.
        if (core.alive() && (core.killRequested || core.completed)) Finish(core);
    }
    Compact();
}

void TweenManager::Compact() {
    // remove_if keeps the order of what remains, so active_ stays in creation order. Nested cores
    // leave the list here but stay in use, held by their sequence.
    active_.erase(std::remove_if(active_.begin(), active_.end(),
                                 [](TweenCore* c) { return !c->alive() || c->parent != nullptr; }),
                  active_.end());
    // Only now may the cores be handed out again: no list refers to them any more.
    for (TweenCore* core : retired_)
        Release(*core);
    retired_.clear();
}

// Children go back before their sequence is reset, while its items still lead to them. Releasing a
// sequence of two tweens lowers tweensInUse_ by 2 and sequencesInUse_ by 1.
void TweenManager::Release(TweenCore& core) {
    if (core.kind == TweenCore::Kind::Sequence) {
        auto& sequence = static_cast<SequenceCore&>(core);
        for (auto& item : sequence.items) {
            if (item.child != nullptr) Release(*item.child);
        }
        sequence.Reset();
        freeSequences_.push_back(&sequence);
        --sequencesInUse_;
    } else {
        auto& tweener = static_cast<TweenerCore&>(core);
        tweener.Reset();
        freeTweeners_.push_back(&tweener);
        --tweensInUse_;
    }
}

}  // namespace Platform
