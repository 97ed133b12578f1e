/*
 * Hands the component registry the field names of two popups and two button components. The entry
 * point checks its one-time flag, then runs one helper for each group; neither helper uses the
 * other's results.
 */
#include "ui/RegisterPrompts.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "ui/BtnLevelBonus.h"
#include "ui/ButtonRewarded.h"
#include "ui/RatePopup.h"
#include "ui/ShopCoinPopup.h"

namespace {

using engine::ComponentRegistry;

void RegisterPopups() {
    ComponentRegistry::Register<ShopCoinPopup>("ShopCoinPopup")
        .Field("background", &ShopCoinPopup::background)
        .Field("container", &ShopCoinPopup::container)
        .Field("btnClose", &ShopCoinPopup::btnClose)
        .Field("coinAdsObj", &ShopCoinPopup::coinAdsObj)
        .Field("scrollRect", &ShopCoinPopup::scrollRect);
    // background and container come from BasePopup and are listed again beside the popup's own
    // members. allowClose and starRating are left out, as they are run-time state that OnOpen
    // resets.
    ComponentRegistry::Register<RatePopup>("RatePopup")
        .Field("background", &RatePopup::background)
        .Field("container", &RatePopup::container)
        .Field("btnClose", &RatePopup::btnClose)
        .Field("btnRate", &RatePopup::btnRate)
        .Field("listStar", &RatePopup::listStar)
        .Field("starDisable", &RatePopup::starDisable)
        .Field("starEnable", &RatePopup::starEnable);
}

void RegisterButtons() {
    ComponentRegistry::Register<ButtonRewarded>("ButtonRewarded")
        .Field("availableObject", &ButtonRewarded::availableObject)
        .Field("unavailableObject", &ButtonRewarded::unavailableObject);
    ComponentRegistry::Register<BtnLevelBonus>("BtnLevelBonus")
        .Field("showPos", &BtnLevelBonus::showPos)
        .Field("hidePos", &BtnLevelBonus::hidePos);
}

}  // namespace

void RegisterPromptComponents() {
    static bool isDone = false;
    if (isDone) return;
    // Marks the work as done up front; repeated calls then change nothing.
    isDone = true;
    RegisterPopups();
    RegisterButtons();
}
