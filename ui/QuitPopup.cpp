/*
 * Binds the two buttons to handlers that do nothing once the popup is closing: one quits the
 * application, the other closes the popup.
 */
#include "ui/QuitPopup.h"

#include "engine/app/Application.h"
#include "ui/UIWiring.h"

void QuitPopup::Start() {
    engine::Ref<QuitPopup> self(this);
    OnButtonClick(btnYes, [self] {
        if (self) self->OnClickYes();
    });
    OnButtonClick(btnNo, [self] {
        if (self) self->OnClickNo();
    });
}

void QuitPopup::OnClickYes() {
    if (isClosing) return;
    engine::Application::Quit();
}

void QuitPopup::OnClickNo() {
    if (!isClosing) OnClose();
}
