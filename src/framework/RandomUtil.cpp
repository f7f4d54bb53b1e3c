/*
 * Draws chances and ranges from one shared source, g_source, which Source() fills with a randomly
 * seeded generator on first use unless Seed or SetSource has put one there. The draws go through
 * Source(), so a replaced source takes effect with the next draw. Nothing here locks the shared
 * source, so callers must not draw from several threads at once.
 */
#include "framework/RandomUtil.h"

#include <cmath>
#include <random>

namespace Master {
namespace {

class SeededSource final : public RandomSource {
  public:
    explicit SeededSource(uint64_t seed) : engine_(seed) {}
    int Range(int min, int max) override {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(engine_);
    }
    float FromTo(float min, float max) override {
        if (max <= min) return min;
        // Closed interval: draw on a fine integer grid so both ends can come up.
        constexpr uint32_t kSteps = 1u << 24;
        // k runs from 0 to 2^24 inclusive, values a float holds exactly, so k = kSteps gives a
        // factor of exactly 1.
        uint32_t k = std::uniform_int_distribution<uint32_t>(0, kSteps)(engine_);
        return min + (max - min) * (static_cast<float>(k) / static_cast<float>(kSteps));
    }

  private:
    std::mt19937_64 engine_;
};

std::unique_ptr<RandomSource> g_source;
}  // namespace

RandomSource& RandomUtil::Source() {
    if (!g_source) g_source = std::make_unique<SeededSource>(std::random_device{}());
    return *g_source;
}

void RandomUtil::Seed(uint64_t seed) {
    g_source = std::make_unique<SeededSource>(seed);
}

void RandomUtil::SetSource(std::unique_ptr<RandomSource> source) {
    g_source = std::move(source);
}

void RandomUtil::ResetStatics() {
    g_source.reset();
}

bool RandomUtil::IsInChance(double value) {
    if (value <= 0.0) return false;
    if (value >= 1.0) return true;
    int r = Source().Range(0, 1000000);
    // A value of 0.25 wins for r from 0 to 249999, a quarter of the million results; 0.0000005
    // floors to 0 and never wins.
    return r < static_cast<int>(std::floor(value * 1000000.0));
}

int RandomUtil::Range(int min, int max) {
    return Source().Range(min, max);
}

int RandomUtil::FromTo(int min, int max) {
    if (max <= min) return min;
    // The source excludes its upper end, so FromTo(1, 6) asks for Range(1, 7); max must be below
    // INT_MAX for the + 1.
    return Source().Range(min, max + 1);
}

float RandomUtil::FromTo(float min, float max) {
    return Source().FromTo(min, max);
}

int RandomUtil::sign() {
    return Source().Range(0, 2) == 0 ? 1 : -1;
}

}  // namespace Master
