#pragma once

namespace GameUi {

// Which balance a counter roll or a flight belongs to.
enum class AnimationType { Gold = 0, Cash = 1 };

}  // namespace GameUi
