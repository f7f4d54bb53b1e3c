#include <gtest/gtest.h>

#include "ToolkitFixture.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/GMovieClip.h"
#include "platform/toolkit/ScrollPane.h"
#include "platform/toolkit/UIPackage.h"

namespace Mewvale::Testing {
namespace {

using namespace Toolkit;

using RenderTest = ToolkitTest;

TEST_F(RenderTest, QuadsCarryTransformAlphaAndGrayedTint) {
    auto parent = std::make_shared<GComponent>();
    parent->SetXY(100, 50);
    parent->SetAlpha(0.5f);
    auto box = std::make_shared<GGraph>();
    box->DrawRect(10, 20, 0, {}, {200, 100, 50, 255});
    box->SetXY(5, 5);
    parent->AddChild(box);
    root_->AddChild(parent);
    renderer_.BeginFrame({});
    root_->Draw();
    ASSERT_EQ(renderer_.quads.size(), 1u);
    const auto& q = renderer_.quads[0];
    EXPECT_FLOAT_EQ(q.corners[0].x, 105);
    EXPECT_FLOAT_EQ(q.corners[2].y, 75);
    EXPECT_EQ(q.color.r, 200);
    EXPECT_EQ(q.color.a, 128);

    parent->SetGrayed(true);
    renderer_.BeginFrame({});
    root_->Draw();
    EXPECT_EQ(renderer_.quads[0].color.r, renderer_.quads[0].color.g);

    box->SetVisible(false);
    renderer_.BeginFrame({});
    root_->Draw();
    EXPECT_TRUE(renderer_.quads.empty());
}

TEST_F(RenderTest, NineSliceKeepsCornersAndTexturesLoadOnce) {
    GObjectPtr bg = UIPackage::CreateObjectFromURL("ui://demo/panelBg");
    bg->SetSize(300, 200);
    root_->AddChild(bg);
    renderer_.BeginFrame({});
    root_->Draw();
    root_->Draw();
    ASSERT_EQ(renderer_.quads.size(), 18u);
    const auto& corner = renderer_.quads[0];
    EXPECT_FLOAT_EQ(corner.source.w, 10);
    EXPECT_FLOAT_EQ(corner.corners[2].x, 10);
    const auto& centre = renderer_.quads[4];
    EXPECT_FLOAT_EQ(centre.source.w, 80);
    EXPECT_FLOAT_EQ(centre.corners[1].x - centre.corners[0].x, 280);
    EXPECT_EQ(renderer_.loads.size(), 1u);
    EXPECT_NE(renderer_.loads[0].find("ui/demo/panel.png"), std::string::npos);
}

TEST_F(RenderTest, ScrolledListsClipAndShiftTheirItems) {
    GObjectPtr main = UIPackage::CreateObject("demo", "Main");
    root_->AddChild(main);
    GList& list = *main->asCom()->GetChild("list")->asList();
    list.SetNumItems(10);
    root_->Update(0);
    list.scrollPane()->SetPosY(100);
    renderer_.BeginFrame({});
    renderer_.clipLog.clear();
    root_->Draw();
    ASSERT_FALSE(renderer_.clipLog.empty());
    EXPECT_FLOAT_EQ(renderer_.clipLog[0].y, 800);
    EXPECT_FLOAT_EQ(renderer_.clipLog[0].h, 200);
    EXPECT_TRUE(renderer_.clips.empty());
    EXPECT_FLOAT_EQ(list.GetChildAt(2)->LocalToGlobal({0, 0}).y, 800 + 140 - 100);
}

TEST_F(RenderTest, MovieClipsStepThroughTheirFramesAndEnd) {
    GObjectPtr object = UIPackage::CreateObject("demo", "bomb");
    GMovieClip& clip = *object->asMovieClip();
    root_->AddChild(object);
    int ends = 0;
    clip.On(EventType::PlayEnd, [&](EventContext&) { ++ends; });
    EXPECT_EQ(clip.frame(), 0);
    root_->Update(0.15f);
    EXPECT_EQ(clip.frame(), 1);
    root_->Update(0.1f);
    EXPECT_EQ(clip.frame(), 2);
    root_->Update(0.1f);  // the last frame lasts 0.2 s
    EXPECT_EQ(ends, 0);
    root_->Update(0.1f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(clip.playing());
    EXPECT_EQ(clip.frame(), 2);
    clip.SetPlaySettings(0, 1, 2, 0);  // frames 0-1 twice, then rest on 0
    root_->Update(0.45f);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(clip.frame(), 0);
    renderer_.BeginFrame({});
    root_->Draw();
    ASSERT_EQ(renderer_.quads.size(), 1u);
    ASSERT_NE(renderer_.quads[0].texture, nullptr);
    const auto* texture = static_cast<const FakeTexture*>(renderer_.quads[0].texture);
    EXPECT_NE(texture->name.find("bomb1.png"), std::string::npos);
}

}  // namespace
}  // namespace Mewvale::Testing
