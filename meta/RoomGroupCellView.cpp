/*
 * Copies a group tab's switch state to its panel and selected look; either object may be missing.
 */
#include "meta/RoomGroupCellView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"

bool RoomGroupCellView::IsToggleOn() const {
    return toggle && toggle->IsOn();
}

void RoomGroupCellView::HandleToggle() {
    const bool isOn = IsToggleOn();
    if (tab) tab->SetActive(isOn);
    if (toggleOnObj) toggleOnObj->SetActive(isOn);
}
