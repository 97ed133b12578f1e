#pragma once
// The shared, read-only description of a skeleton, loaded from JSON.
//
// File format (every field but the names is optional; numbers are world units and degrees):
//   {
//     "bones": [{"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"}],
//         a parent is listed before its children; bones without a parent hang from the root
//     "slots": [{"name", "bone", "attachment", "color": "#RRGGBB" | "#RRGGBBAA"}],
//         in draw order, back to front; "attachment" is the one shown in the setup pose
//     "skins": [{"name", "show": {"<slot>": "<attachment>" | null}}],
//         "default" always exists; "show" is what the skin puts in those slots when applied
//     "attachments": [{"slot", "name", "skin", "sprite", "x", "y", "rotation", "width", "height"}],
//         a sprite placed on the slot's bone; "skin" (default "default") owns it, so the same
//         name can look different in each skin
//     "animations": [{
//       "name", "duration",  (default: the time of the last key or event)
//       "timelines": [{"bone" | "slot", "type": "rotate" | "translate" | "scale" | "color" |
//                      "attachment", "keys": [{"time", "angle" | "x", "y" | "color" |
//                      "attachment", "curve": "linear" | "stepped" | "ease-in" | "ease-out" |
//                      "ease-in-out" | [x1, y1, x2, y2]}]}],
//       "events": [{"name", "time", "int", "float", "string"}]
//     }]
//   }
// Loading checks everything and logs one line per problem, naming the file and the field, then
// skips the bad part (or uses the field's default). A file that cannot be read or parsed gives a
// skeleton with nothing in it.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/math/Color.h"

namespace engine {

struct SkeletonData {
    struct Bone {
        std::string Name;
        int Parent = -1;  // index of an earlier bone, or -1 for the root
        float X = 0.0f;
        float Y = 0.0f;
        float Rotation = 0.0f;  // degrees
        float ScaleX = 1.0f;
        float ScaleY = 1.0f;
        float Length = 0.0f;  // for tools and debug drawing only
    };

    struct Slot {
        std::string Name;
        int Bone = 0;
        std::string SetupAttachment;  // empty: nothing shown
        Color SetupColor;
    };

    struct Attachment {
        std::string Name;
        int Slot = 0;
        int Skin = 0;
        std::string Sprite;  // resource path of an SVG sprite, e.g. "Sprites/Stickman/head"
        float X = 0.0f;      // offset from the bone, in the bone's frame
        float Y = 0.0f;
        float Rotation = 0.0f;
        float Width = 1.0f;
        float Height = 1.0f;
    };

    struct Skin {
        std::string Name;
        // Slot index → attachment name put in that slot when the skin is applied ("" hides it).
        std::vector<std::pair<int, std::string>> Shows;
    };

    static constexpr int kDefaultSkin = 0;

    std::string Name;  // the file it came from, for log lines
    std::vector<Bone> Bones;
    std::vector<Slot> Slots;
    std::vector<Skin> Skins = {Skin{.Name = "default"}};  // Skins[kDefaultSkin]
    std::vector<Attachment> Attachments;
    std::vector<Animation> Animations;

    // -1 / nullptr when absent.
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    int FindSkin(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;
    const Attachment* FindAttachment(int skin, int slot, std::string_view name) const;

    // Never null; logs and returns an empty skeleton on failure.
    static std::shared_ptr<const SkeletonData> Load(const std::filesystem::path& file);
    // `fileName` only names the source in log lines.
    static std::shared_ptr<const SkeletonData> Parse(std::string_view json,
                                                     std::string_view fileName);
};

}  // namespace engine
