/*
 * Checks the desktop stub that answers in place of a phone's SDK. The first fixture calls the stub
 * directly and compares its fixed answers, its advert callbacks and its clock. The second installs
 * a stub in the SDK facade and follows a remote change from the stub to the registered listeners.
 * There the value can be read at once, but the listeners hear of it on the next frame, so those
 * tests run a frame between the change and the check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/SdkMgr.h"
#include "sdk/imp/SdkDefaultProxy.h"
#include "support/TestWorld.h"

namespace {

using Mewvale::Testing::TestWorld;
using Sdk::imp::RemoteValues;
using Sdk::imp::SdkDefaultProxy;

class SdkDefaultProxyTest : public TestWorld {
  protected:
    // Built anew for each test and not installed in the facade, so these tests see the stub's own
    // behaviour without the game around it.
    SdkDefaultProxy stub_;
};

TEST_F(SdkDefaultProxyTest, AbContentIsTheFixedRecordForEveryGroup) {
    const std::string expected =
        R"({"lucky_gold_state":1,"fun_rate_state":1,"lucky_gift_state":1,"lucky_gift_open":3,)"
        R"("merge_amazon":1,"online_bouns":1,"audit_mode_switch":2})";
    EXPECT_EQ(stub_.GetAbContent("fun_shiwu"), expected);
    EXPECT_EQ(stub_.GetAbContent("anything"), expected);
}

TEST_F(SdkDefaultProxyTest, AdvertsRunTheirCallbackAndAnswerAsOnDevice) {
    using Show = std::function<bool(SdkDefaultProxy&, SdkDefaultProxy::Callback)>;
    // The shared function type lets one loop drive four methods whose advert positions and answers
    // differ.
    struct Case {
        const char* name;
        Show show;
        bool result;
    };
    // ShowOpenAd and ShowAd answer false although they run the callback, so a caller must not read
    // false as "the callback will not come". The other two answer true.
    const Case cases[] = {
        {"ShowOpenAd", [](auto& s, auto cb) { return s.ShowOpenAd(1001, nullptr, cb); }, false},
        {"ShowAd", [](auto& s, auto cb) { return s.ShowAd(1201, nullptr, cb); }, false},
        {"Load2ShowAd", [](auto& s, auto cb) { return s.Load2ShowAd(1201, nullptr, cb); }, true},
        {"ShowRewardAd", [](auto& s, auto cb) { return s.ShowRewardAd(1401, nullptr, cb); }, true},
    };
    for (const Case& c : cases) {
        int calls = 0;
        // The count is checked right after the call without running a frame, so the callback must
        // have run once and inside the call.
        EXPECT_EQ(c.show(stub_, [&] { ++calls; }), c.result) << c.name;
        EXPECT_EQ(calls, 1) << c.name;  // before returning
        // An empty callback must be skipped, as calling an empty std::function throws. The answer
        // stays the same.
        EXPECT_EQ(c.show(stub_, {}), c.result) << c.name << " without a callback";
    }
    int rewards = 0;
    // Returns nothing, so the reward callback is the one sign that the video has finished. That is
    // why this call stands outside the table.
    stub_.Load2ShowRewardAd(1401, nullptr, [&] { ++rewards; });
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(stub_.HadCache(1201));
}

TEST_F(SdkDefaultProxyTest, NetworkTimeIsTheWallClockInMilliseconds) {
    EXPECT_TRUE(stub_.HadInitNtpTime());
    // kStartTime is in seconds, hence the factor 1000.
    EXPECT_EQ(stub_.GetCurrentNtpTime(), kStartTime * 1000);
    RunSeconds(1.5);
    // Worked out from the clock instead of adding 1500, because the sum of many frame times may be
    // off by a tiny fraction. Rounding down matches a time whose last millisecond is not yet
    // complete.
    EXPECT_EQ(stub_.GetCurrentNtpTime(), static_cast<int64_t>(std::floor(wallClock() * 1000.0)));
    int calls = 0;
    stub_.AddNtpListener([&] { ++calls; });
    EXPECT_EQ(calls, 1);  // inside the registration call
}

TEST_F(SdkDefaultProxyTest, DeviceFacts) {
    EXPECT_FALSE(stub_.GetLogSwitch());  // without --test-mode
    EXPECT_FALSE(stub_.IsUpdateUser());
    EXPECT_EQ(stub_.GetCrashReportId(), "");
    EXPECT_EQ(stub_.GetSysLanguageCode(), "en");
    EXPECT_EQ(stub_.GetSysCountryCode(), "zh");
    EXPECT_EQ(stub_.GetCurrentRegion(), "");
    EXPECT_EQ(stub_.GetAppName(), "Mewvale");
    // Tests only that the address has the usual form, so its text may change.
    EXPECT_NE(stub_.GetEmail().find('@'), std::string::npos);
    EXPECT_FALSE(stub_.Jump2Idfa(3));
    EXPECT_EQ(stub_.CanShowIdfaIcon(), 0.0f);
}

TEST_F(SdkDefaultProxyTest, RemoteValuesAnswerTheirGroupAndTheRegion) {
    SdkDefaultProxy stub(
        false,
        RemoteValues::FromText(R"({"fun_eid": {"lucky_gold_state": 2}, "region": "BR"})", "f"));
    EXPECT_NE(stub.GetAbContent("fun_eid").find(R"("lucky_gold_state":2)"), std::string::npos);
    // The file changes "fun_eid" alone, so "fun_rate" must match a stub that was given no values.
    EXPECT_EQ(stub.GetAbContent("fun_rate"), stub_.GetAbContent("fun_rate"));
    EXPECT_EQ(stub.GetCurrentRegion(), "BR");
    // The device facts that pick no currency stay as they are.
    EXPECT_EQ(stub.GetSysCountryCode(), "zh");
    EXPECT_EQ(stub.GetSysLanguageCode(), "en");
}

// A change reaches every listener of its group through the facade on the next frame, as the
// native SDK's notification does; other groups hear nothing.
class SdkDefaultProxyListenerTest : public TestWorld {
  protected:
    // The order is fixed: the raw pointer is taken before the move gives the stub to the facade,
    // and the facade is set up before listeners are added. Two listeners share "fun_eid" to show
    // that one change reaches both.
    void SetUp() override {
        TestWorld::SetUp();
        auto stub = std::make_unique<SdkDefaultProxy>(false);
        stub_ = stub.get();
        facade().SetImplementation(std::move(stub));
        facade().OnGameInit();
        facade().AddAbListener("fun_eid", first_);
        facade().AddAbListener("fun_eid", second_);
        facade().AddAbListener("fun_game", game_);
    }
    static Sdk::SdkMgr& facade() { return Sdk::SdkMgr::Instance(); }

    std::vector<std::string> heard_;
    // These actions capture the fixture and write to heard_, so they may run only while the
    // fixture exists.
    Sdk::SdkMgr::AbAction first_{[this](bool cache) { Heard("first", cache); }};
    Sdk::SdkMgr::AbAction second_{[this](bool cache) { Heard("second", cache); }};
    Sdk::SdkMgr::AbAction game_{[this](bool cache) { Heard("game", cache); }};
    SdkDefaultProxy* stub_ = nullptr;

  private:
    void Heard(const char* who, bool cache) {
        // Adds " cached" when the flag is true. The tests expect plain names, so they also check
        // that a change is announced with the flag false.
        heard_.push_back(std::string(who) + (cache ? " cached" : ""));
    }
};

TEST_F(SdkDefaultProxyListenerTest, AChangeIsHeardByItsGroupOnTheNextFrame) {
    stub_->ChangeRemoteValue(RemoteValues::Check("fun_eid.lucky_gold_state", "2"));
    EXPECT_TRUE(heard_.empty());  // not inside the change
    // The new value is already readable here, before the listeners are told. Code that asks early
    // therefore sees the new content.
    EXPECT_EQ(facade().GetAB<int>("fun_eid", "lucky_gold_state", 0), 2);
    RunFrame(1.0 / 60);
    EXPECT_EQ(heard_, (std::vector<std::string>{"first", "second"}));

    heard_.clear();
    // Neither change has a listener to reach: nobody registered for "fun_rate", and the region
    // belongs to no group. The region must still be updated.
    stub_->ChangeRemoteValue(RemoteValues::Check("fun_rate.fun_rate_state", "2"));  // no listener
    stub_->ChangeRemoteValue(RemoteValues::Check("region", "JP"));                  // no A/B group
    RunFrame(1.0 / 60);
    EXPECT_TRUE(heard_.empty());
    EXPECT_EQ(facade().GetCurrentRegion(), "JP");
}

TEST_F(SdkDefaultProxyListenerTest, ARequestIsAnsweredLikeNewContent) {
    // Asking for a group notifies its listener even though no value changed. As with a change, the
    // answer waits for the next frame, and a request for a group without listeners passes quietly.
    facade().PostAbRequest("fun_game");
    facade().PostAbRequest("fun_shiwu");  // nobody listens
    EXPECT_TRUE(heard_.empty());
    RunFrame(1.0 / 60);
    EXPECT_EQ(heard_, (std::vector<std::string>{"game"}));
}

}  // namespace
