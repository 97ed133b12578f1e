#pragma once
// What level play asks of the play screen: the caption, which boosters it offers, the counts on
// their buttons, the collectible indicators and the booster help panel.

#include <string>

enum class Booster { Hint, Power, Magnet, FlyItem };

class IPlayScreen {
public:
    virtual ~IPlayScreen() = default;
    virtual void SetLevelText(const std::string& label) = 0;
    // The booster's button on the row and on the help panel alike; the row closes up around
    // the buttons that are hidden.
    virtual void SetBoosterShown(Booster booster, bool isShown) = 0;
    virtual void SetStoreShown(bool isShown) = 0;
    virtual void UpdateUIButtonHint() = 0;
    virtual void UpdateUIButtonPower() = 0;
    virtual void UpdateUIButtonMagnet() = 0;
    // The indicators of the current level's collectibles, one per item.
    virtual void SetUpItemCollectSuggest() = 0;
    virtual void ResetItemCollectSuggest() = 0;
    virtual void ShowSuggestHelp() = 0;
    virtual void HideSuggestHelp() = 0;
    virtual void ReloadSpecialAndBonus() = 0;
    // Stops every timed step the screen has pending (a reload after a loss).
    virtual void StopAllPending() = 0;
    // A normal level is in place; currentLevelID holds its number.
    virtual void OnLevelLoaded() {}
};
