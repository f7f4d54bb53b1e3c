// Draws the game's screens through the software renderer with real fonts, for looking at
// them: MEWVALE_UI_SHOTS=<folder> [MEWVALE_UI_LANG=de] ctest -R GameScreenRender writes one
// PNG per screen. Without MEWVALE_UI_SHOTS the test is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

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
#include "platform/toolkit/UIContext.h"
#include "platform/toolkit/UIObjectFactory.h"
#include "platform/toolkit/UIPackage.h"

namespace {

using namespace Toolkit;

const std::filesystem::path kResources = MEWVALE_RESOURCE_DIR;

// Stands in for the localization layer: every text that is a key of the language table shows
// that key's text in the chosen language.
class Localizer {
  public:
    explicit Localizer(std::string lang) : lang_(std::move(lang)) {
        std::ifstream in(kResources / "jsonmeta" / "LanguageConfig.json");
        table_ = nlohmann::json::parse(in).at("dict");
    }
    void Apply(GObject& object) const {
        if (GTextField* field = object.asTextField()) {
            const std::string key = field->text();
            if (!key.empty() && table_.contains(key))
                field->SetText(table_.at(key).value(lang_, key));
        }
        if (GComponent* com = object.asCom())
            for (int i = 0; i < com->numChildren(); ++i)
                Apply(*com->GetChildAt(i));
        if (GLoader* loader = object.asLoader())
            if (GComponent* content = loader->component()) Apply(*content);
    }

  private:
    std::string lang_;
    nlohmann::json table_;
};

GObject& At(GObject& root, const std::string& path) {
    GObject* child = root.asCom()->GetChildByPath(path);
    if (child == nullptr) throw std::runtime_error("no child " + path);
    return *child;
}
void Page(GObject& root, const std::string& path, const std::string& controller,
          const std::string& page) {
    GObject& holder = path.empty() ? root : At(root, path);
    GComponent* com = holder.asLoader() ? holder.asLoader()->component() : holder.asCom();
    com->GetController(controller)->SetSelectedPage(page);
}
void Text(GObject& root, const std::string& path, const std::string& text) {
    At(root, path).SetText(text);
}
void Var(GObject& root, const std::string& path, const std::string& name,
         const std::string& value) {
    At(root, path).asTextField()->SetVar(name, value).FlushVars();
}
void Icon(GObject& root, const std::string& path, const std::string& url) {
    At(root, path).SetIcon(url);
}
std::string Cat(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "ui://cat/cat_%02d", level);
    return name;
}

void FillBoard(GObject& main, int open) {
    GObject& board = At(main, "mergeLayer");
    Page(board, "", "pos", open <= 8 ? "s10" : open <= 15 ? "s16" : "s25");
    const int levels[] = {1, 1, 2, 3, 5, 4, 8, 2, 7, 12, 3, 9, 15, 6, 2, 21};
    for (int n = 0; n < 25; ++n) {
        GObject& slot = At(board, "item" + std::to_string(n));
        slot.SetVisible(n <= open);
        if (n > open) continue;
        const std::string path = "item" + std::to_string(n) + ".loader";
        if (n == open) {
            Page(board, path, "type", "plus");
        } else if (n == 5) {
            Page(board, path, "type", "box");
        } else if (n == 3) {
            Page(board, path, "type", "empty");
        } else if (n == 7 && open > 10) {
            Page(board, path, "type", "swChip");
        } else {
            const int lv = levels[n % 16];
            Page(board, path, "type", "cat");
            Icon(board, path + ".icon", Cat(lv));
            Text(board, path + ".catIdText", std::to_string(lv));
        }
    }
    Page(board, "item1.loader", "mergeTips", "show");
}

struct Shot {
    std::string file, url;
    bool fullScreen;
    std::function<void(GObject&)> fill;
};

std::vector<Shot> Shots() {
    auto topBar = [](GObject& m) {
        Text(m, "topGroup.goldLabel.title", "1.25M");
        Text(m, "topGroup.cashLabel.title", "$12.40");
        Text(m, "topGroup.secReward.title", "3.2K/s");
        Text(m, "topGroup.onlineBtn.countdownText", "02:35");
        Var(m, "topGroup.unlockRedeemBtn.rewardText", "val", " $5");
        Page(m, "taskBtn", "showRedot", "yes");
        Page(m, "shopBtn", "state", "on");
        Page(m, "CdCatBtn", "type", "cat");
        Icon(m, "CdCatBtn.catBar.bg", Cat(3));
        Icon(m, "CdCatBtn.catBar.bar", Cat(3));
        At(m, "CdCatBtn.catBar").asProgress()->SetValue(60);
        Text(m, "CdCatBtn.runTime", "5");
        Icon(m, "quickBuyBtn.icon", Cat(4));
        Text(m, "quickBuyBtn.title", "12.8K");
        Page(m, "rewardX2Btn", "state", "hasBuff");
        Text(m, "rewardX2Btn.durationText", "01:59:12");
    };
    return {
        {"loading", "ui://loading/LoadingScene", true,
         [](GObject& v) {
             Var(v, "gText", "AppName", "Mewvale");
             At(v, "m_proBar").asProgress()->SetValue(42);
         }},
        {"loading_privacy", "ui://loading/确认界面", false, nullptr},
        {"main", "ui://main/MainScene", true,
         [&](GObject& m) {
             topBar(m);
             FillBoard(m, 6);
         }},
        {"main_s16", "ui://main/MainScene", true,
         [&](GObject& m) {
             topBar(m);
             FillBoard(m, 12);
             Page(m, "quickBuyBtn", "state", "ad");
             Page(m, "topGroup.onlineBtn", "state", "open");
             Text(m, "topGroup.onlineBtn.countdownText2", "00:00");
             Page(m, "topGroup.unlockRedeemBtn", "showRedot", "yes");
             Var(m, "topGroup.unlockRedeemBtn.rewardText2", "val", " $5");
         }},
        {"main_s25", "ui://main/MainScene", true,
         [&](GObject& m) {
             topBar(m);
             FillBoard(m, 24);
             Page(m, "quickBuyBtn", "state", "buyNest");
             Page(m, "CdCatBtn", "state", "full");
             At(m, "recycleArea").SetVisible(true);
             At(m, "quickBuyBtn").SetVisible(false);
         }},
        {"dialog_unlock_cat", "ui://main/弹窗-解锁猫", false,
         [](GObject& d) {
             Icon(d, "icon", Cat(7));
             Text(d, "lvText", "Lv.7");
             Var(d, "rewardText", "cashStr", "$0.80");
             Text(d, "Cashbalance.totalCashText", "$12.40");
         }},
        {"dialog_free_upgrade", "ui://main/弹窗-免费升级", false,
         [](GObject& d) {
             Icon(d, "label1.icon", Cat(3));
             Text(d, "label1.lvText", "Lv.3");
             Text(d, "label1.nameText", "Biscuit");
             Icon(d, "label2.icon", Cat(5));
             Text(d, "label2.lvText", "Lv.5");
             Text(d, "label2.nameText", "Muffin");
             Var(d, "text", "catId", "5");
         }},
        {"dialog_offline", "ui://main/弹窗-离线", false,
         [](GObject& d) {
             Page(d, "", "type", "x2");
             Text(d, "rewardText", "356.2K");
         }},
        {"dialog_merge_cash", "ui://main/弹窗-合成现金", false,
         [](GObject& d) {
             Var(d, "rewardText", "cashStr", "$0.35");
             Text(d, "Cashbalance.totalCashText", "$12.40");
         }},
        {"dialog_buy_nest", "ui://main/弹窗-买猫窝", false, nullptr},
        {"dialog_obtain_nest", "ui://main/弹窗-获得猫窝", false, nullptr},
        {"dialog_auto_merge", "ui://main/弹窗-自动合成", false, nullptr},
        {"dialog_x2", "ui://main/弹窗-X2", false, nullptr},
        {"dialog_achievements", "ui://achievement/弹窗-成就", false,
         [](GObject& d) {
             GList& list = *At(d, "list").asList();
             const char* pages[] = {"ad", "lv1", "lv3", "lv0", "lv5", "lv2"};
             const char* states[] = {"complete", "complete", "undo", "undo", "done", "undo"};
             for (int i = 0; i < 6; ++i) {
                 GObject& node = *list.AddItemFromPool();
                 Page(node, "", "type", pages[i]);
                 Text(node, "title",
                      i == 0 ? "Watch {targetCount} videos" : "Merge cats {targetCount} times");
                 Var(node, "title", "targetCount", std::to_string(50 * (i + 1)));
                 Page(node, "claimBtn", "state", states[i]);
                 Page(node, "adClaimBtn", "state", states[i]);
                 Var(node, "adClaimBtn.title", "catId", "4");
                 Text(node, "claimBtn.title", "48.5K");
                 if (pages[i][0] == 'l') {
                     Page(node, "lvNode", "lv", pages[i]);
                     Page(node, "medal", "lv", pages[i]);
                 }
                 At(node, "progressBar").asProgress()->SetValue(20.0f * i);
                 Text(node, "progressText", std::to_string(10 * i) + "/50");
                 if (std::string(states[i]) == "done") node.SetAlpha(0.5f);
             }
         }},
        {"guide", "ui://main/指引页面", true,
         [](GObject& g) {
             Page(g, "tips", "guide", "1004");
             At(g, "maskLayer.maskSprite").SetXY(180, 1090);
             At(g, "maskLayer.maskSprite").SetSize(360, 200);
             At(g, "tips").SetXY(180, 920);
             At(g, "finger").SetXY(390, 1180);
         }},
        {"toast", "ui://common/新通用提示", false,
         [](GObject& t) { Text(t, "title", "NotEnoughGold"); }},
        {"banner", "ui://common/大奖励提示", false,
         [](GObject& b) {
             Icon(b, "icon", Cat(12));
             Text(b, "title", "Lv.12  Tofu");
         }},
    };
}

TEST(GameScreenRenderTest, DrawsEveryScreenToAPicture) {
    const char* dir = std::getenv("MEWVALE_UI_SHOTS");
    if (dir == nullptr || *dir == '\0') GTEST_SKIP() << "set MEWVALE_UI_SHOTS to a folder";
    const char* lang = std::getenv("MEWVALE_UI_LANG");
    const Localizer localizer(lang != nullptr && *lang ? lang : "en");
    std::filesystem::create_directories(dir);

    Platform::SoftwareRenderer renderer(720, 1280);
    auto rasterizer = Platform::TtfTextRasterizer::FromResources(kResources);
    auto root = std::make_shared<GRoot>(&renderer, rasterizer.get());
    UIPackage::SetResourceRoot(kResources);
    for (const char* name : {"common", "loading", "cat", "effect", "main", "achievement"})
        UIPackage::AddPackage(name);

    for (const auto& shot : Shots()) {
        GObjectPtr view = UIPackage::CreateObjectFromURL(shot.url);
        ASSERT_NE(view, nullptr) << shot.url;
        GObjectPtr backdrop;
        if (!shot.fullScreen) {
            // Dialogs open over the main screen behind the dark modal layer.
            backdrop = UIPackage::CreateObjectFromURL("ui://main/MainScene");
            root->AddChild(backdrop);
            root->ShowModalLayer();
        }
        root->AddChild(view);
        if (shot.fullScreen) {
            view->SetSize(720, 1280);
        } else {
            view->Center();
        }
        if (shot.fill) shot.fill(*view);
        if (backdrop) localizer.Apply(*backdrop);
        localizer.Apply(*view);
        root->Update(0.5f);
        renderer.BeginFrame({40, 30, 24, 255});
        root->Draw();
        renderer.EndFrame();
        std::string error;
        EXPECT_TRUE(Platform::Screenshot::Save(
            renderer, std::filesystem::path(dir) / (shot.file + ".png"), error))
            << shot.file << ": " << error;
        root->HideModalLayer();
        root->RemoveChildren(true);
    }
    root->Dispose();
    root.reset();
    UIPackage::RemoveAllPackages();
    UIObjectFactory::Clear();
    UIContext::Reset();
}

}  // namespace
