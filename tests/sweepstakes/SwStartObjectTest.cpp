#include <gtest/gtest.h>

#include "SwTestSupport.h"
#include "economy/RewardPresenter.h"
#include "framework/World.h"
#include "platform/engine/FrameLoop.h"
#include "shell/Player.h"
#include "sweepstakes/SwStartObject.h"
#include "sweepstakes/com/SwTimeUtil.h"
#include "sweepstakes/mgr/SwFuncController.h"

namespace {

using Mewvale::Testing::SwFixture;

class SwStartObjectTest : public SwFixture {};

TEST_F(SwStartObjectTest, PlayerStartUpCreatesTheObjectThatRunsTheModule) {
    link_->ab["fun_shiwu/lucky_gift_state"] = 1;
    Player::instance().CheckInit();
    auto* object = Master::World::frameLoop().Find("[SwObject]");
    ASSERT_NE(object, nullptr);
    EXPECT_NE(object->GetComponent<Real::SwStartObject>(), nullptr);
    ASSERT_TRUE(Real::SwMgr::HasInstance());
    EXPECT_TRUE(Real::SwMgr::instance().isInit());
    EXPECT_EQ(Real::SwMgr::instance().prizeConfig().size(), 11u);

    // Frames drive the module's seconds: the round starts once the cash is there.
    link_->cash = 1300000;
    RunSeconds(2.5);
    EXPECT_TRUE(Real::SwMgr::instance().FuncController->IsActivityStarted());
    EXPECT_EQ(data().roundCount, 1);
}

}  // namespace

namespace {

// The game's own link: the desktop SDK answers (switch 1, condition 3, network time from the
// engine's clock), the money switch and cash of the game's presenters.
class SwGameLinkTest : public Mewvale::Testing::TestWorld {};

TEST_F(SwGameLinkTest, ModuleRunsOnTheGamesSwitchesCashAndNetworkTime) {
    Player::instance().CheckInit();
    RunSeconds(2.5);
    auto& m = Real::SwMgr::instance();
    auto& data = Real::mgr::SwSaveDataMgr::instance().data();
    EXPECT_EQ(data.saveCondition, 3);
    EXPECT_NEAR(static_cast<double>(data.LastRecordTimeStamp), wallClock() * 1000, 1500);
    EXPECT_FALSE(m.FuncController->IsFunOpen());  // money features hidden by default

    Sdk::GameSdkData switches = Player::gameSdkData();
    switches.openMoney = true;
    Player::UpdateGameSDKData(switches);
    EXPECT_TRUE(m.FuncController->IsFunOpen());
    RunSeconds(1.5);
    EXPECT_FALSE(data.isInActivity);

    Player::reward().cash(1300000);
    RunSeconds(1.5);
    EXPECT_TRUE(m.FuncController->IsActivityStarted());
    EXPECT_EQ(data.startTime, Real::com::SwTimeUtil::GetTimeStampStartOfToday());
}

}  // namespace
