#pragma once
// One swipeable grid page of a store page: its kind and its item cells in layout order.

#include <vector>

#include "engine/scene/Component.h"

class ItemSkin;

enum class PageType { PageCoin = 0, PageRewardVideo = 1, PageSpecial = 2, PageBonus = 3 };

class Page final : public engine::Component {
public:
    // Authored (the store layout).
    PageType type = PageType::PageCoin;
    std::vector<ItemSkin*> listItem;

    // Clears listItem and fills it with every ItemSkin under the page, in layout order.
    void AddListItem();
    // No item of the page is locked.
    bool IsUnlockAll() const;

    bool WantsUpdates() const override { return false; }
};
