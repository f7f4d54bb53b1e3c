#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/LanguageMgr.h"
#include "framework/SDialogManager.h"
#include "framework/UiTestWorld.h"
#include "framework/World.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ControllerScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineClock.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GObject.h"
#include "platform/toolkit/GProgressBar.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/UIPackage.h"
#include "sdk/AdPointId.h"
#include "sdk/FakeSdk.h"
#include "sdk/SdkMgr.h"
#include "shell/LoadingPrivacyDialog.h"
#include "shell/LoadingSceneUI.h"

namespace {

using GameUi::LoadingSceneUI;
using Platform::SceneManager;

double Now() {
    return Platform::Engine::Clock().time();
}

// The desktop stub that becomes ready at a chosen game time and records the app-open advert.
class LoadingSdk final : public Mewvale::Testing::FakeSdk {
  public:
    double readyAt = 0;  // game seconds; negative: never
    std::vector<int> adLoads;
    std::vector<double> openAdShownAt;

    bool IsLoadingReady() override { return readyAt >= 0 && Now() >= readyAt; }
    std::string GetAppName() override { return "Whisker Hollow"; }
    void LoadAd(int position) override { adLoads.push_back(position); }
    bool ShowOpenAd(int position, const Sdk::SdkStaticsBean* bean, Callback callback) override {
        if (position == AdPointId::OPEN_AD.position) openAdShownAt.push_back(Now());
        return FakeSdk::ShowOpenAd(position, bean, callback);
    }
};

// The loading screen as the app runs it, with "MainScene" a stand-in that notes when it starts.
class LoadingSceneTest : public Mewvale::Testing::UiTestWorld {
  protected:
    class StandInMain final : public Platform::Scene {};

    void SetUp() override {
        UiTestWorld::SetUp();
        stage_->SetScreenSize(720, 1280);
        Toolkit::UIPackage::SetResourceRoot(resourceDir_);
        Launch();
    }

    // The stage of the fixture, advanced by the frames of a relaunched world too.
    class StageDriver final : public Platform::Behaviour {
      public:
        explicit StageDriver(Toolkit::GRoot& stage) : stage_(stage) {}
        void Update() override { stage_.Update(Platform::Engine::Clock().deltaTime()); }

      private:
        Toolkit::GRoot& stage_;
    };

    // A start of the app over the data so far: new SDK, scenes registered.
    void Launch() {
        auto& loop = Master::World::frameLoop();
        if (loop.Find("[Stage]") == nullptr)
            loop.CreatePersistentObject("[Stage]").AddComponent<StageDriver>(*stage_);
        Master::LanguageMgr::SetSysLanguageProvider([] { return std::string("en"); });
        auto sdk = std::make_unique<LoadingSdk>();
        sdk_ = sdk.get();
        Sdk::SdkMgr::Instance().SetImplementation(std::move(sdk));
        mainStartedAt_ = -1;
        auto& scenes = SceneManager::Instance();
        SceneManager::Definition loading;
        for (const char* name : {"common", "loading"})
            loading.loadSteps.push_back([name] { Toolkit::UIPackage::AddPackage(name); });
        loading.create = [this] {
            auto ui = std::make_unique<LoadingSceneUI>(*stage_);
            ui->Start();
            return std::make_unique<Platform::ControllerScene<LoadingSceneUI>>(std::move(ui));
        };
        scenes.Register("LoadingScene", std::move(loading));
        SceneManager::Definition main;
        main.loadSteps.assign(3, [] {});
        main.create = [this] {
            mainStartedAt_ = Now();
            return std::make_unique<StandInMain>();
        };
        scenes.Register(LoadingSceneUI::kMainSceneName, std::move(main));
    }
    // The app is closed (nothing unsaved is kept) and opened again.
    void Relaunch() {
        SceneManager::Instance().UnloadAll();
        Restart();
        Launch();
    }

    void Open() {
        ASSERT_TRUE(SceneManager::Instance().LoadScene("LoadingScene"));
        openedAt_ = Now();
    }
    LoadingSceneUI* ui() const {
        auto* scene = dynamic_cast<Platform::ControllerScene<LoadingSceneUI>*>(
            SceneManager::Instance().activeScene());
        return scene != nullptr ? &scene->controller() : nullptr;
    }
    Toolkit::GComponent& view() const { return *ui()->view(); }
    Toolkit::GObject& Child(const char* path) const {
        Toolkit::GObject* child = view().GetChildByPath(path);
        EXPECT_NE(child, nullptr) << path;
        return *child;
    }
    static std::string Page(Toolkit::GObject& object, const char* controller) {
        Toolkit::Controller* c = object.asCom()->GetController(controller);
        return c != nullptr ? std::string(c->selectedPage()) : "<none>";
    }
    // Runs until "MainScene" starts or `limit` seconds after the screen opened; the whole
    // seconds the screen had run when it switched, or -1.
    int RunUntilSwitch(double limit = 30) {
        while (mainStartedAt_ < 0 && Now() - openedAt_ < limit)
            RunFrame(1.0 / 60);
        return mainStartedAt_ < 0 ? -1 : static_cast<int>(std::floor(mainStartedAt_ - openedAt_));
    }
    void RunUntil(double secondsAfterOpen) {
        while (Now() - openedAt_ < secondsAfterOpen)
            RunFrame(1.0 / 60);
    }
    Dialogs::LoadingPrivacyDialog* privacyDialog() const {
        return Master::SDialogManager::instance().GetDialog<Dialogs::LoadingPrivacyDialog>();
    }
    // Taps a button of the open privacy dialog once its opening animation is over.
    void TapInDialog(const char* path) {
        RunSeconds(0.5);
        ASSERT_NE(privacyDialog(), nullptr);
        Toolkit::GObject* button = privacyDialog()->contentPane()->GetChildByPath(path);
        ASSERT_NE(button, nullptr) << path;
        Tap(*button);
    }
    static Platform::PrefsStore& prefs() { return Master::World::prefs(); }

    LoadingSdk* sdk_ = nullptr;
    double openedAt_ = 0;
    double mainStartedAt_ = -1;
};

// When the screen may switch: the minimum time (15 s on the first start, 3 s later, at most
// 3 s more once the SDK is ready), tested every second second; the bar must have run out too.
TEST_F(LoadingSceneTest, SwitchTimesFollowTheStartAndTheSdk) {
    struct Case {
        const char* name;
        int earlierStarts;
        double sdkReadyAt;  // seconds after opening; negative: never
        int timeNeedForLoad;
        int switchSecond;
    };
    const Case cases[] = {
        {"first start, SDK ready at once", 0, 0, 4, 4},
        {"first start, SDK ready at second 2", 0, 1.5, 5, 6},
        {"first start, SDK ready with under 3 s left", 0, 12.5, 15, 16},
        {"first start, SDK never ready", 0, -1, 15, 16},
        {"later start, SDK ready at once", 1, 0, 3, 4},
        {"later start, SDK never ready", 4, -1, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Relaunch();
        prefs().SetInt(LoadingSceneUI::kEnterGameCountKey, c.earlierStarts);
        sdk_->readyAt = c.sdkReadyAt < 0 ? -1 : Now() + c.sdkReadyAt;
        Open();
        EXPECT_EQ(ui()->enterGameCount(), c.earlierStarts + 1);
        RunUntil(c.switchSecond - 0.5);
        EXPECT_EQ(ui()->timeNeedForLoad(), c.timeNeedForLoad);
        EXPECT_EQ(RunUntilSwitch(), c.switchSecond);
        EXPECT_EQ(SceneManager::Instance().activeSceneName(), "MainScene");
    }
}

TEST_F(LoadingSceneTest, FirstStartShowsTheAppNameAndNoAdvert) {
    Open();
    EXPECT_EQ(Page(view(), "isFirstOpen"), "yes");
    EXPECT_EQ(Page(view(), "platform"), "android");
    EXPECT_EQ(Page(Child("mTextBtnNode"), "tab"), "no");
    auto* name = Child("gText").asTextField();
    ASSERT_NE(name, nullptr);
    // The SDK's app name, not the package's default.
    EXPECT_EQ(name->displayText(), "Whisker Hollow");
    bool reported = false;
    for (const auto& call : sdk_->statics)
        reported = reported || call.eventName == "s_load";
    EXPECT_TRUE(reported);

    EXPECT_EQ(RunUntilSwitch(), 4);
    EXPECT_TRUE(sdk_->adLoads.empty());
    EXPECT_TRUE(sdk_->openAdShownAt.empty());
}

TEST_F(LoadingSceneTest, LaterStartsPreloadTheOpenAdvertAndShowItAtTheSwitch) {
    prefs().SetInt(LoadingSceneUI::kEnterGameCountKey, 1);
    Open();
    // Preloaded while the screen starts, before any frame.
    EXPECT_EQ(sdk_->adLoads, std::vector<int>{AdPointId::OPEN_AD.position});
    EXPECT_EQ(Page(view(), "isFirstOpen"), "no");
    RunUntil(3.9);
    EXPECT_TRUE(sdk_->openAdShownAt.empty());

    // The frame that switches shows the advert and fills the bar; the main scene follows.
    while (!ui()->switchSceneFinish() && Now() - openedAt_ < 10)
        RunFrame(1.0 / 60);
    ASSERT_EQ(sdk_->openAdShownAt.size(), 1u);
    EXPECT_EQ(static_cast<int>(std::floor(sdk_->openAdShownAt[0] - openedAt_)), 4);
    EXPECT_FLOAT_EQ(Child("m_proBar").asProgress()->value(), 100.0f);
    EXPECT_LT(mainStartedAt_, 0);
    EXPECT_EQ(RunUntilSwitch(), 4);
    EXPECT_EQ(sdk_->openAdShownAt.size(), 1u);
}

TEST_F(LoadingSceneTest, RemovedTickAsksAtTheCheckAndYesEnters) {
    prefs().SetInt(LoadingSceneUI::kEnterGameCountKey, 1);
    Open();
    RunSeconds(0.5);
    Tap(Child("mTextBtnNode.m_btn"));
    EXPECT_FALSE(ui()->agreeTicked());
    EXPECT_EQ(Page(Child("mTextBtnNode.m_btn"), "state"), "no");

    // Second 2 is too early to switch, so nothing asks yet.
    RunUntil(3.9);
    EXPECT_EQ(privacyDialog(), nullptr);
    RunUntil(4.1);
    ASSERT_NE(privacyDialog(), nullptr);
    EXPECT_EQ(Master::SDialogManager::instance().openDialogNames(),
              std::vector<std::string>{"LoadingPrivacyDialog"});

    TapInDialog("m_btnYes");
    EXPECT_TRUE(ui()->agreeTicked());
    EXPECT_EQ(Page(Child("mTextBtnNode"), "tab"), "yes");
    EXPECT_GE(RunUntilSwitch(), 4);
    EXPECT_EQ(prefs().GetInt(LoadingSceneUI::kEnterAgreeKey), 1);
}

TEST_F(LoadingSceneTest, DecliningOnTheDesktopKeepsTheScreenAndAsksAgain) {
    Open();
    RunSeconds(0.5);
    Tap(Child("mTextBtnNode.m_btn"));
    RunUntil(4.1);
    ASSERT_NE(privacyDialog(), nullptr);

    TapInDialog("m_btnNo");
    RunSeconds(0.5);
    EXPECT_EQ(privacyDialog(), nullptr);
    EXPECT_EQ(SceneManager::Instance().activeSceneName(), "LoadingScene");
    // The next check asks again; nothing was agreed to and nothing switches.
    RunUntil(6.1);
    EXPECT_NE(privacyDialog(), nullptr);
    EXPECT_EQ(RunUntilSwitch(20), -1);
    EXPECT_FALSE(prefs().HasKey(LoadingSceneUI::kEnterAgreeKey));
    EXPECT_FALSE(ui()->hasSwitchScene());
}

TEST_F(LoadingSceneTest, TickPutBackHidesTheAgreementAndEntersOnTime) {
    Open();
    RunSeconds(0.5);
    Tap(Child("mTextBtnNode.m_btn"));
    RunSeconds(0.5);
    Tap(Child("mTextBtnNode.m_btn"));
    EXPECT_TRUE(ui()->agreeTicked());
    EXPECT_EQ(Page(Child("mTextBtnNode"), "tab"), "yes");
    EXPECT_FALSE(Child("mTextBtnNode.m_btn").visible());
    EXPECT_EQ(RunUntilSwitch(), 4);
    EXPECT_EQ(privacyDialog(), nullptr);
}

TEST_F(LoadingSceneTest, AgreementOnceHidesTheAgreementLineForGood) {
    Open();
    EXPECT_EQ(RunUntilSwitch(), 4);
    for (int launch = 2; launch <= 3; ++launch) {
        SCOPED_TRACE(launch);
        Relaunch();
        Open();
        EXPECT_EQ(Page(Child("mTextBtnNode"), "tab"), "yes");
        EXPECT_FALSE(Child("mTextBtnNode.m_btn").visible());
        EXPECT_EQ(RunUntilSwitch(), 4);
    }
}

TEST_F(LoadingSceneTest, StartCountAndAgreementAreWrittenAtOnce) {
    Open();
    // The app ends before a single frame: the start still counts.
    Relaunch();
    EXPECT_EQ(prefs().GetInt(LoadingSceneUI::kEnterGameCountKey), 1);
    EXPECT_FALSE(prefs().HasKey(LoadingSceneUI::kEnterAgreeKey));
    Open();
    EXPECT_EQ(RunUntilSwitch(), 4);
    Relaunch();
    EXPECT_EQ(prefs().GetInt(LoadingSceneUI::kEnterGameCountKey), 2);
    EXPECT_EQ(prefs().GetInt(LoadingSceneUI::kEnterAgreeKey), 1);
}

// A stored count out of range (edited, or two billion starts) is a later start that counts on
// without overflowing.
TEST_F(LoadingSceneTest, StartCountOutOfRangeNeverOverflows) {
    const std::pair<int, int> cases[] = {{INT_MAX, INT_MAX}, {INT_MAX - 1, INT_MAX}, {-5, 1}};
    for (const auto& [stored, counted] : cases) {
        SCOPED_TRACE(stored);
        Relaunch();
        prefs().SetInt(LoadingSceneUI::kEnterGameCountKey, stored);
        Open();
        EXPECT_EQ(ui()->enterGameCount(), counted);
        EXPECT_EQ(prefs().GetInt(LoadingSceneUI::kEnterGameCountKey), counted);
    }
}

// The meadow's flowers stay behind every line of the screen and apart from it: the texts and
// the agreement box are drawn after them and cover none of them, on the design's screen and
// on screens of other shapes, on the first start and on later ones.
TEST_F(LoadingSceneTest, FlowersStayBehindAndApartFromTheTexts) {
    struct Shown {
        const Toolkit::GObject* object;
        std::string where;
        bool line;  // a text, or part of the agreement box
    };
    // Everything shown, in the order it is drawn.
    std::function<void(Toolkit::GObject&, const std::string&, bool, std::vector<Shown>&)> collect =
        [&collect](Toolkit::GObject& o, const std::string& where, bool inBox,
                   std::vector<Shown>& out) {
            if (!o.internalVisible() || o.alpha() <= 0) return;
            const std::string at = where + "/" + o.name();
            inBox = inBox || o.name() == "mTextBtnNode";
            out.push_back({&o, at, inBox || o.asTextField() != nullptr});
            if (Toolkit::GComponent* com = o.asCom())
                for (int i = 0; i < com->numChildren(); ++i)
                    collect(*com->GetChildAt(i), at, inBox, out);
        };
    auto rect = [](const Toolkit::GObject& o) {
        return o.TransformRect({0, 0, o.width(), o.height()}, nullptr);
    };
    auto apart = [](const Platform::FRect& a, const Platform::FRect& b) {
        return a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
    };

    for (const auto& [w, h] :
         {std::pair{720, 1280}, std::pair{540, 960}, std::pair{1280, 800}, std::pair{720, 1560}}) {
        for (int earlierStarts : {0, 1}) {
            SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h) + ", earlier starts " +
                         std::to_string(earlierStarts));
            Relaunch();
            stage_->SetScreenSize(static_cast<float>(w), static_cast<float>(h));
            prefs().SetInt(LoadingSceneUI::kEnterGameCountKey, earlierStarts);
            Open();
            RunSeconds(0.5);
            std::vector<Shown> shown;
            collect(view(), "", false, shown);
            const auto lines =
                std::count_if(shown.begin(), shown.end(), [](const Shown& s) { return s.line; });
            ASSERT_GE(lines, 6) << "app name, slogan, tip, bar and the agreement's texts";
            for (const char* name : {"flowersLeft", "flowersRight"}) {
                const Toolkit::GObject* flowers = view().GetChild(name);
                ASSERT_NE(flowers, nullptr) << name;
                const auto at = std::find_if(shown.begin(), shown.end(),
                                             [&](const Shown& s) { return s.object == flowers; });
                ASSERT_NE(at, shown.end()) << name << " is not shown";
                for (auto it = shown.begin(); it != shown.end(); ++it) {
                    if (!it->line) continue;
                    EXPECT_GT(it - shown.begin(), at - shown.begin())
                        << it->where << " is drawn under " << name;
                    EXPECT_TRUE(apart(rect(*it->object), rect(*flowers)))
                        << it->where << " covers " << name;
                }
            }
        }
    }
}

}  // namespace
