/*
 * Measures the tween manager in two ways: a steady frame with its default capacity of endless
 * tweens, and the whole life of 100 short sequences from creation to end. Both run in a world of
 * their own and drive the manager by hand, with steps of 1/60 s and a frame number that rises on
 * each call. The tweens read and write plain vectors through captured pointers, so those vectors
 * must not be resized while tweens run.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "framework/World.h"
#include "platform/engine/Log.h"
#include "platform/engine/RenderTypes.h"
#include "platform/tween/TweenManager.h"

namespace {

// A world of its own in a temporary folder for the length of one benchmark.
class BenchWorld {
  public:
    BenchWorld() {
        std::random_device rd;
        // The random number keeps runs that overlap in time out of each other's folder.
        dir_ = std::filesystem::temp_directory_path() / ("mewvale-bench-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
        Platform::Log::SetQuiet(true);
        Master::World::Options options;
        options.dataDir = dir_;
        options.virtualClockStart = 1773144000;
        Master::World::Create(options);
    }
    ~BenchWorld() {
        Master::World::Destroy();
        std::error_code ec;
        // The overload with an error code does not throw on a failed delete; an exception leaving
        // a destructor would end the program.
        std::filesystem::remove_all(dir_, ec);
    }

  private:
    std::filesystem::path dir_;
};

// One frame of 750 endless tweens (the tween capacity the game runs with), in a mix of value
// types and eases as the game's animations use them.
void BM_TweenUpdate750(benchmark::State& state) {
    BenchWorld world;
    auto& tweens = Platform::TweenManager::Instance();
    constexpr int kCount = Platform::TweenManager::kDefaultTweenCapacity;
    std::vector<float> alphas(kCount);
    std::vector<Platform::Vec2> positions(kCount);
    const Platform::Ease eases[] = {Platform::Ease::OutQuart, Platform::Ease::OutSine,
                                    Platform::Ease::OutBack, Platform::Ease::Linear};
    // Even i animate a float and get OutQuart or OutBack, odd i animate a position and get OutSine
    // or Linear. Durations differ with i, so the tweens do not all turn round on the same frame.
    for (int i = 0; i < kCount; ++i) {
        Platform::Tweener t;
        if (i % 2 == 0) {
            float* a = &alphas[i];
            t = tweens.To([a] { return *a; }, [a](float v) { *a = v; }, 1.0f, 0.5f + 0.001f * i);
        } else {
            Platform::Vec2* p = &positions[i];
            t = tweens.To([p] { return *p; }, [p](Platform::Vec2 v) { *p = v; },
                          Platform::Vec2{100.0f, -50.0f}, 0.8f + 0.001f * i);
        }
        t.SetEase(eases[i % 4]).SetLoops(-1, Platform::LoopType::Yoyo).SetTarget(&alphas[i]);
    }
    int64_t frame = 1;
    for (auto _ : state) {
        tweens.Update(1.0f / 60.0f, 1.0f / 60.0f, ++frame);
        benchmark::DoNotOptimize(alphas.data());
        benchmark::DoNotOptimize(positions.data());
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_TweenUpdate750);

// A sequence per element, as the reward effects build them: move, move, fade, callback.
void BM_TweenSequenceLifecycle(benchmark::State& state) {
    BenchWorld world;
    auto& tweens = Platform::TweenManager::Instance();
    std::vector<Platform::Vec2> positions(100);
    std::vector<float> alphas(100);
    int64_t frame = 1;
    int done = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < positions.size(); ++i) {
            Platform::Vec2* p = &positions[i];
            float* a = &alphas[i];
            auto move = [&tweens, p](Platform::Vec2 to, float d) {
                return tweens.To([p] { return *p; }, [p](Platform::Vec2 v) { *p = v; }, to, d)
                    .SetEase(Platform::Ease::OutQuart);
            };
            tweens.CreateSequence()
                .Append(move({50.0f, 20.0f}, 0.2f))
                .Append(move({300.0f, 40.0f}, 0.8f))
                .Append(tweens.To([a] { return *a; }, [a](float v) { *a = v; }, 0.0f, 0.2f))
                .AppendCallback([&done] { ++done; })
                .SetTarget(p);
        }
        // A sequence lasts 0.2 + 0.8 + 0.2 = 1.2 s, which is 72 frames; 75 let all of them finish,
        // callback included, before the next iteration builds new ones.
        for (int f = 0; f < 75; ++f)
            tweens.Update(1.0f / 60.0f, 1.0f / 60.0f, ++frame);
    }
    benchmark::DoNotOptimize(done);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(positions.size()));
}
BENCHMARK(BM_TweenSequenceLifecycle);

}  // namespace
