#pragma once
// What level play asks of the hard-level suggestion popup: open it, and keep its booster buttons
// in step with the boosters still available on the level.

#include <string_view>

class ISuggestionPopup {
public:
    static constexpr std::string_view kClassName = "SuggestionPopup";

    virtual ~ISuggestionPopup() = default;
    virtual void OnOpen() = 0;
    virtual void ResetAllBtn() = 0;
    virtual void DisableBtnHint() = 0;
    virtual void DisableBtnPower() = 0;
    virtual void DisableBtnMagnet() = 0;
};
