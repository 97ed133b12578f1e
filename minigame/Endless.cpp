/*
 * Owns the runner for as long as the screen is open and shows the loss panel over it. OnOpen
 * builds a fresh runner and resets the panel, the controller calls OnLose when a run ends, a
 * replay reuses the same runner, and closing destroys it. The runner is held through Refs that are
 * tested before use, because it is a scene object of its own.
 */
#include "minigame/Endless.h"

#include "engine/assets/Prefab.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "minigame/DinoGameController.h"
#include "ui/UIController.h"
#include "ui/UIWiring.h"

void Endless::Awake() {
    panelLoseDim = DimFade(panelLoseBG);
}

void Endless::Start() {
    OnButtonClick(btnBack, this, &Endless::OnClickBack);
    OnButtonClick(btnReplay, this, &Endless::OnClickReplay);
}

void Endless::Update() {
    const DinoGame::DinoGameController* controller = dinoGameController.Get();
    const bool isWaiting = IsOpen() && controller && !controller->isStarted;
    // Touches the hint only when its state has to change, not every frame.
    if (tapHint && tapHint->ActiveSelf() != isWaiting) tapHint->SetActive(isWaiting);
}

void Endless::OnOpen() {
    if (UI()) UI()->SetCoinCounterShown(false);
    BaseUI::OnOpen();
    CreateRunner();
    ResetPanelLose();
    SetShown(crossAds, true);
}

void Endless::OnClose() {
    SetShown(crossAds, false);
    // The runner lives in the world, not on the canvas: it would keep running behind the next
    // screen however this one was left.
    DestroyRunner();
    BaseUI::OnClose();
    if (UI()) UI()->SetCoinCounterShown(true);
}

void Endless::CreateRunner() {
    DestroyRunner();
    auto asset = engine::Prefab::Load(RunnerPath);
    engine::GameObject* parent = levelPlayEndless ? &levelPlayEndless->GetGameObject() : nullptr;
    engine::GameObject* runner =
        asset ? engine::Prefab::Instantiate(asset, GetScene(), parent) : nullptr;
    auto* controller =
        runner ? runner->GetComponentInChildren<DinoGame::DinoGameController>(true) : nullptr;
    if (!controller) {
        engine::LogError(std::string("Endless: '") + RunnerPath +
                         "' did not give a runner with a DinoGameController; only Back works");
        // A prefab without a controller is removed again, and both Refs stay null, so replay and
        // the hint find nothing to act on.
        if (runner) GetScene().Destroy(runner);
        return;
    }
    dinoObject = runner;
    dinoGameController = controller;
    controller->StartGame();
}

// Switching the old runner off makes its controller give up Instance. Otherwise the next
// controller's Awake would find a live one and destroy itself. With no runner this only clears the
// Refs.
void Endless::DestroyRunner() {
    if (engine::GameObject* runner = dinoObject.Get()) {
        runner->SetActive(false);  // off at once, so a new runner can start in this frame
        GetScene().Destroy(runner);
    }
    dinoObject = nullptr;
    dinoGameController = nullptr;
}

void Endless::OnClickBack() {
    UIController* ui = UI();
    if (!ui) return;
    engine::Ref<Endless> self(this);
    ui->StartFadeScreen([self] {
        if (!self) return;
        // Closed in the fade's callback, not at the tap, so the runner stays until the fade calls
        // back.
        self->OnClose();
        if (auto* selectLevel = UI() ? UI()->Find<BaseUI>("SelectLevel") : nullptr)
            selectLevel->OnOpen();
    });
}

void Endless::OnClickReplay() {
    ResetPanelLose();
    if (DinoGame::DinoGameController* controller = dinoGameController.Get())
        controller->NewGame(false);
}

void Endless::ResetPanelLose() {
    auto& tweens = engine::TweenManager::Main();
    if (containerLose) {
        // The tweens of OnLose may still run when replay is tapped; left alive, they would grow
        // the box again after it is set to 0.
        tweens.KillTweensOf(&containerLose->GetTransform());
        containerLose->GetTransform().SetLocalScale(0.0f);
    }
    if (panelLoseBG) {
        tweens.KillTweensOf(panelLoseBG);
        panelLoseDim.Clear();
    }
    SetShown(panelLose, false);
}

void Endless::OnLose() {
    SetShown(panelLose, true);
    auto& tweens = engine::TweenManager::Main();
    panelLoseDim.FadeIn(kLoseShowTime)
        .SetEase(engine::Ease::OutExpo)
        .SetTarget(panelLoseBG)
        .SetLink(GetGameObject());
    if (containerLose)
        tweens.Scale(containerLose->GetTransform(), 1.0f, kLoseShowTime)
            .SetEase(engine::Ease::OutExpo)
            .SetLink(GetGameObject());
}
