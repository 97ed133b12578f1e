#pragma once
// A gift after certain wins: one skin of the store's pool for a video. It does not open when
// the pool is empty ("No Item" in the log). "No thanks" appears 1.5 s after "get it".

#include "ui/BasePopup.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class ItemSkin;

class GiftPopup final : public BasePopup {
public:
    static constexpr float kImageSide = 300.0f;
    static constexpr float kButtonTime = 0.25f;
    static constexpr float kNoThanksDelay = 1.5f;

    // Authored (layout).
    engine::GameObject* btnGetSkin = nullptr;
    engine::GameObject* btnNoThanks = nullptr;
    engine::Image* imageNewSkin = nullptr;

    // Runtime: the offered item, kept until the next opening.
    ItemSkin* giftItemSkin = nullptr;

    void OnOpen() override;
    void OnClickGetSkin();
    void OnClickNoThanks();

    void Awake() override;
};
