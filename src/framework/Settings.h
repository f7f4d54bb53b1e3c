#pragma once

#include <span>
#include <string>

#include "framework/Setting.h"

namespace Master {

// Every preference the game reads or writes, declared once. docs/architecture.md ("Settings")
// shows this table as Settings::MarkdownTable() writes it; a test keeps the two the same and
// checks that a played session writes no key that is missing here.
class Settings {
  public:
    // The six game records, "Mewvale_" + record name (JSON, UTF-8, Base64).
    static constexpr Setting GameDataRecord = Setting::Record(
        "Mewvale_GameData", "economy record: balances, board, cats, buffs, side-feature counters");
    static constexpr Setting AdDataRecord = Setting::Record(
        "Mewvale_AdData", "rewarded videos finished, in total, today, per placement");
    static constexpr Setting TaskDataRecord =
        Setting::Record("Mewvale_TaskData", "daily tasks: progress and claims of today");
    static constexpr Setting AchievementDataRecord =
        Setting::Record("Mewvale_AchievementData", "achievements: progress, stars, claims");
    static constexpr Setting RedeemDataRecord =
        Setting::Record("Mewvale_RedeemData", "cash-out orders made");
    static constexpr Setting UnlockRedeemDataRecord =
        Setting::Record("Mewvale_UnlockRedeemData", "milestone claims and the final redemption");
    static constexpr Setting GameTimeDataRecord = Setting::Record(
        "S_GameTimeData",
        "clock record: \"time,createTime,playTime,loginTime\" (Base64), written every second");
    static constexpr Setting SwSaveDataRecord =
        Setting::Record("PlayerPrefs_SaveData_Sw",
                        "sweepstakes record: round, chips, bubbles, wheel (JSON, Base64)");

    // Copies kept aside by the loaders of the records above; never written over.
    static constexpr Setting CorruptCopy = Setting::Record(
        "*.corrupt#",
        "a stored record that could not be read, as it was; a different one goes to the next "
        "number");
    static constexpr Setting NewerCopy = Setting::Record(
        "*.newer#",
        "a record written by a newer version of the game, as it was; the game started from "
        "defaults");

    // Single values.
    static constexpr Setting MusicOpen =
        Setting::Int("S_PREF_MUSIC_OPEN", 1, "music switch, 1 = on");
    static constexpr Setting SoundOpen =
        Setting::Int("S_PREF_SOUND_OPEN", 1, "game and interface sounds switch, 1 = on");
    static constexpr Setting VibrationOpen =
        Setting::Int("S_PREF_VIBRATION_OPEN", 1, "vibration switch, 1 = on");
    static constexpr Setting NumberNotation = Setting::Int(
        "S_PREF_NUMBER_NOTATION", 0, "gold shown with letter units (0) or as 1.23e45 (1)");
    static constexpr Setting ReduceMotion =
        Setting::Int("S_PREF_REDUCE_MOTION", 0,
                     "1 = looping decorations and the cats' payment pulse stay still");
    static constexpr Setting LanguageKey = Setting::Text(
        "Tabby_languageKey", "",
        "chosen language (\"en\", \"fr\", ...); empty: the device's language at the next start");
    static constexpr Setting EnterGameCount =
        Setting::Int("start_page_enterGameCount", 0, "app starts, this one included");
    static constexpr Setting EnterAgree = Setting::Int(
        "start_page_enterAgree", 0, "1 once the player agreed to the privacy policy and terms");
    static constexpr Setting AuditModeState = Setting::Int(
        "HAD_SET_A_M_STATE", 6,
        "audit-mode decision taken at the first check: 5 = updating user (never audit mode), "
        "6 = new user");
    static constexpr Setting SdkTime =
        Setting::Float("sdk_time_key", 0.0f, "play time of earlier launches, seconds");
    static constexpr Setting AdGateCount = Setting::Int(
        "*count", 0,
        "closings since the last interstitial of a count gate, key = the gate's tag + \"count\" "
        "(\"fl_1count\", \"fl_2count\", \"fl_3count\")");
    static constexpr Setting AdGateTime =
        Setting::Text("*time", "0",
                      "last interstitial of a time gate, Unix ms; key = tag + \"time\" (no gate "
                      "of the game uses it)");

    static constexpr const Setting* kAll[] = {
        &GameDataRecord,     &AdDataRecord,
        &TaskDataRecord,     &AchievementDataRecord,
        &RedeemDataRecord,   &UnlockRedeemDataRecord,
        &GameTimeDataRecord, &SwSaveDataRecord,
        &CorruptCopy,        &NewerCopy,
        &MusicOpen,          &SoundOpen,
        &VibrationOpen,      &NumberNotation,
        &ReduceMotion,       &LanguageKey,
        &EnterGameCount,     &EnterAgree,
        &AuditModeState,     &SdkTime,
        &AdGateCount,        &AdGateTime,
    };
    static std::span<const Setting* const> All() { return kAll; }

    // The declaration a stored key belongs to; exact keys before families. Null: undeclared.
    static const Setting* Find(std::string_view storedKey);
    // The table as docs/architecture.md shows it: one row per setting, in table order.
    static std::string MarkdownTable();
};

}  // namespace Master
