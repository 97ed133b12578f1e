#pragma once
// What level play asks of the random-unlock popup: whether a skin is left to unlock, and opening
// the offer.

#include <string_view>

class IUnlockRandomPopup {
public:
    static constexpr std::string_view kClassName = "UnlockRandomPopup";

    virtual ~IUnlockRandomPopup() = default;
    virtual bool CanOpen() const = 0;
    virtual void OnOpen() = 0;
};
