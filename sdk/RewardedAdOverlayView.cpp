/*
 * Builds a hidden canvas for the rewarded ad once, then each frame copies the state of the active
 * overlay onto it. Taps go the other way: the button listeners look up the overlay and call Click
 * or Close on it, and the ad network acts on that in its own step. The view keeps no ad state, so
 * the canvas appears and disappears purely by whether an overlay exists.
 */
#include "sdk/RewardedAdOverlayView.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/RewardedAdOverlay.h"
#include "sdk/Services.h"

namespace sdk {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransformDef;
using engine::Vec2;

// Anchors on the parent's opposite corners with no extra size, so the rect fills its parent.
constexpr RectTransformDef Stretch{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}};

// Looked up afresh for each use and never stored, because the network destroys the overlay when
// the show ends. Null when there is no Services hub or no ad is up.
RewardedAdOverlay* Active() {
    Services* services = Services::Current();
    return services ? services->ActiveOverlay() : nullptr;
}

GameObject* MakeRect(engine::Scene& scene, const char* name, GameObject* parent,
                     RectTransformDef rect) {
    GameObject* object = scene.CreateObject(name, parent);
    object->AddComponent<engine::RectTransform>(rect);
    return object;
}

// Texts are no raycast targets, so a tap on a caption or label reaches the panel or button beneath
// it.
engine::Text* MakeText(engine::Scene& scene, const char* name, GameObject* parent,
                       RectTransformDef rect, float size) {
    return MakeRect(scene, name, parent, rect)
        ->AddComponent<engine::Text>(engine::TextDef{.fontSize = size, .isRaycastTarget = false});
}

}  // namespace

// The canvas is hidden at once; Update shows it when an ad comes up.
void RewardedAdOverlayView::Awake() {
    Build();
    root->SetActive(false);
}

// The canvas is a root object of its own, not a child of this component's object, so it has to be
// destroyed explicitly. The reference is empty if it has already gone.
void RewardedAdOverlayView::OnDestroy() {
    if (GameObject* r = root.Get()) GetScene().Destroy(r);
}

void RewardedAdOverlayView::Build() {
    engine::Scene& scene = GetScene();
    GameObject* canvas = scene.CreateObject("RewardedAdOverlay");
    canvas->SetPersistent(true);
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>(engine::CanvasDef{.sortingOrder = SortingOrder});
    canvas->AddComponent<engine::CanvasScaler>(engine::CanvasScalerDef{.matchWidthOrHeight = 0.5f});
    root = canvas;

    // Takes every tap that misses the buttons, so the game under the ad sees none.
    MakeRect(scene, "Backdrop", canvas, Stretch)
        ->AddComponent<engine::Image>(engine::ImageDef{.color = {0.02f, 0.02f, 0.05f, 0.94f}});

    GameObject* video = MakeRect(scene, "btnAdVideo", canvas, {.sizeDelta = {900, 1300}});
    video->AddComponent<engine::Image>(
        engine::ImageDef{.color = {0.16f, 0.22f, 0.42f, 1.0f}, .cornerRadius = 24});
    // The listener captures nothing, so it can't hold on to a view or overlay that has gone. A tap
    // with no ad up does nothing.
    video->AddComponent<engine::Button>()->OnClick().AddListener([] {
        if (RewardedAdOverlay* overlay = Active()) overlay->Click();
    });
    title = MakeText(scene, "Title", video,
                     {.anchorMin = {0, 1},
                      .anchorMax = {1, 1},
                      .pivot = {0.5f, 1},
                      .sizeDelta = {-80, 200},
                      .anchoredPosition = {0, -60}},
                     56);
    MakeText(scene, "Caption", video, {.sizeDelta = {760, 200}}, 44)
        ->SetText("Rewarded video\nTap to learn more");

    GameObject* bar = MakeRect(scene, "ProgressBack", video,
                               {.anchorMin = {0, 0},
                                .anchorMax = {1, 0},
                                .pivot = {0.5f, 0},
                                .sizeDelta = {-120, 24},
                                .anchoredPosition = {0, 80}});
    // Neither the bar nor its fill takes taps, so they leave the ad panel's click area whole.
    bar->AddComponent<engine::Image>(
        engine::ImageDef{.color = {1, 1, 1, 0.25f}, .isRaycastTarget = false, .cornerRadius = 12});
    // Starts empty; Show sets the fill from the share of the ad played.
    progress = MakeRect(scene, "Progress", bar, Stretch)
                   ->AddComponent<engine::Image>(engine::ImageDef{.color = {1.0f, 0.8f, 0.2f, 1.0f},
                                                                  .isRaycastTarget = false,
                                                                  .type = engine::ImageType::Filled,
                                                                  .fillAmount = 0.0f});

    countdown = MakeText(scene, "Countdown", canvas,
                         {.anchorMin = {0.5f, 0},
                          .anchorMax = {0.5f, 0},
                          .sizeDelta = {900, 120},
                          .anchoredPosition = {0, 140}},
                         52);

    GameObject* close = MakeRect(scene, "btnCloseAd", canvas,
                                 {.anchorMin = {1, 1},
                                  .anchorMax = {1, 1},
                                  .pivot = {1, 1},
                                  .sizeDelta = {140, 140},
                                  .anchoredPosition = {-40, -40}});
    // The corner radius is half of the 140 side, which makes the button round.
    close->AddComponent<engine::Image>(
        engine::ImageDef{.color = {1, 1, 1, 0.9f}, .cornerRadius = 70});
    // The overlay itself refuses a close that comes too early. An accepted one leaves the canvas
    // up until the network's next step removes the overlay.
    close->AddComponent<engine::Button>()->OnClick().AddListener([] {
        if (RewardedAdOverlay* overlay = Active()) overlay->Close();
    });
    MakeText(scene, "Label", close, Stretch, 72)->SetText("X");
    // Finds the label created just above, the only text under the button, so this must come after
    // it. The dark colour makes it readable on the near-white button.
    close->GetComponentInChildren<engine::Text>()->SetColor({0.1f, 0.1f, 0.1f, 1});
    closeButton = close;
}

// Polls instead of being notified, and switches the canvas only when its state has to change.
// Nothing is done once the canvas has been destroyed.
void RewardedAdOverlayView::Update() {
    GameObject* canvas = root.Get();
    if (!canvas) return;
    RewardedAdOverlay* overlay = Active();
    if (!overlay) {
        if (canvas->ActiveSelf()) canvas->SetActive(false);
        return;
    }
    if (!canvas->ActiveSelf()) canvas->SetActive(true);
    Show(*overlay);
}

void RewardedAdOverlayView::Show(RewardedAdOverlay& overlay) {
    if (engine::Text* t = title.Get()) t->SetText(overlay.Ad().networkName);
    if (engine::Image* bar = progress.Get())
        bar->SetFillAmount(static_cast<float>(overlay.Progress()));
    // Seconds are rounded up, so 4.2 s left reads as 5 and the count doesn't show 0 while time
    // remains. The tiny amount taken off absorbs rounding errors: 3.0000000004 reads as 3, not 4.
    if (engine::Text* t = countdown.Get())
        t->SetText(overlay.IsRewardEarned()
                       ? std::string("Reward earned!")
                       : "Reward in " + std::to_string(static_cast<int>(
                                            std::ceil(overlay.TimeLeft() - 1e-9))));
    // The button is hidden until the overlay allows closing, and is touched only when that
    // changes.
    if (GameObject* close = closeButton.Get(); close && close->ActiveSelf() != overlay.CanClose())
        close->SetActive(overlay.CanClose());
}

}  // namespace sdk
