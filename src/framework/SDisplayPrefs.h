#pragma once

namespace Master {

// How the screens show things, as the player chose in the settings: gold in the game's letter
// units or in scientific notation, and whether looping decorations move. Stored with the other
// preferences and written at once; read once per launch.
class SDisplayPrefs {
  public:
    enum class Notation { Letters = 0, Scientific = 1 };

    // Letters when no world is running (tools and tests without a store).
    static Notation notation();
    static void SetNotation(Notation notation);
    static bool isReduceMotion();
    // Also stops or restarts the decorations of the screens on the stage.
    static void SetReduceMotion(bool on);
    // Reads both choices from the store and hands the motion choice to the UI toolkit; the
    // player's start-up calls it before any screen is built.
    static void Load();
};

}  // namespace Master
