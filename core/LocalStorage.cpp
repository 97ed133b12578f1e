/*
 * Maps each piece of the player's progress and options to one key in the settings store. Whole
 * numbers pass through ReadInt and WriteInt with a range chosen per setting, booleans and lists
 * through PrefsCodec, and the room's claim time through DateTime's text form. Nothing is cached
 * here: a getter asks the store again on each call. Some getters also write, when a level list
 * holds impossible entries or the claim time is absent or unreadable.
 */
#include "core/LocalStorage.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "core/DateTime.h"
#include "core/PrefsCodec.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"

using engine::Prefs;

namespace {

// Both ends are included, and min must not exceed max, since std::clamp requires that.
struct Range {
    int min;
    int max;
};

constexpr int IntMax = std::numeric_limits<int>::max();
constexpr Range LevelRange{1, LocalStorage::TotalLevel};
// Zero stands for no level yet. It is the default of RateLevel and LastLevelShowGift, and
// LevelRange would turn it into 1.
constexpr Range LevelOrNoneRange{0, LocalStorage::TotalLevel};
// With TotalLevelBonus at 0, the maximum is raised to 1, so the range is 1 to 1 rather than an
// inverted 1 to 0. The bonus level therefore reads as 1 until that constant grows past 1.
constexpr Range BonusLevelRange{1, std::max(1, LocalStorage::TotalLevelBonus)};
constexpr Range CoinRange{0, IntMax};
// Shared by hints, powers and magnets: a count of 100000 is stored as 99999.
constexpr Range BoosterRange{0, LocalStorage::MaxBoosterCount};
constexpr Range CounterRange{0, IntMax};

// The one reading of a stored whole number: a value of the wrong type reads as `defaultValue`, one
// outside `range` as the nearest value inside; the store says either once, in plain words.
int ReadInt(std::string_view key, int defaultValue, Range range) {
    return Prefs::GetInt(key, defaultValue, range.min, range.max);
}

// Writes keep to the same ranges, so what is stored is always sound.
void WriteInt(std::string_view key, int value, Range range) {
    // The clamp gives no sign to the caller: setting level 81 stores 80, and setting -5 coins
    // stores 0. Code that needs the value actually kept should read it back.
    Prefs::SetInt(key, std::clamp(value, range.min, range.max));
}

// A stored list of level numbers, without the ones no level has. The list is stored again
// without them, so each is said once.
std::vector<int> ReadLevelList(std::string_view key) {
    // Reading can change the store, so a getter built on this is not a pure read.
    std::vector<int> levels = PrefsCodec::GetIntArray(key);
    // Removes the bad entries in place and keeps the order and duplicates of the rest. A stored 3,
    // 0, 81 logs two warnings, one for 0 and one for 81, and leaves 3.
    const size_t dropped = std::erase_if(levels, [key](int level) {
        const bool isLevel = level >= LevelRange.min && level <= LevelRange.max;
        if (!isLevel)
            engine::LogWarning("Setting " + std::string(key) + " lists level " +
                               std::to_string(level) + ", which no level has; leaving it out");
        return !isLevel;
    });
    // Writes back only when something was dropped, so reading a sound list causes no write here.
    if (dropped > 0) PrefsCodec::SetIntArray(key, levels);
    return levels;
}

}  // namespace

// The number is not padded, so keys do not sort by level: "UsedHint_12" comes before "UsedHint_2".
// Changing this form would cut off flags already stored.
std::string LocalStorage::LevelKey(std::string_view prefix, int level) {
    return std::string(prefix) + std::to_string(level);
}

bool LocalStorage::IsSaving() {
    return Prefs::IsSaving();
}
void LocalStorage::RetrySave() {
    Prefs::RetrySave();
}
// The setters here need no batch variant: they write through the same store, so `writes` can
// simply call them.
void LocalStorage::Batch(const std::function<void()>& writes) {
    Prefs::Batch(writes);
}

// The fallback is true, so a player with nothing stored counts as opening the game for the first
// time. It stays so until SetFirstOpen(false) is called; reading does not clear it.
bool LocalStorage::FirstOpen() {
    return PrefsCodec::GetBool(FirstOpenKey, true);
}
void LocalStorage::SetFirstOpen(bool value) {
    PrefsCodec::SetBool(FirstOpenKey, value);
}

// Sound, like music below, falls back to on, so a new player hears both before touching the
// options.
bool LocalStorage::IsSoundEnable() {
    return PrefsCodec::GetBool(SoundKey, true);
}
void LocalStorage::SetIsSoundEnable(bool value) {
    PrefsCodec::SetBool(SoundKey, value);
}

bool LocalStorage::IsMusicEnable() {
    return PrefsCodec::GetBool(MusicKey, true);
}
void LocalStorage::SetIsMusicEnable(bool value) {
    PrefsCodec::SetBool(MusicKey, value);
}

int LocalStorage::CurrentLevelID() {
    return ReadInt(CurrentLevelKey, 1, LevelRange);
}
// Changes this key alone. The lose count and the flag for having passed all levels are separate
// settings that the caller updates, within one Batch if they must change together.
void LocalStorage::SetCurrentLevelID(int value) {
    WriteInt(CurrentLevelKey, value, LevelRange);
}

int LocalStorage::CurrentLevelBonusID() {
    return ReadInt(CurrentLevelBonusKey, 1, BonusLevelRange);
}
void LocalStorage::SetCurrentLevelBonusID(int value) {
    WriteInt(CurrentLevelBonusKey, value, BonusLevelRange);
}

// Filtered by LevelRange, not BonusLevelRange, because the entries are positions among the
// ordinary levels.
std::vector<int> LocalStorage::PositionShowLevelBonus() {
    return ReadLevelList(PositionLevelBonusKey);
}
// Stores the list as given; a number outside 1 to 80 is dropped by the next read, not here.
void LocalStorage::SetPositionShowLevelBonus(const std::vector<int>& value) {
    PrefsCodec::SetIntArray(PositionLevelBonusKey, value);
}

// Gives no fallback of its own, unlike FirstOpen, and so relies on the default in
// PrefsCodec::GetBool.
bool LocalStorage::IsPassedAllLevel() {
    return PrefsCodec::GetBool(PassAllLevelKey);
}
void LocalStorage::SetIsPassedAllLevel(bool value) {
    PrefsCodec::SetBool(PassAllLevelKey, value);
}

bool LocalStorage::IsRated() {
    return PrefsCodec::GetBool(RatedKey);
}
void LocalStorage::SetIsRated(bool value) {
    PrefsCodec::SetBool(RatedKey, value);
}

// Returns 0 when no level was stored; callers must not take that for a playable level.
int LocalStorage::RateLevel() {
    return ReadInt(RateLevelKey, 0, LevelOrNoneRange);
}
void LocalStorage::SetRateLevel(int value) {
    WriteInt(RateLevelKey, value, LevelOrNoneRange);
}

int LocalStorage::LastLevelShowGift() {
    return ReadInt(LastLevelShowGiftKey, 0, LevelOrNoneRange);
}
void LocalStorage::SetLastLevelShowGift(int value) {
    WriteInt(LastLevelShowGiftKey, value, LevelOrNoneRange);
}

int LocalStorage::NumberOfCoin() {
    return ReadInt(NumberOfCoinKey, 0, CoinRange);
}
// Only stores the balance. It does not dispatch On_Coin_Changed, so views refresh only if the
// caller does that too, and the number to announce is the clamped one.
void LocalStorage::SetNumberOfCoin(int value) {
    WriteInt(NumberOfCoinKey, value, CoinRange);
}

// Hints, powers and magnets follow one pattern: 0 by default, with a negative count stored as 0. A
// spend should therefore check the count first, as going below zero leaves no trace.
int LocalStorage::NumberOfHint() {
    return ReadInt(NumberOfHintKey, 0, BoosterRange);
}
void LocalStorage::SetNumberOfHint(int value) {
    WriteInt(NumberOfHintKey, value, BoosterRange);
}

int LocalStorage::NumberOfPower() {
    return ReadInt(NumberOfPowerKey, 0, BoosterRange);
}
void LocalStorage::SetNumberOfPower(int value) {
    WriteInt(NumberOfPowerKey, value, BoosterRange);
}

int LocalStorage::NumberOfMagnet() {
    return ReadInt(NumberOfMagnetKey, 0, BoosterRange);
}
void LocalStorage::SetNumberOfMagnet(int value) {
    WriteInt(NumberOfMagnetKey, value, BoosterRange);
}

// A single counter, not one per level, so it must be reset by the caller when the level changes.
int LocalStorage::CurrentLevelCountLose() {
    return ReadInt(CurrentLevelCountLoseKey, 0, CounterRange);
}
void LocalStorage::SetCurrentLevelCountLose(int value) {
    WriteInt(CurrentLevelCountLoseKey, value, CounterRange);
}

bool LocalStorage::DontShowSuggestAgain() {
    return PrefsCodec::GetBool(DontShowSuggestAgainKey);
}
void LocalStorage::SetDontShowSuggestAgain(bool value) {
    PrefsCodec::SetBool(DontShowSuggestAgainKey, value);
}

// As with PositionShowLevelBonus, reading may rewrite the stored list without impossible levels.
std::vector<int> LocalStorage::ArrayLevelUnlockedByAd() {
    return ReadLevelList(ArrayLevelUnlockedByAdKey);
}
void LocalStorage::SetArrayLevelUnlockedByAd(const std::vector<int>& value) {
    PrefsCodec::SetIntArray(ArrayLevelUnlockedByAdKey, value);
}

// Skips ReadLevelList, so entries come back without a level check and reading them does not
// rewrite the list here.
std::vector<int> LocalStorage::ArrayChallengeGiftUnlock() {
    return PrefsCodec::GetIntArray(ArrayChallengeGiftUnlockKey);
}
void LocalStorage::SetArrayChallengeGiftUnlock(const std::vector<int>& value) {
    PrefsCodec::SetIntArray(ArrayChallengeGiftUnlockKey, value);
}

bool LocalStorage::IsFirstOpenFlyItemPopup() {
    return PrefsCodec::GetBool(FirstOpenFlyItemPopupKey, true);
}
void LocalStorage::SetIsFirstOpenFlyItemPopup(bool value) {
    PrefsCodec::SetBool(FirstOpenFlyItemPopupKey, value);
}

// Room lists are also read without a range check, so code that looks up items by these numbers has
// to handle unknown ones itself.
std::vector<int> LocalStorage::GetCurrentRoomActives() {
    return PrefsCodec::GetIntArray(CurrentRoomDataKey);
}
// Replaces the whole list. To add one item, read the list, append to it and store it again.
void LocalStorage::SetListRoomActives(const std::vector<int>& list) {
    PrefsCodec::SetIntArray(CurrentRoomDataKey, list);
}

std::vector<int> LocalStorage::GetListRoomUnlocks() {
    return PrefsCodec::GetIntArray(ListRoomUnlockKey);
}
void LocalStorage::SetListRoomUnlocks(const std::vector<int>& list) {
    PrefsCodec::SetIntArray(ListRoomUnlockKey, list);
}

// Tests the key that SetListRoomActives writes, so ask this before storing the first layout;
// afterwards the answer is false.
bool LocalStorage::FirstSetupRoom() {
    return !Prefs::HasKey(CurrentRoomDataKey);
}

DateTime LocalStorage::RoomCoinLastClaimed() {
    // Tells an absent key, which is normal on first use and not logged, from text that fails to
    // parse, which is logged as an error. Both go on to store the current time.
    if (Prefs::HasKey(RoomClaimCoinLastTimeKey)) {
        std::string text = Prefs::GetString(RoomClaimCoinLastTimeKey);
        if (std::optional<DateTime> stored = DateTime::ParseRoundTrip(text)) return *stored;
        // Only this class writes the key; start the room's coin clock again rather than stall it.
        engine::LogError("Setting " + std::string(RoomClaimCoinLastTimeKey) + " holds \"" + text +
                         "\", not a round-trip date-time; storing now instead");
    }
    DateTime now = DateTime::Now();
    // Stored before returning, so later reads give this same moment. If it were not, each read
    // would return a new now and the time since the last claim would never grow.
    SetRoomCoinLastClaimed(now);
    return now;
}

void LocalStorage::SetRoomCoinLastClaimed(const DateTime& value) {
    // The text keeps all seven fraction digits and the offset, so a Local time reads back exactly.
    // An Unspecified value would be written without an offset and later be compared by wall clock.
    Prefs::SetString(RoomClaimCoinLastTimeKey, value.ToRoundTrip());
}

// Unlike FirstOpen, no true fallback is passed here despite the similar name, so do not assume the
// two start out alike.
bool LocalStorage::FirstOpenRoom() {
    return PrefsCodec::GetBool(FirstOpenRoomKey);
}
void LocalStorage::SetFirstOpenRoom(bool value) {
    PrefsCodec::SetBool(FirstOpenRoomKey, value);
}

// The flags for levels 30 and 60 have separate keys, so setting one leaves the other as it was.
bool LocalStorage::OpenRoomAtLV30() {
    return PrefsCodec::GetBool(OpenRoomAtLevel30Key);
}
void LocalStorage::SetOpenRoomAtLV30(bool value) {
    PrefsCodec::SetBool(OpenRoomAtLevel30Key, value);
}

bool LocalStorage::OpenRoomAtLV60() {
    return PrefsCodec::GetBool(OpenRoomAtLevel60Key);
}
void LocalStorage::SetOpenRoomAtLV60(bool value) {
    PrefsCodec::SetBool(OpenRoomAtLevel60Key, value);
}
