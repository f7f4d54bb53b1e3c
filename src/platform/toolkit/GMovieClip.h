#pragma once

#include <memory>
#include <vector>

#include "platform/toolkit/GObject.h"

namespace Platform {
class Texture;
}

namespace Toolkit {

// Frames of a package movie clip shown one after another at the clip's interval.
class GMovieClip : public GObject {
  public:
    ObjectType objectType() const override { return ObjectType::MovieClip; }

    void SetItem(const PackageItem* item);
    int frameCount() const;
    int frame() const { return frame_; }
    void SetFrame(int frame);
    bool playing() const { return playing_; }
    void SetPlaying(bool playing) { playing_ = playing; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    // Plays frames start..end (end -1 = the last) `times` rounds (0 = forever), then rests on
    // endAt (-1 = end), stops and sends PlayEnd.
    void SetPlaySettings(int start = 0, int end = -1, int times = 0, int endAt = -1);

    Platform::Color color() const override { return color_; }
    void SetColor(Platform::Color color) override;

    void Advance(float dt) override;

  protected:
    void DrawSelf(DrawContext& context, const Matrix2D& transform, float alpha,
                  bool grayed) override;

  private:
    float FrameTime(int frame) const;
    int LastFrame() const;

    std::vector<std::shared_ptr<Platform::Texture>> textures_;
    std::vector<bool> loaded_;
    int frame_ = 0;
    bool playing_ = true;
    float timeScale_ = 1;
    float elapsed_ = 0;
    int start_ = 0, end_ = -1, times_ = 0, endAt_ = -1;
    Platform::Color color_{255, 255, 255, 255};
};

}  // namespace Toolkit
