/*
 * Shows and hides a screen through its container; on opening, UIController is told before the
 * container goes on.
 */
#include "ui/BaseUI.h"

#include "engine/scene/GameObject.h"
#include "ui/UIController.h"

void BaseUI::OnOpen() {
    if (UIController::instance) UIController::instance->OnScreenOpened(*this);
    if (container) container->SetActive(true);
}

void BaseUI::OnClose() {
    if (container) container->SetActive(false);
}

bool BaseUI::IsOpen() const {
    return container && container->ActiveInHierarchy();
}
