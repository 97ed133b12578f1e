/*
 * Caches the caption's text and rectangle once at start, then lays the caption out again on every
 * late update from where its neighbours' edges are at that moment. Each pass measures the text at
 * its authored size, compares that width with the room around the parent's middle, and falls back
 * to the free span and then to a smaller font. A failed start leaves the text null, which turns
 * the later passes off.
 */
#include "ui/LevelCaption.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIController.h"

namespace {

// An object that is null or hidden in the hierarchy gives null, so it does not limit the caption.
const engine::RectTransform* ShownRect(const engine::GameObject* object) {
    if (!object || !object->ActiveInHierarchy()) return nullptr;
    return object->GetComponent<engine::RectTransform>();
}

}  // namespace

void LevelCaption::Start() {
    text = GetGameObject().GetComponent<engine::Text>();
    rect = GetGameObject().GetComponent<engine::RectTransform>();
    if (!text || !rect || !rect->ParentRect()) {
        engine::LogError("LevelCaption '" + GetGameObject().Path() +
                         "': needs a Text and a RectTransform under a UI parent");
        text = nullptr;
        return;
    }
    // One line: the caption's room is measured across, not wrapped into.
    text->SetWrapped(false);
    authoredFontSize = text->FontSize();
    authoredWidth = rect->SizeDelta().x;
    if (UIController* ui = UIController::instance; ui && ui->coinGroup)
        rights.push_back(ui->coinGroup);
}

float LevelCaption::LeftLimit() const {
    const engine::RectTransform* shown = ShownRect(left);
    return shown ? shown->CanvasRect().Max().x + margin : rect->ParentRect()->CanvasRect().x;
}

float LevelCaption::RightLimit() const {
    float limit = rect->ParentRect()->CanvasRect().Max().x;
    for (const engine::GameObject* right : rights)
        if (const engine::RectTransform* shown = ShownRect(right))
            limit = std::min(limit, shown->CanvasRect().x - margin);
    return limit;
}

void LevelCaption::LateUpdate() {
    if (!text) return;
    const float middle = rect->ParentRect()->CanvasRect().Center().x;
    const float leftLimit = LeftLimit();
    const float rightLimit = RightLimit();
    // Back to full size before measuring; otherwise a font shrunk on the previous pass would be
    // measured and the caption could not grow back.
    text->SetFontSize(authoredFontSize);
    const float wanted = text->PreferredSize().x;
    // Twice the tighter side: with middle 540 and limits 200 and 800, min(340, 260) gives 520.
    const float centredRoom = 2.0f * std::min(middle - leftLimit, rightLimit - middle);
    if (wanted <= centredRoom) {
        rect->SetAnchoredPosition({0.0f, rect->AnchoredPosition().y});
        rect->SetSizeDelta({std::min(authoredWidth, centredRoom), rect->SizeDelta().y});
        return;
    }
    // At least 1, so overlapping neighbours cannot give a zero or negative width.
    const float room = std::max(rightLimit - leftLimit, 1.0f);
    // Offset from the parent's middle: limits 200 and 800 around 540 give -40.
    rect->SetAnchoredPosition(
        {(leftLimit + rightLimit) * 0.5f - middle, rect->AnchoredPosition().y});
    rect->SetSizeDelta({room, rect->SizeDelta().y});
    // Scales in proportion: room 600 for a wanted 800 turns size 40 into 30.
    if (wanted > room) text->SetFontSize(authoredFontSize * room / wanted);
}
