#pragma once

#include <cstdint>
#include <filesystem>

namespace Bench {

// Writes the save of a player in the middle of the game into an empty folder, through the
// game's own model and save store: every nest unlocked and holding a cat, the guide done, the
// loading screen seen and agreed to, plenty of gold and `boostSeconds` of auto merge.
// `cats` below 25 leaves the last nests empty (0: a board where nothing breathes).
void WriteFullBoardSave(const std::filesystem::path& dataDir,
                        const std::filesystem::path& resourceDir, int64_t clock, int boostSeconds,
                        int cats = 25);

}  // namespace Bench
