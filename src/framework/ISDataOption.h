#pragma once

#include <string>
#include <string_view>

namespace Master {

// One persisted record of the save store, without its type.
class ISDataOption {
  public:
    virtual ~ISDataOption() = default;

    bool isDirty = false;
    // Delay between being marked dirty and being written, in real seconds.
    float saveInterval = 10.0f;
    float savePassTime = 0.0f;
    std::string name;

    // Marks the record changed. saveOnUpdate: write it on the next frame. A record that is
    // already dirty keeps its counted time, so one that changes all the time is still written
    // every saveInterval.
    void SetDirty(bool saveOnUpdate = false);
    void SaveNow();

    // The record as its stored JSON text.
    virtual std::string ToJson() const = 0;
    // Replaces the record with one read from JSON text; throws JsonReadError.
    virtual void FromJson(std::string_view text) = 0;
    // A fresh record with every default.
    virtual void ResetToDefault() = 0;
    virtual bool hasData() const = 0;
};

}  // namespace Master
