#pragma once
// The single audio service: one-shot effects, one background track changed with a cross-fade
// through silence, music ducked under result jingles, and the player's two persisted switches.
// The first instance becomes `instance` and survives scene changes; later ones destroy themselves.
//
// Music state:  no clip --PlayBackgroundSound--> playing (changes only through a 2 s fade whose
//               midpoint swaps the clip) --StopBackgroundSound--> stopped, no clip.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/AssetPath.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

using ClipList = std::vector<engine::AssetPath>;

class SoundController : public engine::Component {
public:
    static SoundController* instance;

    // Authored players and switch.
    engine::AudioSource* backgroundSource = nullptr;
    engine::AudioSource* effectSource = nullptr;
    engine::AudioSource* drawSource = nullptr;
    bool isReady = true;

    // Authored clip slots; lists hold alternatives picked uniformly at random.
    ClipList listMusicMainMenu, listMusicSelectLevel, listMusicGamePlay, listMusicShopPopup;
    ClipList listSoundWinPopup, listSoundLosePopup;
    engine::AssetPath mainButton, hintButton, playButton, choiceLevel, openSetting, closeSetting,
        scrollPage, popupDailyBonusShow, buttonDailyBonusCollect, popupCoinBonusShow, popupSpinShow,
        spinFx, spinCollectCoin, spinCollectItem, btnGetItCollect, popupGetItShow, popupStoreShow,
        storeChooseItem, powerUse, magnetUse, collectCoin, detectSound, earnItem;
    ClipList winSound, loseSound, jumpSoundMale, jumpSoundFemale, trapSoundMale, trapSoundFemale;

    // Runtime.
    bool isSoundEnable = true;
    bool isMusicEnable = true;
    float volSound = 1.0f;

    bool SoundEnable() const { return isSoundEnable; }
    void SetSoundEnable(bool enabled);
    bool MusicEnable() const { return isMusicEnable; }
    void SetMusicEnable(bool enabled);

    void PlayAudioClip(const engine::AssetPath& clip);
    void PlayRandomAudioClip(const ClipList& list);
    void StopCurrentSound();
    void PlayBackgroundSound(const ClipList& list);
    void StopBackgroundSound();
    void UpdateSoundBackground();
    void ControlBGM(float delay);
    // The music steps down and stays down until released (an audio ad speaking over it, however
    // long it runs); a duck that ends meanwhile leaves it down.
    void HoldBGMDown();
    void ReleaseBGM();
    void PlayWinPopup();
    void PlayLosePopup();
    void PlaySoundWin();
    void PlaySoundLose();
    void PlaySoundJump(bool isMale);
    void PlaySoundTrap(bool isMale);
    void PlaySoundDraw();
    void UpdateVolume();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The one tracked music fade (Music change and StopBackgroundSound): the volume falls from
    // volSound to 0 over the first half, the midpoint swaps or stops the clip, then it rises
    // over the second half and ends at exactly 1. It advances in Update, from the frame after
    // the one it started in, so it lasts the same whichever component asked for it.
    enum class FadeMidpoint : uint8_t { SwapClip, StopClip };
    struct MusicFade {
        FadeMidpoint midpoint = FadeMidpoint::SwapClip;
        ClipList list;           // SwapClip: the alternatives to pick from
        double elapsed = 0.0;    // seconds into the current half
        bool isRising = false;   // the second half
        int64_t startFrame = 0;  // not advanced in the frame it began
    };

    bool CanPlayEffect() const;
    std::shared_ptr<engine::AudioClip> LoadClip(const engine::AssetPath& clip) const;
    // Null for an empty list (logged, naming `operation`).
    const engine::AssetPath* PickRandom(const ClipList& list, const char* operation) const;
    void StartBackgroundClip(const ClipList& list);
    void StartFade(FadeMidpoint midpoint, const ClipList& list);
    void StepFade(float dt);
    void SetBackgroundVolume(float volume);
    engine::Routine DuckDown();
    engine::Routine DuckUp(float delay);

    std::optional<MusicFade> fade;
    bool isDuplicate = false;
    bool isHeldDown = false;
    // Placed inside another tree (a scene prefab): it leaves it on its first frame to persist on
    // its own, rather than keeping the whole scene alive.
    bool isDetachPending = false;
};
