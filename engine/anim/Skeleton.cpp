/*
 * Keeps the changing state of one skeleton beside shared, constant data. Poses and world
 * transforms are indexed like the data's bones, and slot states like its slots. Each slot stores
 * an attachment name plus the attachment it currently resolves to, so a change of name or of skins
 * must refresh that cached pointer. The draw list reads only cached pointers and world transforms,
 * so pose or flip changes show up after UpdateWorldTransforms has run.
 */
#include "engine/anim/Skeleton.h"

#include <algorithm>

#include "engine/log/Assert.h"
#include "engine/log/Log.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> skeletonData)
    : data(std::move(skeletonData)) {
    // Null data becomes an empty skeleton, so the other methods can use data without checking it.
    if (!data) data = std::make_shared<const SkeletonData>();
    poses.resize(data->Bones.size());
    world.resize(data->Bones.size());
    slots.resize(data->Slots.size());
    SetToSetupPose();
    UpdateWorldTransforms();
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (size_t i = 0; i < poses.size(); ++i) {
        const SkeletonData::Bone& b = data->Bones[i];
        poses[i] = {b.X, b.Y, b.Rotation, b.ScaleX, b.ScaleY};
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i].color = data->Slots[i].SetupColor;
        slots[i].attachment = data->Slots[i].SetupAttachment;
    }
    // Skins are laid over the setup attachments bottom first, so where two fill the same slot the
    // newest wins.
    for (int layer : skinLayers)
        for (const auto& [slot, name] : data->Skins[layer].Shows)
            slots[slot].attachment = name;
    ResolveAll();
}

void Skeleton::UpdateWorldTransforms() {
    // The flip is a negative scale on the root, which children inherit through their parents. With
    // flipX, a parentless bone at x 10 lands at -10.
    Affine2 root = Affine2::FromTRS({0, 0}, 0, {isFlipX ? -1.0f : 1.0f, isFlipY ? -1.0f : 1.0f});
    for (size_t i = 0; i < poses.size(); ++i) {
        const BonePose& p = poses[i];
        Affine2 local = Affine2::FromTRS({p.X, p.Y}, p.Rotation, {p.ScaleX, p.ScaleY});
        int parent = data->Bones[i].Parent;
        // The loader guarantees parents come first.
        world[i] = (parent < 0 ? root : world[parent]) * local;
    }
}

const SkeletonData::Attachment* Skeleton::Resolve(int slot, std::string_view name) const {
    if (name.empty()) return nullptr;
    // The search runs backwards because the newest skin is last in the list; the default skin is
    // the fallback and is never in the list itself.
    for (auto layer = skinLayers.rbegin(); layer != skinLayers.rend(); ++layer)
        if (const auto* a = data->FindAttachment(*layer, slot, name)) return a;
    return data->FindAttachment(SkeletonData::kDefaultSkin, slot, name);
}

void Skeleton::ResolveAll() {
    for (size_t i = 0; i < slots.size(); ++i)
        slots[i].resolved = Resolve(static_cast<int>(i), slots[i].attachment);
}

bool Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
    int index = data->FindSlot(slot);
    if (index < 0) {
        LogWarning(data->Name + ": no slot \"" + std::string(slot) + "\" for attachment \"" +
                   std::string(attachment) + "\"");
        return false;
    }
    SetAttachment(index, attachment);
    // An undefined attachment only warns: the name is already stored and the call still returns
    // true, since a later skin may define it.
    if (!attachment.empty() && !slots[index].resolved)
        LogWarning(data->Name + ": slot \"" + std::string(slot) + "\" has no attachment \"" +
                   std::string(attachment) + "\" in the skins in use");
    return true;
}

void Skeleton::SetAttachment(int slot, std::string_view attachment) {
    SF_ASSERT(slot >= 0 && slot < SlotCount(), "slot numbers come from this skeleton's data");
    SlotState& s = slots[slot];
    // Skipping an unchanged name is sound because skin changes resolve all slots again, so the
    // cached pointer already fits the name.
    if (s.attachment == attachment) return;
    s.attachment = attachment;
    s.resolved = Resolve(slot, attachment);
}

bool Skeleton::SetSkin(std::string_view name) {
    int skin = name.empty() ? SkeletonData::kDefaultSkin : data->FindSkin(name);
    if (skin < 0) {
        LogWarning(data->Name + ": no skin \"" + std::string(name) + "\"");
        return false;
    }
    // The old layers are kept so that ApplySkinShows can tell which skins were dropped. The clear
    // afterwards is needed because a moved-from vector has no guaranteed contents.
    std::vector<int> old = std::move(skinLayers);
    skinLayers.clear();
    if (skin != SkeletonData::kDefaultSkin) skinLayers.push_back(skin);
    ApplySkinShows(old);
    return true;
}

bool Skeleton::AddSkin(std::string_view name) {
    int skin = data->FindSkin(name);
    if (skin < 0) {
        LogWarning(data->Name + ": no skin \"" + std::string(name) + "\"");
        return false;
    }
    // The default skin is searched last in any case, so adding it changes nothing.
    if (skin == SkeletonData::kDefaultSkin) return true;
    std::vector<int> old = skinLayers;
    // Removing the skin first moves it to the top instead of listing it twice: adding body to
    // [body, hat] gives [hat, body].
    std::erase(skinLayers, skin);
    skinLayers.push_back(skin);
    ApplySkinShows(old);
    return true;
}

std::vector<std::string> Skeleton::SkinNames() const {
    std::vector<std::string> names;
    for (int layer : skinLayers)
        names.push_back(data->Skins[layer].Name);
    return names;
}

// Slots that a skin no longer in use had filled go back to their setup attachment; then every
// skin in use, bottom first, fills its slots.
void Skeleton::ApplySkinShows(const std::vector<int>& oldLayers) {
    // Resetting comes before filling, so a slot that a dropped skin and a remaining one both show
    // ends with the remaining skin's attachment. Slots that none of these skins show keep their
    // name, including one set by hand.
    for (int layer : oldLayers) {
        if (std::find(skinLayers.begin(), skinLayers.end(), layer) != skinLayers.end()) continue;
        for (const auto& show : data->Skins[layer].Shows)
            slots[show.first].attachment = data->Slots[show.first].SetupAttachment;
    }
    for (int layer : skinLayers)
        for (const auto& [slot, attachment] : data->Skins[layer].Shows)
            slots[slot].attachment = attachment;
    // Slots whose name did not change are resolved too, because the same name can mean another
    // sprite under the new layers.
    ResolveAll();
}

void Skeleton::SetAlpha(float value) {
    // The explicit test is needed because clamp compares, and comparisons with NaN are false, so
    // NaN would pass through.
    alpha = value != value ? 0.0f : std::clamp(value, 0.0f, 1.0f);  // NaN counts as hidden
}

void Skeleton::SetFlip(bool flipX, bool flipY) {
    isFlipX = flipX;
    isFlipY = flipY;
}

// Clearing keeps the vector's capacity, so passing the same one every frame avoids most
// allocations. Items follow slot order, and a slot with zero alpha still produces one.
void Skeleton::BuildDrawList(std::vector<SkeletonDrawItem>& out) const {
    out.clear();
    for (size_t i = 0; i < slots.size(); ++i) {
        const SkeletonData::Attachment* a = slots[i].resolved;
        if (!a) continue;
        // The attachment's offset and rotation are in its bone's space, so the bone's transform
        // goes on the left and is applied last. Size travels separately as Width and Height, which
        // is why the scale is 1.
        const Affine2& bone = world[data->Slots[i].Bone];
        Color tint = slots[i].color;
        // Slot and overall alpha multiply: 0.5 and 0.5 give 0.25. The slot's stored colour is
        // untouched because tint is a copy.
        tint.a *= alpha;
        out.push_back({.Sprite = a->Sprite,
                       .Transform = bone * Affine2::FromTRS({a->X, a->Y}, a->Rotation, {1, 1}),
                       .Width = a->Width,
                       .Height = a->Height,
                       .Tint = tint,
                       .Slot = static_cast<int>(i)});
    }
}

std::vector<SkeletonDrawItem> Skeleton::DrawList() const {
    std::vector<SkeletonDrawItem> items;
    BuildDrawList(items);
    return items;
}

}  // namespace engine
