#pragma once

#include <memory>
#include <string>

#include "platform/toolkit/GObject.h"
#include "platform/toolkit/UITypes.h"

namespace Platform {
class Texture;
}

namespace Toolkit {

struct LoaderData;

// Shows what an address names: an image, a movie clip or a component of a package
// ("ui://pkg/item"), fitted into the loader's box by its fill mode and alignment. A texture
// made by code can be shown too. The shown object is the loader's content; a component
// content takes touches as if it were a child.
class GLoader : public GObject {
  public:
    GLoader() { leafAdvance_ = true; }
    ~GLoader() override;
    ObjectType objectType() const override { return ObjectType::Loader; }

    void Setup(const LoaderData& data);
    const std::string& url() const { return url_; }
    // An unknown address is logged and shows nothing.
    void SetURL(std::string_view url);
    std::string icon() const override { return url_; }
    void SetIcon(std::string_view url) override { SetURL(url); }
    void SetTexture(std::shared_ptr<Platform::Texture> texture);

    FillMode fill() const { return fill_; }
    void SetFill(FillMode fill);
    void SetAlign(TextAlign align, VertAlign vAlign);
    bool autoSize() const { return autoSize_; }
    void SetAutoSize(bool on);
    Platform::Color color() const override { return color_; }
    void SetColor(Platform::Color color) override;

    GObject* content() const { return content_.get(); }
    GComponent* component() const;

    GObject* HitTest(Platform::Vec2 parentPoint) override;
    void Advance(float dt) override;
    void Dispose() override;

  protected:
    void DrawSelf(DrawContext& context, const Matrix2D& transform, float alpha,
                  bool grayed) override;
    void HandleSizeChanged(float oldWidth, float oldHeight) override;
    void HandleAddedToStage() override;
    void HandleRemovedFromStage() override;

  private:
    friend class Gear;
    void ClearContent();
    // Whether the loader is a leaf of the walk: nothing inside, or a picture without a
    // tweening gear.
    void RefreshLeaf();
    void UpdateLayout();

    std::string url_;
    GObjectPtr content_;
    std::shared_ptr<Platform::Texture> texture_;
    FillMode fill_ = FillMode::None;
    TextAlign align_ = TextAlign::Left;
    VertAlign vAlign_ = VertAlign::Top;
    bool autoSize_ = false;
    bool sizing_ = false;
    Platform::Color color_{255, 255, 255, 255};
    // Where the content sits in the loader's box.
    Platform::FRect box_{};
};

}  // namespace Toolkit
