/*
 * Enabling adds the renderer to its scene's WorldRenderSystem; disabling an unlisted one does
 * nothing.
 */
#include "engine/scenerender/Renderer.h"

#include "engine/scene/Scene.h"
#include "engine/scenerender/WorldRenderSystem.h"

namespace engine {

void Renderer::OnEnable() {
    WorldRenderSystem::Of(GetScene()).Add(*this);
}

void Renderer::OnDisable() {
    if (system) system->Remove(*this);
}

}  // namespace engine
