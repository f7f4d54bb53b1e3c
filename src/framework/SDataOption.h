#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ISDataOption.h"

namespace Master {

// A persisted record of type T. T declares its JSON functions with MV_JSON_RECORD.
template <class T>
class SDataOption final : public ISDataOption {
  public:
    explicit SDataOption(std::string optionName) { name = std::move(optionName); }

    // The record; present from the moment the store has loaded.
    T* data() const { return _data.get(); }
    T& operator*() const { return *_data; }
    T* operator->() const { return _data.get(); }

    std::string ToJson() const override { return _data ? ToJsonText(*_data) : std::string("null"); }
    std::vector<std::string> FromJson(const nlohmann::ordered_json& record) override {
        auto fresh = std::make_unique<T>();
        RequireKnownMember(record, ToJsonText(*fresh));
        from_json(record, *fresh);
        std::vector<std::string> mended;
        // A record type with rules of its own declares `void Validate(T&, mended)`.
        if constexpr (requires(T & t) { Validate(t, mended); }) Validate(*fresh, mended);
        _data = std::move(fresh);
        return mended;
    }
    RecordFormat format() const override { return RecordFormatOf<T>(); }
    void ResetToDefault() override { _data = std::make_unique<T>(); }
    bool hasData() const override { return _data != nullptr; }

    // Replaces the record (test tools, resets).
    void SetData(std::unique_ptr<T> data) { _data = std::move(data); }

  private:
    std::unique_ptr<T> _data;
};

}  // namespace Master
