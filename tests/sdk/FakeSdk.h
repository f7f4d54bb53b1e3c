/*
 * Stands in for the SDK during tests by overriding part of the desktop stub. Public fields supply
 * the answers, and the overridden calls append their arguments to public vectors or keep the
 * callback they were given. Calls that are not overridden here still run the stub's own code. A
 * test sets the answers before the step that asks for them, runs that step, and then reads the
 * vectors or calls a kept callback itself.
 */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "sdk/imp/SdkDefaultProxy.h"

namespace Mewvale::Testing {

// The desktop stub with the answers a test needs to change, and a record of what reached it.
class FakeSdk : public Sdk::imp::SdkDefaultProxy {
  public:
    struct StaticsCall {
        int channel;
        std::string eventName;
        std::string params;  // as the native SDK receives them
    };

    // Group -> content; a group not listed answers the stub's record.
    std::map<std::string, std::string> abContent;
    bool ntpReady = true;
    bool interstitialShown = true;
    bool logSwitch = true;
    bool updateUser = false;
    std::string crashReportId;
    int notchScreen = 0;

    // These records only grow: nothing in the class empties them, so a test that counts the calls
    // of one step clears the vector just before it.
    std::vector<std::string> abRegistrations;
    std::vector<int> adRegistrations;
    std::vector<Callback> ntpRegistrations;
    std::vector<int> interstitialRequests;
    std::vector<std::string> interstitialBeans;
    std::vector<StaticsCall> statics;
    std::vector<int> idfaJumps;
    std::vector<int> rewardPreloads;
    // False: a rewarded video's callback waits in videoShows, as while a phone plays it.
    bool videosPayAtOnce = true;
    std::vector<std::pair<int, Callback>> videoShows;
    // Empty until the game hands its function over. Check before calling, because an empty
    // std::function throws std::bad_function_call.
    std::function<void(int)> addGoldCallback;
    std::function<bool()> hideIdfaPredicate;

    // The listed text is returned as it is, even when it is empty or malformed. With only
    // "fun_eid" listed, "fun_rate" still gets the stub's record.
    std::string GetAbContent(const std::string& group) override {
        auto it = abContent.find(group);
        return it != abContent.end() ? it->second : SdkDefaultProxy::GetAbContent(group);
    }
    bool HadInitNtpTime() override { return ntpReady; }
    bool GetLogSwitch() override { return logSwitch; }
    bool IsUpdateUser() override { return updateUser; }
    std::string GetCrashReportId() override { return crashReportId; }
    int GetNotchScreen() override { return notchScreen; }
    // Keeps the group name and drops the action, so a test announces new content through
    // SdkMgr::PostAbListener instead.
    void AddAbListener(const std::string& group, const Sdk::interf::AbAction&) override {
        abRegistrations.push_back(group);
    }
    void AddAdListener(int position, const Sdk::interf::AdAction&) override {
        adRegistrations.push_back(position);
    }
    // The callback is stored and not run, unlike in the stub, which runs it inside the
    // registration call.
    void AddNtpListener(Callback callback) override { ntpRegistrations.push_back(callback); }
    // A null bean is recorded as "null", which keeps interstitialRequests and interstitialBeans at
    // equal length, so index i means the same request in both. When interstitialShown is false the
    // callback is not run.
    bool Load2ShowAd(int position, const Sdk::SdkStaticsBean* bean, Callback callback) override {
        interstitialRequests.push_back(position);
        interstitialBeans.push_back(bean ? bean->Convert2String() : "null");
        if (interstitialShown && callback) callback();
        return interstitialShown;
    }
    void LoadRewardAd(int position) override { rewardPreloads.push_back(position); }
    void Load2ShowRewardAd(int position, const Sdk::SdkStaticsBean*, Callback callback) override {
        // Recorded before the callback runs, so a video requested from inside the callback comes
        // after this one. A callback that was paid at once stays in the list too; calling it from
        // there would pay a second time.
        videoShows.emplace_back(position, callback);
        if (videosPayAtOnce && callback) callback();
    }
    void Statics512(const std::string& eventName, const std::string& ebk1, const std::string& ebk2,
                    const Sdk::StaticsParams& expands) override {
        // Joined by the SDK's own converter, so tests compare the final text: keys "2" and "5"
        // give "eb_key1,2#eb_key2,5#".
        statics.push_back(
            {512, eventName, Sdk::SdkStaticsBean::Convert2StaticsString(ebk1, ebk2, &expands)});
    }
    void Statics513(const std::string& eventName, const std::string& ebk1, const std::string& ebk2,
                    const Sdk::StaticsParams& expands) override {
        statics.push_back(
            {513, eventName, Sdk::SdkStaticsBean::Convert2StaticsString(ebk1, ebk2, &expands)});
    }
    bool Jump2Idfa(int from) override {
        idfaJumps.push_back(from);
        return false;
    }
    void SetAddGoldCallback(std::function<void(int)> callback) override {
        addGoldCallback = std::move(callback);
    }
    void SetWithDrawDollarHideIDFA(std::function<bool()> predicate) override {
        hideIdfaPredicate = std::move(predicate);
    }
};

}  // namespace Mewvale::Testing
