#include "ui/MainMenu.h"

#include "audio/SoundController.h"
#include "core/LocalStorage.h"
#include "engine/scene/GameObject.h"
#include "gameplay/GameController.h"
#include "ui/GamePlay.h"
#include "ui/UIController.h"
#include "ui/UIWiring.h"

void MainMenu::Start() {
    engine::Ref<MainMenu> self(this);
    OnButtonClick(btnPlay, [self] {
        if (self) self->OnClickPlay();
    });
}

void MainMenu::OnClickPlay() {
    UIController* ui = UIController::instance;
    if (!ui || ui->isFlyingCoin) return;
    engine::Ref<MainMenu> self(this);
    ui->StartFadeScreen([self] {
        if (!self) return;
        self->OnClose();
        UIController* root = UIController::instance;
        if (root && root->gamePlay) root->gamePlay->OnOpen();
        if (SoundController* sound = SoundController::instance)
            sound->PlayBackgroundSound(sound->listMusicGamePlay);
        if (GameController::instance)
            GameController::instance->LoadLevel(LocalStorage::CurrentLevelID());
    });
}
