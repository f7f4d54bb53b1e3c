// Draws the game's screens through the software renderer with real fonts, and checks that
// every text fits and stays apart from the others in every language.
//
// Pictures for looking at: MEWVALE_UI_SHOTS=<folder> [MEWVALE_UI_LANG=de | de,ja | all]
// mewvale_tests --gtest_filter='GameScreenRender*' writes <screen>.png for one language and
// <screen>_<lang>.png for several. Without MEWVALE_UI_SHOTS that test is skipped.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/UiHost.h"
#include "framework/World.h"
#include "platform/engine/Screenshot.h"
#include "platform/engine/SdlRenderer.h"
#include "platform/engine/SoftwareRenderer.h"
#include "platform/engine/TtfTextRasterizer.h"
#include "platform/engine/WindowHost.h"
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
#include "shell/Player.h"
#include "support/TestWorld.h"
#include "support/VirtualDisplay.h"

namespace {

using namespace Toolkit;

const std::filesystem::path kResources = MEWVALE_RESOURCE_DIR;
const std::vector<std::string> kLanguages = {"en", "fr", "de", "es", "pt", "ja", "ms", "in"};

// Stands in for the localization layer: every text that is a key of the language table shows
// that key's text in the chosen language, and Japanese takes the CJK font as in the game.
class Localizer {
  public:
    explicit Localizer(std::string lang) : lang_(std::move(lang)) {
        std::ifstream in(kResources / "jsonmeta" / "LanguageConfig.json");
        table_ = nlohmann::json::parse(in).at("dict");
    }
    const std::string& lang() const { return lang_; }
    void UseFont() const { UIContext::SetDefaultFont(lang_ == "ja" ? "yuanrou_ja" : "Normal"); }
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
// The cat on its tier tile, as the shop and the buttons below the board show it.
std::string ShopCat(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "ui://shop/shop_cat_%02d", level);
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

// The main screen as a player sees it a few minutes in.
void TopBar(GObject& m) {
    Text(m, "topGroup.goldLabel.title", "1.25M");
    Text(m, "topGroup.cashLabel.title", "$12.40");
    Text(m, "topGroup.secReward.title", "3.2K/s");
    Text(m, "topGroup.onlineBtn.countdownText", "02:35");
    Var(m, "topGroup.unlockRedeemBtn.rewardText", "val", " $5");
    Page(m, "taskBtn", "showRedot", "yes");
    Page(m, "shopBtn", "state", "on");
    Page(m, "CdCatBtn", "type", "cat");
    Icon(m, "CdCatBtn.catBar.bg", ShopCat(3));
    Icon(m, "CdCatBtn.catBar.bar", ShopCat(3));
    At(m, "CdCatBtn.catBar").asProgress()->SetValue(60);
    Text(m, "CdCatBtn.runTime", "5");
    Icon(m, "quickBuyBtn.icon", ShopCat(4));
    Text(m, "quickBuyBtn.title", "12.8K");
    Page(m, "rewardX2Btn", "state", "hasBuff");
    Text(m, "rewardX2Btn.durationText", "01:59:12");
}
void MainScreen(GObject& m) {
    TopBar(m);
    FillBoard(m, 6);
}

void UnlockCat(GObject& d, const std::string& page) {
    Page(d, "", "zzSwitch", page);
    if (page == "onCat3") Page(d, "videoBtn", "isFree", "claimx2");
    Icon(d, "icon", Cat(7));
    Text(d, "lvText", "Lv.7");
    Var(d, "rewardText", "cashStr", "$0.80");
    Text(d, "Cashbalance.totalCashText", "$12.40");
}

void Achievements(GObject& d) {
    GList& list = *At(d, "list").asList();
    const char* pages[] = {"ad", "lv1", "lv3", "lv0", "lv5", "lv2"};
    const char* states[] = {"complete", "complete", "undo", "undo", "done", "undo"};
    const char* titles[] = {"Watch {targetCount} videos",     "Reach {targetCount} new cat levels",
                            "Merge cats {targetCount} times", "Open {targetCount} gift boxes",
                            "Buy {targetCount} cats",         "Obtain a Lv.{targetLv} cat"};
    for (int i = 0; i < 6; ++i) {
        GObject& node = *list.AddItemFromPool();
        Page(node, "", "type", pages[i]);
        Text(node, "title", titles[i]);
        Var(node, "title", "targetCount", std::to_string(500 * (i + 1)));
        Var(node, "title", "targetLv", "45");
        Page(node, "claimBtn", "state", states[i]);
        Page(node, "adClaimBtn", "state", states[i]);
        Var(node, "adClaimBtn.title", "catId", "14");
        Text(node, "claimBtn.title", "148.5K");
        if (pages[i][0] == 'l') {
            Page(node, "lvNode", "lv", pages[i]);
            Page(node, "medal", "lv", pages[i]);
        }
        At(node, "progressBar").asProgress()->SetValue(20.0f * i);
        Text(node, "progressText", std::to_string(100 * i) + "/2000");
        if (std::string(states[i]) == "done") node.SetAlpha(0.5f);
    }
}

void LoadingScreen(GObject& v) {
    Var(v, "gText", "AppName", "Mewvale");
    At(v, "m_proBar").asProgress()->SetValue(42);
}

// Levels up to 7 reached: the two highest wait, the next one is still unknown.
void Shop(GObject& d) {
    GList& list = *At(d, "node.list").asList();
    const char* names[] = {"Mochi",  "Biscuit",  "Pudding", "Marshmallow", "Cocoa",
                           "Sesame", "Cinnamon", "Pumpkin", "Clover"};
    for (int row = 0; row < 3; ++row) {
        GObject& label = *list.AddItemFromPool();
        for (int slot = 0; slot < 3; ++slot) {
            const int lv = row * 3 + slot + 1;
            const std::string node = "item" + std::to_string(slot + 1);
            Page(label, node, "state", lv > 7 ? "lock" : lv > 5 ? "unlock" : "buyable");
            Icon(label, node + ".icon", ShopCat(lv));
            Text(label, node + ".lvText", "Lv." + std::to_string(lv));
            Text(label, node + ".nameText", names[lv - 1]);
            At(label, node + ".buyBtn").SetText(std::to_string(lv * 37) + ".5K");
            At(label, node).SetVisible(lv <= 8);
        }
    }
}

struct Shot {
    std::string file, url;
    bool fullScreen;
    std::function<void(GObject&)> fill;
    // What the screen shows over; dialogs open over the main screen unless told otherwise.
    std::string backdrop = "";
};

std::vector<Shot> Shots() {
    std::vector<Shot> shots = {
        {"loading", "ui://loading/LoadingScene", true, LoadingScreen},
        {"loading_first", "ui://loading/LoadingScene", true,
         [](GObject& v) {
             Var(v, "gText", "AppName", "Mewvale");
             Page(v, "", "isFirstOpen", "yes");
             Page(v, "mTextBtnNode.m_btn", "state", "no");
             At(v, "m_proBar").asProgress()->SetValue(7);
         }},
        {"loading_agreed", "ui://loading/LoadingScene", true,
         [](GObject& v) {
             Var(v, "gText", "AppName", "Mewvale");
             Page(v, "mTextBtnNode", "tab", "yes");
             At(v, "mTextBtnNode.m_btn").SetVisible(false);
             At(v, "m_proBar").asProgress()->SetValue(99);
         }},
        {"loading_privacy", "ui://loading/确认界面", false, nullptr, "ui://loading/LoadingScene"},
        {"main", "ui://main/MainScene", true, MainScreen},
        {"main_s16", "ui://main/MainScene", true,
         [](GObject& m) {
             TopBar(m);
             FillBoard(m, 12);
             Page(m, "quickBuyBtn", "state", "ad");
             Page(m, "autoMergeBtn", "state", "hasBuff");
             Text(m, "autoMergeBtn.durationText", "02:48");
             Page(m, "topGroup.onlineBtn", "state", "open");
             Text(m, "topGroup.onlineBtn.countdownText2", "00:00");
             Page(m, "topGroup.unlockRedeemBtn", "showRedot", "yes");
             Var(m, "topGroup.unlockRedeemBtn.rewardText2", "val", " $5");
             Page(m, "shopBtn", "state", "off");
         }},
        {"main_s25", "ui://main/MainScene", true,
         [](GObject& m) {
             TopBar(m);
             FillBoard(m, 24);
             Page(m, "quickBuyBtn", "state", "buyNest");
             Page(m, "CdCatBtn", "state", "full");
             Page(m, "CdCatBtn", "type", "box");
             Page(m, "rewardX2Btn", "state", "noBuff");
             At(m, "recycleArea").SetVisible(true);
             At(m, "quickBuyBtn").SetVisible(false);
         }},
        // The idfa button shows on iOS only; both of its captions.
        {"main_idfa", "ui://main/MainScene", true,
         [](GObject& m) {
             MainScreen(m);
             At(m, "topGroup.idfaBtn").SetVisible(true);
             Page(m, "topGroup.idfaBtn", "reawrd_state", "yes");
         }},
        {"main_idfa_privacy", "ui://main/MainScene", true,
         [](GObject& m) {
             MainScreen(m);
             At(m, "topGroup.idfaBtn").SetVisible(true);
             Page(m, "topGroup.idfaBtn", "reawrd_state", "no");
             Page(m, "topGroup.idfaBtn", "red_dot", "hide");
         }},
        {"dialog_unlock_cat", "ui://main/弹窗-解锁猫", false,
         [](GObject& d) { UnlockCat(d, "on"); }},
        {"dialog_unlock_cat_off", "ui://main/弹窗-解锁猫", false,
         [](GObject& d) { UnlockCat(d, "off"); }},
        {"dialog_unlock_cat_free", "ui://main/弹窗-解锁猫", false,
         [](GObject& d) { UnlockCat(d, "onCat2"); }},
        {"dialog_unlock_cat_x2", "ui://main/弹窗-解锁猫", false,
         [](GObject& d) { UnlockCat(d, "onCat3"); }},
        {"dialog_free_upgrade", "ui://main/弹窗-免费升级", false,
         [](GObject& d) {
             Icon(d, "label1.icon", Cat(3));
             Text(d, "label1.lvText", "Lv.3");
             Text(d, "label1.nameText", "Biscuit");
             Icon(d, "label2.icon", Cat(5));
             Text(d, "label2.lvText", "Lv.5");
             Text(d, "label2.nameText", "Marshmallow");
             Var(d, "text", "catId", "15");
         }},
        {"dialog_offline", "ui://main/弹窗-离线", false,
         [](GObject& d) {
             Page(d, "", "type", "x2");
             Text(d, "rewardText", "356.2K");
         }},
        {"dialog_offline_x1", "ui://main/弹窗-离线", false,
         [](GObject& d) {
             Page(d, "", "type", "x1");
             Text(d, "rewardText", "1.28aa");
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
        {"dialog_achievements", "ui://achievement/弹窗-成就", false, Achievements},
        {"dialog_shop", "ui://shop/弹窗-商店", false, Shop},
        {"toast", "ui://common/新通用提示", false,
         [](GObject& t) { Text(t, "title", "LackEmptyNest"); }},
        {"banner", "ui://common/大奖励提示", false,
         [](GObject& b) {
             Icon(b, "icon", Cat(12));
             Text(b, "title", "Lv.12  Tofu");
         }},
        {"banner_achieve", "ui://common/大奖励提示", false,
         [](GObject& b) {
             Page(b, "", "type", "achieve");
             Icon(b, "icon", Cat(9));
             Text(b, "title", "Lv.9");
         }},
    };
    // One picture per guide step, each tip near the element it points at.
    const char* guidePages[] = {"1001", "1002", "1003",   "1004",
                                "1005", "1006", "1007on", "1007off"};
    for (const char* page : guidePages) {
        shots.push_back({std::string("guide_") + page, "ui://main/指引页面", true,
                         [page](GObject& g) {
                             Page(g, "tips", "guide", page);
                             At(g, "maskLayer.maskSprite").SetXY(180, 1090);
                             At(g, "maskLayer.maskSprite").SetSize(360, 200);
                             At(g, "tips").SetXY(160, 900);
                             At(g, "finger").SetXY(390, 1180);
                         },
                         "ui://main/MainScene"});
    }
    return shots;
}

// The game's packages on a 720 x 1280 stage with the software renderer and real fonts.
class ScreenStage {
  public:
    ScreenStage() : renderer_(720, 1280) {
        rasterizer_ = Platform::TtfTextRasterizer::FromResources(kResources);
        root_ = std::make_shared<GRoot>(&renderer_, rasterizer_.get());
        UIPackage::SetResourceRoot(kResources);
        for (const char* name :
             {"common", "loading", "cat", "effect", "main", "achievement", "shop"})
            UIPackage::AddPackage(name);
    }
    ~ScreenStage() {
        root_->Dispose();
        root_.reset();
        UIPackage::RemoveAllPackages();
        UIObjectFactory::Clear();
        UIContext::Reset();
    }

    // Puts one screen on the stage in a language; dialogs open behind the dark modal layer.
    GObject& Show(const Shot& shot, const Localizer& localizer) {
        Clear();
        localizer.UseFont();
        view_ = UIPackage::CreateObjectFromURL(shot.url);
        if (view_ == nullptr) throw std::runtime_error("no item " + shot.url);
        const std::string under = !shot.backdrop.empty() ? shot.backdrop
                                  : shot.fullScreen      ? ""
                                                         : "ui://main/MainScene";
        if (!under.empty()) {
            GObjectPtr backdrop = UIPackage::CreateObjectFromURL(under);
            root_->AddChild(backdrop);
            backdrop->SetSize(720, 1280);
            if (under == "ui://main/MainScene") {
                MainScreen(*backdrop);
            } else {
                LoadingScreen(*backdrop);
            }
            localizer.Apply(*backdrop);
            if (!shot.fullScreen) root_->ShowModalLayer();
        }
        root_->AddChild(view_);
        if (shot.fullScreen) {
            view_->SetSize(720, 1280);
        } else {
            view_->Center();
        }
        if (shot.fill) shot.fill(*view_);
        localizer.Apply(*view_);
        root_->Update(0.5f);
        return *view_;
    }
    bool Save(const std::filesystem::path& file, std::string& error) {
        renderer_.BeginFrame({40, 30, 24, 255});
        root_->Draw();
        renderer_.EndFrame();
        return Platform::Screenshot::Save(renderer_, file, error);
    }
    Platform::TtfTextRasterizer& rasterizer() { return *rasterizer_; }
    Platform::SoftwareRenderer& renderer() { return renderer_; }

  private:
    void Clear() {
        root_->HideModalLayer();
        root_->RemoveChildren(true);
        view_.reset();
    }

    Platform::SoftwareRenderer renderer_;
    std::unique_ptr<Platform::TtfTextRasterizer> rasterizer_;
    std::shared_ptr<GRoot> root_;
    GObjectPtr view_;
};

std::vector<std::string> LanguagesFromEnvironment() {
    const char* env = std::getenv("MEWVALE_UI_LANG");
    const std::string list = env != nullptr && *env ? env : "en";
    if (list == "all") return kLanguages;
    std::vector<std::string> langs;
    std::stringstream in(list);
    for (std::string lang; std::getline(in, lang, ',');)
        if (!lang.empty()) langs.push_back(lang);
    return langs;
}

TEST(GameScreenRenderTest, DrawsEveryScreenToAPicture) {
    const char* dir = std::getenv("MEWVALE_UI_SHOTS");
    if (dir == nullptr || *dir == '\0') GTEST_SKIP() << "set MEWVALE_UI_SHOTS to a folder";
    std::filesystem::create_directories(dir);
    const auto langs = LanguagesFromEnvironment();
    ScreenStage stage;
    for (const auto& lang : langs) {
        const Localizer localizer(lang);
        for (const auto& shot : Shots()) {
            stage.Show(shot, localizer);
            const std::string name = langs.size() > 1 ? shot.file + "_" + lang : shot.file;
            std::string error;
            EXPECT_TRUE(stage.Save(std::filesystem::path(dir) / (name + ".png"), error))
                << name << ": " << error;
        }
    }
}

// A shown text: where its letters lie on the screen and whether they fit their box.
struct ShownText {
    std::string where, text;
    Platform::FRect ink;  // screen coordinates
    std::string problem;  // empty when the text fits
};

bool Shown(const GObject& object) {
    for (const GObject* o = &object; o != nullptr; o = o->parent())
        if (!o->internalVisible() || o->alpha() <= 0) return false;
    return true;
}

// Texts are never drawn smaller than this, whatever the language.
constexpr float kSmallestShownSize = 17;

void CollectShownTexts(GObject& object, const std::string& where, std::vector<ShownText>& out) {
    const std::string at = where + "/" + object.name();
    if (GTextField* field = object.asTextField(); field != nullptr && Shown(object)) {
        const std::string& shown = field->displayText();
        if (!shown.empty()) {
            const float tw = field->textWidth();
            const float th = field->textHeight();
            const float w = field->width();
            const float h = field->height();
            float scale = 1;
            std::string problem;
            char buf[160];
            if (field->autoSize() == AutoSize::Shrink && tw > 0 && th > 0) {
                scale = std::min({1.0f, w / tw, h / th});
                if (field->fontSize() * scale < kSmallestShownSize) {
                    std::snprintf(buf, sizeof buf, "shrinks to %.1f px", field->fontSize() * scale);
                    problem = buf;
                }
            } else if (field->autoSize() == AutoSize::None && (tw > w + 1 || th > h + 1)) {
                std::snprintf(buf, sizeof buf, "needs %.0f x %.0f in %.0f x %.0f", tw, th, w, h);
                problem = buf;
            }
            const float bw = std::min(w, tw * scale);
            const float bh = std::min(h, th * scale);
            const float x = field->align() == TextAlign::Left     ? 0
                            : field->align() == TextAlign::Center ? (w - bw) / 2
                                                                  : w - bw;
            const float y = field->verticalAlign() == VertAlign::Top      ? 0
                            : field->verticalAlign() == VertAlign::Middle ? (h - bh) / 2
                                                                          : h - bh;
            const Platform::Vec2 a = object.LocalToGlobal({x, y});
            const Platform::Vec2 b = object.LocalToGlobal({x + bw, y + bh});
            out.push_back(
                {at,
                 shown,
                 {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)},
                 problem});
        }
    }
    if (GComponent* com = object.asCom())
        for (int i = 0; i < com->numChildren(); ++i)
            CollectShownTexts(*com->GetChildAt(i), at, out);
    if (GLoader* loader = object.asLoader())
        if (GComponent* content = loader->component()) CollectShownTexts(*content, at, out);
}

bool Overlap(const Platform::FRect& a, const Platform::FRect& b) {
    const float slack = 2;  // lines that merely touch are apart
    return a.x + slack < b.x + b.w - slack && b.x + slack < a.x + a.w - slack &&
           a.y + slack < b.y + b.h - slack && b.y + slack < a.y + a.h - slack;
}

// In every language and every state the screens show: each text fits its box (wrapped texts
// within their lines, shrinking ones at a readable size), no two texts cover each other, and
// Japanese is drawn with the CJK font.
TEST(GameScreenRenderTest, EveryTextFitsAndStaysApartInEveryLanguage) {
    ScreenStage stage;
    for (const auto& lang : kLanguages) {
        const Localizer localizer(lang);
        for (const auto& shot : Shots()) {
            GObject& view = stage.Show(shot, localizer);
            std::vector<ShownText> texts;
            CollectShownTexts(view, shot.file, texts);
            std::vector<std::string> problems;
            for (size_t i = 0; i < texts.size(); ++i) {
                const ShownText& t = texts[i];
                if (!t.problem.empty())
                    problems.push_back(t.where + " '" + t.text + "' " + t.problem);
                for (size_t j = 0; j < i; ++j)
                    if (Overlap(t.ink, texts[j].ink))
                        problems.push_back(t.where + " '" + t.text + "' covers " + texts[j].where +
                                           " '" + texts[j].text + "'");
                if (lang == "ja") {
                    Platform::TextRasterizer::Style style;
                    style.font = UIContext::defaultFont();
                    for (const auto& run : stage.rasterizer().SplitRuns(t.text, style))
                        if (run.face.path.filename().string().find("CJK") == std::string::npos)
                            problems.push_back(t.where + " '" + run.text + "' is drawn with " +
                                               run.face.path.filename().string());
                }
            }
            EXPECT_EQ(problems, std::vector<std::string>{}) << shot.file << " in " << lang;
        }
    }
}

// The mean colour of a square of a frame.
struct Mean {
    double r = 0, g = 0, b = 0;
};
Mean MeanOf(const std::vector<uint8_t>& rgba, int width, int x0, int y0, int w, int h) {
    Mean m;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            m.r += p[0];
            m.g += p[1];
            m.b += p[2];
        }
    const double n = static_cast<double>(w) * h;
    return {m.r / n, m.g / n, m.b / n};
}
std::string Describe(const Mean& m) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f, %.0f)", m.r, m.g, m.b);
    return buf;
}
bool Near(const Mean& a, const Mean& b, double tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The main screen without anything that moves, so two frames of it can be compared.
void StillMainScreen(GObject& m) {
    Text(m, "topGroup.goldLabel.title", "1.25M");
    Text(m, "topGroup.cashLabel.title", "$12.40");
    Text(m, "topGroup.secReward.title", "3.2K/s");
    Text(m, "topGroup.onlineBtn.countdownText", "02:35");
    Icon(m, "quickBuyBtn.icon", ShopCat(4));
    Text(m, "quickBuyBtn.title", "12.8K");
    Text(m, "CdCatBtn.runTime", "5");
    FillBoard(m, 6);
    Page(m, "mergeLayer.item5.loader", "type", "cat");
    Icon(m, "mergeLayer.item5.loader.icon", Cat(4));
    Text(m, "mergeLayer.item5.loader.catIdText", "4");
}

// The one window the test has open.
SDL_Window* OpenWindow() {
    for (Uint32 id = 1; id < 256; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    return nullptr;
}

using GameScreenWindowTest = Mewvale::Testing::TestWorld;

// Windows of other shapes show the whole design, scaled uniformly and centred between black
// bars: the corners and the middle of the window's picture are those of the design.
TEST_F(GameScreenWindowTest, WindowsOfOtherShapesShowTheWholeScreenBetweenBars) {
    std::vector<uint8_t> design;
    {
        ScreenStage stage;
        stage.Show({"main", "ui://main/MainScene", true, StillMainScreen}, Localizer("en"));
        std::string error;
        ASSERT_TRUE(stage.Save(std::filesystem::path(dataDir_) / "design.png", error)) << error;
        int w = 0, h = 0;
        ASSERT_TRUE(stage.renderer().ReadPixels(design, w, h));
        ASSERT_EQ(w, 720);
        ASSERT_EQ(h, 1280);
    }

    Mewvale::Testing::VirtualDisplay display;
    if (auto why = display.Start(); !why.empty()) GTEST_SKIP() << why;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Player::instance().CheckInit();
    Mewvale::Testing::ScopedLeakCheckOff quietLibraries;
    const char* shots = std::getenv("MEWVALE_UI_SHOTS");

    struct Size {
        int w, h;
    };
    // The design's shape smaller (no bars), a landscape window (bars left and right) and a
    // narrower one (bars above and below).
    for (const Size size : {Size{540, 960}, Size{1280, 800}, Size{500, 1000}}) {
        const std::string name = std::to_string(size.w) + "x" + std::to_string(size.h);
        SCOPED_TRACE(name);
        Platform::WindowHost::Options options;
        options.width = size.w;
        options.height = size.h;
        options.vsync = false;
        Platform::WindowHost window(options);
        std::vector<uint8_t> frame;
        int ow = 0, oh = 0;
        {
            App::UiHost ui(window.renderer(), resourceDir_);
            for (const char* pkg :
                 {"common", "loading", "cat", "effect", "main", "achievement", "shop"})
                UIPackage::AddPackage(pkg);
            GObjectPtr view = UIPackage::CreateObjectFromURL("ui://main/MainScene");
            ui.stage().AddChild(view);
            view->SetSize(720, 1280);
            StillMainScreen(*view);
            Localizer("en").Apply(*view);
            // The whole output, bars included, read before the frame is shown.
            window.SetDrawHandler([&](Platform::Renderer&) {
                ui.Draw();
                SDL_Renderer* sdl = SDL_GetRenderer(OpenWindow());
                if (sdl == nullptr || SDL_GetRendererOutputSize(sdl, &ow, &oh) != 0) return;
                frame.resize(static_cast<size_t>(ow) * oh * 4);
                SDL_RenderSetClipRect(sdl, nullptr);
                const SDL_Rect all{0, 0, ow, oh};
                if (SDL_RenderReadPixels(sdl, &all, SDL_PIXELFORMAT_RGBA32, frame.data(), ow * 4) !=
                    0)
                    frame.clear();
            });
            ASSERT_TRUE(window.Step(Master::World::frameLoop()));
            window.SetDrawHandler({});
            view->Dispose();
        }
        ASSERT_FALSE(frame.empty()) << SDL_GetError();
        EXPECT_EQ(ow, size.w);
        EXPECT_EQ(oh, size.h);
        if (shots != nullptr && *shots != '\0') {
            std::string error;
            EXPECT_TRUE(Platform::Screenshot::SavePng(
                frame, ow, oh, std::filesystem::path(shots) / ("window_" + name + ".png"), error))
                << error;
        }

        // Uniform scale, centred, nothing of the design outside the window.
        const Platform::Letterbox& box = window.letterbox();
        const Platform::FRect vp = box.viewport();
        const float scale = std::min(ow / 720.0f, oh / 1280.0f);
        EXPECT_NEAR(box.scale(), scale, 1e-4);
        EXPECT_NEAR(vp.w, 720 * scale, 1);
        EXPECT_NEAR(vp.h, 1280 * scale, 1);
        EXPECT_NEAR(vp.x, (ow - vp.w) / 2, 1);
        EXPECT_NEAR(vp.y, (oh - vp.h) / 2, 1);
        EXPECT_GE(vp.x, 0);
        EXPECT_GE(vp.y, 0);
        EXPECT_LE(vp.x + vp.w, ow + 0.5f);
        EXPECT_LE(vp.y + vp.h, oh + 0.5f);

        // The bars are black.
        const Mean black{};
        if (vp.x >= 8) {
            EXPECT_TRUE(Near(MeanOf(frame, ow, 0, 0, static_cast<int>(vp.x) - 2, oh), black, 1));
            EXPECT_TRUE(Near(MeanOf(frame, ow, static_cast<int>(vp.x + vp.w) + 2, 0,
                                    ow - static_cast<int>(vp.x + vp.w) - 2, oh),
                             black, 1));
        }
        if (vp.y >= 8) {
            EXPECT_TRUE(Near(MeanOf(frame, ow, 0, 0, ow, static_cast<int>(vp.y) - 2), black, 1));
            EXPECT_TRUE(Near(MeanOf(frame, ow, 0, static_cast<int>(vp.y + vp.h) + 2, ow,
                                    oh - static_cast<int>(vp.y + vp.h) - 2),
                             black, 1));
        }
        // Corners and middle of the design, where they should be in the window.
        struct Square {
            const char* where;
            float x, y;
        };
        const float side = 64;
        for (const Square sq :
             {Square{"top left", 6, 6}, Square{"top right", 650, 6}, Square{"bottom left", 6, 1210},
              Square{"bottom right", 650, 1210}, Square{"middle", 328, 608}}) {
            const Mean want = MeanOf(design, 720, static_cast<int>(sq.x), static_cast<int>(sq.y),
                                     static_cast<int>(side), static_cast<int>(side));
            const Platform::Vec2 at = box.ToOutput(Platform::Vec2{sq.x, sq.y});
            const int n = static_cast<int>(side * box.scale());
            const Mean got = MeanOf(frame, ow, static_cast<int>(std::lround(at.x)),
                                    static_cast<int>(std::lround(at.y)), n, n);
            EXPECT_TRUE(Near(got, want, 14))
                << sq.where << ": window " << Describe(got) << ", design " << Describe(want);
        }
    }
}

}  // namespace
