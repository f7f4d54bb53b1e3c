#pragma once

#include <memory>
#include <string>

#include "platform/engine/RenderTypes.h"

namespace Toolkit {
class GComponent;
class GLabel;
}  // namespace Toolkit

namespace GameUi {

// The board's gold fly text: the fly-text label pops up at a point and rises. A nest keeps one
// label and hides it at the end; the board makes a label for each text and removes it at the
// end. The label's tweens end with it.
class FlyText {
  public:
    // What becomes of the label when it has risen.
    enum class End {
        Hide,
        Remove,
    };

    // A fly-text label added to `layer`; null when the package has none.
    static std::shared_ptr<Toolkit::GLabel> Create(Toolkit::GComponent& layer);
    // Flies `text` from `point` (in the label's parent), starting again if it is still flying.
    static void Play(Toolkit::GLabel& label, Platform::Vec2 point, const std::string& text,
                     End end);
};

}  // namespace GameUi
