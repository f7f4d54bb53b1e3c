/*
 * Plays the frames of a package item. SetItem sizes the texture slots and starts playback, Advance
 * collects time and steps through the frames, and DrawSelf loads a frame's texture when it is
 * first drawn.
 */
#include "platform/toolkit/GMovieClip.h"

#include <algorithm>

#include "platform/engine/Texture.h"
#include "platform/toolkit/DrawContext.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/PackageItem.h"
#include "platform/toolkit/UIPackage.h"

namespace Toolkit {

void GMovieClip::SetItem(const PackageItem* item) {
    packageItem_ = item;
    const size_t count = item != nullptr ? item->frames.size() : 0;
    textures_.assign(count, nullptr);
    loaded_.assign(count, false);
    frame_ = 0;
    elapsed_ = 0;
    // An item that does not loop plays one round; 0 sets no limit on rounds.
    SetPlaySettings(0, -1, item != nullptr && !item->loop ? 1 : 0, -1);
}

int GMovieClip::frameCount() const {
    return static_cast<int>(textures_.size());
}

// An end that is negative or past the last frame means the last frame.
int GMovieClip::LastFrame() const {
    const int last = frameCount() - 1;
    return end_ < 0 || end_ > last ? last : end_;
}

void GMovieClip::SetFrame(int frame) {
    frame_ = std::clamp(frame, 0, std::max(0, frameCount() - 1));
    elapsed_ = 0;
}

void GMovieClip::SetPlaySettings(int start, int end, int times, int endAt) {
    start_ = std::max(0, start);
    end_ = end;
    times_ = times;
    endAt_ = endAt;
    frame_ = std::clamp(start_, 0, std::max(0, frameCount() - 1));
    elapsed_ = 0;
    playing_ = true;
}

void GMovieClip::SetColor(Platform::Color color) {
    color_ = color;
    UpdateGear(GearColor);
}

float GMovieClip::FrameTime(int frame) const {
    if (packageItem_ == nullptr) return 0.1f;
    float t = packageItem_->interval + packageItem_->frames[frame].delay;
    if (frame == LastFrame()) t += packageItem_->repeatDelay;
    // The lower bound makes each pass of the loop in Advance use up some time, so the loop ends.
    return std::max(t, 0.001f);
}

void GMovieClip::Advance(float dt) {
    GObject::Advance(dt);
    if (!playing_ || frameCount() == 0) return;
    elapsed_ += dt * timeScale_;
    // A long step may cross several frames: 0.25 with frames of 0.1 moves on two and keeps about
    // 0.05.
    while (playing_ && elapsed_ >= FrameTime(frame_)) {
        elapsed_ -= FrameTime(frame_);
        if (frame_ < LastFrame()) {
            ++frame_;
            continue;
        }
        // The end of a round.
        if (times_ > 0 && --times_ == 0) {
            // The final state is set before the event, so a listener may start a new playback and
            // nothing afterwards overwrites it.
            playing_ = false;
            frame_ = endAt_ < 0 ? LastFrame() : std::min(endAt_, frameCount() - 1);
            elapsed_ = 0;
            // A listener may drop the last outside reference to the clip while the event is being
            // sent.
            auto keep = weak_from_this().lock();
            DispatchEvent(EventType::PlayEnd);
            return;
        }
        frame_ = std::min(start_, LastFrame());
    }
}

void GMovieClip::DrawSelf(DrawContext& context, const Matrix2D& transform, float alpha,
                          bool grayed) {
    if (frameCount() == 0) return;
    const auto index = static_cast<size_t>(frame_);
    if (!loaded_[index]) {
        // Marked before the result is known, so a texture that fails to load is not requested
        // again at every draw.
        loaded_[index] = true;
        textures_[index] = UIPackage::LoadTexture(*packageItem_, packageItem_->frames[index].file);
    }
    if (textures_[index] == nullptr) return;
    GImage::DrawPicture(context, *textures_[index], std::nullopt, transform,
                        {0, 0, width_, height_}, color_, alpha, grayed, FlipType::None);
}

}  // namespace Toolkit
