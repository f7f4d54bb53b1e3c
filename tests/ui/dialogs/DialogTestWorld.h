#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/SDialog.h"
#include "framework/SDialogManager.h"
#include "framework/UiTestWorld.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/UIPackage.h"
#include "sdk/AdPointId.h"
#include "sdk/AdPresenter.h"
#include "sdk/FakeSdk.h"
#include "sdk/GameSdkData.h"
#include "sdk/SdkMgr.h"
#include "shell/Player.h"

namespace Mewvale::Testing {

// The desktop stub recording the ad pages reported to it as well.
class DialogSdk final : public FakeSdk {
  public:
    void AdPageShow(int position, const Sdk::SdkStaticsBean*) override {
        pageShows.push_back(position);
    }
    void AdPageClick(int position, const Sdk::SdkStaticsBean*) override {
        pageClicks.push_back(position);
    }
    std::vector<int> pageShows;
    std::vector<int> pageClicks;
};

// A started player over the recording stub, the game's packages and a 720 x 1280 stage on
// which the dialogs open for real.
class DialogTestWorld : public UiTestWorld {
  protected:
    void SetUp() override {
        UiTestWorld::SetUp();
        auto sdk = std::make_unique<DialogSdk>();
        sdk_ = sdk.get();
        Sdk::SdkMgr::Instance().SetImplementation(std::move(sdk));
        Player::instance().CheckInit();
        RunSeconds(1.1);
        stage_->SetScreenSize(720, 1280);
        Toolkit::UIPackage::SetResourceRoot(resourceDir_);
        for (const char* name : {"common", "cat", "effect", "main"})
            Toolkit::UIPackage::AddPackage(name);
    }

    // Opens the dialog and lets its opening animation end, so it takes touches.
    template <class T, class... Args>
    T& Open(Args&&... args) {
        std::shared_ptr<T> dialog;
        if constexpr (sizeof...(Args) == 0)
            dialog = Master::SDialogManager::instance().OpenDialog<T>();
        else
            dialog = Master::SDialogManager::instance().OpenDialog<T>(std::forward<Args>(args)...);
        RunSeconds(0.5);
        return *dialog;
    }
    template <class T>
    static bool IsOpen() {
        return Master::SDialogManager::instance().HasDialog<T>();
    }

    // Taps the dialog's child at the dotted path; the child must be on show.
    void TapChild(const Master::SDialog& dialog, std::string_view path) {
        auto* child = dialog.contentPane()->GetChildByPath(path);
        ASSERT_NE(child, nullptr) << path;
        ASSERT_TRUE(child->onStage() && child->internalVisible()) << path << " is not on show";
        Tap(*child);
    }

    // The text the child at the dotted path shows, template variables replaced.
    static std::string Shown(const Master::SDialog& dialog, std::string_view path) {
        auto* child = dialog.contentPane()->GetChildByPath(path);
        if (!child) return "(missing)";
        if (auto* text = dynamic_cast<Toolkit::GTextField*>(child)) return text->displayText();
        return child->text();
    }

    // Lets a closing animation end, so the dialog's exit has run.
    void FinishClosing() { RunSeconds(0.4); }

    static void ShowRealMoney(bool show) {
        Sdk::GameSdkData data = Player::gameSdkData();
        data.openMoney = show;
        Player::UpdateGameSDKData(data);
    }

    // A video of the placement finished, as the SDK would announce it.
    static void FinishVideo(const AdPointId& point) { Player::ad().OnVideoAdFinish(point); }
    static int VideosOf(const AdPointId& point) {
        return Player::ad().GetTotalCount(Presenter::AdPresenter::GetSaveKey(point));
    }

    // The parameters of the statistics events of that name, in order.
    std::vector<std::string> Statics(const std::string& eventName) const {
        std::vector<std::string> params;
        for (const auto& call : sdk_->statics)
            if (call.eventName == eventName) params.push_back(call.params);
        return params;
    }

    DialogSdk* sdk_ = nullptr;
};

}  // namespace Mewvale::Testing
