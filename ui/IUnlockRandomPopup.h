#pragma once
// What level play asks of the random-unlock popup: whether a skin is left to unlock, and opening
// the offer.

class IUnlockRandomPopup {
public:
    virtual ~IUnlockRandomPopup() = default;
    virtual bool CanOpen() const = 0;
    virtual void OnOpen() = 0;
};
