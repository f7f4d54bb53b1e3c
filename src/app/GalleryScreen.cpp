#include "app/GalleryScreen.h"

#include <algorithm>

#include "economy/records/LanguageConfig.h"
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
#include "shell/JsonMeta.h"

namespace App {
namespace {

constexpr const char* kPackage = "gallery";
// Dialogs and toasts sit above the screen.
constexpr int kDialogOrder = 100;
constexpr int kToastOrder = 200;

std::shared_ptr<Toolkit::GComponent> Make(std::string_view item) {
    auto object = std::dynamic_pointer_cast<Toolkit::GComponent>(
        Toolkit::UIPackage::CreateObject(kPackage, item));
    if (object == nullptr) {
        throw Toolkit::PackageError(kPackage, std::string(item), "", "not a component");
    }
    return object;
}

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
    Toolkit::UIPackage::AddPackage(kPackage);
    root_ = Make("Gallery");
    toast_ = Make("Toast");
    dialog_ = Make(kDialogName);
    root_->SetSize(stage_.width(), stage_.height());
    stage_.AddChild(root_);
    toast_->SetVisible(false);
    toast_->SetSortingOrder(kToastOrder);
    toast_->SetX((stage_.width() - toast_->width()) / 2);
    stage_.AddChild(toast_);
    dialog_->SetSortingOrder(kDialogOrder);
    dialog_->Center(&stage_);
    for (auto* com : {root_.get(), toast_.get(), dialog_.get()})
        Collect(*com);
    Wire();
    Localize();
}

GalleryScreen::~GalleryScreen() {
    CloseDialog();
    for (auto* com : {root_.get(), toast_.get(), dialog_.get()})
        com->Dispose();
}

void GalleryScreen::Collect(Toolkit::GObject& object) {
    const std::string text = object.text();
    if (text.size() > 1 && text.front() == '@')
        texts_.emplace_back(object.weak_from_this(), text.substr(1));
    if (Toolkit::GComponent* com = object.asCom()) {
        for (const auto& child : com->children())
            Collect(*child);
    }
}

void GalleryScreen::Wire() {
    Toolkit::GComponent& r = *root_;
    // Tabs select pages of the page switcher, radio buttons the page of "choice".
    Toolkit::Controller* page = r.GetController("page");
    Toolkit::Controller* choice = r.GetController("choice");
    const std::pair<const char*, const char*> tabs[] = {
        {"tabBasics", "basics"}, {"tabControls", "controls"}, {"tabList", "list"}};
    for (const auto& [name, pageName] : tabs) {
        Child(r, name, &Toolkit::GObject::asButton).SetRelatedController(page, pageName);
    }
    Child(r, "radioA", &Toolkit::GObject::asButton).SetRelatedController(choice, "a");
    Child(r, "radioB", &Toolkit::GObject::asButton).SetRelatedController(choice, "b");

    auto& langs = Child(r, "langList", &Toolkit::GObject::asList);
    langs.On(
        Toolkit::EventType::ClickItem,
        [this](Toolkit::EventContext& e) {
            if (e.data != nullptr) SetLanguage(e.data->name());
        },
        this);

    auto& progress = Child(r, "progress", &Toolkit::GObject::asProgress);
    Child(r, "fillBtn", &Toolkit::GObject::asButton)
        .OnClick(
            [&progress](Toolkit::EventContext&) {
                float next =
                    progress.value() >= progress.max() ? progress.min() : progress.value() + 20;
                progress.TweenValue(std::min(next, progress.max()), 0.6f);
            },
            this);
    Child(r, "bounceBtn", &Toolkit::GObject::asButton)
        .OnClick(
            [&r](Toolkit::EventContext&) {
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
                clicks.SetVar("count", std::to_string(++clicks_)).FlushVars();
            },
            this);
    auto& greeting = Child(r, "greeting", &Toolkit::GObject::asTextField);
    greeting.SetVar("count", "3").FlushVars();
    auto& input = Child(r, "nameInput", &Toolkit::GObject::asTextInput);
    input.On(
        Toolkit::EventType::Changed,
        [&greeting, &input](Toolkit::EventContext&) {
            // An empty name shows the text's own default again.
            if (input.text().empty()) {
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
    Child(*dialog_, "closeBtn", &Toolkit::GObject::asButton)
        .OnClick([this](Toolkit::EventContext&) { CloseDialog(); }, this);

    auto& list = Child(r, "itemList", &Toolkit::GObject::asList);
    list.SetItemRenderer([this](int index, Toolkit::GObject& item) { RenderItem(index, item); });
    list.SetNumItems(kListItems);
}

void GalleryScreen::RenderItem(int index, Toolkit::GObject& item) const {
    item.SetName("item" + std::to_string(index));
    auto* button = item.asButton();
    if (button == nullptr) return;
    button->SetTitle(Text("gallery_item"));
    if (auto* title = button->titleObject() ? button->titleObject()->asTextField() : nullptr) {
        title->SetVar("index", std::to_string(index + 1)).FlushVars();
    }
}

std::string GalleryScreen::Text(std::string_view key) const {
    const auto& dict = JsonMeta::languageConfig().dict;
    auto it = dict.find(std::string(key));
    if (it == dict.end()) return std::string(key);
    const JsonData::LanguageItem& t = it->second;
    const std::pair<const char*, const std::string*> byCode[] = {
        {"en", &t.en}, {"fr", &t.fr}, {"de", &t.de}, {"es", &t.es},
        {"pt", &t.pt}, {"ja", &t.ja}, {"ms", &t.ms}, {"in", &t.in}};
    for (const auto& [code, text] : byCode) {
        if (language_ == code && !text->empty()) return *text;
    }
    return t.en;
}

bool GalleryScreen::SetLanguage(std::string_view code) {
    if (std::find(std::begin(kLanguages), std::end(kLanguages), code) == std::end(kLanguages)) {
        Platform::Log::Warning("gallery: no language '" + std::string(code) + "'");
        return false;
    }
    language_ = std::string(code);
    Localize();
    return true;
}

void GalleryScreen::Localize() {
    std::erase_if(texts_, [](const auto& entry) { return entry.first.expired(); });
    for (const auto& [object, key] : texts_)
        object.lock()->SetText(Text(key));
    auto& input = Child(*root_, "nameInput", &Toolkit::GObject::asTextInput);
    input.SetPrompt(Text("gallery_name_prompt"));
    auto& list = Child(*root_, "itemList", &Toolkit::GObject::asList);
    for (int i = 0; i < list.numChildren(); ++i)
        RenderItem(list.ChildIndexToItemIndex(i), *list.GetChildAt(i));
    auto& langs = Child(*root_, "langList", &Toolkit::GObject::asList);
    for (int i = 0; i < langs.numChildren(); ++i) {
        if (langs.GetChildAt(i)->name() == language_) langs.SetSelectedIndex(i);
    }
    if (!toastKey_.empty()) {
        if (auto* msg = toast_->GetChild("msg")) msg->SetText(Text(toastKey_));
    }
}

std::vector<std::string> GalleryScreen::openDialogs() const {
    if (dialog_->parent() == nullptr) return {};
    return {kDialogName};
}

Toolkit::GComponent* GalleryScreen::dialog(std::string_view className) const {
    return className == kDialogName && dialog_->parent() != nullptr ? dialog_.get() : nullptr;
}

void GalleryScreen::OpenDialog() {
    if (dialog_->parent() != nullptr) return;
    stage_.AddChild(dialog_);
    stage_.ShowModalLayer(dialog_.get());
}

void GalleryScreen::CloseDialog() {
    if (dialog_->parent() == nullptr) return;
    stage_.HideModalLayer();
    dialog_->RemoveFromParent();
}

void GalleryScreen::ShowToast(std::string_view key) {
    toastKey_ = std::string(key);
    if (auto* msg = toast_->GetChild("msg")) msg->SetText(Text(key));
    toast_->SetVisible(true);
    if (Toolkit::Transition* show = toast_->GetTransition("show")) {
        auto* toast = toast_.get();
        show->Play([toast] { toast->SetVisible(false); });
    }
}

}  // namespace App
