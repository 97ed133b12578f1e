#pragma once
// Audio advertisements with a small clickable icon on the play screen. The SDK starts on the
// first frame; once it is ready the icon placement is made and linked to the play screen's
// rectangle. Each opening of the play screen asks for one ad (ShowAd, run in the next frame
// step):
//
//   before the first ad ever started   every try goes ahead
//   afterwards                         a try needs adDuration seconds since the last close
//                                      (or the SDK start); one exactly adDuration later may show
//
// It grants nothing and reports no revenue: besides showing, everything is a log line. The app
// key and the placement id are in "AdsSettings/OdeeoSettings".

#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "services/MainThreadQueue.h"
#include "services/SingletonServices.h"

namespace sdk {
class IAudioAds;
}

class OdeeoAds final : public SingletonServices<OdeeoAds> {
public:
    static constexpr const char* ServiceName = "OdeeoAds";
    static constexpr const char* SettingsPath = "AdsSettings/OdeeoSettings";
    static constexpr int IconSize = 70;

    // Seconds; replaced by the remote value "audio_ad_duration".
    float adDuration = 60.0f;
    // Game clock of the SDK start or of the last ad close.
    double lastTimeShowAd = 0.0;
    std::string APP_KEY;
    std::string ICON_PLACEMENT_ID;
    MainThreadQueue ExecuteOnMainThread;
    // The play screen's canvas and the rectangle the icon is attached to.
    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::GameObject> rect;
    bool isFirstTime = true;

    void ShowAd();
    void SetAdDuration(float time) { adDuration = time; }
    // The play screen hands over where its icon goes; linked now or once the SDK is ready.
    void AttachIcon(engine::GameObject& iconRect, engine::GameObject& iconCanvas);

    // Who hears about an ad starting and ending (the music ducks under it); plugged in by the
    // composition root, since the services do not see the sound controller.
    static void SetOnAdAudio(std::function<void(bool isPlaying)> handler);

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

protected:
    void AwakeService() override;

private:
    void OnInitializationFinished();
    void LinkIcon();
    void SubscribePlacement();
    void TryShow();
    double Now() const;

    bool isPlacementMade = false;
};
