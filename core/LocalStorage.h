#pragma once
// The player's persisted state: typed accessors over the settings store. Each setter writes at
// once. Booleans and integer lists use PrefsCodec's stored forms.
//
// Every stored number is read through one range-checked accessor: a value the game could not
// have stored (progress outside 1..TotalLevel, a negative count) is damage, said once in plain
// words and read as the nearest sound value, so a damaged save never traps the player.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A forward declaration is enough for the declarations below. Code that calls RoomCoinLastClaimed
// needs the full type from core/DateTime.h.
class DateTime;

class LocalStorage {
public:
    static constexpr int TotalLevel = 80;
    static constexpr int TotalLevelBonus = 0;
    // More boosters of one kind than any play can earn: a count above is damage.
    static constexpr int MaxBoosterCount = 99999;

    // These texts are part of the saved data. Changing one makes existing players read the default
    // for that value, and giving two settings the same text makes them overwrite each other.
    static constexpr std::string_view FirstOpenKey = "FirstOpenKey";
    static constexpr std::string_view SoundKey = "SoundKey";
    static constexpr std::string_view MusicKey = "MusicKey";
    static constexpr std::string_view CurrentLevelKey = "CurrentLevelKey";
    static constexpr std::string_view CurrentLevelBonusKey = "CurrentLevelBonusKey";
    static constexpr std::string_view PositionLevelBonusKey = "PositionLevelBonusKey";
    static constexpr std::string_view PassAllLevelKey = "PassAllLevelKey";
    static constexpr std::string_view RatedKey = "RatedKey";
    static constexpr std::string_view RateLevelKey = "RateLevelKey";
    static constexpr std::string_view LastLevelShowGiftKey = "LastLevelShowGiftKey";
    static constexpr std::string_view NumberOfCoinKey = "NumberOfCoinKey";
    static constexpr std::string_view NumberOfHintKey = "NumberOfHintKey";
    static constexpr std::string_view NumberOfPowerKey = "NumberOfPowerKey";
    static constexpr std::string_view NumberOfMagnetKey = "NumberOfMagnetKey";
    static constexpr std::string_view CurrentLevelCountLoseKey = "CurrentLevelCountLoseKey";
    static constexpr std::string_view DontShowSuggestAgainKey = "DontShowSuggestAgainKey";
    static constexpr std::string_view ArrayLevelUnlockedByAdKey = "ArrayLevelUnlockedByAdKey";
    static constexpr std::string_view ArrayChallengeGiftUnlockKey = "ArrayChallengeGiftUnlockKey";
    static constexpr std::string_view FirstOpenFlyItemPopupKey = "FirstOpenFlyItemPopupKey";
    // Its mere presence also has a meaning: FirstSetupRoom is true only while this key is absent.
    static constexpr std::string_view CurrentRoomDataKey = "CurrentRoomDataKey";
    static constexpr std::string_view ListRoomUnlockKey = "ListRoomUnlockKey";
    // Written by reading as well as by setting, since RoomCoinLastClaimed stores the current time
    // when it finds no usable value.
    static constexpr std::string_view RoomClaimCoinLastTimeKey = "RoomClaimCoinLastTimeKey";
    static constexpr std::string_view FirstOpenRoomKey = "FirstOpenRoomKey";
    static constexpr std::string_view OpenRoomAtLevel30Key = "OpenRoomAtLevel30Key";
    static constexpr std::string_view OpenRoomAtLevel60Key = "OpenRoomAtLevel60Key";

    // Per-level booster flags (booleans): the prefix followed by the level number in decimal.
    static constexpr std::string_view UsedHintKey = "UsedHint_";
    // This class has no accessors for the per-level flags. The caller builds the full key with
    // LevelKey and reads or writes the boolean under it.
    static constexpr std::string_view UsedPowerKey = "UsedPower_";
    static constexpr std::string_view UsedMagnetKey = "UsedMagnet_";
    static constexpr std::string_view UsedItemFlyKey = "UsedItemFly_";
    // LevelKey(UsedHintKey, 12) == "UsedHint_12".
    static std::string LevelKey(std::string_view prefix, int level);

    // False while the save file is not taking writes (read-only, full disk): the game says so.
    // The values set meanwhile are kept, read back, and saved once the file takes them.
    static bool IsSaving();
    static void RetrySave();
    // Stores every change `writes` makes together or none of them: a win's progress and coins,
    // a purchase and its spend.
    static void Batch(const std::function<void()>& writes);

    // True until false is stored, so the code that handles the first opening must store false
    // itself.
    static bool FirstOpen();
    static void SetFirstOpen(bool value);
    static bool IsSoundEnable();
    static void SetIsSoundEnable(bool value);
    static bool IsMusicEnable();
    static void SetIsMusicEnable(bool value);
    // The progress level: the next level to play.
    static int CurrentLevelID();
    static void SetCurrentLevelID(int value);
    // Starts at 1 like CurrentLevelID but has its own key, so moving one leaves the other where it
    // was.
    static int CurrentLevelBonusID();
    static void SetCurrentLevelBonusID(int value);
    // Levels at which the bonus level was opened.
    static std::vector<int> PositionShowLevelBonus();
    static void SetPositionShowLevelBonus(const std::vector<int>& value);
    // A stored flag, false by default. It is not derived from CurrentLevelID and TotalLevel, so
    // the caller has to set it.
    static bool IsPassedAllLevel();
    static void SetIsPassedAllLevel(bool value);
    static bool IsRated();
    static void SetIsRated(bool value);
    // This and the counters that follow read 0 when nothing was stored.
    static int RateLevel();
    static void SetRateLevel(int value);
    static int LastLevelShowGift();
    static void SetLastLevelShowGift(int value);
    static int NumberOfCoin();
    static void SetNumberOfCoin(int value);
    static int NumberOfHint();
    static void SetNumberOfHint(int value);
    static int NumberOfPower();
    static void SetNumberOfPower(int value);
    static int NumberOfMagnet();
    static void SetNumberOfMagnet(int value);
    // Not tied to CurrentLevelID: changing the level does not reset this count.
    static int CurrentLevelCountLose();
    static void SetCurrentLevelCountLose(int value);
    static bool DontShowSuggestAgain();
    static void SetDontShowSuggestAgain(bool value);
    // Order and duplicates are kept as they were passed to the setter, and a missing or damaged
    // list reads as empty.
    static std::vector<int> ArrayLevelUnlockedByAd();
    static void SetArrayLevelUnlockedByAd(const std::vector<int>& value);
    static std::vector<int> ArrayChallengeGiftUnlock();
    static void SetArrayChallengeGiftUnlock(const std::vector<int>& value);
    // Reads true until false is stored, unlike DontShowSuggestAgain, which starts false.
    static bool IsFirstOpenFlyItemPopup();
    static void SetIsFirstOpenFlyItemPopup(bool value);

    // Placed room items (all rooms together) and owned room items.
    static std::vector<int> GetCurrentRoomActives();
    // Replaces the whole list for all rooms, so a caller changing one room must pass the other
    // rooms' items too.
    static void SetListRoomActives(const std::vector<int>& list);
    static std::vector<int> GetListRoomUnlocks();
    static void SetListRoomUnlocks(const std::vector<int>& list);
    // True exactly when no placed-items list was ever stored.
    static bool FirstSetupRoom();

    // Stored as round-trip "O" text with the local offset. Reading when absent (or unreadable)
    // stores now first and returns it.
    static DateTime RoomCoinLastClaimed();
    static void SetRoomCoinLastClaimed(const DateTime& value);

    static bool FirstOpenRoom();
    static void SetFirstOpenRoom(bool value);
    // Plain flags, false until set. The level in the name is not compared with the player's
    // progress here.
    static bool OpenRoomAtLV30();
    static void SetOpenRoomAtLV30(bool value);
    static bool OpenRoomAtLV60();
    static void SetOpenRoomAtLV60(bool value);
};
