#include <gtest/gtest.h>

#include "SwTestSupport.h"
#include "framework/World.h"
#include "platform/engine/FrameLoop.h"
#include "shell/Player.h"
#include "sweepstakes/SwStartObject.h"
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
