#pragma once

#include <string>

#include "framework/Settings.h"
#include "sweepstakes/data/SwSaveData.h"

namespace Real::mgr {

// Loads and writes the sweepstakes record: compact JSON, UTF-8, Base64, under SAVE_KEY in the
// preference store, each write followed by a flush of the store.
class SwSaveDataMgr {
  public:
    static constexpr const char* SAVE_KEY = Master::Settings::SwSaveDataRecord.key();
    static constexpr const char* Tag = "SwDataMgr";

    static SwSaveDataMgr& instance();

    // Once per run. A stored value that cannot be read, or one of a newer version, is kept
    // aside (SAVE_KEY + ".corrupt" / ".newer"), reported as an error, and a fresh record takes
    // its place.
    void CheckLoadData();
    bool isLoaded() const { return _isLoaded; }
    // Every frame: a dirty record is written once the save interval has passed.
    void Update();
    // saveNow writes at once; otherwise the record is written by Update.
    void SetDirty(bool saveNow);
    // Writes now.
    void StaveData();

    data::SwSaveData& data() { return _data; }
    bool isDirty() const { return _isDirty; }

  private:
    float _passTime = 0;
    float _saveInterval = 10;
    bool _isDirty = false;
    bool _isLoaded = false;
    data::SwSaveData _data;
};

}  // namespace Real::mgr
