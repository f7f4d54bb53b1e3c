/*
 * Formats log lines, times and numbers as text, and adds small comparison, geometry and platform
 * helpers. Date conversion comes in two layers: optional results that report failure, and wrappers
 * that put a fallback in their place, on which the time formatters build. NumberToString and
 * ToThousandsString share one digit grouper. The switches and the cached decimal mark are
 * process-wide state that ResetStatics puts back.
 */
#include "framework/Util.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/engine/EngineClock.h"
#include "platform/engine/Log.h"

namespace Master {

bool Util::IsLog = true;
bool Util::IsTestMode = true;
bool Util::s_isCheckDotChar = false;
char Util::s_dotChar = '.';

namespace {
constexpr char kUnitList[5] = {'\0', 'k', 'm', 'b', 't'};

std::string TwoDigits(int64_t v) {
    return v < 10 ? "0" + std::to_string(v) : std::to_string(v);
}

std::string GroupThousands(std::string_view digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    size_t first = digits.size() % 3;
    if (first == 0) first = 3;
    for (size_t i = 0; i < digits.size(); ++i) {
        // "1234567" has first = 1, so commas go before indexes 1 and 4. The i >= first test is
        // needed because the subtraction is unsigned: with five digits, i = 1 wraps to the largest
        // size_t, itself a multiple of three.
        if (i > 0 && (i - first) % 3 == 0 && i >= first) out += ',';
        out += digits[i];
    }
    return out;
}
}  // namespace

std::string Util::ToLogMessage(std::string_view tag, std::initializer_list<LogValue> values) {
    std::string out(tag);
    out += "->";
    bool first = true;
    for (const auto& v : values) {
        if (!first) out += ", ";
        first = false;
        out += v.text();
    }
    return out;
}

void Util::LogInfoLine(std::string_view line) {
    Platform::Log::Info(line);
}
void Util::LogErrorLine(std::string_view line) {
    Platform::Log::Error(line);
}

int64_t Util::localTimeStamp() {
    // Floor goes down for times before 1970 too, where a bare cast would go towards zero.
    return static_cast<int64_t>(std::floor(Platform::Engine::Clock().WallClock()));
}

std::optional<std::tm> Util::LocalDate(int64_t secondTick) {
    // Converted per call through the zone rules, so a date in summer time gets the summer offset.
    tzset();
    std::time_t t = static_cast<std::time_t>(secondTick);
    std::tm out{};
    if (localtime_r(&t, &out) == nullptr) return std::nullopt;
    return out;
}

std::optional<int64_t> Util::LocalTimeStamp(const std::tm& localDate) {
    tzset();
    std::tm copy = localDate;
    // -1 lets the C library decide whether summer time holds on that date, whatever flag the
    // caller's value carries.
    copy.tm_isdst = -1;
    // mktime answers -1 both for failure and for 1969-12-31 23:59:59 UTC; only a failure
    // leaves the day of the week unset.
    copy.tm_wday = -1;
    const std::time_t t = std::mktime(&copy);
    if (t == static_cast<std::time_t>(-1) && copy.tm_wday == -1) return std::nullopt;
    return static_cast<int64_t>(t);
}

std::tm Util::TimeStampToDate(int64_t secondTick) {
    if (auto d = LocalDate(secondTick)) return *d;
    return LocalDate(0).value_or(std::tm{});
}

int64_t Util::DateToTimeStamp(const std::tm& localDate) {
    // -1 is also the true result for the second before the epoch; LocalTimeStamp tells the two
    // apart.
    return LocalTimeStamp(localDate).value_or(-1);
}

std::string Util::TimeStampFormat(int64_t timeStamp) {
    return FormatLocalTime(timeStamp, "yyyy-MM-dd HH:mm:ss");
}

std::string Util::FormatLocalTime(int64_t timeStamp, std::string_view pattern) {
    std::tm d = TimeStampToDate(timeStamp);
    std::string out;
    char buf[16];
    for (size_t i = 0; i < pattern.size();) {
        auto starts = [&](std::string_view token) {
            // Near the end of the pattern substr returns fewer characters, so a cut-off token
            // fails to match and is copied as text.
            return pattern.substr(i, token.size()) == token;
        };
        if (starts("yyyy")) {
            std::snprintf(buf, sizeof buf, "%04d", d.tm_year + 1900);
            out += buf;
            i += 4;
        } else if (starts("MM") || starts("dd") || starts("HH") || starts("mm") || starts("ss")) {
            int v = 0;
            // Case matters: MM is the month, which tm counts from 0, and mm the minutes.
            switch (pattern[i]) {
                case 'M':
                    v = d.tm_mon + 1;
                    break;
                case 'd':
                    v = d.tm_mday;
                    break;
                case 'H':
                    v = d.tm_hour;
                    break;
                case 'm':
                    v = d.tm_min;
                    break;
                default:
                    v = d.tm_sec;
                    break;
            }
            std::snprintf(buf, sizeof buf, "%02d", v);
            out += buf;
            i += 2;
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

void Util::FormatSeconds(int64_t seconds, std::string& hourStr, std::string& minStr,
                         std::string& secStr) {
    // A countdown past its end shows zeros rather than negative parts.
    if (seconds < 0) seconds = 0;
    // 3661 gives "01", "01", "01", and 360000 gives "100" hours.
    hourStr = TwoDigits(seconds / 3600);
    minStr = TwoDigits(seconds % 3600 / 60);
    secStr = TwoDigits(seconds % 60);
}

std::string Util::NumberToString(double value, int keepCount) {
    if (keepCount < 0) keepCount = 0;
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "∞" : "-∞");
    // Enough digits beyond the kept ones to see which side of the half the value lies on.
    char buf[400];
    // The sign is left off here and added at the end. The largest double has 309 digits before the
    // point, so the buffer holds any value for a keepCount up to 59.
    std::snprintf(buf, sizeof buf, "%.*f", keepCount + 30, std::fabs(value));
    std::string s(buf);
    size_t dot = s.find('.');
    std::string intPart = s.substr(0, dot);
    std::string frac = s.substr(dot + 1, static_cast<size_t>(keepCount));
    bool roundUp = s[dot + 1 + static_cast<size_t>(keepCount)] >= '5';
    if (roundUp) {
        std::string all = intPart + frac;
        int i = static_cast<int>(all.size()) - 1;
        // The carry runs through the nines on the decimal text: 9.996 to two places is "999",
        // becomes "000", gains a leading 1 and splits into "10" and "00".
        while (i >= 0 && all[static_cast<size_t>(i)] == '9')
            all[static_cast<size_t>(i--)] = '0';
        if (i < 0) {
            all.insert(all.begin(), '1');
        } else {
            ++all[static_cast<size_t>(i)];
        }
        intPart = all.substr(0, all.size() - frac.size());
        frac = all.substr(all.size() - frac.size());
    }
    bool zero = std::all_of(intPart.begin(), intPart.end(), [](char c) { return c == '0'; }) &&
                std::all_of(frac.begin(), frac.end(), [](char c) { return c == '0'; });
    // A value that rounds to zero loses its sign, so -0.001 to two places is "0.00".
    std::string out = value < 0 && !zero ? "-" : "";
    out += GroupThousands(intPart);
    if (keepCount > 0) out += "." + frac;
    return out;
}

char Util::GetDotChar() {
    // The mark is worked out once and kept until ResetStatics clears the flag.
    if (!s_isCheckDotChar) {
        s_isCheckDotChar = true;
        s_dotChar = NumberToString(3.1415, 2).find(',') != std::string::npos ? ',' : '.';
    }
    return s_dotChar;
}

std::string Util::ToThousandsString(int64_t v) {
    // Zero and negative values both show as "0".
    if (v < 1) return "0";
    return GroupThousands(std::to_string(v));
}

std::string Util::ToKMBTUnitString(int64_t v) {
    return ToKMBTUnitString(std::to_string(v));
}

std::string Util::ToKMBTUnitString(std::string_view digits) {
    const size_t len = digits.size();
    if (len < 5) return std::string(digits);
    // Up to 14 digits, the count alone picks the unit and the place of the mark, and the rest is
    // cut, not rounded: 12345 gives "12.3k", 123456 "123k", 1234567 "1.23m" and 19999 "19.9k".
    if (len / 3 < 5) {
        const char dot = GetDotChar();
        std::string out;
        switch (len % 3) {
            case 2:
                out.append(digits.substr(0, 2)).push_back(dot);
                out.push_back(digits[2]);
                out.push_back(kUnitList[len / 3]);
                break;
            case 1:
                out.append(digits.substr(0, 1)).push_back(dot);
                out.append(digits.substr(1, 2));
                out.push_back(kUnitList[len / 3]);
                break;
            default:
                out.append(digits.substr(0, 3));
                // An exact multiple of three has a full leading group, so its unit is one step
                // lower: six digits use index 1, 'k'.
                out.push_back(kUnitList[len / 3 - 1]);
                break;
        }
        return out;
    }
    // From 15 digits on, the last 12 are dropped and the rest stays ungrouped, since 't' is the
    // largest unit.
    return std::string(digits.substr(0, len - 12)) + "t";
}

bool Util::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.data() == b.data() && a.size() == b.size()) return true;
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The cast is needed because toupper is undefined for negative char values, which bytes
        // above 127 can be.
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

double Util::CalRectOverlapArea(const Rect& r1, const Rect& r2) {
    double left = std::max<double>(r1.x, r2.x);
    double right = std::min<double>(static_cast<double>(r1.x) + r1.width,
                                    static_cast<double>(r2.x) + r2.width);
    double top = std::max<double>(r1.y, r2.y);
    double bottom = std::min<double>(static_cast<double>(r1.y) + r1.height,
                                     static_cast<double>(r2.y) + r2.height);
    // Rectangles that only touch count as not overlapping. Without this test, two negative extents
    // would multiply to a positive area.
    if (right <= left || bottom <= top) return 0.0;
    return (right - left) * (bottom - top);
}

bool Util::IsIOS() {
#if defined(__APPLE__) && defined(TARGET_OS_IPHONE)
    return true;
#else
    return false;
#endif
}

bool Util::IsAndroid() {
#ifdef __ANDROID__
    return true;
#else
    return false;
#endif
}

void Util::ResetStatics() {
    // These values repeat the definitions at the top, so a changed default must be changed in both
    // places.
    IsLog = true;
    IsTestMode = true;
    s_isCheckDotChar = false;
    s_dotChar = '.';
}

}  // namespace Master
