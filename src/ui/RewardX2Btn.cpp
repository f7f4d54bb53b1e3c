/*
 * Passes the RewardX2 boost to BoostBtn and adds no behaviour.
 */
#include "ui/RewardX2Btn.h"

namespace GameUi {

RewardX2Btn::RewardX2Btn() : BoostBtn(Boost::RewardX2) {}

RewardX2Btn::~RewardX2Btn() = default;

}  // namespace GameUi
