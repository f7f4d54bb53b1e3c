/*
 * Checks that closing a dialog ends what it subscribed to on the game-wide listener. The dialog
 * subscribes on entering and a global counter records each gold event; one event is sent while it
 * is open and one after it has closed, and only the first may count.
 */
#include <gtest/gtest.h>

#include "framework/SDialog.h"
#include "framework/SDialogManager.h"
#include "framework/UiTestWorld.h"
#include "shell/Player.h"

namespace Mewvale::Testing {
namespace {

// The package and component names must match those given to LoadPackage and SetContentWith.
constexpr const char* kPackage = R"({
  "name": "test_links",
  "items": [
    { "type": "component", "name": "Panel", "width": 300, "height": 200,
      "children": [ { "type": "graph", "name": "bg", "width": 300, "height": 200 } ] }
  ]
})";

int g_goldEvents = 0;

// A dialog that listens to a game-wide event while it is open, as the game's dialogs do.
class GoldWatchDialog : public Master::SDialog {
  protected:
    void OnInit() override { SetContentWith("test_links", "Panel", FixMode::Center); }
    void OnEnter() override {
        Player::gameListener().OnGoldChanged(this, [] { ++g_goldEvents; });
    }
    // Nothing is unsubscribed here, so the test passes only if closing the dialog does it.
    void OnExit() override {}
    void InitTouchListener() override {}
};

class PlayerUiLinksTest : public UiTestWorld {
  protected:
    void SetUp() override {
        UiTestWorld::SetUp();
        LoadPackage(kPackage, "test_links");
        Player::instance().CheckInit();
        // The counter outlives a single test, so it starts again from zero each time.
        g_goldEvents = 0;
    }
};

TEST_F(PlayerUiLinksTest, ClosingADialogEndsItsGameWideSubscriptions) {
    auto& dialogs = Master::SDialogManager::instance();
    dialogs.OpenDialog<GoldWatchDialog>();
    RunSeconds(1.0);
    Player::gameListener().EmitEvent(GameEventType::OnGoldChanged);
    EXPECT_EQ(g_goldEvents, 1);

    dialogs.CloseDialog<GoldWatchDialog>();
    // Gives the close time to finish before the dialog list is checked.
    RunSeconds(1.0);
    EXPECT_FALSE(dialogs.hasAnyDialog());
    Player::gameListener().EmitEvent(GameEventType::OnGoldChanged);
    EXPECT_EQ(g_goldEvents, 1);
}

}  // namespace
}  // namespace Mewvale::Testing
