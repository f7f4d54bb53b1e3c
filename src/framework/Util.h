#pragma once

#include <cstdint>
#include <ctime>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "framework/LogValue.h"
#include "framework/Rect.h"

namespace Master {

// Shared helpers of the framework and the game: logging switches and line format, time and
// number texts, Unix-time conversion.
class Util {
  public:
    // Debug logging; set at start-up from the SDK's log switch.
    static bool IsLog;
    // Test tools visible; set at start-up from the same switch.
    static bool IsTestMode;

    // tag + "->" + the values joined by ", ".
    static std::string ToLogMessage(std::string_view tag, std::initializer_list<LogValue> values);
    template <class... Ts>
    static std::string ToLogMessage(std::string_view tag, const Ts&... values) {
        return ToLogMessage(tag, {LogValue(values)...});
    }
    template <class... Ts>
    static void LogDebug(std::string_view tag, const Ts&... values) {
        if (IsLog) LogInfoLine(ToLogMessage(tag, values...));
    }
    static void LogInfoLine(std::string_view line);
    static void LogErrorLine(std::string_view line);

    // The device clock as whole Unix seconds (the engine's wall clock).
    static int64_t localTimeStamp();
    // The local date-time of a Unix time, in the device's time zone; nothing when the C
    // library cannot convert it (years beyond its range).
    static std::optional<std::tm> LocalDate(int64_t secondTick);
    // A local date-time back to Unix seconds; nothing when it cannot be converted.
    static std::optional<int64_t> LocalTimeStamp(const std::tm& localDate);
    // As LocalDate; a time that cannot be converted gives the date of 0 (1970).
    static std::tm TimeStampToDate(int64_t secondTick);
    // As LocalTimeStamp; a date that cannot be converted gives -1.
    static int64_t DateToTimeStamp(const std::tm& localDate);
    // "yyyy-MM-dd HH:mm:ss", local.
    static std::string TimeStampFormat(int64_t timeStamp);
    // Local time in a pattern of yyyy, MM, dd, HH, mm, ss; other characters are copied.
    static std::string FormatLocalTime(int64_t timeStamp, std::string_view pattern);
    // Hours, minutes and seconds as two-digit texts (hours may grow longer).
    static void FormatSeconds(int64_t seconds, std::string& hourStr, std::string& minStr,
                              std::string& secStr);

    // Fixed decimals, rounded to nearest (halves away from zero), thousands grouped with ",".
    static std::string NumberToString(double value, int keepCount);
    static char GetDotChar();
    static std::string ToThousandsString(int64_t v);
    static std::string ToKMBTUnitString(int64_t v);
    static std::string ToKMBTUnitString(std::string_view digits);

    // Ordinal comparison ignoring letter case.
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
    static double CalRectOverlapArea(const Rect& r1, const Rect& r2);

    static bool IsIOS();
    static bool IsAndroid();

    // Back to the values of a fresh start.
    static void ResetStatics();

  private:
    static bool s_isCheckDotChar;
    static char s_dotChar;
};

}  // namespace Master
