#pragma once
// A view that shows something depending on the coin balance (the store's random-unlock button,
// the room popup's notification badge); told the new balance after every coin change.

class ICoinBalanceView {
public:
    virtual ~ICoinBalanceView() = default;
    virtual void OnCoinBalanceChanged(int coins) = 0;
};
