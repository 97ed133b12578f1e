#pragma once
// A coin on a room's floor: the walking character (the object named "MC") picks it up.

#include <string_view>

#include "engine/scene/Component.h"

class RoomCoinCollision : public engine::Component {
public:
    static constexpr std::string_view kPickerName = "MC";

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    bool WantsUpdates() const override { return false; }

private:
    bool isClaimed = false;
};
