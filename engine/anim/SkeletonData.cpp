/*
 * Finds parts of a skeleton by exact name with linear scans, returning the first match as an index
 * or as a pointer into the data's own vectors.
 */
#include "engine/anim/SkeletonData.h"

namespace engine {
namespace {

template <typename T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].Name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

int SkeletonData::FindBone(std::string_view name) const {
    return IndexByName(Bones, name);
}
int SkeletonData::FindSlot(std::string_view name) const {
    return IndexByName(Slots, name);
}
int SkeletonData::FindSkin(std::string_view name) const {
    return IndexByName(Skins, name);
}

// The pointer refers to an element of Animations, so it is good only until that vector changes or
// the data is destroyed.
const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    int index = IndexByName(Animations, name);
    return index < 0 ? nullptr : &Animations[index];
}

// The skin must match exactly. There is no fallback to the default skin here; Skeleton::Resolve
// asks for that one separately.
const SkeletonData::Attachment* SkeletonData::FindAttachment(int skin, int slot,
                                                             std::string_view name) const {
    for (const Attachment& a : Attachments)
        if (a.Skin == skin && a.Slot == slot && a.Name == name) return &a;
    return nullptr;
}

}  // namespace engine
