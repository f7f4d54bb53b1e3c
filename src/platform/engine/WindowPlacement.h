#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace Platform {

// Where the game's window was and how large, in screen coordinates. It is kept in a small
// file of its own in the data folder, apart from the saved game, so the next launch opens the
// window the same way.
class WindowPlacement {
  public:
    static constexpr const char* kFileName = "window.txt";

    struct Rect {
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
        bool operator==(const Rect&) const = default;
    };

    // The window's size and place when it is neither maximised nor full screen.
    Rect rect;
    bool maximized = false;

    // The placement of the file; nothing when it is missing or not a placement.
    static std::optional<WindowPlacement> Read(const std::filesystem::path& file);
    // Writes the file whole or leaves the old one; false with a warning line on failure.
    bool Write(const std::filesystem::path& file) const;

    // The placement on the displays of now (their usable areas, the primary first): on the
    // display it overlaps most, no larger than that display's area and inside it; centred on
    // the first display when it overlaps none. Never smaller than the minimum size.
    WindowPlacement FitTo(const std::vector<Rect>& displays, int minWidth, int minHeight) const;

    bool operator==(const WindowPlacement&) const = default;
};

}  // namespace Platform
