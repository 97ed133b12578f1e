/*
 * Ties the shared cross-promotion view to the active state of one slot: enabling asks Bridge to
 * show it in the slot's rectangle, disabling asks Bridge to hide it. Without a rectangle or a
 * Bridge nothing happens.
 */
#include "services/CrossAds.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "services/Bridge.h"
#include "services/CrossAdsFrame.h"
#include "services/CrossAdsManager.h"

engine::RectTransform* CrossAds::Container() {
    return container ? container : GetGameObject().GetComponent<engine::RectTransform>();
}

void CrossAds::ShowCrossAds() {
    engine::LogInfo("Show Cross Ads");
    engine::RectTransform* rect = Container();
    Bridge* bridge = Bridge::Instance();
    if (rect && bridge) bridge->ShowCrossAds(*rect, scale, delayShow);
}

void CrossAds::HideCrossAds() {
    CrossAdsManager* manager = CrossAdsManager::Instance();
    engine::RectTransform* rect = Container();
    // The view is shared, so its parent tells who holds it. If the next screen's slot was enabled
    // first, the view already hangs there, and hiding it from here would blank that screen.
    const bool isHolding =
        manager && manager->crossAdsFrame && rect &&
        manager->crossAdsFrame->GetGameObject().Parent() == &rect->GetGameObject();
    if (!isHolding) return;
    engine::LogInfo("Hide Cross Ads");
    if (Bridge* bridge = Bridge::Instance()) bridge->HideCrossAds(rect);
}

void CrossAds::OnEnable() {
    ShowCrossAds();
}

void CrossAds::OnDisable() {
    // At shutdown the manager may be gone already, and nothing is shown any more.
    if (!GetScene().HasQuit()) HideCrossAds();
}
