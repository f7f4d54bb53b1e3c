/*
 * Builds the gallery component from its package, puts it on the stage and connects its controls to
 * their behaviour. Children are looked up by name through Child while the screen is being built,
 * so a package that lacks one fails with a PackageError then, not at a later tap. Language changes
 * go through SetLanguage, which switches LanguageMgr and then updates what the manager leaves
 * alone. The dialog and the toast live outside the gallery's own tree, so they are opened,
 * replaced and taken down separately.
 */
#include "app/GalleryScreen.h"

#include <algorithm>
#include <string>

#include "app/GalleryDialog.h"
#include "framework/LanguageMgr.h"
#include "framework/SDialogManager.h"
#include "framework/STopUILayer.h"
#include "framework/tw.h"
#include "platform/engine/Log.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GGroup.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/GProgressBar.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/GTextInput.h"
#include "platform/toolkit/PackageError.h"
#include "platform/toolkit/Transition.h"
#include "platform/toolkit/UIPackage.h"

namespace App {
namespace {

constexpr const char* kPackage = "gallery";
// The toast drops from here by kToastDrop as it fades in.
constexpr float kToastTop = 40;
// Added to kToastTop, so the toast comes to rest at y = 64.
constexpr float kToastDrop = 24;

std::shared_ptr<Toolkit::GComponent> Make(std::string_view item) {
    auto object = std::dynamic_pointer_cast<Toolkit::GComponent>(
        Toolkit::UIPackage::CreateObject(kPackage, item));
    // The cast gives null both for a missing object and for one that is not a component, so one
    // test covers both.
    if (object == nullptr) {
        throw Toolkit::PackageError(kPackage, std::string(item), "", "not a component");
    }
    return object;
}

// `as` is a member such as &GObject::asButton, which yields null for an object of another kind.
// The caller gets a reference and needs no null check; it is good only as long as the child lives.
template <class T>
T& Child(Toolkit::GComponent& com, std::string_view path, T* (Toolkit::GObject::*as)()) {
    Toolkit::GObject* object = com.GetChildByPath(path);
    T* typed = object != nullptr ? (object->*as)() : nullptr;
    if (typed == nullptr) {
        throw Toolkit::PackageError(kPackage, com.name(), std::string(path),
                                    "missing or of another kind");
    }
    return *typed;
}

}  // namespace

GalleryScreen::GalleryScreen(Toolkit::GRoot& stage) : stage_(stage) {
    // Must come first: Make creates its objects from this package.
    Toolkit::UIPackage::AddPackage(kPackage);
    root_ = Make("Gallery");
    // The size is taken once, here; nothing in this class follows a later change of the stage.
    root_->SetSize(stage_.width(), stage_.height());
    stage_.AddChild(root_);
    Wire();
    Master::LanguageMgr::AddObserver(root_.get());
    ShowLanguage();
}

GalleryScreen::~GalleryScreen() {
    // The dialog and the toast are not children of root_, so disposing root_ alone would leave
    // them on the screen.
    CloseDialog();
    if (auto toast = toast_.lock()) toast->Dispose();
    root_->Dispose();
}

void GalleryScreen::Wire() {
    Toolkit::GComponent& r = *root_;
    // Tabs select pages of the page switcher, radio buttons the page of "choice".
    Toolkit::Controller* page = r.GetController("page");
    Toolkit::Controller* choice = r.GetController("choice");
    const std::pair<const char*, const char*> tabs[] = {
        {"tabBasics", "basics"}, {"tabControls", "controls"}, {"tabList", "list"}};
    for (const auto& [name, pageName] : tabs) {
        // Ties the button to one page of the controller, so tab and page stay in step without a
        // click handler here.
        Child(r, name, &Toolkit::GObject::asButton).SetRelatedController(page, pageName);
    }
    Child(r, "radioA", &Toolkit::GObject::asButton).SetRelatedController(choice, "a");
    Child(r, "radioB", &Toolkit::GObject::asButton).SetRelatedController(choice, "b");

    auto& langs = Child(r, "langList", &Toolkit::GObject::asList);
    langs.On(
        Toolkit::EventType::ClickItem,
        [this](Toolkit::EventContext& e) {
            // The list's items are named by language code, so the name of the clicked one is the
            // argument.
            if (e.data != nullptr) SetLanguage(e.data->name());
        },
        this);

    auto& progress = Child(r, "progress", &Toolkit::GObject::asProgress);
    Child(r, "fillBtn", &Toolkit::GObject::asButton)
        .OnClick(
            [&progress](Toolkit::EventContext&) {
                // Steps by 20 and starts over once full. With a range of 0 to 100, a press at 90
                // asks for 110, which is cut to 100 below, and the next press goes back to 0.
                float next =
                    progress.value() >= progress.max() ? progress.min() : progress.value() + 20;
                progress.TweenValue(std::min(next, progress.max()), 0.6f);
            },
            this);
    Child(r, "bounceBtn", &Toolkit::GObject::asButton)
        .OnClick(
            [&r](Toolkit::EventContext&) {
                // Looked up at each click: without a "bounce" transition the button does nothing
                // instead of throwing.
                if (Toolkit::Transition* t = r.GetTransition("bounce")) t->Play();
            },
            this);
    auto& stars = Child(r, "stars", &Toolkit::GObject::asGroup);
    auto& groupBtn = Child(r, "groupBtn", &Toolkit::GObject::asButton);
    groupBtn.On(
        Toolkit::EventType::StatusChanged,
        [&stars, &groupBtn](Toolkit::EventContext&) { stars.SetVisible(groupBtn.selected()); },
        this);

    auto& clicks = Child(r, "clicks", &Toolkit::GObject::asTextField);
    Child(r, "pressBtn", &Toolkit::GObject::asButton)
        .OnClick(
            [this, &clicks](Toolkit::EventContext&) {
                // Incremented before it is shown, so the first press reads 1. SetVar only records
                // the value; FlushVars puts it into the text.
                clicks.SetVar("count", std::to_string(++clicks_)).FlushVars();
            },
            this);
    auto& greeting = Child(r, "greeting", &Toolkit::GObject::asTextField);
    // Only "count" is given; "name" stays unset, so the text shows its own default for it.
    greeting.SetVar("count", "3").FlushVars();
    auto& input = Child(r, "nameInput", &Toolkit::GObject::asTextInput);
    input.On(
        Toolkit::EventType::Changed,
        [&greeting, &input](Toolkit::EventContext&) {
            // An empty name shows the text's own default again.
            if (input.text().empty()) {
                // This drops "count" along with "name", so "count" has to be set again.
                greeting.ClearVars();
                greeting.SetVar("count", "3");
            } else {
                greeting.SetVar("name", input.text());
            }
            greeting.FlushVars();
        },
        this);

    Child(r, "dialogBtn", &Toolkit::GObject::asButton)
        .OnClick([this](Toolkit::EventContext&) { OpenDialog(); }, this);
    Child(r, "toastBtn", &Toolkit::GObject::asButton)
        .OnClick([this](Toolkit::EventContext&) { ShowToast("gallery_toast_text"); }, this);

    auto& list = Child(r, "itemList", &Toolkit::GObject::asList);
    // The renderer is set before the count, so it is in place when the rows are made.
    list.SetItemRenderer([this](int index, Toolkit::GObject& item) { RenderItem(index, item); });
    list.SetNumItems(kListItems);
}

void GalleryScreen::RenderItem(int index, Toolkit::GObject& item) const {
    // Set on every call, since a reused row still carries the name of its former index. Names
    // count from 0 and the text from 1: "item0" shows 1.
    item.SetName("item" + std::to_string(index));
    auto* button = item.asButton();
    // An item that is no button, or has no title field, keeps its new name but gets no text.
    if (button == nullptr) return;
    auto* title = button->titleObject() ? button->titleObject()->asTextField() : nullptr;
    if (title == nullptr) return;
    // A new item gets the key as its title and is shown in the current language at once;
    // a reused one keeps its registration and only changes its number.
    if (!Master::LanguageMgr::Instance().IsObserved(title)) {
        button->SetTitle("gallery_item");
        Master::LanguageMgr::AddObserver(button);
    }
    title->SetVar("index", std::to_string(index + 1)).FlushVars();
}

bool GalleryScreen::SetLanguage(std::string_view code) {
    if (!Master::LanguageMgr::IsSupported(code)) {
        Platform::Log::Warning("gallery: no language '" + std::string(code) + "'");
        return false;
    }
    // The manager switches first because ShowLanguage reads the current language back from it.
    Master::LanguageMgr::SetCurLanguageKey(std::string(code));
    ShowLanguage();
    return true;
}

void GalleryScreen::ShowLanguage() {
    std::string prompt;
    Master::LanguageMgr::Instance().GetTextByKey("gallery_name_prompt", prompt);
    Child(*root_, "nameInput", &Toolkit::GObject::asTextInput).SetPrompt(prompt);
    const std::string& language = Master::LanguageMgr::curLanguageKey();
    auto& langs = Child(*root_, "langList", &Toolkit::GObject::asList);
    for (int i = 0; i < langs.numChildren(); ++i) {
        // Selects the button by name, so the list also follows a switch that came from a call and
        // not from a tap. If no name matches, the selection stays as it was.
        if (langs.GetChildAt(i)->name() == language) langs.SetSelectedIndex(i);
    }
}

void GalleryScreen::OpenDialog() {
    Master::SDialogManager::instance().OpenDialog<GalleryDialog>();
}

void GalleryScreen::CloseDialog() {
    Master::SDialogManager::instance().CloseDialog<GalleryDialog>();
}

Toolkit::GComponent* GalleryScreen::toast() const {
    // The raw pointer does not keep the toast alive: it can dangle once the animation ends, so ask
    // again rather than store it.
    return toast_.lock().get();
}

void GalleryScreen::ShowToast(std::string_view key) {
    if (auto old = toast_.lock()) old->Dispose();
    auto toast = Make("Toast");
    Toolkit::GComponent& layer = *Master::STopUILayer::instance().GetLayer(kToastLayer);
    // Centred across the layer: with a layer 750 wide and a toast of 400, x is 175.
    toast->SetXY((layer.width() - toast->width()) / 2, kToastTop);
    toast->SetAlpha(0);
    if (auto* msg = toast->GetChild("msg")) msg->SetText(key);
    layer.AddChild(toast);
    // On the stage, so it also follows a language switch while it shows.
    Master::LanguageMgr::AddObserver(toast.get());
    // The last step disposes the toast; its tweens die with it.
    namespace tw = Master::tw;
    // Runs beside the sequence below, whose first step lasts just as long. The fade in is thus
    // over well before the sequence starts to fade the toast out at 1.6 s.
    tw::RunTween(*toast, tw::AlphaTo(kToastIn, 1));
    tw::RunTween(*toast,
                 tw::Sequence(tw::MoveBy(kToastIn, 0, kToastDrop, tw::Ease::OutBack),
                              tw::Delay(kToastStay), tw::AlphaTo(kToastOut, 0), tw::RemoveSelf()));
    // Kept as a weak pointer, so toast() turns null by itself once the toast is released.
    toast_ = toast;
}

}  // namespace App
