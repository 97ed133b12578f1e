#pragma once
// A 200x200 offscreen frame seen by a camera of size 5 at the origin: 20 pixels per world unit,
// world (0, 0) at pixel (100, 100), y up. The assets live in a temporary root: solid squares
// and a two-coloured picture, and a one-slot skeleton.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scenerender/Camera.h"
#include "engine/scenerender/RenderRegistration.h"
#include "engine/scenerender/SkeletonDataCache.h"
#include "engine/scenerender/WorldRenderSystem.h"
#include "tests/support/TestSupport.h"

namespace engine {
inline void PrintTo(const Color32& c, std::ostream* os) {
    *os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace engine

namespace scenerendertest {

using namespace engine;

constexpr Color32 kBlue32{0, 0, 255, 255};
constexpr Color32 kRed32{255, 0, 0, 255};
constexpr Color32 kGreen32{0, 255, 0, 255};
constexpr Color32 kYellow32{255, 255, 0, 255};
constexpr Color32 kWhite32{255, 255, 255, 255};

inline bool Near(Color32 a, Color32 b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

inline std::string Square(const char* fill) {
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)") +
           R"(<rect width="100" height="100" fill=")" + fill + R"("/></svg>)";
}

// 2 x 1 units at 100 pixels per unit: red on the left, green on the right.
inline constexpr const char* kHalvesSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)"
    R"(<rect width="100" height="100" fill="#FF0000"/>)"
    R"(<rect x="100" width="100" height="100" fill="#00FF00"/></svg>)";

// 100 x 100 pixels, one colour per quarter: red, green on top; yellow, white below.
inline constexpr const char* kQuartersSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
    R"(<rect width="50" height="50" fill="#FF0000"/>)"
    R"(<rect x="50" width="50" height="50" fill="#00FF00"/>)"
    R"(<rect y="50" width="50" height="50" fill="#FFFF00"/>)"
    R"(<rect x="50" y="50" width="50" height="50" fill="#FFFFFF"/></svg>)";

// One green unit square whose centre sits half a unit above the root; "rise" lifts the root
// by 2 over one second.
inline constexpr const char* kBlockJson = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
  "skins": [{"name": "red"}],
  "attachments": [
    {"slot": "body", "name": "body", "sprite": "Sprites/Green", "y": 0.5, "width": 1, "height": 1},
    {"slot": "body", "name": "body", "skin": "red", "sprite": "Sprites/Red", "y": 0.5, "width": 1, "height": 1}
  ],
  "animations": [{"name": "rise", "duration": 1, "timelines": [
    {"bone": "root", "type": "translate", "keys": [{"time": 0, "y": 0}, {"time": 1, "y": 2}]}]}]
})";

class SceneRenderTest : public ::testing::Test {
protected:
    static constexpr int kSize = 200;

    SceneRenderTest() {
        testsupport::WriteFile(assets / "Sprites/Red.svg", Square("#FF0000"));
        testsupport::WriteFile(assets / "Sprites/Green.svg", Square("#00FF00"));
        testsupport::WriteFile(assets / "Sprites/Halves.svg", kHalvesSvg);
        testsupport::WriteFile(assets / "Sprites/Quarters.svg", kQuartersSvg);
        testsupport::WriteFile(assets / "Skeletons/Block.json", kBlockJson);
        Assets::SetRoot(assets.Path());
        ReleaseUnusedRenderAssets();
        SkeletonDataCache::Clear();
        RegisterRenderComponents();
        WorldRenderSystem::Of(scene).SetScreenSize({kSize, kSize});
    }
    ~SceneRenderTest() override {
        SkeletonDataCache::Clear();
        ReleaseUnusedRenderAssets();
        Assets::SetRoot({});
    }

    Camera* AddCamera(Vec2 position = {}, float size = 5.0f) {
        GameObject* object = scene.CreateObject("Main Camera");
        object->SetTag("MainCamera");
        object->GetTransform().SetPosition(Vec3{position, -10});
        return object->AddComponent<Camera>(
            CameraDef{.orthographicSize = size, .backgroundColor = {0, 0, 1, 1}});
    }

    GameObject* Object(const char* name, Vec2 position) {
        GameObject* object = scene.CreateObject(name);
        object->GetTransform().SetPosition(position);
        return object;
    }

    PixelBuffer Render() {
        device.BeginFrame();
        WorldRenderSystem::Of(scene).Draw(device);
        device.EndFrame();
        return device.ReadPixels();
    }

    // The pixel under a world point.
    static Color32 At(const PixelBuffer& px, Vec2 world) {
        return px.At(static_cast<int>(100 + world.x * 20), static_cast<int>(100 - world.y * 20));
    }

    testsupport::TempDir assets;
    Scene scene;
    RenderDevice device{RenderDeviceDef{.width = kSize, .height = kSize}};
};

}  // namespace scenerendertest
