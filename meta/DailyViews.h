#pragma once
// Small pieces the daily popups share: a button's pressable state, a clip by its slot, the
// main menu's badges and the step from a menu into level play.

#include <string_view>

#include "engine/assets/AssetPath.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}  // namespace engine
class BasePopup;
class SoundController;

void SetInteractable(engine::GameObject* object, bool isInteractable);
void PlayClip(engine::AssetPath SoundController::*clip);
// The badge at `path` under the main menu screen, or null (logged for `owner`) when the layout
// has none there.
engine::GameObject* FindMenuBadge(std::string_view path, std::string_view owner);
// The main menu's every-frame checks run once `interval` seconds have gathered in `timeToShow`;
// a direct check runs at once. Either way a run starts the count again.
bool IsCheckDue(float& timeToShow, bool isRunOnUpdate, float interval);
// Opens the popup with its close button growing in (0.25 s, after `delay`) once it shows.
void OpenWithCloseButton(BasePopup& popup, engine::GameObject* btnClose, float delay = 0.0f);
// The main menu goes, the play screen comes and the game-play music starts; the caller then
// loads the level.
void EnterLevelPlayFromMenu();
// Switches the music back to the main menu's list.
void PlayMainMenuMusic();
void StopMusic();
