#pragma once
// One level-select cell. States, from the stored progress:
//
//   state                    background  colours  shadow + video icon  pulse
//   passed (ID < current)    outline_1   pass     hidden               no
//   current (ID = current)   outline_2   playing  hidden               yes
//   locked (ID > current)    outline_1   lock     shown                no
//   unlocked by video        outline_1*  pass     hidden               as above
//   every level passed       outline_1   pass     hidden               no
//
// (* outline_2 when it is also the current level.) A press loads the level, or for a locked one
// asks for a rewarded video first.

#include "engine/assets/AssetPath.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class Outline;
class Text;
}  // namespace engine

class CellUI : public engine::Component {
public:
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseTime = 1.0f;
    static constexpr float kPulseDelay = 0.1f;

    // Authored.
    int ID = 0;
    engine::GameObject* container = nullptr;
    engine::Text* textLevelID = nullptr;
    engine::Outline* textLevelBorder = nullptr;
    engine::GameObject* shadow = nullptr;
    engine::GameObject* iconVideo = nullptr;
    engine::Image* bgOutlineImage = nullptr;
    engine::AssetPath outline_1, outline_2;
    engine::Color textColorPass, textColorPlaying, textColorLock;
    engine::Color borderTextColorPass, borderTextColorPlaying, borderTextColorLock;

    void SetData(int idCell);
    void OnClick();
    void LoadLevel();
    // Sends the unlock event and shows the video; a paid-out video unlocks and loads the level.
    void WatchVideoToUnlock();

    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    void SetLook(const engine::AssetPath& background, engine::Color text, engine::Color border);
    void StartPulse();
};
