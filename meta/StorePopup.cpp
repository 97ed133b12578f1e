/*
 * Opens and closes the store screen around StoreController, and brings the store to life at
 * start-up. Awake() hands UIController three hooks, through which other screens open the store,
 * ask whether a draw is running and rescale it; OnDestroy() takes them back. Start() runs the
 * controller's set-up steps in the order their data needs. Closing restores what lies beneath: the
 * coin counter, the game in progress and the music of the current screen.
 */
#include "meta/StorePopup.h"

#include "audio/SoundController.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageView.h"
#include "gameplay/Level.h"
#include "gameplay/Stickman.h"
#include "gameplay/Views.h"
#include "meta/StoreController.h"
#include "meta/StorePage.h"
#include "meta/Tab.h"
#include "ui/GamePlay.h"
#include "ui/UIController.h"
#include "ui/UIWiring.h"

StorePopup* StorePopup::instance = nullptr;

// --- Life cycle ---

void StorePopup::Awake() {
    BasePopup::Awake();
    if (!instance) instance = this;
    OnButtonClick(btnClose, this, &StorePopup::OnClickClose);
    if (storeController)
        for (Tab* tab : storeController->listTab)
            if (tab && tab->storePage && tab->storePage->pageView) {
                engine::Ref<StorePopup> self(this);
                // Each tab has its own page view, so the drag sound is attached to every one that
                // exists.
                tab->storePage->pageView->OnDragStarted().AddListener([self] {
                    if (self) self->OnBeginDrag();
                });
            }
    UIController* ui = UI();
    if (!ui) return;
    engine::Ref<StorePopup> self(this);
    ui->menuActions.openStore = [self](bool openOnMainMenu) {
        if (self) self->OnOpen(openOnMainMenu);
    };
    ui->isStoreRandomItem = [self] { return self && self->isRandomItem; };
    ui->storeScaleWithMultiScreen = [self] {
        if (self) self->ScaleWithMultiScreen();
    };
}

void StorePopup::OnDestroy() {
    BasePopup::OnDestroy();
    if (instance == this) instance = nullptr;
    if (UIController* ui = UI()) {
        ui->menuActions.openStore = nullptr;
        ui->isStoreRandomItem = nullptr;
        ui->storeScaleWithMultiScreen = nullptr;
    }
}

void StorePopup::Start() {
    StoreController* store = storeController;
    if (!store) {
        engine::LogError("StorePopup: no storeController in the layout; the store stays empty");
        return;
    }
    // The defaults are applied on the first run alone, so later starts keep the player's choice.
    // They come before the lists are built, so UpdateListItemInUse() can find the items just put
    // on.
    if (engine::Prefs::GetInt(IsInitializedDefaultSkinKey, 0) != 1) {
        store->SetItemSkinDefault();
        engine::Prefs::SetInt(IsInitializedDefaultSkinKey, 1);
    }
    // The special and bonus lists are filtered from allItemSkin, and UpdateUI() walks all three,
    // so this order must hold.
    store->AddAllItemSkin();
    store->AddListItemSpecial();
    store->AddListItemBonus();
    store->UpdateListItemInUse();
    store->UpdateUI();
}

void StorePopup::ScaleWithMultiScreen() {
    if (!scaleContainer) return;
    engine::Transform& transform = scaleContainer->GetTransform();
    // Multiplies the current scale instead of setting a fixed one, so repeated calls compound.
    transform.SetLocalScale(transform.LocalScale() * kMultiScreenScale);
}

// --- Open and close ---

void StorePopup::FadeDeco(float alpha, float duration, engine::Ease ease) {
    auto& tweens = engine::TweenManager::Main();
    for (engine::Image* image : listDecoBG) {
        if (!image) continue;
        // A fade still running from the last open or close would pull the alpha the other way. The
        // cast selects the image's IAlpha part, whose address can differ from that of the image.
        tweens.KillTweensOf(static_cast<engine::IAlpha*>(image));
        tweens.Fade(*image, alpha, duration).SetEase(ease).SetUnscaled();
    }
}

void StorePopup::OnOpen(bool openOnMainMenu) {
    if (btnClose) btnClose->GetTransform().SetLocalScale(0.0f);
    if (storeController) {
        // UpdateUI() sets currentStorePage, which the button refresh then reads, so the two cannot
        // be swapped.
        storeController->UpdateUI();
        storeController->UpdateBtnUnlockRandomStatus();
    }
    // Remembered for OnClose(), which hides the coin counter again only if this opening showed it.
    isOpenOnMainMenu = openOnMainMenu;
    if (!openOnMainMenu) {
        if (UI()) UI()->SetCoinCounterShown(true);
    }
    engine::Ref<StorePopup> self(this);
    BasePopup::OnOpen(
        [self] {
            if (!self) return;
            engine::LogInfo("Open container");
            GrowButton(self->btnClose, kCloseButtonTime, kCloseButtonDelay);
        },
        nullptr);
    FadeDeco(1.0f, kDecoShowTime, engine::Ease::OutExpo);
    if (SoundController* sound = SoundController::instance) {
        sound->PlayAudioClip(sound->popupStoreShow);
        sound->PlayBackgroundSound(sound->listMusicShopPopup);
    }
}

void StorePopup::OnClickClose() {
    // A draw or flying coins must finish with the store on show, and a popup not yet active or
    // already closing ignores the press.
    if (IsFlyingCoin() || isRandomItem || !isActive || isClosing) return;
    OnClose();
}

void StorePopup::OnClose() {
    FadeDeco(0.0f, kDecoHideTime, engine::Ease::InExpo);
    engine::Ref<StorePopup> self(this);
    BasePopup::OnClose([self] {
        if (!self) return;
        UIController* ui = UI();
        if (!self->isOpenOnMainMenu) {
            if (ui) ui->SetCoinCounterShown(false);
        }
        auto* play = ui ? ui->Find<GamePlay>("GamePlay") : nullptr;
        // play can only be found through ui, so a non-null play proves ui is non-null too.
        const bool isOnPlayScreen = play && ui->currentUI == play && play->IsOpen();
        if (isOnPlayScreen) {
            // The game is released before the sound check below, so a scene without sound still
            // gets its stickman back.
            play->isOpenStorePopup = false;
            if (Level* level = CurrentLevel(); level && level->stickman) level->stickman->Release();
        }
        SoundController* sound = SoundController::instance;
        if (!sound || !ui) return;
        if (isOnPlayScreen) {
            sound->PlayBackgroundSound(sound->listMusicGamePlay);
        } else if (ui->currentUI && ui->currentUI == ui->Find<BaseUI>("MainMenu")) {
            sound->PlayBackgroundSound(sound->listMusicMainMenu);
        } else if (ui->currentUI && ui->currentUI == ui->Find<BaseUI>("SelectLevel")) {
            sound->PlayBackgroundSound(sound->listMusicSelectLevel);
        }
    });
}

void StorePopup::OnBeginDrag() {
    // Plays as the drag starts; StorePage::OnSelectPage() plays the same clip when the page
    // changes.
    if (SoundController* sound = SoundController::instance) sound->PlayAudioClip(sound->scrollPage);
}
