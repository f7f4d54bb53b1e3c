#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/BigIntUtil.h"
#include "economy/CatPresenter.h"
#include "economy/records/TaskData.h"
#include "economy/records/TaskDataItem.h"
#include "features/FeatureDialogWorld.h"
#include "features/tasks/TaskDialog.h"
#include "features/tasks/TaskNode.h"
#include "features/tasks/TaskPresenter.h"
#include "framework/LanguageMgr.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GProgressBar.h"
#include "platform/toolkit/GTextField.h"

namespace {

using Dialogs::TaskDialog;
using Dialogs::TaskNode;
using Presenter::TaskPresenter;

constexpr int kBuy = TaskPresenter::TASK_ID_BUY_CAT;      // target 20
constexpr int kMerge = TaskPresenter::TASK_ID_MERGE_CAT;  // target 30

std::string PageOf(const Toolkit::GComponent* com, const char* controller) {
    const Toolkit::Controller* c = com ? com->GetController(controller) : nullptr;
    return c ? std::string(c->selectedPage()) : "<no controller>";
}

Toolkit::GComponent* Container(TaskNode* node) {
    Toolkit::GObject* c = node ? node->GetChild("container") : nullptr;
    return c ? c->asCom() : nullptr;
}

std::string TextOf(Toolkit::GComponent* owner, const char* name) {
    Toolkit::GObject* child = owner ? owner->GetChild(name) : nullptr;
    return child && child->asTextField() ? child->asTextField()->displayText() : "<no text>";
}

class TaskDialogTest : public Mewvale::Testing::FeatureDialogWorld {
  protected:
    void SetUp() override {
        FeatureDialogWorld::SetUp();
        Toolkit::UIPackage::AddPackage("task");
        Master::LanguageMgr::SetCurLanguageKey("en");
        PutCats({6, 7, 8});
    }

    static TaskPresenter& tasks() { return Player::task(); }
    static SaveData::TaskDataItem& Saved(int id) {
        return DataManager::instance().taskDataOption->data()->taskDict.at(id);
    }
    static void Count(int id, int times) {
        for (int i = 0; i < times; ++i)
            tasks().OnTaskAction(id);
    }

    TaskDialog& Open() {
        dialog_ = dialogs().OpenDialog<TaskDialog>();
        Settle();
        return *dialog_;
    }
    TaskNode* Node(int id) const {
        Toolkit::GList* list = dialog_->list();
        for (int i = 0; list && i < list->numChildren(); ++i) {
            auto* node = dynamic_cast<TaskNode*>(list->GetChildAt(i));
            if (node && node->taskId() == id) return node;
        }
        return nullptr;
    }
    void TapOn(Toolkit::GObject* target) {
        ASSERT_NE(target, nullptr);
        Tap(*target);
        RunSeconds(0.1);
    }

    std::shared_ptr<TaskDialog> dialog_;
};

// One row a configured task, in the file's order: its icon, its title with the target set,
// its progress and the reward of the board as the dialog opened.
TEST_F(TaskDialogTest, RowsShowEveryTaskWithItsIconTitleProgressAndReward) {
    Count(kBuy, 7);
    Open();
    const auto beans = tasks().GetShowList();
    Toolkit::GList* list = dialog_->list();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->numChildren(), static_cast<int>(beans.size()));
    ASSERT_EQ(beans.size(), 6u);
    for (size_t i = 0; i < beans.size(); ++i) {
        SCOPED_TRACE(beans[i].taskId);
        auto* node = dynamic_cast<TaskNode*>(list->GetChildAt(static_cast<int>(i)));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->name(), "item" + std::to_string(i));
        EXPECT_EQ(node->taskId(), beans[i].taskId);
        auto* container = Container(node);
        ASSERT_NE(container, nullptr);
        auto* icon = container->GetChild("icon");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->icon(), beans[i].iconUrl);
        EXPECT_EQ(TextOf(container, "progressText"), beans[i].progressStr);
        EXPECT_EQ(node->claimBtn()->title(), BigIntUtil::ToUnitStr(beans[i].rewardGold));
        EXPECT_GT(beans[i].rewardGold, 0);
    }
    auto* buy = Node(kBuy);
    EXPECT_EQ(TextOf(Container(buy), "title"), "Buy 20 cats");
    EXPECT_EQ(TextOf(Container(buy), "progressText"), "7/20");
    EXPECT_FLOAT_EQ(Container(buy)->GetChild("progressBar")->asProgress()->value(), 35.0f);
    EXPECT_EQ(PageOf(buy, "state"), "undo");
    EXPECT_EQ(PageOf(buy->claimBtn(), "state"), "undo");
    EXPECT_FALSE(buy->claimBtn()->touchable());
}

// A completed task turns claimable as it completes; the claim pays the amount shown when the
// dialog opened (not the board's later production), and the row then keeps showing what was
// paid, also in a dialog opened later on a richer board.
TEST_F(TaskDialogTest, ClaimPaysTheShownGoldAndTheDoneRowKeepsIt) {
    Open();
    auto* merge = Node(kMerge);
    ASSERT_NE(merge, nullptr);
    const BigInt shown = merge->rewardGold();
    EXPECT_EQ(shown, Player::cat().GetTotalSecondAutoGold() * BigInt(90));
    TapOn(merge->claimBtn());
    EXPECT_EQ(Saved(kMerge).state, "undo") << "a counting task pays nothing";

    Count(kMerge, 30);
    EXPECT_EQ(PageOf(merge, "state"), "complete");
    EXPECT_EQ(PageOf(merge->claimBtn(), "state"), "complete");
    EXPECT_TRUE(merge->claimBtn()->touchable());
    // The board earns more while the dialog is open: the claim still pays what it showed.
    PutCats({20, 21, 22});
    ASSERT_NE(Player::cat().GetTotalSecondAutoGold() * BigInt(90), shown);
    const BigInt before = gold();
    TapOn(merge->claimBtn());
    EXPECT_EQ(gold() - before, shown);
    EXPECT_EQ(Saved(kMerge).state, "done");
    EXPECT_EQ(Saved(kMerge).receiveGold, shown.ToString());
    EXPECT_EQ(PageOf(merge, "state"), "done");
    EXPECT_EQ(PageOf(merge->claimBtn(), "state"), "done");
    EXPECT_FALSE(merge->claimBtn()->touchable());
    EXPECT_EQ(TextOf(merge->claimBtn(), "doneTitle"), BigIntUtil::ToUnitStr(shown));

    // A second tap on the claimed row pays nothing.
    const BigInt after = gold();
    TapOn(merge->claimBtn());
    EXPECT_EQ(gold(), after);

    dialog_->Close();
    RunSeconds(0.5);
    Open();
    merge = Node(kMerge);
    ASSERT_NE(merge, nullptr);
    EXPECT_EQ(merge->rewardGold(), shown);
    EXPECT_EQ(TextOf(merge->claimBtn(), "doneTitle"), BigIntUtil::ToUnitStr(shown));
}

// The day changes with the dialog open: every row starts counting again, the login row is
// claimable at once, and a row claimed yesterday offers today's reward instead of the paid one.
TEST_F(TaskDialogTest, NewDayWhileOpenResetsTheRows) {
    Count(kBuy, 20);
    Open();
    auto* buy = Node(kBuy);
    auto* login = Node(TaskPresenter::TASK_ID_LOGIN);
    ASSERT_NE(buy, nullptr);
    ASSERT_NE(login, nullptr);
    TapOn(login->claimBtn());
    TapOn(buy->claimBtn());
    ASSERT_EQ(PageOf(buy, "state"), "done");
    ASSERT_EQ(PageOf(login, "state"), "done");
    PutCats({20, 21, 22});

    tasks().OnNewDay();
    EXPECT_EQ(PageOf(buy, "state"), "undo");
    EXPECT_EQ(PageOf(buy->claimBtn(), "state"), "undo");
    EXPECT_EQ(TextOf(Container(buy), "progressText"), "0/20");
    EXPECT_EQ(buy->rewardGold(), Player::cat().GetTotalSecondAutoGold() * BigInt(60));
    EXPECT_EQ(buy->claimBtn()->title(), BigIntUtil::ToUnitStr(buy->rewardGold()));
    EXPECT_EQ(PageOf(login, "state"), "complete");
    EXPECT_TRUE(login->claimBtn()->touchable());
    EXPECT_EQ(TextOf(Container(login), "progressText"), "1/1");
}

// Rows follow the tasks only while they are in a list on the stage.
TEST_F(TaskDialogTest, RowsStopFollowingTheTasksWhenTheDialogCloses) {
    Open();
    auto node = std::dynamic_pointer_cast<TaskNode>(Node(kBuy)->shared_from_this());
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->isListening());
    dialog_->Close();
    RunSeconds(0.5);
    EXPECT_FALSE(node->isListening());
    Count(kBuy, 20);  // must not reach the closed rows
}

}  // namespace
