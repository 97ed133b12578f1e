/*
 * Supplies one three-bone skeleton as inline JSON and a listener that writes an animation state's
 * notifications down as text. Tests parse their own copy of the data, hand it to a skeleton and a
 * state, attach the recorder to that state and compare what it collected with an expected list.
 * Rotation keys add to the setup pose: at 0.5 s "turn" has reached 40 of its 80 degrees, so the
 * arm stands at 90 + 40 = 130, the angle "hold" gives throughout.
 */
#pragma once
// A small skeleton whose numbers are easy to check by hand, and helpers shared by the tests.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"

namespace animtest {

// "arm" is at (1, 0) turned 90°, "hand" 2 along the arm. Times are powers of two so that
// steps add up exactly.
inline constexpr const char* kArmJson = R"({
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 1, "rotation": 90, "length": 2},
    {"name": "hand", "parent": "arm", "x": 2}
  ],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body", "color": "#FFFFFFCC"},
    {"name": "hand", "bone": "hand", "attachment": "fist"},
    {"name": "hat", "bone": "root"}
  ],
  "skins": [{"name": "red"}, {"name": "cap", "show": {"hat": "cap"}}],
  "attachments": [
    {"slot": "body", "name": "body", "sprite": "Sprites/body", "width": 2, "height": 3},
    {"slot": "body", "name": "body", "skin": "red", "sprite": "Sprites/body_red", "width": 2, "height": 3},
    {"slot": "hand", "name": "fist", "sprite": "Sprites/fist", "x": 0.5},
    {"slot": "hand", "name": "open", "sprite": "Sprites/open"},
    {"slot": "hat", "name": "cap", "skin": "cap", "sprite": "Sprites/cap"},
    {"slot": "hat", "name": "hat/7", "sprite": "Sprites/hat7"}
  ],
  "animations": [
    {"name": "turn", "duration": 1,
     "timelines": [{"bone": "arm", "type": "rotate", "keys": [{"time": 0, "angle": 0}, {"time": 1, "angle": 80}]}],
     "events": [{"name": "half", "time": 0.5, "int": 3, "float": 1.5, "string": "x"}]},
    {"name": "hold", "duration": 1,
     "timelines": [{"bone": "arm", "type": "rotate", "keys": [{"time": 0, "angle": 40}]}]},
    {"name": "lift", "duration": 0.5,
     "timelines": [{"bone": "hand", "type": "translate", "keys": [{"time": 0, "x": 0, "y": 1}]}]},
    {"name": "tint", "duration": 1,
     "timelines": [{"slot": "body", "type": "color", "keys": [{"time": 0, "color": "#FF000080"}]}]},
    {"name": "grab", "duration": 1,
     "timelines": [{"slot": "hand", "type": "attachment",
                    "keys": [{"time": 0, "attachment": "fist"}, {"time": 0.5, "attachment": "open"}]}]},
    {"name": "ping", "duration": 0.25, "events": [{"name": "ping", "time": 0}]}
  ]
})";

// Parses anew on each call, so no two callers share an object. The second argument is the name
// that log messages start with, as in "arm.json: no animation".
inline std::shared_ptr<const engine::SkeletonData> ArmData() {
    return engine::SkeletonData::Parse(kArmJson, "arm.json");
}

// Every notification as "kind:animation[:event]", in delivery order.
class Recorder {
public:
    // The callbacks capture this and are not removed again, so the recorder has to stay alive, at
    // the same address, for as long as the state can notify.
    explicit Recorder(engine::AnimationState& state) {
        state.AddListener({
            .OnStart = [this](engine::TrackEntry& e) { Add("start", e); },
            .OnComplete = [this](engine::TrackEntry& e) { Add("complete", e); },
            .OnEnd = [this](engine::TrackEntry& e) { Add("end", e); },
            .OnEvent = [this](engine::TrackEntry& e,
                              const engine::AnimationEvent& ev) { Add("event", e, ev.Name); },
        });
    }
    // Empties the list as it returns it, so each check covers just what happened since the
    // previous one.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

private:
    // An empty extra leaves out the last part together with its colon: "start:turn", but
    // "event:turn:half".
    void Add(const char* kind, engine::TrackEntry& e, const std::string& extra = "") {
        lines.push_back(std::string(kind) + ":" + e.AnimationName() +
                        (extra.empty() ? "" : ":" + extra));
    }
    std::vector<std::string> lines;
};

}  // namespace animtest
