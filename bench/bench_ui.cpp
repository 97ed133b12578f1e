// One frame of the UI system — layout of every rect, the pointer's ray cast and the draw list —
// for a level-select-like screen (a recycling list of rows of cells, each an image with a
// number, a shadow and an icon) under a HUD of buttons with captions, against filling a draw
// list with the same items straight.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchRecorder.h"
#include "engine/input/PointerState.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/IListViewDataSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

using namespace engine;

namespace {

// At the 275 units RowSource reports for each row, 27 rows sum to 7425, about three times the 2340
// height given to UISystem, so the list has far more content than fits at once.
constexpr int kRows = 27;
constexpr int kCellsPerRow = 3;
constexpr int kButtons = 24;

// Returns the new object so that callers can chain further components onto it. Fields a caller
// omits from the braces keep RectTransformDef's own defaults.
GameObject* MakeRect(Scene& scene, const std::string& name, GameObject* parent,
                     RectTransformDef def) {
    GameObject* o = scene.CreateObject(name, parent);
    o->AddComponent<RectTransform>(def);
    return o;
}

class RowSource : public IListViewDataSource {
public:
    explicit RowSource(Scene& scene) : scene(scene) {}
    int GetItemCount(ListView&) override { return kRows; }
    float GetItemSize(ListView&, int) override { return 275; }
    // The row is created without a parent, and its cells hang below it. One row is 13 objects:
    // itself, plus a cell, number, shadow and icon for each of three cells.
    GameObject* MakeView(ListView&, int) override {
        GameObject* row = scene.CreateObject("row");
        row->AddComponent<RectTransform>();
        for (int c = 0; c < kCellsPerRow; ++c) {
            // Both anchors are the same point, the middle of the cell's third of the row: 1/6, 1/2
            // and 5/6. The 0.5f also keeps the division out of integer arithmetic.
            GameObject* cell = MakeRect(scene, "cell", row,
                                        {.anchorMin = {(c + 0.5f) / kCellsPerRow, 0.5f},
                                         .anchorMax = {(c + 0.5f) / kCellsPerRow, 0.5f},
                                         .sizeDelta = {240, 240}});
            cell->AddComponent<Image>(ImageDef{.cornerRadius = 24});
            cell->AddComponent<Button>();
            MakeRect(scene, "number", cell, {.anchorMax = {1, 1}, .sizeDelta = {}})
                ->AddComponent<Text>(TextDef{.text = "12", .fontSize = 90});
            // Writing {} is not the same as leaving a field out: it sets an empty value where an
            // omitted field would take the struct's default.
            MakeRect(scene, "shadow", cell, {.anchorMin = {}, .anchorMax = {1, 1}, .sizeDelta = {}})
                ->AddComponent<Image>(ImageDef{.color = {0, 0, 0, 0.4f}});
            MakeRect(scene, "iconVideo", cell, {.sizeDelta = {80, 60}})->AddComponent<Image>();
        }
        return row;
    }
    // MakeView ignores the index and builds identical rows, so a view reused for another row
    // already shows the right content.
    void BindView(ListView&, GameObject&, int) override {}

private:
    Scene& scene;
};

// The system is given the address of pointer and the list that of rows, so the fixture must stay
// in one place. scene is declared before rows because rows binds a reference to it.
struct UIFixture {
    UIFixture() : rows(scene) {
        ui = scene.AddSystem(std::make_unique<UISystem>(scene, Vec2{1080, 2340}));
        ui->SetPointer(&pointer);
        GameObject* root = scene.CreateObject("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        GameObject* list =
            MakeRect(scene, "list", root,
                     {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, -400}});
        list->AddComponent<Image>(ImageDef{.color = {1, 1, 1, 0}});
        list->AddComponent<ListView>()->SetDataSource(&rows);
        for (int i = 0; i < kButtons; ++i) {
            // i % 6 picks the column and the integer division i / 6 the row: button 8 has anchor x
            // 2.5 / 6 and y -160. The 24 buttons fill four rows, from -60 down to -360.
            GameObject* button = MakeRect(scene, "button", root,
                                          {.anchorMin = {(i % 6 + 0.5f) / 6, 1},
                                           .anchorMax = {(i % 6 + 0.5f) / 6, 1},
                                           .sizeDelta = {150, 90},
                                           .anchoredPosition = {0, -60.0f - 100.0f * (i / 6)}});
            button->AddComponent<Image>(ImageDef{.cornerRadius = 16});
            button->AddComponent<Button>();
            MakeRect(scene, "caption", button,
                     {.anchorMin = {}, .anchorMax = {1, 1}, .sizeDelta = {}})
                ->AddComponent<Text>(TextDef{.text = "Play", .fontSize = 40});
        }
        pointer.Move({540, 1200});
        // One tick runs before any timing, so work done only on the scene's first frame stays out
        // of the measured loops.
        scene.Tick(1.0f / 60);
    }
    Scene scene;
    PointerState pointer;
    RowSource rows;
    UISystem* ui = nullptr;
};

// Built on the first call and then shared, because the library may call a benchmark function
// several times while it settles on an iteration count.
UIFixture& Fixture() {
    static UIFixture fixture;
    return fixture;
}

void Frame(benchmark::State& state) {
    UIFixture& f = Fixture();
    for (auto _ : state) {
        // The UI system's steps are called directly instead of through Scene::Tick, so nothing
        // else in the scene is timed.
        f.ui->ProcessPointer();
        f.ui->LateUpdate();
        benchmark::DoNotOptimize(f.ui->Draws().Count());
    }
    state.counters["items"] = static_cast<double>(f.ui->Draws().Count());
}

// The same shapes and texts, placed from precomputed transforms.
void BareFill(benchmark::State& state) {
    UIFixture& f = Fixture();
    // Built here, outside the loop, so the benchmark has items to copy even when a filter leaves
    // Frame out.
    f.ui->BuildDrawList();
    const auto& data = f.ui->Draws().Data();
    std::vector<ShapeDraw> shapes = data.shapes;
    std::vector<TextDraw> texts = data.texts;
    DrawList list;
    for (auto _ : state) {
        // The same list serves every iteration; without the clear it would grow by the full set of
        // items each time.
        list.Clear();
        for (const ShapeDraw& s : shapes)
            list.Add(s);
        for (const TextDraw& t : texts)
            list.Add(t);
        benchmark::DoNotOptimize(list.Count());
    }
}

}  // namespace

BENCHMARK(Frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareFill)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    BenchRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    double frame = recorder.Get("Frame");  // microseconds, the benchmarks' unit
    double bare = recorder.Get("BareFill");
    std::printf("ui_items: %zu\n", Fixture().ui->Draws().Count());
    std::printf("ui_frame_us: %.2f\n", frame);
    std::printf("ui_bare_fill_us: %.2f\n", bare);
    // A bare time that is not positive prints 0.00 instead of dividing by zero.
    std::printf("ratio: %.2f\n", bare > 0 ? frame / bare : 0.0);
}
