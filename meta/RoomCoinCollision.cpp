#include "meta/RoomCoinCollision.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "meta/Room.h"
#include "meta/RoomPopup.h"

void RoomCoinCollision::OnTriggerEnter2D(engine::Collider2D& other) {
    // Several parts of the character may touch the coin in one step; it pays once.
    if (isClaimed || other.GetGameObject().Name() != kPickerName) return;
    isClaimed = true;
    RoomPopup* popup = RoomPopup::instance;
    if (popup && popup->currentRoom) popup->currentRoom->ClaimCoin(GetTransform().Position());
    GetScene().Destroy(&GetGameObject());
}
