/*
 * Makes the label and plays one flight on it. Play resets position, text, scale and alpha first,
 * so a label can be used again in mid-flight.
 */
#include "ui/FlyText.h"

#include "framework/tw.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GLabel.h"
#include "platform/toolkit/UIPackage.h"
#include "ui/NestNode.h"

namespace GameUi {

namespace tw = Master::tw;
using Platform::Ease;

std::shared_ptr<Toolkit::GLabel> FlyText::Create(Toolkit::GComponent& layer) {
    auto label = std::dynamic_pointer_cast<Toolkit::GLabel>(
        Toolkit::UIPackage::CreateObjectFromURL(NestNode::kFlyTextUrl));
    if (!label) return nullptr;
    label->SetPivot(0.5f, 0.5f, true);
    label->SetTouchable(false);
    layer.AddChild(label);
    return label;
}

void FlyText::Play(Toolkit::GLabel& label, Platform::Vec2 point, const std::string& text, End end) {
    // Otherwise the end step of the earlier flight could hide or remove the label during this one.
    tw::StopAllTween(label);
    label.SetXY(point.x, point.y);
    label.SetTitle(text);
    label.SetScale(0, 0);
    label.SetAlpha(0);
    label.SetVisible(true);
    tw::RunTween(label, tw::ScaleTo(0.1f, 1.1f));
    tw::RunTween(label, tw::AlphaTo(0.1f, 1.0f));
    auto last = end == End::Remove ? tw::RemoveSelf(0)
                                   : tw::Callback([&label] { label.SetVisible(false); });
    // Rises 30 and then 25, so it ends 55 above the point after 0.6 seconds.
    tw::RunTween(label, tw::Sequence(tw::MoveBy(0.3f, 0, -30, Ease::OutSine),
                                     tw::MoveBy(0.3f, 0, -25), std::move(last)));
}

}  // namespace GameUi
