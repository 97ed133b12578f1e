// Reading SkeletonData from JSON. Every problem is one warning naming the file and the field;
// the bad part is skipped or replaced by its default.

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/anim/SkeletonData.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

std::string Quote(std::string_view text) {
    // Appending rather than "\"" + text: GCC 12 warns falsely (-Wrestrict) on that at -O2.
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.append(1, '"').append(text).append(1, '"');
    return quoted;
}

// Builds the field paths used in log lines, e.g. "bones" and 2 give bones[2]. The number is the
// position in the file's list, which differs from the loaded index once an earlier entry has been
// skipped.
std::string Index(const std::string& path, size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

std::string FormatNumber(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Fills one SkeletonData from a parsed root object in a single Run. Names are turned into indices
// into the vectors loaded so far, and an entry is appended only after its checks pass, so a
// skipped entry leaves no gap and a later reference to it is treated as an unknown name. `out` is
// held by reference and must outlive the loader.
class Loader {
public:
    Loader(std::string_view fileName, SkeletonData& out) : file(fileName), data(out) {}

    // The order follows the references: slots name bones, attachments name slots and skins, and
    // setup attachments, shows and animations name attachments. That is why "skins" is read twice,
    // for the names before the attachments and for the shows after them.
    void Run(const Json& root) {
        if (const Json* bones = Array(root, "bones", "bones")) ReadBones(*bones);
        if (const Json* slots = Array(root, "slots", "slots")) ReadSlots(*slots);
        if (const Json* skins = Array(root, "skins", "skins")) ReadSkinNames(*skins);
        if (const Json* attachments = Array(root, "attachments", "attachments"))
            ReadAttachments(*attachments);
        CheckSetupAttachments();
        if (const Json* skins = Array(root, "skins", "skins")) ReadSkinShows(*skins);
        if (const Json* animations = Array(root, "animations", "animations"))
            ReadAnimations(*animations);
    }

private:
    void Problem(const std::string& field, const std::string& what) {
        LogWarning(file + ": " + field + " " + what);
    }

    // ---- Fields -------------------------------------------------------------------------

    const Json* Array(const Json& object, const char* key, const std::string& path) {
        auto it = object.find(key);
        if (it == object.end()) return nullptr;
        if (!it->is_array()) {
            Problem(path, "is not a list; ignored");
            return nullptr;
        }
        return &*it;
    }

    const Json* Element(const Json& list, size_t i, const std::string& path, const char* what) {
        const Json& item = list[i];
        if (!item.is_object()) {
            Problem(path, std::string("is not an object; ") + what + " skipped");
            return nullptr;
        }
        return &item;
    }

    // Null counts as a wrong type here, not as absent: "x": null logs a warning and gives the
    // fallback. Whole numbers are accepted as well as fractions.
    float Number(const Json& object, const char* key, float fallback, const std::string& path) {
        auto it = object.find(key);
        if (it == object.end()) return fallback;
        if (!it->is_number()) {
            Problem(path + "." + key, "is not a number; using " + FormatNumber(fallback));
            return fallback;
        }
        return it->get<float>();
    }

    // A present, non-empty text. When absent: false, logged only if `what` is given (then the
    // field is required and the thing it belongs to is skipped).
    bool Text(const Json& object, const char* key, const std::string& path, std::string& out,
              const char* what = nullptr) {
        auto it = object.find(key);
        if (it == object.end()) {
            if (what) Problem(path + "." + key, std::string("is missing; ") + what + " skipped");
            return false;
        }
        // A wrong type or "" is logged even for optional fields; `what` then decides only whether
        // the message says skipped or ignored. `out` keeps its old value on every false return,
        // which lets callers preset a default.
        if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
            Problem(path + "." + key, it->dump() + " is not a name; " +
                                          (what ? std::string(what) + " skipped" : "ignored"));
            return false;
        }
        out = it->get<std::string>();
        return true;
    }

    bool RequiredName(const Json& object, const std::string& path, const char* what,
                      std::string& out) {
        return Text(object, "name", path, out, what);
    }

    Color ColorField(const Json& object, const char* key, const std::string& path) {
        Color color = kWhite;
        auto it = object.find(key);
        if (it == object.end()) return color;
        if (!it->is_string() || !Color::FromHex(it->get_ref<const std::string&>().c_str(), color))
            Problem(path + "." + key, it->dump() + " is not #RRGGBB or #RRGGBBAA; using white");
        return color;
    }

    // ---- Bones, slots, skins, attachments -----------------------------------------------

    void ReadBones(const Json& list) {
        for (size_t i = 0; i < list.size(); ++i) {
            std::string path = Index("bones", i);
            const Json* item = Element(list, i, path, "bone");
            SkeletonData::Bone bone;
            if (!item || !RequiredName(*item, path, "bone", bone.Name)) continue;
            // Names must be unique because other entries refer to a bone by name, and FindBone
            // would only ever reach the first.
            if (data.FindBone(bone.Name) >= 0) {
                Problem(path + ".name", Quote(bone.Name) + " is used twice; bone skipped");
                continue;
            }
            std::string parent;
            if (item->contains("parent") && !(*item)["parent"].is_null()) {
                if (!Text(*item, "parent", path, parent, "bone")) continue;
                // Searches only the bones loaded so far, which enforces the parent-first order
                // that UpdateWorldTransforms needs and also refuses a bone that names itself.
                // Skipping cascades: if arm is skipped, a later hand with parent arm is skipped
                // too.
                bone.Parent = data.FindBone(parent);
                if (bone.Parent < 0) {
                    Problem(path + ".parent",
                            Quote(parent) + " is not an earlier bone; bone skipped");
                    continue;
                }
            }
            bone.X = Number(*item, "x", 0, path);
            bone.Y = Number(*item, "y", 0, path);
            bone.Rotation = Number(*item, "rotation", 0, path);
            bone.ScaleX = Number(*item, "scaleX", 1, path);
            bone.ScaleY = Number(*item, "scaleY", 1, path);
            bone.Length = Number(*item, "length", 0, path);
            data.Bones.push_back(std::move(bone));
        }
    }

    // A slot without a known bone is dropped, so Slot::Bone is a valid index when BuildDrawList
    // uses it. The order of the accepted entries becomes the draw order.
    void ReadSlots(const Json& list) {
        for (size_t i = 0; i < list.size(); ++i) {
            std::string path = Index("slots", i);
            const Json* item = Element(list, i, path, "slot");
            SkeletonData::Slot slot;
            if (!item || !RequiredName(*item, path, "slot", slot.Name)) continue;
            if (data.FindSlot(slot.Name) >= 0) {
                Problem(path + ".name", Quote(slot.Name) + " is used twice; slot skipped");
                continue;
            }
            std::string bone;
            if (!Text(*item, "bone", path, bone, "slot")) continue;
            slot.Bone = data.FindBone(bone);
            if (slot.Bone < 0) {
                Problem(path + ".bone", Quote(bone) + " is not a bone; slot skipped");
                continue;
            }
            // A wrong type is logged by Text and leaves the slot empty. Whether the name exists
            // can be checked only in CheckSetupAttachments, once the attachments are loaded.
            if (item->contains("attachment") && !(*item)["attachment"].is_null())
                Text(*item, "attachment", path, slot.SetupAttachment);
            slot.SetupColor = ColorField(*item, "color", path);
            data.Slots.push_back(std::move(slot));
            // Grows in step with data.Slots so that later warnings can name the file's entry: if
            // slots[0] is skipped, slots[1] becomes slot 0 and slotPaths[0] is "slots[1]".
            slotPaths.push_back(path);
        }
    }

    // Registers names only and remembers which list entry belongs to which skin, because the two
    // indices can differ. For a list of default, red, a bad entry and blue, the pairs are {1, 1},
    // {3, 2} and finally {0, 0}: red becomes skin 1 and blue skin 2.
    void ReadSkinNames(const Json& list) {
        for (size_t i = 0; i < list.size(); ++i) {
            std::string path = Index("skins", i);
            const Json* item = Element(list, i, path, "skin");
            std::string name;
            if (!item || !RequiredName(*item, path, "skin", name)) continue;
            // The default skin is already in Skins from its initializer, so listing it must
            // neither add it again nor count as a duplicate.
            if (name == "default") continue;
            if (data.FindSkin(name) >= 0) {
                Problem(path + ".name", Quote(name) + " is used twice; skin skipped");
                continue;
            }
            data.Skins.push_back({.Name = name});
            skinEntries.push_back({i, static_cast<int>(data.Skins.size() - 1)});
        }
        // "default" may be listed to give it shows of its own.
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].is_object() && list[i].value("name", Json()) == "default")
                skinEntries.push_back({i, SkeletonData::kDefaultSkin});
    }

    void ReadSkinShows(const Json& list) {
        for (auto [i, skin] : skinEntries) {
            std::string path = Index("skins", i) + ".show";
            auto it = list[i].find("show");
            if (it == list[i].end()) continue;
            if (!it->is_object()) {
                Problem(path, "is not an object of slot names; ignored");
                continue;
            }
            for (const auto& [slotName, value] : it->items()) {
                std::string field = path + "." + slotName;
                int slot = data.FindSlot(slotName);
                if (slot < 0) {
                    Problem(field, "is not a slot; skipped");
                    continue;
                }
                if (!value.is_null() && !value.is_string()) {
                    Problem(field, "is not an attachment name or null; skipped");
                    continue;
                }
                // Null and "" both become the empty name, which hides the slot and needs no
                // attachment to exist.
                std::string name = value.is_null() ? "" : value.get<std::string>();
                // The name must be defined for this slot by the skin itself or by the default
                // skin; one defined only by another skin is refused.
                if (!name.empty() && !data.FindAttachment(skin, slot, name) &&
                    !data.FindAttachment(SkeletonData::kDefaultSkin, slot, name)) {
                    Problem(field, Quote(name) + " is not an attachment of this skin; skipped");
                    continue;
                }
                data.Skins[skin].Shows.push_back({slot, name});
            }
        }
    }

    void ReadAttachments(const Json& list) {
        for (size_t i = 0; i < list.size(); ++i) {
            std::string path = Index("attachments", i);
            const Json* item = Element(list, i, path, "attachment");
            SkeletonData::Attachment a;
            if (!item || !RequiredName(*item, path, "attachment", a.Name)) continue;
            std::string slot;
            if (!Text(*item, "slot", path, slot, "attachment")) continue;
            a.Slot = data.FindSlot(slot);
            if (a.Slot < 0) {
                Problem(path + ".slot", Quote(slot) + " is not a slot; attachment skipped");
                continue;
            }
            std::string skin = "default";
            // Unlike a bone's parent, a null skin is not treated as absent: Text rejects it and
            // the attachment is skipped. Without the key, the preset name puts the attachment in
            // the default skin.
            if (item->contains("skin") && !Text(*item, "skin", path, skin, "attachment")) continue;
            a.Skin = data.FindSkin(skin);
            if (a.Skin < 0) {
                Problem(path + ".skin", Quote(skin) + " is not a listed skin; attachment skipped");
                continue;
            }
            if (!Text(*item, "sprite", path, a.Sprite, "attachment")) continue;
            // The same name may repeat across slots and skins, but skin, slot and name together
            // must be unique, since FindAttachment returns only the first match. A "hat" in slot
            // "head" may exist once in default and once in red.
            if (data.FindAttachment(a.Skin, a.Slot, a.Name)) {
                Problem(path + ".name", Quote(a.Name) + " is used twice in slot " + Quote(slot) +
                                            " of skin " + Quote(skin) + "; attachment skipped");
                continue;
            }
            a.X = Number(*item, "x", 0, path);
            a.Y = Number(*item, "y", 0, path);
            a.Rotation = Number(*item, "rotation", 0, path);
            a.Width = PositiveSize(*item, "width", path);
            a.Height = PositiveSize(*item, "height", path);
            data.Attachments.push_back(std::move(a));
        }
    }

    // A size of 0 or below gives 1 with a warning. An absent or non-numeric one has already become
    // 1 in Number and passes the test, so it is not logged here.
    float PositiveSize(const Json& item, const char* key, const std::string& path) {
        float size = Number(item, key, 1, path);
        if (size > 0) return size;
        Problem(path + "." + key, FormatNumber(size) + " is not above 0; using 1");
        return 1;
    }

    // Asks whether the name exists for the slot in any skin at all. Which skins will be in use is
    // not known while loading, so a name that resolves only once some skin is applied still has to
    // be accepted.
    bool AnySkinHas(int slot, const std::string& name) const {
        for (const auto& a : data.Attachments)
            if (a.Slot == slot && a.Name == name) return true;
        return false;
    }

    // Walks the loaded slots, not the JSON, so it relies on slotPaths holding one path per slot in
    // the same order. A name that no skin defines for the slot is cleared, which makes the slot a
    // plain empty one in the setup pose.
    void CheckSetupAttachments() {
        for (size_t i = 0; i < data.Slots.size(); ++i) {
            SkeletonData::Slot& slot = data.Slots[i];
            if (slot.SetupAttachment.empty() ||
                AnySkinHas(static_cast<int>(i), slot.SetupAttachment))
                continue;
            Problem(
                slotPaths[i] + ".attachment",
                Quote(slot.SetupAttachment) + " is not an attachment of this slot; shows nothing");
            slot.SetupAttachment.clear();
        }
    }

    // ---- Animations ---------------------------------------------------------------------

    void ReadAnimations(const Json& list) {
        for (size_t i = 0; i < list.size(); ++i) {
            std::string path = Index("animations", i);
            const Json* item = Element(list, i, path, "animation");
            Animation animation;
            if (!item || !RequiredName(*item, path, "animation", animation.Name)) continue;
            if (data.FindAnimation(animation.Name)) {
                Problem(path + ".name",
                        Quote(animation.Name) + " is used twice; animation skipped");
                continue;
            }
            // The name makes deeper paths readable, e.g.
            // animations[2](walk).timelines[0].keys[3].time.
            path += "(" + animation.Name + ")";
            ReadAnimation(*item, path, animation);
            // Problems inside an animation drop single timelines, keys or events; the animation
            // itself is added even if nothing is left in it.
            data.Animations.push_back(std::move(animation));
        }
    }

    // Reads timelines and events first and settles the duration last. `last` collects the latest
    // accepted time from both: with no duration given, a final key at 0.4 and an event at 0.9 give
    // 0.9. A given duration wins even when it is longer than that, and keys or events beyond it
    // are skipped.
    void ReadAnimation(const Json& item, const std::string& path, Animation& animation) {
        float duration = -1;  // unknown: taken from the keys
        if (item.contains("duration")) {
            duration = Number(item, "duration", -1, path);
            // A value that is not a number was already logged by Number, which returned -1, so the
            // second test avoids a second warning. A duration of 0 is valid and kept.
            if (duration < 0 && item["duration"].is_number()) {
                Problem(path + ".duration", "is below 0; using the last key's time");
                duration = -1;
            }
        }
        float last = 0;
        if (const Json* timelines = Array(item, "timelines", path + ".timelines")) {
            for (size_t t = 0; t < timelines->size(); ++t)
                ReadTimeline((*timelines)[t], Index(path + ".timelines", t), duration, animation,
                             last);
        }
        if (const Json* events = Array(item, "events", path + ".events")) {
            for (size_t e = 0; e < events->size(); ++e)
                ReadEvent((*events)[e], Index(path + ".events", e), duration, animation, last);
        }
        // Events may be listed in any order. The stable sort puts them in time order and keeps the
        // file's order for events at the same time.
        std::stable_sort(
            animation.Events.begin(), animation.Events.end(),
            [](const AnimationEvent& x, const AnimationEvent& y) { return x.Time < y.Time; });
        animation.Duration = duration >= 0 ? duration : last;
    }

    // The key's time, or a negative value when the key must be skipped.
    float KeyTime(const Json& key, const std::string& path, float previous, float duration) {
        auto it = key.find("time");
        // Negative times are refused, which leaves negative results free to mean that the key is
        // skipped.
        if (it == key.end() || !it->is_number() || it->get<float>() < 0) {
            Problem(path + ".time", it == key.end() ? "is missing; key skipped"
                                                    : "is not a time of 0 or more; key skipped");
            return -1;
        }
        float time = it->get<float>();
        // Times must rise strictly, so an equal time is refused too. Callers start `previous` at
        // -1, which lets a first key at 0 through.
        if (time <= previous) {
            Problem(path + ".time", FormatNumber(time) + " is not after the previous key (" +
                                        FormatNumber(previous) +
                                        "): keyframes out of order; key skipped");
            return -1;
        }
        // A negative duration means none is known, so there is no upper limit. A key exactly at
        // the duration is kept.
        if (duration >= 0 && time > duration) {
            Problem(path + ".time", FormatNumber(time) + " is after the duration " +
                                        FormatNumber(duration) + "; key skipped");
            return -1;
        }
        return time;
    }

    // Gives the easing stored with a key. A missing curve means linear, and one that is not
    // understood is logged and becomes linear too, so a bad curve never costs the key.
    AnimationCurve Curve(const Json& key, const std::string& path) {
        auto it = key.find("curve");
        if (it == key.end()) return {};
        if (it->is_string()) {
            const std::string& name = it->get_ref<const std::string&>();
            if (name == "linear") return {};
            if (name == "stepped") return {.Type = AnimationCurve::Kind::Stepped};
            if (name == "ease-in") return AnimationCurve::Bezier(0.42f, 0, 1, 1);
            if (name == "ease-out") return AnimationCurve::Bezier(0, 0, 0.58f, 1);
            if (name == "ease-in-out") return AnimationCurve::Bezier(0.42f, 0, 0.58f, 1);
        } else if (it->is_array() && it->size() == 4 &&
                   std::all_of(it->begin(), it->end(),
                               [](const Json& v) { return v.is_number(); })) {
            float p[4];
            for (int i = 0; i < 4; ++i)
                p[i] = (*it)[i].get<float>();
            // Only the x values are limited, since x stands for time and must not run backwards
            // along the curve; y may leave 0..1 to overshoot. [0.3, -0.5, 0.7, 1.5] is accepted,
            // [1.2, 0, 1, 1] is not.
            if (p[0] >= 0 && p[0] <= 1 && p[2] >= 0 && p[2] <= 1)
                return AnimationCurve::Bezier(p[0], p[1], p[2], p[3]);
        }
        Problem(path + ".curve", it->dump() +
                                     " is not linear, stepped, an ease name or [x1, y1, x2, y2] "
                                     "with x in 0..1; using linear");
        return {};
    }

    // Checks type, target and keys before building anything, then fills a timeline from the keys
    // that pass. Attachment timelines carry names instead of numbers, so they are handed to
    // ReadAttachmentKeys.
    void ReadTimeline(const Json& item, const std::string& path, float duration,
                      Animation& animation, float& last) {
        if (!item.is_object()) {
            Problem(path, "is not an object; timeline skipped");
            return;
        }
        std::string type;
        if (!Text(item, "type", path, type, "timeline")) return;
        bool isBone = type == "rotate" || type == "translate" || type == "scale";
        bool isSlot = type == "color" || type == "attachment";
        if (!isBone && !isSlot) {
            Problem(path + ".type", Quote(type) +
                                        " is not rotate, translate, scale, color or attachment; "
                                        "timeline skipped");
            return;
        }
        // The type decides whether the target is looked up among bones or slots, so a rotate
        // timeline that has only a "slot" field is skipped as missing its bone.
        const char* targetKey = isBone ? "bone" : "slot";
        std::string targetName;
        if (!Text(item, targetKey, path, targetName, "timeline")) return;
        int target = isBone ? data.FindBone(targetName) : data.FindSlot(targetName);
        if (target < 0) {
            Problem(path + "." + targetKey,
                    Quote(targetName) + " is not a " + targetKey + "; timeline skipped");
            return;
        }
        const Json* keys = Array(item, "keys", path + ".keys");
        if (!keys || keys->empty()) {
            // When "keys" is present but not a list, Array has already logged it, so neither
            // branch adds a message.
            if (!keys && !item.contains("keys"))
                Problem(path + ".keys", "is missing; timeline skipped");
            else if (keys)
                Problem(path + ".keys", "is empty; timeline skipped");
            return;
        }
        if (type == "attachment") {
            ReadAttachmentKeys(*keys, path + ".keys", target, duration, animation, last);
            return;
        }
        Animation::Timeline timeline;
        timeline.Target = target;
        timeline.Type = type == "rotate"      ? Animation::Property::Rotate
                        : type == "translate" ? Animation::Property::Translate
                        : type == "scale"     ? Animation::Property::Scale
                                              : Animation::Property::Color;
        float previous = -1;
        for (size_t k = 0; k < keys->size(); ++k) {
            std::string keyPath = Index(path + ".keys", k);
            const Json* key = Element(*keys, k, keyPath, "key");
            if (!key) continue;
            float time = KeyTime(*key, keyPath, previous, duration);
            if (time < 0) continue;
            Animation::Key out{.Time = time, .Curve = Curve(*key, keyPath)};
            // Components missing from a key get the property's neutral value, not the previous
            // key's: 0 for angle and offset, 1 for scale, white for colour. A scale key with only
            // "x": 2 gives (2, 1).
            switch (timeline.Type) {
                case Animation::Property::Rotate:
                    out.Values[0] = Number(*key, "angle", 0, keyPath);
                    break;
                case Animation::Property::Translate:
                    out.Values[0] = Number(*key, "x", 0, keyPath);
                    out.Values[1] = Number(*key, "y", 0, keyPath);
                    break;
                case Animation::Property::Scale:
                    out.Values[0] = Number(*key, "x", 1, keyPath);
                    out.Values[1] = Number(*key, "y", 1, keyPath);
                    break;
                case Animation::Property::Color: {
                    Color c = ColorField(*key, "color", keyPath);
                    out.Values[0] = c.r;
                    out.Values[1] = c.g;
                    out.Values[2] = c.b;
                    out.Values[3] = c.a;
                    break;
                }
            }
            // Moves only for accepted keys. Times 0, 0.5, 0.3, 0.4, 0.8 keep 0, 0.5 and 0.8,
            // because 0.3 and 0.4 are both compared with 0.5.
            previous = time;
            timeline.Keys.push_back(out);
        }
        // A timeline whose keys were all skipped is dropped, so a stored one has at least one key
        // and its times rise strictly.
        if (timeline.Keys.empty()) return;
        last = std::max(last, previous);
        animation.Timelines.push_back(std::move(timeline));
    }

    void ReadAttachmentKeys(const Json& keys, const std::string& path, int slot, float duration,
                            Animation& animation, float& last) {
        Animation::AttachmentTimeline timeline{.Slot = slot};
        float previous = -1;
        for (size_t k = 0; k < keys.size(); ++k) {
            std::string keyPath = Index(path, k);
            const Json* key = Element(keys, k, keyPath, "key");
            if (!key) continue;
            float time = KeyTime(*key, keyPath, previous, duration);
            if (time < 0) continue;
            auto it = key->find("attachment");
            // Leaving the field out is an error, while an explicit null is a valid key that hides
            // the slot.
            if (it == key->end() || !(it->is_null() || it->is_string())) {
                Problem(keyPath + ".attachment", "is not an attachment name or null; key skipped");
                continue;
            }
            std::string name = it->is_null() ? "" : it->get<std::string>();
            // Unlike an unknown name in a skin's "show", this one is logged but kept.
            // Skeleton::Resolve finds nothing for it, so the slot goes empty instead of holding
            // the earlier sprite.
            if (!name.empty() && !AnySkinHas(slot, name))
                Problem(keyPath + ".attachment", Quote(name) + " is not an attachment of slot " +
                                                     Quote(data.Slots[slot].Name) +
                                                     " in any skin; the slot will show nothing");
            // Set only after the attachment check, so a key refused for its attachment does not
            // block a later key at the same time.
            previous = time;
            timeline.Keys.push_back({time, std::move(name)});
        }
        if (timeline.Keys.empty()) return;
        last = std::max(last, previous);
        animation.AttachmentTimelines.push_back(std::move(timeline));
    }

    void ReadEvent(const Json& item, const std::string& path, float duration, Animation& animation,
                   float& last) {
        if (!item.is_object()) {
            Problem(path, "is not an object; event skipped");
            return;
        }
        AnimationEvent event;
        if (!RequiredName(item, path, "event", event.Name)) return;
        // Passing -1 as the previous time checks each event on its own, so events may share a time
        // or stand out of order.
        float time = KeyTime(item, path, -1, duration);
        if (time < 0) return;
        event.Time = time;
        if (auto it = item.find("int"); it != item.end()) {
            // 3.0 is refused, since the JSON library stores a number with a decimal point as
            // floating point; the event itself is still kept.
            if (it->is_number_integer())
                event.IntValue = it->get<int>();
            else
                Problem(path + ".int", "is not a whole number; using 0");
        }
        event.FloatValue = Number(item, "float", 0, path);
        if (auto it = item.find("string"); it != item.end()) {
            if (it->is_string())
                event.StringValue = it->get<std::string>();
            else
                Problem(path + ".string", "is not a text; using \"\"");
        }
        last = std::max(last, time);
        animation.Events.push_back(std::move(event));
    }

    std::string file;
    SkeletonData& data;
    std::vector<std::pair<size_t, int>> skinEntries;  // index in "skins" → skin index
    std::vector<std::string> slotPaths;               // field path of each loaded slot
};

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view json,
                                                        std::string_view fileName) {
    auto data = std::make_shared<SkeletonData>();
    data->Name = fileName;
    // The last argument turns exceptions off, so malformed text gives a discarded value to test
    // instead of a throw.
    Json root = Json::parse(json.begin(), json.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        LogError(std::string(fileName) + ": not a skeleton (" +
                 (root.is_discarded() ? "malformed JSON" : "the top level is not an object") +
                 "); using an empty skeleton");
        return data;
    }
    Loader(fileName, *data).Run(root);
    return data;
}

// An unreadable file yields data holding just its path as Name and the default skin, the same
// shape Parse gives for malformed text, so a Skeleton can be built from either.
std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        LogError(file.string() + ": cannot be read; using an empty skeleton");
        auto data = std::make_shared<SkeletonData>();
        data->Name = file.string();
        return data;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

}  // namespace engine
