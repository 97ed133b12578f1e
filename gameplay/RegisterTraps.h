#pragma once
// Makes the traps, the moving obstacles, the room's depth sorting and the object pool authorable
// in prefabs. Type names are the class names; fields:
//
//   Trap                   trapBefore, trapAfter, impactEffect
//   TrapFire, TrapDragon, TrapWater88
//                          anim, audioClip
//   TrapFire119            anim, boxFire, audioClip
//   TrapElectric           anim, boxElectric, audioClip, delayStart
//   TrapFire75             anim, audioClip
//   TrapIce135             ice
//   TrapDoorSpecialLevel1  doorClose, doorOpen
//   BoxMove                box, pos_1, pos_2, speed
//   BoxMove46              box
//   TweenAnimation         animationType (Move | LocalMove | Rotate | LocalRotate | Scale),
//                          endValue, isRelative, duration, delay, ease, loops,
//                          loopType (Restart | Yoyo | Incremental), autoPlay
//   ObjMovement            type (Horizontal | Vertical), range, speed, changeDirection
//   Cannon                 anim, bullet
//   GroundDynamic, MovingZone
//                          (none)
//   BoundsCollider         top, bottom, left, right, thickness
//   Isometric2D            offset, runOnUpdate
//   ObjectPoolManager      _initialCapacity

// Called by the game at start-up, before any prefab loads.
void RegisterTrapComponents();
