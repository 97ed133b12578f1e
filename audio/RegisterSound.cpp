/*
 * Ties the field names used in prefabs to C++ members for the two sound components. The strings
 * are the contract with the prefab data: a member can be renamed freely here, but changing a
 * string means changing the prefabs that use it.
 */
#include "audio/RegisterSound.h"

#include "audio/AuthoredAudioSource.h"
#include "audio/SoundController.h"
#include "engine/assets/ComponentRegistry.h"

using engine::ComponentRegistry;

void RegisterSoundComponents() {
    // The settings sit in a nested struct, so each field takes two member pointers: the first
    // reaches def, the second the setting inside it. Several prefab names drop the member's "is":
    // "loop" fills isLoop and "music" fills isMusic.
    ComponentRegistry::Register<AuthoredAudioSource>("AudioSource")
        .Field("clip", &AuthoredAudioSource::def, &AudioSourceDef::clip)
        .Field("volume", &AuthoredAudioSource::def, &AudioSourceDef::volume)
        .Field("loop", &AuthoredAudioSource::def, &AudioSourceDef::isLoop)
        .Field("mute", &AuthoredAudioSource::def, &AudioSourceDef::isMute)
        .Field("playOnAwake", &AuthoredAudioSource::def, &AudioSourceDef::isPlayOnAwake)
        .Field("music", &AuthoredAudioSource::def, &AudioSourceDef::isMusic);

    using S = SoundController;
    // Here the prefab names equal the member names. The runtime members are left out on purpose of
    // their source: Awake reads the two switches from LocalStorage, and UpdateVolume sets
    // volSound. isReady is authored, and a prefab that sets it to false blocks one-shot effects
    // and new background music.
    ComponentRegistry::Register<S>("SoundController")
        .Field("backgroundSource", &S::backgroundSource)
        .Field("effectSource", &S::effectSource)
        .Field("drawSource", &S::drawSource)
        .Field("isReady", &S::isReady)
        .Field("listMusicMainMenu", &S::listMusicMainMenu)
        .Field("listMusicSelectLevel", &S::listMusicSelectLevel)
        .Field("listMusicGamePlay", &S::listMusicGamePlay)
        .Field("listMusicShopPopup", &S::listMusicShopPopup)
        .Field("listSoundWinPopup", &S::listSoundWinPopup)
        .Field("listSoundLosePopup", &S::listSoundLosePopup)
        .Field("mainButton", &S::mainButton)
        .Field("hintButton", &S::hintButton)
        .Field("playButton", &S::playButton)
        .Field("choiceLevel", &S::choiceLevel)
        .Field("openSetting", &S::openSetting)
        .Field("closeSetting", &S::closeSetting)
        .Field("scrollPage", &S::scrollPage)
        .Field("popupDailyBonusShow", &S::popupDailyBonusShow)
        .Field("buttonDailyBonusCollect", &S::buttonDailyBonusCollect)
        .Field("popupCoinBonusShow", &S::popupCoinBonusShow)
        .Field("popupSpinShow", &S::popupSpinShow)
        .Field("spinFx", &S::spinFx)
        .Field("spinCollectCoin", &S::spinCollectCoin)
        .Field("spinCollectItem", &S::spinCollectItem)
        .Field("btnGetItCollect", &S::btnGetItCollect)
        .Field("popupGetItShow", &S::popupGetItShow)
        .Field("popupStoreShow", &S::popupStoreShow)
        .Field("storeChooseItem", &S::storeChooseItem)
        .Field("powerUse", &S::powerUse)
        .Field("magnetUse", &S::magnetUse)
        .Field("collectCoin", &S::collectCoin)
        .Field("detectSound", &S::detectSound)
        .Field("earnItem", &S::earnItem)
        .Field("winSound", &S::winSound)
        .Field("loseSound", &S::loseSound)
        .Field("jumpSoundMale", &S::jumpSoundMale)
        .Field("jumpSoundFemale", &S::jumpSoundFemale)
        .Field("trapSoundMale", &S::trapSoundMale)
        .Field("trapSoundFemale", &S::trapSoundFemale);
}
