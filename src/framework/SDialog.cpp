/*
 * Builds, shows, animates and closes a pop-up dialog, and wires its buttons. Open puts a dimming
 * layer and then the dialog on the root, runs the subclass hooks and starts an opening animation
 * whose end turns touches on. Close works in the other direction: it leaves the manager, tells its
 * listeners, swaps the opening tweens for a closing animation and drops its subscriptions, and the
 * end of that animation disposes the dialog. The flag _isOpen guards both paths and makes late
 * animation ends harmless. Subscriptions use the dialog itself as owner key, so they can be
 * removed together.
 */
#include "framework/SDialog.h"

#include <cxxabi.h>

#include <cstdlib>

#include "framework/LanguageMgr.h"
#include "framework/SDialogManager.h"
#include "framework/SNameTree.h"
#include "framework/SPlayer.h"
#include "framework/SUIExtend.h"
#include "framework/tw.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/PackageError.h"
#include "platform/toolkit/Relations.h"
#include "platform/toolkit/Transition.h"
#include "platform/toolkit/UIPackage.h"
#include "platform/tween/TweenManager.h"

namespace Master {

namespace {

// A function-local static is built on first use, so SetGameListenerRemover may run at any point of
// start-up. It holds an empty function until then, which RemovePlayerListener tests for.
std::function<void(const void*)>& GameListenerRemover() {
    static std::function<void(const void*)> remover;
    return remover;
}

// Recurses through nested components, so children at every depth get the flag as well as the
// dialog itself.
void SetTouchableDeep(Toolkit::GObject& obj, bool touchable) {
    obj.SetTouchable(touchable);
    if (auto* com = obj.asCom()) {
        for (const auto& child : com->children())
            SetTouchableDeep(*child, touchable);
    }
}

// any_cast matches only the exact stored type: a string literal passed to OpenDialog is held as
// const char*, not std::string, hence both cases. A type not listed is shown by its class name
// instead of its value.
std::string DescribeArg(const std::any& arg) {
    if (!arg.has_value()) return "null";
    if (const auto* v = std::any_cast<std::string>(&arg)) return *v;
    if (const auto* v = std::any_cast<const char*>(&arg)) return LogValue(*v).text();
    if (const auto* v = std::any_cast<int>(&arg)) return LogValue(*v).text();
    if (const auto* v = std::any_cast<int64_t>(&arg)) return LogValue(*v).text();
    if (const auto* v = std::any_cast<float>(&arg)) return LogValue(*v).text();
    if (const auto* v = std::any_cast<double>(&arg)) return LogValue(*v).text();
    if (const auto* v = std::any_cast<bool>(&arg)) return LogValue(*v).text();
    return SDialog::ClassNameOf(arg.type());
}

}  // namespace

SDialog::SDialog() = default;

SDialog::~SDialog() {
    // Tweens made with this dialog as target by anyone must not outlive it.
    if (auto* manager = Platform::TweenManager::Current()) manager->Kill(this, false);
}

// For "Master::UnlockCatDialog" the last "::" is at index 6, so the result starts at index 8:
// "UnlockCatDialog". If demangling fails, the raw type name goes through the same steps.
std::string SDialog::ClassNameOf(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // __cxa_demangle allocates its result with malloc, so it is released with free; on failure
    // this is free(nullptr), which does nothing.
    std::free(demangled);
    // Without namespaces (and template arguments, which dialogs do not have).
    auto cut = name.find('<');
    // The search for "::" stops before the first '<', so a "::" inside template arguments is not
    // taken for the end of the namespaces.
    std::string head = name.substr(0, cut);
    auto colon = head.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// The name is computed once and kept. Call it only after construction: inside a base constructor
// typeid(*this) still names the base, and the cache would keep that name.
const std::string& SDialog::className() const {
    if (_className.empty()) _className = ClassNameOf(typeid(*this));
    return _className;
}

// The first path in kCloseButtonPaths that finds a child wins, so the order of that array decides
// when content has several matches.
Toolkit::GObject* SDialog::closeButton() const {
    if (!_contentPane) return nullptr;
    for (const char* path : kCloseButtonPaths) {
        if (auto* button = _contentPane->GetChildByPath(path)) return button;
    }
    return nullptr;
}

void SDialog::SetGameListenerRemover(std::function<void(const void*)> remover) {
    GameListenerRemover() = std::move(remover);
}

// Close drops the tree, so a call after that builds a new one from the current content pane.
SNameTree& SDialog::names() {
    if (!_names) _names = std::make_unique<SNameTree>(_contentPane.get());
    return *_names;
}

void SDialog::SetContentWith(std::string_view pkgName, std::string_view resName, FixMode fixMode) {
    if (_contentPane) {
        RemoveChild(_contentPane.get(), true);
        _contentPane.reset();
    }
    if (!Toolkit::UIPackage::GetByName(pkgName)) {
        try {
            Toolkit::UIPackage::AddPackage(pkgName);
        } catch (const Toolkit::PackageError& e) {
            Util::LogErrorLine("Dialog:SetContentWith could not load package:" +
                               std::string(pkgName) + ", " + e.what());
            return;
        }
    }
    // The result is null both when the resource cannot be created and when it is not a component;
    // the check below covers the two cases.
    _contentPane = std::dynamic_pointer_cast<Toolkit::GComponent>(
        Toolkit::UIPackage::CreateObject(pkgName, resName));
    if (!_contentPane) {
        Util::LogErrorLine("Dialog:SetContentWith could not create:" +
                           Toolkit::UIPackage::MakeURL(pkgName, resName) + ", in:" + className());
        return;
    }
    _contentPane->SetName(className());
    // The dialog takes the content's size before the Size relation is added, so the two start
    // equal and the content follows later resizing, such as the one for FixMode::Full.
    SetSize(_contentPane->width(), _contentPane->height());
    AddChild(_contentPane);
    _contentPane->relations().Add(Toolkit::RelationKind::Size);

    // Touches wait for the end of the opening animation.
    SetTouchable(false);

    for (auto* close : {_contentPane->GetChildByPath("frame.closeButton"),
                        _contentPane->GetChild("closeButton")}) {
        if (close) close->OnClick([this](Toolkit::EventContext&) { Close(); }, this);
    }

    _contentPane->SetOpaque(false);
    _names = std::make_unique<SNameTree>(_contentPane.get());

    Toolkit::GObject* screen = parent()
                                   ? static_cast<Toolkit::GObject*>(parent())
                                   : static_cast<Toolkit::GObject*>(Toolkit::GRoot::instance());
    if (fixMode == FixMode::Full) {
        if (screen) SetSize(screen->width(), screen->height());
        relations().Add(Toolkit::RelationKind::Size);
    } else {
        // Half of the leftover space goes on each side: a 600 wide dialog on a 1000 wide screen
        // gets x = 200.
        if (screen) SetXY((screen->width() - width()) / 2, (screen->height() - height()) / 2);
        relations().Add(Toolkit::RelationKind::CenterCenter);
        relations().Add(Toolkit::RelationKind::MiddleMiddle);
    }
    // The scaling in DoShowAnimation and DoHideAnimation then works around the middle of the
    // dialog instead of its corner.
    SetPivot(0.5f, 0.5f);
    LanguageMgr::AddObserver(_contentPane.get());
}

// The dialog must already be owned by a shared_ptr, because shared_from_this is used here.
// OpenDialog also calls this on a dialog that is already open; the guard then returns and the new
// arguments are ignored. InitData runs only when there are arguments, and before OnInit.
void SDialog::Open(const Args& args) {
    if (_isOpen) return;
    _isOpen = true;
    if (name().empty()) SetName(className());

    On(
        Toolkit::EventType::RemovedFromStage,
        [this](Toolkit::EventContext&) { OnRemovedFromStage(); }, this);
    if (!args.empty()) InitData(args);
    // Added to the root before the dialog, so that the dimming lies beneath it.
    ShowModelLayer();
    if (auto* root = Toolkit::GRoot::instance()) {
        root->AddChild(shared_from_this());
    } else {
        Util::LogErrorLine("Dialog:Open without a stage:" + className());
    }
    SetOpaque(false);

    // Runs before DoShowAnimation, so content made here is present when the "come" transition is
    // looked up, and the SetTouchable(false) in SetContentWith cannot undo the end of the opening.
    OnInit();
    DoShowAnimation();
    OnEnter();
    InitTouchListener();
}

// Also cleans up a dialog taken off the stage without Close. After a normal Close the listeners
// and the modal layer are already gone, so only OnExit is left to do.
void SDialog::OnRemovedFromStage() {
    if (!_isRemovePlayerListener) RemovePlayerListener();
    RemoveModalLayer();
    OnExit();
}

void SDialog::ShowModelLayer() {
    if (_modalLayer) return;
    auto* root = Toolkit::GRoot::instance();
    _modalLayer = std::make_shared<Toolkit::GGraph>();
    // The rectangle is fully opaque; the dimming comes from the layer's alpha alone, which fades
    // from 0 to modalLayerAlpha().
    const Platform::Color black{0, 0, 0, 255};
    _modalLayer->DrawRect(root ? root->width() : Toolkit::GRoot::kDesignWidth,
                          root ? root->height() : Toolkit::GRoot::kDesignHeight, 0, black, black);
    _modalLayer->SetName("DialogModalLayer");
    _modalLayer->relations().Add(Toolkit::RelationKind::Size);
    if (root) root->AddChild(_modalLayer);
    _modalLayer->SetAlpha(0);
    tw::RunTween(*_modalLayer, tw::AlphaTo(kModalFadeDuration, modalLayerAlpha()));
    _modalLayer->OnClick([this](Toolkit::EventContext&) { OnTouchModalLayer(); }, this);
}

void SDialog::RemoveModalLayer() {
    if (!_modalLayer) return;
    // The member is emptied first, so a second call returns at once, while the layer fades out on
    // its own. Its click handler captures this dialog, so it is removed before the fade, which may
    // outlast the dialog.
    auto layer = std::move(_modalLayer);
    _modalLayer.reset();
    layer->OffOwner(this);
    layer->SetTouchable(false);
    tw::StopAllTween(*layer);
    tw::RunTween(*layer, tw::Sequence(tw::AlphaTo(kModalFadeDuration, 0), tw::RemoveSelf(0)));
}

void SDialog::DoShowAnimation() {
    // The callback holds a weak reference, so a pending animation neither keeps the dialog alive
    // nor touches a destroyed one.
    std::weak_ptr<Toolkit::GObject> weak = weak_from_this();
    auto finish = [weak] {
        if (auto self = std::static_pointer_cast<SDialog>(weak.lock())) {
            self->OnShowAnimationFinish();
        }
    };
    Toolkit::Transition* come = _contentPane ? _contentPane->GetTransition("come") : nullptr;
    if (come) {
        // Whichever ends first makes the dialog usable; a transition that never ends cannot
        // lock it.
        come->Play(1, 0, finish);
        _showTweens.push_back(tw::RunTween(*_contentPane, tw::Callback(kShowDuration, finish)));
    } else if (useContentAnimation()) {
        SetAlpha(1);
        _showTweens.push_back(tw::RunTween(
            *this, tw::Sequence(tw::AlphaTo(kContentFadeDuration, 1), tw::Callback(finish))));
    } else {
        SetScale(0.7f, 0.7f);
        SetAlpha(0);
        _showTweens.push_back(tw::RunTween(*this, tw::AlphaTo(kShowDuration, 1)));
        _showTweens.push_back(
            tw::RunTween(*this, tw::Sequence(tw::ScaleTo(kShowDuration, 1, tw::Ease::OutBounce),
                                             tw::Callback(finish))));
    }
}

void SDialog::OnShowAnimationFinish() {
    // A late end of the opening must not make a closing dialog touchable again.
    if (!_isOpen) return;
    SetTouchable(true);
}

// Ends only the opening tweens whose handles were stored, including the timer that runs on the
// content pane and not on the dialog.
void SDialog::KillShowTweens() {
    for (auto& tween : _showTweens)
        tween.Kill(false);
    _showTweens.clear();
}

void SDialog::Close() {
    if (!_isOpen) return;
    // Cleared before any handler runs, so a Close called from OnClose or from a callback returns
    // at once.
    _isOpen = false;
    // The manager may hold the last reference.
    auto self = shared_from_this();
    // Leaving the manager before OnClose lets a handler open the same class again and get a new
    // instance.
    SDialogManager::instance().OnDialogClose(*this);

    OnClose();
    // Iterates over a copy, because a callback may call onClose and grow the vector; one added
    // that way does not run in this pass.
    auto callbacks = _onClose;
    for (auto& cb : callbacks) {
        if (cb) cb();
    }

    // The opening must not fight the closing over scale and alpha.
    KillShowTweens();
    DoHideAnimation();
    SetTouchableDeep(*this, false);
    RemoveModalLayer();
    _names.reset();
    if (!_isRemovePlayerListener) RemovePlayerListener();
}

void SDialog::DoHideAnimation() {
    std::weak_ptr<Toolkit::GObject> weak = weak_from_this();
    tw::RunTween(*this, tw::AlphaTo(kHideDuration, 0));
    tw::RunTween(
        *this,
        tw::Sequence(tw::ScaleTo(kHideDuration, 1.2f, tw::Ease::InCirc), tw::Callback([weak] {
                         if (auto self = std::static_pointer_cast<SDialog>(weak.lock())) {
                             self->OnCloseAnimationFinish();
                         }
                     })));
}

void SDialog::OnCloseAnimationFinish() {
    if (disposed()) return;
    // Keeps the dialog alive until Dispose has returned, even if that releases the last other
    // reference.
    auto self = shared_from_this();
    Dispose();
}

void SDialog::RemovePlayerListener() {
    // Both Close and OnRemovedFromStage check this flag, so the removal is done once between them.
    _isRemovePlayerListener = true;
    if (auto& remover = GameListenerRemover()) remover(this);
    SPlayer::RemoveAllListener(this);
}

Toolkit::GObject* SDialog::AddButtonClick(std::string_view path, std::function<void()> callback,
                                          float clickInterval) {
    Toolkit::GObject* obj = _contentPane ? _contentPane->GetChildByPath(path) : nullptr;
    if (!obj) {
        Util::LogErrorLine("Dialog:AddButtonClick could not found button:" + name() +
                           ", in:" + (_contentPane ? _contentPane->resourceURL() : std::string()) +
                           ", path:" + std::string(path));
        return nullptr;
    }
    return AddButtonClick(obj, std::move(callback), clickInterval);
}

Toolkit::GObject* SDialog::AddButtonClick(Toolkit::GObject* obj, std::function<void()> callback,
                                          float clickInterval) {
    if (!obj) {
        Util::LogErrorLine("Dialog:AddButtonClick could not found button:" + name() +
                           ", in:" + (_contentPane ? _contentPane->resourceURL() : std::string()));
        return nullptr;
    }
    if (clickInterval > 0) {
        // No entry: no accepted click yet, so the first click always counts.
        _btnLastClickTime.erase(obj);
        obj->OnClick(
            [this, obj, cb = std::move(callback), clickInterval](Toolkit::EventContext&) {
                double now = SUIExtend::ClickClock();
                auto it = _btnLastClickTime.find(obj);
                // An ignored click does not move the stored time. With an interval of 1, after an
                // accepted click at 10.0 the one at 10.5 is dropped and the one at 11.0 counts.
                if (it != _btnLastClickTime.end() && now - it->second < clickInterval) return;
                _btnLastClickTime[obj] = now;
                if (cb) cb();
            },
            this);
        // Forgetting the time here keeps the map free of keys for buttons that have left the
        // stage, and the next click counts at once if the button returns.
        obj->On(
            Toolkit::EventType::RemovedFromStage,
            [this, obj](Toolkit::EventContext&) { _btnLastClickTime.erase(obj); }, this);
    } else {
        obj->OnClick(
            [cb = std::move(callback)](Toolkit::EventContext&) {
                if (cb) cb();
            },
            this);
    }
    return obj;
}

// Tells three failures apart: no arguments, an index out of range, and a value of another type.
// Asking for index 2 of two arguments logs "args Length=2"; a wrong type lists all the values.
void SDialog::LogArgsFailure(const Args& args, int index) {
    if (!Util::IsLog) return;
    std::string line = "GetArgsException on getting index=" + std::to_string(index);
    if (args.empty()) {
        line += " >>>args is null!!! ";
    } else if (index < 0 || index >= static_cast<int>(args.size())) {
        line += " >>>error index!!! ";
        line += "args Length=" + std::to_string(args.size());
    } else {
        line += " >>> args=[";
        for (size_t i = 0; i < args.size(); ++i) {
            if (i) line += ", ";
            line += DescribeArg(args[i]);
        }
        line += "]";
    }
    Util::LogErrorLine(line);
}

}  // namespace Master
