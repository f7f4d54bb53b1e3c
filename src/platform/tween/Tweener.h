#pragma once

#include "platform/tween/Ease.h"
#include "platform/tween/TweenSetters.h"
#include "platform/tween/TweenValue.h"

namespace Platform {

// A handle to a property tween (made by TweenManager::To or Virtual).
class Tweener : public TweenSetters<Tweener> {
  public:
    Tweener() = default;

    Tweener& SetEase(Ease ease);
    // The end value is an offset added to the start value.
    Tweener& SetRelative(bool relative = true);
    // Starts from `value` instead of the current one, and shows it at once (also during the
    // delay). Only before the tween starts; T must be the tween's value type.
    template <class T>
    Tweener& From(const T& value) {
        double raw[4] = {};
        TweenValue<T>::Write(value, raw);
        ApplyFrom(TweenValue<T>::kDims, raw);
        return *this;
    }

  private:
    friend class TweenManager;
    using TweenSetters<Tweener>::TweenSetters;
    void ApplyFrom(int dims, const double* value);
};

}  // namespace Platform
