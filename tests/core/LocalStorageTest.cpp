/*
 * Checks the saved settings in LocalStorage against the Prefs store beneath them: defaults, exact
 * keys and the stored form of each kind of value. Three tables pair a getter and a setter with a
 * key, and the first two tests loop over them, so a new row covers a plain property. The later
 * tests handle what the tables cannot express: a derived flag, keys built per level, and a claim
 * time written by its own first read. Prefs and the fake clock are global, so the fixture resets
 * them around each test.
 */
#include "core/LocalStorage.h"

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SettingsStore.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::Prefs;

namespace {

class LocalStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Entries left by an earlier test would be read here in place of the defaults, so the
        // store is emptied before the test as well as after it.
        Prefs::Bind(nullptr);
        Prefs::DeleteAll();
    }
    void TearDown() override {
        Prefs::DeleteAll();
        // Passing nullopt drops the fake clock, which would otherwise reach later tests in the
        // same process.
        DateTime::SetFakeNow(std::nullopt);
    }
};

struct BoolProperty {
    const char* name;
    bool (*get)();
    void (*set)(bool);
    std::string_view key;
    bool defaultValue;
};

const BoolProperty boolProperties[] = {
    {"FirstOpen", LocalStorage::FirstOpen, LocalStorage::SetFirstOpen, "FirstOpenKey", true},
    {"IsSoundEnable", LocalStorage::IsSoundEnable, LocalStorage::SetIsSoundEnable, "SoundKey",
     true},
    {"IsMusicEnable", LocalStorage::IsMusicEnable, LocalStorage::SetIsMusicEnable, "MusicKey",
     true},
    {"IsPassedAllLevel", LocalStorage::IsPassedAllLevel, LocalStorage::SetIsPassedAllLevel,
     "PassAllLevelKey", false},
    {"IsRated", LocalStorage::IsRated, LocalStorage::SetIsRated, "RatedKey", false},
    {"DontShowSuggestAgain", LocalStorage::DontShowSuggestAgain,
     LocalStorage::SetDontShowSuggestAgain, "DontShowSuggestAgainKey", false},
    {"IsFirstOpenFlyItemPopup", LocalStorage::IsFirstOpenFlyItemPopup,
     LocalStorage::SetIsFirstOpenFlyItemPopup, "FirstOpenFlyItemPopupKey", true},
    {"FirstOpenRoom", LocalStorage::FirstOpenRoom, LocalStorage::SetFirstOpenRoom,
     "FirstOpenRoomKey", false},
    {"OpenRoomAtLV30", LocalStorage::OpenRoomAtLV30, LocalStorage::SetOpenRoomAtLV30,
     "OpenRoomAtLevel30Key", false},
    {"OpenRoomAtLV60", LocalStorage::OpenRoomAtLV60, LocalStorage::SetOpenRoomAtLV60,
     "OpenRoomAtLevel60Key", false},
};

struct IntProperty {
    const char* name;
    int (*get)();
    void (*set)(int);
    std::string_view key;
    int defaultValue;
};

const IntProperty intProperties[] = {
    {"CurrentLevelID", LocalStorage::CurrentLevelID, LocalStorage::SetCurrentLevelID,
     "CurrentLevelKey", 1},
    {"CurrentLevelBonusID", LocalStorage::CurrentLevelBonusID, LocalStorage::SetCurrentLevelBonusID,
     "CurrentLevelBonusKey", 1},
    {"RateLevel", LocalStorage::RateLevel, LocalStorage::SetRateLevel, "RateLevelKey", 0},
    {"LastLevelShowGift", LocalStorage::LastLevelShowGift, LocalStorage::SetLastLevelShowGift,
     "LastLevelShowGiftKey", 0},
    {"NumberOfCoin", LocalStorage::NumberOfCoin, LocalStorage::SetNumberOfCoin, "NumberOfCoinKey",
     0},
    {"NumberOfHint", LocalStorage::NumberOfHint, LocalStorage::SetNumberOfHint, "NumberOfHintKey",
     0},
    {"NumberOfPower", LocalStorage::NumberOfPower, LocalStorage::SetNumberOfPower,
     "NumberOfPowerKey", 0},
    {"NumberOfMagnet", LocalStorage::NumberOfMagnet, LocalStorage::SetNumberOfMagnet,
     "NumberOfMagnetKey", 0},
    {"CurrentLevelCountLose", LocalStorage::CurrentLevelCountLose,
     LocalStorage::SetCurrentLevelCountLose, "CurrentLevelCountLoseKey", 0},
};

struct ListProperty {
    const char* name;
    std::vector<int> (*get)();
    void (*set)(const std::vector<int>&);
    std::string_view key;
};

const ListProperty listProperties[] = {
    {"PositionShowLevelBonus", LocalStorage::PositionShowLevelBonus,
     LocalStorage::SetPositionShowLevelBonus, "PositionLevelBonusKey"},
    {"ArrayLevelUnlockedByAd", LocalStorage::ArrayLevelUnlockedByAd,
     LocalStorage::SetArrayLevelUnlockedByAd, "ArrayLevelUnlockedByAdKey"},
    {"ArrayChallengeGiftUnlock", LocalStorage::ArrayChallengeGiftUnlock,
     LocalStorage::SetArrayChallengeGiftUnlock, "ArrayChallengeGiftUnlockKey"},
    {"RoomActives", LocalStorage::GetCurrentRoomActives, LocalStorage::SetListRoomActives,
     "CurrentRoomDataKey"},
    {"RoomUnlocks", LocalStorage::GetListRoomUnlocks, LocalStorage::SetListRoomUnlocks,
     "ListRoomUnlockKey"},
};

}  // namespace

// RoomCoinLastClaimed must stay out of this test: its first read stores the current time, and the
// last check needs an empty store.
TEST_F(LocalStorageTest, FreshInstallReadsTheDefaults) {
    for (const BoolProperty& p : boolProperties)
        EXPECT_EQ(p.get(), p.defaultValue) << p.name;
    for (const IntProperty& p : intProperties)
        EXPECT_EQ(p.get(), p.defaultValue) << p.name;
    for (const ListProperty& p : listProperties)
        EXPECT_TRUE(p.get().empty()) << p.name;
    EXPECT_TRUE(LocalStorage::FirstSetupRoom());
    EXPECT_EQ(LocalStorage::TotalLevel, 80);
    EXPECT_EQ(LocalStorage::TotalLevelBonus, 0);
    // Reading defaults writes nothing.
    EXPECT_TRUE(Prefs::Store().Entries().empty());
}

TEST_F(LocalStorageTest, SettersWriteTheirKeyAtOnce) {
    for (const BoolProperty& p : boolProperties) {
        // Writing the opposite of the default makes a setter that does nothing fail. Booleans are
        // stored as integers: FirstOpen defaults to true, so it is set to false and its key must
        // hold 0. The -1 fallback marks a missing key and cannot be mistaken for 0 or 1.
        p.set(!p.defaultValue);
        EXPECT_EQ(Prefs::GetInt(p.key, -1), p.defaultValue ? 0 : 1) << p.name;
        EXPECT_EQ(p.get(), !p.defaultValue) << p.name;
    }
    for (const IntProperty& p : intProperties) {
        // A sound value of each: there is one bonus level, number 1.
        const int value = std::string_view(p.key) == LocalStorage::CurrentLevelBonusKey ? 1 : 37;
        p.set(value);
        // The bonus level is set to 1, which is also its default, so the getter alone could not
        // show a missed write. Reading the key with -1 as the fallback does.
        EXPECT_EQ(Prefs::GetInt(p.key, -1), value) << p.name;
        EXPECT_EQ(p.get(), value) << p.name;
    }
    for (const ListProperty& p : listProperties) {
        p.set({2, 5});
        // The stored text is compared literally, so a change in how lists are encoded fails here
        // even if reading back still works.
        EXPECT_EQ(Prefs::GetString(p.key), "AQIAAAAFAAAA") << p.name;
        EXPECT_EQ(p.get(), (std::vector<int>{2, 5})) << p.name;
    }
}

TEST_F(LocalStorageTest, BooleanKeyHoldingTwoReadsFalse) {
    // SoundKey defaults to true, so a false result cannot come from the fallback. A getter that
    // took any nonzero integer as true would fail.
    Prefs::SetInt(LocalStorage::SoundKey, 2);
    EXPECT_FALSE(LocalStorage::IsSoundEnable());
}

TEST_F(LocalStorageTest, FirstSetupRoomEndsWhenThePlacedListIsStored) {
    LocalStorage::SetListRoomUnlocks({4});
    EXPECT_TRUE(LocalStorage::FirstSetupRoom());
    // Even an empty list ends the first setup: what counts is that the list was stored, not that
    // it holds rooms. The unlock list stored above does not count.
    LocalStorage::SetListRoomActives({});
    EXPECT_FALSE(LocalStorage::FirstSetupRoom());
}

TEST_F(LocalStorageTest, PerLevelBoosterKeys) {
    // Level numbers are written without padding, so level 1 gives UsedPower_1. A change to this
    // form would leave values saved under the old keys unread.
    EXPECT_EQ(LocalStorage::LevelKey(LocalStorage::UsedHintKey, 12), "UsedHint_12");
    EXPECT_EQ(LocalStorage::LevelKey(LocalStorage::UsedPowerKey, 1), "UsedPower_1");
    EXPECT_EQ(LocalStorage::LevelKey(LocalStorage::UsedMagnetKey, 80), "UsedMagnet_80");
    EXPECT_EQ(LocalStorage::LevelKey(LocalStorage::UsedItemFlyKey, 7), "UsedItemFly_7");
}

TEST_F(LocalStorageTest, RoomCoinLastClaimedOnFreshInstallStoresNow) {
    // A tick is 100 ns, so 1234567 ticks become the seven digits .1234567, and 120 minutes become
    // +02:00. WithOffset leaves the clock reading at 13:45:10 and does not shift it.
    DateTime now = DateTime::FromParts(2024, 5, 7, 13, 45, 10).AddTicks(1234567).WithOffset(120);
    DateTime::SetFakeNow(now);
    EXPECT_EQ(LocalStorage::RoomCoinLastClaimed(), now);
    EXPECT_EQ(Prefs::GetString(LocalStorage::RoomClaimCoinLastTimeKey),
              "2024-05-07T13:45:10.1234567+02:00");

    // Later reads return the stored time, not the new now.
    DateTime::SetFakeNow(now.AddMinutes(12));
    EXPECT_EQ(LocalStorage::RoomCoinLastClaimed(), now);
    EXPECT_EQ(
        static_cast<int>(DateTime::Now().TotalMinutesSince(LocalStorage::RoomCoinLastClaimed())),
        12);
}

TEST_F(LocalStorageTest, RoomCoinLastClaimedRoundTripsItsText) {
    // One tick before the new year, so rounding in the text would carry into 2024. The offset of
    // -330 minutes must come out as -05:30, sign and half hour included.
    DateTime claimed =
        DateTime::FromParts(2023, 12, 31, 23, 59, 59).AddTicks(9999999).WithOffset(-330);
    LocalStorage::SetRoomCoinLastClaimed(claimed);
    EXPECT_EQ(Prefs::GetString(LocalStorage::RoomClaimCoinLastTimeKey),
              "2023-12-31T23:59:59.9999999-05:30");
    DateTime read = LocalStorage::RoomCoinLastClaimed();
    EXPECT_EQ(read.Ticks(), claimed.Ticks());
    EXPECT_EQ(read.OffsetMinutes(), -330);
}

TEST_F(LocalStorageTest, UnreadableClaimTimeIsReplacedByNow) {
    DateTime now = DateTime::FromParts(2024, 1, 2, 3, 4, 5).WithOffset(60);
    DateTime::SetFakeNow(now);
    Prefs::SetString(LocalStorage::RoomClaimCoinLastTimeKey, "yesterday");
    LogCapture log;
    EXPECT_EQ(LocalStorage::RoomCoinLastClaimed(), now);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "RoomClaimCoinLastTimeKey"));
    // The bad text is overwritten, so the next read can parse it instead of failing again.
    EXPECT_EQ(Prefs::GetString(LocalStorage::RoomClaimCoinLastTimeKey), now.ToRoundTrip());
}
