/*
 * Builds one "name=value" text from members of the record, which GameTagHelper logs after a sync
 * while logging is on.
 */
#include "sdk/GameSdkData.h"

#include "framework/LogValue.h"

namespace Sdk {

std::string GameSdkData::GetDataStr() const {
    using Master::LogValue;
    // LogValue is built implicitly from the member passed in, so one lambda serves bool, int and
    // float; a false openMoney reads "openMoney=False".
    auto v = [](const LogValue& value) { return value.text(); };
    // The line has never carried boxShowRatio; log readers expect exactly these members.
    return "GameSdkData{openMoney=" + v(openMoney) + ", openRate=" + v(openRate) +
           ", openOnline=" + v(openOnline) + ", openAmazon=" + v(openAmazon) +
           ", openAuditMode=" + v(openAuditMode) +
           ", unlockCatCash_gameValue=" + v(unlockCatCash_gameValue) +
           ", box_fullInterval=" + v(box_fullInterval) +
           ", sw_puzzle_show_ratio=" + v(sw_puzzle_show_ratio) +
           ", mergeCashShowRatio=" + v(mergeCashShowRatio) +
           ", mergeCash_fullInterval=" + v(mergeCash_fullInterval) + ", ufoCd=" + v(ufoCd) +
           ", online_fullInterval=" + v(online_fullInterval) + "}";
}

}  // namespace Sdk
