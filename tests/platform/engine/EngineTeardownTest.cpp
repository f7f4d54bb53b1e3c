#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "support/TestWorld.h"

namespace {

using Platform::Engine;

class EngineTeardownTest : public Mewvale::Testing::TestWorld {};

TEST_F(EngineTeardownTest, TeardownsRunLatestFirstWhenTheRunEnds) {
    std::vector<std::string> order;
    Engine::AtTeardown([&order] { order.push_back("first"); });
    Engine::AtTeardown([&order] { order.push_back("second"); });
    EXPECT_TRUE(order.empty());
    Restart();
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
    // The next run starts with an empty list.
    Restart();
    EXPECT_EQ(order.size(), 2u);
}

// A teardown may make something on first use again (a manager reached while another one goes);
// that one ends with the run too instead of living on into the next.
TEST_F(EngineTeardownTest, WhatATeardownMakesAgainEndsWithTheSameRun) {
    static std::unique_ptr<int> made;
    auto make = [] {
        if (made) return;
        made = std::make_unique<int>(1);
        Engine::AtTeardown([] { made.reset(); });
    };
    make();
    Engine::AtTeardown(make);
    Restart();
    EXPECT_EQ(made, nullptr);
}

TEST_F(EngineTeardownTest, RegisteringWithoutARunningAppIsAnError) {
    DestroyWorld();
    EXPECT_THROW(Engine::AtTeardown([] {}), std::logic_error);
    CreateWorld(kStartTime);
}

}  // namespace
