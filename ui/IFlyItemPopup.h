#pragma once
// What level play asks of the fly-item offer: put the fly item chosen earlier back on the ragdoll
// when a level reloads with the fly item already used.

class IFlyItemPopup {
public:
    virtual ~IFlyItemPopup() = default;
    virtual void ActiveCurrentItemFly() = 0;
};
