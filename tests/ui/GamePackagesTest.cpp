/*
 * Checks the built UI packages against what the game's code and configuration expect, so that a
 * renamed child, a dropped page or a missing picture shows up as a failed test. The fixture loads
 * the packages into the toolkit's global state before a test and empties that state afterwards.
 * Some tests compare hand-kept tables of URLs, child paths, controllers and kinds with the
 * packages; a screen that starts to use another name needs a new table entry. Others follow the
 * JSON configuration to the items and texts it names, and the last ones measure layouts on the
 * board and at several screen sizes.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "economy/GuideSteps.h"
#include "economy/NestPresenter.h"
#include "economy/PayAppSort.h"
#include "economy/records/NestType.h"
#include "framework/LanguageMgr.h"
#include "platform/engine/Screenshot.h"
#include "platform/engine/SoftwareRenderer.h"
#include "platform/engine/TtfTextRasterizer.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GProgressBar.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/PackageItem.h"
#include "platform/toolkit/ToolkitFixture.h"
#include "platform/toolkit/UIContext.h"
#include "platform/toolkit/UIObjectFactory.h"
#include "platform/toolkit/UIPackage.h"
#include "platform/toolkit/UsageCheck.h"
#include "ui/shop/ShopNode.h"

namespace {

using namespace Toolkit;
using Expectation = UsageCheck::Expectation;
using Pages = UsageCheck::Pages;

// The directory is compiled in through a macro, so the tests do not depend on the working
// directory. Packages, pictures, sounds and the "jsonmeta" tables are all looked up below it.
const std::filesystem::path kResources = MEWVALE_RESOURCE_DIR;
// common first: the others use its buttons.
const std::vector<std::string> kPackages = {
    "common",  "loading",  "cat",  "effect", "main",         "shop",    "achievement", "gameIns",
    "setting", "evaluate", "task", "redeem", "unlockredeem", "fs_real", "fs_real2"};

// Loads in the order of `kPackages`, which matters because later packages use items of "common". A
// new package has to be added to that list, or the tests that walk it will not look at its items.
void AddGamePackages() {
    // The root is set before the first AddPackage, since the names in the list carry no directory
    // of their own.
    UIPackage::SetResourceRoot(kResources);
    for (const auto& name : kPackages)
        UIPackage::AddPackage(name);
}

// The game's packages on a stage that draws nothing.
class GamePackagesTest : public ::testing::Test {
  protected:
    // Runs before each fixture test, so every one of them starts from freshly loaded packages and
    // may change the root, for example its screen size, without affecting the next.
    void SetUp() override {
        root_ = std::make_shared<GRoot>(&renderer_, &rasterizer_);
        AddGamePackages();
    }
    // Undoes SetUp in reverse: the root and what hangs on it go first, while the packages they
    // were built from are still loaded, and the packages follow. The factory and the context are
    // global too, so without the last two calls their contents would carry over into the next test
    // of the process.
    void TearDown() override {
        root_->Dispose();
        root_.reset();
        UIPackage::RemoveAllPackages();
        UIObjectFactory::Clear();
        UIContext::Reset();
    }

    // The root gets raw pointers to the renderer and the rasterizer. They are declared before
    // `root_` because members are destroyed in reverse order, so both outlive it even if TearDown
    // did not release it.
    Mewvale::Testing::FakeRenderer renderer_;
    Mewvale::Testing::FakeRasterizer rasterizer_;
    std::shared_ptr<GRoot> root_;
};

// Does without the fixture because loading is itself what is tested: each AddPackage gets its own
// expectation, and a failure names the package instead of breaking SetUp.
TEST(GamePackagesLoadTest, EveryPackageLoadsAndItsAddressesIntoOthersResolve) {
    Mewvale::Testing::FakeRenderer renderer;
    Mewvale::Testing::FakeRasterizer rasterizer;
    auto root = std::make_shared<GRoot>(&renderer, &rasterizer);
    UIPackage::SetResourceRoot(kResources);
    for (const auto& name : kPackages) {
        // These are EXPECTs, so one package that does not load leaves the rest of the list to be
        // tried, and a single run reports them all.
        EXPECT_NO_THROW(UIPackage::AddPackage(name)) << name;
        EXPECT_NE(UIPackage::GetByName(name), nullptr) << name;
    }
    // Comes after the loop because a package may point into one that is loaded later. Comparing
    // with an empty vector, instead of testing for emptiness, makes the failure message print the
    // entries that were returned.
    EXPECT_EQ(UIPackage::CheckReferences(), std::vector<std::string>{});
    // The toolkit's state is global, so this test clears up by hand what the fixture's TearDown
    // would otherwise remove, again with the root before the packages.
    root->Dispose();
    UIPackage::RemoveAllPackages();
    UIContext::Reset();
}

// "item0", "item1", ...: one board slot per nest.
std::vector<std::string> BoardSlots() {
    // The count comes from the presenter's constant: with a maximum of 25 the names run from
    // "item0" to "item24", and raising the constant makes the check ask for the additional slots
    // at once.
    std::vector<std::string> slots;
    for (int n = 0; n < Presenter::NestPresenter::MAX_NEST_COUNT; ++n)
        slots.push_back("item" + std::to_string(n));
    return slots;
}

// A page per step of the guide's tip, two for the closing message.
std::vector<std::string> GuideTipPages() {
    std::vector<std::string> pages;
    // Both ends are included. The page names come from GuideSteps::TipPage and are not written out
    // here, so the expectation follows the steps when they change. The closing step is the one
    // that adds a page for each value of the flag; the steps before it are asked with true alone.
    for (int step = GuideSteps::kFirstMerge; step <= GuideSteps::kClosingMessage; ++step) {
        pages.push_back(GuideSteps::TipPage(step, true));
        if (step == GuideSteps::kClosingMessage) pages.push_back(GuideSteps::TipPage(step, false));
    }
    return pages;
}

// Everything the screens find by name: components, child paths, controllers and their pages.
const std::vector<Expectation>& ScreenUses() {
    // Built once, on the first call, and returned by reference. An entry holds a component's URL,
    // the child paths in it, and triples of owner path, controller name and pages. A dot steps
    // down into a child, and an empty owner path means the component itself: {"", "pos", {"s10",
    // "s16", "s25"}} asks for a controller "pos" on the board with those three pages. Names are
    // spelled exactly as in the packages, as with "reawrd_state", because they are matched as
    // text.
    static const std::vector<Expectation> uses = {
        // loading
        {"ui://loading/LoadingScene",
         {"gText", "m_proBar", "mTextBtnNode", "mTextBtnNode.m_btn", "mTextBtnNode.policyBtn",
          "mTextBtnNode.termsBtn"},
         {{"", "platform", {"ios", "android"}},
          {"", "isFirstOpen", {"yes", "no"}},
          {"mTextBtnNode", "tab", {"yes", "no"}},
          {"mTextBtnNode.m_btn", "state", {"ok", "no"}}}},
        {"ui://loading/确认界面",
         {"m_btnNo", "m_btnYes", "content.policyBtn", "content.termsBtn"},
         {}},
        // main screen
        {"ui://main/MainScene",
         {"topGroup",
          "HomeTopLayer",
          "recycleArea",
          "quickBuyBtn",
          "shopBtn",
          "mergeLayer",
          "CdCatBtn",
          "achievementBtn",
          "taskBtn",
          "autoMergeBtn",
          "rewardX2Btn",
          "topGroup.goldLabel",
          "topGroup.goldLabel.icon",
          "topGroup.goldLabel.title",
          "topGroup.cashLabel",
          "topGroup.cashLabel.icon",
          "topGroup.cashLabel.title",
          "topGroup.secReward",
          "topGroup.realBtn",
          "topGroup.idfaBtn",
          "topGroup.onlineBtn",
          "topGroup.onlineBtn.countdownText",
          "topGroup.onlineBtn.countdownText2",
          "topGroup.unlockRedeemBtn",
          "topGroup.unlockRedeemBtn.rewardText",
          "topGroup.unlockRedeemBtn.rewardText2",
          "topGroup.settingBtn",
          "topGroup.gameInsBtn"},
         {{"shopBtn", "state", {"on", "off"}},
          {"taskBtn", "showRedot", {"yes", "no"}},
          {"achievementBtn", "showRedot", {"yes", "no"}},
          {"topGroup.unlockRedeemBtn", "showRedot", {"yes", "no"}},
          {"topGroup.onlineBtn", "state", {"open", "countdown"}},
          {"topGroup.idfaBtn", "reawrd_state", {"yes", "no"}},
          {"topGroup.idfaBtn", "red_dot", {"show", "hide"}}}},
        {"ui://main/合成区", BoardSlots(), {{"", "pos", {"s10", "s16", "s25"}}}},
        {"ui://main/CdCatBtn",
         {"boxBar", "catBar", "runTime", "catBar.bg", "catBar.bar"},
         {{"", "type", {"cat", "box"}}, {"", "state", {"normal", "full"}}}},
        {"ui://main/QuickBuyBtn",
         {"icon", "title", "nestOffer"},
         {{"", "state", {"normal", "ad", "buyNest"}}, {"nestOffer", "nest", {"more", "none"}}}},
        {"ui://main/AutoMergeBtn", {"durationText"}, {{"", "state", {"noBuff", "hasBuff"}}}},
        {"ui://main/RewardX2Btn", {"durationText"}, {{"", "state", {"noBuff", "hasBuff"}}}},
        {"ui://main/Ufo", {}, {}},
        {"ui://main/手指", {}, {}},
        // board nodes
        {"ui://cat/猫窝", {"loader", "loader.icon", "loader.catIdText", "loader.swIcon"}, {}},
        // the slot's content, shown by its loader
        {"ui://cat/猫窝内容",
         {"icon", "catIdText", "swIcon"},
         {{"",
           "type",
           {SaveData::NestType::Empty, SaveData::NestType::Cat, SaveData::NestType::Box,
            SaveData::NestType::SwChip, "plus"}},
          {"", "mergeTips", {"show", "hide"}},
          {"", "unlockTips", {"show", "hide"}}}},
        {"ui://cat/猫", {"icon"}, {}},
        {"ui://cat/飘字-获得金币", {"title"}, {}},
        // effects
        {"ui://effect/金币爆开", {}, {}},
        {"ui://effect/纸币爆开", {}, {}},
        // toast, banner, test button
        {"ui://common/新通用提示", {"title"}, {}},
        {"ui://common/大奖励提示", {"title", "icon"}, {{"", "type", {"cat", "achieve"}}}},
        {"ui://common/测试按钮", {"title"}, {}},
        // test tools
        {"ui://common/测试界面弹窗", {"list", "closeBtn"}, {}},
        {"ui://common/测试输入界面弹窗", {"input", "ok", "closeBtn"}, {}},
        // guide
        {"ui://main/指引页面",
         {"maskLayer", "maskLayer.maskSprite", "finger", "tips", "tips.tailDown", "tips.tailUp"},
         {{"tips", "guide", GuideTipPages()}}},
        // dialogs
        {"ui://main/弹窗-买猫窝", {"videoBtn", "node.closeBtn"}, {}},
        {"ui://main/弹窗-获得猫窝", {"claimBtn"}, {}},
        {"ui://main/弹窗-解锁猫",
         {"claimBtn", "videoBtn", "icon", "lvText", "rewardText", "Cashbalance.totalCashText"},
         {{"", "zzSwitch", {"on", "off", "onCat2", "onCat3"}},
          {"videoBtn", "isFree", {"claimx2"}}}},
        {"ui://main/弹窗-免费升级",
         {"label1", "label1.icon", "label1.lvText", "label1.nameText", "label2", "label2.icon",
          "label2.lvText", "label2.nameText", "text", "videoBtn", "node.closeBtn"},
         {}},
        {"ui://main/弹窗-合成现金", {"rewardText", "Cashbalance.totalCashText", "claimBtn"}, {}},
        {"ui://main/弹窗-自动合成", {"videoBtn", "node.closeBtn"}, {}},
        {"ui://main/弹窗-X2", {"videoBtn", "node.closeBtn"}, {}},
        {"ui://main/弹窗-离线",
         {"rewardText", "claimBtn", "videoBtn"},
         {{"", "type", {"x1", "x2"}}}},
        {"ui://main/弹窗-UFO",
         {"rewardText", "Cashbalance.totalCashText", "node.closeBtn", "videoBtn"},
         {{"videoBtn", "isFree", {"free"}}}},
        {"ui://main/弹窗-在线奖励",
         {"rewardText", "Cashbalance.totalCashText", "okBtn", "node.closeBtn"},
         {}},
        // achievements
        {"ui://achievement/弹窗-成就", {"list", "node.closeBtn"}, {}},
        // daily tasks
        {"ui://task/弹窗-每日任务", {"list", "node.closeBtn"}, {}},
        {"ui://task/TaskNode",
         {"container", "container.icon", "container.title", "container.progressBar",
          "container.progressText", "container.claimBtn", "container.claimBtn.doneTitle"},
         {{"", "state", {"undo", "complete", "done"}},
          {"container.claimBtn", "state", {"undo", "complete", "done"}}}},
        // shop
        {"ui://shop/弹窗-商店", {"node.list", "top.closeBtn"}, {}},
        {"ui://shop/ShopLabel", {"item1", "item2", "item3"}, {}},
        {"ui://shop/ShopNode",
         {"icon", "buyBtn", "lvText", "nameText"},
         {{"", "state", {"lock", "unlock", "buyable"}}}},
        // rules page
        {"ui://gameIns/GamInstructionsDialog",
         {"topBar", "topBar.title", "list", "list.content", "list.content.ruleList", "closeBtn"},
         {}},
        {"ui://gameIns/Rule_Common",
         {"text1", "freeText", "boxText", "nestText", "autoText", "x2Text", "awayText", "shopText"},
         {}},
        {"ui://gameIns/Rule_LuckyPackage", {"ruleText"}, {}},
        {"ui://gameIns/Rule_PuzzleBubbles", {"list"}, {}},
        {"ui://gameIns/Rule_LuckySpin", {"list"}, {}},
        {"ui://gameIns/OddsRow2", {"title1", "title2"}, {{"", "color", {"1", "2"}}}},
        {"ui://gameIns/OddsRow3", {"title1", "title2", "title3"}, {{"", "color", {"1", "2"}}}},
        {"ui://setting/SaveImportDialog",
         {"pasteBtn", "okBtn", "node.closeBtn", "errorText", "foundText", "levelText", "goldText"},
         {{"", "state", {"paste", "confirm"}}}},
        // settings
        {"ui://setting/设置界面",
         {"bgMusicLabel.switchBtn", "soundLabel.switchBtn", "shockLabel.switchBtn",
          "motionLabel.switchBtn", "notationLabel.notationBtn", "languageLabel.languageBtn",
          "languageLabel.languageBtn.list", "languageLabel.languageBtn.listBg", "privacyBtn",
          "termsBtn", "contactBtn", "node.closeBtn", "testBtn", "saveLabel.exportBtn",
          "saveLabel.importBtn"},
         {{"bgMusicLabel.switchBtn", "switch", {"up", "down"}},
          {"soundLabel.switchBtn", "switch", {"up", "down"}},
          {"shockLabel.switchBtn", "switch", {"up", "down"}},
          {"motionLabel.switchBtn", "switch", {"up", "down"}},
          {"notationLabel.notationBtn", "notation", {"letters", "scientific"}},
          {"languageLabel.languageBtn", "showList", {"show", "hide"}}}},
        {"ui://setting/btn_语言选项", {"title", "title2"}, {{"", "isSelect", {"yes", "no"}}}},
        // rating prompt
        {"ui://evaluate/评分引导界面",
         {"starList", "starList.node0", "starList.node1", "starList.node2", "starList.node3",
          "starList.node4", "goGpBtn", "feedbackBtn", "node.closeBtn"},
         {{"", "state", {"jumpGp", "feedback"}},
          {"starList", "showFinger", {"no"}},
          {"starList.node0", "c1", {"on", "off"}},
          {"starList.node4", "c1", {"on", "off"}}}},
        // cash-out
        {"ui://redeem/提现界面", {"content", "backBtn", "recordBtn"}, {}},
        {"ui://redeem/RedeemContent",
         {"balanceText", "methodList", "amountList", "okBtn", "insCom.checkBtn", "insCom.insBtn",
          "insCom.n2"},
         {{"insCom.checkBtn", "check", {"on", "off"}}}},
        {"ui://redeem/弹窗_邮箱输入", {"inputText", "okBtn", "title", "emailTips", "closeBtn"}, {}},
        {"ui://redeem/提现记录界面", {"list", "backBtn"}, {{"", "state", {"all", "none"}}}},
        {"ui://redeem/弹窗_提交成功", {"closeBtn", "okBtn"}, {}},
        {"ui://redeem/弹窗_提现说明", {"node.closeBtn"}, {}},
        {"ui://redeem/Com_提现方式",
         {"icon"},
         {{"", "check", {"on", "off"}},
          {"icon",
           "method",
           {"Messenger", "Cash App", "Tez", "PayPal", "PayPay", "Coinbase", "Banco Inter", "Nubank",
            "LinePay", "Alipay", "Sberbank"}}}},
        {"ui://redeem/Com_提现档位", {"title"}, {{"", "check", {"on", "off"}}}},
        {"ui://redeem/Com_提现记录", {"rewardVal", "accountMsg", "timeText", "icon"}, {}},
        // gift-card milestones
        {"ui://unlockredeem/弹窗_解锁兑换奖励",
         {"list", "bottomCom.redeemRewardText", "bottomCom.bar", "bottomCom.bar.iconNode",
          "bottomCom.proText", "bottomCom.redeemBtn", "bg.closeBtn"},
         {{"bottomCom.redeemBtn", "state", {"finish", "enough", "notEnough"}}}},
        {"ui://unlockredeem/Com_UnlockRedeem",
         {"node.rewardText", "node.unlockIcon", "node.levelText", "node.unlockMsgText",
          "node.claimBtn"},
         {{"", "itemstate", {"finish", "normal"}}, {"node", "state", {"finish", "claim", "undo"}}}},
        // prize event
        {"ui://fs_real/MainDialog",
         {"topBg", "m_btnTitle", "m_btnBack", "m_btnRule", "mainLoader", "maskBtn", "rewardNode",
          "rewardNode.title", "rewardNode.iconNode", "rewardNode.iconNode.loader", "targetNode",
          "targetNode.iconNode"},
         {}},
        {"ui://fs_real/MainContainer", {"containerList", "containerList.content"}, {}},
        {"ui://fs_real/MainContent",
         {"runTimeNode.title",
          "prizeGroup.list",
          "prizeGroup.BtnIns",
          "bubbleGroup.BtnIns",
          "bubbleGroup.item1",
          "bubbleGroup.item2",
          "bubbleGroup.item3",
          "bubbleGroup.item4",
          "bubbleGroup.item5",
          "bubbleGroup.item6",
          "spinGroup.BtnIns",
          "spinGroup.item0",
          "spinGroup.item1",
          "spinGroup.item2",
          "spinGroup.item3",
          "spinGroup.item4",
          "spinGroup.item5",
          "spinGroup.m_btnSpin",
          "spinGroup.m_btnRefresh",
          "spinGroup.m_btnRefresh.title",
          "bottomText"},
         {{"", "platform", {"ios", "android"}},
          {"spinGroup.m_btnRefresh", "isInCd", {"yes", "no"}}}},
        {"ui://fs_real/Bubble",
         {"icon", "iconChip", "aMovie"},
         {{"", "type", {"random", "fixed"}}}},
        {"ui://fs_real/SpinItem",
         {"title", "icon", "iconChip", "claimText"},
         {{"", "type", {"random", "fixed"}},
          {"", "isClaimed", {"yes", "no"}},
          {"", "color", {"yellow", "white"}}}},
        {"ui://fs_real/PrizeItem", {"bar", "bar.title", "title", "iconBtn", "iconBtn.icon"}, {}},
        {"ui://fs_real/RewardIcon", {"icon", "iconChip"}, {}},
        {"ui://fs_real/ForeshowDialog", {"bar", "bar.title", "title", "m_btnClose"}, {}},
        {"ui://fs_real/RuleDialog",
         {"topBg", "list", "list.desc", "list.desc.text23", "m_btnClose", "m_btnContact"},
         {}},
        {"ui://achievement/AchieveNode",
         {"claimBtn", "adClaimBtn", "adClaimBtn.title", "title", "progressText", "progressBar",
          "lvNode", "medal"},
         {{"", "type", {"ad", "lv0", "lv1", "lv2", "lv3", "lv4", "lv5"}},
          {"claimBtn", "state", {"undo", "complete", "done"}},
          {"adClaimBtn", "state", {"undo", "complete", "done"}},
          {"lvNode", "lv", {"lv0", "lv1", "lv2", "lv3", "lv4", "lv5"}},
          {"medal", "lv", {"lv1", "lv2", "lv3", "lv4", "lv5"}}}},
        // sweepstakes rewards
        {"ui://fs_real/PrizeRewardDialog", {"title", "icon", "iconChip", "m_btnClaim"}, {}},
        {"ui://fs_real/PrizeRedeemDialog",
         {"title", "icon", "goldText", "m_btnClose", "m_btnClaim"},
         {}},
        {"ui://fs_real/SwChipDialog",
         {"icon", "iconChip", "name", "bar", "bar.text", "list", "videoBtn", "node.closeBtn"},
         {{"videoBtn", "isFree", {"free", "no"}}}},
        {"ui://fs_real/新实物弹窗-底部item", {"icon", "bar", "bar.text"}, {}},
        {"ui://fs_real/PrizeInfoDialog",
         {"title", "bar", "bar.title", "icon1", "icon2", "icon3", "tabNode2", "tabNode3",
          "m_btnClose"},
         {{"", "icon", {"icon1", "icon2", "icon3"}},
          {"", "arrow", {"hide", "right", "mid", "left"}},
          {"", "tabCount", {"tab1", "tab2", "tab3"}},
          {"tabNode2", "tab", {"tab1", "tab2"}},
          {"tabNode3", "tab", {"tab1", "tab2", "tab3"}}}},
        {"ui://fs_real/碎片获得", {"title", "iconNode", "iconNode.loader"}, {}},
        {"ui://fs_real/FloatWord", {"title"}, {}},
        {"ui://fs_real/PrizeChip", {"icon", "iconChip"}, {}},
    };
    // The reference stays valid for the rest of the process because the vector is a function-local
    // static.
    return uses;
}

// The check hands back its findings as strings, and the comparison with an empty vector prints
// them all, so one run shows each name that has to be put right in the table or in a package.
TEST_F(GamePackagesTest, EverythingTheScreensFindByNameExists) {
    EXPECT_EQ(UsageCheck::Check(ScreenUses()), std::vector<std::string>{});
}

// Every payment app any currency offers has its page on the method icon, showing its own
// drawn tile and one name, so no method shows an empty or doubled icon.
TEST_F(GamePackagesTest, EveryPaymentAppShowsItsOwnTileAndName) {
    // One icon object serves for all apps. Only its "method" page changes between them, which is
    // also how a picture left visible on the wrong page comes to light.
    GObjectPtr icon = UIPackage::CreateObjectFromURL("ui://redeem/PayIcon");
    ASSERT_NE(icon, nullptr);
    GComponent& com = *icon->asCom();
    root_->AddChild(icon);
    // The loop goes over pointers so that the five order tables are not copied. An app that stands
    // in several tables is simply checked again.
    for (const auto* order : {&currency::PayAppSort::SortA(), &currency::PayAppSort::SortB(),
                              &currency::PayAppSort::SortC(), &currency::PayAppSort::SortD(),
                              &currency::PayAppSort::SortE()}) {
        for (const auto& app : *order) {
            // This has to be an ASSERT: without the page the selection below could not show the
            // app, and the counts would then describe some other method.
            ASSERT_TRUE(com.GetController("method")->HasPage(app.Name)) << app.Name;
            // Selecting the page decides which children are visible, so the children are inspected
            // only after this line.
            com.GetController("method")->SetSelectedPage(app.Name);
            std::vector<std::string> pictures;
            int names = 0;
            for (int i = 0; i < com.numChildren(); ++i) {
                GObject& child = *com.GetChildAt(i);
                // Children that the current page hides still belong to the component. Counting
                // them would add the tiles of the other apps to the list.
                if (!child.internalVisible()) continue;
                // Only images that come from a package item have a name to compare. Collecting the
                // names, and not just a count, lets the check below tell a wrong tile from a
                // missing or doubled one.
                if (child.objectType() == ObjectType::Image && child.packageItem())
                    pictures.push_back(child.packageItem()->name);
                // Counts visible text fields of any content. The expectation of exactly 1 catches
                // a page that shows no name as well as one that shows two.
                if (child.asTextField() != nullptr) ++names;
            }
            // Derives the picture's name from the app's: letters become lower case and spaces
            // underscores, so "Cash App" gives "cash_app" and the expected picture is
            // "pay_cash_app". The cast to unsigned char is needed because std::tolower is
            // undefined for negative values other than EOF, which a plain char may hold.
            std::string slug = app.Name;
            for (char& c : slug)
                c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // Comparing the whole vector checks number and name in one step: an empty page gives
            // {}, a doubled icon gives two entries, and neither equals the single expected name.
            EXPECT_EQ(pictures, std::vector<std::string>{"pay_" + slug}) << app.Name;
            EXPECT_EQ(names, 1) << app.Name;
        }
    }
    // The icon was added to the root, so it is taken off through the root and not just disposed
    // like the objects that the other tests keep to themselves.
    root_->RemoveChild(icon.get(), true);
}

// Compares object kinds in two tables, first for whole items and then for children inside them.
// After that it follows the links between items that code relies on: default rows of lists, the
// component shown in a loader, sounds, and the shop's slots.
TEST_F(GamePackagesTest, ItemsBoundToGameClassesHaveTheKindTheClassesDeriveFrom) {
    // The kind an item must have when it is created from its URL. A game class bound to the URL
    // extends the toolkit class of that kind, so the table has to change together with the base
    // class.
    struct Kind {
        std::string url;
        ObjectType type;
    };
    const std::vector<Kind> kinds = {
        {"ui://main/合成区", ObjectType::Component},
        {"ui://cat/猫窝", ObjectType::Button},
        {"ui://main/CdCatBtn", ObjectType::Button},
        {"ui://main/QuickBuyBtn", ObjectType::Button},
        {"ui://main/AutoMergeBtn", ObjectType::Button},
        {"ui://main/RewardX2Btn", ObjectType::Button},
        {"ui://main/Ufo", ObjectType::Button},
        {"ui://common/新通用提示", ObjectType::Label},
        {"ui://common/大奖励提示", ObjectType::Label},
        {"ui://common/测试按钮", ObjectType::Button},
        {"ui://cat/飘字-获得金币", ObjectType::Label},
        {"ui://achievement/AchieveNode", ObjectType::Component},
        {"ui://task/TaskNode", ObjectType::Component},
        {"ui://shop/ShopNode", ObjectType::Component},
        {"ui://setting/btn_语言选项", ObjectType::Button},
        {"ui://redeem/Com_提现方式", ObjectType::Button},
        {"ui://redeem/Com_提现档位", ObjectType::Button},
        {"ui://redeem/Com_提现记录", ObjectType::Button},
        {"ui://unlockredeem/Com_UnlockRedeem", ObjectType::Component},
        {"ui://fs_real/PrizeItem", ObjectType::Component},
        // Sprites and effects made by code.
        {"ui://effect/bomb", ObjectType::MovieClip},
        {"ui://main/ico_gold", ObjectType::Image},
        {"ui://main/ico_usd", ObjectType::Image},
    };
    // A missing item ends the test, because the object is dereferenced next. A wrong kind is only
    // recorded, so the remaining entries are still compared.
    for (const auto& k : kinds) {
        GObjectPtr object = UIPackage::CreateObjectFromURL(k.url);
        ASSERT_NE(object, nullptr) << k.url;
        EXPECT_EQ(object->objectType(), k.type) << k.url;
        object->Dispose();
    }
    // Children the screens treat as a particular kind.
    struct ChildKind {
        // `path` is a dotted path below the component of `url`, as in "topGroup.cashLabel".
        std::string url, path;
        ObjectType type;
    };
    // Screens cast these children to the kind listed, for instance with asList() or asLoader(), so
    // finding the name alone is not enough. A list that turned into a plain component would still
    // pass the check by name and fail here.
    const std::vector<ChildKind> children = {
        {"ui://loading/LoadingScene", "m_proBar", ObjectType::ProgressBar},
        {"ui://loading/LoadingScene", "gText", ObjectType::Text},
        {"ui://loading/LoadingScene", "mTextBtnNode.m_btn", ObjectType::Button},
        {"ui://main/CdCatBtn", "boxBar", ObjectType::ProgressBar},
        {"ui://main/CdCatBtn", "catBar", ObjectType::ProgressBar},
        {"ui://main/CdCatBtn", "catBar.bg", ObjectType::Loader},
        {"ui://main/CdCatBtn", "catBar.bar", ObjectType::Loader},
        {"ui://main/QuickBuyBtn", "icon", ObjectType::Loader},
        {"ui://main/MainScene", "topGroup.cashLabel", ObjectType::Button},
        {"ui://main/MainScene", "topGroup.secReward", ObjectType::Label},
        {"ui://main/MainScene", "shopBtn", ObjectType::Button},
        {"ui://cat/猫窝", "loader", ObjectType::Loader},
        {"ui://cat/猫窝", "loader.icon", ObjectType::Loader},
        {"ui://cat/猫窝", "loader.swIcon", ObjectType::Loader},
        {"ui://cat/猫", "icon", ObjectType::Loader},
        {"ui://main/指引页面", "finger", ObjectType::MovieClip},
        {"ui://main/弹窗-解锁猫", "icon", ObjectType::Loader},
        {"ui://main/弹窗-免费升级", "label1", ObjectType::Label},
        {"ui://achievement/弹窗-成就", "list", ObjectType::List},
        {"ui://task/弹窗-每日任务", "list", ObjectType::List},
        {"ui://task/TaskNode", "container", ObjectType::Component},
        {"ui://task/TaskNode", "container.claimBtn", ObjectType::Button},
        {"ui://task/TaskNode", "container.progressBar", ObjectType::ProgressBar},
        {"ui://task/TaskNode", "container.title", ObjectType::Text},
        {"ui://common/测试界面弹窗", "list", ObjectType::List},
        {"ui://common/测试输入界面弹窗", "input", ObjectType::InputText},
        {"ui://shop/弹窗-商店", "node.list", ObjectType::List},
        {"ui://shop/ShopNode", "icon", ObjectType::Loader},
        {"ui://shop/ShopNode", "buyBtn", ObjectType::Button},
        {"ui://achievement/AchieveNode", "progressBar", ObjectType::ProgressBar},
        {"ui://gameIns/GamInstructionsDialog", "list", ObjectType::List},
        {"ui://gameIns/GamInstructionsDialog", "list.content.ruleList", ObjectType::List},
        {"ui://gameIns/GamInstructionsDialog", "closeBtn", ObjectType::Button},
        {"ui://gameIns/Rule_PuzzleBubbles", "list", ObjectType::List},
        {"ui://gameIns/Rule_LuckySpin", "list", ObjectType::List},
        {"ui://setting/设置界面", "bgMusicLabel.switchBtn", ObjectType::Button},
        {"ui://setting/设置界面", "soundLabel.switchBtn", ObjectType::Button},
        {"ui://setting/设置界面", "shockLabel.switchBtn", ObjectType::Button},
        {"ui://setting/设置界面", "motionLabel.switchBtn", ObjectType::Button},
        {"ui://setting/设置界面", "notationLabel.notationBtn", ObjectType::Button},
        {"ui://setting/设置界面", "languageLabel.languageBtn", ObjectType::Button},
        {"ui://evaluate/评分引导界面", "goGpBtn", ObjectType::Button},
        {"ui://evaluate/评分引导界面", "feedbackBtn", ObjectType::Button},
        {"ui://evaluate/评分引导界面", "node.closeBtn", ObjectType::Button},
        {"ui://setting/设置界面", "languageLabel.languageBtn.list", ObjectType::List},
        {"ui://redeem/提现界面", "content", ObjectType::Loader},
        {"ui://redeem/RedeemContent", "methodList", ObjectType::List},
        {"ui://redeem/RedeemContent", "amountList", ObjectType::List},
        {"ui://redeem/弹窗_邮箱输入", "inputText", ObjectType::InputText},
        {"ui://redeem/提现记录界面", "list", ObjectType::List},
        {"ui://unlockredeem/弹窗_解锁兑换奖励", "list", ObjectType::List},
        {"ui://unlockredeem/弹窗_解锁兑换奖励", "bottomCom.bar", ObjectType::ProgressBar},
        {"ui://unlockredeem/弹窗_解锁兑换奖励", "bottomCom.redeemBtn", ObjectType::Button},
        {"ui://unlockredeem/Com_UnlockRedeem", "node.unlockIcon", ObjectType::Loader},
        {"ui://unlockredeem/Com_UnlockRedeem", "node.claimBtn", ObjectType::Button},
        {"ui://fs_real/PrizeRewardDialog", "m_btnClaim", ObjectType::Button},
        {"ui://fs_real/PrizeRewardDialog", "icon", ObjectType::Loader},
        {"ui://fs_real/PrizeRewardDialog", "iconChip", ObjectType::Loader},
        {"ui://fs_real/PrizeRedeemDialog", "m_btnClaim", ObjectType::Button},
        {"ui://fs_real/PrizeRedeemDialog", "m_btnClose", ObjectType::Button},
        {"ui://fs_real/SwChipDialog", "bar", ObjectType::ProgressBar},
        {"ui://fs_real/SwChipDialog", "list", ObjectType::List},
        {"ui://fs_real/SwChipDialog", "videoBtn", ObjectType::Button},
        {"ui://fs_real/SwChipDialog", "node.closeBtn", ObjectType::Button},
        {"ui://fs_real/新实物弹窗-底部item", "bar", ObjectType::ProgressBar},
        {"ui://fs_real/新实物弹窗-底部item", "icon", ObjectType::Loader},
        {"ui://fs_real/PrizeInfoDialog", "bar", ObjectType::ProgressBar},
        {"ui://fs_real/PrizeInfoDialog", "icon1", ObjectType::Loader},
        {"ui://fs_real/PrizeInfoDialog", "icon2", ObjectType::Loader},
        {"ui://fs_real/PrizeInfoDialog", "icon3", ObjectType::Loader},
        {"ui://fs_real/PrizeInfoDialog", "m_btnClose", ObjectType::Button},
        {"ui://fs_real/碎片获得", "iconNode.loader", ObjectType::Loader},
        {"ui://fs_real/PrizeChip", "icon", ObjectType::Loader},
        {"ui://fs_real/PrizeChip", "iconChip", ObjectType::Loader},
        {"ui://fs_real/MainDialog", "mainLoader", ObjectType::Loader},
        {"ui://fs_real/MainDialog", "rewardNode.iconNode.loader", ObjectType::Loader},
        {"ui://fs_real/MainContainer", "containerList", ObjectType::List},
        {"ui://fs_real/MainContent", "prizeGroup.list", ObjectType::List},
        {"ui://fs_real/MainContent", "bubbleGroup.item1", ObjectType::Button},
        {"ui://fs_real/MainContent", "spinGroup.m_btnSpin", ObjectType::Button},
        {"ui://fs_real/MainContent", "spinGroup.m_btnRefresh", ObjectType::Button},
        {"ui://fs_real/MainContent", "bottomText", ObjectType::Text},
        {"ui://fs_real/Bubble", "aMovie", ObjectType::MovieClip},
        {"ui://fs_real/Bubble", "icon", ObjectType::Loader},
        {"ui://fs_real/SpinItem", "icon", ObjectType::Loader},
        {"ui://fs_real/PrizeItem", "bar", ObjectType::ProgressBar},
        {"ui://fs_real/PrizeItem", "iconBtn", ObjectType::Button},
        {"ui://fs_real/PrizeItem", "iconBtn.icon", ObjectType::Loader},
        {"ui://fs_real/ForeshowDialog", "bar", ObjectType::ProgressBar},
        {"ui://fs_real/ForeshowDialog", "title", ObjectType::Text},
        {"ui://fs_real/RuleDialog", "list", ObjectType::List},
        {"ui://fs_real/RuleDialog", "list.desc.text23", ObjectType::Text},
    };
    // Each entry creates its component anew, even when several rows share a URL, so no entry sees
    // a state that an earlier one left behind.
    for (const auto& c : children) {
        GObjectPtr object = UIPackage::CreateObjectFromURL(c.url);
        ASSERT_NE(object, nullptr) << c.url;
        GObject* child = object->asCom()->GetChildByPath(c.path);
        // The message carries both URL and path, since the same path, such as "list", occurs under
        // many components.
        ASSERT_NE(child, nullptr) << c.url << " " << c.path;
        EXPECT_EQ(child->objectType(), c.type) << c.url << " " << c.path;
        object->Dispose();
    }
    // The chip screen's rows, the banner's chip and the sounds the reward screens play.
    GObjectPtr chipDialog = UIPackage::CreateObjectFromURL("ui://fs_real/SwChipDialog");
    ASSERT_NE(chipDialog, nullptr);
    // The default item is the URL from which a list makes its rows. Pinning it here ties the
    // dialog to the row component whose children `ScreenUses` lists.
    EXPECT_EQ(chipDialog->asCom()->GetChild("list")->asList()->defaultItem(),
              "ui://fs_real/新实物弹窗-底部item");
    chipDialog->Dispose();
    GObjectPtr banner = UIPackage::CreateObjectFromURL("ui://fs_real/碎片获得");
    ASSERT_NE(banner, nullptr);
    // The path ends at the loader itself. What it shows is reached through component(), which must
    // not be null here: the loader has to hold a component, with both an "icon" and an "iconChip"
    // child, and not a plain picture.
    GLoader* bannerChip = banner->asCom()->GetChildByPath("iconNode.loader")->asLoader();
    ASSERT_NE(bannerChip->component(), nullptr);
    EXPECT_NE(bannerChip->component()->GetChild("icon"), nullptr);
    EXPECT_NE(bannerChip->component()->GetChild("iconChip"), nullptr);
    banner->Dispose();
    // Sounds are looked up as package items and not created as display objects, so their kind is
    // read from the item's type.
    for (const char* sound : {"ui://fs_real/普通中奖_1", "ui://fs_real/碎片弹窗_1"}) {
        const PackageItem* item = UIPackage::GetItemByURL(sound);
        ASSERT_NE(item, nullptr) << sound;
        EXPECT_EQ(item->type, ItemType::Sound) << sound;
    }
    // The shop's rows come from its list's default item, and their slots are the shop nodes.
    GObjectPtr shop = UIPackage::CreateObjectFromURL("ui://shop/弹窗-商店");
    ASSERT_NE(shop, nullptr);
    // Only the default item's URL is compared here. The row itself is created separately below, so
    // its slots are examined without filling the list.
    EXPECT_EQ(shop->asCom()->GetChildByPath("node.list")->asList()->defaultItem(),
              "ui://shop/ShopLabel");
    shop->Dispose();
    // Each slot's resource URL is compared with the constant in the shop node's class. If either
    // the package or the constant changes alone, the slots no longer match the URL the class is
    // known by.
    GObjectPtr row = UIPackage::CreateObjectFromURL("ui://shop/ShopLabel");
    ASSERT_NE(row, nullptr);
    for (const char* slot : {"item1", "item2", "item3"})
        EXPECT_EQ(row->asCom()->GetChild(slot)->resourceURL(), Dialogs::ShopNode::kUrl) << slot;
    row->Dispose();
}

// Transitions are looked up by name on the component that owns them, which may be a child or the
// content of a loader, so the test first finds that holder.
TEST_F(GamePackagesTest, TransitionsTheScreensPlayExist) {
    // `path` leads from the component to the holder of the transition. An empty `transition` asks
    // for at least one transition of any name.
    struct Use {
        std::string url, path, transition;
    };
    const std::vector<Use> uses = {
        {"ui://cat/猫窝", "loader", "unlockTips"},
        {"ui://achievement/AchieveNode", "medal", ""},  // "all transitions of the medal"
    };
    for (const auto& u : uses) {
        GObjectPtr object = UIPackage::CreateObjectFromURL(u.url);
        ASSERT_NE(object, nullptr) << u.url;
        GObject* holder = object->asCom()->GetChildByPath(u.path);
        ASSERT_NE(holder, nullptr) << u.url << " " << u.path;
        // A loader has no transitions of its own to look up; they belong to the component it
        // shows. For "loader" in the first entry that content is taken, while a holder that is no
        // loader is used directly. The null check below covers both a loader without a component
        // and a holder of some other kind.
        GComponent* com =
            holder->asLoader() != nullptr ? holder->asLoader()->component() : holder->asCom();
        ASSERT_NE(com, nullptr) << u.url << " " << u.path;
        // With no name to look up, the count stands in for it: code that plays all transitions
        // needs one or more to have any effect.
        if (u.transition.empty()) {
            EXPECT_GT(com->numTransitions(), 0) << u.url << " " << u.path;
        } else {
            EXPECT_NE(com->GetTransition(u.transition), nullptr) << u.url << " " << u.transition;
        }
        object->Dispose();
    }
}

// The rules page fills its tables from their lists' default rows: the bubble rows have a
// chance column, the wheel's two; every section is a component the page can append.
TEST_F(GamePackagesTest, RulesSectionsAndTheirTableRowsHaveWhatThePageFills) {
    // The sections are created by package and item name, not by URL. They must be plain
    // components; a button or label of the same name would fail.
    for (const char* name :
         {"Rule_Common", "Rule_LuckyPackage", "Rule_PuzzleBubbles", "Rule_LuckySpin"}) {
        GObjectPtr section = UIPackage::CreateObject("gameIns", name);
        ASSERT_NE(section, nullptr) << name;
        EXPECT_EQ(section->objectType(), ObjectType::Component) << name;
        section->Dispose();
    }
    // A rules section that contains a list, with the text columns that each row of the list must
    // offer.
    struct Table {
        const char* section;
        std::vector<std::string> columns;
    };
    for (const Table& t : {Table{"Rule_PuzzleBubbles", {"title1", "title2"}},
                           Table{"Rule_LuckySpin", {"title1", "title2", "title3"}}}) {
        GObjectPtr section = UIPackage::CreateObject("gameIns", t.section);
        GList* list = section->asCom()->GetChild("list")->asList();
        // Takes a row the way the list itself provides one, from its default item, so the test
        // sees the row the list is really set up with and does not need to name the row's URL.
        GObject* row = list->AddItemFromPool();
        ASSERT_NE(row, nullptr) << t.section;
        // The bubble table needs two columns and the wheel's needs three. A default row swapped
        // between the two sections would leave the wheel without "title3".
        for (const auto& column : t.columns)
            EXPECT_NE(row->asCom()->GetChild(column), nullptr) << t.section << " " << column;
        // Only the presence of the controller is tested here; its pages "1" and "2" are expected
        // by the entries for the two row components in `ScreenUses`.
        EXPECT_NE(row->asCom()->GetController("color"), nullptr) << t.section;
        section->Dispose();
    }
}

// The bomb is played from its frame 1 to its frame 17.
TEST_F(GamePackagesTest, MergeBurstHasTheFramesTheBoardPlays) {
    // The item's data is read directly. No movie clip has to be created to learn its number of
    // frames or whether it loops.
    const PackageItem* bomb = UIPackage::GetItemByURL("ui://effect/bomb");
    ASSERT_NE(bomb, nullptr);
    // Frame numbers count from 0, so playing up to frame 17 needs the indices 0 to 17, which makes
    // 18 frames. A clip of 17 frames would end at index 16.
    EXPECT_GE(bomb->frames.size(), 18u);
    EXPECT_FALSE(bomb->loop);
}

// The board shows "ui://cat/" + iconUrl, the shop and the buttons under the board
// "ui://shop/" + iconImg: both pictures of every level exist.
TEST_F(GamePackagesTest, EveryCatLevelHasItsBoardAndShopPicture) {
    // Reads the configuration from the same resource directory as the packages, so pictures and
    // levels are compared as they were built together.
    std::ifstream in(kResources / "jsonmeta" / "cat_config.json");
    ASSERT_TRUE(in) << "no cat configuration";
    // A malformed file or a missing "list" makes the JSON library throw, which gtest reports as a
    // failure of this test.
    const auto cats = nlohmann::json::parse(in).at("list");
    // With an empty list the loop below would check nothing and the test would pass, so emptiness
    // is refused first.
    ASSERT_FALSE(cats.empty());
    for (const auto& cat : cats) {
        // The two URLs are put together from different fields and different packages. A level
        // whose board picture exists can therefore still lack its shop picture, and both are
        // checked separately.
        const std::string board = "ui://cat/" + cat.at("iconUrl").get<std::string>();
        const std::string shop = "ui://shop/" + cat.at("iconImg").get<std::string>();
        for (const auto& url : {board, shop}) {
            // The item may be null, so the condition tests that before it reads the type. Using
            // EXPECT lets one run list all levels with a missing picture, each with its id and
            // URL.
            const PackageItem* item = UIPackage::GetItemByURL(url);
            EXPECT_TRUE(item != nullptr && item->type == ItemType::Image)
                << "level " << cat.at("catId") << ": " << url;
        }
    }
}

// Width and height of a PNG from its header; {0, 0} when the file is not a PNG.
std::pair<int, int> PngSize(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are; in text mode some platforms translate line endings,
    // and the PNG signature contains such bytes.
    std::ifstream in(file, std::ios::binary);
    // 24 bytes are enough: the signature takes 8, the length and name of the first chunk another
    // 8, and then width and height follow with 4 bytes each, at offsets 16 and 20.
    unsigned char h[24] = {};
    // A file that is absent or shorter than 24 bytes ends up here as well, since the read fails in
    // both cases.
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return {0, 0};
    if (h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {0, 0};
    // Puts a big-endian number together from four bytes, whatever the byte order of the machine.
    // The bytes 00 00 02 D0 give 2 * 256 + 208 = 720.
    auto be = [&](int at) {
        return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3];
    };
    return {be(16), be(20)};
}

// Compares the files on disk with the package data. The toolkit lays pictures out by the declared
// size, so a file exported at another size would be shown scaled or cut without any load error.
TEST_F(GamePackagesTest, EveryPictureIsBuiltAtTheSizeItsItemDeclares) {
    for (const auto& name : kPackages) {
        for (const auto& item : UIPackage::GetByName(name)->items()) {
            // An image contributes its own file and an animated item the file of each frame. For
            // items with neither, the list stays empty and the picture checks are skipped.
            std::vector<std::string> files;
            if (item->type == ItemType::Image) files.push_back(item->file);
            for (const auto& frame : item->frames)
                files.push_back(frame.file);
            for (const auto& file : files) {
                const auto size = PngSize(kResources / file);
                // PngSize returns a width of 0 for a file it cannot read as a PNG, so this line
                // reports a missing picture as well as one in another format.
                EXPECT_NE(size.first, 0) << item->url << ": no picture " << file;
                // Only images are held to the declared size; frames of an animation just have to
                // be PNG files. A picture already reported above is left out, so that it does not
                // fail twice.
                if (item->type == ItemType::Image && size.first != 0) {
                    EXPECT_EQ(size, std::make_pair(static_cast<int>(item->width),
                                                   static_cast<int>(item->height)))
                        << item->url << " " << file;
                }
            }
            // For a sound it is enough that a regular file exists at its path. The content is not
            // opened.
            if (item->type == ItemType::Sound) {
                EXPECT_TRUE(std::filesystem::is_regular_file(kResources / item->file)) << item->url;
            }
        }
    }
}

// One text found in a package: where it stands, for the failure message, the text itself, which
// serves as key of the language table, and whether the field that shows it substitutes variables.
struct TextUse {
    std::string where, text;
    bool templateVars;
};

// Walks the package data, not created objects, so texts on pages that are not selected are found
// too. Results are appended to `out`, and one vector can collect from many components.
void CollectTexts(const std::string& where, const std::vector<ChildData>& children,
                  std::vector<TextUse>& out) {
    for (const auto& c : children) {
        const std::string at = where + "/" + c.name;
        // Empty texts are left out because they have no key to look up. Only a child's own text
        // carries the flag of its field; titles and gear texts are recorded with false.
        if (!c.text.text.empty()) out.push_back({at, c.text.text, c.text.templateVars});
        if (c.title && !c.title->empty()) out.push_back({at + ".title", *c.title, false});
        // A gear can change a text with the controller's page. Such texts never appear in the
        // child's initial data, so they are gathered from the gear's values.
        for (const auto& gear : c.gears)
            for (const auto& v : gear.values)
                if (v.text) out.push_back({at + " gear", *v.text, false});
        // Goes down into the items nested in the child, with the location extended by its name.
        // The recursion ends at children that have no items.
        CollectTexts(at, c.items, out);
    }
}

// Collects the names of variables written as {name=default}: "{count=5} of {total=9}" gives
// {"count", "total"}. The defaults are ignored, and because the result is a set, a translation may
// reorder or repeat variables and still compare equal.
std::set<std::string> Variables(const std::string& text) {
    // Static, so the expression is compiled once and not again for each text and language. A name
    // consists of letters and underscores and has to be followed directly by the equals sign.
    static const std::regex var(R"(\{([A-Za-z_]+)=)");
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), var);
         it != std::sregex_iterator(); ++it)
        names.insert((*it)[1]);
    return names;
}

// The texts in the packages are themselves the keys of the language table. The test gathers them
// all first and then checks each one for its row, its translations and its variables.
TEST_F(GamePackagesTest, EveryTextIsAKeyOfTheLanguageTableInAllEightLanguages) {
    std::ifstream in(kResources / "jsonmeta" / "LanguageConfig.json");
    ASSERT_TRUE(in) << "no language table";
    const auto table = nlohmann::json::parse(in).at("dict");

    std::vector<TextUse> uses;
    for (const auto& name : kPackages) {
        for (const auto& item : UIPackage::GetByName(name)->items()) {
            // Only component items have children and button data; for the other types there is no
            // text to collect.
            if (item->type != ItemType::Component) continue;
            const auto& data = *item->component;
            // A component that is a button can carry a title of its own, outside its children, so
            // the walk over the children would miss it.
            if (!data.button.title.empty()) uses.push_back({item->url, data.button.title, false});
            CollectTexts(item->url, data.children, uses);
        }
    }
    // Guards the loop below: if the gathering ever found nothing, every check would be skipped and
    // the test would pass.
    ASSERT_FALSE(uses.empty());
    for (const auto& use : uses) {
        // Stops at the first unknown key, because at() on the next line would throw for it. The
        // message gives the place in the package and the text.
        ASSERT_TRUE(table.contains(use.text)) << use.where << ": '" << use.text << "' is no key";
        const auto& row = table.at(use.text);
        // The English variables are the measure for all the others. value() returns an empty
        // string when a row has no "en", and the loop then reports that gap if English is among
        // the supported languages.
        const auto english = Variables(row.value("en", ""));
        // The languages come from the game's own list, so one that is added there is required of
        // every text without a change here.
        for (const auto& [lang, name] : Master::LanguageMgr::supportTypes()) {
            const std::string t = row.value(lang, "");
            EXPECT_FALSE(t.empty()) << use.text << " has no " << lang;
            // The screens set the variables by name: every translation keeps them.
            EXPECT_EQ(Variables(t), english) << use.text << " in " << lang;
        }
        // A text with variables shows them only when its field substitutes them.
        if (!english.empty()) {
            // Titles and gear texts were collected with the flag false, so a key with variables
            // can pass only in a child's own text field whose substitution is switched on.
            // Elsewhere the braces would count as an error.
            EXPECT_TRUE(use.templateVars) << use.where << " " << use.text;
        }
    }
}

// Every configured prize has its picture and chip in "fs_real" and its further pictures in
// "fs_real2" under the names the prize detail builds ("ui://fs_real2/" + icon + number); the
// event's sounds are sounds.
TEST_F(GamePackagesTest, EveryPrizeHasItsPicturesAndTheEventItsSounds) {
    std::ifstream in(kResources / "jsonmeta" / "real_prize_config.json");
    ASSERT_TRUE(in) << "no prize configuration";
    const auto prizes = nlohmann::json::parse(in).at("config");
    // Pins the size of the configuration: adding or removing a prize means changing this number,
    // and an accidentally shortened file fails at once.
    ASSERT_EQ(prizes.size(), 11u);
    // The ASSERT returns from the lambda only, not from the test. A missing item is therefore
    // reported and the loop goes on with the next URL.
    auto expectKind = [](const std::string& url, ItemType type) {
        const PackageItem* item = UIPackage::GetItemByURL(url);
        ASSERT_NE(item, nullptr) << url;
        EXPECT_EQ(item->type, type) << url;
    };
    for (const auto& prize : prizes) {
        const std::string icon = prize.at("icon").get<std::string>();
        // The first picture and the chip are in "fs_real" and carry no number; the numbered ones
        // are in the other package.
        expectKind("ui://fs_real/" + icon, ItemType::Image);
        expectKind("ui://fs_real/" + prize.at("chipIcon").get<std::string>(), ItemType::Image);
        const int count = prize.at("iconCount").get<int>();
        // The prize detail has pages and picture slots for one to three pictures, "icon1" to
        // "icon3" in `ScreenUses`, so a count outside that range could not be shown.
        EXPECT_GE(count, 1) << icon;
        EXPECT_LE(count, 3) << icon;
        // Starts at 2 because the first picture is the one without a number. With a count of 3,
        // the names ending in 2 and 3 must exist and the one ending in 4 must not; with a count of
        // 1 the loop does nothing and the name ending in 2 must be absent.
        for (int i = 2; i <= count; ++i)
            expectKind("ui://fs_real2/" + icon + std::to_string(i), ItemType::Image);
        // No picture beyond the count, so the detail never pages onto a missing one.
        EXPECT_EQ(UIPackage::GetItemByURL("ui://fs_real2/" + icon + std::to_string(count + 1)),
                  nullptr)
            << icon;
    }
    // The names are completed with the package's URL and pass through the same helper, so a
    // picture under one of these names would fail by its type.
    for (const char* sound : {"气泡破碎_1", "普通中奖_1", "碎片弹窗_1", "转动声音_1"})
        expectKind(std::string("ui://fs_real/") + sound, ItemType::Sound);
}

// The open slots of each board layout lie on the quilt without touching each other.
TEST_F(GamePackagesTest, BoardLayoutsKeepTheirOpenSlotsApartAndOnTheBoard) {
    // One board object is used for all layouts; its "pos" controller moves the slots.
    GObjectPtr board = UIPackage::CreateObjectFromURL("ui://main/合成区");
    GComponent& com = *board->asCom();
    // Number of open slots for each page of "pos". The page names are not counts: "s10" opens 9
    // slots, so only item0 to item8 are compared there, and the remaining slots may lie anywhere.
    const std::map<std::string, int> openSlots = {{"s10", 9}, {"s16", 16}, {"s25", 25}};
    for (const auto& [page, count] : openSlots) {
        // The page has to change before the slots are read, because their positions belong to the
        // selected layout. A page that does not exist would leave the previous layout in place,
        // hence the ASSERT on the result.
        ASSERT_TRUE(com.GetController("pos")->SetSelectedPage(page));
        std::vector<Platform::FRect> rects;
        for (int n = 0; n < count; ++n) {
            GObject* slot = com.GetChild("item" + std::to_string(n));
            ASSERT_NE(slot, nullptr);
            // The slots are direct children of the board, so x and y are already relative to it
            // and can be compared with 0 and with the board's own width and height.
            const Platform::FRect r{slot->x(), slot->y(), slot->width(), slot->height()};
            EXPECT_GE(r.x, 0) << page << " item" << n;
            EXPECT_GE(r.y, 0) << page << " item" << n;
            EXPECT_LE(r.x + r.w, com.width()) << page << " item" << n;
            EXPECT_LE(r.y + r.h, com.height()) << page << " item" << n;
            // Compares the slot with the ones before it only, so each pair is tested once: 25
            // slots make 300 comparisons.
            for (size_t m = 0; m < rects.size(); ++m) {
                const auto& o = rects[m];
                // Two rectangles are apart when one begins at or beyond the other's end on at
                // least one axis. Sharing an edge counts as apart: a slot at x 0 with width 100
                // and one at x 100 pass, while one at x 99 in the same row overlaps.
                const bool apart =
                    r.x >= o.x + o.w || o.x >= r.x + r.w || r.y >= o.y + o.h || o.y >= r.y + r.h;
                EXPECT_TRUE(apart) << page << ": item" << n << " overlaps item" << m;
            }
            // Added after the comparison, so a slot is never held against itself.
            rects.push_back(r);
        }
    }
    board->Dispose();
}

// Everything shown lies on the screen, at the design size and on taller or wider screens.
void ExpectInside(const GObject& object, const Platform::FRect& screen, const std::string& where,
                  std::vector<std::string>& problems) {
    // Leaving here skips the children too, which is right because a hidden or fully transparent
    // parent shows none of them.
    if (!object.visible() || object.alpha() <= 0) return;
    // An object without area has no box to measure, and a loader's own box is not measured either.
    // Neither case ends the walk: children are still visited further down.
    if (object.width() > 0 && object.height() > 0 && object.objectType() != ObjectType::Loader) {
        // Two opposite corners are converted to stage coordinates. Scaling by a negative factor
        // can swap them, so the test below takes the minimum and maximum of each axis instead of
        // relying on which corner is which.
        const Platform::Vec2 a = object.LocalToGlobal({0, 0});
        const Platform::Vec2 b = object.LocalToGlobal({object.width(), object.height()});
        // One unit of tolerance absorbs fractions left by centring and scaling. On a screen 720
        // wide, a right edge at 720.5 passes and one at 722 is reported.
        const float slack = 1;
        if (std::min(a.x, b.x) < screen.x - slack || std::min(a.y, b.y) < screen.y - slack ||
            std::max(a.x, b.x) > screen.x + screen.w + slack ||
            std::max(a.y, b.y) > screen.y + screen.h + slack) {
            // Recorded, not asserted, so that the walk continues and the caller can print all
            // offending objects with their path of names.
            problems.push_back(where + "/" + object.name());
        }
    }
    // asCom() is not const, so the cast is needed to call it on a const object. Nothing is changed
    // through it.
    const GComponent* com = const_cast<GObject&>(object).asCom();
    // What a scrolled pane holds is shown inside its box, scrolled into view.
    if (com == nullptr || com->scrollPane() != nullptr) return;
    // An object that was reported does not stop the walk: its children are measured against the
    // same screen, each with a longer path.
    for (int i = 0; i < com->numChildren(); ++i)
        ExpectInside(*com->GetChildAt(i), screen, where + "/" + object.name(), problems);
}

// One screen or dialog and how it is placed on the stage, so that the test can measure it in the
// position a player would see.
struct Screen {
    std::string url;
    bool fullScreen;  // sized to the screen; dialogs are centred instead
};

// The list is kept by hand, so a new screen or dialog is measured only once it has an entry here.
// The flag decides between stretching and centring.
const std::vector<Screen>& Screens() {
    static const std::vector<Screen> screens = {
        {"ui://loading/LoadingScene", true},
        {"ui://loading/确认界面", false},
        {"ui://main/MainScene", true},
        {"ui://main/弹窗-买猫窝", false},
        {"ui://main/弹窗-获得猫窝", false},
        {"ui://main/弹窗-解锁猫", false},
        {"ui://main/弹窗-免费升级", false},
        {"ui://main/弹窗-合成现金", false},
        {"ui://main/弹窗-自动合成", false},
        {"ui://main/弹窗-X2", false},
        {"ui://main/弹窗-离线", false},
        {"ui://main/弹窗-UFO", false},
        {"ui://achievement/弹窗-成就", false},
        {"ui://main/指引页面", true},
        {"ui://shop/弹窗-商店", false},
        {"ui://gameIns/GamInstructionsDialog", true},
        {"ui://task/弹窗-每日任务", false},
        {"ui://setting/设置界面", false},
        {"ui://setting/SaveImportDialog", false},
        {"ui://evaluate/评分引导界面", false},
        {"ui://main/弹窗-在线奖励", false},
        {"ui://redeem/提现界面", true},
        {"ui://redeem/提现记录界面", true},
        {"ui://redeem/弹窗_邮箱输入", false},
        {"ui://redeem/弹窗_提交成功", false},
        {"ui://redeem/弹窗_提现说明", false},
        {"ui://unlockredeem/弹窗_解锁兑换奖励", false},
        {"ui://fs_real/MainDialog", true},
        {"ui://fs_real/ForeshowDialog", false},
        {"ui://fs_real/RuleDialog", true},
        {"ui://fs_real/PrizeRewardDialog", false},
        {"ui://fs_real/PrizeRedeemDialog", false},
        {"ui://fs_real/SwChipDialog", true},
        {"ui://fs_real/PrizeInfoDialog", false},
    };
    return screens;
}

// Measures each screen in its initial state, with the controllers on the pages they start with.
// Parts that only another page shows are hidden and therefore not covered.
TEST_F(GamePackagesTest, ScreensAndDialogsFitOnTheScreen) {
    // The second size is 280 units taller and the third 80 units wider than the first, so layouts
    // are stretched along one axis at a time.
    const std::vector<Platform::Vec2> sizes = {{720, 1280}, {720, 1560}, {800, 1280}};
    for (const auto& size : sizes) {
        // The root is resized before the objects are created, so that centring refers to the new
        // size.
        root_->SetScreenSize(size.x, size.y);
        for (const auto& screen : Screens()) {
            GObjectPtr object = UIPackage::CreateObjectFromURL(screen.url);
            ASSERT_NE(object, nullptr) << screen.url;
            root_->AddChild(object);
            if (screen.fullScreen) {
                // Children that are tied to the edges move with this size; the walk below then
                // tells whether they still end on the screen.
                object->SetSize(size.x, size.y);
            } else {
                object->Center();
            }
            // A fresh list for each screen keeps the findings of one out of the message of the
            // next.
            std::vector<std::string> problems;
            ExpectInside(*object, {0, 0, size.x, size.y}, screen.url, problems);
            EXPECT_EQ(problems, std::vector<std::string>{}) << size.x << " x " << size.y;
            // The screen is taken off again before the next one, so the root holds one of them at
            // a time.
            root_->RemoveChild(object.get(), true);
        }
    }
}

}  // namespace
