#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "framework/RecordFormat.h"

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
    // Replaces the record with one read from its stored JSON and checked by the record's own
    // rules; returns what had to be mended (values clamped into range). Throws JsonReadError
    // for a text that is not such a record: one without any member of it, or with values no
    // mending makes sense of.
    virtual std::vector<std::string> FromJson(const nlohmann::ordered_json& record) = 0;
    // The stored format of the record type: its version and upgrade steps.
    virtual RecordFormat format() const = 0;
    // A fresh record with every default.
    virtual void ResetToDefault() = 0;
    virtual bool hasData() const = 0;

    // Throws JsonReadError unless `stored` is an object with at least one member of the
    // record's own JSON text `defaults` other than "version" (a "{}", {"version":0} or a
    // stranger's object is not this record).
    static void RequireKnownMember(const nlohmann::ordered_json& stored,
                                   const std::string& defaults);
};

}  // namespace Master
