/*
 * Gives the component registry the type names and authored fields of the UI root: the controller,
 * the base screen and popup types, several concrete popups and small helper components. Four
 * private helpers each cover one group, and the public function runs them in turn, once per
 * process. The pause and quit popups repeat the fields of BasePopup in their own lists, so a field
 * added to the base needs adding to those lists too if it is to be named there.
 */
#include "ui/RegisterUIRoot.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scenerender/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/BaseButton.h"
#include "ui/BasePopup.h"
#include "ui/BaseUI.h"
#include "ui/FlyViewManager.h"
#include "ui/GamePlay.h"
#include "ui/LoadingPopup.h"
#include "ui/ObjFly.h"
#include "ui/ParticleMask.h"
#include "ui/PausePopup.h"
#include "ui/QuitPopup.h"
#include "ui/ResponsiveView.h"
#include "ui/SaveNotice.h"
#include "ui/ScaleScreen.h"
#include "ui/UIController.h"
#include "ui/UIToggle.h"
#include "ui/UnlockLevelPopup.h"
#include "ui/Win.h"

namespace {

using engine::ComponentRegistry;

void RegisterController() {
    // isFading, which the pause popup reads from this controller, is run-time state and gets no
    // name here.
    ComponentRegistry::Register<UIController>("UIController")
        .Field("canvasScaler", &UIController::canvasScaler)
        .Field("fadeScreenImage", &UIController::fadeScreenImage)
        .Field("coinGroup", &UIController::coinGroup)
        .Field("coinImage", &UIController::coinImage)
        .Field("coinText", &UIController::coinText)
        .Field("flyViewManager", &UIController::flyViewManager)
        .Field("popupRoot", &UIController::popupRoot)
        .Field("listLevelShowGift", &UIController::listLevelShowGift);
}

void RegisterPopups() {
    // background, container and ScaleContainer are inherited from BasePopup; the rest are the
    // popup's own. The saved time scale and the stopped flag are private run-time state and stay
    // out of the list.
    ComponentRegistry::Register<PausePopup>("PausePopup")
        .Field("background", &PausePopup::background)
        .Field("container", &PausePopup::container)
        .Field("ScaleContainer", &PausePopup::ScaleContainer)
        .Field("btnResume", &PausePopup::btnResume)
        .Field("btnRestart", &PausePopup::btnRestart)
        .Field("btnSelectLevel", &PausePopup::btnSelectLevel)
        .Field("btnHome", &PausePopup::btnHome)
        .Field("btnSound", &PausePopup::btnSound)
        .Field("btnMusic", &PausePopup::btnMusic)
        .Field("soundImage", &PausePopup::soundImage)
        .Field("soundEnableSprite", &PausePopup::soundEnableSprite)
        .Field("soundDisableSprite", &PausePopup::soundDisableSprite)
        .Field("musicImage", &PausePopup::musicImage)
        .Field("musicEnableSprite", &PausePopup::musicEnableSprite)
        .Field("musicDisableSprite", &PausePopup::musicDisableSprite);
    ComponentRegistry::Register<QuitPopup>("QuitPopup")
        .Field("background", &QuitPopup::background)
        .Field("container", &QuitPopup::container)
        .Field("ScaleContainer", &QuitPopup::ScaleContainer)
        .Field("btnYes", &QuitPopup::btnYes)
        .Field("btnNo", &QuitPopup::btnNo);
}

void RegisterBases() {
    // The base types are registered under their own names as well, so authored data can name a
    // plain BaseUI or BasePopup without a subclass.
    ComponentRegistry::Register<BaseUI>("BaseUI").Field("container", &BaseUI::container);
    ComponentRegistry::Register<BasePopup>("BasePopup")
        .Field("background", &BasePopup::background)
        .Field("container", &BasePopup::container)
        .Field("ScaleContainer", &BasePopup::ScaleContainer);
    ComponentRegistry::Register<UnlockLevelPopup>("UnlockLevelPopup")
        .Field("background", &UnlockLevelPopup::background)
        .Field("container", &UnlockLevelPopup::container)
        .Field("ScaleContainer", &UnlockLevelPopup::ScaleContainer)
        .Field("textMessage", &UnlockLevelPopup::textMessage)
        .Field("btnWatch", &UnlockLevelPopup::btnWatch)
        .Field("btnCancel", &UnlockLevelPopup::btnCancel);
    ComponentRegistry::Register<BaseButton>("BaseButton")
        .Field("percentScale", &BaseButton::percentScale)
        .Field("isSound", &BaseButton::isSound);
    // The strings keep the leading underscore of the members; the same word without it would be a
    // different key.
    ComponentRegistry::Register<UIToggle>("UIToggle")
        .Field("_toggle", &UIToggle::_toggle)
        .Field("_objsOn", &UIToggle::_objsOn)
        .Field("_objsOff", &UIToggle::_objsOff);
}

void RegisterHelpers() {
    ComponentRegistry::Register<LoadingPopup>("LoadingPopup")
        .Field("container", &LoadingPopup::container)
        .Field("logo", &LoadingPopup::logo)
        .Field("slider", &LoadingPopup::slider)
        .Field("duration", &LoadingPopup::duration)
        .Field("animationCurve", &LoadingPopup::animationCurve);
    ComponentRegistry::Register<ResponsiveView>("ResponsiveView")
        .Field("UICanvas", &ResponsiveView::UICanvas);
    ComponentRegistry::Register<ScaleScreen>("ScaleScreen")
        .Field("UICanvas", &ScaleScreen::UICanvas);
    ComponentRegistry::Register<FlyViewManager>("FlyViewManager")
        .Field("coinFlyObj", &FlyViewManager::coinFlyObj);
    // Registered without fields because coFly and index are run-time values; the entry still makes
    // the type known by name.
    ComponentRegistry::Register<ObjFly>("ObjFly");
    // The rectangle and the particle system are looked up at start and isPlaying changes at run
    // time, which leaves maskObject as the one value to author.
    ComponentRegistry::Register<ParticleMask>("ParticleMask")
        .Field("maskObject", &ParticleMask::maskObject);
    ComponentRegistry::Register<SaveNotice>("SaveNotice").Field("banner", &SaveNotice::banner);
}

}  // namespace

void RegisterUIRootComponents() {
    static bool isDone = false;
    if (isDone) return;
    // Raised first, so a repeated call returns before any helper runs.
    isDone = true;
    RegisterController();
    RegisterBases();
    RegisterPopups();
    RegisterHelpers();
}
