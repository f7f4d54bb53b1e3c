#pragma once

#include <memory>

#include "framework/SJsonMeta.h"

namespace JsonData {
struct CatConfig;
struct TaskConfig;
struct AchievementConfig;
struct GlobalConfig;
struct RedeemConfig;
struct UnlockRedeemConfig;
struct NumConfig;
struct OnlineConfig;
struct LanguageConfig;
}  // namespace JsonData

// The game's configuration registry: nine read-only files loaded once at start-up.
class JsonMeta : public Master::SJsonMeta {
  public:
    ~JsonMeta() override;

    // The registry; the first call creates it (nothing is read until LoadConfig). The player
    // takes it over at start-up.
    static JsonMeta& instance();
    static std::unique_ptr<Master::SJsonMeta> TakeInstance();

    // Reads the nine files in order; throws Master::ConfigError naming the file at fault.
    void LoadConfig() override;

    // The records; reading one before LoadConfig is a programming error (std::logic_error).
    static const JsonData::CatConfig& catConfig();
    static const JsonData::TaskConfig& taskConfig();
    static const JsonData::AchievementConfig& achievementConfig();
    static const JsonData::GlobalConfig& global();
    static const JsonData::RedeemConfig& redeemConfig();
    static const JsonData::UnlockRedeemConfig& unlockRedeemConfig();
    static const JsonData::NumConfig& numConfig();
    static const JsonData::OnlineConfig& onlineConfig();
    static const JsonData::LanguageConfig& languageConfig();

  private:
    JsonMeta();
    static const JsonMeta& Loaded();

    std::unique_ptr<JsonData::CatConfig> _catConfig;
    std::unique_ptr<JsonData::TaskConfig> _taskConfig;
    std::unique_ptr<JsonData::AchievementConfig> _achievementConfig;
    std::unique_ptr<JsonData::GlobalConfig> _global;
    std::unique_ptr<JsonData::RedeemConfig> _redeemConfig;
    std::unique_ptr<JsonData::UnlockRedeemConfig> _unlockRedeemConfig;
    std::unique_ptr<JsonData::NumConfig> _numConfig;
    std::unique_ptr<JsonData::OnlineConfig> _onlineConfig;
    std::unique_ptr<JsonData::LanguageConfig> _languageConfig;
    bool _loaded = false;

    static JsonMeta* s_instance;
    static std::unique_ptr<JsonMeta> s_unowned;
};
