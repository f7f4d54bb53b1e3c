/*
 * Marks a record for saving and checks that stored JSON belongs to it.
 */
#include "framework/ISDataOption.h"

#include <nlohmann/json.hpp>

#include "framework/JsonReadError.h"
#include "framework/JsonText.h"
#include "framework/SDataManager.h"

namespace Master {

void ISDataOption::SetDirty(bool saveOnUpdate) {
    isDirty = true;
    // Jumping to the full interval makes the delay count as passed, 10 of 10 seconds by default.
    if (saveOnUpdate) savePassTime = saveInterval;
}

void ISDataOption::SaveNow() {
    SDataManager::SaveDataNow(*this);
}

void ISDataOption::RequireKnownMember(const nlohmann::ordered_json& stored,
                                      const std::string& defaults) {
    if (!stored.is_object())
        throw JsonReadError("", std::string("expected an object, found ") + stored.type_name());
    const nlohmann::ordered_json known = JsonText::Parse(defaults);
    // The version alone says nothing of the record's content.
    for (const auto& [name, value] : stored.items()) {
        // One shared name is enough and values are not compared, so a text lacking newer members
        // still passes.
        if (name != "version" && known.contains(name)) return;
    }
    throw JsonReadError("", "no member of the record");
}

}  // namespace Master
