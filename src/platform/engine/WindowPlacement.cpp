/*
 * Stores a window's rectangle and maximised flag as text lines of a key and a whole number, and
 * fits a stored rectangle to the displays present now. Read and Write share that format and its
 * key names, so they have to change together. FitTo works on a copy and touches no file.
 */
#include "platform/engine/WindowPlacement.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <system_error>

#include "platform/engine/Log.h"
#include "platform/engine/WholeFile.h"

namespace Platform {
namespace {

// Sizes and places beyond any display are not a placement.
constexpr int kLimit = 1 << 20;

// The product needs 64 bits, since two sides near 2^20 give about 2^40. Both extents are tested
// because two negative ones would multiply to a positive area. Rectangles that only touch count as
// apart: x 0, w 100 against x 100 gives w 0.
int64_t OverlapArea(const WindowPlacement::Rect& a, const WindowPlacement::Rect& b) {
    const int64_t w = std::min<int64_t>(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const int64_t h = std::min<int64_t>(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// The whole text must be the number, so "12px" fails at ptr == end.
bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out > -kLimit && out < kLimit;
}

}  // namespace

std::optional<WindowPlacement> WindowPlacement::Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    std::map<std::string, int> values;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string key;
        std::string value;
        std::string rest;
        if (!(words >> key)) continue;
        int number = 0;
        // A line holds exactly two words: "x 10 20" or "x ten" rejects the whole file.
        if (!(words >> value) || (words >> rest) || !ParseInt(value, number)) return std::nullopt;
        values[key] = number;
    }
    for (const char* key : {"x", "y", "width", "height"}) {
        if (!values.contains(key)) return std::nullopt;
    }
    WindowPlacement placement;
    placement.rect = {values["x"], values["y"], values["width"], values["height"]};
    // A file without this key still reads: the map's operator[] supplies 0, so false.
    placement.maximized = values["maximized"] != 0;
    if (placement.rect.w <= 0 || placement.rect.h <= 0) return std::nullopt;
    return placement;
}

bool WindowPlacement::Write(const std::filesystem::path& file) const {
    std::ostringstream text;
    text << "x " << rect.x << "\ny " << rect.y << "\nwidth " << rect.w << "\nheight " << rect.h
         << "\nmaximized " << (maximized ? 1 : 0) << "\n";
    if (const std::error_code ec = WholeFile::Replace(file, text.str())) {
        Log::Warning("cannot keep the window's place in " + file.string() + ": " + ec.message());
        return false;
    }
    return true;
}

WindowPlacement WindowPlacement::FitTo(const std::vector<Rect>& displays, int minWidth,
                                       int minHeight) const {
    WindowPlacement fitted = *this;
    if (displays.empty()) return fitted;
    const Rect* best = nullptr;
    int64_t bestArea = 0;
    for (const Rect& d : displays) {
        int64_t area = OverlapArea(rect, d);
        // Strictly greater, so on a tie the earlier display wins.
        if (area > bestArea) {
            bestArea = area;
            best = &d;
        }
    }
    const Rect& display = best ? *best : displays.front();
    Rect& r = fitted.rect;
    // The minimum is applied last and wins: width 1200 on an 800 wide display with minimum 900
    // becomes 900.
    r.w = std::max(std::min(r.w, display.w), minWidth);
    r.h = std::max(std::min(r.h, display.h), minHeight);
    if (!best) {
        r.x = display.x + (display.w - r.w) / 2;
        r.y = display.y + (display.h - r.h) / 2;
        return fitted;
    }
    // Inside the display; a window larger than a tiny display keeps its top left corner on it.
    r.x = std::max(std::min(r.x, display.x + display.w - r.w), display.x);
    r.y = std::max(std::min(r.y, display.y + display.h - r.h), display.y);
    return fitted;
}

}  // namespace Platform
