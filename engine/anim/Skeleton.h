#pragma once
// One posed instance of a skeleton: bone poses, slot attachments and colours, skins, overall
// alpha and flip, and the draw list for the renderer.
//
// A frame: AnimationState::Update(dt); AnimationState::Apply(skeleton);
//          skeleton.UpdateWorldTransforms(); skeleton.BuildDrawList(items).
//
// Attachments are named per slot and looked up through the skins in use: the skins applied
// with SetSkin / AddSkin, newest first, then "default". Switching skins therefore changes the
// sprite of every slot whose attachment name the new skin defines, and keeps the names.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/BonePose.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDrawItem.h"
#include "engine/math/Affine2.h"
#include "engine/math/Color.h"

namespace engine {

class Skeleton {
public:
    // Starts in the setup pose with world transforms up to date.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data; }
    const std::shared_ptr<const SkeletonData>& SharedData() const { return data; }

    // Bones, slot colours and slot attachments back to the setup pose (with the skins' shows).
    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();

    int BoneCount() const { return static_cast<int>(poses.size()); }
    BonePose& LocalPose(int bone) { return poses[bone]; }
    const BonePose& LocalPose(int bone) const { return poses[bone]; }
    // Relative to the skeleton root, flip included; valid after UpdateWorldTransforms().
    const Affine2& WorldTransform(int bone) const { return world[bone]; }
    void UpdateWorldTransforms();

    int SlotCount() const { return static_cast<int>(slots.size()); }
    // Current attachment name of a slot, "" when it shows nothing.
    const std::string& Attachment(int slot) const { return slots[slot].attachment; }
    // "" hides the slot. Logs and returns false for an unknown slot; an attachment name that no
    // skin in use defines is logged and kept (the slot shows nothing until a skin defines it).
    bool SetAttachment(std::string_view slot, std::string_view attachment);
    // The same by index, without logging (animations switch attachments every loop).
    void SetAttachment(int slot, std::string_view attachment);
    Color SlotColor(int slot) const { return slots[slot].color; }
    void SetSlotColor(int slot, Color color) { slots[slot].color = color; }

    // Replaces the skins in use by this one ("default" or "" leaves only the default skin).
    // Logs and returns false, changing nothing, when the skin does not exist.
    bool SetSkin(std::string_view name);
    // Puts a skin on top of those in use, e.g. a hat skin over a body skin.
    bool AddSkin(std::string_view name);
    // Names of the skins in use, bottom first; empty when only "default" is.
    std::vector<std::string> SkinNames() const;

    // Overall transparency 0..1, multiplied into every slot's alpha in the draw list.
    float Alpha() const { return alpha; }
    void SetAlpha(float value);

    // Mirrors the whole skeleton about its root.
    bool IsFlipX() const { return isFlipX; }
    bool IsFlipY() const { return isFlipY; }
    void SetFlip(bool flipX, bool flipY);

    // Replaces `out` with one item per slot that shows a sprite, in slot order.
    void BuildDrawList(std::vector<SkeletonDrawItem>& out) const;
    std::vector<SkeletonDrawItem> DrawList() const;

private:
    struct SlotState {
        std::string attachment;
        const SkeletonData::Attachment* resolved = nullptr;
        Color color;
    };

    const SkeletonData::Attachment* Resolve(int slot, std::string_view name) const;
    void ApplySkinShows(const std::vector<int>& oldLayers);
    void ResolveAll();

    std::shared_ptr<const SkeletonData> data;
    std::vector<BonePose> poses;
    std::vector<Affine2> world;
    std::vector<SlotState> slots;
    std::vector<int> skinLayers;  // bottom first, never holds the default skin
    float alpha = 1.0f;
    bool isFlipX = false;
    bool isFlipY = false;
};

}  // namespace engine
