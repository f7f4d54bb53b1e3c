/*
 * Tweens a whole number and writes it to the element as formatted text on each update. The start
 * comes from the action, so the element's current text is never read back.
 */
#include "framework/TWTextIntFromTo.h"

#include "framework/Util.h"
#include "platform/toolkit/GObject.h"
#include "platform/tween/TweenManager.h"

namespace Master::tw {

std::string TWTextIntFromTo::Format(int64_t value) const {
    std::string number;
    switch (_numberMode) {
        case 0:
            number = std::to_string(value);
            break;
        case 1:
            // Values below 1 come out as "0" in this mode, so a negative count shows no minus
            // sign.
            number = Util::ToThousandsString(value);
            break;
        case 2:
            // 12346 becomes 1.2346 and shows as "1.235".
            number = Util::NumberToString(static_cast<double>(value) * 0.0001, 3);
            break;
        default:
            break;
    }
    return _prefix + number + _suffix;
}

TWTween TWTextIntFromTo::ApplyTween(Toolkit::GObject& target) {
    std::weak_ptr<Toolkit::GObject> weak = target.weak_from_this();
    // The setter's copy of the action keeps mode, prefix and suffix available while the tween
    // runs.
    auto tween = Platform::TweenManager::Instance().To([from = _fromV] { return from; },
                                                       [weak, self = *this](int64_t v) {
                                                           if (auto obj = weak.lock())
                                                               obj->SetText(self.Format(v));
                                                       },
                                                       _toV, _duration);
    Configure(tween, target);
    return tween;
}

}  // namespace Master::tw
