#pragma once
// The endless runner's screen. Opening it creates the runner ("Endless/DinoGame") in the world
// under levelPlayEndless and starts it waiting for the first tap; the screen shows the score,
// the best score and a back button over it, and the game-over panel with its replay button
// when a run ends. Back leads to level select under the fade; the runner goes with the screen.
//
// Game-over panel: hidden with its backdrop transparent and its content box at scale 0; on a
// loss the backdrop fades in to its authored colour and the box grows to full size, both over
// 0.5 s (out-expo).

#include "engine/scene/Ref.h"
#include "ui/BaseUI.h"
#include "ui/DimFade.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
namespace DinoGame {
class DinoGameController;
}

class Endless : public BaseUI {
public:
    static constexpr const char* RunnerPath = "Endless/DinoGame";
    static constexpr float kLoseShowTime = 0.5f;

    // Authored.
    engine::GameObject* crossAds = nullptr;  // the cross-promotion slot
    engine::Text* scoreText = nullptr;
    engine::Text* hiScoreText = nullptr;
    engine::Transform* levelPlayEndless = nullptr;  // world parent of the runner
    engine::GameObject* panelLose = nullptr;
    engine::Image* panelLoseBG = nullptr;
    engine::GameObject* containerLose = nullptr;
    engine::GameObject* btnBack = nullptr;
    engine::GameObject* btnReplay = nullptr;
    engine::GameObject* tapHint = nullptr;  // shown while the runner waits for the first tap

    // Runtime.
    engine::Ref<DinoGame::DinoGameController> dinoGameController;
    engine::Ref<engine::GameObject> dinoObject;

    void OnOpen() override;
    void OnClose() override;
    void OnBack() override { OnClickBack(); }
    void OnClickBack();
    void OnClickReplay();
    void OnLose();

    void Awake() override;
    void Start() override;
    void Update() override;
    bool WantsUpdates() const override { return true; }

private:
    DimFade panelLoseDim;

    void CreateRunner();
    void DestroyRunner();
    void ResetPanelLose();
};
