/*
 * Dresses one level cell from stored progress and turns a press into a level load. SetData picks
 * the sprite, colours, overlays and pulse; OnClick reads the progress afresh, so both must agree
 * on what is locked. A locked press goes through the unlock popup to a rewarded video, whose
 * callback records the level before loading it. The load itself runs inside the fade screen's
 * callback.
 */
#include "ui/CellUI.h"

#include <algorithm>
#include <vector>

#include "audio/SoundController.h"
#include "core/LocalStorage.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "gameplay/GameController.h"
#include "services/Bridge.h"
#include "ui/GamePlay.h"
#include "ui/UIController.h"
#include "ui/UIWiring.h"
#include "ui/UnlockLevelPopup.h"

namespace {

// The levels unlocked by a video: the controller's list, or the stored one without it.
std::vector<int> UnlockedByAd() {
    if (GameController::instance) return GameController::instance->listLevelUnlockedByAd;
    return LocalStorage::ArrayLevelUnlockedByAd();
}

bool IsUnlockedByAd(int id) {
    const std::vector<int> list = UnlockedByAd();
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

void CellUI::Start() {
    engine::Ref<CellUI> self(this);
    OnButtonClick(&GetGameObject(), [self] {
        if (self) self->OnClick();
    });
}

void CellUI::SetData(int idCell) {
    SetShown(container, idCell <= LocalStorage::TotalLevel);
    // A cell past the last level is hidden and keeps its old ID and look.
    if (idCell > LocalStorage::TotalLevel) return;

    ID = idCell;
    SetText(textLevelID, std::to_string(ID));
    // A pulse loops without end, so it is killed before the scale is reset; otherwise a cell given
    // new data would go on pulsing.
    engine::TweenManager::Main().KillTweensOf(&GetTransform());
    GetTransform().SetLocalScale(1.0f);
    SetShown(shadow, false);
    SetShown(iconVideo, false);

    if (LocalStorage::IsPassedAllLevel()) {
        SetLook(outline_1, textColorPass, borderTextColorPass);
        return;
    }
    const int current = LocalStorage::CurrentLevelID();
    if (ID < current) {
        SetLook(outline_1, textColorPass, borderTextColorPass);
    } else if (ID > current) {
        SetLook(outline_1, textColorLock, borderTextColorLock);
        SetShown(shadow, true);
        SetShown(iconVideo, true);
    } else {
        SetLook(outline_2, textColorPlaying, borderTextColorPlaying);
        StartPulse();
    }
    // Runs last to override the lock look: with level 5 current and 8 in the list, cell 8 first
    // gets its shadow and icon, then loses both and takes the pass colours. A pulse already
    // started goes on.
    if (IsUnlockedByAd(ID)) {
        SetLook(ID == current ? outline_2 : outline_1, textColorPass, borderTextColorPass);
        SetShown(shadow, false);
        SetShown(iconVideo, false);
    }
}

void CellUI::SetLook(const engine::AssetPath& background, engine::Color text,
                     engine::Color border) {
    if (bgOutlineImage) bgOutlineImage->SetSprite(background);
    if (textLevelID) textLevelID->SetColor(text);
    if (textLevelBorder) textLevelBorder->SetEffectColor(border);
}

void CellUI::StartPulse() {
    engine::TweenManager::Main()
        .Scale(GetTransform(), kPulseScale, kPulseTime)
        .SetDelay(kPulseDelay)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::Linear);
}

void CellUI::OnClick() {
    if (SoundController* sound = SoundController::instance)
        sound->PlayAudioClip(sound->choiceLevel);
    // With level 5 current, cells 1 to 5 load at once; cell 8 does so only if listed.
    if (LocalStorage::CurrentLevelID() >= ID || IsUnlockedByAd(ID)) {
        LoadLevel();
        return;
    }
    // The popup or video may outlast this cell, so the callbacks hold a Ref and test it first.
    engine::Ref<CellUI> self(this);
    Callback<> watch = [self] {
        if (self) self->WatchVideoToUnlock();
    };
    auto* popup = UI() ? UI()->Find<UnlockLevelPopup>("UnlockLevelPopup") : nullptr;
    if (popup) {
        popup->Ask(ID, watch);
    } else {
        engine::LogWarning("CellUI: no unlock popup to ask first; the video starts at once");
        watch();
    }
}

void CellUI::WatchVideoToUnlock() {
    Bridge* bridge = Bridge::Instance();
    if (!bridge) return;
    bridge->SendEventUnlockLevelByAd(ID);
    engine::Ref<CellUI> self(this);
    bridge->ShowRewardedAd([self] {
        if (!self) return;
        GameController* controller = GameController::instance;
        std::vector<int> list = UnlockedByAd();
        list.push_back(self->ID);
        // UnlockedByAd reads the controller's list when there is one and storage otherwise, so
        // both receive the longer list.
        if (controller) {
            controller->isPlayLevelByAd = true;
            controller->listLevelUnlockedByAd = list;
        }
        LocalStorage::SetArrayLevelUnlockedByAd(list);
        self->LoadLevel();
    });
}

void CellUI::LoadLevel() {
    UIController* ui = UIController::instance;
    if (!ui) return;
    // The fade callback takes a copy of the number, so it does not depend on the cell still
    // existing.
    const int id = ID;
    ui->StartFadeScreen([id] {
        UIController* root = UIController::instance;
        if (auto* selectLevel = root ? root->Find<BaseUI>("SelectLevel") : nullptr)
            selectLevel->OnClose();
        // The play screen opens before the load, as the menu's Play does.
        if (auto* play = root ? root->Find<GamePlay>("GamePlay") : nullptr) play->OnOpen();
        if (GameController::instance) GameController::instance->LoadLevel(id);
        if (SoundController* sound = SoundController::instance)
            sound->PlayBackgroundSound(sound->listMusicGamePlay);
    });
}
