// Keys of the settings store (saved progress) and the ways to write them: every write is flushed
// at once (writeFlushed), except "BeefarmFirst"; totals grow by an addition on the stored value
// (SettingsStore::addInt, flushed too); the first launch's seed is one transaction (GameApp).
#pragma once

#include <string>

namespace savekeys {
inline constexpr const char* kFirstTimeLaunch = "PG_FirstTimeLaunch";
inline constexpr const char* kBestBeeFarm = "isBestBeeFarm";
inline constexpr const char* kTotalScoreBeeNeture = "isTotalScore_BeeeNeture";
inline constexpr const char* kTotalScoreDefenceHome = "isTotalScore_DefenceHome";
inline constexpr const char* kTotalHoneyBees = "isTotalHoneyBees";
inline constexpr const char* kBeeFarmUpgrade = "Bee_FarmUpgrade";
inline constexpr const char* kBeeFarmUpgradeParticle = "Bee_FarmUpgradeParticle";
inline constexpr const char* kBeeFarmFirst = "BeefarmFirst";

/// "isLevelBestScore%d": best score of game n.
inline std::string levelBestScore(int n) { return "isLevelBestScore" + std::to_string(n); }
/// "isLevelFirstTime%d": the instructions of game n have been closed once.
inline std::string levelFirstTime(int n) { return "isLevelFirstTime" + std::to_string(n); }
}  // namespace savekeys

/// Writes an int to the settings store and flushes it, so the value is durable at once.
void writeFlushed(const std::string& key, int value);
/// Writes a bool to the settings store and flushes it, so the value is durable at once.
void writeFlushed(const std::string& key, bool value);
