/*
 * Feeds one promotion view from games cached on disk. InitCrossAds queues the list and Update
 * unpacks it in a frame step, which starts the downloads; a finished download writes its record to
 * Prefs, and ShowCrossAds picks among the positions that have a record and, for video, a file.
 * Start has to build the view before a show can display anything. Showing, hiding and tapping
 * share the view, the pending reveal and the chosen game in `input`, so a new show or a hide first
 * cancels the reveal still waiting.
 */
#include "services/CrossAdsManager.h"

#include <system_error>

#include "engine/assets/Prefab.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/net/HttpClient.h"
#include "engine/net/NetworkStatus.h"
#include "engine/net/Url.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "sdk/Services.h"
#include "services/Bridge.h"
#include "services/CrossAdsFrame.h"

namespace {

// Kept outside the class instance because the static CacheFile needs it. It has to be set before a
// list is unpacked, since Download gives up while it is empty.
std::filesystem::path dataDir;

// The error_code overload reports failure without throwing, so removing a file that is not there
// is an ordinary case for the callers.
void RemoveFile(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

// A file system error reads as "not there", which leads to a new download or leaves the game out
// of the choice.
bool FileExists(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored);
}

}  // namespace

void CrossAdsManager::SetDataDir(std::filesystem::path dir) {
    dataDir = std::move(dir);
}

std::filesystem::path CrossAdsManager::CacheFile(int id) {
    return dataDir / ("cache" + std::to_string(id) + ".mp4");
}

std::string CrossAdsManager::RecordKey(int index) {
    return std::string(InfoKey) + std::to_string(index);
}

bool CrossAdsManager::CanDecodeVideo() {
    return engine::VideoPlayer::CanDecode();
}

// --- Set-up ----------------------------------------------------------------------------------

void CrossAdsManager::Start() {
    // A duplicate leaves its view references empty, and ShowCrossAds and HideCrossAds return early
    // on that.
    if (IsDuplicate()) return;
    engine::VideoPlayer* player = GetGameObject().GetComponent<engine::VideoPlayer>();
    if (!player) player = GetGameObject().AddComponent<engine::VideoPlayer>();
    player->SetLooping(true);
    // The promotion keeps moving while a popup holds the game's time.
    player->SetUnscaledTime(true);
    videoPlayer = engine::Ref<engine::VideoPlayer>(player);
    BuildView();
    HideCrossAds();
}

// Instantiates the view under this object and keeps references to its parts. viewFrame and
// objCrossAds are required: without them the instance is destroyed and crossAdsFrame stays empty,
// which later shows test. The name label is optional and is tested at each use.
void CrossAdsManager::BuildView() {
    engine::GameObject* view =
        engine::Prefab::Instantiate(engine::Prefab::Load(ViewPath), GetScene(), &GetGameObject());
    CrossAdsFrame* frame = view ? view->GetComponent<CrossAdsFrame>() : nullptr;
    if (!frame || !frame->viewFrame || !frame->objCrossAds) {
        engine::LogError(std::string(ViewPath) +
                         ": no CrossAdsFrame with its viewFrame and objCrossAds; cross promotion "
                         "stays hidden");
        if (view) GetScene().Destroy(view);
        return;
    }
    engine::LogInfo("Cross Ads view created");
    crossAdsFrame = engine::Ref<CrossAdsFrame>(frame);
    textGameName = engine::Ref<engine::Text>(frame->textGameName);
    viewFrame = engine::Ref<engine::GameObject>(frame->viewFrame);
    objCrossAds = engine::Ref<engine::GameObject>(frame->objCrossAds);
    // The reveal fades the frame through a CanvasGroup, so one is added when the prefab brings
    // none.
    engine::CanvasGroup* group = frame->viewFrame->GetComponent<engine::CanvasGroup>();
    if (!group) group = frame->viewFrame->AddComponent<engine::CanvasGroup>();
    viewFrameCanvasGroup = engine::Ref<engine::CanvasGroup>(group);
    if (auto* image = frame->viewFrame->GetComponent<engine::Image>()) image->SetNativeSize();
    frame->viewFrame->GetTransform().SetLocalScale(0.0f);
    group->SetAlpha(0.0f);
}

void CrossAdsManager::HideCrossAds() {
    // Comes before the early return and the rest: a reveal still waiting for its delay would
    // otherwise start the video in a hidden view.
    pendingReveal.Kill();
    if (!crossAdsFrame) return;
    crossAdsFrame->GetGameObject().SetActive(false);
    if (viewFrame) viewFrame->SetActive(false);
    if (objCrossAds) objCrossAds->SetActive(false);
    // Paused and not closed, so File() still names the video and a later pick of the same game
    // needs no new Open.
    if (videoPlayer) videoPlayer->Pause();
}

// --- The list and the downloads --------------------------------------------------------------

void CrossAdsManager::InitCrossAds(std::string value) {
    // The text moves into the queued action and so outlives the caller. The Ref turns the action
    // into nothing if the manager has been destroyed by the time it runs.
    engine::Ref<CrossAdsManager> self(this);
    ExecuteOnMainThread.push_back([self, value = std::move(value)] {
        if (self) self.Get()->BuildList(value);
    });
}

void CrossAdsManager::BuildList(const std::string& value) {
    // Split would make one empty entry of this and the list would be logged as refused. An empty
    // value counts as no list instead, and the stored total and records stay as they are.
    if (value.empty()) return;
    std::string problem;
    std::optional<std::vector<CrossAdsInfo>> list = CrossAdsInfo::ParseList(value, problem);
    if (!list) {
        engine::LogWarning("Cross promotion list (ad_inhouse) refused: " + problem +
                           "; nothing of it is stored or downloaded");
        return;
    }
    listCrossAdsInfo.insert(listCrossAdsInfo.end(), list->begin(), list->end());
    // Stored before any download ends, because it is just the upper bound for CachedGames, which
    // skips positions without a record or file. When a list of 3 is followed by one of 2, the
    // record at position 2 stays in Prefs but is no longer read.
    engine::Prefs::SetInt(TotalKey, static_cast<int>(list->size()));
    for (size_t i = 0; i < list->size(); ++i) {
        const int index = static_cast<int>(i);
        const CrossAdsInfo& entry = (*list)[i];
        if (showsStills) {
            // The poster needs nothing fetched: the record alone makes the game showable.
            engine::Prefs::SetString(RecordKey(index), entry.ToJson());
            continue;
        }
        const std::optional<CrossAdsInfo> cached = ReadRecord(index);
        const std::filesystem::path file = CacheFile(entry.id);
        // Matching goes by id at this position. If positions 0 and 1 held ids 5 and 7 and the new
        // list swaps them, both records name another id and both videos are fetched again.
        if (cached && cached->id == entry.id && FileExists(file)) continue;
        RemoveFile(file);
        Download(index, entry);
    }
}

void CrossAdsManager::Download(int index, const CrossAdsInfo& info) {
    sdk::Services* hub = sdk::Services::Current();
    // Giving up here writes no record, so the position is examined again when the next list is
    // unpacked.
    if (info.videoUrl.empty() || dataDir.empty() || !hub) return;
    engine::LogInfo("Downloading..." + engine::UrlForLog(info.videoUrl));
    engine::Ref<CrossAdsManager> self(this);
    // The callback has to know its own request id, which exists only once Get has returned. The
    // shared cell is created first, captured by the callback and filled by the assignment.
    auto id = std::make_shared<engine::HttpRequestId>(0);
    *id = hub->Http().Get({.url = info.videoUrl,
                           .timeoutSeconds = downloadSeconds,
                           .maxBytes = maxVideoBytes,
                           .file = CacheFile(info.id)},
                          [self, index, info, id](const engine::HttpResult& result) {
                              if (!self) return;
                              self.Get()->downloads.erase(*id);
                              self.Get()->OnDownloaded(index, info, result);
                          });
    downloads.insert(*id);
}

void CrossAdsManager::OnDownloaded(int index, const CrossAdsInfo& info,
                                   const engine::HttpResult& result) {
    if (!result.IsOk()) {
        // The client never leaves a partial file; a 4xx/5xx error page is not one either.
        RemoveFile(CacheFile(info.id));
        engine::LogWarning("Download Error: " + result.message);
        return;
    }
    // Written only after the transfer has succeeded, so a new record never announces a video that
    // is still on its way.
    engine::Prefs::SetString(RecordKey(index), info.ToJson());
    engine::LogInfo("Completed Download!");
}

std::optional<CrossAdsInfo> CrossAdsManager::ReadRecord(int index) {
    const std::string text = engine::Prefs::GetString(RecordKey(index));
    // No text is the normal state of a position that was never downloaded, so it is not logged;
    // text that cannot be read as a record is.
    if (text.empty()) return std::nullopt;
    std::optional<CrossAdsInfo> info = CrossAdsInfo::FromJson(text);
    if (!info) engine::LogError("Can't load Cross Ads Info");
    return info;
}

// --- Showing ---------------------------------------------------------------------------------

void CrossAdsManager::ShowCrossAds(engine::RectTransform& container, float delay) {
    // The slot becomes the last of its siblings: among 4 children it gets index 3. This happens
    // even when there is no view to show.
    engine::GameObject& slot = container.GetGameObject();
    if (engine::GameObject* parent = slot.Parent())
        slot.SetSiblingIndex(static_cast<int>(parent->Children().size()) - 1);
    if (!crossAdsFrame || !viewFrame || !viewFrameCanvasGroup) return;
    pendingReveal.Kill();
    engine::Ref<CrossAdsManager> self(this);
    crossAdsFrame->OnClickCross = [self] {
        if (self) self.Get()->LoadLinkGame();
    };
    engine::GameObject& view = crossAdsFrame->GetGameObject();
    view.SetParent(&slot);
    // Position and rotation are reset after SetParent because they are relative to the new parent.
    view.GetTransform().SetLocalPosition(engine::Vec2{});
    view.GetTransform().SetLocalRotation(0.0f);
    viewFrame->GetTransform().SetLocalScale(0.0f);
    viewFrameCanvasGroup->SetAlpha(0.0f);
    viewFrame->GetTransform().SetLocalPosition(engine::Vec2{});
    view.SetActive(true);
    // With no game to show, the view stays in the slot, but its frame is at scale 0 and alpha 0
    // and no reveal is scheduled.
    if (!PrepareRandomGame()) return;
    pendingReveal = engine::TweenManager::Of(GetScene())
                        .DelayedCall(
                            delay,
                            [self] {
                                if (self) self.Get()->Reveal();
                            },
                            true)
                        .SetLink(*this);
}

// Pairs each showable game with its list position, which PrepareRandomGame needs to delete the
// right record. With a total of 3 and only position 2 downloaded, the result is the single pair of
// 2 and that game.
std::vector<std::pair<int, CrossAdsInfo>> CrossAdsManager::CachedGames() const {
    std::vector<std::pair<int, CrossAdsInfo>> games;
    const int total = engine::Prefs::GetInt(TotalKey, 0, 0, CrossAdsInfo::MaxEntries);
    for (int i = 0; i < total; ++i)
        if (std::optional<CrossAdsInfo> info = ReadRecord(i);
            info && (showsStills || FileExists(CacheFile(info->id))))
            games.emplace_back(i, *info);
    return games;
}

bool CrossAdsManager::PrepareRandomGame() {
    if (!videoPlayer || !objCrossAds) return false;
    if (showsStills) {
        std::vector<std::pair<int, CrossAdsInfo>> games = CachedGames();
        if (games.empty()) return false;
        input = games[engine::Random::Shared().Range(0, static_cast<int>(games.size()))].second;
        if (auto* image = objCrossAds->GetComponent<engine::Image>())
            image->SetSprite(engine::AssetPath{PosterPath});
        return true;
    }
    // Draws without putting back: a video that fails to open loses its file, its record and its
    // place in `games`, so the loop ends after at most as many tries as there were games. `input`
    // is set only on success, for Reveal and the tap to use.
    for (std::vector<std::pair<int, CrossAdsInfo>> games = CachedGames(); !games.empty();) {
        const int pick = engine::Random::Shared().Range(0, static_cast<int>(games.size()));
        const auto [index, info] = games[pick];
        // A video the player already has open is kept and not opened a second time.
        if (videoPlayer->File() == CacheFile(info.id) || videoPlayer->Open(CacheFile(info.id))) {
            input = info;
            if (auto* image = objCrossAds->GetComponent<engine::Image>())
                image->SetSprite(videoPlayer->GetSprite());
            return true;
        }
        engine::LogWarning("Cross promotion video " + CacheFile(info.id).string() +
                           " does not decode; deleted, to be downloaded again next run");
        RemoveFile(CacheFile(info.id));
        engine::Prefs::DeleteKey(RecordKey(index));
        games.erase(games.begin() + pick);
    }
    return false;
}

void CrossAdsManager::Reveal() {
    if (!viewFrame || !objCrossAds || !viewFrameCanvasGroup || !crossAdsFrame) return;
    objCrossAds->SetActive(true);
    objCrossAds->GetTransform().SetLocalScale(1.0f);
    viewFrame->SetActive(true);
    engine::TweenManager& tweens = engine::TweenManager::Of(GetScene());
    // Tweens from an earlier reveal may still be running on these two targets; left alive, they
    // would write scale and alpha against the new ones.
    tweens.KillTweensOf(&viewFrame->GetTransform());
    tweens.KillTweensOf(static_cast<engine::IAlpha*>(viewFrameCanvasGroup.Get()));
    tweens.Scale(viewFrame->GetTransform(), 1.0f, RevealTime)
        .SetEase(crossAdsFrame->curveIn)
        .SetUnscaled();
    tweens.Fade(*viewFrameCanvasGroup, 1.0f, RevealTime)
        .SetEase(engine::Ease::InQuad)
        .SetUnscaled();
    if (!showsStills) videoPlayer->Play();
    // Also replaces the offline notice that an earlier tap may have left in the label.
    if (textGameName) textGameName->SetText(input.gameName);
}

void CrossAdsManager::LoadLinkGame() {
    // Offline the page is not opened, and the notice stays in the label until the next Reveal
    // writes the game's name.
    if (!engine::HasNetworkConnection()) {
        if (textGameName) textGameName->SetText(OfflineText);
        return;
    }
    if (Bridge* bridge = Bridge::Instance()) bridge->OpenLink(input.gameUrl);
}

void CrossAdsManager::Update() {
    RunQueued(ExecuteOnMainThread);
}

void CrossAdsManager::OnDestroy() {
    // A transfer that ran on would have nobody to store its record, as its callback returns early
    // once the manager is gone.
    if (sdk::Services* hub = sdk::Services::Current())
        for (uint64_t id : downloads)
            hub->Http().Cancel(id);
    downloads.clear();
    SingletonServices<CrossAdsManager>::OnDestroy();
}
