#include "ui/RegisterPrompts.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "ui/ButtonRewarded.h"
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
}

void RegisterButtons() {
    ComponentRegistry::Register<ButtonRewarded>("ButtonRewarded")
        .Field("availableObject", &ButtonRewarded::availableObject)
        .Field("unavailableObject", &ButtonRewarded::unavailableObject);
}

}  // namespace

void RegisterPromptComponents() {
    static bool isDone = false;
    if (isDone) return;
    isDone = true;
    RegisterPopups();
    RegisterButtons();
}
