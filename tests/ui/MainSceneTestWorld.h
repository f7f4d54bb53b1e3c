/*
 * Builds the main scene for tests on top of the dialog world's stage and gives them short ways to
 * read it. SetUp prepares packages and a fixed random source, but no scene exists until a test
 * calls OpenScene, so the accessors that go through the scene must come after it. The scene is
 * built on the world's stage and is therefore dropped before that world in TearDown.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/GamePresenter.h"
#include "economy/NestPresenter.h"
#include "economy/records/NestDataItem.h"
#include "framework/RandomUtil.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/UIPackage.h"
#include "shell/Player.h"
#include "support/LowestRandom.h"
#include "ui/BigTips.h"
#include "ui/BoardLevels.h"
#include "ui/BoardWorld.h"
#include "ui/MainSceneUi.h"
#include "ui/MergeLayer.h"
#include "ui/NestNode.h"
#include "ui/dialogs/DialogTestWorld.h"

namespace Mewvale::Testing {

// The real main scene on a 720 x 1280 stage over a started player and the recording SDK.
class MainSceneTestWorld : public BoardWorld<DialogTestWorld> {
  protected:
    // Past the last guide step: no guide opens.
    static constexpr int kGuideDone = 1008;

    void SetUp() override {
        DialogTestWorld::SetUp();
        // The board's animations end before the next step.
        dragSettle_ = 0.6;
        Toolkit::UIPackage::AddPackage("achievement");
        Toolkit::UIPackage::AddPackage("task");
        Master::RandomUtil::SetSource(std::make_unique<LowestRandom>());
    }

    // The scene holds on to the stage it was built with, so it goes first. Resetting an empty
    // pointer is harmless, which lets a test end, or call Reset, without having opened a scene.
    void TearDown() override {
        scene_.reset();
        DialogTestWorld::TearDown();
    }

    // A fresh world for the next case of a table.
    void Reset() {
        TearDown();
        SetUp();
    }

    static void SetBoard(const std::vector<int>& levels) { SetBoardLevels(levels); }

    // The guide step is stored before the scene is built and started, so no part of the start runs
    // with an older step. One short frame then lets the scene settle.
    void OpenScene(int guideId = kGuideDone) {
        Player::game().guideId(guideId);
        scene_ = std::make_unique<GameUi::MainSceneUi>(*stage_);
        scene_->Start();
        RunFrame(0.016);
    }

    void CloseScene() {
        scene_.reset();
        RunFrame(0.016);
    }

    GameUi::MainSceneUi& scene() { return *scene_; }
    Toolkit::GComponent& view() { return *scene_->view(); }
    Toolkit::GObject* Top(std::string_view path) {
        return view().GetChild("topGroup")->asCom()->GetChildByPath(path);
    }
    Toolkit::GObject* Root(std::string_view name) { return view().GetChild(name); }
    // A missing controller gives a readable marker instead of a null access, so a comparison fails
    // with a clear message.
    static std::string Page(Toolkit::GObject* obj, std::string_view controller) {
        auto* c = obj->asCom()->GetController(controller);
        return c ? std::string(c->selectedPage()) : "<no controller>";
    }

    // The indices of the main screen's click reports, in order.
    std::vector<int> Clicks() const {
        std::vector<int> indices;
        // Each report is cut after the first 8 characters, the length of "eb_key1,", so
        // "eb_key1,12" gives 12. The prefix itself is not compared, and a rest that doesn't start
        // with a number makes stoi throw.
        for (const auto& p : Statics("c_index"))
            indices.push_back(std::stoi(p.substr(std::string("eb_key1,").size())));
        return indices;
    }
    // The newest toast is at the back of the list; with no toast showing the result is an empty
    // string.
    static std::string LastTip() {
        const auto& list = GameUi::BigTips::bigTipsList();
        return list.empty() ? std::string() : list.back()->text();
    }
    static std::vector<std::string> OpenDialogs() {
        return Master::SDialogManager::instance().openDialogNames();
    }

    GameUi::MergeLayer* board() const override { return scene_->mergeLayer(); }

    std::unique_ptr<GameUi::MainSceneUi> scene_;
};

}  // namespace Mewvale::Testing
