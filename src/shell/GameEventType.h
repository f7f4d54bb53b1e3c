#pragma once

// The game-wide events of Player::gameListener. Arguments travel in the emission's argument
// array with the types noted here.
enum class GameEventType {
    RefreshNestNow = 0,           // nest id (int)
    RefreshAllNestNow = 1,        // none
    OnNestChanged = 2,            // nest id (int)
    OnNestUnlock = 3,             // nest id (int)
    AutoMerge = 4,                // from nest id, to nest id (int, int)
    OnMergeFinish = 5,            // none
    OnNestNodeDragBegin = 6,      // none
    OnCatLevelUp = 7,             // none
    ShowQuickBuyEffect = 8,       // nest id, cat id (int, int)
    OnCatBuyCountChange = 9,      // cat id (int)
    OnBuffChanged = 10,           // buff type (std::string)
    ShowOfflineDialog = 11,       // offline seconds (int64_t)
    OnGoldChanged = 12,           // none
    OnCashChanged = 13,           // none
    ShowGoldRewardEffect = 14,    // big burst wanted (bool)
    ShowCashRewardEffect = 15,    // big burst wanted (bool)
    OnGuideFinish = 16,           // guide id (int)
    OnIDFAStateChange = 17,       // none
    OnAuditModeStateChange = 18,  // none
};
