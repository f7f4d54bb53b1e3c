#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/Util.h"

namespace Master {

class ISRemoveAbleContainer;

// Base of the game-logic modules. The player calls the hooks in presenter order.
class SPresenter {
  public:
    explicit SPresenter(std::string logTag) : _logTag(std::move(logTag)) {}
    virtual ~SPresenter() = default;

    virtual void Update(float /*dt*/) {}
    virtual void OnSecondTick() {}
    virtual void OnInit() = 0;
    virtual void OnNewDay() {}
    virtual void OnOfflineTimeTick(int64_t /*offlineTime*/) {}
    virtual void OnEnter() {}

    // The presenter's own event dispatcher, when it has one; it is registered for bulk
    // removal of subscribers when the presenter is added to the player.
    virtual ISRemoveAbleContainer* listenerContainer() { return nullptr; }

    // The presenter's class name.
    const std::string& logTag() const { return _logTag; }

    template <class... Ts>
    std::string ToLogMessage(const Ts&... values) const {
        return Util::ToLogMessage(_logTag, values...);
    }
    // Always writes; callers check Util::IsLog.
    template <class... Ts>
    void LogDebug(const Ts&... values) const {
        Util::LogInfoLine(Util::ToLogMessage(_logTag, values...));
    }

  private:
    std::string _logTag;
};

}  // namespace Master
