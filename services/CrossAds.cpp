#include "services/CrossAds.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "services/Bridge.h"

engine::RectTransform* CrossAds::Container() {
    return container ? container : GetGameObject().GetComponent<engine::RectTransform>();
}

void CrossAds::ShowCrossAds() {
    engine::LogInfo("Show Cross Ads");
    GetGameObject().SetActive(true);
    engine::RectTransform* rect = Container();
    Bridge* bridge = Bridge::Instance();
    if (rect && bridge) bridge->ShowCrossAds(*rect, scale, delayShow);
}

void CrossAds::HideCrossAds() {
    engine::LogInfo("Hide Cross Ads");
    if (Bridge* bridge = Bridge::Instance()) bridge->HideCrossAds(Container());
}

void CrossAds::ShowIn(engine::GameObject* slot) {
    if (CrossAds* crossAds = slot ? slot->GetComponent<CrossAds>() : nullptr)
        crossAds->ShowCrossAds();
}

void CrossAds::HideIn(engine::GameObject* slot) {
    if (CrossAds* crossAds = slot ? slot->GetComponent<CrossAds>() : nullptr)
        crossAds->HideCrossAds();
}
