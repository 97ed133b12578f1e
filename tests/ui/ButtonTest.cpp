// Buttons and toggles driven through the real pointer path.

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/ui/UITestSupport.h"

namespace uitest {
namespace {

// Checks how buttons and toggles answer pointer input, by sending presses, moves and releases at
// screen positions and looking at what the listeners recorded. One fixture holds a single centred
// button and counts its clicks; the other builds toggles that append their changes to a shared
// list of strings, so order can be checked as well as number. Positions are pixels with y down,
// and (540, 960) is the centre of the screen.
constexpr Vec2 kInside{540, 960};
constexpr Vec2 kOutside{540, 1500};

class ButtonPress : public UIScene {
protected:
    ButtonPress() {
        object = MakeImage("button", nullptr, {.sizeDelta = {300, 120}});
        button = object->AddComponent<Button>();
        button->OnClick().AddListener([this] { ++clicks; });
        Idle();
    }
    GameObject* object = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

struct Gesture {
    const char* name;
    std::vector<std::pair<char, Vec2>> steps;  // 'd'own, 'm'ove, 'u'p, 't'ap in one frame
    int clicks;
};

// WithParamInterface rather than TestWithParam, since UIScene already brings in the test base
// class and a second copy would be ambiguous.
class ButtonGestures : public ButtonPress, public ::testing::WithParamInterface<Gesture> {};

TEST_P(ButtonGestures, ClickNeedsDownAndUpInside) {
    for (auto [kind, at] : GetParam().steps) {
        switch (kind) {
            case 'd':
                Down(at);
                break;
            case 'm':
                MoveTo(at);
                break;
            case 'u':
                Up(at);
                break;
            // Press and release both arrive before the single Tick, so no frame runs with the
            // button held; the click must come from the two edges alone.
            case 't': {
                pointer.BeginFrame();
                pointer.Press(at);
                pointer.Release(at);
                scene.Tick(kFrame);
                break;
            }
        }
    }
    EXPECT_EQ(clicks, GetParam().clicks);
    EXPECT_FALSE(button->IsPressed());
}

// A move that stays on the button, such as to (580, 980), keeps the click, while leaving it
// forfeits the click even if the pointer comes back. The names become test name suffixes, so they
// must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Gestures, ButtonGestures,
    ::testing::Values(
        Gesture{"DownUpInside", {{'d', kInside}, {'u', kInside}}, 1},
        Gesture{"SmallWobbleInside",
                {{'d', kInside}, {'m', kInside + Vec2{40, 20}}, {'u', kInside}},
                1},
        Gesture{"PressAndReleaseInOneFrame", {{'t', kInside}}, 1},
        Gesture{"DragOffAndRelease", {{'d', kInside}, {'m', kOutside}, {'u', kOutside}}, 0},
        Gesture{
            "DragOffAndBack", {{'d', kInside}, {'m', kOutside}, {'m', kInside}, {'u', kInside}}, 0},
        Gesture{"DownOutsideUpInside", {{'d', kOutside}, {'m', kInside}, {'u', kInside}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonPress, PressedWhileHeldInsideOnly) {
    Down(kInside);
    EXPECT_TRUE(button->IsPressed());
    MoveTo(kOutside);
    EXPECT_FALSE(button->IsPressed());
    Up(kOutside);
}

TEST_F(ButtonPress, ANonInteractableButtonNeverClicksButStillTakesThePointer) {
    GameObject* behind = MakeImage("behind", nullptr, {.sizeDelta = {600, 600}});
    auto* behindButton = behind->AddComponent<Button>();
    int behindClicks = 0;
    behindButton->OnClick().AddListener([&] { ++behindClicks; });
    // Index 0 puts it before the button among the siblings, so the button stays on top where the
    // two overlap.
    behind->SetSiblingIndex(0);

    button->SetInteractable(false);
    Tap(kInside);
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);

    // The button's own flag is on again here, so only the group can be what blocks the press.
    auto* group = object->AddComponent<CanvasGroup>(CanvasGroupDef{.isInteractable = false});
    Down(kInside);
    EXPECT_FALSE(button->IsPressed());
    Up(kInside);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(behindClicks, 0);

    group->SetInteractable(true);
    Tap(kInside);
    EXPECT_EQ(clicks, 1);
    Tap({540, 960 + 250});  // the part of `behind` not covered
    EXPECT_EQ(behindClicks, 1);
}

TEST_F(ButtonPress, ListenersCanBeRemovedEvenWhileTheClickRuns) {
    int once = 0;
    int id = 0;
    // The lambda holds id by reference because AddListener returns the value only after the lambda
    // is made; by the first click it is set.
    id = button->OnClick().AddListener([&] {
        ++once;
        button->OnClick().RemoveListener(id);
    });
    Tap(kInside);
    Tap(kInside);
    EXPECT_EQ(once, 1);
    // The fixture's own listener hears both taps, so a removal during the call must not make it
    // miss one.
    EXPECT_EQ(clicks, 2);
    button->OnClick().RemoveAllListeners();
    Tap(kInside);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonPress, AScrollViewDragTakesThePressFromAButtonInsideIt) {
    GameObject* view = MakeImage("view", nullptr, {.sizeDelta = {600, 600}});
    GameObject* content = MakeRect("content", view, {.sizeDelta = {600, 2000}});
    auto* scroll = view->AddComponent<ScrollRect>(ScrollRectDef{.content = RectOf(content)});
    object->SetParent(content);
    RectOf(object)->SetAnchoredPosition({0, 0});
    Idle();

    Down(kInside);
    EXPECT_TRUE(button->IsPressed());
    MoveTo(kInside + Vec2{0, -20});  // the drag begins here
    EXPECT_FALSE(button->IsPressed());
    MoveTo(kInside + Vec2{0, -60});
    Up(kInside + Vec2{0, -60});
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(RectOf(content)->AnchoredPosition().y, 0);
    // Ends any motion left from the drag, so the centre read next still fits when the tap lands.
    scroll->StopMovement();

    Tap(button->GetGameObject().GetComponent<RectTransform>()->ScreenCenter());
    EXPECT_EQ(clicks, 1);
}

class ToggleClicks : public UIScene {
protected:
    Toggle* MakeToggle(const std::string& name, Vec2 position, ToggleDef def = {}) {
        GameObject* o =
            MakeImage(name, nullptr, {.sizeDelta = {100, 100}, .anchoredPosition = position});
        auto* t = o->AddComponent<Toggle>(def);
        // The name is copied into the lambda, which outlives this call. The listener is added once
        // the component exists, so only later changes are recorded.
        t->OnValueChanged().AddListener(
            [this, name](bool on) { changes.push_back(name + (on ? "+" : "-")); });
        return t;
    }
    static Vec2 ScreenOf(Toggle* t) {
        return t->GetGameObject().GetComponent<RectTransform>()->ScreenCenter();
    }
    std::vector<std::string> changes;
};

TEST_F(ToggleClicks, AClickFlipsTheValueAndShowsItsGraphic) {
    Toggle* toggle = MakeToggle("sound", {0, 0}, {.isOn = false});
    GameObject* check = MakeRect("check", &toggle->GetGameObject());
    toggle->SetGraphicObject(check);
    EXPECT_FALSE(check->ActiveSelf());
    Tap(ScreenOf(toggle));
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(check->ActiveSelf());
    Tap(ScreenOf(toggle));
    EXPECT_FALSE(toggle->IsOn());
    // Turns the toggle on without a third entry in the list, and gives the refused tap below a
    // value it could have flipped.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes, (std::vector<std::string>{"sound+", "sound-"}));
    toggle->SetInteractable(false);
    Tap(ScreenOf(toggle));
    EXPECT_TRUE(toggle->IsOn());
}

TEST_F(ToggleClicks, AGroupKeepsOneToggleOn) {
    GameObject* groupObject = MakeRect("tabs", nullptr);
    auto* group = groupObject->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("a", {-200, 0}, {.isOn = true, .group = group});
    Toggle* b = MakeToggle("b", {200, 0}, {.isOn = false, .group = group});
    Idle();
    Tap(ScreenOf(b));
    EXPECT_FALSE(a->IsOn());
    EXPECT_TRUE(b->IsOn());
    Tap(ScreenOf(b));  // the one that is on stays on
    EXPECT_TRUE(b->IsOn());
    EXPECT_EQ(group->ActiveToggle(), b);
    // The old toggle reports going off before the new one reports going on, and the second tap on
    // b adds nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"a-", "b+"}));

    group->SetSwitchOffAllowed(true);
    Tap(ScreenOf(b));
    EXPECT_FALSE(group->AnyTogglesOn());
}

}  // namespace
}  // namespace uitest
