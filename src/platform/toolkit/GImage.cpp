/*
 * Draws a texture that is either loaded from a package item on first use or handed in by code.
 * SetItem and SetTexture choose the source, texture() loads it when needed, and DrawSelf passes
 * the result to DrawPicture, which does the 9-slicing.
 */
#include "platform/toolkit/GImage.h"

#include <algorithm>

#include "platform/engine/Texture.h"
#include "platform/toolkit/DrawContext.h"
#include "platform/toolkit/PackageItem.h"
#include "platform/toolkit/UIPackage.h"

namespace Toolkit {

void GImage::SetItem(const PackageItem* item) {
    packageItem_ = item;
    // Dropping the old texture and the flag makes the next texture() call load the new item.
    texture_.reset();
    loaded_ = false;
    scale9_ = item != nullptr ? item->scale9 : std::nullopt;
}

void GImage::SetTexture(std::shared_ptr<Platform::Texture> texture,
                        std::optional<Platform::FRect> scale9) {
    texture_ = std::move(texture);
    scale9_ = scale9;
    // Marks the texture as final, so texture() does not replace it with the package picture, even
    // if it is null.
    loaded_ = true;
}

const Platform::Texture* GImage::texture() {
    if (!loaded_) {
        // Set before loading, so a load that gives no texture is not tried again on each draw.
        loaded_ = true;
        if (packageItem_ != nullptr)
            texture_ = UIPackage::LoadTexture(*packageItem_, packageItem_->file);
    }
    return texture_.get();
}

void GImage::SetColor(Platform::Color color) {
    color_ = color;
    UpdateGear(GearColor);
}

void GImage::DrawSelf(DrawContext& context, const Matrix2D& transform, float alpha, bool grayed) {
    const Platform::Texture* tex = texture();
    if (tex == nullptr) return;
    DrawPicture(context, *tex, scale9_, transform, {0, 0, width_, height_}, color_, alpha, grayed,
                flip_);
}

void GImage::DrawPicture(DrawContext& context, const Platform::Texture& texture,
                         const std::optional<Platform::FRect>& scale9, const Matrix2D& m,
                         const Platform::FRect& box, Platform::Color tint, float alpha, bool grayed,
                         FlipType flip) {
    const auto tw = static_cast<float>(texture.width());
    const auto th = static_cast<float>(texture.height());
    if (!scale9) {
        context.DrawTexture(texture, {0, 0, tw, th}, m, box, tint, alpha, grayed, flip);
        return;
    }
    // Corners keep their size, edges stretch along one axis, the centre along both; a box
    // smaller than the corners shrinks them evenly.
    const Platform::FRect& g = *scale9;
    // The grid cuts the texture at four lines per axis, giving three columns and three rows.
    float srcX[4] = {0, g.x, g.x + g.w, tw};
    float srcY[4] = {0, g.y, g.y + g.h, th};
    float left = g.x, right = tw - (g.x + g.w), top = g.y, bottom = th - (g.y + g.h);
    // With a texture 60 wide and a grid from 20 to 40, both corners are 20 wide. A box of 30 gives
    // k = 0.75, so they become 15 each and the middle has no width. The second test keeps the
    // divisor above 0.
    if (left + right > box.w && left + right > 0) {
        const float k = box.w / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > box.h && top + bottom > 0) {
        const float k = box.h / (top + bottom);
        top *= k;
        bottom *= k;
    }
    float dstX[4] = {box.x, box.x + left, box.x + box.w - right, box.x + box.w};
    float dstY[4] = {box.y, box.y + top, box.y + box.h - bottom, box.y + box.h};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Platform::FRect src{srcX[col], srcY[row], srcX[col + 1] - srcX[col],
                                      srcY[row + 1] - srcY[row]};
            const Platform::FRect dst{dstX[col], dstY[row], dstX[col + 1] - dstX[col],
                                      dstY[row + 1] - dstY[row]};
            // A grid that touches the texture's edge leaves a row or column with nothing to draw
            // from.
            if (src.w <= 0 || src.h <= 0) continue;
            context.DrawTexture(texture, src, m, dst, tint, alpha, grayed, flip);
        }
    }
}

}  // namespace Toolkit
