/*
 * Describes three component types for in-level offers to the component registry, in one function
 * that does its work on the first call only. Each statement is complete in itself: the type name
 * first, then one named entry for each member that authored data may set.
 */
#include "ui/RegisterOffers.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "ui/FlyItem.h"
#include "ui/FlyItemPopup.h"
#include "ui/SkeletonGraphic.h"
#include "ui/SuggestionPopup.h"

void RegisterOfferComponents() {
    using engine::ComponentRegistry;
    static bool isDone = false;
    if (isDone) return;
    isDone = true;

    ComponentRegistry::Register<FlyItem>("FlyItem")
        .Field("itemID", &FlyItem::itemID)
        .Field("itemSpr", &FlyItem::itemSpr);

    // Items, buttons, icons and ad icons are bound as four separate members with no link between
    // them made here, so a change to one in a prefab may need the others changed too.
    ComponentRegistry::Register<FlyItemPopup>("FlyItemPopup")
        .Field("background", &FlyItemPopup::background)
        .Field("container", &FlyItemPopup::container)
        .Field("btnClose", &FlyItemPopup::btnClose)
        .Field("flyItems", &FlyItemPopup::flyItems)
        .Field("flyItemButtons", &FlyItemPopup::flyItemButtons)
        .Field("flyItemIcons", &FlyItemPopup::flyItemIcons)
        .Field("flyItemIconAds", &FlyItemPopup::flyItemIconAds)
        .Field("handTutorial", &FlyItemPopup::handTutorial);

    // Power, magnet and hint have an ad icon entry beside their button; skip has a button only.
    ComponentRegistry::Register<SuggestionPopup>("SuggestionPopup")
        .Field("background", &SuggestionPopup::background)
        .Field("container", &SuggestionPopup::container)
        .Field("titleAnim", &SuggestionPopup::titleAnim)
        .Field("btnClose", &SuggestionPopup::btnClose)
        .Field("btnPower", &SuggestionPopup::btnPower)
        .Field("btnMagnet", &SuggestionPopup::btnMagnet)
        .Field("btnHint", &SuggestionPopup::btnHint)
        .Field("btnSkip", &SuggestionPopup::btnSkip)
        .Field("iconAdPower", &SuggestionPopup::iconAdPower)
        .Field("iconAdMagnet", &SuggestionPopup::iconAdMagnet)
        .Field("iconAdHint", &SuggestionPopup::iconAdHint);
}
