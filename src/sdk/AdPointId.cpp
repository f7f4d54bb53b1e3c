/*
 * Builds the game's advert placements during static initialisation, so static initialisers in
 * other files can't count on them being ready. Several placements share one ad position; the tag
 * and the name tell them apart.
 */
#include "sdk/AdPointId.h"

#include <utility>

const AdPointId AdPointId::OPEN_AD("OPEN_AD", "fl_0", OPEN_AD_PID);
const AdPointId AdPointId::Full_FreeUpgrade("Full_FreeUpgrade", "fl_1", COM_FULL_PID);
const AdPointId AdPointId::Full_MergeCash("Full_MergeCash", "fl_2", COM_FULL_PID);
const AdPointId AdPointId::Full_Online("Full_Online", "fl_3", COM_FULL_PID);
const AdPointId AdPointId::Video_FreeUpgrade("Video_FreeUpgrade", "ji_1", COM_VIDEO_PID);
// The spelling is part of the saved counter key, so correcting it would start this placement's
// counts again from 0.
const AdPointId AdPointId::Video_Qucik_Buy("Video_Qucik_Buy", "ji_2", COM_VIDEO_PID);
const AdPointId AdPointId::Video_Buy_Nest("Video_Buy_Nest", "ji_3", COM_VIDEO_PID);
const AdPointId AdPointId::Video_Auto_Merge("Video_Auto_Merge", "ji_4", COM_VIDEO_PID);
const AdPointId AdPointId::Video_X2("Video_X2", "ji_5", COM_VIDEO_PID);
const AdPointId AdPointId::Video_Offline("Video_Offline", "ji_6", COM_VIDEO_PID);
const AdPointId AdPointId::Video_Unlock_Cat("Video_Unlock_Cat", "ji_7", COM_VIDEO_PID);
const AdPointId AdPointId::Video_UFO("Video_UFO", "ji_8", COM_VIDEO_PID);
const AdPointId AdPointId::Video_Nest_SwChip("Video_Nest_SwChip", "ji_9", COM_VIDEO_PID);

// staticsBean reads the eventTag member, not the parameter, which has been moved from by then.
// Members are initialised in the order of their declaration, so eventTag must stay declared before
// staticsBean.
AdPointId::AdPointId(std::string name, std::string eventTag_, int position_)
    : eventTag(std::move(eventTag_)),
      position(position_),
      staticsBean(Sdk::SdkStaticsBean::Builder().SetEbk1(eventTag).Build()),
      _name(std::move(name)) {}
