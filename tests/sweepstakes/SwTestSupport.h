#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/RandomSource.h"
#include "framework/RandomUtil.h"
#include "support/TestWorld.h"
#include "sweepstakes/SwMgr.h"
#include "sweepstakes/com/SwGameLink.h"
#include "sweepstakes/mgr/SwSaveDataMgr.h"

namespace Mewvale::Testing {

// The rest of the game as the sweepstakes module sees it, with values the case sets.
class FakeSwGameLink : public Real::com::SwGameLink {
  public:
    int64_t ntpMs = 0;
    std::map<std::string, int> ab;  // "group/key" -> value
    bool money = true;
    bool audit = false;
    int64_t cash = 0;
    int64_t idleGoldSeconds = 0;
    std::vector<int> loadedVideos;
    std::vector<std::string> statics;  // "channel:event:ebk1:ebk2"

    int64_t GetCurrentNtpTime() override { return ntpMs; }
    int GetAbInt(const std::string& abKey, const std::string& configKey, int def) override {
        auto it = ab.find(abKey + "/" + configKey);
        return it == ab.end() ? def : it->second;
    }
    bool IsShowRealMoney() override { return money; }
    bool IsAuditModeOpen() override { return audit; }
    int64_t GetCash() override { return cash; }
    void AddIdleGold(int64_t seconds) override { idleGoldSeconds += seconds; }
    void LoadVideo(int position) override { loadedVideos.push_back(position); }
    void Statics(int channel, const std::string& eventName, const std::string& ebk1,
                 const std::string& ebk2) override {
        statics.push_back(std::to_string(channel) + ":" + eventName + ":" + ebk1 + ":" + ebk2);
    }
};

// Draws answered from a queue (clamped into the asked range); with the queue empty, the
// highest value of the range. Every asked range is recorded, so a weighted draw's total
// (max - 1) can be checked.
class ScriptedRandom : public Master::RandomSource {
  public:
    std::deque<int> values;
    std::vector<std::pair<int, int>> calls;

    int Range(int min, int max) override {
        calls.emplace_back(min, max);
        const int hi = std::max(min, max - 1);
        if (values.empty()) return hi;
        const int v = values.front();
        values.pop_front();
        return std::clamp(v, min, hi);
    }
    float FromTo(float min, float) override { return min; }
};

// A world in the UTC+8 zone (no summer time) with the fake link and scripted draws installed;
// network time starts at 2026-03-10 20:00 local.
class SwFixture : public TestWorld {
  protected:
    static constexpr int64_t kLocalMidnight = kStartTime - 20 * 3600;  // 2026-03-10 00:00 +08

    void SetUp() override {
        TestWorld::SetUp();
        Install();
    }

    void Install() {
        auto link = std::make_unique<FakeSwGameLink>();
        link_ = link.get();
        link_->ntpMs = kStartTime * 1000;
        Real::com::SwGameLink::Install(std::move(link));
        auto random = std::make_unique<ScriptedRandom>();
        random_ = random.get();
        Master::RandomUtil::SetSource(std::move(random));
    }

    // A launch of the app: the world is made again over the same data, with a new fake.
    void Relaunch() {
        const int64_t ntp = link_->ntpMs;
        Restart();
        Install();
        link_->ntpMs = ntp;
    }

    Real::SwMgr& Start() {
        auto& m = Real::SwMgr::instance();
        m.CheckInit();
        return m;
    }

    // The module open with the A/B switch on, money shown, enough cash, and a round running.
    Real::SwMgr& StartRound() {
        link_->ab["fun_shiwu/lucky_gift_state"] = 1;
        link_->cash = 1300000;
        auto& m = Start();
        m.OnSecondTick();
        return m;
    }

    Real::data::SwSaveData& data() { return Real::mgr::SwSaveDataMgr::instance().data(); }

    void SetNtpSeconds(int64_t seconds) { link_->ntpMs = seconds * 1000; }

    ScopedTimeZone zone_{"CST-8"};
    FakeSwGameLink* link_ = nullptr;
    ScriptedRandom* random_ = nullptr;
};

}  // namespace Mewvale::Testing
