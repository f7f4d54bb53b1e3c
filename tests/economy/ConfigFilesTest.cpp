/*
 * Loads the shipped configuration tables through SJsonMeta and checks the properties that lookups
 * and formulas depend on: gapless ids, ascending thresholds, positive amounts and matching list
 * lengths. Some tests tie tables together, such as result codes with their names, or text keys
 * used by prizes, tasks and achievements with the language table. ASSERT guards sizes and lookups
 * that later lines index or dereference, while EXPECT lets a run report several bad rows at once.
 * Each test loads what it needs, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "economy/NestPresenter.h"
#include "economy/records/AchievementConfig.h"
#include "economy/records/CatConfig.h"
#include "economy/records/GlobalConfig.h"
#include "economy/records/NumConfig.h"
#include "economy/records/OnlineConfig.h"
#include "economy/records/RedeemConfig.h"
#include "economy/records/TaskConfig.h"
#include "economy/records/UnlockRedeemConfig.h"
#include "framework/LanguageConfig.h"
#include "framework/ResultCode.h"
#include "framework/SJsonMeta.h"
#include "shell/GameConst.h"
#include "support/TestWorld.h"
#include "sweepstakes/data/RealCountConfig.h"
#include "sweepstakes/data/RealPrizeConfig.h"

namespace {

using Master::SJsonMeta;

// Checks the shipped configuration against what the game's rules rely on.
class ConfigFilesTest : public Mewvale::Testing::TestWorld {};

// Starting at exactly 0 leaves no progress below the first row, and strict ascent rules out two
// rows for one threshold. An ASSERT here leaves only this helper, so the calling test goes on with
// its next check.
void ExpectAscendingRatios(const std::vector<JsonData::CashRatioConfig>& list) {
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front().progress, 0.0f);
    for (size_t i = 1; i < list.size(); ++i)
        EXPECT_LT(list[i - 1].progress, list[i].progress);
    for (const auto& r : list)
        EXPECT_GT(r.ratio, 0.0f);
}

TEST_F(ConfigFilesTest, CatsCoverEveryLevelOnce) {
    auto cats = SJsonMeta::Load<JsonData::CatConfig>("cat_config");
    // The exact count together with catId == position + 1 proves that levels 1 to max_catId each
    // occur once and in order.
    ASSERT_EQ(cats.list.size(), static_cast<size_t>(GameConst::max_catId));
    std::set<std::string> names;
    for (size_t i = 0; i < cats.list.size(); ++i) {
        const auto& c = cats.list[i];
        SCOPED_TRACE(c.catId);
        EXPECT_EQ(c.catId, static_cast<int>(i) + 1);
        EXPECT_FALSE(c.iconUrl.empty());
        EXPECT_FALSE(c.iconImg.empty());
        EXPECT_GT(c.autoGoldInterval, 0.0f);
        // insert reports false in second when the name is already in the set, which is how a
        // repeat is found.
        EXPECT_TRUE(names.insert(c.name).second) << "repeated name " << c.name;
    }
}

TEST_F(ConfigFilesTest, NumbersServeEveryLevelAndNest) {
    auto num = SJsonMeta::Load<JsonData::NumConfig>("num_config");
    // catUnlockCash is indexed by level - 1 for levels 2..50.
    ASSERT_GE(num.catUnlockCash.size(), static_cast<size_t>(GameConst::max_catId));
    for (int lv = 2; lv <= GameConst::max_catId; ++lv) {
        const auto& row = num.catUnlockCash[static_cast<size_t>(lv - 1)];
        EXPECT_EQ(row.catId, lv);
        EXPECT_GT(row.cash_small, 0.0f) << lv;
        EXPECT_GE(row.cash_big, row.cash_small) << lv;
    }
    ASSERT_EQ(num.nestUnlock.size(), static_cast<size_t>(Presenter::NestPresenter::MAX_NEST_COUNT));
    for (size_t i = 0; i < num.nestUnlock.size(); ++i) {
        // Nest ids start at 0 and equal the position, unlike cat ids, which start at 1.
        EXPECT_EQ(num.nestUnlock[i].nestId, static_cast<int>(i));
        // Nests 0..5 are open from the start; the others need merges.
        if (i >= 6) {
            EXPECT_GT(num.nestUnlock[i].mergeCount, 0) << i;
        }
    }
    ExpectAscendingRatios(num.globalCashRatio);
    ExpectAscendingRatios(num.mergeCashRatio);

    // Growth factors the price and earning formulas need to grow with the level.
    EXPECT_GT(num.cat_autoGold_a, 0.0);
    // The factors named b and shop_buy_ratio must exceed 1, since at 1 or below repeated
    // multiplication would stay flat or shrink. The factor a above only scales, so being positive
    // is enough.
    EXPECT_GT(num.cat_autoGold_b, 1.0);
    EXPECT_GT(num.shop_price_b, 1.0);
    EXPECT_GT(num.shop_price_high_b, 1.0);
    EXPECT_GT(num.shop_buy_ratio, 1.0);

    // Boxes are only offered where their level range is not empty.
    int from = std::max(num.box_open_catLv, 1);
    int to = std::min(num.box_close_catLv - 1, GameConst::max_catId);
    for (int m = from; m <= to; ++m) {
        // The ratios are offsets added to 1. With offsets of -0.35 and -0.15, a highest level of
        // 20 gives lo = floor(13.0) = 13 and hi = min(18, 17) = 17. The m - 2 cap matters at low
        // levels, where it can fall below lo and empty the range.
        int lo =
            static_cast<int>(std::floor((1 + num.box_catLv_min_ratio) * static_cast<float>(m)));
        int hi = std::min(m - 2, static_cast<int>(std::floor((1 + num.box_catLv_max_ratio) *
                                                             static_cast<float>(m))));
        EXPECT_GE(lo, 1) << m;
        EXPECT_LE(lo, hi) << m;
    }
}

// The guide's claim step frames the fifth entry of the list, which must be an achievement
// the guide's own merge completes; the list follows the file, also through its text form.
TEST_F(ConfigFilesTest, AchievementsKeepTheOrderOfTheFile) {
    auto achievements = SJsonMeta::Load<JsonData::AchievementConfig>("achievement_config");
    const std::vector<int32_t> shown = achievements.DisplayOrder();
    // Must come before the comparison, which would otherwise advance the iterator past the end of
    // a shorter list.
    ASSERT_GE(shown.size(), 5u);
    EXPECT_EQ(std::vector<int32_t>(shown.begin(), shown.begin() + 5),
              (std::vector<int32_t>{1001, 2002, 2003, 2004, 2001}));
    EXPECT_EQ(achievements.dict.at(2001).targetCountList.front(), 2);

    // Writing to text and reading back must preserve equality.
    JsonData::AchievementConfig back;
    FromJsonText(ToJsonText(achievements), back);
    EXPECT_EQ(back, achievements);
}

TEST_F(ConfigFilesTest, TasksAchievementsAndRedeem) {
    auto tasks = SJsonMeta::Load<JsonData::TaskConfig>("task_config");
    std::set<int> taskIds;
    for (const auto& t : tasks.list) {
        taskIds.insert(t.taskId);
        EXPECT_GT(t.target, 0) << t.taskId;
        EXPECT_GT(t.rewardCoef, 0) << t.taskId;
    }
    // Comparing whole sets reports a missing task id as well as an unexpected one.
    EXPECT_EQ(taskIds, (std::set<int>{1001, 1002, 1003, 1004, 1005, 1006}));

    auto achievements = SJsonMeta::Load<JsonData::AchievementConfig>("achievement_config");
    for (int id : {1001, 2001, 2002, 2003, 2004})
        EXPECT_TRUE(achievements.dict.count(id)) << id;
    EXPECT_EQ(achievements.dict.at(1001).type, 1);
    std::set<int> collectLevels;
    for (const auto& [id, a] : achievements.dict) {
        SCOPED_TRACE(id);
        // The id is stored twice, as the dictionary key and inside the record, and the two must
        // agree.
        EXPECT_EQ(a.id, id);
        ASSERT_FALSE(a.targetCountList.empty());
        // Targets and rewards are parallel lists, one reward for each target. Targets must rise
        // strictly, so no stage is already met by the previous one's count.
        EXPECT_EQ(a.rewardCoefList.size(), a.targetCountList.size());
        for (size_t i = 1; i < a.targetCountList.size(); ++i)
            EXPECT_LT(a.targetCountList[i - 1], a.targetCountList[i]);
        // For type 3 the targetLv names a cat level, and two achievements may not share one.
        if (a.type == 3) {
            EXPECT_TRUE(a.targetLv >= 2 && a.targetLv <= GameConst::max_catId);
            EXPECT_TRUE(collectLevels.insert(a.targetLv).second) << "two collect achievements";
        }
    }
    EXPECT_FALSE(collectLevels.empty());

    auto redeem = SJsonMeta::Load<JsonData::RedeemConfig>("redeem_config");
    // at("1") throws when the key is absent, so its presence is asserted first.
    ASSERT_TRUE(redeem.config.count("1"));
    EXPECT_FALSE(redeem.config.at("1").amount.empty());
    for (int64_t amount : redeem.config.at("1").amount)
        EXPECT_GT(amount, 0);

    auto milestones = SJsonMeta::Load<JsonData::UnlockRedeemConfig>("unlock_redeem_config");
    ASSERT_FALSE(milestones.list.empty());
    std::set<int> levels;
    for (const auto& m : milestones.list) {
        // Milestones may start at level 2 and go up to the last level, with at most one for each
        // level.
        EXPECT_TRUE(m.catId >= 2 && m.catId <= GameConst::max_catId) << m.catId;
        EXPECT_GT(m.rewardCash, 0);
        EXPECT_TRUE(levels.insert(m.catId).second);
    }

    auto online = SJsonMeta::Load<JsonData::OnlineConfig>("online_config");
    EXPECT_GT(online.control.rewardRate, 0.0f);
    ASSERT_FALSE(online.time.empty());
    // Finding the keys 1 to size() in a map with size() entries leaves no room for any other key,
    // so the rounds are exactly 1..n.
    for (int round = 1; round <= static_cast<int>(online.time.size()); ++round) {
        ASSERT_TRUE(online.time.count(round)) << "rounds are numbered from 1 without gaps";
        EXPECT_EQ(online.time.at(round).index, round);
    }
    // Here the table only has to load; its error codes have a test of their own.
    SJsonMeta::Load<JsonData::GlobalConfig>("global_config");
}

TEST_F(ConfigFilesTest, SweepstakesPrizesAndCounts) {
    auto prizes = SJsonMeta::Load<Real::data::RealPrizeConfig>("real_prize_config");
    ASSERT_EQ(prizes.config.size(), 11u);
    for (size_t i = 0; i < prizes.config.size(); ++i) {
        const auto& p = prizes.config[i];
        // Prize ids are position + 1, so the 11 rows carry ids 1 to 11 in order.
        EXPECT_EQ(p.id, static_cast<int>(i) + 1);
        EXPECT_EQ(p.weight.size(), 4u) << p.id;
        EXPECT_GT(p.needChip, 0) << p.id;
        EXPECT_TRUE(p.iconCount >= 1 && p.iconCount <= 3) << p.id;
    }
    auto counts = SJsonMeta::Load<Real::data::RealCountConfig>("real_count_config");
    ASSERT_FALSE(counts.config.empty());
    for (size_t i = 0; i < counts.config.size(); ++i) {
        const auto& c = counts.config[i];
        ASSERT_EQ(c.weight.size(), 5u);
        // A weighted choice needs a positive total. Single weights may be zero, but a row of only
        // zeros would leave nothing to choose.
        EXPECT_GT(std::accumulate(c.weight.begin(), c.weight.end(), 0), 0) << i;
        if (i > 0) {
            EXPECT_LT(counts.config[i - 1].progress, c.progress);
        }
    }
}

// global_config's error codes are generated from the result-code list; the code's names are
// built from the same list.
TEST_F(ConfigFilesTest, ErrorCodesNameEveryResultCodeByItsValue) {
    auto global = SJsonMeta::Load<JsonData::GlobalConfig>("global_config");
    // Equal size plus a hit for each number from 0 to kCount - 1 means that the table has no
    // surplus codes. The keys are the numbers as decimal text.
    ASSERT_EQ(global.errorCodes.size(), static_cast<size_t>(Master::ResultCodes::kCount));
    for (int i = 0; i < Master::ResultCodes::kCount; ++i) {
        ASSERT_TRUE(global.errorCodes.count(std::to_string(i))) << i;
        EXPECT_EQ(global.errorCodes.at(std::to_string(i)),
                  Master::ResultCodes::Name(static_cast<Master::ResultCode>(i)));
    }
}

TEST_F(ConfigFilesTest, EveryTextKeyInAllEightLanguages) {
    auto lang = SJsonMeta::Load<JsonData::LanguageConfig>("LanguageConfig");
    // Collects the text keys used by result codes, prizes, tasks and achievements. The set merges
    // keys shared between these sources.
    std::set<std::string> keys;
    for (int i = 0; i < Master::ResultCodes::kCount; ++i)
        keys.insert(std::string(Master::ResultCodes::Name(static_cast<Master::ResultCode>(i))));
    // Naming the member directly in the range expression keeps a temporary record alive for the
    // whole loop. Reaching the list through an accessor that returns a reference would not, before
    // C++23.
    for (const auto& p : SJsonMeta::Load<Real::data::RealPrizeConfig>("real_prize_config").config)
        keys.insert(p.name);
    for (const auto& t : SJsonMeta::Load<JsonData::TaskConfig>("task_config").list)
        keys.insert(t.name);
    for (const auto& [id, a] :
         SJsonMeta::Load<JsonData::AchievementConfig>("achievement_config").dict)
        keys.insert(a.name);

    for (const auto& key : keys) {
        SCOPED_TRACE(key);
        auto it = lang.dict.find(key);
        // Ends the test at a missing key, because the end iterator must not be dereferenced. The
        // trace above names the key.
        ASSERT_NE(it, lang.dict.end());
        const auto& row = it->second;
        EXPECT_EQ(row.textKey, key);
        for (const std::string* text :
             {&row.en, &row.fr, &row.de, &row.es, &row.pt, &row.ja, &row.ms, &row.in})
            EXPECT_FALSE(text->empty());
    }
    // Covers the remaining rows too, including texts that none of the tables above refers to.
    for (const auto& [key, row] : lang.dict)
        EXPECT_EQ(row.textKey, key);
}

// The level tips name the level that opens the feature: the code fills "{lv}" in.
TEST_F(ConfigFilesTest, LevelTipsCarryTheirLevelInEveryLanguage) {
    auto lang = SJsonMeta::Load<JsonData::LanguageConfig>("LanguageConfig");
    for (const char* key : {"ShopUnlockTips", "RewardX2UnlockTips"}) {
        SCOPED_TRACE(key);
        auto it = lang.dict.find(key);
        ASSERT_NE(it, lang.dict.end());
        const auto& row = it->second;
        // Each language is searched separately, since a translation that drops or alters the
        // placeholder would show no level in that language alone.
        for (const std::string* text :
             {&row.en, &row.fr, &row.de, &row.es, &row.pt, &row.ja, &row.ms, &row.in})
            EXPECT_NE(text->find("{lv}"), std::string::npos) << *text;
    }
}

}  // namespace
