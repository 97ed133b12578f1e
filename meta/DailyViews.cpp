#include "meta/DailyViews.h"

#include "audio/SoundController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/UIController.h"

void SetInteractable(engine::GameObject* object, bool isInteractable) {
    if (!object) return;
    if (auto* button = object->GetComponent<engine::Button>())
        button->SetInteractable(isInteractable);
}

void PlayClip(engine::AssetPath SoundController::*clip) {
    if (SoundController* sound = SoundController::instance) sound->PlayAudioClip(sound->*clip);
}

engine::GameObject* FindOnMainMenu(std::string_view path) {
    engine::GameObject* menu = UI() ? UI()->FindView("MainMenu") : nullptr;
    return menu && !path.empty() ? menu->FindByPath(path) : nullptr;
}

void EnterLevelPlayFromMenu() {
    if (UI()) UI()->OpenPlayScreenFromMenu();
    if (SoundController* sound = SoundController::instance)
        sound->PlayBackgroundSound(sound->listMusicGamePlay);
}

void PlayMainMenuMusic() {
    if (SoundController* sound = SoundController::instance)
        sound->PlayBackgroundSound(sound->listMusicMainMenu);
}

void StopMusic() {
    if (SoundController* sound = SoundController::instance) sound->StopBackgroundSound();
}
