/*
 * Holds the game's configuration records and hands them out as const references through static
 * getters. The registry is created on first use, owned by s_unowned until TakeInstance moves it to
 * the player, and reached through s_instance before and after that move. LoadConfig must have
 * completed before a getter is used, which Loaded checks on each read.
 */
#include "shell/JsonMeta.h"

#include <stdexcept>

#include "economy/records/AchievementConfig.h"
#include "economy/records/CatConfig.h"
#include "economy/records/GlobalConfig.h"
#include "economy/records/NumConfig.h"
#include "economy/records/OnlineConfig.h"
#include "economy/records/RedeemConfig.h"
#include "economy/records/TaskConfig.h"
#include "economy/records/UnlockRedeemConfig.h"
#include "framework/LanguageConfig.h"
#include "framework/World.h"

JsonMeta* JsonMeta::s_instance = nullptr;
std::unique_ptr<JsonMeta> JsonMeta::s_unowned;

// Constructor and destructor are defined here because the header only forward-declares the record
// types, and unique_ptr needs the complete type to delete one.
JsonMeta::JsonMeta() = default;

JsonMeta::~JsonMeta() {
    // Whoever owns the registry may destroy it; clearing the pointer lets a later instance() build
    // a new one instead of returning a dead object.
    if (s_instance == this) s_instance = nullptr;
}

JsonMeta& JsonMeta::instance() {
    if (!s_instance) {
        s_unowned.reset(new JsonMeta());
        s_instance = s_unowned.get();
        // Covers a registry nobody took. If it was taken, s_unowned is already empty and only the
        // pointer is cleared.
        Master::World::AtDestroy([] {
            s_unowned.reset();
            s_instance = nullptr;
        });
    }
    return *s_instance;
}

// Calling instance() first guarantees there is something to move. A second call while the first
// owner still holds the registry returns null, since s_unowned is then empty.
std::unique_ptr<Master::SJsonMeta> JsonMeta::TakeInstance() {
    instance();
    return std::move(s_unowned);
}

namespace {
template <class T>
std::unique_ptr<T> LoadRecord(const char* name) {
    return std::make_unique<T>(Master::SJsonMeta::Load<T>(name));
}
}  // namespace

// Each assignment frees the previous record, so references obtained before a reload no longer
// hold. The flag comes last: if a file fails on the first load, the getters keep throwing instead
// of dereferencing an empty pointer.
void JsonMeta::LoadConfig() {
    _catConfig = LoadRecord<JsonData::CatConfig>("cat_config");
    _taskConfig = LoadRecord<JsonData::TaskConfig>("task_config");
    _achievementConfig = LoadRecord<JsonData::AchievementConfig>("achievement_config");
    _global = LoadRecord<JsonData::GlobalConfig>("global_config");
    _redeemConfig = LoadRecord<JsonData::RedeemConfig>("redeem_config");
    _unlockRedeemConfig = LoadRecord<JsonData::UnlockRedeemConfig>("unlock_redeem_config");
    _numConfig = LoadRecord<JsonData::NumConfig>("num_config");
    _onlineConfig = LoadRecord<JsonData::OnlineConfig>("online_config");
    _languageConfig = LoadRecord<JsonData::LanguageConfig>("LanguageConfig");
    _loaded = true;
}

// Reads s_instance directly instead of calling instance(), so a premature read raises the error
// and does not create an empty registry.
const JsonMeta& JsonMeta::Loaded() {
    if (!s_instance || !s_instance->_loaded)
        throw std::logic_error("configuration read before JsonMeta::LoadConfig");
    return *s_instance;
}

const JsonData::CatConfig& JsonMeta::catConfig() {
    return *Loaded()._catConfig;
}
const JsonData::TaskConfig& JsonMeta::taskConfig() {
    return *Loaded()._taskConfig;
}
const JsonData::AchievementConfig& JsonMeta::achievementConfig() {
    return *Loaded()._achievementConfig;
}
const JsonData::GlobalConfig& JsonMeta::global() {
    return *Loaded()._global;
}
const JsonData::RedeemConfig& JsonMeta::redeemConfig() {
    return *Loaded()._redeemConfig;
}
const JsonData::UnlockRedeemConfig& JsonMeta::unlockRedeemConfig() {
    return *Loaded()._unlockRedeemConfig;
}
const JsonData::NumConfig& JsonMeta::numConfig() {
    return *Loaded()._numConfig;
}
const JsonData::OnlineConfig& JsonMeta::onlineConfig() {
    return *Loaded()._onlineConfig;
}
const JsonData::LanguageConfig& JsonMeta::languageConfig() {
    return *Loaded()._languageConfig;
}
