#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/BigIntUtil.h"
#include "economy/CatPresenter.h"
#include "economy/NestPresenter.h"
#include "economy/RewardPresenter.h"
#include "framework/LanguageMgr.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/UIPackage.h"
#include "ui/CommonAnimMgr.h"
#include "ui/dialogs/DialogTestWorld.h"
#include "ui/shop/ShopDialog.h"
#include "ui/shop/ShopNode.h"

namespace {

using Dialogs::ShopDialog;
using Dialogs::ShopNode;
using Mewvale::Testing::DialogTestWorld;

class ShopDialogTest : public DialogTestWorld {
  protected:
    void SetUp() override {
        DialogTestWorld::SetUp();
        Toolkit::UIPackage::AddPackage("shop");
        Player::reward().gold(BigInt::Parse("1000000000000"));
    }

    ShopDialog& OpenAt(int maxLevel) {
        Player::cat().SetMaxUnlockCatId(maxLevel);
        return Open<ShopDialog>();
    }
    // The node of a level: row (level - 1) / 3, slot "item1" to "item3".
    static ShopNode* Node(const ShopDialog& shop, int level) {
        const int row = (level - 1) / ShopDialog::kSlotsPerRow;
        if (row >= shop.list()->numChildren()) return nullptr;
        auto* label = shop.list()->GetChildAt(row)->asCom();
        const int slot = (level - 1) % ShopDialog::kSlotsPerRow + 1;
        return dynamic_cast<ShopNode*>(label->GetChild("item" + std::to_string(slot)));
    }
    static std::string State(ShopNode& node) {
        return std::string(node.GetController("state")->selectedPage());
    }
    static std::string PriceText(int level) {
        return BigIntUtil::ToUnitStr(Player::cat().GetGoldPrice(level));
    }
    // The banners on the stage, newest last.
    std::vector<Toolkit::GComponent*> Banners() const {
        std::vector<Toolkit::GComponent*> out;
        for (int i = 0; i < stage_->numChildren(); ++i) {
            auto* child = stage_->GetChildAt(i);
            if (child->resourceURL() == GameUi::CommonAnimMgr::UI_URL)
                out.push_back(child->asCom());
        }
        return out;
    }
};

// Rows of three from level 1 to one above the highest reached: higher slots of the last row
// are hidden, and so is the slot above level 50, which is never filled.
TEST_F(ShopDialogTest, ShowsEveryLevelUpToOneAboveTheHighest) {
    struct Case {
        int maxLevel;
        int rows;
        int lastShown;
    };
    for (const Case c : {Case{1, 1, 2}, Case{5, 2, 6}, Case{6, 3, 7}, Case{48, 17, 49},
                         Case{49, 17, 50}, Case{50, 17, 50}}) {
        SCOPED_TRACE("highest level " + std::to_string(c.maxLevel));
        EXPECT_EQ(ShopDialog::RowCount(c.maxLevel), c.rows);
        auto& shop = OpenAt(c.maxLevel);
        ASSERT_EQ(shop.list()->numChildren(), c.rows);
        for (int level = 1; level <= c.rows * ShopDialog::kSlotsPerRow; ++level) {
            ShopNode* node = Node(shop, level);
            ASSERT_NE(node, nullptr) << level;
            EXPECT_EQ(node->visible(), level <= c.lastShown) << level;
            EXPECT_EQ(node->catId(), level <= 50 ? level : 0) << level;
        }
        shop.Close();
        FinishClosing();
    }
}

// The two highest levels reached show their price but are not sold yet; the next level shows
// as not found. Each slot shows its cat as the rules see it.
TEST_F(ShopDialogTest, SlotsShowTheirLevelsStateAndPrice) {
    auto& shop = OpenAt(5);
    for (int level = 1; level <= 6; ++level) {
        SCOPED_TRACE(level);
        ShopNode& node = *Node(shop, level);
        const auto info = Player::cat().GetCatInfoById(level);
        EXPECT_EQ(State(node), info.shopState);
        EXPECT_EQ(node.buyBtn()->touchable(), level <= 3);
        EXPECT_EQ(node.buyBtn()->text(), BigIntUtil::ToUnitStr(info.price));
        EXPECT_EQ(node.GetChild("icon")->icon(), info.IconImg);
        EXPECT_EQ(node.GetChild("lvText")->text(), "Lv." + std::to_string(level));
        EXPECT_EQ(node.GetChild("nameText")->text(), info.name);
        EXPECT_TRUE(Master::LanguageMgr::Instance().IsObserved(node.GetChild("lockText")));
    }
    EXPECT_EQ(State(*Node(shop, 3)), "buyable");
    EXPECT_EQ(State(*Node(shop, 4)), "unlock");
    EXPECT_EQ(State(*Node(shop, 6)), "lock");
}

// A purchase places the cat, shows the banner with the cat and raises the shown price; a
// purchase of the level elsewhere (the quick-buy button) raises it too.
TEST_F(ShopDialogTest, APurchaseShowsTheBannerAndThePriceFollows) {
    auto& shop = OpenAt(6);
    ShopNode& node = *Node(shop, 2);
    const std::string before = node.buyBtn()->text();
    const int emptyNest = Player::nest().GetEmptyNestId();
    ASSERT_NE(emptyNest, -1);

    Tap(*node.buyBtn());
    EXPECT_EQ(Player::nest().GetCatId(emptyNest), 2);
    EXPECT_EQ(Player::cat().GetBuyCount(2), 1);
    EXPECT_NE(node.buyBtn()->text(), before);
    EXPECT_EQ(node.buyBtn()->text(), PriceText(2));
    const auto banners = Banners();
    ASSERT_EQ(banners.size(), 1u);
    const auto info = Player::cat().GetCatInfoById(2);
    EXPECT_EQ(banners[0]->text(), info.lvStr + "  " + info.name);
    EXPECT_EQ(banners[0]->icon(), info.IconCom);
    EXPECT_EQ(banners[0]->GetController("type")->selectedPage(), "cat");
    EXPECT_EQ(Statics("shop_buy_cat"), std::vector<std::string>{"eb_key1,2#"});

    const std::string third = Node(shop, 3)->buyBtn()->text();
    ASSERT_EQ(Player::cat().BuyCatByGold(2), Master::ResultCode::Ok);
    EXPECT_EQ(node.buyBtn()->text(), PriceText(2));
    EXPECT_EQ(Node(shop, 3)->buyBtn()->text(), third);
}

// A refused purchase shows no banner and reports nothing.
TEST_F(ShopDialogTest, ARefusedPurchaseShowsNoBanner) {
    auto& shop = OpenAt(6);
    Player::reward().gold(BigInt(0));
    const std::string before = Node(shop, 4)->buyBtn()->text();
    Tap(*Node(shop, 4)->buyBtn());
    EXPECT_EQ(Player::cat().GetBuyCount(4), 0);
    EXPECT_TRUE(Banners().empty());
    EXPECT_TRUE(Statics("shop_buy_cat").empty());
    EXPECT_EQ(Node(shop, 4)->buyBtn()->text(), before);
}

// A level reached while the shop is open (an automatic merge) shows at once.
TEST_F(ShopDialogTest, ALevelReachedWhileOpenShowsAtOnce) {
    auto& shop = OpenAt(6);
    ASSERT_EQ(shop.list()->numChildren(), 3);
    Player::cat().SetMaxUnlockCatId(7);
    EXPECT_EQ(shop.list()->numChildren(), 3);
    EXPECT_TRUE(Node(shop, 8)->visible());
    EXPECT_EQ(State(*Node(shop, 7)), "unlock");
    EXPECT_EQ(State(*Node(shop, 5)), "buyable");
    EXPECT_TRUE(Node(shop, 5)->buyBtn()->touchable());
    Player::cat().SetMaxUnlockCatId(9);
    ASSERT_EQ(shop.list()->numChildren(), 4);
    EXPECT_TRUE(Node(shop, 10)->visible());
    EXPECT_FALSE(Node(shop, 11)->visible());
}

// The nodes stop following the prices with the dialog: a purchase after it has closed
// reaches none of them.
TEST_F(ShopDialogTest, ClosingEndsTheNodesSubscriptions) {
    auto& shop = OpenAt(6);
    std::weak_ptr<Toolkit::GObject> node = Node(shop, 1)->shared_from_this();
    ASSERT_TRUE(Node(shop, 1)->isListening());
    TapChild(shop, "top.closeBtn");
    FinishClosing();
    EXPECT_FALSE(IsOpen<ShopDialog>());
    if (auto alive = std::dynamic_pointer_cast<ShopNode>(node.lock())) {
        EXPECT_FALSE(alive->isListening());
    }
    EXPECT_EQ(Player::cat().BuyCatByGold(1), Master::ResultCode::Ok);
}

}  // namespace
