#pragma once

#include <string>

#include "sdk/SdkStaticsBean.h"

// One advert placement: its statistics tag, the SDK's ad position and its name. Placements are
// compared by identity (address); the name is part of persisted counter keys ("AD_" + name).
class AdPointId {
  public:
    static constexpr int COM_VIDEO_PID = 1401;
    static constexpr int COM_FULL_PID = 1201;
    static constexpr int OPEN_AD_PID = 1001;

    // The game's placements.
    static const AdPointId OPEN_AD;
    static const AdPointId Full_FreeUpgrade;
    static const AdPointId Full_MergeCash;
    static const AdPointId Full_Online;
    static const AdPointId Video_FreeUpgrade;
    static const AdPointId Video_Qucik_Buy;
    static const AdPointId Video_Buy_Nest;
    static const AdPointId Video_Auto_Merge;
    static const AdPointId Video_X2;
    static const AdPointId Video_Offline;
    static const AdPointId Video_Unlock_Cat;
    static const AdPointId Video_UFO;
    static const AdPointId Video_Nest_SwChip;

    // A placement with an explicit name (the sweepstakes module makes its own this way).
    AdPointId(std::string name, std::string eventTag, int position);
    AdPointId(const AdPointId&) = delete;
    AdPointId& operator=(const AdPointId&) = delete;

    const std::string& name() const { return _name; }
    // The text form of a placement is its name.
    const std::string& ToString() const { return _name; }

    const std::string eventTag;
    const int position;
    // Key 1 = eventTag, nothing else.
    const Sdk::SdkStaticsBean staticsBean;

  private:
    std::string _name;
};
