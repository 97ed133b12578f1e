#pragma once
// Small pieces the daily popups share: a button's pressable state, a clip by its slot, the
// main menu's badges and the step from a menu into level play.

#include <string_view>

#include "engine/assets/AssetPath.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}  // namespace engine
class SoundController;

void SetInteractable(engine::GameObject* object, bool isInteractable);
void PlayClip(engine::AssetPath SoundController::*clip);
// The object at `path` under the main menu screen (a badge on one of its buttons), or null.
engine::GameObject* FindOnMainMenu(std::string_view path);
// The main menu goes, the play screen comes and the game-play music starts; the caller then
// loads the level.
void EnterLevelPlayFromMenu();
// Switches the music back to the main menu's list.
void PlayMainMenuMusic();
void StopMusic();
