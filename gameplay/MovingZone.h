#pragma once
// Marks an object of the room screen as a zone that can be walked on; it has no behaviour.

#include "engine/scene/Component.h"

class MovingZone : public engine::Component {
public:
    bool WantsUpdates() const override { return false; }
};
