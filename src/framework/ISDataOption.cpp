#include "framework/ISDataOption.h"

#include "framework/SDataManager.h"

namespace Master {

void ISDataOption::SetDirty(bool saveOnUpdate) {
    isDirty = true;
    if (saveOnUpdate) savePassTime = saveInterval;
}

void ISDataOption::SaveNow() {
    SDataManager::SaveDataNow(*this);
}

}  // namespace Master
