#pragma once
// How the local audio-ad SDK behaves. Times are seconds of real time.

#include <string>

namespace sdk {

struct AudioAdsSettings {
    double initSeconds = 0.5;
    bool isInitFailing = false;
    // From a placement's creation, and from the end of each ad, until the next ad is available;
    // >= 0.
    double fillSeconds = 2.0;
    // Length of one audio ad; > 0. The clip plays once within it.
    double adSeconds = 6.0;
    // What an ad sounds like, by resource path; empty: silent ads.
    std::string clip = "Sounds/audio_ad";
    // The icon drawn on the linked rectangle while an ad plays, by resource path.
    std::string iconSprite = "Sprites/UI/AudioAdIcon";
    // What an impression pays, USD.
    double payableAmount = 0.002;
    std::string country = "ZZ";
};

}  // namespace sdk
