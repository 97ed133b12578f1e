#include "core/LocalStorage.h"

#include <optional>

#include "core/DateTime.h"
#include "core/PrefsCodec.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"

using engine::Prefs;

std::string LocalStorage::LevelKey(std::string_view prefix, int level) {
    return std::string(prefix) + std::to_string(level);
}

bool LocalStorage::IsSaving() {
    return Prefs::IsSaving();
}
void LocalStorage::RetrySave() {
    Prefs::RetrySave();
}

bool LocalStorage::FirstOpen() {
    return PrefsCodec::GetBool(FirstOpenKey, true);
}
void LocalStorage::SetFirstOpen(bool value) {
    PrefsCodec::SetBool(FirstOpenKey, value);
}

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
    return Prefs::GetInt(CurrentLevelKey, 1);
}
void LocalStorage::SetCurrentLevelID(int value) {
    Prefs::SetInt(CurrentLevelKey, value);
}

int LocalStorage::CurrentLevelBonusID() {
    return Prefs::GetInt(CurrentLevelBonusKey, 1);
}
void LocalStorage::SetCurrentLevelBonusID(int value) {
    Prefs::SetInt(CurrentLevelBonusKey, value);
}

std::vector<int> LocalStorage::PositionShowLevelBonus() {
    return PrefsCodec::GetIntArray(PositionLevelBonusKey);
}
void LocalStorage::SetPositionShowLevelBonus(const std::vector<int>& value) {
    PrefsCodec::SetIntArray(PositionLevelBonusKey, value);
}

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

int LocalStorage::RateLevel() {
    return Prefs::GetInt(RateLevelKey, 0);
}
void LocalStorage::SetRateLevel(int value) {
    Prefs::SetInt(RateLevelKey, value);
}

int LocalStorage::LastLevelShowGift() {
    return Prefs::GetInt(LastLevelShowGiftKey, 0);
}
void LocalStorage::SetLastLevelShowGift(int value) {
    Prefs::SetInt(LastLevelShowGiftKey, value);
}

int LocalStorage::NumberOfCoin() {
    return Prefs::GetInt(NumberOfCoinKey, 0);
}
void LocalStorage::SetNumberOfCoin(int value) {
    Prefs::SetInt(NumberOfCoinKey, value);
}

int LocalStorage::NumberOfHint() {
    return Prefs::GetInt(NumberOfHintKey, 0);
}
void LocalStorage::SetNumberOfHint(int value) {
    Prefs::SetInt(NumberOfHintKey, value);
}

int LocalStorage::NumberOfPower() {
    return Prefs::GetInt(NumberOfPowerKey, 0);
}
void LocalStorage::SetNumberOfPower(int value) {
    Prefs::SetInt(NumberOfPowerKey, value);
}

int LocalStorage::NumberOfMagnet() {
    return Prefs::GetInt(NumberOfMagnetKey, 0);
}
void LocalStorage::SetNumberOfMagnet(int value) {
    Prefs::SetInt(NumberOfMagnetKey, value);
}

int LocalStorage::CurrentLevelCountLose() {
    return Prefs::GetInt(CurrentLevelCountLoseKey, 0);
}
void LocalStorage::SetCurrentLevelCountLose(int value) {
    Prefs::SetInt(CurrentLevelCountLoseKey, value);
}

bool LocalStorage::DontShowSuggestAgain() {
    return PrefsCodec::GetBool(DontShowSuggestAgainKey);
}
void LocalStorage::SetDontShowSuggestAgain(bool value) {
    PrefsCodec::SetBool(DontShowSuggestAgainKey, value);
}

std::vector<int> LocalStorage::ArrayLevelUnlockedByAd() {
    return PrefsCodec::GetIntArray(ArrayLevelUnlockedByAdKey);
}
void LocalStorage::SetArrayLevelUnlockedByAd(const std::vector<int>& value) {
    PrefsCodec::SetIntArray(ArrayLevelUnlockedByAdKey, value);
}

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

std::vector<int> LocalStorage::GetCurrentRoomActives() {
    return PrefsCodec::GetIntArray(CurrentRoomDataKey);
}
void LocalStorage::SetListRoomActives(const std::vector<int>& list) {
    PrefsCodec::SetIntArray(CurrentRoomDataKey, list);
}

std::vector<int> LocalStorage::GetListRoomUnlocks() {
    return PrefsCodec::GetIntArray(ListRoomUnlockKey);
}
void LocalStorage::SetListRoomUnlocks(const std::vector<int>& list) {
    PrefsCodec::SetIntArray(ListRoomUnlockKey, list);
}

bool LocalStorage::FirstSetupRoom() {
    return !Prefs::HasKey(CurrentRoomDataKey);
}

DateTime LocalStorage::RoomCoinLastClaimed() {
    if (Prefs::HasKey(RoomClaimCoinLastTimeKey)) {
        std::string text = Prefs::GetString(RoomClaimCoinLastTimeKey);
        if (std::optional<DateTime> stored = DateTime::ParseRoundTrip(text)) return *stored;
        // Only this class writes the key; start the room's coin clock again rather than stall it.
        engine::LogError("Setting " + std::string(RoomClaimCoinLastTimeKey) + " holds \"" + text +
                         "\", not a round-trip date-time; storing now instead");
    }
    DateTime now = DateTime::Now();
    SetRoomCoinLastClaimed(now);
    return now;
}

void LocalStorage::SetRoomCoinLastClaimed(const DateTime& value) {
    Prefs::SetString(RoomClaimCoinLastTimeKey, value.ToRoundTrip());
}

bool LocalStorage::FirstOpenRoom() {
    return PrefsCodec::GetBool(FirstOpenRoomKey);
}
void LocalStorage::SetFirstOpenRoom(bool value) {
    PrefsCodec::SetBool(FirstOpenRoomKey, value);
}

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
