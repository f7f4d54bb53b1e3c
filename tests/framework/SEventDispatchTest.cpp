/*
 * Exercises an event dispatcher whose subscriptions change while it is calling out. Callbacks
 * write into calls_ and a log sink copies error lines into errors_, so the tests compare recorded
 * order and counts. During an emission the subscription list is locked: changes wait until the
 * outermost emission ends, and then additions go in before removals. Most tests therefore emit
 * twice, once to make the change and once to see its effect.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/SEventDispatch.h"
#include "platform/engine/Log.h"

namespace {

enum class Ev { A = 0, B = 1, C = 2, Far = 40 };

class SEventDispatchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // SetSink hands back the sink it replaces, which is kept in old_ for TearDown to restore.
        old_ = Platform::Log::SetSink([this](Platform::Log::Level level, std::string_view line) {
            if (level == Platform::Log::Level::Error) errors_.emplace_back(line);
        });
    }
    // The installed sink captures this fixture, so it has to be replaced before the fixture is
    // destroyed.
    void TearDown() override { Platform::Log::SetSink(old_); }

    Master::SEventDispatch<Ev> dispatch_;
    std::vector<std::string> calls_;
    std::vector<std::string> errors_;
    Platform::Log::Sink old_;
    int ownerA_ = 0;
    int ownerB_ = 0;
};

TEST_F(SEventDispatchTest, CallbacksRunInSubscriptionOrderWithTheirArguments) {
    auto cb = [this] { calls_.push_back("plain"); };
    dispatch_.Add(&ownerA_, Ev::A, cb);
    // The same owner, event and callback added again is a second subscription, so "plain" is
    // recorded twice.
    dispatch_.Add(&ownerA_, Ev::A, cb);
    dispatch_.Add(&ownerB_, Ev::A, [this](const Master::EventArgs& args) {
        calls_.push_back("args:" + std::to_string(std::any_cast<int>(args.at(0))));
    });
    dispatch_.EmitEvent(Ev::A, {7});
    EXPECT_EQ(calls_, (std::vector<std::string>{"plain", "plain", "args:7"}));
}

TEST_F(SEventDispatchTest, SubscriptionDuringEmissionRunsFromTheNextEmission) {
    dispatch_.Add(&ownerA_, Ev::A, [this] {
        calls_.push_back("first");
        // The list is locked here, so "late" is missing from the first emission and joins the
        // second one, after "first".
        dispatch_.Add(&ownerB_, Ev::A, [this] { calls_.push_back("late"); });
    });
    dispatch_.EmitEvent(Ev::A);
    EXPECT_EQ(calls_, (std::vector<std::string>{"first"}));
    calls_.clear();
    dispatch_.EmitEvent(Ev::A);
    EXPECT_EQ(calls_, (std::vector<std::string>{"first", "late"}));
}

TEST_F(SEventDispatchTest, OwnerRemovedDuringEmissionIsStillCalledByIt) {
    dispatch_.Add(&ownerA_, Ev::A, [this] {
        calls_.push_back("a1");
        dispatch_.Remove(&ownerA_);
    });
    dispatch_.Add(&ownerA_, Ev::A, [this] { calls_.push_back("a2"); });
    dispatch_.EmitEvent(Ev::A);
    EXPECT_EQ(calls_, (std::vector<std::string>{"a1", "a2"}));
    calls_.clear();
    dispatch_.EmitEvent(Ev::A);
    EXPECT_TRUE(calls_.empty());
}

TEST_F(SEventDispatchTest, RemoveThenSubscribeInOneEmissionEndsWithNoSubscription) {
    dispatch_.Add(&ownerA_, Ev::A, [this] {
        // Both changes wait for the emission to end. The addition for Ev::B is applied first and
        // the removal of ownerB_ then takes it away, although the calls were made the other way
        // round.
        dispatch_.Remove(&ownerB_);
        dispatch_.Add(&ownerB_, Ev::B, [this] { calls_.push_back("b"); });
    });
    dispatch_.EmitEvent(Ev::A);
    dispatch_.EmitEvent(Ev::B);
    EXPECT_TRUE(calls_.empty());
}

TEST_F(SEventDispatchTest, EventBeyondEverySubscriptionCallsNothingAndUnlocks) {
    dispatch_.Add(&ownerA_, Ev::A, [this] { calls_.push_back("a"); });
    // Ev::Far is 40 while the only subscription is for event 0, so the lookup has to cope with a
    // value past what was registered.
    dispatch_.EmitEvent(Ev::Far);
    EXPECT_FALSE(dispatch_.items.isLocked());
    // If the lock were still held, this removal would be deferred and the next emission would
    // record "a".
    dispatch_.Remove(&ownerA_);  // applied at once, not deferred
    dispatch_.EmitEvent(Ev::A);
    EXPECT_TRUE(calls_.empty());
}

TEST_F(SEventDispatchTest, NestedEmissionDefersChangesUntilTheOuterOneEnds) {
    dispatch_.Add(&ownerA_, Ev::A, [this] {
        calls_.push_back("outer");
        dispatch_.EmitEvent(Ev::B);
        // Still inside the outer emission: the change from the inner one waits.
        EXPECT_TRUE(dispatch_.items.isLocked());
    });
    dispatch_.Add(&ownerB_, Ev::B, [this] {
        calls_.push_back("inner");
        dispatch_.Remove(&ownerB_);
        dispatch_.Add(&ownerB_, Ev::C, [this] { calls_.push_back("c"); });
    });
    dispatch_.EmitEvent(Ev::A);
    EXPECT_EQ(calls_, (std::vector<std::string>{"outer", "inner"}));
    EXPECT_FALSE(dispatch_.items.isLocked());
    calls_.clear();
    dispatch_.EmitEvent(Ev::B);
    dispatch_.EmitEvent(Ev::C);
    // Additions are applied before removals, so ownerB_ has nothing left.
    EXPECT_TRUE(calls_.empty());
}

TEST_F(SEventDispatchTest, FailingCallbackIsLoggedAndTheRestStillRun) {
    // The exception must stay inside the dispatcher: its text goes to the error log and the next
    // subscriber still runs.
    dispatch_.Add(&ownerA_, Ev::A, [] { throw std::runtime_error("boom"); });
    dispatch_.Add(&ownerB_, Ev::A, [this] { calls_.push_back("after"); });
    dispatch_.EmitEvent(Ev::A);
    EXPECT_EQ(calls_, (std::vector<std::string>{"after"}));
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("boom"), std::string::npos);
}

TEST_F(SEventDispatchTest, RemovingAnUnknownOwnerDoesNothing) {
    dispatch_.Add(&ownerA_, Ev::A, [this] { calls_.push_back("a"); });
    dispatch_.Remove(&ownerB_);
    dispatch_.EmitEvent(Ev::A);
    EXPECT_EQ(calls_.size(), 1u);
}

}  // namespace
