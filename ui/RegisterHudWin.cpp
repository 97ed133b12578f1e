/*
 * Binds names to the members of four component types, so that authored values can be set on them
 * by name. The public entry point runs two private helpers, one for the play screen with its
 * button row and level caption, the other for the win screen, and a local flag limits this to once
 * per process. Each entry pairs a string with a member pointer; the compiler checks the pointer
 * but not that the string agrees with it, so after renaming a member the string, and the data
 * keyed by it, need checking by hand.
 */
#include "ui/RegisterHudWin.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scenerender/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BtnLevelBonus.h"
#include "ui/ButtonRow.h"
#include "ui/GamePlay.h"
#include "ui/LevelCaption.h"
#include "ui/Win.h"

namespace {

using engine::ComponentRegistry;

void RegisterGamePlay() {
    // Field calls chain on the result of Register, so one statement holds the whole list for a
    // type; a member without an entry gets no name here.
    ComponentRegistry::Register<ButtonRow>("ButtonRow")
        .Field("items", &ButtonRow::items)
        .Field("spacing", &ButtonRow::spacing);
    ComponentRegistry::Register<LevelCaption>("LevelCaption")
        .Field("left", &LevelCaption::left)
        .Field("rights", &LevelCaption::rights)
        .Field("margin", &LevelCaption::margin);
    // Hint, power and magnet each have a button, a video, a number and a number text, and the same
    // four come again with the Suggest suffix. Skip has only a button and a video in both sets.
    // Another counted help of this kind would therefore take eight entries.
    ComponentRegistry::Register<GamePlay>("GamePlay")
        .Field("audioAdIcon", &GamePlay::audioAdIcon)
        .Field("container", &GamePlay::container)
        .Field("textLevel", &GamePlay::textLevel)
        .Field("btnPause", &GamePlay::btnPause)
        .Field("parentItemCollectSuggest", &GamePlay::parentItemCollectSuggest)
        .Field("btnHint", &GamePlay::btnHint)
        .Field("btnPower", &GamePlay::btnPower)
        .Field("btnMagnet", &GamePlay::btnMagnet)
        .Field("btnSkip", &GamePlay::btnSkip)
        .Field("btnFlyItem", &GamePlay::btnFlyItem)
        .Field("btnStore", &GamePlay::btnStore)
        .Field("btnBack", &GamePlay::btnBack)
        .Field("btnLevelBonus", &GamePlay::btnLevelBonus)
        .Field("groupBottom", &GamePlay::groupBottom)
        .Field("hintVideo", &GamePlay::hintVideo)
        .Field("hintNumber", &GamePlay::hintNumber)
        .Field("hintNumberText", &GamePlay::hintNumberText)
        .Field("powerVideo", &GamePlay::powerVideo)
        .Field("powerNumber", &GamePlay::powerNumber)
        .Field("powerNumberText", &GamePlay::powerNumberText)
        .Field("magnetVideo", &GamePlay::magnetVideo)
        .Field("magnetNumber", &GamePlay::magnetNumber)
        .Field("magnetNumberText", &GamePlay::magnetNumberText)
        .Field("skipVideo", &GamePlay::skipVideo)
        .Field("suggestHelp", &GamePlay::suggestHelp)
        .Field("frameSuggestHelp", &GamePlay::frameSuggestHelp)
        .Field("btnDontShowSuggestHelp", &GamePlay::btnDontShowSuggestHelp)
        .Field("btnHintSuggest", &GamePlay::btnHintSuggest)
        .Field("hintVideoSuggest", &GamePlay::hintVideoSuggest)
        .Field("hintNumberSuggest", &GamePlay::hintNumberSuggest)
        .Field("hintNumberTextSuggest", &GamePlay::hintNumberTextSuggest)
        .Field("btnPowerSuggest", &GamePlay::btnPowerSuggest)
        .Field("powerVideoSuggest", &GamePlay::powerVideoSuggest)
        .Field("powerNumberSuggest", &GamePlay::powerNumberSuggest)
        .Field("powerNumberTextSuggest", &GamePlay::powerNumberTextSuggest)
        .Field("btnMagnetSuggest", &GamePlay::btnMagnetSuggest)
        .Field("magnetVideoSuggest", &GamePlay::magnetVideoSuggest)
        .Field("magnetNumberSuggest", &GamePlay::magnetNumberSuggest)
        .Field("magnetNumberTextSuggest", &GamePlay::magnetNumberTextSuggest)
        .Field("btnSkipSuggest", &GamePlay::btnSkipSuggest)
        .Field("skipVideoSuggest", &GamePlay::skipVideoSuggest)
        .Field("itemCollectSuggestTemplate", &GamePlay::itemCollectSuggestTemplate)
        .Field("showPencil", &GamePlay::showPencil)
        .Field("pencil", &GamePlay::pencil);
}

void RegisterWin() {
    // Entries with similar names, such as textCoinEarned and textCoinExtra, lead to different
    // members; swapping two pointers of the same type would still compile and would cross the
    // authored values.
    ComponentRegistry::Register<Win>("Win")
        .Field("container", &Win::container)
        .Field("crossAds", &Win::crossAds)
        .Field("centerPoint", &Win::centerPoint)
        .Field("effectWin", &Win::effectWin)
        .Field("btnExtraCoin", &Win::btnExtraCoin)
        .Field("btnNextLevel", &Win::btnNextLevel)
        .Field("btnNextOnReplay", &Win::btnNextOnReplay)
        .Field("btnBack", &Win::btnBack)
        .Field("btnRoom", &Win::btnRoom)
        .Field("textCoinEarned", &Win::textCoinEarned)
        .Field("textCoinExtra", &Win::textCoinExtra)
        .Field("endingImage", &Win::endingImage)
        .Field("listObjNext", &Win::listObjNext);
}

}  // namespace

void RegisterHudWinComponents() {
    static bool isDone = false;
    if (isDone) return;
    // Set before the helpers run, so a later call returns at once. If another registration
    // replaces one of these types afterwards, calling this function again does not bring its list
    // back.
    isDone = true;
    RegisterGamePlay();
    RegisterWin();
}
