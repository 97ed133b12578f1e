/*
 * Shows one tab's pages and keeps track of which page is in view and which item is worn. Opening
 * jumps to the page of the worn item; after that the page view's change event drives
 * OnSelectPage(), which updates currentPage, the toggles and the random-unlock group.
 * StoreController reads currentPage for its draw, so a page change ends by asking it to refresh
 * the draw button.
 */
#include "meta/StorePage.h"

#include <algorithm>

#include "audio/SoundController.h"
#include "core/TaskUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Toggle.h"
#include "meta/Page.h"
#include "meta/StoreController.h"
#include "ui/UIWiring.h"

void StorePage::Awake() {
    if (!pageView) return;
    engine::Ref<StorePage> self(this);
    pageView->OnPageChanged().AddListener([self](int) {
        if (self) self->OnSelectPage();
    });
}

int StorePage::PageIndexOf(const ItemSkin* item) const {
    // A null item, or one on none of the pages, gives 0, the first page. That is also the answer
    // for an empty listPage, so the caller must check for that before indexing.
    for (size_t i = 0; i < listPage.size(); ++i) {
        const Page* page = listPage[i];
        if (page && item &&
            std::find(page->listItem.begin(), page->listItem.end(), item) != page->listItem.end())
            return static_cast<int>(i);
    }
    return 0;
}

void StorePage::ShowPagination(int page) {
    // Set without notifying, so that showing the page does not fire the toggles' own change
    // listeners.
    for (size_t i = 0; i < listToggle.size(); ++i)
        if (listToggle[i]) listToggle[i]->SetIsOnWithoutNotify(static_cast<int>(i) == page);
}

void StorePage::OnOpen() {
    SetShown(container, true);
    const int index = PageIndexOf(currentItemInUse);
    currentPage = listPage.empty() ? nullptr : listPage[static_cast<size_t>(index)];
    if (pageView) pageView->JumpTo(index);
    ShowPagination(index);
    SetShown(pagination, listPage.size() > 1);
    const bool isCoinPage = currentPage && currentPage->type == PageType::PageCoin;
    if (groupButton) {
        // On opening, the group takes its final scale at once; the growth is kept for page changes
        // in OnSelectPage().
        groupButton->GetTransform().SetLocalScale(isCoinPage ? 1.0f : 0.0f);
        SetShown(groupButton, isCoinPage);
    }
}

void StorePage::OnClose() {
    SetShown(container, false);
}

void StorePage::OnSelectPage() {
    const int index = pageView ? pageView->CurrentPage() : 0;
    // An index outside listPage leaves currentPage as it was.
    if (index >= 0 && static_cast<size_t>(index) < listPage.size()) currentPage = listPage[index];
    ShowPagination(index);
    if (SoundController* sound = SoundController::instance) sound->PlayAudioClip(sound->scrollPage);
    if (groupButton) {
        if (!currentPage || currentPage->type != PageType::PageCoin) {
            SetShown(groupButton, false);
        } else if (!groupButton->ActiveSelf()) {
            // Only a hidden group grows in, so moving from one coin page to another leaves it
            // steady.
            engine::Transform& transform = groupButton->GetTransform();
            transform.SetLocalScale(0.0f);
            SetShown(groupButton, true);
            engine::TweenManager::Main()
                .Scale(transform, 1.0f, kGroupButtonShowTime)
                .SetEase(engine::Ease::OutExpo)
                .SetUnscaled()
                .SetLink(*groupButton);
        }
    }
    if (StoreController* store = StoreController::instance) store->UpdateBtnUnlockRandomStatus();
}

void StorePage::UpdateItemInUse(ItemSkin* item) {
    currentItemInUse = item;
    for (ItemSkin* other : listItemSkin) {
        // Locked items are skipped, and so is the new item itself: marking that one as worn is
        // left to the caller.
        if (!other || other == item || !other->IsUnlock()) continue;
        other->SetIsInUse(false);
        other->UpdateUI();
    }
}

ItemSkin* StorePage::CurrentItemInUse() {
    for (ItemSkin* item : listItemSkin) {
        if (item && item->IsInUse()) {
            currentItemInUse = item;
            return item;
        }
    }
    if (listItemSkin.empty() || !listItemSkin.front()) return nullptr;
    // Nothing worn (a first start, a damaged save): the first item goes on once the caller is
    // done. It goes on this page's own tab, whichever tab is on show.
    engine::Ref<ItemSkin> first(listItemSkin.front());
    engine::Ref<StorePage> self(this);
    TaskUtil::Delay(kDefaultItemDelay, [self, first] {
        if (!self || !first) return;
        // Looked up again after the delay, because an item may have been put on meanwhile and must
        // not be replaced by the default.
        for (const ItemSkin* item : self->listItemSkin)
            if (item && item->IsInUse()) return;
        self->currentItemInUse = first.Get();
        first->OnInUse(false);
    });
    return nullptr;
}
