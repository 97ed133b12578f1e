#pragma once
// The scene's UI: every frame it lays out the canvases for the screen size, ray casts the
// primary pointer, routes its press, drag and release to the UI handlers, tells the input layer
// whether the pointer is over the UI, and fills the frame's UI draw list when the frame is drawn.
//
//   Update       pointer routing (unless the host already called ProcessPointer this frame)
//   LateUpdate   layout, after every component has moved things
//   Draws/Draw   the draw list, once a frame and only for frames that are drawn (headless runs
//                draw only their screenshots)
//
// The ray cast finds the topmost raycast target under a point: highest canvas sorting order
// first, then the latest in hierarchy order. Inactive objects, disabled graphics, graphics that
// are not raycast targets and everything under a CanvasGroup that does not block raycasts are
// passed over. Presses and drags go to the first handler at or above the object hit (see
// IPointerHandler and IDragHandler); a drag begins once the pointer has moved DragThreshold
// pixels from where it went down.
//
// Installed by the host: scene.AddSystem(std::make_unique<UISystem>(scene)); canvases already
// switched on are found then, later ones list themselves.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rect.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

class Canvas;
class Component;
class GameObject;
class Graphic;
class PointerState;
class RenderDevice;
class Scene;
struct CameraView;

class UISystem final : public SceneSystem {
public:
    explicit UISystem(Scene& scene, Vec2 screenSize = {540.0f, 960.0f});
    ~UISystem() override;
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    // The running scene's UI system; null without one.
    static UISystem* Current();
    // Whether the primary pointer is over a UI element that takes it, from a ray cast at its
    // position now; false without a UI system.
    static bool IsPointerOverUI();

    Vec2 ScreenSize() const;
    void SetScreenSize(Vec2 pixels) { screenSize = pixels; }
    // Asked at every layout instead of the fixed size (the render device's frame size).
    void SetScreenSizeSource(std::function<Vec2()> source) { screenSizeSource = std::move(source); }
    // The game camera, for ScreenSpaceCamera canvases.
    void SetWorldCamera(std::function<CameraView()> camera);
    // The pointer the UI reads; null: the input layer's (Input::State()).
    void SetPointer(PointerState* state) { pointer = state; }
    float DragThreshold() const { return dragThreshold; }
    void SetDragThreshold(float pixels) { dragThreshold = pixels; }

    // Sizes and places every canvas and its rects for the current screen.
    void Layout();
    // Routes this frame's pointer events and sets the input layer's over-UI flag. The host may
    // call it after feeding the frame's pointer events and before the scene ticks, so that game
    // code already sees the flag in Update; otherwise the system runs it in its own Update.
    void ProcessPointer();

    // The topmost raycast target under a screen point (pixels, y down); null over nothing.
    Graphic* Raycast(Vec2 screen);
    bool IsOverUI(Vec2 screen) { return Raycast(screen) != nullptr; }

    // The on-screen centre, in pixels, of a UI object that is shown; nothing for an inactive
    // object or one without a RectTransform under a canvas.
    std::optional<Vec2> ScreenCenterOf(const GameObject& object);
    // The same for the object at a name path ("Win/btnNextLevel"), for scripted taps.
    std::optional<Vec2> ScreenPositionOf(std::string_view namePath);

    // This frame's UI items in screen space, built on first use after the frame's LateUpdate:
    // draw them over the world.
    const DrawList& Draws();
    void Draw(RenderDevice& device);
    // Lays out and refills the draw list now (tools, tests).
    void BuildDrawList();

    void Update(float dt, float unscaledDt) override;
    void LateUpdate() override;

    // Canvases list themselves while switched on; returns the canvas's switch-on sequence.
    uint64_t AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

private:
    struct Walker;
    struct Press {
        bool isDown = false;
        bool isDragging = false;
        bool isEligibleForClick = false;
        Vec2 pressPosition;
        Vec2 lastPosition;
        Ref<Component> pressTarget;
        Ref<Component> dragTarget;
    };

    PointerState& Pointer() const;
    std::vector<Canvas*> RootCanvases() const;
    // The ray cast on the layout as it stands.
    Graphic* RaycastNow(Vec2 screen);
    void PointerDown(Vec2 position);
    void PointerMove(Vec2 position);
    void PointerUp(Vec2 position);
    void CancelPress(Vec2 position);
    Component* PressHandlerAt(Vec2 position);

    Scene& scene;
    Vec2 screenSize;
    std::function<Vec2()> screenSizeSource;
    std::function<CameraView()> worldCamera;
    PointerState* pointer = nullptr;
    float dragThreshold = 10.0f;
    std::vector<Canvas*> canvases;
    uint64_t nextCanvasSequence = 1;
    Press press;
    bool isPointerProcessed = false;
    std::optional<Vec2> lastPointerPosition;  // where the pointer was last routed
    bool isDrawListStale = true;
    DrawList drawList;
};

}  // namespace engine
