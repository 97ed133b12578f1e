/*
 * Records live objects and components by address in debug builds and reports the leftovers at
 * process end. Constructors add entries through TrackLive and destructors erase them through
 * UntrackLive; an exit hook then counts what remains, prints it via Describe and ends the process.
 * With NDEBUG defined, Count and Describe give empty results.
 */
#include "engine/scene/LiveObjects.h"

#ifndef NDEBUG

#include <cxxabi.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

struct Entry {
    // Gives creation order, which the hash map does not keep.
    uint64_t serial;
    const GameObject* object;  // one of the two is set
    const Component* component;
};

struct Registry {
    uint64_t nextSerial = 1;
    std::unordered_map<const void*, Entry> live;
};

// Never destroyed, so objects that go in static destructors still find it.
Registry& Live() {
    static Registry& registry = *new Registry;
    return registry;
}

// typeid sees the dynamic type because Component is polymorphic. The demangler's buffer comes from
// malloc, hence std::free; if demangling fails, the mangled name is returned.
std::string TypeName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? name.get() : mangled;
}

std::vector<Entry> Oldest() {
    std::vector<Entry> entries;
    for (const auto& [address, entry] : Live().live)
        entries.push_back(entry);
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.serial < b.serial; });
    return entries;
}

// Runs after the C++ static destructors: whatever is alive now was never destroyed.
[[gnu::destructor]] void CheckNothingLeftAlive() {
    const size_t count = liveobjects::Count();
    if (count == 0) return;
    LogError(std::to_string(count) + " scene objects were never destroyed:");
    const std::vector<std::string> lines = liveobjects::Describe();
    constexpr size_t kShown = 20;
    // With 25 lines, 20 are printed and then "and 5 more". There can be fewer lines than the
    // count, because an object's components share its line.
    for (size_t i = 0; i < std::min(lines.size(), kShown); ++i)
        LogError("  " + lines[i]);
    if (lines.size() > kShown) LogError("  and " + std::to_string(lines.size() - kShown) + " more");
    // _exit skips the stdio flush, so buffered log text has to go out first.
    std::fflush(nullptr);
    _exit(1);
}

}  // namespace

namespace detail {

void TrackLive(const GameObject* object) {
    Registry& r = Live();
    r.live[object] = {r.nextSerial++, object, nullptr};
}

// Runs inside the base constructor, before the derived part exists, so only the address is kept
// and the type name is read later.
void TrackLive(const Component* component) {
    Registry& r = Live();
    r.live[component] = {r.nextSerial++, nullptr, component};
}

void UntrackLive(const void* objectOrComponent) {
    Live().live.erase(objectOrComponent);
}

}  // namespace detail

namespace liveobjects {

size_t Count() {
    return Live().live.size();
}

std::vector<std::string> Describe() {
    const std::vector<Entry> entries = Oldest();
    std::unordered_set<const Component*> attached;
    std::vector<std::string> lines;
    for (const Entry& e : entries) {
        if (!e.object) continue;
        std::string line = "GameObject \"" + e.object->Path() + "\"";
        const char* separator = " with ";
        for (const Component* c : e.object->Components()) {
            attached.insert(c);
            line += separator + TypeName(*c);
            separator = ", ";
        }
        lines.push_back(line);
    }
    // Second pass: components that no object listed above, including those already marked for
    // removal.
    for (const Entry& e : entries)
        if (e.component && !attached.contains(e.component))
            lines.push_back(TypeName(*e.component) + " on no object");
    return lines;
}

}  // namespace liveobjects
}  // namespace engine

#else

namespace engine::liveobjects {

size_t Count() {
    return 0;
}

std::vector<std::string> Describe() {
    return {};
}

}  // namespace engine::liveobjects

#endif
