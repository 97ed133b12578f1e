#pragma once

// Makes the ragdoll and input components authorable in prefabs: Stickman, BodyPart, Balance,
// HandItem, IgnoreCollision, SwipeController, EffectAction, CameraZoom, InputManager. Called at
// start-up, after the engine's registrations and before any prefab loads.
void RegisterRagdollComponents();
