#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Toolkit {
class GButton;
class GComponent;
class GGraph;
class GGroup;
class GImage;
class GLabel;
class GList;
class GLoader;
class GMovieClip;
class GObject;
class GProgressBar;
class GRichTextField;
class GSlider;
class GTextField;
class GTextInput;
}  // namespace Toolkit

namespace Master {

// Cached access to the named children of a UI object: names["frame"]["closeButton"].asButton().
// A lookup that finds nothing gives a tree without an owner, whose views are all null.
class SNameTree {
  public:
    explicit SNameTree(Toolkit::GObject* owner = nullptr);

    // The child of that name; logs an error when the owner is not a component.
    SNameTree& operator[](std::string_view name);

    bool valid() const { return asObject() != nullptr; }
    Toolkit::GObject* asObject() const;
    Toolkit::GImage* asImage() const;
    Toolkit::GComponent* asCom() const;
    Toolkit::GButton* asButton() const;
    Toolkit::GLabel* asLabel() const;
    Toolkit::GProgressBar* asProgress() const;
    Toolkit::GSlider* asSlider() const;
    Toolkit::GTextField* asTextField() const;
    Toolkit::GRichTextField* asRichTextField() const;
    Toolkit::GTextInput* asTextInput() const;
    Toolkit::GLoader* asLoader() const;
    Toolkit::GList* asList() const;
    Toolkit::GGraph* asGraph() const;
    Toolkit::GGroup* asGroup() const;
    Toolkit::GMovieClip* asMovieClip() const;

    std::string text() const;
    void SetText(std::string_view text);
    bool visible() const;
    void SetVisible(bool visible);
    bool touchable() const;
    void SetTouchable(bool touchable);
    bool grayed() const;
    void SetGrayed(bool grayed);

  private:
    static SNameTree& None();

    std::weak_ptr<Toolkit::GObject> _owner;
    std::unique_ptr<std::map<std::string, std::unique_ptr<SNameTree>, std::less<>>> _children;
};

}  // namespace Master
