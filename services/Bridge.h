#pragma once
// The one facade through which level play and the screens reach the outside services: rewarded
// video and analytics. For now it writes analytics events to <data dir>/analytics.jsonl (one
// {"time", "event", "params"} object a line, time in game seconds) and grants rewarded videos
// locally at once; the real services go behind the same calls later.

#include <filesystem>
#include <string>
#include <string_view>

#include "core/Callback.h"

class Bridge {
public:
    // The single facade; null once the game is shutting down.
    static Bridge* Instance();
    // Where analytics.jsonl is written; empty (the default) keeps events in the log only.
    static void SetDataDir(std::filesystem::path dir);
    static void SetApplicationQuitting(bool quitting);

    // Local stand-in for the ad network: true grants every rewarded video as soon as it is
    // asked for; false behaves like a network with no ad to show (the reward never comes).
    bool isLocalRewardGrantedAtOnce = true;

    void ShowRewardedAd(Callback<> onCompleted);
    void SendEventToFirebase(std::string_view eventName);
    void SendEventLoadLevel(int lv);
    // Sent when the loaded level is the player's progress level; no outside service takes it yet.
    void SendEventLoadLevelAdjust(int lv);
    void SendEventShowHint(int lv);
    void SendEventUnlockLevelByAd(int lv);
    void SetTestCaseID(const std::string& id);

    // "07" for 7, "10" for 10: level numbers in event names have at least two digits.
    static std::string LevelNumber(int lv);

private:
    void AppendEvent(std::string_view eventName);
};
