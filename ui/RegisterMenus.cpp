/*
 * Ties the authored fields of the menu screens to the names they are loaded by. The entry point
 * calls three private helpers: one for shared parts, one for the main menu, and one for level
 * select with its rows and cells. The helpers share nothing but the component registry, and none
 * reads what another registered, so no data passes between them. What does matter is the order
 * against other registrations of the same type name, since this one is meant to come later and
 * take effect.
 */
#include "ui/RegisterMenus.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "ui/CellUI.h"
#include "ui/CrossAdsCellView.h"
#include "ui/MainMenu.h"
#include "ui/RowCellView.h"
#include "ui/SelectLevel.h"
#include "ui/SkeletonGraphic.h"
#include "ui/UITweenAnimation.h"

namespace {

using engine::ComponentRegistry;

void RegisterParts() {
    ComponentRegistry::Register<SkeletonGraphic>("SkeletonGraphic")
        .Field("skeletonDataAsset", &SkeletonGraphic::skeletonDataAsset)
        .Field("unitSize", &SkeletonGraphic::unitSize)
        .Field("color", &SkeletonGraphic::color)
        .Field("isRaycastTarget", &SkeletonGraphic::isRaycastTarget);
    // Scale and position each have a from and a to entry. isMoving is an entry of its own and is
    // not worked out here from whether the two positions differ.
    ComponentRegistry::Register<UITweenAnimation>("UITweenAnimation")
        .Field("id", &UITweenAnimation::id)
        .Field("fromScale", &UITweenAnimation::fromScale)
        .Field("toScale", &UITweenAnimation::toScale)
        .Field("isMoving", &UITweenAnimation::isMoving)
        .Field("fromPosition", &UITweenAnimation::fromPosition)
        .Field("toPosition", &UITweenAnimation::toPosition)
        .Field("duration", &UITweenAnimation::duration)
        .Field("delay", &UITweenAnimation::delay)
        .Field("ease", &UITweenAnimation::ease);
}

void RegisterMainMenu() {
    // The sound and music switches each use three entries, an image and one sprite for either
    // state, under the same names as in PausePopup. The type name keeps the two lists apart, so
    // each prefab carries its own values.
    ComponentRegistry::Register<MainMenu>("MainMenu")
        .Field("container", &MainMenu::container)
        .Field("logo", &MainMenu::logo)
        .Field("logoAnim", &MainMenu::logoAnim)
        .Field("crossAds", &MainMenu::crossAds)
        .Field("btnCoinRewardVideo", &MainMenu::btnCoinRewardVideo)
        .Field("coinRewardAmount", &MainMenu::coinRewardAmount)
        .Field("listSettingButton", &MainMenu::listSettingButton)
        .Field("soundImage", &MainMenu::soundImage)
        .Field("soundEnableSprite", &MainMenu::soundEnableSprite)
        .Field("soundDisableSprite", &MainMenu::soundDisableSprite)
        .Field("musicImage", &MainMenu::musicImage)
        .Field("musicEnableSprite", &MainMenu::musicEnableSprite)
        .Field("musicDisableSprite", &MainMenu::musicDisableSprite)
        .Field("btnPlay", &MainMenu::btnPlay)
        .Field("btnStore", &MainMenu::btnStore)
        .Field("btnRoom", &MainMenu::btnRoom)
        .Field("btnSpin", &MainMenu::btnSpin)
        .Field("btnChallenge", &MainMenu::btnChallenge)
        .Field("btnDailyReward", &MainMenu::btnDailyReward)
        .Field("btnSetting", &MainMenu::btnSetting)
        .Field("btnMusic", &MainMenu::btnMusic)
        .Field("btnSound", &MainMenu::btnSound)
        .Field("btnPrivacyPolicy", &MainMenu::btnPrivacyPolicy)
        .Field("btnEndless", &MainMenu::btnEndless);
}

void RegisterSelectLevel() {
    // numberOfCellsPerRow is authored on the screen, while the cells of a row are authored in
    // RowCellView's listCell. The registration does not compare the two, so look at both when
    // changing the width of a row.
    ComponentRegistry::Register<SelectLevel>("SelectLevel")
        .Field("container", &SelectLevel::container)
        .Field("scroller", &SelectLevel::scroller)
        .Field("rowCellViewTemplate", &SelectLevel::rowCellViewTemplate)
        .Field("crossAdsCellViewTemplate", &SelectLevel::crossAdsCellViewTemplate)
        .Field("numberOfCellsPerRow", &SelectLevel::numberOfCellsPerRow)
        .Field("btnBack", &SelectLevel::btnBack)
        .Field("btnStore", &SelectLevel::btnStore);
    ComponentRegistry::Register<RowCellView>("RowCellView")
        .Field("listCell", &RowCellView::listCell);
    ComponentRegistry::Register<CrossAdsCellView>("CrossAdsCellView")
        .Field("crossAds", &CrossAdsCellView::crossAds);
    // The three states, pass, playing and lock, each have a text colour and a border colour, which
    // makes six entries. A fourth state would need two more here as well as the matching members
    // in CellUI.
    ComponentRegistry::Register<CellUI>("CellUI")
        .Field("ID", &CellUI::ID)
        .Field("container", &CellUI::container)
        .Field("textLevelID", &CellUI::textLevelID)
        .Field("textLevelBorder", &CellUI::textLevelBorder)
        .Field("shadow", &CellUI::shadow)
        .Field("iconVideo", &CellUI::iconVideo)
        .Field("bgOutlineImage", &CellUI::bgOutlineImage)
        .Field("outline_1", &CellUI::outline_1)
        .Field("outline_2", &CellUI::outline_2)
        .Field("textColorPass", &CellUI::textColorPass)
        .Field("textColorPlaying", &CellUI::textColorPlaying)
        .Field("textColorLock", &CellUI::textColorLock)
        .Field("borderTextColorPass", &CellUI::borderTextColorPass)
        .Field("borderTextColorPlaying", &CellUI::borderTextColorPlaying)
        .Field("borderTextColorLock", &CellUI::borderTextColorLock);
}

}  // namespace

void RegisterMenuComponents() {
    static bool isDone = false;
    if (isDone) return;
    // Raised before the work begins, so from the second call on nothing is registered again.
    isDone = true;
    RegisterParts();
    RegisterMainMenu();
    RegisterSelectLevel();
}
