/*
 * Both entry points set isActive first and then run one shared refresh, so the looks and the page
 * follow that flag.
 */
#include "meta/Tab.h"

#include "meta/StorePage.h"
#include "ui/UIWiring.h"

void Tab::OnActive() {
    isActive = true;
    UpdateUI();
}

void Tab::OnInactive() {
    isActive = false;
    UpdateUI();
}

void Tab::UpdateUI() {
    SetShown(tabActive, isActive);
    SetShown(tabInactive, !isActive);
    if (!storePage) return;
    if (isActive) {
        storePage->OnOpen();
    } else {
        storePage->OnClose();
    }
}
