#pragma once

namespace Platform {

// A picture held by the renderer that made it.
class Texture {
  public:
    virtual ~Texture() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
};

}  // namespace Platform
