/*
 * Runs the scene manager through the test world's frames and compares the exact order of what
 * happened. Load steps and scenes append lines to one shared journal; a test registers scenes,
 * asks for a load, then steps frame by frame and compares the lines written in that frame. The
 * manager is reached through its static instance and ends with the world, so a restart must leave
 * neither scenes nor definitions behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/World.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "support/TestWorld.h"

namespace {

using Platform::SceneManager;

// What the scenes and load steps did, in order.
using Journal = std::vector<std::string>;

// Writes its creation, updates and destruction into a journal it holds by reference, so the
// journal has to outlive the scene.
class JournalScene final : public Platform::Scene {
  public:
    JournalScene(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {
        journal_.push_back("create " + name_);
    }
    ~JournalScene() override { journal_.push_back("destroy " + name_); }
    void Update(float dt) override {
        // Whole milliseconds keep the text free of float digits: a frame of 0.1 s gives "update
        // Main 100".
        journal_.push_back("update " + name_ + " " + std::to_string(static_cast<int>(dt * 1000)));
        if (onUpdate) onUpdate();
    }
    // Optional hook, run after the update line is written; it lets a test act from inside Update.
    std::function<void()> onUpdate;

  private:
    std::string name_;
    Journal& journal_;
};

class SceneManagerTest : public Mewvale::Testing::TestWorld {
  protected:
    // A scene with `steps` load steps; each step and the scene write to the journal.
    void Define(const std::string& name, int steps) {
        SceneManager::Definition definition;
        for (int i = 1; i <= steps; ++i)
            definition.loadSteps.push_back(
                [this, name, i] { journal_.push_back("step " + name + " " + std::to_string(i)); });
        // Runs when the scene is activated, long after Define has returned, so the name is
        // captured by value.
        definition.create = [this, name] {
            auto scene = std::make_unique<JournalScene>(name, journal_);
            // The manager gets the ownership; this pointer dangles as soon as the scene is
            // destroyed.
            last_ = scene.get();
            return scene;
        };
        SceneManager::Instance().Register(name, std::move(definition));
    }
    // One frame of 0.1 s; returns what it wrote.
    Journal Frame() {
        // Dropping the earlier lines first means a comparison sees this frame alone.
        journal_.clear();
        RunFrame(0.1);
        return journal_;
    }

    Journal journal_;
    JournalScene* last_ = nullptr;
};

TEST_F(SceneManagerTest, LoadsStepByStepHoldsActivationThenReplacesTheOldScene) {
    Define("Loading", 0);
    Define("Main", 3);
    auto& scenes = SceneManager::Instance();
    // The synchronous load makes the scene active before it returns, with no frame in between.
    ASSERT_TRUE(scenes.LoadScene("Loading"));
    EXPECT_EQ(scenes.activeSceneName(), "Loading");

    auto load = scenes.LoadSceneAsync("Main");
    ASSERT_NE(load, nullptr);
    // Set before the first frame, so finishing the last step cannot activate the scene.
    load->SetAllowSceneActivation(false);
    EXPECT_FLOAT_EQ(load->progress(), 0.0f);

    // One step per frame; the old scene keeps running meanwhile.
    EXPECT_EQ(Frame(), (Journal{"step Main 1", "update Loading 100"}));
    EXPECT_FLOAT_EQ(load->progress(), 0.3f);
    EXPECT_EQ(Frame(), (Journal{"step Main 2", "update Loading 100"}));
    EXPECT_EQ(Frame(), (Journal{"step Main 3", "update Loading 100"}));
    // With the steps done, progress stops at kReady; it reaches 1 with the activation.
    EXPECT_FLOAT_EQ(load->progress(), Platform::SceneLoad::kReady);

    // Held: ready, but nothing activates.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Frame(), (Journal{"update Loading 100"}));
    EXPECT_FALSE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), Platform::SceneLoad::kReady);

    // Allowed: the next frame ends the old scene before the new one is made, then only the
    // new one is updated.
    load->SetAllowSceneActivation(true);
    EXPECT_EQ(Frame(), (Journal{"destroy Loading", "create Main", "update Main 100"}));
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(scenes.activeSceneName(), "Main");
    EXPECT_FALSE(scenes.loading());
    EXPECT_EQ(Frame(), (Journal{"update Main 100"}));
}

TEST_F(SceneManagerTest, ActivationAllowedFromTheStartFollowsTheLastStep) {
    Define("Main", 2);
    auto load = SceneManager::Instance().LoadSceneAsync("Main");
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(Frame(), (Journal{"step Main 1"}));
    EXPECT_EQ(Frame(), (Journal{"step Main 2"}));
    // Activation takes a frame after the last step, so two steps need three frames. The new scene
    // gets its first update in the frame that creates it.
    EXPECT_EQ(Frame(), (Journal{"create Main", "update Main 100"}));
}

TEST_F(SceneManagerTest, UnknownScenesAndASecondLoadAreRefusedWithAnError) {
    Define("Main", 1);
    auto& scenes = SceneManager::Instance();
    EXPECT_FALSE(scenes.LoadScene("Nowhere"));
    EXPECT_EQ(scenes.LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(HasLogLine("no scene 'Nowhere'"));

    auto load = scenes.LoadSceneAsync("Main");
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(scenes.LoadSceneAsync("Main"), nullptr);
    EXPECT_TRUE(HasLogLine("while 'Main' is loading"));
    // The first load is unharmed.
    Frame();
    // The frame before ran the single step; this one activates the scene.
    Frame();
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(scenes.activeSceneName(), "Main");
}

TEST_F(SceneManagerTest, ASceneEndedFromItsOwnUpdateGoesWhenTheUpdateReturns) {
    Define("Main", 0);
    auto& scenes = SceneManager::Instance();
    scenes.LoadScene("Main");
    ASSERT_NE(last_, nullptr);
    // Destroying the scene at once would free the object and the very function that is running, so
    // the end is put off until Update has returned.
    last_->onUpdate = [this, &scenes] {
        scenes.UnloadAll();
        journal_.push_back("still inside");
    };
    EXPECT_EQ(Frame(), (Journal{"update Main 100", "still inside", "destroy Main"}));
    EXPECT_EQ(scenes.activeScene(), nullptr);
    EXPECT_EQ(scenes.activeSceneName(), "");
    EXPECT_EQ(Frame(), Journal{});
}

TEST_F(SceneManagerTest, TheWorldsTeardownEndsTheSceneAndTheManager) {
    Define("Main", 2);
    auto& scenes = SceneManager::Instance();
    scenes.LoadScene("Main");
    // A load still pending is dropped too: it never activates.
    Define("Next", 1);
    // No frame runs before the restart, so the step of "Next" must not show up in the journal.
    auto load = scenes.LoadSceneAsync("Next");
    journal_.clear();
    Restart();
    EXPECT_EQ(journal_, (Journal{"destroy Main"}));
    // Current() reports a missing manager as null, whereas Instance() below gives a fresh one.
    EXPECT_EQ(SceneManager::Current(), nullptr);
    // The test's own handle stays usable after the manager is gone.
    EXPECT_FALSE(load->isDone());
    // The next world starts without scenes; its frames run none of the old ones.
    journal_.clear();
    RunFrame(0.1);
    EXPECT_EQ(journal_, Journal{});
    EXPECT_EQ(SceneManager::Instance().activeScene(), nullptr);
    EXPECT_FALSE(SceneManager::Instance().HasScene("Main"));
}

}  // namespace
