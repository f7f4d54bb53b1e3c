#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace Real::com {

// Network time and its local calendar. "Local" is the device's time zone; date-times are
// local std::tm values.
class SwTimeUtil {
  public:
    // Unix milliseconds of network time, 0 while it is not available.
    static int64_t GetCurrentNtpTimeStamb();
    static int64_t GetCurrentNtpTimeSecond();
    // Network time counts as available once it has whole seconds.
    static bool HasNtpTime() { return GetCurrentNtpTimeSecond() != 0; }

    // A 13-digit value is read as milliseconds, a 10-digit one as seconds; anything else
    // gives the minimum date-time (0001-01-01 00:00:00).
    static std::tm GetDateTime(int64_t ts);
    static int64_t GetTimeStamp(const std::tm& dateTime);
    // Local midnight of the current network day.
    static std::tm GetTodayNtpDateTime();
    static int64_t GetTimeStampStartOfToday();
    // Local midnight `day` days after today's.
    static int64_t GetTimeStampEndOfDays(int day);
    // "yyyy-MM-dd HH:mm:ss".
    static std::string FrmatDate(int64_t ts);
    static bool IsSameDay(int64_t a, int64_t b);
    // "D" days, "H" hours of the day, "M" and "S" two-digit minutes and seconds.
    static std::string FormatTime(int second, std::string_view format);
    // "{m}" two-digit minutes, "{s}" two-digit seconds; without "{m}" the plain number.
    static std::string FormatSeconds(int second, std::string_view format);
    static std::string int_string_2(int v);
};

}  // namespace Real::com
