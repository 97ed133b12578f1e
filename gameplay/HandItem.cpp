/*
 * Passes force and damping calls to the item's body and lets the joint's connected body decide
 * what holds the item: AttachTo sets it, a "TrapBreak" collision clears it.
 */
#include "gameplay/HandItem.h"

#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "gameplay/BodyPart.h"

void HandItem::AddForce(engine::Vec2 force) {
    if (rb) rb->AddForce(force, engine::ForceMode2D::Force);
}

void HandItem::StopForce(bool immediate) {
    // The damping code is shared with BodyPart but takes this item's own rates and threshold.
    if (rb)
        BodyPart::StopForce(*rb, immediate, decelerationRate, fastDecelerationRate,
                            maxVelocityThreshold);
}

void HandItem::AttachTo(BodyPart* hand) {
    if (connectPoint && hand && hand->rb) connectPoint->SetConnectedBody(hand->rb);
}

void HandItem::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.GetGameObject().CompareTag("TrapBreak")) return;
    if (connectPoint) connectPoint->SetConnectedBody(nullptr);
    GetGameObject().SetActive(false);
}
