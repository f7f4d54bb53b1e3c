#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "framework/Util.h"
#include "platform/toolkit/GComponent.h"
#include "platform/tween/Tween.h"

namespace Toolkit {
class GGraph;
}

namespace Master {

class SNameTree;

// A pop-up screen: a component made from a UI package, shown above a dimming modal layer
// with an opening animation and closed with a closing animation. When it closes it drops
// every subscription it made with itself as the owner key, and its tweens die with it.
// Dialogs are opened through SDialogManager, one open instance per class.
class SDialog : public Toolkit::GComponent {
  public:
    enum class FixMode {
        // Content size, centred on the screen and kept centred.
        Center = 0,
        // Screen size, following the screen size.
        Full = 1,
    };
    using Args = std::vector<std::any>;

    SDialog();
    ~SDialog() override;

    // Builds the content from package `pkgName` (loaded on demand), component `resName`.
    void SetContentWith(std::string_view pkgName, std::string_view resName, FixMode fixMode);
    void Open(const Args& args = {});
    void Close();

    // Clicks on the content's child at a dotted path ("node.closeBtn"). With an interval
    // above 0 a click within that many seconds (unscaled) of the last accepted one is ignored.
    Toolkit::GObject* AddButtonClick(std::string_view path, std::function<void()> callback,
                                     float clickInterval = 0);
    Toolkit::GObject* AddButtonClick(Toolkit::GObject* obj, std::function<void()> callback,
                                     float clickInterval = 0);

    // args[index] when present and of type T, otherwise defaultValue (the failure is logged).
    template <class T>
    static T TryGetArgs(const Args& args, int index, T defaultValue) {
        if (args.empty() || index < 0 || index >= static_cast<int>(args.size())) {
            LogArgsFailure(args, index);
            return defaultValue;
        }
        if (const T* value = std::any_cast<T>(&args[static_cast<size_t>(index)])) return *value;
        LogArgsFailure(args, index);
        return defaultValue;
    }

    Toolkit::GComponent* contentPane() const { return _contentPane.get(); }
    // Cached named children of the content pane.
    SNameTree& names();
    // Runs when the dialog closes (after OnClose).
    void onClose(std::function<void()> callback) { _onClose.push_back(std::move(callback)); }
    bool isOpen() const { return _isOpen; }
    // The button that Back and Escape press (SDialogManager::OnBackKey), or none: by default
    // the content's close button under one of the names the game's dialogs give it
    // (kCloseButtonPaths). A dialog without one keeps those keys from closing it.
    virtual Toolkit::GObject* closeButton() const;
    static constexpr const char* kCloseButtonPaths[] = {"closeButton",  "frame.closeButton",
                                                        "closeBtn",     "node.closeBtn",
                                                        "top.closeBtn", "bg.closeBtn"};
    // The class name without namespaces ("UnlockCatDialog"): the manager's key, the content's
    // name and the scope name of the scenario runner.
    const std::string& className() const;
    static std::string ClassNameOf(const std::type_info& type);

    // The game removes its own game-wide subscriptions of a closing dialog through this.
    static void SetGameListenerRemover(std::function<void(const void* objKey)> remover);

    static constexpr float kShowDuration = 0.4f;
    static constexpr float kContentFadeDuration = 0.6f;
    static constexpr float kHideDuration = 0.2f;
    static constexpr float kModalFadeDuration = 0.2f;

  protected:
    virtual bool useContentAnimation() const { return false; }
    virtual float modalLayerAlpha() const { return 0.7f; }
    virtual void InitData(const Args& args) { (void)args; }
    virtual void DoShowAnimation();
    virtual void OnShowAnimationFinish();
    virtual void DoHideAnimation();
    virtual void OnClose() {}
    virtual void OnInit() = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual void InitTouchListener() = 0;
    virtual void ShowModelLayer();
    virtual void OnTouchModalLayer() {}
    virtual void RemoveModalLayer();
    virtual void OnCloseAnimationFinish();

    Toolkit::GGraph* modalLayer() const { return _modalLayer.get(); }

  private:
    static void LogArgsFailure(const Args& args, int index);
    void RemovePlayerListener();
    void OnRemovedFromStage();
    void KillShowTweens();

    bool _isRemovePlayerListener = false;
    std::shared_ptr<Toolkit::GComponent> _contentPane;
    std::shared_ptr<Toolkit::GGraph> _modalLayer;
    bool _isOpen = false;
    std::vector<std::function<void()>> _onClose;
    std::unique_ptr<SNameTree> _names;
    std::map<const Toolkit::GObject*, double> _btnLastClickTime;
    std::vector<Platform::Tween> _showTweens;
    mutable std::string _className;
};

}  // namespace Master
