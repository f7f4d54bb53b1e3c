// The economy's hot paths: gold texts (beside the same routine on GMP), the price formula of
// every level, and one second of all presenters over a full board.
#include <benchmark/benchmark.h>
#include <gmp.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "economy/BigInt.h"
#include "economy/BigIntUtil.h"
#include "economy/CatPresenter.h"
#include "economy/GamePresenter.h"
#include "economy/NestPresenter.h"
#include "economy/RewardPresenter.h"
#include "economy/records/GameData.h"
#include "economy/records/NestDataItem.h"
#include "framework/SPlayer.h"
#include "framework/SPresenter.h"
#include "framework/Util.h"
#include "framework/World.h"
#include "shell/GameModules.h"
#include "shell/Player.h"

namespace {

// The text rule of BigIntUtil::ToUnitStr over GMP: digits, unit of each three, two decimals
// cut off, trailing zeros dropped.
std::string GmpToUnitStr(const mpz_t x) {
    // Given a null buffer, mpz_get_str allocates the text itself, with malloc unless GMP was told
    // otherwise, so free has to release it.
    std::unique_ptr<char, void (*)(void*)> raw(mpz_get_str(nullptr, 10, x), free);
    std::string digits(raw.get());
    std::string sign;
    if (!digits.empty() && digits.front() == '-') {
        sign = "-";
        digits.erase(0, 1);
    }
    const size_t len = digits.size();
    if (len < 4) return sign + digits;
    // Groups of three are counted rounding up, and the lowest group has unit 0: 12345 has len 5,
    // so unit is 7 / 3 - 1 = 1 and head is 2, which gives 12.34 and the unit text at index 1.
    size_t unit = (len + 2) / 3 - 1;
    size_t head = len % 3 == 0 ? 3 : len % 3;
    // Beyond index 186 the unit stays and the head grows instead: 562 digits would need unit 187,
    // so head becomes 562 - 558 = 4 digits.
    if (unit > 186) {
        unit = 186;
        head = len - 3 * 186;
    }
    std::string text = digits.substr(0, head);
    // Digits are cut, not rounded, so 1999 shows 1.99. For 1000 both decimals go, and the point
    // with them.
    std::string frac = digits.substr(head, std::min<size_t>(2, len - head));
    while (!frac.empty() && frac.back() == '0')
        frac.pop_back();
    if (!frac.empty()) text += "." + frac;
    return sign + text + *BigIntUtil::UnitList()[unit];
}

// Cycles through 1 to 9, so a count of 11 gives 12345678912. Without zeros the number has exactly
// count digits.
std::string DigitsOf(int count) {
    std::string s;
    for (int i = 0; i < count; ++i)
        s += static_cast<char>('1' + i % 9);
    return s;
}

// The value and the unit list are made before the loop, so that just the formatting is timed. Arg
// is the number of digits.
void BM_ToUnitStr(benchmark::State& state) {
    const BigInt value = BigInt::Parse(DigitsOf(static_cast<int>(state.range(0))));
    BigIntUtil::InitUnitList();
    for (auto _ : state)
        benchmark::DoNotOptimize(BigIntUtil::ToUnitStr(value));
}
BENCHMARK(BM_ToUnitStr)->Arg(4)->Arg(10)->Arg(30)->Arg(100)->Arg(200)->Arg(300);

void BM_ToUnitStrGmp(benchmark::State& state) {
    mpz_t value;
    mpz_init_set_str(value, DigitsOf(static_cast<int>(state.range(0))).c_str(), 10);
    BigIntUtil::InitUnitList();
    for (auto _ : state)
        benchmark::DoNotOptimize(GmpToUnitStr(value));
    mpz_clear(value);
}
BENCHMARK(BM_ToUnitStrGmp)->Arg(4)->Arg(10)->Arg(30)->Arg(100)->Arg(200)->Arg(300);

// A started game over a fresh data folder, logging off.
struct GameWorld {
    // The folder is emptied before the world is created, so no save from an earlier run is picked
    // up; the fixed clock start and seed give runs the same beginning.
    GameWorld() {
        dir = std::filesystem::temp_directory_path() / "mewvale-bench-economy";
        std::filesystem::remove_all(dir);
        Master::World::Options options;
        options.dataDir = dir;
        options.resourceDir = MEWVALE_RESOURCE_DIR;
        options.virtualClockStart = 1773144000;
        options.seed = 7;
        GameModules::Install();
        Master::World::Create(options);
        Player::instance().CheckInit();
        Master::Util::IsLog = false;
    }
    ~GameWorld() {
        Master::World::Destroy();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

void BM_PriceFormulaAllLevels(benchmark::State& state) {
    GameWorld world;
    auto& cat = Player::cat();
    // Gives each level its own number of past purchases, from 1 to 50, before timing starts. One
    // iteration then is 50 prices, not one.
    for (int level = 1; level <= 50; ++level)
        cat.GetCatDataItem(level).buyCount = level;
    for (auto _ : state) {
        for (int level = 1; level <= 50; ++level)
            benchmark::DoNotOptimize(cat.CalcGoldPrice(level));
    }
}
BENCHMARK(BM_PriceFormulaAllLevels);

void BM_SecondTickFullBoard(benchmark::State& state) {
    GameWorld world;
    auto& nest = Player::nest();
    for (int id = 0; id < Presenter::NestPresenter::MAX_NEST_COUNT; ++id) {
        auto& n = nest.GetNestSaveData(id);
        n.isUnlock = true;
        n.type = "cat";
        n.catId = 20 + id;  // no pairs: the auto merge searches the whole board every time
    }
    Player::game().isEnterMainScene = true;
    Player::game().RewardBuffDuration(Presenter::GamePresenter::BUFF_AUTO_MERGE, 1 << 30);
    Player::game().RewardBuffDuration(Presenter::GamePresenter::BUFF_GOLD_X2, 1 << 30);
    for (auto _ : state) {
        // One iteration stands for one game second: a single Update of 1.0 rather than 60 small
        // ones, followed by that presenter's second tick before the next presenter has its turn.
        for (const auto& presenter : Master::SPlayer::presenters()) {
            presenter->Update(1.0f);
            presenter->OnSecondTick();
        }
        // The board's payments of one second and the gold text the main screen shows.
        auto& reward = Player::reward();
        for (int id = 0; id < Presenter::NestPresenter::MAX_NEST_COUNT; ++id)
            reward.AddGold(Player::cat().GetAutoGold(20 + id));
        benchmark::DoNotOptimize(reward.goldStr());
        benchmark::DoNotOptimize(Player::cat().GetTotalSecondAutoGold());
    }
}
BENCHMARK(BM_SecondTickFullBoard);

}  // namespace
