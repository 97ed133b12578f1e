#include "ui/Win.h"

#include "core/LocalStorage.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "gameplay/GameController.h"
#include "gameplay/Level.h"
#include "ui/GamePlay.h"
#include "ui/UIController.h"
#include "ui/UIWiring.h"

void Win::Start() {
    engine::Ref<Win> self(this);
    OnButtonClick(btnNextLevel, [self] {
        if (self) self->OnClickNextLevel();
    });
}

void Win::OnOpen() {
    GameController* controller = GameController::instance;
    if (controller) controller->isPlayLevelByAd = false;
    const Level* level = controller ? controller->currentLevel : nullptr;
    coinEarned = !level                ? 0
                 : level->isLevelBonus ? level->TotalBonusCoinEarned()
                                       : level->coinEarned;
    SetText(textCoinEarned, std::to_string(coinEarned));
    BaseUI::OnOpen();
    SetShown(btnNextLevel, true);
}

void Win::OnClose() {
    BaseUI::OnClose();
}

void Win::OnClickNextLevel() {
    UIController* ui = UIController::instance;
    if (!ui || ui->isFlyingCoin) return;
    engine::Ref<Win> self(this);
    ui->StartScaleCoin(coinEarned, [self] {
        if (!self || !UIController::instance) return;
        UIController::instance->StartFadeScreen([self] {
            if (self) self->NextLevel();
        });
    });
}

void Win::NextLevel() {
    OnClose();
    GameController* controller = GameController::instance;
    UIController* ui = UIController::instance;
    if (!controller) return;
    if (controller->currentLevelID != LocalStorage::TotalLevel ||
        controller->isPlayBeforeLastLevel) {
        controller->NextLevel();
        if (ui && ui->gamePlay) ui->gamePlay->OnOpen();
        return;
    }
    controller->DestroyLevel();
    if (ui && ui->endless) {
        ui->endless->OnOpen();
    } else {
        engine::LogWarning("Win: every level is passed and there is no endless screen yet");
        if (ui && ui->mainMenu) ui->mainMenu->OnOpen();
    }
}
