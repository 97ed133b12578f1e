#pragma once
// What level play asks of the fly-item offer: put the fly item chosen earlier back on the ragdoll
// when a level reloads with the fly item already used.

#include <string_view>

class IFlyItemPopup {
public:
    static constexpr std::string_view kClassName = "FlyItemPopup";

    virtual ~IFlyItemPopup() = default;
    virtual void ActiveCurrentItemFly() = 0;
};
