/*
 * Checks call order, failure handling and changes of listeners in the event hub. The tests
 * register callbacks under the addresses of a_, b_ and c_, which serve only as owner identities,
 * push an event and read the order of the calls from calls_.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/TestWorld.h"
#include "sweepstakes/com/SwEventMgr.h"

namespace {

using Real::com::SwEventMgr;
using Real::com::SwEventType;

class SwEventMgrTest : public Mewvale::Testing::TestWorld {
  protected:
    SwEventMgr hub_;
    std::vector<std::string> calls_;
    int a_ = 0, b_ = 0, c_ = 0;
};

TEST_F(SwEventMgrTest, OwnersInOrderOfFirstRegistrationWithTheirArguments) {
    hub_.AddListener(&b_, SwEventType::OnProgressChanged, [this] { calls_.push_back("b1"); });
    hub_.AddListener(&a_, SwEventType::OnProgressChanged, [this](const Master::EventArgs& args) {
        calls_.push_back("a" + std::to_string(std::any_cast<int>(args.at(0))));
    });
    hub_.AddListener(&b_, SwEventType::OnProgressChanged, [this] { calls_.push_back("b2"); });
    hub_.AddListener(&c_, SwEventType::RefreshSpin, [this] { calls_.push_back("c"); });
    // A null owner is not registered: "x" is not called, and ownerCount stays at 3 for a, b and c.
    hub_.AddListener(nullptr, SwEventType::OnProgressChanged, [this] { calls_.push_back("x"); });

    // Callbacks run grouped by owner. b registered first, so b2 runs before a7 although it was
    // added later; c listens to another event and stays silent.
    hub_.PushEvent(SwEventType::OnProgressChanged, {7});
    EXPECT_EQ(calls_, (std::vector<std::string>{"b1", "b2", "a7"}));
    EXPECT_EQ(hub_.ownerCount(), 3u);
}

TEST_F(SwEventMgrTest, FailingCallbackIsLoggedAndTheOthersStillRun) {
    // The exception stays inside the hub: its text goes to the log, and b, registered after a, is
    // still called.
    hub_.AddListener(&a_, SwEventType::OnSecondTick, [] { throw std::runtime_error("boom"); });
    hub_.AddListener(&b_, SwEventType::OnSecondTick, [this] { calls_.push_back("b"); });
    hub_.PushEvent(SwEventType::OnSecondTick);
    EXPECT_EQ(calls_, (std::vector<std::string>{"b"}));
    EXPECT_TRUE(HasLogLine("boom"));
}

TEST_F(SwEventMgrTest, ListenersChangedDuringAnEventApplyToWhatFollows) {
    // a closes b's screen; b must hear nothing more. The listener a adds hears the next event.
    hub_.AddListener(&a_, SwEventType::OnNewActivityComing, [this] {
        calls_.push_back("a");
        hub_.RemoveListener(&b_);
        hub_.AddListener(&c_, SwEventType::OnNewActivityComing, [this] { calls_.push_back("c"); });
    });
    hub_.AddListener(&b_, SwEventType::OnNewActivityComing, [this] { calls_.push_back("b"); });
    hub_.PushEvent(SwEventType::OnNewActivityComing);
    EXPECT_EQ(calls_, (std::vector<std::string>{"a"}));

    calls_.clear();
    // a is removed before the second push, since its callback would otherwise run again and add
    // another listener for c.
    hub_.RemoveListener(&a_);
    hub_.PushEvent(SwEventType::OnNewActivityComing);
    EXPECT_EQ(calls_, (std::vector<std::string>{"c"}));

    hub_.RemoveAllListener();
    EXPECT_EQ(hub_.ownerCount(), 0u);
}

}  // namespace
