#pragma once

#include "engine/assets/ComponentRegistry.h"

namespace engine::detail {

// Registers the authored fields, which live in the components' private definitions.
struct SceneRenderInternals {
    static void RegisterComponents();

private:
    // Registers T with the sorting fields every renderer has.
    template <class T>
    static ComponentRegistry::Builder<T> RendererType(const char* name);
};

}  // namespace engine::detail
