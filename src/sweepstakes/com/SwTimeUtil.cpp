/*
 * Reads network time from the current SwGameLink and converts between timestamps, local dates and
 * display texts. The day functions build on GetTodayNtpDateTime, so they follow network time
 * rather than the device clock. Timestamps made from dates are in seconds, while the raw network
 * time is in milliseconds.
 */
#include "sweepstakes/com/SwTimeUtil.h"

#include <cstdio>

#include "framework/Util.h"
#include "sweepstakes/com/SwGameLink.h"

namespace Real::com {
namespace {

std::tm MinDateTime() {
    std::tm tm{};
    // tm_year counts from 1900, so year 1 is stored as -1899 and FrmatDate prints it as 0001.
    tm.tm_year = 1 - 1900;
    tm.tm_mon = 0;
    tm.tm_mday = 1;
    tm.tm_isdst = -1;
    return tm;
}

int DigitCount(int64_t v) {
    if (v < 0) return 0;  // negative values have no valid length
    int n = 1;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    return n;
}

void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
    size_t pos = 0;
    while ((pos = text.find(what, pos)) != std::string::npos) {
        text.replace(pos, what.size(), with);
        // Continues behind the inserted text, so a replacement is not searched again. `what` must
        // not be empty, or the loop would not end.
        pos += with.size();
    }
}

}  // namespace

int64_t SwTimeUtil::GetCurrentNtpTimeStamb() {
    return SwGameLink::Current().GetCurrentNtpTime();
}

int64_t SwTimeUtil::GetCurrentNtpTimeSecond() {
    return GetCurrentNtpTimeStamb() / 1000;
}

std::tm SwTimeUtil::GetDateTime(int64_t ts) {
    // Both lengths span about September 2001 to November 2286, so present-day times are recognised
    // in either unit. A 0 for missing time has one digit and gives the minimum date.
    switch (DigitCount(ts)) {
        case 13:
            return Master::Util::TimeStampToDate(ts / 1000);
        case 10:
            return Master::Util::TimeStampToDate(ts);
        default:
            return MinDateTime();
    }
}

int64_t SwTimeUtil::GetTimeStamp(const std::tm& dateTime) {
    return Master::Util::DateToTimeStamp(dateTime);
}

std::tm SwTimeUtil::GetTodayNtpDateTime() {
    std::tm tm = Master::Util::TimeStampToDate(GetCurrentNtpTimeSecond());
    tm.tm_hour = 0;
    tm.tm_min = 0;
    tm.tm_sec = 0;
    // Midnight can have another DST offset than the current hour on a changeover day; -1 lets the
    // conversion work it out.
    tm.tm_isdst = -1;
    return tm;
}

int64_t SwTimeUtil::GetTimeStampStartOfToday() {
    return GetTimeStamp(GetTodayNtpDateTime());
}

int64_t SwTimeUtil::GetTimeStampEndOfDays(int day) {
    std::tm tm = GetTodayNtpDateTime();
    tm.tm_mday += day;  // normalised by the conversion, across months and DST changes
    return GetTimeStamp(tm);
}

std::string SwTimeUtil::FrmatDate(int64_t ts) {
    std::tm tm = GetDateTime(ts);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900,
                  tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

bool SwTimeUtil::IsSameDay(int64_t a, int64_t b) {
    // The two values may use different units. Two values of unrecognised length count as the same
    // day, since both become the minimum date.
    std::tm ta = GetDateTime(a);
    std::tm tb = GetDateTime(b);
    return ta.tm_year == tb.tm_year && ta.tm_mon == tb.tm_mon && ta.tm_mday == tb.tm_mday;
}

std::string SwTimeUtil::FormatTime(int second, std::string_view format) {
    std::string text(format);
    // Replaces these letters wherever they occur in the format, so its fixed text cannot contain
    // them. With "D H:M:S", 93784 seconds gives "1 2:03:04".
    ReplaceAll(text, "D", std::to_string(second / 86400));
    ReplaceAll(text, "H", std::to_string(second % 86400 / 3600));
    ReplaceAll(text, "M", int_string_2(second % 3600 / 60));
    ReplaceAll(text, "S", int_string_2(second % 60));
    return text;
}

std::string SwTimeUtil::FormatSeconds(int second, std::string_view format) {
    if (format.find("{m}") == std::string_view::npos) return std::to_string(second);
    std::string text(format);
    // Minutes are not split into hours: 3725 seconds with "{m}:{s}" gives "62:05".
    ReplaceAll(text, "{m}", int_string_2(second / 60));
    ReplaceAll(text, "{s}", int_string_2(second % 60));
    return text;
}

std::string SwTimeUtil::int_string_2(int v) {
    return v > 9 ? std::to_string(v) : "0" + std::to_string(v);
}

}  // namespace Real::com
