/*
 * Binds the room feature's components, from the room and its items to the popup and its cells, to
 * string names in the engine's ComponentRegistry. One function does it all as a run of independent
 * chains, each starting with a type's name and adding a string and a member pointer per field. The
 * compiler checks the pointers but not the strings, so a changed string still builds yet registers
 * a different name.
 */
#include "meta/RegisterRooms.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scenerender/SkeletonAnimation.h"
#include "engine/scenerender/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "gameplay/InputManager.h"
#include "meta/Room.h"
#include "meta/RoomCellView.h"
#include "meta/RoomCoinCollision.h"
#include "meta/RoomGroupCellView.h"
#include "meta/RoomItem.h"
#include "meta/RoomPopup.h"

void RegisterRoomComponents() {
    using engine::ComponentRegistry;

    // Capitals count in the strings: ID and Player are written with them, the other fields of Room
    // start in lower case.
    ComponentRegistry::Register<Room>("Room")
        .Field("ID", &Room::ID)
        .Field("container", &Room::container)
        .Field("items", &Room::items)
        .Field("inputManager", &Room::inputManager)
        .Field("coinTemplate", &Room::coinTemplate)
        .Field("Player", &Room::Player)
        .Field("coinRandomTrans", &Room::coinRandomTrans)
        .Field("idlePos", &Room::idlePos)
        .Field("idleAnims", &Room::idleAnims)
        .Field("idleSounds", &Room::idleSounds)
        .Field("moveAnims", &Room::moveAnims)
        .Field("moveSounds", &Room::moveSounds)
        .Field("sleepAnim", &Room::sleepAnim)
        .Field("sleepSounds", &Room::sleepSounds)
        .Field("sleepPos", &Room::sleepPos);

    // RoomGroup is the one string in this file that differs from its member, roomGroup, so do not
    // align the two without checking what uses the name. Its sixteen value names are plain
    // strings, to be kept in step with the enumeration by hand; Table and Room3Table, for
    // instance, are separate entries. Further down, most of the flags stand just before the fields
    // named after them, as isSwapSprite does before spriteRenderer, onSprite and offSprite.
    ComponentRegistry::Register<RoomItem>("RoomItem")
        .Field("ID", &RoomItem::ID)
        .Field("RoomGroup", &RoomItem::roomGroup,
               {"Window", "Sofa", "Table", "Shelf", "Tivi", "Carpet", "Pet", "Wall", "Bathtub",
                "Washstand", "Shower", "Room3Wall", "Room3Bed", "Room3Table", "Room3Lamp",
                "Room3Window"})
        .Field("isShowHide", &RoomItem::isShowHide)
        .Field("objsShowHideTap", &RoomItem::objsShowHideTap)
        .Field("isSwapSprite", &RoomItem::isSwapSprite)
        .Field("spriteRenderer", &RoomItem::spriteRenderer)
        .Field("onSprite", &RoomItem::onSprite)
        .Field("offSprite", &RoomItem::offSprite)
        .Field("isChangeAnim", &RoomItem::isChangeAnim)
        .Field("skeletonAnimation", &RoomItem::skeletonAnimation)
        .Field("idleAnim", &RoomItem::idleAnim)
        .Field("clickAnim", &RoomItem::clickAnim)
        .Field("isFocusAnim", &RoomItem::isFocusAnim)
        .Field("focusAnim", &RoomItem::focusAnim)
        .Field("focusPos", &RoomItem::focusPos)
        .Field("isChangeOrder", &RoomItem::isChangeOrder)
        .Field("isPet", &RoomItem::isPet)
        .Field("petIdlePos", &RoomItem::petIdlePos)
        .Field("petSkeleton", &RoomItem::petSkeleton)
        .Field("petMoveAnim", &RoomItem::petMoveAnim)
        .Field("petLoveAnim", &RoomItem::petLoveAnim)
        .Field("playerLovePetAnim", &RoomItem::playerLovePetAnim)
        .Field("soundChoose", &RoomItem::soundChoose);

    // Registered by name alone, with no fields bound.
    ComponentRegistry::Register<RoomCoinCollision>("RoomCoinCollision");

    // These unlock names are not those of the skin store: ItemSkin has RewardVideo and Special,
    // while a room cell has Video and neither of those two. Do not share one list between them.
    ComponentRegistry::Register<RoomCellView>("RoomCellView")
        .Field("CellID", &RoomCellView::CellID)
        .Field("RoomID", &RoomCellView::RoomID)
        .Field("IsDefault", &RoomCellView::IsDefault)
        .Field("UnlockType", &RoomCellView::UnlockType, {"Coin", "Video", "Bonus"})
        .Field("image", &RoomCellView::image)
        .Field("lockSprite", &RoomCellView::lockSprite)
        .Field("unlockSprite", &RoomCellView::unlockSprite)
        .Field("currentSprite", &RoomCellView::currentSprite)
        .Field("lockObj", &RoomCellView::lockObj)
        .Field("currentObj", &RoomCellView::currentObj)
        .Field("videoObj", &RoomCellView::videoObj)
        .Field("coinObj", &RoomCellView::coinObj)
        .Field("bonusObj", &RoomCellView::bonusObj);

    // toggle and toggleOnObj are separate fields, each with its own pointer.
    ComponentRegistry::Register<RoomGroupCellView>("RoomGroupCellView")
        .Field("toggle", &RoomGroupCellView::toggle)
        .Field("tab", &RoomGroupCellView::tab)
        .Field("toggleOnObj", &RoomGroupCellView::toggleOnObj);

    // Unlike the daily popups, which bind three shared members through a helper, this one binds
    // only container from its base, naming BaseUI directly; background and ScaleContainer are not
    // registered for it. A field added to RoomPopup needs its own line in this chain to be known
    // to the registry.
    ComponentRegistry::Register<RoomPopup>("RoomPopup")
        .Field("container", &BaseUI::container)
        .Field("roomParent", &RoomPopup::roomParent)
        .Field("roomTittleText", &RoomPopup::roomTittleText)
        .Field("btnClose", &RoomPopup::btnClose)
        .Field("leftButton", &RoomPopup::leftButton)
        .Field("rightButton", &RoomPopup::rightButton)
        .Field("room1Tab", &RoomPopup::room1Tab)
        .Field("room2Tab", &RoomPopup::room2Tab)
        .Field("room3Tab", &RoomPopup::room3Tab)
        .Field("unlockLv30", &RoomPopup::unlockLv30)
        .Field("unlockLv60", &RoomPopup::unlockLv60)
        .Field("btnNotification", &RoomPopup::btnNotification)
        .Field("btnNotificationWin", &RoomPopup::btnNotificationWin)
        .Field("roomGroups", &RoomPopup::roomGroups)
        .Field("roomsCellView", &RoomPopup::roomsCellView);
}
