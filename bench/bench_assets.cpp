// Prefab costs on a level-sized tree (1 + 50 parts + 150 pieces, each with a component):
// parsing and checking against bare nlohmann parsing of the same text, and instantiating from the
// cached asset against building the same tree by hand through the scene API. The ratio is
// instantiate over hand-built.

#include <benchmark/benchmark.h>

#include "bench/BenchRecorder.h"

#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// Register names these values as strings in this same order, so a value added, removed or moved
// here needs the same change in that list.
enum class PartKind { Rigid, Soft, Trigger };

// The leaf component, with one int to fill. It opts out of updates, as Part does, so neither adds
// per-frame work to the tick that RunBuild uses for cleanup.
class Piece : public Component {
public:
    int value = 0;
    bool WantsUpdates() const override { return false; }
};

// Has fields of several kinds (numbers, colour, enum, link to another component, list of points),
// so instantiating it exercises more than plain number copies. A field added here has to be added
// to LevelText, Register and BuildByHand as well, or the two trees being compared stop being
// equal.
class Part : public Component {
public:
    float mass = 1.0f;
    int order = 0;
    Color tint;
    PartKind kind = PartKind::Rigid;
    Part* next = nullptr;
    std::vector<Vec2> path;
    bool WantsUpdates() const override { return false; }
};

// With the root this makes 1 + 50 + 50 * 3 = 201 objects, 200 of them carrying a component.
constexpr int kParts = 50;
constexpr int kPieces = 3;

std::string LevelText() {
    nlohmann::json parts = nlohmann::json::array();
    for (int i = 0; i < kParts; ++i) {
        nlohmann::json pieces = nlohmann::json::array();
        // nlohmann turns a braced list into an object when every element is a pair that starts
        // with a string, and into an array otherwise. The extra braces around type and fields
        // therefore keep "components" an array holding one object, while {k, 0.5} becomes a
        // two-number array.
        for (int k = 0; k < kPieces; ++k)
            pieces.push_back({{"name", "Piece_" + std::to_string(k)},
                              {"position", {k, 0.5}},
                              {"components", {{{"type", "Piece"}, {"fields", {{"value", k}}}}}}});
        nlohmann::json fields = {{"mass", 1.5 + i},
                                 {"order", i},
                                 {"tint", "#FF8800"},
                                 {"kind", "Soft"},
                                 {"path", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}}};
        // Links each part to the id of the one after it, so part 0 holds "#p1" before p1 has
        // appeared in the text. Part 49 gets no link, because no p50 exists.
        if (i + 1 < kParts) fields["next"] = std::string("#p").append(std::to_string(i + 1));
        parts.push_back({{"name", std::string("Part_").append(std::to_string(i))},
                         {"id", std::string("p").append(std::to_string(i))},
                         {"position", {i, -i}},
                         {"rotation", 15},
                         {"components", {{{"type", "Part"}, {"fields", fields}}}},
                         {"children", pieces}});
    }
    return nlohmann::json{{"root", {{"name", "Level"}, {"children", parts}}}}.dump();
}

// Built on the first call and kept, so the parsing benchmarks and the instantiated asset all work
// from the same text.
const std::string& Text() {
    static const std::string text = LevelText();
    return text;
}

// The type and field names here must match the keys LevelText writes. main calls this before any
// benchmark parses a prefab.
void Register() {
    ComponentRegistry::Register<Piece>("Piece").Field("value", &Piece::value);
    ComponentRegistry::Register<Part>("Part")
        .Field("mass", &Part::mass)
        .Field("order", &Part::order)
        .Field("tint", &Part::tint)
        .Field("kind", &Part::kind, {"Rigid", "Soft", "Trigger"})
        .Field("next", &Part::next)
        .Field("path", &Part::path);
}

// Repeats by hand the names, positions, rotation and field values that LevelText writes. The ratio
// means something only while the two agree.
GameObject* BuildByHand(Scene& scene) {
    GameObject* root = scene.CreateObject("Level");
    // The tree is put together under an inactive root and switched on once at the end, when the
    // fields and links are already set.
    root->SetActive(false);
    std::vector<Part*> parts;
    for (int i = 0; i < kParts; ++i) {
        GameObject* o = scene.CreateObject("Part_" + std::to_string(i), root);
        o->GetTransform().SetLocalPosition(Vec2{float(i), float(-i)});
        o->GetTransform().SetLocalRotation(15);
        Part* part = o->AddComponent<Part>();
        part->mass = 1.5f + i;
        part->order = i;
        Color::FromHex("#FF8800", part->tint);
        part->kind = PartKind::Soft;
        part->path = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        parts.push_back(part);
        for (int k = 0; k < kPieces; ++k) {
            GameObject* p = scene.CreateObject("Piece_" + std::to_string(k), o);
            p->GetTransform().SetLocalPosition(Vec2{float(k), 0.5f});
            p->AddComponent<Piece>()->value = k;
        }
    }
    // Links need a second pass, since part i + 1 does not exist yet while part i is being built.
    // The last pair is 48 to 49, and part 49 keeps its null.
    for (int i = 0; i + 1 < kParts; ++i)
        parts[i]->next = parts[i + 1];
    root->SetActive(true);
    return root;
}

void JsonParse(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(Text()));
}

void PrefabParse(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Prefab::Parse("Bench/Level", Text()));
}

// Times only the build call. One scene serves all iterations, so without the cleanup each pass
// would leave another 201 objects behind and later passes would run in an ever larger scene.
template <class Build>
void RunBuild(benchmark::State& state, Build build) {
    Scene scene;
    for (auto _ : state) {
        GameObject* root = build(scene);
        state.PauseTiming();
        scene.Destroy(root);
        scene.Tick(0.0f);
        state.ResumeTiming();
    }
}

// The asset is parsed once, before the timed loop, so the figure holds no parsing cost.
void PrefabInstantiate(benchmark::State& state) {
    auto asset = Prefab::Parse("Bench/Level", Text());
    RunBuild(state, [&](Scene& scene) { return Prefab::Instantiate(asset, scene); });
}

void HandBuilt(benchmark::State& state) {
    RunBuild(state, BuildByHand);
}

}  // namespace

BENCHMARK(JsonParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(PrefabParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(PrefabInstantiate)->Unit(benchmark::kMicrosecond);
BENCHMARK(HandBuilt)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    Register();
    benchmark::Initialize(&argc, argv);
    BenchRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();

    // Results are looked up by benchmark name, which is the function name given to BENCHMARK, so
    // renaming a function means changing its string here.
    const double instantiate = recorder.Get("PrefabInstantiate");
    const double hand = recorder.Get("HandBuilt");
    std::printf("json_parse_us: %.1f\n", recorder.Get("JsonParse"));
    std::printf("prefab_parse_us: %.1f\n", recorder.Get("PrefabParse"));
    std::printf("prefab_instantiate_us: %.1f\n", instantiate);
    std::printf("hand_built_us: %.1f\n", hand);
    // Instantiating in 300 us against 200 us by hand prints 1.50. A baseline of zero prints 0.00
    // instead of dividing by it.
    std::printf("ratio: %.2f\n", hand > 0 ? instantiate / hand : 0.0);
    return 0;
}
