#pragma once
// Cross promotion: the list of promoted games from the remote value "ad_inhouse", each game's
// video downloaded once into the data folder, and the one on-screen view, which moves into
// whichever screen shows it.
//
//   InitCrossAds(list)   (next frame step) a well-formed list stores its length in
//                        "CROSS_ADS_TOTAL"; each position whose record ("CROSS_ADS_INFO" + i) is
//                        missing, names another id, or whose cache file is gone is downloaded
//                        again. A malformed list stores and downloads nothing.
//   download             off the main thread, into cache<id>.mp4 through a temporary name, so
//                        a failed, cut or refused transfer leaves no cache file and no record
//                        and is tried again next run; a success stores the record at once
//   ShowCrossAds         the view moves into the container; after the delay one cached game,
//                        picked at random, is revealed playing. A cached video that does not
//                        decode is deleted with its record
//   LoadLinkGame (tap)   opens the game's page; offline the name label reads "Connect Internet!"
//
// Showing uses only earlier downloads, so a game cached in an earlier run can be shown before
// this run's remote values arrive.
//
// A build that cannot decode video (the browser's) shows stills instead: nothing is downloaded,
// each listed game's record is stored as the list arrives, and the frame shows the poster
// picture with the game's name; the tap is the same.

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "services/CrossAdsInfo.h"
#include "services/MainThreadQueue.h"
#include "services/SingletonServices.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
class VideoPlayer;
struct HttpResult;
}  // namespace engine

class CrossAdsFrame;

class CrossAdsManager final : public SingletonServices<CrossAdsManager> {
public:
    static constexpr const char* ServiceName = "CrossAdsManager";
    static constexpr std::string_view TotalKey = "CROSS_ADS_TOTAL";
    static constexpr std::string_view InfoKey = "CROSS_ADS_INFO";
    static constexpr const char* ViewPath = "CrossAds/CrossAds";
    static constexpr const char* OfflineText = "Connect Internet!";
    // Stands in for the video where none can play; the list carries no picture of its own.
    static constexpr const char* PosterPath = "Sprites/UI/CrossAdsPoster";
    // Seconds the frame takes to grow and fade in.
    static constexpr float RevealTime = 0.35f;

    engine::Ref<CrossAdsFrame> crossAdsFrame;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::GameObject> viewFrame;
    engine::Ref<engine::GameObject> objCrossAds;
    engine::Ref<engine::CanvasGroup> viewFrameCanvasGroup;
    engine::Ref<engine::Text> textGameName;
    CrossAdsInfo input;
    std::vector<CrossAdsInfo> listCrossAdsInfo;
    MainThreadQueue ExecuteOnMainThread;
    // A promotion video larger than this (bytes), or slower to arrive (seconds of real time), is
    // refused: an answer that is huge or never ends costs neither the disk nor a transfer slot.
    uint64_t maxVideoBytes = 8u << 20;
    double downloadSeconds = 120.0;
    // The poster in place of the video, and no downloads: where video cannot be decoded.
    bool showsStills = !CanDecodeVideo();

    // Where the videos are cached; set by the services' start. Empty: nothing is downloaded.
    static void SetDataDir(std::filesystem::path dir);
    // <data dir>/cache<id>.mp4.
    static std::filesystem::path CacheFile(int id);
    // "CROSS_ADS_INFO" + index.
    static std::string RecordKey(int index);

    void ShowCrossAds(engine::RectTransform& container, float delay);
    void HideCrossAds();
    void InitCrossAds(std::string value);
    void LoadLinkGame();

    // Downloads started and not yet finished.
    size_t PendingDownloads() const { return downloads.size(); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static bool CanDecodeVideo();
    void BuildView();
    void BuildList(const std::string& value);
    void Download(int index, const CrossAdsInfo& info);
    void OnDownloaded(int index, const CrossAdsInfo& info, const engine::HttpResult& result);
    // The stored record of a list position; logged when it is not a record.
    static std::optional<CrossAdsInfo> ReadRecord(int index);
    std::vector<std::pair<int, CrossAdsInfo>> CachedGames() const;
    // Opens one of the cached games in the player; false when none decodes.
    bool PrepareRandomGame();
    void Reveal();

    std::set<uint64_t> downloads;
    engine::Tween pendingReveal;
};
