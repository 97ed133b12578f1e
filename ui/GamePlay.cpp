/*
 * Runs the play screen: it turns button presses into booster, store, pause and leave actions, and
 * manages the button faces, help panel, item indicators and pencil. Booster, store and pause
 * presses first pass BlockClick, which needs a level that is still undecided. Hint, power and
 * magnet then act through the controller and hide their own buttons by SetBoosterShown, which also
 * lays the rows out again. Both ways back meet in LeaveLevel, which closes the screen and destroys
 * the level inside the fade. The help panel's methods share isShowingSuggestHelp, so a repeated
 * show or hide returns at once.
 */
#include "ui/GamePlay.h"

#include "core/LocalStorage.h"
#include "engine/assets/Prefab.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/ISuggestionPopup.h"
#include "gameplay/ItemCollect.h"
#include "gameplay/ItemCollectSuggest.h"
#include "gameplay/Level.h"
#include "gameplay/Stickman.h"
#include "gameplay/Views.h"
#include "services/Bridge.h"
#include "services/OdeeoAds.h"
#include "ui/BtnLevelBonus.h"
#include "ui/ButtonRow.h"
#include "ui/PausePopup.h"
#include "ui/UIController.h"
#include "ui/UIWiring.h"

// [Sections] life cycle · presses · button faces · help panel · indicators · pencil

namespace {

constexpr float kCalibrationOffset = 200.0f;
constexpr float kIndicatorSpacing = 100.0f;  // canvas units between indicator centres

// A count badge or a video icon, whichever applies.
void SetBoosterFace(int count, engine::GameObject* video, engine::GameObject* number,
                    engine::Text* numberText) {
    // A count of 3 shows the number badge with x3; 0 or less shows the video icon and leaves the
    // old text in the hidden badge.
    const bool hasCount = count > 0;
    SetShown(video, !hasCount);
    SetShown(number, hasCount);
    if (hasCount) SetText(numberText, "x" + std::to_string(count));
}

}  // namespace

// --- Life cycle ---

void GamePlay::Start() {
    if (UI()) UI()->CalibrationObject(groupBottom, kCalibrationOffset);
    // The authored height is the panel's resting place, so it must be read before any slide moves
    // the frame; HideSuggestHelp returns to it.
    if (frameSuggestHelp) defaultSuggestHelpPosY = LocalY(*frameSuggestHelp);
    WireButtons();
    OdeeoAds* audioAds = OdeeoAds::Instance();
    engine::Canvas* canvas = GetGameObject().GetComponentInParent<engine::Canvas>();
    if (audioAds && audioAdIcon && canvas)
        audioAds->AttachIcon(*audioAdIcon, canvas->GetGameObject());
}

void GamePlay::WireButtons() {
    OnButtonClick(btnHint, this, &GamePlay::OnClickHint);
    OnButtonClick(btnHintSuggest, this, &GamePlay::OnClickHint);
    OnButtonClick(btnPower, this, &GamePlay::OnClickPower);
    OnButtonClick(btnPowerSuggest, this, &GamePlay::OnClickPower);
    OnButtonClick(btnMagnet, this, &GamePlay::OnClickMagnet);
    OnButtonClick(btnMagnetSuggest, this, &GamePlay::OnClickMagnet);
    OnButtonClick(btnSkip, this, &GamePlay::OnClickSkip);
    OnButtonClick(btnFlyItem, this, &GamePlay::OnClickFlyItem);
    OnButtonClick(btnSkipSuggest, this, &GamePlay::OnClickSkip);
    OnButtonClick(btnStore, this, &GamePlay::OnClickStore);
    OnButtonClick(btnBack, this, &GamePlay::OnClickBack);
    OnButtonClick(btnPause, this, &GamePlay::OnClickPause);
    OnButtonClick(btnDontShowSuggestHelp, this, &GamePlay::DontShowSuggestHelpAgain);
}

void GamePlay::OnOpen() {
    UpdateUIButtonHint();
    UpdateUIButtonPower();
    UpdateUIButtonMagnet();
    UpdateUIButtonSkip();
    if (UI()) UI()->SetCoinCounterShown(false);
    BaseUI::OnOpen();
    // The loss count and the don't-show-again choice are reset here and in OnClose, so neither
    // carries over to the next stay on this screen.
    LocalStorage::SetCurrentLevelCountLose(0);
    LocalStorage::SetDontShowSuggestAgain(false);
    ReloadSpecialAndBonus();
    if (OdeeoAds* audioAds = OdeeoAds::Instance()) audioAds->ShowAd();
}

void GamePlay::OnClose() {
    BaseUI::OnClose();
    StopAllPending();
    if (UI()) UI()->SetCoinCounterShown(true);
    LocalStorage::SetCurrentLevelCountLose(0);
    LocalStorage::SetDontShowSuggestAgain(false);
    HideSuggestHelp();
    if (btnLevelBonus) btnLevelBonus->Hide();
    if (Controller()) Controller()->isReplayLevelOnLose = false;
}

void GamePlay::StopAllPending() {
    StopAllRoutines();
}

void GamePlay::OnLevelLoaded() {
    if (btnLevelBonus) btnLevelBonus->CheckAndShow();
}

// --- Presses ---

bool GamePlay::BlockClick() const {
    // True without a level as well as after a win or loss, so handlers past this test can use
    // CurrentLevel().
    return !CurrentLevel() || IsLevelEnding();
}

bool GamePlay::IsLevelEnding() const {
    const Level* level = CurrentLevel();
    return level && (level->isWin || level->isLose);
}

void GamePlay::OnClickHint() {
    if (BlockClick()) return;
    HideSuggestHelp();
    Controller()->ShowHint();
    if (auto* popup = FindPopup<ISuggestionPopup>()) popup->DisableBtnHint();
    SetBoosterShown(Booster::Hint, false);
}

// Common end of both ways to use power: after a rewarded video nothing is deducted, after a stored
// charge OnClickPower has already taken one.
void GamePlay::UsePowerNow() {
    HideSuggestHelp();
    if (Controller()) Controller()->UsePower();
    if (auto* popup = FindPopup<ISuggestionPopup>()) popup->DisableBtnPower();
    SetBoosterShown(Booster::Power, false);
}

void GamePlay::OnClickPower() {
    if (BlockClick()) return;
    // With none in stock the video pays for the use and no charge is deducted; the press ends
    // here, and without a Bridge nothing happens.
    if (LocalStorage::NumberOfPower() <= 0) {
        engine::Ref<GamePlay> self(this);
        if (Bridge* bridge = Bridge::Instance())
            bridge->ShowRewardedAd([self] {
                if (self) self->UsePowerNow();
            });
        return;
    }
    HideSuggestHelp();
    Controller()->OnPowerChanged(-1);
    UsePowerNow();
}

// Works for the magnet as UsePowerNow does for power: it deducts nothing itself, so the caller
// must do that first when a stored one is used.
void GamePlay::UseMagnetNow() {
    HideSuggestHelp();
    if (Controller()) Controller()->UseMagnet();
    if (auto* popup = FindPopup<ISuggestionPopup>()) popup->DisableBtnMagnet();
    SetBoosterShown(Booster::Magnet, false);
}

void GamePlay::OnClickMagnet() {
    if (BlockClick()) return;
    if (LocalStorage::NumberOfMagnet() <= 0) {
        engine::Ref<GamePlay> self(this);
        if (Bridge* bridge = Bridge::Instance())
            bridge->ShowRewardedAd([self] {
                if (self) self->UseMagnetNow();
            });
        return;
    }
    HideSuggestHelp();
    Controller()->OnMagnetChanged(-1);
    UseMagnetNow();
}

void GamePlay::OnClickSkip() {
    if (BlockClick()) return;
    HideSuggestHelp();
    Controller()->SkipLevel();
}

void GamePlay::OnClickFlyItem() {
    if (BlockClick()) return;
    // Found as a BasePopup, so this screen needs only the virtual OnOpen and not the popup's own
    // type.
    if (auto* popup = UI() ? UI()->Find<BasePopup>("FlyItemPopup") : nullptr) {
        popup->OnOpen();
    } else {
        engine::LogWarning("GamePlay: no fly-item offer in the layout");
    }
}

void GamePlay::OnClickStore() {
    if (BlockClick()) return;
    UIController* ui = UI();
    // Tested before the ragdoll is frozen; a missing store would otherwise leave it frozen with no
    // store to give it back.
    if (!ui || !ui->menuActions.openStore) {
        engine::LogWarning("GamePlay: no skin store in the layout");
        return;
    }
    // The ragdoll waits in place while the store is over the level; the store gives it back.
    isOpenStorePopup = true;
    if (Stickman* stickman = CurrentLevel()->stickman) {
        stickman->Freeze();
        stickman->StopMove();
    }
    ui->menuActions.openStore(false);
}

void GamePlay::OnClickBack() {
    UIController* ui = UIController::instance;
    LeaveLevel(ui ? ui->Find<BaseUI>("SelectLevel") : nullptr);
}

// Goes to LastMenu, where the back button goes to SelectLevel; for both, a null destination falls
// back to MainMenu in LeaveLevel.
void GamePlay::OnBack() {
    UIController* ui = UIController::instance;
    LeaveLevel(ui ? ui->LastMenu() : nullptr);
}

// Leaving needs no level: it is the way out when one could not be loaded.
void GamePlay::LeaveLevel(BaseUI* destination, Callback<> underCurtain) {
    // BlockClick would also refuse when there is no level, so only the ending is tested: a level
    // already won or lost keeps the player here.
    if (IsLevelEnding() || !Controller()) return;
    // Set when a video unlocks a level from its cell; cleared here so it does not last beyond that
    // level.
    Controller()->isPlayLevelByAd = false;
    engine::Ref<GamePlay> self(this);
    auto leave = [self, destination, underCurtain] {
        if (!self) return;
        // The caller's work comes first, before this screen is closed and while the level has yet
        // to be destroyed; then the screen closes, the level goes and the next menu opens.
        underCurtain();
        self->OnClose();
        if (Controller()) Controller()->DestroyLevel();
        UIController* ui = UI();
        BaseUI* next = destination ? destination : (ui ? ui->Find<BaseUI>("MainMenu") : nullptr);
        if (next) next->OnOpen();
    };
    if (UI()) {
        UI()->StartFadeScreen(leave);
    } else {
        leave();
    }
    Level::ClearUsedBoosters();
}

bool GamePlay::IsLevelInPlay() const {
    return IsOpen() && !BlockClick();
}

void GamePlay::OnClickPause() {
    if (BlockClick()) return;
    auto* popup = UI() ? UI()->Find<PausePopup>("PausePopup") : nullptr;
    if (popup) {
        popup->OnOpen();
    } else {
        engine::LogWarning("GamePlay: no pause popup in the layout");
    }
}

// --- Button faces ---

void GamePlay::SetBoosterShown(Booster booster, bool isShown) {
    switch (booster) {
        case Booster::Hint:
            SetShown(btnHint, isShown);
            SetShown(btnHintSuggest, isShown);
            break;
        case Booster::Power:
            SetShown(btnPower, isShown);
            SetShown(btnPowerSuggest, isShown);
            break;
        case Booster::Magnet:
            SetShown(btnMagnet, isShown);
            SetShown(btnMagnetSuggest, isShown);
            break;
        case Booster::FlyItem:
            SetShown(btnFlyItem, isShown);
            break;
    }
    // Either frame may be absent or lack a ButtonRow, and is then skipped; without a new layout a
    // hidden button would leave a hole in the row.
    for (engine::GameObject* row : {groupBottom, frameSuggestHelp})
        if (auto* buttons = row ? row->GetComponent<ButtonRow>() : nullptr) buttons->Layout();
}

void GamePlay::SetStoreShown(bool isShown) {
    SetShown(btnStore, isShown);
}

void GamePlay::UpdateUIButtonHint() {
    // Hint shows neither badge nor video icon: OnClickHint checks no stock and starts no video
    // itself.
    SetShown(hintVideo, false);
    SetShown(hintNumber, false);
    SetShown(hintVideoSuggest, false);
    SetShown(hintNumberSuggest, false);
}

void GamePlay::UpdateUIButtonPower() {
    const int count = LocalStorage::NumberOfPower();
    SetBoosterFace(count, powerVideo, powerNumber, powerNumberText);
    SetBoosterFace(count, powerVideoSuggest, powerNumberSuggest, powerNumberTextSuggest);
}

void GamePlay::UpdateUIButtonMagnet() {
    const int count = LocalStorage::NumberOfMagnet();
    SetBoosterFace(count, magnetVideo, magnetNumber, magnetNumberText);
    SetBoosterFace(count, magnetVideoSuggest, magnetNumberSuggest, magnetNumberTextSuggest);
}

void GamePlay::UpdateUIButtonSkip() {
    SetShown(skipVideo, false);
    SetShown(skipVideoSuggest, false);
}

// --- Help panel ---

engine::Tween GamePlay::SlideFrame(float y) {
    engine::GameObject* frame = frameSuggestHelp;
    auto& tweens = engine::TweenManager::Main();
    // A slide still under way is killed first, so two tweens never pull the frame in opposite
    // directions. The new one starts from wherever the frame then is.
    tweens.KillTweensOf(frame);
    engine::Ref<engine::GameObject> target(frame);
    return tweens
        .To([target] { return target ? LocalY(*target) : 0.0f; },
            [target](float v) {
                if (target) SetLocalY(*target, v);
            },
            y, kSuggestHelpSlideTime)
        .SetEase(engine::Ease::Linear)
        .SetTarget(frame)
        .SetLink(*frame);
}

void GamePlay::ShowSuggestHelp() {
    if (isShowingSuggestHelp) return;
    isShowingSuggestHelp = true;
    SetShown(suggestHelp, true);
    if (frameSuggestHelp) SlideFrame(kSuggestHelpShownY).SetDelay(kSuggestHelpSlideTime);
    LocalStorage::SetDontShowSuggestAgain(false);
}

void GamePlay::HideSuggestHelp() {
    if (!isShowingSuggestHelp) return;
    isShowingSuggestHelp = false;
    if (!frameSuggestHelp) {
        SetShown(suggestHelp, false);
        return;
    }
    engine::Ref<GamePlay> self(this);
    // The container stays active until the slide ends, or the frame would vanish at once; the flag
    // is tested again in case the panel was shown in the meantime.
    SlideFrame(defaultSuggestHelpPosY).OnComplete([self] {
        if (self && !self->isShowingSuggestHelp) SetShown(self->suggestHelp, false);
    });
}

void GamePlay::DontShowSuggestHelpAgain() {
    HideSuggestHelp();
    // Set after hiding and kept until the screen next opens or closes, or ShowSuggestHelp clears
    // it.
    LocalStorage::SetDontShowSuggestAgain(true);
    LocalStorage::SetCurrentLevelCountLose(0);
}

// --- Indicators and caption ---

void GamePlay::SetUpItemCollectSuggest() {
    Level* level = CurrentLevel();
    if (!level || level->listItemCollect.empty()) return;
    if (!parentItemCollectSuggest) {
        engine::LogError("GamePlay: parentItemCollectSuggest is not set; no item indicators");
        return;
    }
    auto asset = engine::Prefab::Load(itemCollectSuggestTemplate.path);
    if (!asset) return;
    engine::GameObject* parent = parentItemCollectSuggest;
    const size_t count = level->listItemCollect.size();
    for (size_t i = 0; i < count; ++i) {
        ItemCollect* item = level->listItemCollect[i];
        // An empty entry builds nothing but keeps its place, as the position comes from the list
        // index.
        if (!item) continue;
        // Three items sit at x = -100, 0 and 100; four at -150, -50, 50 and 150.
        engine::GameObject* object = engine::Prefab::Instantiate(asset, GetScene(), parent);
        // A row centred on the parent, in list order.
        if (auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr)
            rect->SetAnchoredPosition(engine::Vec2{
                (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * kIndicatorSpacing,
                0.0f});
        auto* indicator = object ? object->GetComponent<ItemCollectSuggest>() : nullptr;
        if (!indicator) {
            engine::LogError(itemCollectSuggestTemplate.path +
                             ": no ItemCollectSuggest on its root");
            continue;
        }
        indicator->InitData(item->sprite, item->spriteCollectSuggest);
        item->targetCollectSuggest = indicator;
    }
}

// SetUpItemCollectSuggest only adds, so this must run before a new set or the old indicators stay
// beside the new ones. Every child of the parent goes, whatever put it there.
void GamePlay::ResetItemCollectSuggest() {
    if (!parentItemCollectSuggest) return;
    const auto children = parentItemCollectSuggest->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        GetScene().Destroy(*it);
}

void GamePlay::ReloadSpecialAndBonus() {
    if (textLevel) textLevel->GetGameObject().SetActive(true);
}

void GamePlay::SetLevelText(const std::string& label) {
    SetText(textLevel, label);
}

// --- Pencil ---

void GamePlay::ShowPencil() {
    if (!showPencil || !pencil) return;
    engine::Transform& transform = pencil->GetTransform();
    auto& tweens = engine::TweenManager::Main();
    pencil->GetGameObject().SetActive(true);
    tweens.KillTweensOf(&transform);
    // Two targets are cleared, the transform for the tilt and the IAlpha side of the image for the
    // fade. The cast matters because converting to a base can change the pointer that serves as
    // the key.
    tweens.KillTweensOf(static_cast<const engine::IAlpha*>(pencil));
    // The swing starts at one end, so the yoyo loop runs between -kPencilTilt and +kPencilTilt.
    transform.SetLocalRotation(-kPencilTilt);
    engine::Ref<engine::Image> target(pencil);
    tweens.Fade(*pencil, 1.0f, kPencilFadeTime).OnComplete([target] {
        if (!target) return;
        engine::TweenManager::Main()
            .RotateLocal(target->GetTransform(), kPencilTilt, kPencilTiltTime)
            .SetLoops(-1, engine::LoopType::Yoyo);
    });
}

void GamePlay::FocusPencil(engine::Vec3 position) {
    if (!showPencil || !pencil) return;
    pencil->GetTransform().SetPosition(engine::Vec3{position.x, position.y, 0.0f});
}

void GamePlay::HidePencil() {
    if (!showPencil || !pencil) return;
    auto& tweens = engine::TweenManager::Main();
    tweens.KillTweensOf(&pencil->GetTransform());
    engine::Ref<engine::Image> target(pencil);
    tweens.Fade(*pencil, 0.0f, kPencilFadeTime).OnComplete([target] {
        if (!target) return;
        // The tilt is killed a second time because a fade in still running when hiding began may
        // have finished since and started it again.
        engine::TweenManager::Main().KillTweensOf(&target->GetTransform());
        target->GetGameObject().SetActive(false);
    });
}
