/*
 * Routes a tap on viewFrame's button to the handler that OnClickCross holds at that moment.
 */
#include "services/CrossAdsFrame.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

void CrossAdsFrame::ClickCrossAds() {
    // Runs a copy, so the handler may replace OnClickCross while it executes.
    if (std::function<void()> click = OnClickCross) click();
}

void CrossAdsFrame::Start() {
    engine::Button* button = viewFrame ? viewFrame->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    engine::Ref<CrossAdsFrame> self(this);
    button->OnClick().AddListener([self] {
        if (self) self.Get()->ClickCrossAds();
    });
}
