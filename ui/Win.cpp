/*
 * Runs the screen after a won level. OnOpen sets everything up hidden, then a fade and chained
 * tweens bring in the buttons. Collecting presses go through CollectAndGoOn, which pulses the
 * counter and then, under the curtain, lets CheckRoom choose between the room popup and NextLevel;
 * the replay and back buttons skip both steps. coinEarned is taken from the controller at opening
 * and feeds the texts, the counter and the video reward. Deferred work holds a Ref to the screen
 * and tests it before use, because the screen may be gone when a tween, video or fade ends.
 */
#include "ui/Win.h"

#include "audio/SoundController.h"
#include "core/LocalStorage.h"
#include "core/Saturating.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scenerender/ParticleSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/Level.h"
#include "gameplay/Views.h"
#include "services/Bridge.h"
#include "services/ServicesManager.h"
#include "ui/GamePlay.h"
#include "ui/IRoomPopup.h"
#include "ui/UIController.h"
#include "ui/UIWiring.h"

// [Sections] life cycle · opening · presses · room check and next level

namespace {

// Runs `swap` under the fade curtain, or at once without a UI root.
void UnderCurtain(Callback<> swap) {
    // With a UI root the swap happens later, under the curtain; without one it has already run
    // when this returns. Callers therefore put everything that depends on the swap inside it.
    if (UI()) {
        UI()->StartFadeScreen(std::move(swap));
    } else {
        swap();
    }
}

// No level counts as an ordinary one.
bool IsSpecialLevel(const Level* level) {
    return level && (level->isLevelBonus || level->isLevelChallenge);
}

void OpenLevelSelect() {
    UIController* ui = UI();
    if (!ui) return;
    if (auto* selectLevel = ui->Find<BaseUI>("SelectLevel")) {
        selectLevel->OnOpen();
    } else if (auto* mainMenu = ui->Find<BaseUI>("MainMenu")) {
        engine::LogWarning("Win: no level select screen; opening the main menu");
        mainMenu->OnOpen();
    }
}

}  // namespace

// --- Life cycle ---

void Win::Start() {
    // OnOpen does the same lookup, since the first opening may come before Start.
    if (container && !canvasGroup) canvasGroup = container->GetComponent<engine::CanvasGroup>();
    WireButtons();
}

void Win::WireButtons() {
    OnButtonClick(btnExtraCoin, this, &Win::OnClickExtraCoin);
    OnButtonClick(btnNextLevel, this, &Win::OnClickNextLevel);
    OnButtonClick(btnNextOnReplay, this, &Win::OnClickNextLevelOnReplay);
    OnButtonClick(btnBack, this, &Win::OnClickBack);
    OnButtonClick(btnRoom, this, &Win::OnClickBtnRoom);
}

// --- Opening ---

// The coins are stored already; the counter waits for the collect pulse to show coinEarned.
void Win::ShowCoinsBeforeCollect() {
    // With 340 coins stored and 40 of them earned here, the counter opens at 300 and the pulse
    // takes it to 340.
    if (UI()) UI()->SetCoinText(AddSaturating(LocalStorage::NumberOfCoin(), -coinEarned));
}

void Win::OnOpen() {
    GameController* controller = Controller();
    const Level* level = CurrentLevel();
    const bool isSpecial = IsSpecialLevel(level);
    // 1. What follows a special level differs from an ordinary one.
    if (isSpecial) {
        for (engine::GameObject* object : listObjNext)
            SetShown(object, true);
        SetShown(btnNextOnReplay, false);
        if (controller) controller->isPlayLevelByAd = false;
    } else {
        for (engine::GameObject* object : listObjNext)
            SetShown(object, false);
        SetShown(btnNextOnReplay, true);
        if (controller) controller->isPlayLevelByAd = false;
    }
    // 2. Hidden until the staged growth.
    if (!canvasGroup && container) canvasGroup = container->GetComponent<engine::CanvasGroup>();
    // Must precede BaseUI::OnOpen, or the screen could show at full alpha before the fade starts.
    if (canvasGroup) canvasGroup->SetAlpha(0.0f);
    HideButtons();
    // 3. The coins this win is worth.
    coinEarned = controller ? controller->winCoinEarned : 0;
    // Without a controller coinEarned is 0 and both coin texts show 0.
    SetText(textCoinEarned, std::to_string(coinEarned));
    ShowCoinsBeforeCollect();
    // 4. The ending picture waits transparent.
    if (endingImage) endingImage->SetColor(engine::kWhite.WithAlpha(0.0f));
    // 5.
    BaseUI::OnOpen();
    // 6.
    if (controller && controller->IsAllLevelsDone()) LocalStorage::SetIsPassedAllLevel(true);
    // 7.
    SetText(textCoinExtra, std::to_string(coinEarned * kExtraCoinFactor));
    // 8.
    if (SoundController* sound = SoundController::instance) sound->PlayWinPopup();
    // 9.
    for (engine::ParticleSystem* effect : effectWin)
        if (effect) effect->Play(true);
    // 10.
    ShowButtonsInTurn();
    // 11.
    if (!isSpecial) {
        // The call is targeted at this screen, so HideButtons cancels it if the screen opens again
        // within the delay.
        engine::Ref<Win> self(this);
        engine::TweenManager::Main()
            .DelayedCall(kEndingImageDelay,
                         [self] {
                             if (self) self->ShowEndingImage();
                         })
            .SetTarget(this)
            .SetLink(GetGameObject());
    }
    // 12. The random-skin offer comes with its own screen.
    SetShown(crossAds, true);
    if (!isSpecial && controller)
        if (ServicesManager* services = ServicesManager::Instance())
            services->TrackLevelCompletion(controller->currentLevelID);
}

void Win::HideButtons() {
    auto& tweens = engine::TweenManager::Main();
    // Stops the fade, the ending picture's delay and its own fade left from an earlier opening;
    // all three are targeted at this screen. OnOpen must therefore call this before it starts new
    // ones.
    tweens.KillTweensOf(this);
    for (engine::GameObject* button : {btnExtraCoin, btnNextLevel, btnNextOnReplay}) {
        if (!button) continue;
        // Button growth is targeted at the button's transform, not at this screen, so it needs its
        // own kill.
        tweens.KillTweensOf(&button->GetTransform());
        button->GetTransform().SetLocalScale(0.0f);
    }
}

void Win::ShowButtonsInTurn() {
    auto& tweens = engine::TweenManager::Main();
    engine::Ref<Win> self(this);
    auto grow = [](engine::GameObject* button) {
        return engine::TweenManager::Main().Scale(button->GetTransform(), 1.0f, kButtonGrowTime);
    };
    // Runs when the fade ends, at 1.0 s. The rate and gift checks wait for btnExtraCoin to finish
    // growing at 1.25 s, and btnNextLevel starts 1.5 s after that.
    auto afterFadeIn = [self, grow] {
        if (!self) return;
        if (self->btnExtraCoin) {
            grow(self->btnExtraCoin).OnComplete([self, grow] {
                if (!self) return;
                if (UI()) UI()->CheckRatePopup();
                if (UI()) UI()->CheckGiftPopup();
                if (self->btnNextLevel) grow(self->btnNextLevel).SetDelay(kNextLevelDelay);
            });
        }
        // On a special level this button is inactive, so its growth is not seen.
        if (self->btnNextOnReplay) grow(self->btnNextOnReplay).SetDelay(kNextOnReplayDelay);
    };
    if (!canvasGroup) {
        engine::LogError("Win: no CanvasGroup on the container; the screen shows without fading");
        // The same wait as the fade keeps the buttons on their usual timeline.
        tweens.DelayedCall(kFadeInTime, afterFadeIn).SetTarget(this).SetLink(GetGameObject());
        return;
    }
    tweens.Fade(*canvasGroup, 1.0f, kFadeInTime)
        .SetEase(engine::Ease::OutExpo)
        .SetTarget(this)
        .SetLink(GetGameObject())
        .OnComplete(afterFadeIn);
}

void Win::ShowEndingImage() {
    const Level* level = CurrentLevel();
    // The level is read again because this runs half a second after opening. A level with no
    // ending sprite leaves the picture transparent, as OnOpen set it.
    if (!endingImage || !level || level->endingSprite.path.empty()) return;
    endingImage->SetSprite(level->endingSprite);
    // The native size comes from the sprite, so the sprite has to be set first.
    endingImage->SetNativeSize();
    engine::TweenManager::Main()
        .Fade(*endingImage, 1.0f, kEndingImageFadeTime)
        .SetTarget(this)
        .SetLink(GetGameObject());
}

void Win::OnClose() {
    for (engine::ParticleSystem* effect : effectWin)
        if (effect) effect->Stop(true);
    SetShown(crossAds, false);
    if (canvasGroup) canvasGroup->SetAlpha(0.0f);
    BaseUI::OnClose();
}

// --- Presses ---

void Win::CollectAndGoOn(int extraCoins) {
    // Next passes 0: nothing more is credited and the pulse only brings the counter up to the
    // stored balance. The video passes the part not yet stored.
    engine::Ref<Win> self(this);
    auto goOn = [self] {
        UnderCurtain([self] {
            if (self) self->CheckRoom();
        });
    };
    if (UI()) {
        UI()->StartScaleCoin(extraCoins, goOn);
        return;
    }
    // Without a UI root there is no pulse to do the crediting, so the controller is told directly
    // and the next step follows at once.
    if (Controller()) Controller()->OnCoinChanged(extraCoins, false);
    goOn();
}

void Win::OnClickNextLevel() {
    // A second press during the pulse would start the collecting and the curtain again.
    if (IsFlyingCoin()) return;
    CollectAndGoOn(0);
}

void Win::OnClickExtraCoin() {
    if (IsFlyingCoin()) return;
    Bridge* bridge = Bridge::Instance();
    if (!bridge) return;
    engine::Ref<Win> self(this);
    bridge->ShowRewardedAd([self] {
        // The win has already stored one share, so only four more are added: for 20 coins, 20 × 4
        // = 80, which makes the 100 shown in textCoinExtra.
        if (self) self->CollectAndGoOn(self->coinEarned * (kExtraCoinFactor - 1));
    });
}

void Win::OnClickNextLevelOnReplay() {
    engine::Ref<Win> self(this);
    UnderCurtain([self] {
        if (!self) return;
        self->OnClose();
        GameController* controller = Controller();
        if (!controller) return;
        // Once every level is done there is no next one to load, so a random replay level is
        // loaded instead. Either way the level is loaded before the play screen opens.
        if (!controller->IsAllLevelsDone()) {
            controller->NextLevel();
        } else {
            controller->LoadRandomReplayLevel();
        }
        self->OpenPlayScreen();
    });
}

void Win::OnClickBack() {
    if (IsFlyingCoin()) return;
    engine::Ref<Win> self(this);
    UnderCurtain([self] {
        if (!self) return;
        self->OnClose();
        GameController* controller = Controller();
        // The won level is still loaded at this point and is removed before the menu opens.
        if (controller) controller->DestroyLevel();
        OpenLevelSelect();
    });
}

void Win::OnClickBtnRoom() {
    engine::Ref<Win> self(this);
    UnderCurtain([self] {
        if (!self) return;
        if (!self->roomPopup) {
            engine::LogWarning("Win: no room screen to open");
            return;
        }
        // The room id is set before OnOpen. Win itself is not closed on this path.
        self->roomPopup->SetRoomOpenID(1);
        self->roomPopup->OnOpen();
    });
}

// --- Room check and next level ---

void Win::CheckRoom() {
    // Decides what follows a collected win. A room opens once for stored level 31 whatever the
    // coins, or when the coin total reaches the threshold and some room is still locked.
    GameController* controller = Controller();
    const int storedLevel = LocalStorage::CurrentLevelID();
    const bool isFirstRoom = storedLevel == kFirstRoomLevel && !LocalStorage::OpenRoomAtLV30();
    const int totalCoins = controller ? controller->TotalCoinEarned() : 0;
    // The first room by coins costs less: a total of 260 passes the 250 threshold, but once
    // FirstOpenRoom is set it falls short of 500 and the next level follows.
    const int threshold = LocalStorage::FirstOpenRoom() ? kRoomCoins : kRoomCoinsFirstTime;
    const bool isEnoughCoins = totalCoins >= threshold && roomPopup && !roomPopup->IsUnlockAll();
    // Without a room screen there is nothing to open, whatever the level.
    if (!roomPopup || (!isFirstRoom && !isEnoughCoins)) {
        NextLevel();
        return;
    }
    if (isFirstRoom) {
        // Stored so that this level opens a room without the coin check only once.
        LocalStorage::SetOpenRoomAtLV30(true);
        roomPopup->SetRoomOpenID(2);
    } else if (storedLevel == kSecondRoomLevel && !LocalStorage::OpenRoomAtLV60()) {
        LocalStorage::SetOpenRoomAtLV60(true);
        roomPopup->SetRoomOpenID(3);
    }
    // Counting starts again from zero for the next room.
    if (controller) controller->SetTotalCoinEarned(0);
    roomPopup->OnOpen();
    // NextLevel is not called on this path; the way on is left to the popup through this flag.
    roomPopup->SetOpenGameplayWhenClose(true);
    LocalStorage::SetFirstOpenRoom(true);
}

void Win::OpenPlayScreen() {
    if (auto* play = UI() ? UI()->Find<GamePlay>("GamePlay") : nullptr) play->OnOpen();
}

void Win::NextLevel() {
    // Closes even when there is no controller to go on with.
    OnClose();
    GameController* controller = Controller();
    if (!controller) return;
    if (!controller->IsAllLevelsDone()) {
        controller->NextLevel();
        OpenPlayScreen();
        return;
    }
    // Past the last level there is nothing to load, so the finished level is removed before the
    // endless screen or the level select opens.
    controller->DestroyLevel();
    if (auto* endless = UI() ? UI()->Find<BaseUI>("Endless") : nullptr) {
        endless->OnOpen();
    } else {
        engine::LogWarning("Win: every level is passed and there is no endless screen yet");
        OpenLevelSelect();
    }
}
