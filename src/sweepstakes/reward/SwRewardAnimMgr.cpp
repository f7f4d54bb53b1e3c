/*
 * Plays the animation of chips being received, built from independent tweens that all start
 * together. Both the global and the main-screen entry point work out a Places record in the right
 * coordinate spaces and hand it to Play, which slides the banner, counts its title up and launches
 * the "+" text and the flying chips. No animation state is kept in the class, so the timings line
 * up only through the constants and delays below. The chips must already be in the prize's count
 * when Play runs, because it subtracts the reward to get the old number.
 */
#include "sweepstakes/reward/SwRewardAnimMgr.h"

#include <string>

#include "framework/LanguageMgr.h"
#include "framework/Util.h"
#include "framework/tw.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/UIPackage.h"
#include "sweepstakes/SwMgr.h"
#include "sweepstakes/com/SwFormat.h"
#include "sweepstakes/com/SwSingleton.h"
#include "sweepstakes/com/SwUtil.h"

namespace Real::reward {

namespace {
namespace tw = Master::tw;
using Platform::Ease;
using Toolkit::GComponent;
using Toolkit::GObject;

constexpr float kSlideTime = 0.5f;
constexpr float kBannerStay = 1.0f;
constexpr float kBannerGone = 3.0f;
constexpr float kMargin = 50;

std::shared_ptr<GComponent> Create(const char* url) {
    auto object = Toolkit::UIPackage::CreateObjectFromURL(url);
    // The cast also yields null for an object that is not a component, so callers check one result
    // for both kinds of failure.
    auto com = std::dynamic_pointer_cast<GComponent>(object);
    if (!com) Master::Util::LogErrorLine(std::string("SwRewardAnimMgr: cannot create ") + url);
    return com;
}

// The prize and its chip picture on an item holding "icon" and "iconChip".
void ShowPrize(GComponent* item, const data::PrizeInfoBean& info) {
    if (!item) return;
    if (auto* icon = item->GetChild("icon")) icon->SetIcon(info.iconUrl);
    if (auto* chip = item->GetChild("iconChip")) chip->SetIcon(info.chipIconUrl);
}

}  // namespace

SwRewardAnimMgr& SwRewardAnimMgr::Instance() {
    return com::SwSingleton<SwRewardAnimMgr>::Instance();
}

void SwRewardAnimMgr::ShowSwRewardFlyAnim(const data::PrizeRewardBean& bean) {
    Toolkit::GRoot* root = Toolkit::GRoot::instance();
    if (!root) return;
    auto banner = Create(BannerUrl);
    if (!banner) return;
    Master::Util::LogDebug("SwRewardAnimMgr",
                           "ShowSwRewardFlyAnim prizeId=" + std::to_string(bean.prizeId),
                           "amount=" + com::SwFormat::Count(bean.rewardCount));
    root->AddChild(banner);
    Master::LanguageMgr::AddObserver(banner.get());
    Places places;
    places.bannerY = kBannerY;
    places.bannerShowX = 0;
    places.textXY = kFlyTextXY;
    places.chipFrom = {root->width() / 2, root->height() / 2};
    places.chipTo = kChipTargetXY;
    places.removeBanner = true;
    Play(bean, *banner, *root, places);
}

void SwRewardAnimMgr::ShowFlyText(Platform::Vec2 position, float amount) {
    if (Toolkit::GRoot* root = Toolkit::GRoot::instance()) FlyText(*root, position, amount);
}

void SwRewardAnimMgr::ShowRewardFlyAnimation(const data::PrizeRewardBean& bean,
                                             GComponent& rewardNode, GObject& targetNode,
                                             GComponent& layer) {
    Places places;
    GObject* bannerParent = rewardNode.parent();
    const Platform::Vec2 target = targetNode.TransformPoint({0, 0}, bannerParent);
    places.bannerY = target.y;
    // The stage's left edge expressed in the banner parent's coordinates, so the banner stops at
    // the screen edge even when its parent is shifted.
    places.bannerShowX = (bannerParent ? bannerParent->GlobalToLocal({0, 0}) : Platform::Vec2{}).x;
    const Platform::Vec2 atTarget = targetNode.TransformPoint({0, 0}, &layer);
    places.textXY = {atTarget.x - 30, atTarget.y + 180};
    const Toolkit::GRoot* root = Toolkit::GRoot::instance();
    const Platform::Vec2 centre =
        root ? Platform::Vec2{root->width() / 2, root->height() / 2} : Platform::Vec2{360, 640};
    // Chips are children of the layer, so the stage centre has to be converted; a layer offset
    // from the stage would otherwise start them off centre.
    places.chipFrom = layer.GlobalToLocal(centre);
    const GComponent* targetCom = targetNode.asCom();
    const GObject* iconNode = targetCom ? targetCom->GetChild("iconNode") : nullptr;
    const GObject& to = iconNode ? *iconNode : targetNode;
    // Aims at the middle of the icon, or of the whole target when it has no "iconNode".
    places.chipTo = to.TransformPoint({to.width() / 2, to.height() / 2}, &layer);
    Play(bean, rewardNode, layer, places);
}

void SwRewardAnimMgr::Play(const data::PrizeRewardBean& bean, GComponent& banner, GComponent& layer,
                           const Places& places) {
    com::SwUtil::PlayPackageSound(SwMgr::UiPkgName, Sound);
    const data::PrizeInfoBean info = SwMgr::instance().GetPrizeInfoById(bean.prizeId);

    if (auto* iconNode = banner.GetChild("iconNode"); iconNode && iconNode->asCom()) {
        if (auto* loader = iconNode->asCom()->GetChild("loader"); loader && loader->asLoader())
            ShowPrize(loader->asLoader()->component(), info);
    }
    // Fully off the left side with a margin: a banner 400 wide starts and ends at -450.
    const float outX = -kMargin - banner.width();
    // The main screen reuses its banner, so a slide still running from an earlier award would
    // fight the new one over the position.
    tw::StopAllTween(banner);
    banner.SetXY(outX, places.bannerY);
    std::vector<tw::TWActionPtr> slide{
        tw::MoveTo(kSlideTime, places.bannerShowX, places.bannerY, Ease::OutQuart),
        tw::Delay(kBannerStay), tw::MoveTo(kSlideTime, outX, places.bannerY)};
    if (places.removeBanner) {
        // Runs only for the banner created for this one show: 0.5 + 1 + 0.5 + 3 puts its removal 5
        // s after the start.
        slide.push_back(tw::Delay(kBannerGone));
        slide.push_back(tw::RemoveSelf());
    }
    tw::RunTween(banner, tw::Sequence(std::move(slide)));

    if (GObject* title = banner.GetChild("title")) {
        tw::StopAllTween(*title);
        // Stopping the old tween may have left the title in mid-pop, so the scale is put back
        // before the new run.
        title->SetScale(1, 1);
        // Starts from the count before the award: with 12 chips now and 5 just received it shows
        // 7, then changes to the current count after 1 s, with a short pop.
        title->SetText(com::SwFormat::Count(info.curCount - bean.rewardCount));
        title->SetPivot(0.5f, 0.5f);
        const std::string after = info.curCountStr;
        // The title can be destroyed before the delay is over, so the callback holds it weakly and
        // does nothing if it is gone.
        std::weak_ptr<GObject> weak = title->weak_from_this();
        tw::RunTween(*title, tw::Sequence(tw::Delay(kBannerStay), tw::Callback([weak, after] {
                                              if (auto t = weak.lock()) t->SetText(after);
                                          }),
                                          tw::ScaleTo(0.2f, 1.5f, Ease::OutBounce),
                                          tw::ScaleTo(0.2f, 1.0f)));
    }

    FlyText(layer, places.textXY, bean.rewardCount);
    FlyChips(layer, info, places.chipFrom, places.chipTo);
}

void SwRewardAnimMgr::FlyText(GComponent& layer, Platform::Vec2 position, float amount) {
    auto word = Create(FloatWordUrl);
    if (!word) return;
    if (GObject* title = word->GetChild("title"))
        title->SetText("+" + com::SwFormat::Count(amount));
    word->SetTouchable(false);
    layer.AddChild(word);
    word->SetXY(position.x, position.y);
    // Rises 50, rests, then rises 100 more and is removed at 0.5 + 0.2 + 0.2 = 0.9 s. The fade
    // below runs beside it from 0.7 to 0.85 s, so the word is invisible before it goes; change the
    // two together.
    tw::RunTween(*word, tw::Sequence(tw::MoveBy(0.5f, 0, -50, Ease::OutSine), tw::Delay(0.2f),
                                     tw::MoveBy(0.2f, 0, -100, Ease::InSine), tw::RemoveSelf()));
    tw::RunTween(*word, tw::Sequence(tw::Delay(0.7f), tw::AlphaTo(0.15f, 0)));
}

void SwRewardAnimMgr::FlyChips(GComponent& layer, const data::PrizeInfoBean& info,
                               Platform::Vec2 from, Platform::Vec2 to) {
    for (int i = 0; i < kChipCount; ++i) {
        auto chip = Create(PrizeChipUrl);
        // Every chip uses the same URL, so one failure ends the loop instead of logging the same
        // error for each chip.
        if (!chip) return;
        ShowPrize(chip.get(), info);
        chip->SetTouchable(false);
        layer.AddChild(chip);
        // The centre is pivot and anchor at once, so from and to place the chip's middle and
        // scaling does not shift it.
        chip->SetPivot(0.5f, 0.5f, true);
        chip->SetXY(from.x, from.y);
        chip->SetScale(3, 3);
        // All chips share one path and one flight time; only the wait after landing differs, by
        // 0.01 s each. Chip 0 starts growing at 1.00 s, while chip 9 starts at 1.09 s, fades from
        // 1.19 s and is removed at 1.39 s.
        const float stay = 1.0f + static_cast<float>(i) * 0.01f;
        tw::RunTween(*chip, tw::MoveTo(1.0f, to, Ease::OutQuart));
        tw::RunTween(*chip,
                     tw::Sequence(tw::ScaleTo(1.0f, 1.0f, Ease::OutQuart), tw::Delay(stay - 1.0f),
                                  tw::ScaleTo(0.3f, 3.0f), tw::RemoveSelf()));
        // Gone by the end of the growth.
        tw::RunTween(*chip, tw::Sequence(tw::Delay(stay + 0.1f), tw::AlphaTo(0.2f, 0)));
    }
}

}  // namespace Real::reward
