/*
 * Creates the reward banner, picks its page and lets one tween sequence carry it in, hold it and
 * remove it. The stage, the object and the page are checked before the banner joins the stage, so
 * a failure leaves nothing behind on it.
 */
#include "ui/CommonAnimMgr.h"

#include "framework/LanguageMgr.h"
#include "framework/Util.h"
#include "framework/tw.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/UIPackage.h"

namespace GameUi {

namespace {
namespace tw = Master::tw;
using Platform::Ease;
}  // namespace

void CommonAnimMgr::ShowBigTips(const std::string& type, const std::string& iconUrl,
                                const std::string& titleText) {
    Toolkit::GRoot* root = Toolkit::GRoot::instance();
    if (!root) {
        Master::Util::LogErrorLine("ShowBigTips: no stage");
        return;
    }
    auto object = Toolkit::UIPackage::CreateObjectFromURL(UI_URL);
    Toolkit::GComponent* banner = object ? object->asCom() : nullptr;
    if (!banner) {
        Master::Util::LogErrorLine(std::string("ShowBigTips: cannot create ") + UI_URL);
        return;
    }
    Toolkit::Controller* controller = banner->GetController("type");
    if (!controller || !controller->SetSelectedPage(type)) {
        Master::Util::LogErrorLine("ShowBigTips: no banner page \"" + type + "\"");
        // It has no parent yet that would dispose of it.
        banner->Dispose();
        return;
    }
    root->AddChild(object);
    Master::LanguageMgr::AddObserver(banner);
    banner->SetText(titleText);
    banner->SetIcon(iconUrl);
    banner->SetPivot(0.5f, 0, true);
    // With the pivot as anchor at the top centre, y = -height puts the banner just above the edge:
    // one 120 high starts at -120.
    banner->SetXY(root->width() / 2, -banner->height());
    // It overshoots to 20, settles at 10 and is gone after 1 second in all.
    tw::RunTween(*banner, tw::Sequence(tw::MoveTo(0.3f, banner->x(), 20, Ease::OutQuad),
                                       tw::MoveTo(0.2f, banner->x(), 10), tw::Delay(0.2f),
                                       tw::AlphaTo(0.3f, 0), tw::RemoveSelf()));
}

}  // namespace GameUi
