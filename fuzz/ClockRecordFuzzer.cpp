// The clock record "S_GameTimeData" through the clock's start-up and its first seconds. The
// first byte is a mode: bit 0 set, the next eight bytes (little-endian) are the time the
// clock's source answers, else the virtual wall clock answers; bit 7 set, the rest is the
// stored value itself, else the record's text, stored as Base64 as the game stores it.
//
// Whatever is stored or answered, the clock starts, ticks and saves without hanging or
// overflowing, and the record it writes decodes to the record it holds.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzWorld.h"
#include "framework/Base64.h"
#include "framework/SDateManager.h"
#include "framework/Settings.h"
#include "platform/prefs/PrefsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    Fuzz::FuzzWorld::Ensure();
    const uint8_t mode = data[0];
    size_t at = 1;
    int64_t answer = Fuzz::FuzzWorld::kClockStart;
    if ((mode & 1) != 0) {
        if (size < at + sizeof answer) return 0;
        uint64_t bits = 0;
        for (size_t i = 0; i < sizeof bits; ++i)
            bits |= static_cast<uint64_t>(data[at + i]) << (8 * i);
        std::memcpy(&answer, &bits, sizeof answer);
        at += sizeof answer;
    }
    const std::string text(reinterpret_cast<const char*>(data + at), size - at);
    const std::string stored = (mode & 0x80) ? text : Master::Base64::Encode(text);

    Platform::PrefsStore& prefs = Fuzz::FuzzWorld::FreshStore();
    prefs.SetString(Master::SDateManager::kStoreKey, stored);
    Master::SDateManager::DestroyInstance();
    Master::SDateManager& clock = Master::SDateManager::instance();
    static const int source = 0;
    clock.AddRequestServerTimeImpl(&source, [&clock, answer] { clock.OnTimeResponse(answer); });
    clock.CheckInit();
    for (int i = 0; i < 3; ++i)
        clock.OnSecondTick();
    clock.SaveData();

    const std::string written = prefs.GetString(Master::SDateManager::kStoreKey);
    const auto bytes = Master::Base64::Decode(written);
    const auto decoded = bytes ? Master::SDateManager::DecodeRecord(*bytes) : std::nullopt;
    if (!decoded || !(*decoded == clock.data()))
        Fuzz::FuzzWorld::Fail("the clock wrote a record it does not read back: " + written);
    Master::SDateManager::DestroyInstance();
    return 0;
}
