#pragma once
// The content of one store tab: its grid pages on a snapping page view (with one pagination
// toggle per page), the random-unlock group shown on coin pages only, and which of its items is
// worn. listPage and listItemSkin are authored; keys follow the order of listItemSkin.

#include <vector>

#include "engine/scene/Component.h"
#include "meta/ItemSkin.h"

namespace engine {
class GameObject;
class PageView;
class Toggle;
}  // namespace engine
class Page;

class StorePage final : public engine::Component {
public:
    static constexpr float kGroupButtonShowTime = 0.5f;
    static constexpr float kDefaultItemDelay = 0.001f;

    // Authored (the store layout).
    ItemSkinType itemSkinType = ItemSkinType::ShopItem;
    engine::GameObject* container = nullptr;
    engine::PageView* pageView = nullptr;
    engine::GameObject* pagination = nullptr;
    std::vector<engine::Toggle*> listToggle;  // one per page, in page order
    engine::GameObject* groupButton = nullptr;
    std::vector<Page*> listPage;
    std::vector<ItemSkin*> listItemSkin;

    // Runtime.
    Page* currentPage = nullptr;
    ItemSkin* currentItemInUse = nullptr;

    void OnOpen();
    void OnClose();
    // The page view has settled on a page.
    void OnSelectPage();
    void UpdateItemInUse(ItemSkin* item);
    // The first worn item, or null; when none is worn, the first item is put on a moment later.
    ItemSkin* CurrentItemInUse();

    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    int PageIndexOf(const ItemSkin* item) const;
    void ShowPagination(int page);
};
