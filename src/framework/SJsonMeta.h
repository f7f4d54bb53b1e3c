#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/JsonReadError.h"

namespace Master {

// A configuration file that is missing or does not fit its record. Start-up stops with it.
class ConfigError : public std::runtime_error {
  public:
    ConfigError(std::string file, std::string detail)
        : std::runtime_error("config file " + file + ": " + detail),
          _file(std::move(file)),
          _detail(std::move(detail)) {}
    const std::string& file() const { return _file; }
    const std::string& detail() const { return _detail; }

  private:
    std::string _file;
    std::string _detail;
};

// Base of the configuration registry: read-only JSON files loaded once at start-up into
// typed records. A record type declares its JSON functions with MV_JSON_RECORD.
class SJsonMeta {
  public:
    virtual ~SJsonMeta() = default;

    void CheckInit();
    bool isInit() const { return _isInit; }
    virtual void LoadConfig() = 0;

    template <class T>
    static T Load(const std::string& name) {
        std::string text = LoadText(name);
        T record{};
        try {
            FromJsonText(text, record);
        } catch (const JsonReadError& e) {
            throw ConfigError(DisplayName(name), e.what());
        }
        return record;
    }

    // The text of config file `name` (without extension), through SAssetsManager; throws
    // ConfigError when it is missing or its pack cannot be read.
    static std::string LoadText(const std::string& name);
    static std::string DisplayName(const std::string& name);

  private:
    bool _isInit = false;
};

}  // namespace Master
