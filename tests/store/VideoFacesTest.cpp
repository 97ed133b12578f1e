// Every video button of the real game scene wears a ButtonRewarded with both faces, so a new
// one without a loading face fails here instead of showing a dead badge to the player.
//
// A video button is a Button whose own subtree holds the video badge picture. The game keeps no
// list of them, and names differ from screen to screen ("iconVideo", "Video", "AdReady"), but
// every one of them wears that one sprite: it is what tells the player a press plays a video.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/levelflow/LevelFlowScene.h"
#include "ui/BaseUI.h"
#include "ui/ButtonRewarded.h"
#include "ui/UIController.h"

namespace {

const std::string kVideoBadge = "Sprites/UI/Video";

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.Name();
    for (const engine::GameObject* o = object.Parent(); o; o = o->Parent())
        path = o->Name() + "/" + path;
    return path;
}

bool IsVideoBadge(const engine::GameObject& object) {
    const auto* image = object.GetComponent<engine::Image>();
    return image && image->SpritePath().path == kVideoBadge;
}

// Walks `object`'s subtree, inactive parts too, without entering buttons nested in it: those
// are judged on their own.
void ForEachInButton(const engine::GameObject& object,
                     const std::function<void(const engine::GameObject&)>& visit) {
    visit(object);
    for (const engine::GameObject* child : object.Children())
        if (!child->GetComponent<engine::Button>()) ForEachInButton(*child, visit);
}

bool HoldsVideoBadge(const engine::GameObject& button) {
    bool found = false;
    ForEachInButton(button, [&](const engine::GameObject& o) { found = found || IsVideoBadge(o); });
    return found;
}

bool IsInside(const engine::GameObject* object, const engine::GameObject& root) {
    for (const engine::GameObject* o = object; o; o = o->Parent())
        if (o == &root) return true;
    return false;
}

// Whether anything of `object`'s subtree draws: a picture or a word.
bool Draws(const engine::GameObject& object) {
    bool found = false;
    ForEachInButton(object, [&](const engine::GameObject& o) {
        const auto* image = o.GetComponent<engine::Image>();
        const auto* text = o.GetComponent<engine::Text>();
        found = found || (image && !image->SpritePath().path.empty()) ||
                (text && !text->GetText().empty());
    });
    return found;
}

// What is wrong with `button`'s faces, or empty. The loading face draws something of its own that
// is not the badge; the ready face is either the authored availableObject showing the badge, or
// the badge the loading face sits in (the screen shows and hides that badge; the face covers it).
std::string FaceFault(const engine::GameObject& button) {
    const auto* rewarded = button.GetComponent<ButtonRewarded>();
    if (!rewarded) return "no ButtonRewarded";
    const engine::GameObject* loading = rewarded->unavailableObject;
    if (!loading || !IsInside(loading, button)) return "no loading face of its own";
    if (!Draws(*loading) || HoldsVideoBadge(*loading))
        return "the loading face shows no loading picture";
    if (const engine::GameObject* ready = rewarded->availableObject) {
        if (!IsInside(ready, button) || ready == loading) return "no ready face of its own";
        if (!HoldsVideoBadge(*ready)) return "the ready face shows no video badge";
        return "";
    }
    for (const engine::GameObject* o = loading->Parent(); o && o != button.Parent();
         o = o->Parent())
        if (IsVideoBadge(*o)) return "";
    return "no ready face: availableObject is unset and the loading face is in no video badge";
}

void CollectButtons(const engine::GameObject& object, std::vector<const engine::GameObject*>& out) {
    if (object.GetComponent<engine::Button>()) out.push_back(&object);
    for (const engine::GameObject* child : object.Children())
        CollectButtons(*child, out);
}

class VideoFacesTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        StartOnMainMenu();
    }
    std::vector<const engine::GameObject*> AllButtons() const {
        std::vector<const engine::GameObject*> out;
        for (const engine::GameObject* root : scene->Roots())
            CollectButtons(*root, out);
        return out;
    }
};

TEST_F(VideoFacesTest, EveryVideoButtonOnEveryScreenAndPopupHasBothFaces) {
    // The level list builds its rows when it opens; the rows' locked cells are video buttons.
    if (auto* select = UI().Find<BaseUI>("SelectLevel")) select->OnOpen();
    Run(1.0f);

    std::vector<std::string> videoButtons;
    for (const engine::GameObject* button : AllButtons()) {
        if (!HoldsVideoBadge(*button)) continue;
        videoButtons.push_back(PathOf(*button));
        EXPECT_EQ(FaceFault(*button), "") << PathOf(*button);
    }
    // The walk must reach each kind of place a video button lives, or it proves nothing.
    for (const char* expected :
         {"/MainMenu/Container/btnCoinRewardVideo", "/groupBottom/btnPower", "/groupBottom/btnHint",
          "/frameSuggestHelp/btnMagnetSuggest", "/Win/Container/btnExtraCoin", "/StorePopup/",
          "/ShopCoinPopup/", "/GiftPopup/", "/RoomPopup/", "/SpinPopup/",
          "/FlyItemPopup/Container/btnItem0", "/SuggestionPopup/Container/btnHint",
          "/UnlockRandomPopup/", "/DailyReward/", "/SelectLevel/"}) {
        const bool isFound = std::any_of(videoButtons.begin(), videoButtons.end(), [&](auto& p) {
            return p.find(expected) != std::string::npos;
        });
        EXPECT_TRUE(isFound) << "no video button found at " << expected;
    }
}

TEST_F(VideoFacesTest, EveryFaceHangsOnTheButtonItsPressRechecks) {
    // A ButtonRewarded off a Button never sees the press, so the face lags a spent video.
    for (const engine::GameObject* root : scene->Roots()) {
        std::vector<ButtonRewarded*> faces;
        root->GetComponentsInChildren(faces, true);
        for (const ButtonRewarded* face : faces)
            EXPECT_NE(face->GetGameObject().GetComponent<engine::Button>(), nullptr)
                << PathOf(face->GetGameObject());
    }
}

}  // namespace
