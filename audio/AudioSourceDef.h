#pragma once
// The authored settings of a sound player in a prefab ("AudioSource" components).

#include "engine/assets/AssetPath.h"

struct AudioSourceDef {
    engine::AssetPath clip;      // the main clip ("Sounds/music_menu"); empty for none
    float volume = 1.0f;         // 0..1
    bool isLoop = false;         // the main clip starts over at its end
    bool isMute = false;         // plays unheard
    bool isPlayOnAwake = false;  // plays the clip on its first frame and when switched on again
    bool isMusic = false;        // plays on the single music channel
};
