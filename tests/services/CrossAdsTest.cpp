// Cross promotion end to end over a loopback server: the list, the cache and its records across
// runs, broken downloads, showing in a screen's container and the tap.

#include <filesystem>

#include "engine/log/Log.h"
#include "engine/net/NetworkStatus.h"
#include "engine/net/OpenURL.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "services/Bridge.h"
#include "services/CrossAds.h"
#include "services/CrossAdsFrame.h"
#include "services/CrossAdsManager.h"
#include "tests/net/NetTestSupport.h"
#include "tests/net/TestHttpServer.h"
#include "tests/services/ServicesScene.h"
#include "tests/support/TestSupport.h"

namespace {

// A video that decodes: the one the dev server hands out.
std::string SampleVideo() {
    return testsupport::ReadFile(testsupport::SourceDir() / "scripts/dev-services/game1.mp4");
}

// Each path stands for one way a download can go; any path not listed answers 404.
nettest::TestResponse Route(const std::string& path) {
    if (path == "/a.mp4" || path == "/b.mp4") return {.body = SampleVideo()};
    // Arrives whole and without an error, so it gets into the cache and fails only when it is
    // decoded.
    if (path == "/garbage.mp4") return {.body = "this is not a video at all"};
    if (path == "/missing.mp4") return {.status = 404, .body = "not here"};
    // Promises 100000 bytes and sends 5, so the transfer ends short.
    if (path == "/cut.mp4") return {.body = "short", .contentLength = 100000};
    // At 4096 bytes this is well under the fixture's limit of 1 MiB; it is too large only where a
    // test lowers the limit to 1024.
    if (path == "/huge.mp4") return {.body = std::string(4096, 'x')};
    if (path == "/stalled.mp4") return {.isStalled = true};
    return {.status = 404};
}

}  // namespace

// Runs the cross-promotion manager against a loopback server, with a temporary data folder and
// cleared settings. Receive hands over a list and steps frames until the downloads end, which
// leaves videos in the folder and records in Prefs; ShowCrossAds then puts a cached game into a
// container. NextRun rebuilds the services but keeps both stores, and this is how the tests see
// what outlives a run. It also renews the manager pointer, so anything fetched through the old one
// must be fetched again.
class CrossAdsTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        engine::Prefs::DeleteAll();
        // Set before StartRun, since the manager created there works in this folder.
        CrossAdsManager::SetDataDir(dir.Path());
        StartRun();
    }
    void TearDown() override {
        // The connection override and the URL opener are global and would otherwise carry over
        // into the next test.
        engine::OverrideNetworkConnection(std::nullopt);
        engine::SetUrlOpener({});
        ServicesTest::TearDown();
        // Comes after the base TearDown, so the folder stays set while the services shut down.
        CrossAdsManager::SetDataDir({});
    }
    // A new run of the game on the same data folder and settings.
    void NextRun() {
        // Calls the base versions on purpose: this class's own SetUp would delete the settings
        // that a new run has to find.
        ServicesTest::TearDown();
        ServicesTest::SetUp();
        StartRun();
    }
    void StartRun() {
        manager = CrossAdsManager::Instance();
        // The limits belong to the manager object, so they are set again for each run. Half a
        // second keeps the stalled download from holding up the test.
        manager->maxVideoBytes = 1024 * 1024;
        manager->downloadSeconds = 0.5;
        Frame();
    }
    // "id-address-store-name" entries for the server's paths.
    std::string Entry(int id, const std::string& path, const std::string& name = "Dash") const {
        // Four fields joined by hyphens, so no field may contain one: the game's name can be "Bird
        // Dash" but not "Bird-Dash".
        return std::to_string(id) + "-" + server.Url(path) + "-https://store.example.com/" +
               std::to_string(id) + "-" + name;
    }
    // Builds the list and waits for its downloads.
    void Receive(const std::string& list) {
        manager->InitCrossAds(list);
        Frame();
        // Also ends at once when the list started no download. A failed ASSERT leaves only this
        // helper; the calling test goes on.
        ASSERT_TRUE(nettest::RunUntil(
            Hub().Http(), [&] { return manager->PendingDownloads() == 0; }, [&] { Frame(); }));
    }
    bool Cached(int id) const { return std::filesystem::exists(CrossAdsManager::CacheFile(id)); }
    static std::string Record(int index) {
        return engine::Prefs::GetString(CrossAdsManager::RecordKey(index));
    }
    engine::RectTransform& Container(const char* name) {
        return *scene->CreateObject(name)->AddComponent<engine::RectTransform>();
    }

    testsupport::TempDir dir;
    nettest::TestHttpServer server{Route};
    CrossAdsManager* manager = nullptr;
};

TEST_F(CrossAdsTest, AGameIsDownloadedOnceAndCachedAcrossRuns) {
    Receive(Entry(5, "/a.mp4"));
    EXPECT_TRUE(Cached(5));
    EXPECT_EQ(engine::Prefs::GetInt(CrossAdsManager::TotalKey), 1);
    // The whole text is compared, so the order and spelling of the keys are part of the stored
    // format.
    EXPECT_EQ(Record(0),
              "{\"id\":5,\"videoUrl\":\"" + server.Url("/a.mp4") +
                  "\",\"gameUrl\":\"https://store.example.com/5\",\"gameName\":\"Dash\"}");
    const int requests = server.RequestCount();
    NextRun();
    Receive(Entry(5, "/a.mp4"));
    EXPECT_EQ(server.RequestCount(), requests) << "the cached file is used";
    NextRun();
    // The new list has id 6 where id 5 was. Record 0 is overwritten, but the video of id 5 is not
    // removed.
    Receive(Entry(6, "/b.mp4"));
    EXPECT_TRUE(Cached(6));
    EXPECT_TRUE(Cached(5)) << "the file of the replaced id stays";
    EXPECT_NE(Record(0).find("\"id\":6"), std::string::npos);
}

TEST_F(CrossAdsTest, AMalformedListStoresAndDownloadsNothing) {
    const std::string good = Entry(5, "/a.mp4");
    // In turn: an empty entry at the end, an empty one at the start, an id that is no number,
    // three fields, five fields, a negative id whose minus sign reads as a separator, and a good
    // entry followed by a bad one. The last shows that one bad entry refuses the whole list.
    for (const std::string& list : std::vector<std::string>{
             good + ";", ";" + good, "x-" + server.Url("/a.mp4") + "-s-n", "5-a-b", good + "-extra",
             "-1-" + server.Url("/a.mp4") + "-s-n", good + ";7"}) {
        SCOPED_TRACE(list);
        engine::LogCapture log;
        Receive(list);
        // The server is shared by all rounds, so zero here covers the earlier lists too.
        EXPECT_EQ(server.RequestCount(), 0);
        EXPECT_FALSE(engine::Prefs::HasKey(CrossAdsManager::TotalKey));
        EXPECT_TRUE(manager->listCrossAdsInfo.empty());
        EXPECT_TRUE(log.ContainsText("refused"));
    }
}

TEST_F(CrossAdsTest, ABrokenDownloadLeavesNoCacheAndIsTriedAgainNextRun) {
    for (const char* path : {"/missing.mp4", "/cut.mp4", "/stalled.mp4", "/huge.mp4"}) {
        SCOPED_TRACE(path);
        // Lowers the limit below the 4096 bytes the server sends for this path.
        if (std::string(path) == "/huge.mp4") manager->maxVideoBytes = 1024;
        engine::LogCapture log;
        Receive(Entry(9, path));
        EXPECT_FALSE(Cached(9));
        EXPECT_TRUE(Record(0).empty());
        EXPECT_TRUE(log.ContainsText("Download Error: "));
        // Any file at all in the folder is a failure, which covers partly written downloads as
        // well as finished ones.
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            ADD_FAILURE() << "left behind: " << entry.path();
        const int requests = server.RequestCount();
        NextRun();
        // NextRun made a new manager with the usual 1 MiB limit, so the lower one has to be set
        // again.
        if (std::string(path) == "/huge.mp4") manager->maxVideoBytes = 1024;
        Receive(Entry(9, path));
        EXPECT_EQ(server.RequestCount(), requests + 1) << "tried again";
        // Gives the next path a new manager, since each round uses the same id.
        NextRun();
    }
}

TEST_F(CrossAdsTest, OnlyWebAddressesAreFetched) {
    for (const char* address : {"file:///etc/passwd", "ftp://example.com/a.mp4"}) {
        // The entry has its four fields and a valid id, so only the kind of address can stop it.
        Receive(std::string("3-") + address + "-s-n");
        EXPECT_FALSE(Cached(3)) << address;
        EXPECT_TRUE(Record(0).empty()) << address;
    }
}

TEST_F(CrossAdsTest, ShowingRevealsACachedGameInTheContainerAfterTheDelay) {
    Receive(Entry(5, "/a.mp4", "Bird Dash"));
    engine::RectTransform& menu = Container("MainMenu/crossAds");
    Bridge::Instance()->ShowCrossAds(menu, 1.0f, 0.5f);
    engine::GameObject& view = manager->crossAdsFrame->GetGameObject();
    EXPECT_EQ(view.Parent(), &menu.GetGameObject());
    // The view is in the container at once; only its inner frame waits for the half second.
    EXPECT_FALSE(manager->viewFrame->ActiveSelf()) << "not before the delay";
    // Enough frames for the delay to pass and for the scale to stand at 1.
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_TRUE(manager->viewFrame->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(manager->viewFrame->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(manager->textGameName->GetText(), "Bird Dash");
    EXPECT_TRUE(manager->videoPlayer->IsPlaying());

    engine::RectTransform& win = Container("Win/crossAds");
    // The first container is not hidden beforehand: there is one view, and showing it elsewhere
    // takes it away.
    Bridge::Instance()->ShowCrossAds(win, 0.7f, 0.5f);
    EXPECT_EQ(view.Parent(), &win.GetGameObject()) << "the view moves to the second screen";
}

TEST_F(CrossAdsTest, AVideoThatDoesNotDecodeIsDeletedWithItsRecord) {
    Receive(Entry(4, "/garbage.mp4"));
    // The download itself succeeded; the content is first tried when the game is shown.
    ASSERT_TRUE(Cached(4));
    engine::LogCapture log;
    // With no delay the video is opened within this call, so the file and its record are gone
    // before any frame runs.
    Bridge::Instance()->ShowCrossAds(Container("slot"), 1.0f, 0.0f);
    EXPECT_FALSE(Cached(4));
    EXPECT_TRUE(Record(0).empty());
    EXPECT_TRUE(log.ContainsText("does not decode"));
    Frame();
    EXPECT_FALSE(manager->viewFrame->ActiveSelf()) << "nothing to show";
}

TEST_F(CrossAdsTest, ATapOpensTheGamesPageOrAsksForAConnection) {
    Receive(Entry(5, "/a.mp4"));
    Bridge::Instance()->ShowCrossAds(Container("slot"), 1.0f, 0.0f);
    Frame();
    std::vector<std::string> opened;
    engine::SetUrlOpener([&](std::string_view url) {
        opened.emplace_back(url);
        return true;
    });
    // The connection state is forced, so the result does not depend on the machine running the
    // test.
    engine::OverrideNetworkConnection(false);
    manager->crossAdsFrame->ClickCrossAds();
    // The message takes the place of the game's name, and the tap opens nothing.
    EXPECT_EQ(manager->textGameName->GetText(), CrossAdsManager::OfflineText);
    EXPECT_TRUE(opened.empty());
    engine::OverrideNetworkConnection(true);
    manager->crossAdsFrame->ClickCrossAds();
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example.com/5"});
}

TEST_F(CrossAdsTest, ADamagedRecordIsSaidAndShowsNothing) {
    engine::Prefs::SetInt(CrossAdsManager::TotalKey, 1);
    // Valid JSON with the wrong type: the id is text where a number is expected. It is written
    // after the manager was created, so the record has to be read when the game is shown.
    engine::Prefs::SetString(CrossAdsManager::RecordKey(0), "{\"id\":\"five\"}");
    engine::LogCapture log;
    Bridge::Instance()->ShowCrossAds(Container("slot"), 1.0f, 0.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't load Cross Ads Info"));
}

// Screens show and hide their slot object; the view follows the slot shown last.
TEST_F(CrossAdsTest, ASlotShownTakesTheViewAndOnlyTheSlotHoldingItHidesIt) {
    Receive(Entry(5, "/a.mp4"));
    auto slot = [&](const char* name) {
        engine::GameObject* object = scene->CreateObject(name);
        // Switched off before the components are added, so that a later SetActive(true) is what
        // shows the slot.
        object->SetActive(false);
        object->AddComponent<engine::RectTransform>();
        object->AddComponent<CrossAds>();
        return object;
    };
    engine::GameObject* menu = slot("MainMenu/crossAds");
    engine::GameObject* win = slot("Win/crossAds");
    engine::GameObject& view = manager->crossAdsFrame->GetGameObject();
    menu->SetActive(true);
    EXPECT_EQ(view.Parent(), menu);
    win->SetActive(true);
    EXPECT_EQ(view.Parent(), win);
    // The view has already moved to the other slot, so hiding this one must leave it alone.
    menu->SetActive(false);
    EXPECT_TRUE(view.ActiveSelf()) << "the main menu no longer holds it";
    win->SetActive(false);
    EXPECT_FALSE(view.ActiveSelf());
}

// Where video cannot be decoded (the browser), the frame still shows the game: its name over the
// poster, with nothing downloaded, and the tap opens its page.
TEST_F(CrossAdsTest, WithoutVideoTheFrameShowsThePosterAndTheNameAndTheTapOpensThePage) {
    // Set before the list arrives, because it decides whether the videos are fetched at all.
    manager->showsStills = true;
    Receive(Entry(5, "/a.mp4", "Bird Dash"));
    EXPECT_EQ(server.RequestCount(), 0) << "a video that cannot play is not fetched";
    EXPECT_FALSE(Cached(5));
    Bridge::Instance()->ShowCrossAds(Container("MainMenu/crossAds"), 1.0f, 0.0f);
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_TRUE(manager->viewFrame->ActiveInHierarchy());
    EXPECT_TRUE(manager->objCrossAds->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(manager->viewFrame->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(manager->textGameName->GetText(), "Bird Dash");
    auto* picture = manager->objCrossAds->GetComponent<engine::Image>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->SpritePath().path, CrossAdsManager::PosterPath);
    EXPECT_FALSE(picture->GetSprite().IsEmpty()) << "the poster is drawn";
    EXPECT_FALSE(manager->videoPlayer->IsPlaying());

    std::vector<std::string> opened;
    engine::SetUrlOpener([&](std::string_view url) {
        opened.emplace_back(url);
        return true;
    });
    engine::OverrideNetworkConnection(true);
    manager->crossAdsFrame->ClickCrossAds();
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example.com/5"});
}
