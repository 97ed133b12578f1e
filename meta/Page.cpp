/*
 * Gathers the item cells of a grid page and answers from their stored flags whether all are
 * unlocked; AddListItem rebuilds the list that IsUnlockAll reads.
 */
#include "meta/Page.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "meta/ItemSkin.h"

namespace {
// Depth first: a child's own item comes before those nested inside it.
void CollectItems(engine::GameObject& object, std::vector<ItemSkin*>& items) {
    for (engine::GameObject* child : object.Children()) {
        if (auto* item = child->GetComponent<ItemSkin>()) items.push_back(item);
        CollectItems(*child, items);
    }
}
}  // namespace

void Page::AddListItem() {
    listItem.clear();
    CollectItems(GetGameObject(), listItem);
}

bool Page::IsUnlockAll() const {
    // Null entries count as unlocked, and an empty list gives true.
    return std::all_of(listItem.begin(), listItem.end(),
                       [](const ItemSkin* item) { return !item || item->IsUnlock(); });
}
