#include "meta/GiftPopup.h"

#include "core/TaskUtil.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "meta/ItemSkin.h"
#include "meta/StoreController.h"
#include "services/Bridge.h"
#include "ui/UIWiring.h"

namespace {

class ImageContent final : public TaskUtil::IImageContent {
public:
    explicit ImageContent(engine::Image& image) : image(image) {}
    engine::Vec2 NativeSize() const override { return image.NativeSize(); }
    void SetSize(engine::Vec2 size) override {
        if (auto* rect = image.GetGameObject().GetComponent<engine::RectTransform>())
            rect->SetSizeDelta(size);
    }

private:
    engine::Image& image;
};

}  // namespace

void GiftPopup::Awake() {
    BasePopup::Awake();
    OnButtonClick(btnGetSkin, this, &GiftPopup::OnClickGetSkin);
    OnButtonClick(btnNoThanks, this, &GiftPopup::OnClickNoThanks);
}

void GiftPopup::OnOpen() {
    const StoreController* store = StoreController::instance;
    ItemSkin* gift = store ? store->RandomItemAvailableForRandom() : nullptr;
    if (!gift) {
        engine::LogError("No Item");
        return;
    }
    giftItemSkin = gift;
    if (imageNewSkin) {
        imageNewSkin->SetSprite(gift->avt);
        imageNewSkin->SetColor(gift->ImageColor());
        ImageContent content(*imageNewSkin);
        TaskUtil::ResizeImage(content, kImageSide);
    }
    for (engine::GameObject* button : {btnGetSkin, btnNoThanks})
        if (button) button->GetTransform().SetLocalScale(0.0f);
    engine::Ref<GiftPopup> self(this);
    BasePopup::OnOpen(
        [self] {
            if (!self || !self->btnGetSkin) return;
            engine::TweenManager::Main()
                .Scale(self->btnGetSkin->GetTransform(), 1.0f, kButtonTime)
                .SetEase(engine::Ease::OutBack)
                .SetUnscaled()
                .SetLink(*self->btnGetSkin)
                .OnComplete([self] {
                    if (!self || !self->btnNoThanks) return;
                    engine::TweenManager::Main()
                        .Scale(self->btnNoThanks->GetTransform(), 1.0f, kButtonTime)
                        .SetDelay(kNoThanksDelay)
                        .SetUnscaled()
                        .SetLink(*self->btnNoThanks);
                });
        },
        nullptr);
}

void GiftPopup::OnClickGetSkin() {
    if (!isActive || isClosing) return;
    Bridge* bridge = Bridge::Instance();
    if (!bridge) return;
    engine::Ref<GiftPopup> self(this);
    engine::Ref<ItemSkin> gift(giftItemSkin);
    bridge->ShowRewardedAd([self, gift] {
        if (!self) return;
        if (gift) gift->Grant();
        self->OnClose(nullptr);
    });
}

void GiftPopup::OnClickNoThanks() {
    if (isActive && !isClosing) OnClose(nullptr);
}
