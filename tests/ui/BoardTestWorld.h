/*
 * Runs the merge board against a fake main scene, so that tests can see which dialogs it asks for.
 * The fake finds its buttons and areas in the loaded scene, but turns each dialog request into a
 * string and each click report into a number. SetUp prepares the player, the random source and the
 * packages. A test then calls Open, which fills the save, builds the scene and hands the fake to
 * the board.
 */
#pragma once

#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "economy/CatPresenter.h"
#include "economy/NestPresenter.h"
#include "economy/RewardPresenter.h"
#include "economy/records/NestDataItem.h"
#include "framework/RandomSource.h"
#include "framework/RandomUtil.h"
#include "framework/UiTestWorld.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/UIPackage.h"
#include "shell/Player.h"
#include "support/LowestRandom.h"
#include "ui/BoardLevels.h"
#include "ui/BoardScene.h"
#include "ui/BoardWorld.h"
#include "ui/MergeLayer.h"
#include "ui/NestNode.h"

namespace Mewvale::Testing {

// The main scene as the board sees it, built from the game's package, recording dialogs.
class FakeBoardScene final : public GameUi::BoardScene {
  public:
    explicit FakeBoardScene(Toolkit::GComponent& scene) : scene_(scene) {}
    Toolkit::GObject* recycleArea() override { return scene_.GetChild("recycleArea"); }
    Toolkit::GObject* quickBuyButton() override { return scene_.GetChild("quickBuyBtn"); }
    // Closes at once: onClosed runs inside this call, so whatever waits for the dialog goes on
    // without a further step. The other dialogs with a Closed parameter drop it, so their callback
    // does not run.
    void OpenObtainNestDialog(int nestId, Closed onClosed) override {
        dialogs.push_back("ObtainNest" + std::to_string(nestId));
        if (onClosed) onClosed();
    }
    void OpenUnlockCatDialog(int catId, Closed) override {
        dialogs.push_back("UnlockCat" + std::to_string(catId));
    }
    void OpenGuideDialog(int id) override { dialogs.push_back("Guide" + std::to_string(id)); }
    void OpenEvaluateDialog(int t) override { dialogs.push_back("Evaluate" + std::to_string(t)); }
    void OpenMergeCashDialog(int catId) override {
        dialogs.push_back("MergeCash" + std::to_string(catId));
    }
    void OpenBuyNestDialog(int way) override { dialogs.push_back("BuyNest" + std::to_string(way)); }
    void OpenFreeUpgradeDialog(int nestId, int, Closed) override {
        dialogs.push_back("FreeUpgrade" + std::to_string(nestId));
    }
    // The result tells the caller whether the chip screen came up; a test sets swChipOpens to
    // choose it. The request is recorded in both cases.
    bool OpenSwChipDialog(int prizeId) override {
        dialogs.push_back("SwChip" + std::to_string(prizeId));
        return swChipOpens;
    }
    void ReportClick(int index) override { clicks.push_back(index); }

    std::vector<std::string> dialogs;
    std::vector<int> clicks;
    bool swChipOpens = true;

  private:
    Toolkit::GComponent& scene_;
};

// A started player, the game's packages and the main scene on a 720 x 1280 stage with its
// board bound and initialised.
class BoardTestWorld : public BoardWorld<UiTestWorld> {
  protected:
    void SetUp() override {
        UiTestWorld::SetUp();
        Player::instance().CheckInit();
        RunSeconds(1.1);
        Master::RandomUtil::SetSource(std::make_unique<LowestRandom>());
        stage_->SetScreenSize(720, 1280);
        Toolkit::UIPackage::SetResourceRoot(resourceDir_);
        for (const char* name : {"common", "cat", "effect", "main"})
            Toolkit::UIPackage::AddPackage(name);
        GameUi::MergeLayer::BindResources();
    }

    void TearDown() override {
        // The fake refers to the component that root_ holds, so it goes before the base class
        // tears down the stage.
        scene_.reset();
        UiTestWorld::TearDown();
    }

    // Unlocks nests 0..count-1 with the given levels (0 = empty), then builds the scene.
    void Open(const std::vector<int>& levels) {
        // The save is filled before the scene exists, so that Init finds the nests already in
        // place.
        SetBoardLevels(levels);
        auto object = Toolkit::UIPackage::CreateObjectFromURL("ui://main/MainScene");
        root_ = std::dynamic_pointer_cast<Toolkit::GComponent>(object);
        ASSERT_TRUE(root_);
        stage_->AddChild(root_);
        layer_ = dynamic_cast<GameUi::MergeLayer*>(root_->GetChild("mergeLayer"));
        ASSERT_NE(layer_, nullptr);
        // A second Open replaces the fake, so dialogs and clicks start empty again. The old board
        // was given a raw pointer to the old fake, which is why tests that open in a loop dispose
        // root_ first.
        scene_ = std::make_unique<FakeBoardScene>(*root_);
        layer_->Init(scene_.get());
        RunFrame(0.016);
    }

    GameUi::MergeLayer* board() const override { return layer_; }

    std::shared_ptr<Toolkit::GComponent> root_;
    // Not owned: it points into the tree that root_ keeps alive, and each Open sets it anew.
    GameUi::MergeLayer* layer_ = nullptr;
    std::unique_ptr<FakeBoardScene> scene_;
};

}  // namespace Mewvale::Testing
