// UI components authored in prefabs.

#include "engine/assets/Prefab.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRegistration.h"
#include "tests/ui/UITestSupport.h"

namespace uitest {
namespace {

// Two forms of reference appear here: the toggle's graphic names an object by its id, as "#check",
// while the list's content is a path that starts below the root, as "list/items". Renaming either
// object means changing its reference too.
constexpr const char* kScreen = R"({
  "root": {
    "name": "Win", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
      {"type": "CanvasGroup", "fields": {"alpha": 0.5, "isInteractable": false}}
    ],
    "children": [
      {"name": "btnNextLevel", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
                                             "sizeDelta": [300, 120], "anchoredPosition": [0, 200]}},
        {"type": "Image", "fields": {"color": "#FF000080", "type": "Filled",
                                     "fillMethod": "Radial360", "fillAmount": 0.3}},
        {"type": "Button", "fields": {"isInteractable": true}}
      ]},
      {"name": "caption", "components": [
        {"type": "RectTransform"},
        {"type": "Text", "fields": {"text": "Level 3", "alignment": "UpperLeft", "isBold": true}}
      ]},
      {"name": "sound", "id": "sound", "components": [
        {"type": "RectTransform"}, {"type": "Toggle", "fields": {"isOn": false, "graphic": "#check"}}
      ], "children": [{"name": "check", "id": "check", "components": [{"type": "RectTransform"}]}]},
      {"name": "list", "components": [
        {"type": "RectTransform"},
        {"type": "ListView", "fields": {"spacing": 12, "isVertical": false, "content": "list/items"}}
      ], "children": [{"name": "items", "components": [{"type": "RectTransform"}]}]}
    ]
  }
})";

TEST_F(UIScene, ScreensLoadFromPrefabsWithTheirAuthoredFields) {
    // The component type names in the prefab text mean nothing until they are registered, so this
    // comes before the load. Both tests in the file call it, so it must stand being called again
    // in the same process.
    RegisterUIComponents();
    auto asset = Prefab::Parse("UI/Win", kScreen);
    ASSERT_NE(asset, nullptr);
    // Parenting to the fixture's canvas gives the stretched root a 1080x1920 area to fill and
    // makes "Win" the first step of the name path used below.
    GameObject* win = Prefab::Instantiate(asset, scene, canvasObject);
    ASSERT_NE(win, nullptr);
    Idle();

    EXPECT_FLOAT_EQ(win->GetComponent<CanvasGroup>()->GetAlpha(), 0.5f);
    GameObject* next = win->FindChild("btnNextLevel");
    auto* image = next->GetComponent<Image>();
    EXPECT_EQ(image->GetFillMethod(), FillMethod::Radial360);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.3f);
    // The last two hex digits of "#FF000080" are the alpha: 0x80 is 128, so about 0.502.
    EXPECT_NEAR(image->GetColor().a, 128 / 255.0f, 1e-3);
    // The group above makes the authored-interactable button inert.
    EXPECT_FALSE(next->GetComponent<Button>()->IsInteractable());
    // The same anchors and offset as a button built in code give the same place: 200 above the
    // bottom edge is 1920 - 200 = 1720. This shows that the rect fields reach the layout and not
    // just the component.
    std::optional<Vec2> at = ui->ScreenPositionOf("Win/btnNextLevel");
    ASSERT_TRUE(at.has_value());
    EXPECT_NEAR(at->y, 1720, 1e-3);

    auto* caption = win->FindChild("caption")->GetComponent<Text>();
    EXPECT_EQ(caption->GetText(), "Level 3");
    EXPECT_EQ(caption->Alignment(), TextAnchor::UpperLeft);
    EXPECT_TRUE(caption->IsBold());

    auto* toggle = win->FindChild("sound")->GetComponent<Toggle>();
    EXPECT_FALSE(toggle->IsOn());
    // Nothing in the text makes the check mark inactive. It is off because the toggle loads as off
    // and switches its graphic's object to match, which also proves that the id was resolved.
    EXPECT_FALSE(win->FindByPath("sound/check")->ActiveSelf());

    auto* list = win->FindChild("list")->GetComponent<ListView>();
    EXPECT_EQ(list->Content(), win->FindByPath("list/items")->GetComponent<RectTransform>());
    // The text sets only isVertical, to false. The list must turn that into horizontal scrolling,
    // so the two directions are checked together.
    EXPECT_TRUE(list->IsHorizontal());
    EXPECT_FALSE(list->IsVertical());
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// Four values are out of range and each has its own replacement: font size -4 becomes the default,
// alpha 3 and fill amount 1.5 become 1, and fill origin 7 becomes 0. The rest of the prefab still
// loads.
TEST_F(UIScene, AuthoredValuesOutOfRangeAreLoggedAndReplaced) {
    RegisterUIComponents();
    // The capture has to exist before the prefab is loaded, or the errors raised on the way would
    // be missed.
    LogCapture log;
    auto asset = Prefab::Parse("UI/Bad", R"({"root": {"name": "Bad", "components": [
        {"type": "RectTransform"},
        {"type": "Text", "fields": {"fontSize": -4}},
        {"type": "CanvasGroup", "fields": {"alpha": 3}}
      ], "children": [{"name": "bar", "components": [
        {"type": "RectTransform"}, {"type": "Image", "fields": {"fillAmount": 1.5, "fillOrigin": 7}}
      ]}]}})");
    GameObject* bad = Prefab::Instantiate(asset, scene, canvasObject);
    ASSERT_NE(bad, nullptr);
    EXPECT_FLOAT_EQ(bad->GetComponent<Text>()->FontSize(), TextDef{}.fontSize);
    EXPECT_FLOAT_EQ(bad->GetComponent<CanvasGroup>()->GetAlpha(), 1.0f);
    auto* image = bad->FindChild("bar")->GetComponent<Image>();
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
    EXPECT_EQ(image->FillOrigin(), 0);
    // The count is exact: one error for each bad value and none for anything else in the prefab.
    EXPECT_EQ(log.Count(LogLevel::Error), 4u);
    // The messages carry the object's path from the scene root, so the author can find the bad
    // field. The second check covers a nested object.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Canvas/Bad': fontSize"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Canvas/Bad/bar': fillOrigin"));
}

}  // namespace
}  // namespace uitest
