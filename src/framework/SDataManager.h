#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ISDataOption.h"
#include "framework/SDataOption.h"
#include "framework/Setting.h"

namespace Master {

// The player's persistent state as named records in the preference store (Base64 of UTF-8
// JSON under each record's name). Records are written in the background of the frame loop,
// at most once per save interval each, or on the next frame when asked.
class SDataManager {
  public:
    virtual ~SDataManager() = default;

    template <class T>
    static SDataOption<T>* AddOption(const std::string& name) {
        auto option = std::make_unique<SDataOption<T>>(name);
        SDataOption<T>* raw = option.get();
        Options().push_back(std::move(option));
        return raw;
    }
    // An option stored under a declared record key of Settings.
    template <class T>
    static SDataOption<T>* AddOption(const Setting& record) {
        return AddOption<T>(std::string(record.key()));
    }

    void CheckInit();
    bool isInit() const { return _isInit; }

    static void LoadAllData();
    // Reads the option's record, lifting an older stored version to the current one. A stored
    // value that cannot be read, or a record written by a newer version, is kept aside (key +
    // ".corrupt" / ".newer", RecordLoader), reported, and replaced by a default record.
    static void LoadData(ISDataOption& option);
    static void SaveData(ISDataOption& option);
    static void SaveDataNow(ISDataOption& option);
    static void SaveAllDataNow();
    static void SaveAllDataOnFrame();
    static void NeedFlushData();
    static bool needFlushData() { return s_needFlushData; }
    // Per frame: timed writes, then one flush when anything was written.
    static void Update();
    // Writes every dirty record and flushes now (the app is closing).
    static void SaveAllAndFlush();

    static const std::vector<std::unique_ptr<ISDataOption>>& options() { return Options(); }
    static void ResetStatics();

  private:
    static std::vector<std::unique_ptr<ISDataOption>>& Options();

    static bool s_needFlushData;
    bool _isInit = false;
};

}  // namespace Master
