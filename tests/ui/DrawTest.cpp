// What the UI puts in the frame's draw list, and the pictures and fonts it loads.

#include <cstdlib>

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/detail/UIResources.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/UITestSupport.h"

namespace uitest {
namespace {

using engine::detail::DrawKind;

// Checks what the UI leaves in a frame's draw list and, at the end, the pixels that list produces.
// A test builds objects, calls Idle so that layout and drawing run, then reads the shapes, texts,
// sprites, meshes and clips back through Data. After an edit it calls Idle again before looking at
// the list. Two further fixtures build on this one: the first points the asset root at a temporary
// folder of sprites, and the second renders into a small offscreen frame.
class UIDraws : public UIScene {
protected:
    const detail::DrawListData& Data() { return ui->Draws().Data(); }
};

TEST_F(UIDraws, GraphicsDrawInHierarchyOrderWithTheirCanvasOrderAndGroupAlpha) {
    GameObject* panel = MakeImage("panel", nullptr, {.sizeDelta = {400, 400}},
                                  {.color = {1, 0, 0, 1}, .cornerRadius = 20});
    auto* label = MakeRect("label", panel, {.sizeDelta = {300, 80}})
                      ->AddComponent<Text>(TextDef{.text = "Level 12", .fontSize = 60});
    MakeImage("hidden", panel)->SetActive(false);
    auto* group = panel->AddComponent<CanvasGroup>(CanvasGroupDef{.alpha = 0.5f});
    canvas->SetSortingOrder(4);
    Idle();

    const auto& data = Data();
    ASSERT_EQ(data.entries.size(), 2u);
    EXPECT_EQ(data.entries[0].kind, DrawKind::Shape);
    EXPECT_EQ(data.entries[1].kind, DrawKind::Text);
    EXPECT_EQ(data.entries[0].order, 4);
    // The 400 by 400 panel centred on (540, 960) spans x 340 to 740 and y 760 to 1160. Its alpha
    // is its own 1 times the group's 0.5.
    const ShapeDraw& shape = data.shapes[0];
    EXPECT_EQ(shape.kind, ShapeKind::RoundedRect);
    EXPECT_EQ(shape.space, DrawSpace::Screen);
    EXPECT_FLOAT_EQ(shape.color.a, 0.5f);
    EXPECT_EQ(shape.transform.Apply({0, 0}), (Vec2{340, 760}));  // the rect's top-left pixel
    EXPECT_EQ(shape.transform.Apply(shape.size), (Vec2{740, 1160}));
    const TextDraw& text = data.texts[0];
    EXPECT_EQ(text.text, "Level 12");
    EXPECT_FLOAT_EQ(text.color.a, 0.5f);
    EXPECT_FLOAT_EQ(text.wrapWidth, 300);

    group->SetAlpha(0);
    label->SetText("");
    Idle();
    EXPECT_TRUE(ui->Draws().IsEmpty());
}

TEST_F(UIDraws, TextAlignsInsideItsRect) {
    auto* text =
        MakeRect("t", nullptr, {.sizeDelta = {400, 200}})
            ->AddComponent<Text>(TextDef{.text = "x", .alignment = TextAnchor::LowerRight});
    Idle();
    // The rect spans x 340 to 740 and y 860 to 1060. The transform's origin is the point the text
    // hangs from, so it moves to another corner with the alignment.
    const TextDraw& item = Data().texts[0];
    EXPECT_EQ(item.align, TextAlign::Right);
    EXPECT_EQ(item.pivot, (Vec2{1, 1}));
    EXPECT_EQ(item.transform.Apply({0, 0}), (Vec2{740, 1060}));  // bottom-right corner
    text->SetAlignment(TextAnchor::UpperLeft);
    Idle();
    EXPECT_EQ(Data().texts[0].transform.Apply({0, 0}), (Vec2{340, 860}));
}

TEST_F(UIDraws, FilledImagesShowTheirShare) {
    auto* image = MakeImage("bar", nullptr, {.sizeDelta = {400, 100}},
                            {.type = ImageType::Filled, .fillAmount = 0.25f})
                      ->GetComponent<Image>();
    Idle();
    // A quarter of 400 units is 100, starting at the left edge, x 340. Filling from the right
    // keeps that size and starts at 740 - 100 = 640.
    EXPECT_EQ(Data().shapes[0].size, (Vec2{100, 100}));
    EXPECT_EQ(Data().shapes[0].transform.Apply({0, 0}), (Vec2{340, 910}));

    image->SetFillOrigin(1);  // from the right
    Idle();
    EXPECT_EQ(Data().shapes[0].transform.Apply({0, 0}), (Vec2{640, 910}));

    image->SetFillMethod(FillMethod::Radial360);
    Idle();
    ASSERT_EQ(Data().meshes.size(), 1u);
    // A quarter pie: the centre, the start, one corner, the end; two triangles.
    EXPECT_EQ(Data().meshes[0].vertexCount, 4u);
    EXPECT_EQ(Data().meshes[0].indexCount, 6u);

    image->SetFillAmount(0);
    Idle();
    EXPECT_TRUE(ui->Draws().IsEmpty());
}

TEST_F(UIDraws, MasksClipWhatIsBelowThem) {
    GameObject* viewport = MakeRect("viewport", nullptr, {.sizeDelta = {200, 100}});
    viewport->AddComponent<RectMask2D>();
    MakeImage("inside", viewport, {.sizeDelta = {500, 500}});
    MakeImage("outside", nullptr);
    Idle();
    const auto& data = Data();
    ASSERT_EQ(data.shapes.size(), 2u);
    // Only the mask adds a clip, and shapes refer to it by index. The viewport has no graphic of
    // its own, so the two shapes are the images.
    ASSERT_EQ(data.clips.size(), 1u);
    EXPECT_EQ(data.clips[0], (Rect{440, 910, 200, 100}));
    EXPECT_EQ(data.shapes[0].clip, 0);
    EXPECT_EQ(data.shapes[1].clip, kNoClip);
}

class UISprites : public UIDraws {
protected:
    UISprites() {
        testsupport::WriteFile(dir / "UI" / "Box.svg",
                               "<svg xmlns='http://www.w3.org/2000/svg' width='120' height='80'>"
                               "<rect width='120' height='80' fill='#00ff00'/></svg>");
        Assets::SetRoot(dir.Path());
        // Drops what earlier tests loaded, so sprites are looked up again under the new root.
        detail::ClearUIResources();
    }
    // The resources are cleared while the folder object still exists, because dir is destroyed
    // only after this body has run.
    ~UISprites() override {
        detail::ClearUIResources();
        Assets::SetRoot({});
    }
    testsupport::TempDir dir;
};

TEST_F(UISprites, NativeSizeComesFromTheSprite) {
    GameObject* object =
        MakeImage("box", nullptr, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {}},
                  {.sprite = {"UI/Box"}});
    auto* image = object->GetComponent<Image>();
    EXPECT_EQ(image->NativeSize(), (Vec2{120, 80}));
    // This also collapses the stretched anchors to one point. With anchors from 0 to 1, a size
    // delta of 120 by 80 would be added to the canvas size and give 1200 by 2000.
    image->SetNativeSize();
    EXPECT_EQ(RectOf(object)->Size(), (Vec2{120, 80}));
    EXPECT_EQ(RectOf(object)->AnchorMax(), RectOf(object)->AnchorMin());
    Idle();
    ASSERT_EQ(Data().sprites.size(), 1u);
    EXPECT_EQ(Data().sprites[0].size, (Vec2{120, 80}));

    // Preserving the aspect fits the picture inside a square rect.
    RectOf(object)->SetSizeDelta({240, 240});
    // The width is the limit: 240 / 120 = 2 is less than 240 / 80 = 3, so the height becomes 80 *
    // 2 = 160.
    image->SetPreservingAspect(true);
    Idle();
    EXPECT_EQ(Data().sprites[0].size, (Vec2{240, 160}));
}

TEST_F(UISprites, AMissingSpriteIsLoggedOnceAndDrawsAPlainRect) {
    LogCapture log;
    MakeImage("icon", nullptr, {}, {.sprite = {"UI/Nowhere"}});
    MakeImage("icon2", nullptr, {}, {.sprite = {"UI/Nowhere"}});
    Idle(2);
    EXPECT_EQ(Data().shapes.size(), 2u);  // sprites load when the frame is first drawn
    Idle(1);
    EXPECT_EQ(Data().shapes.size(), 2u);
    // Two images ask for the same path over three frames, so the report must not repeat per image
    // or per frame.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Canvas/icon"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "UI/Nowhere"));
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// The draw list through the real renderer on a small offscreen frame: the UI's screen items
// land where the layout says, the right way up.
class UIPixels : public UISprites {
protected:
    UIPixels() {
        testsupport::WriteFile(dir / "UI" / "TopRed.svg",
                               "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'>"
                               "<rect width='40' height='20' fill='#ff0000'/>"
                               "<rect y='20' width='40' height='20' fill='#0000ff'/></svg>");
        // Without a scaler one canvas unit stays one pixel, and the size must match the render
        // device below for sampled pixels to agree with the layout.
        ui->SetScreenSize({100, 100});
        Idle();
    }
    // Build the scene and call Idle before this, so that the images are laid out and listed. The
    // pixels are read only once the frame has ended.
    PixelBuffer Render() {
        device.BeginFrame(kBlack);
        ui->Draw(device);
        device.EndFrame();
        return device.ReadPixels();
    }
    RenderDevice device{RenderDeviceDef{.width = 100, .height = 100}};
};

// Tolerates a difference of 8 in each colour channel and ignores alpha.
bool IsNear(Color32 c, Color32 want) {
    return std::abs(c.r - want.r) <= 8 && std::abs(c.g - want.g) <= 8 &&
           std::abs(c.b - want.b) <= 8;
}

TEST_F(UIPixels, ImagesLandWhereTheLayoutPutsThemTheRightWayUp) {
    MakeImage("bar", nullptr,
              {.anchorMin = {0, 1},
               .anchorMax = {0, 1},
               .pivot = {0, 1},
               .sizeDelta = {40, 20},
               .anchoredPosition = {10, -10}},
              {.color = {0, 1, 0, 1}});
    MakeImage("picture", nullptr,
              {.anchorMin = {1, 0},
               .anchorMax = {1, 0},
               .pivot = {1, 0},
               .sizeDelta = {40, 40},
               .anchoredPosition = {-10, 10}},
              {.sprite = {"UI/TopRed"}});
    Idle();
    PixelBuffer frame = Render();
    // The bar covers x 10 to 50 and y 10 to 30. Two samples sit just inside opposite corners, and
    // two lie 5 pixels beyond its right and bottom edges.
    EXPECT_TRUE(IsNear(frame.At(12, 12), {0, 255, 0, 255}));
    EXPECT_TRUE(IsNear(frame.At(48, 28), {0, 255, 0, 255}));
    EXPECT_TRUE(IsNear(frame.At(55, 15), {0, 0, 0, 255}));
    EXPECT_TRUE(IsNear(frame.At(12, 35), {0, 0, 0, 255}));
    // The picture's red top half is at the top of its rect (x 50..90, y 50..90).
    EXPECT_TRUE(IsNear(frame.At(70, 55), {255, 0, 0, 255}));
    // Red fills y 50 to 70 and blue 70 to 90, so an upside-down picture would swap these two
    // colours.
    EXPECT_TRUE(IsNear(frame.At(70, 85), {0, 0, 255, 255}));
}

}  // namespace
}  // namespace uitest
