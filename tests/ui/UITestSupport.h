#pragma once
// A scene with a UI system, a pointer of its own and one overlay canvas, plus frame helpers that
// feed the pointer the way the host does (begin frame, events, tick).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/PointerState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace uitest {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;

inline void ExpectRectNear(const Rect& actual, const Rect& expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

class UIScene : public ::testing::Test {
protected:
    // One canvas unit per pixel unless a test adds a scaler.
    explicit UIScene(Vec2 screen = {1080, 1920}) {
        ui = scene.AddSystem(std::make_unique<UISystem>(scene, screen));
        ui->SetPointer(&pointer);
        canvasObject = scene.CreateObject("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvas = canvasObject->AddComponent<Canvas>();
    }

    GameObject* MakeRect(const std::string& name, GameObject* parent, RectTransformDef def = {}) {
        GameObject* object = scene.CreateObject(name, parent ? parent : canvasObject);
        object->AddComponent<RectTransform>(def);
        return object;
    }
    GameObject* MakeImage(const std::string& name, GameObject* parent, RectTransformDef def = {},
                          ImageDef image = {}) {
        GameObject* object = MakeRect(name, parent, def);
        object->AddComponent<Image>(image);
        return object;
    }
    static RectTransform* RectOf(GameObject* object) {
        return object->GetComponent<RectTransform>();
    }

    void Idle(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            pointer.BeginFrame();
            scene.Tick(kFrame);
        }
    }
    void Down(Vec2 at) {
        pointer.BeginFrame();
        pointer.Press(at);
        scene.Tick(kFrame);
    }
    void MoveTo(Vec2 at) {
        pointer.BeginFrame();
        pointer.Move(at);
        scene.Tick(kFrame);
    }
    void Up(Vec2 at) {
        pointer.BeginFrame();
        pointer.Release(at);
        scene.Tick(kFrame);
    }
    void Tap(Vec2 at) {
        Down(at);
        Up(at);
    }
    // Down at `from`, `steps` frames of moves to `to`, up at `to`.
    void Drag(Vec2 from, Vec2 to, int steps) {
        Down(from);
        for (int i = 1; i <= steps; ++i)
            MoveTo(Vec2::Lerp(from, to, float(i) / float(steps)));
        Up(to);
    }

    Scene scene;
    PointerState pointer;
    UISystem* ui = nullptr;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace uitest
