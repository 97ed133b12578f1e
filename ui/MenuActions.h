#pragma once
// What the menus open or ask of screens built elsewhere (store, rooms, spin, challenges, daily
// reward, cross promotion). Each screen fills its slots when it wakes and empties them when it
// goes; the menus log and skip an empty slot.

#include "core/Callback.h"

struct MenuActions {
    Callback<bool> openStore;  // StorePopup.OnOpen(isFromMainMenu)
    Callback<int> openRoom;    // RoomPopup.RoomOpenID = id, then the room screen opens
    Callback<> openSpin;       // SpinPopup.OnOpen()
    Callback<> openChallenge;  // ChallengePopup.OnOpen()
    Callback<> openDailyReward;
    Callback<bool> checkDailyRewards;     // DailyReward.CheckRewards(isUpdate)
    Callback<bool> checkChallenge;        // ChallengePopup.CheckChallenge(isUpdate)
    Callback<int> checkRoomNotification;  // RoomPopup.CheckNotifitaion(coins)
    Callback<> privacyPolicy;             // Bridge.PrivacyPolicy()
};
