/*
 * Registers the traps, the moving and static obstacles and the object pool by name, together with
 * the fields a prefab may set on them. The public function runs two file-local helpers, first
 * traps and then obstacles, and adds the pool itself at the end. Each registration stands alone,
 * so a new trap or obstacle is one more chain in the matching helper. Enum fields carry a list of
 * text names beside the member pointer. Nothing here remembers an earlier call, so calling the
 * public function again would repeat all the work.
 */
#include "gameplay/RegisterTraps.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scenerender/SkeletonAnimation.h"
#include "gameplay/BoundsCollider.h"
#include "gameplay/BoxMove.h"
#include "gameplay/BoxMove46.h"
#include "gameplay/Cannon.h"
#include "gameplay/GroundDynamic.h"
#include "gameplay/Isometric2D.h"
#include "gameplay/MovingZone.h"
#include "gameplay/ObjMovement.h"
#include "gameplay/ObjectPoolManager.h"
#include "gameplay/Trap.h"
#include "gameplay/TrapDoorSpecialLevel1.h"
#include "gameplay/TrapDragon.h"
#include "gameplay/TrapElectric.h"
#include "gameplay/TrapFire.h"
#include "gameplay/TrapFire119.h"
#include "gameplay/TrapFire75.h"
#include "gameplay/TrapIce135.h"
#include "gameplay/TrapWater88.h"
#include "gameplay/TweenAnimation.h"

using engine::ComponentRegistry;

namespace {

// Several traps share the keys anim and audioClip, yet each chain points at the members of its own
// class. A key has meaning only within its type, so the repeats do not collide, and adding a field
// to one trap gives the others nothing.
void RegisterTraps() {
    ComponentRegistry::Register<Trap>("Trap")
        .Field("trapBefore", &Trap::trapBefore)
        .Field("trapAfter", &Trap::trapAfter)
        .Field("impactEffect", &Trap::impactEffect)
        .Field("hitEffect", &Trap::hitEffect);
    ComponentRegistry::Register<TrapFire>("TrapFire")
        .Field("anim", &TrapFire::anim)
        .Field("audioClip", &TrapFire::audioClip);
    ComponentRegistry::Register<TrapDragon>("TrapDragon")
        .Field("anim", &TrapDragon::anim)
        .Field("audioClip", &TrapDragon::audioClip);
    ComponentRegistry::Register<TrapWater88>("TrapWater88")
        .Field("anim", &TrapWater88::anim)
        .Field("audioClip", &TrapWater88::audioClip);
    ComponentRegistry::Register<TrapFire119>("TrapFire119")
        .Field("anim", &TrapFire119::anim)
        .Field("boxFire", &TrapFire119::boxFire)
        .Field("audioClip", &TrapFire119::audioClip);
    ComponentRegistry::Register<TrapElectric>("TrapElectric")
        .Field("anim", &TrapElectric::anim)
        .Field("boxElectric", &TrapElectric::boxElectric)
        .Field("audioClip", &TrapElectric::audioClip)
        .Field("delayStart", &TrapElectric::delayStart);
    ComponentRegistry::Register<TrapFire75>("TrapFire75")
        .Field("anim", &TrapFire75::anim)
        .Field("audioClip", &TrapFire75::audioClip);
    // This trap takes only ice; it has no anim or audioClip key, so data copied from another trap
    // would not fit it.
    ComponentRegistry::Register<TrapIce135>("TrapIce135").Field("ice", &TrapIce135::ice);
    ComponentRegistry::Register<TrapDoorSpecialLevel1>("TrapDoorSpecialLevel1")
        .Field("doorClose", &TrapDoorSpecialLevel1::doorClose)
        .Field("doorOpen", &TrapDoorSpecialLevel1::doorOpen);
}

void RegisterObstacles() {
    // BoxMove takes two positions and a speed from data, while BoxMove46 below takes nothing but
    // its box.
    ComponentRegistry::Register<BoxMove>("BoxMove")
        .Field("box", &BoxMove::box)
        .Field("pos_1", &BoxMove::pos_1)
        .Field("pos_2", &BoxMove::pos_2)
        .Field("speed", &BoxMove::speed);
    ComponentRegistry::Register<BoxMove46>("BoxMove46").Field("box", &BoxMove46::box);
    // The names are passed without values, so their order is all that ties them to the
    // enumerators. Reordering or inserting an enumerator in animationType or loopType means
    // changing the list in the same way. The ease field has no such list, so no names are declared
    // for it here.
    ComponentRegistry::Register<TweenAnimation>("TweenAnimation")
        .Field("animationType", &TweenAnimation::animationType,
               {"Move", "LocalMove", "Rotate", "LocalRotate", "Scale"})
        .Field("endValue", &TweenAnimation::endValue)
        .Field("isRelative", &TweenAnimation::isRelative)
        .Field("duration", &TweenAnimation::duration)
        .Field("delay", &TweenAnimation::delay)
        .Field("ease", &TweenAnimation::ease)
        .Field("loops", &TweenAnimation::loops)
        .Field("loopType", &TweenAnimation::loopType, {"Restart", "Yoyo", "Incremental"})
        .Field("autoPlay", &TweenAnimation::autoPlay);
    // The same rule holds for type: Horizontal comes first and Vertical second, and the list has
    // to follow the enum.
    ComponentRegistry::Register<ObjMovement>("ObjMovement")
        .Field("type", &ObjMovement::type, {"Horizontal", "Vertical"})
        .Field("range", &ObjMovement::range)
        .Field("speed", &ObjMovement::speed)
        .Field("changeDirection", &ObjMovement::changeDirection);
    ComponentRegistry::Register<Cannon>("Cannon")
        .Field("anim", &Cannon::anim)
        .Field("bullet", &Cannon::bullet);
    ComponentRegistry::Register<GroundDynamic>("GroundDynamic");
    ComponentRegistry::Register<BoundsCollider>("BoundsCollider")
        .Field("top", &BoundsCollider::top)
        .Field("bottom", &BoundsCollider::bottom)
        .Field("left", &BoundsCollider::left)
        .Field("right", &BoundsCollider::right)
        .Field("thickness", &BoundsCollider::thickness);
    ComponentRegistry::Register<Isometric2D>("Isometric2D")
        .Field("offset", &Isometric2D::offset)
        .Field("runOnUpdate", &Isometric2D::runOnUpdate);
    ComponentRegistry::Register<MovingZone>("MovingZone");
}

}  // namespace

void RegisterTrapComponents() {
    RegisterTraps();
    RegisterObstacles();
    // The class lives in the ObjectPooling namespace, but its registered name is bare, so prefabs
    // write ObjectPoolManager without a prefix. The key keeps the leading underscore of the
    // member.
    ComponentRegistry::Register<ObjectPooling::ObjectPoolManager>("ObjectPoolManager")
        .Field("_initialCapacity", &ObjectPooling::ObjectPoolManager::_initialCapacity);
}
