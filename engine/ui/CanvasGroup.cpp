/*
 * Combines the settings of the canvas groups found from an object up through its parents. The
 * three static queries share one upward walk and differ in what they read and when they stop.
 * Nothing is cached, so a changed group or parent counts at the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Calls `visit` for each enabled group from `object` up, until it returns false or a group
// ignores its parents.
template <typename Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
    for (const GameObject* o = &object; o; o = o->Parent()) {
        auto* group = o->GetComponent<CanvasGroup>();
        if (!group || !group->IsEnabled()) continue;
        // The group is visited before its ignore flag is tested, so it still counts itself and
        // cuts off only those above.
        if (!visit(*group) || group->IsIgnoringParentGroups()) return;
    }
}

}  // namespace

CanvasGroup::CanvasGroup(CanvasGroupDef d) : def(d) {
    def.alpha = std::clamp(def.alpha, 0.0f, 1.0f);
}

void CanvasGroup::Awake() {
    if (def.alpha >= 0 && def.alpha <= 1) return;
    LogError("CanvasGroup '" + GetGameObject().Path() + "': alpha " + std::to_string(def.alpha) +
             " is outside 0..1; clamping it");
    def.alpha = std::clamp(def.alpha, 0.0f, 1.0f);
}

void CanvasGroup::SetAlpha(float alpha) {
    def.alpha = std::clamp(alpha, 0.0f, 1.0f);
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    // The lambda returns the value it assigns, so the first group that forbids ends the walk with
    // `allowed` false.
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.IsInteractable(); });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.IsBlockingRaycasts(); });
    return allowed;
}

float CanvasGroup::AlphaOf(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        // Two nested groups at 0.5 give 0.25.
        alpha *= g.GetAlpha();
        return true;
    });
    return alpha;
}

}  // namespace engine
