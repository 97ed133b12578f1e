/*
 * Shows a star prompt whose next step depends on the chosen star. Awake wires the buttons, OnOpen
 * resets the rating, icons and button scales, and a star press either closes the popup or reveals
 * the rate button, whose handler reads the rating stored by that press.
 */
#include "ui/RatePopup.h"

#include "core/LocalStorage.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "services/Bridge.h"
#include "ui/UIWiring.h"

void RatePopup::Awake() {
    BasePopup::Awake();
    OnButtonClick(btnClose, this, &RatePopup::OnClickClose);
    OnButtonClick(btnRate, this, &RatePopup::OnClickRate);
    engine::Ref<RatePopup> self(this);
    for (size_t i = 0; i < listStar.size(); ++i) {
        if (!listStar[i]) continue;
        // Star numbers start at 1, so list index 0 reports 1; a null entry leaves its number
        // unused instead of shifting the later ones.
        const int starID = static_cast<int>(i) + 1;
        OnButtonClick(&listStar[i]->GetGameObject(), [self, starID] {
            if (self) self->OnClickStar(starID);
        });
    }
}

void RatePopup::OnOpen() {
    // Without this reset, a flag left over from an earlier showing would let close work before its
    // button has grown.
    allowClose = false;
    starRating = 0;
    for (engine::GameObject* button : {btnClose, btnRate})
        if (button) button->GetTransform().SetLocalScale(0.0f);
    for (engine::Image* star : listStar)
        if (star) star->SetSprite(starDisable);
    engine::Ref<RatePopup> self(this);
    BasePopup::OnOpen(
        [self] {
            if (!self) return;
            GrowButton(self->btnClose, kButtonTime, kButtonDelay).OnComplete([self] {
                if (self) self->allowClose = true;
            });
        },
        nullptr);
}

void RatePopup::OnClickClose() {
    if (!allowClose || !isActive || isClosing) return;
    OnClose(nullptr);
}

void RatePopup::OnClickStar(int starID) {
    if (!isActive || isClosing) return;
    starRating = starID;
    // With starID 3, indexes 0, 1 and 2 light up and the rest go dark, so pressing 3 after 4
    // lowers the rating.
    for (size_t i = 0; i < listStar.size(); ++i)
        if (listStar[i])
            listStar[i]->SetSprite(static_cast<int>(i) < starID ? starEnable : starDisable);
    if (starID < kRateFrom) {
        OnClose(nullptr);
        return;
    }
    GrowButton(btnRate, kButtonTime, kButtonDelay);
}

void RatePopup::OnClickRate() {
    if (!isActive || isClosing) return;
    if (starRating >= kRateFrom) {
        LocalStorage::SetIsRated(true);
        if (Bridge* bridge = Bridge::Instance()) bridge->OpenRate();
    }
    OnClose(nullptr);
}
