#pragma once

// The game's screens on a stage of their own, in any of the eight languages, with the real
// fonts and the software renderer: for the tests that look at how the screens come out.

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/LanguageMgr.h"
#include "platform/engine/SoftwareRenderer.h"
#include "platform/engine/TtfTextRasterizer.h"
#include "platform/toolkit/GObject.h"

namespace Toolkit {
class GRoot;
}

namespace Mewvale::Testing::Screens {

inline const std::filesystem::path kResources = MEWVALE_RESOURCE_DIR;
// The game's languages, in the order of the settings list.
inline const std::vector<std::string> kLanguages = [] {
    std::vector<std::string> keys;
    for (const auto& [key, name] : Master::LanguageMgr::supportTypes())
        keys.push_back(key);
    return keys;
}();
// The packages the game loads; common first, the others use its buttons.
inline const std::vector<std::string> kPackages = {
    "common",  "loading",  "cat",  "effect", "main",         "shop",    "achievement", "gameIns",
    "setting", "evaluate", "task", "redeem", "unlockredeem", "fs_real", "fs_real2"};

// The window sizes the game is checked in: the design, the design's shape smaller, landscape.
struct WindowSize {
    int width, height;
    std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
};
inline const std::vector<WindowSize> kWindowSizes = {{720, 1280}, {540, 960}, {1280, 800}};

// Stands in for the localization layer: every text that is a key of the language table shows
// that key's text in the chosen language, and Japanese takes the CJK font as in the game.
class Localizer {
  public:
    explicit Localizer(std::string lang);
    const std::string& lang() const { return lang_; }
    // The language's default font for every text without a font of its own.
    void UseFont() const;
    void Apply(Toolkit::GObject& object) const;

  private:
    std::string lang_;
    nlohmann::json table_;
};

// Children by dotted path; a missing one throws, naming the path.
Toolkit::GObject& At(Toolkit::GObject& root, const std::string& path);
// Selects a page of a controller of the child at `path` (or of a loader's content).
void Page(Toolkit::GObject& root, const std::string& path, const std::string& controller,
          const std::string& page);
void Text(Toolkit::GObject& root, const std::string& path, const std::string& text);
void Var(Toolkit::GObject& root, const std::string& path, const std::string& name,
         const std::string& value);
void Icon(Toolkit::GObject& root, const std::string& path, const std::string& url);
// The board picture of a level, and the level on its tier tile (shop and buttons).
std::string Cat(int level);
std::string ShopCat(int level);

// The board with `open` nests open: cats, a box, an empty nest, the one to buy.
void FillBoard(Toolkit::GObject& main, int open);
// The main screen as a player sees it a few minutes in.
void MainScreen(Toolkit::GObject& main);
void LoadingScreen(Toolkit::GObject& loading);
// The names (language keys) of the configured sweepstakes prizes, prize 1 first.
std::vector<std::string> PrizeNames();

struct Shot {
    std::string file, url;
    bool fullScreen;
    std::function<void(Toolkit::GObject&)> fill;
    // What the screen shows over; dialogs open over the main screen unless told otherwise.
    std::string backdrop = "";
    // What the screen's code does differently in some languages, given the language.
    std::function<void(Toolkit::GObject&, const std::string&)> localFill = nullptr;
};

// Every screen and dialog in the states the game shows them in.
std::vector<Shot> Shots();

// The game's packages on a 720 x 1280 stage, drawn into a picture of the window's size (the
// design letterboxed into it, as in a window).
class ScreenStage {
  public:
    explicit ScreenStage(WindowSize window = kWindowSizes.front());
    ~ScreenStage();
    ScreenStage(const ScreenStage&) = delete;
    ScreenStage& operator=(const ScreenStage&) = delete;

    // Puts one screen on the stage in a language; dialogs open behind the dark modal layer.
    Toolkit::GObject& Show(const Shot& shot, const Localizer& localizer);
    // Draws the stage into the renderer's picture.
    void Draw();
    // Draws the stage and writes the picture.
    bool Save(const std::filesystem::path& file, std::string& error);
    Platform::TtfTextRasterizer& rasterizer() { return *rasterizer_; }
    Platform::SoftwareRenderer& renderer() { return renderer_; }

  private:
    void Clear();

    Platform::SoftwareRenderer renderer_;
    std::unique_ptr<Platform::TtfTextRasterizer> rasterizer_;
    std::shared_ptr<Toolkit::GRoot> root_;
    Toolkit::GObjectPtr view_;
};

}  // namespace Mewvale::Testing::Screens
