#pragma once

#include <memory>
#include <optional>

#include "platform/toolkit/GObject.h"
#include "platform/toolkit/UITypes.h"

namespace Platform {
class Texture;
}

namespace Toolkit {

// A picture of a package (optionally 9-sliced) or a texture given by code, stretched to the
// object's size and tinted by its colour.
class GImage : public GObject {
  public:
    GImage() { leafAdvance_ = true; }
    ObjectType objectType() const override { return ObjectType::Image; }

    void SetItem(const PackageItem* item);
    // A texture made elsewhere (a photo, a rendered icon); replaces the package picture.
    void SetTexture(std::shared_ptr<Platform::Texture> texture,
                    std::optional<Platform::FRect> scale9 = std::nullopt);
    const Platform::Texture* texture();

    Platform::Color color() const override { return color_; }
    void SetColor(Platform::Color color) override;
    FlipType flip() const { return flip_; }
    void SetFlip(FlipType flip) { flip_ = flip; }

    // Draws a texture into a box, 9-sliced when a grid is given (shared with movie clips and
    // loaders).
    static void DrawPicture(DrawContext& context, const Platform::Texture& texture,
                            const std::optional<Platform::FRect>& scale9, const Matrix2D& m,
                            const Platform::FRect& box, Platform::Color tint, float alpha,
                            bool grayed, FlipType flip);

  protected:
    void DrawSelf(DrawContext& context, const Matrix2D& transform, float alpha,
                  bool grayed) override;

  private:
    std::shared_ptr<Platform::Texture> texture_;
    std::optional<Platform::FRect> scale9_;
    bool loaded_ = false;
    Platform::Color color_{255, 255, 255, 255};
    FlipType flip_ = FlipType::None;
};

}  // namespace Toolkit
