#pragma once
// The screen after a won level: the coins earned, five times that for a rewarded video, the
// level's ending picture and the ways on (next level, rooms, endless screen, level select).
// Its buttons grow in one after another, counted from opening:
//
//   0.0 – 1.0 s   the screen fades in (out-expo)
//   1.0 – 1.25 s  btnExtraCoin (five times, rewarded video)
//   1.25 – 1.5 s  btnNextOnReplay (next, no coins; ordinary levels only)
//   2.75 – 3.0 s  btnNextLevel (next, collects coinEarned)
//
// The win's coins (coinEarned, and the new-level bonus) are stored by the controller with the
// win's progress at the moment of the win; this screen shows them arriving: the counter opens
// without coinEarned and pulses up to the balance on Next. Only a video watched to the end adds
// more: the rest of coinEarned × 5. Its centerPoint is where the win camera zoom centres the
// level's win focus.

#include <vector>

#include "ui/BaseUI.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class ParticleSystem;
class Transform;
class Text;
}  // namespace engine
class IRoomPopup;

class Win : public BaseUI {
public:
    static constexpr int kExtraCoinFactor = 5;
    static constexpr float kFadeInTime = 1.0f;
    static constexpr float kButtonGrowTime = 0.25f;
    static constexpr float kNextLevelDelay = 1.5f;      // after btnExtraCoin has grown
    static constexpr float kNextOnReplayDelay = 0.25f;  // after the fade-in
    static constexpr float kEndingImageDelay = 0.5f;
    static constexpr float kEndingImageFadeTime = 0.25f;
    static constexpr int kFirstRoomLevel = 31;   // stored level after winning level 30
    static constexpr int kSecondRoomLevel = 61;  // stored level after winning level 60
    static constexpr int kRoomCoinsFirstTime = 250;
    static constexpr int kRoomCoins = 500;

    // Authored (layout).
    engine::Transform* centerPoint = nullptr;  // world point the win focus is centred on
    std::vector<engine::ParticleSystem*> effectWin;
    engine::GameObject* btnExtraCoin = nullptr;
    engine::GameObject* btnNextLevel = nullptr;
    engine::GameObject* btnNextOnReplay = nullptr;
    engine::GameObject* crossAds = nullptr;  // the cross-promotion slot
    engine::GameObject* btnBack = nullptr;
    engine::GameObject* btnRoom = nullptr;
    engine::Text* textCoinEarned = nullptr;
    engine::Text* textCoinExtra = nullptr;
    engine::Image* endingImage = nullptr;
    std::vector<engine::GameObject*> listObjNext;

    // Runtime.
    engine::CanvasGroup* canvasGroup = nullptr;  // found on the container at the first frame
    IRoomPopup* roomPopup = nullptr;             // plugged in by the room screen
    int coinEarned = 0;

    void OnOpen() override;
    void OnClose() override;
    void OnBack() override { OnClickBack(); }
    void OnClickNextLevel();
    void OnClickExtraCoin();
    void OnClickNextLevelOnReplay();
    void OnClickBack();
    void OnClickBtnRoom();
    void NextLevel();

    void Start() override;

private:
    void WireButtons();
    void ShowCoinsBeforeCollect();
    void HideButtons();
    void ShowButtonsInTurn();
    void ShowEndingImage();
    void CollectAndGoOn(int extraCoins);  // the coins not stored at the win, if any
    void CheckRoom();
    void OpenPlayScreen();
};
