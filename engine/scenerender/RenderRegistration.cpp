/*
 * Tells ComponentRegistry which fields of the camera and the renderers a prefab can set, and under
 * which names. RegisterRenderComponents hands over to SceneRenderInternals, which registers Camera
 * directly and the renderers through RendererType, so that those start with the two sorting
 * fields. Each further component field is a path of two member pointers, from the component to its
 * def and from there to a member of the def. Releasing cached assets is separate work and touches
 * none of the registrations.
 */
#include "engine/scenerender/RenderRegistration.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scenerender/Camera.h"
#include "engine/scenerender/LineRenderer.h"
#include "engine/scenerender/ParticleSystem.h"
#include "engine/scenerender/SkeletonAnimation.h"
#include "engine/scenerender/SkeletonDataCache.h"
#include "engine/scenerender/SpriteRenderer.h"
#include "engine/scenerender/TextMesh.h"
#include "engine/scenerender/detail/ResourceSprites.h"
#include "engine/scenerender/detail/SceneRenderInternals.h"

namespace engine {
// Goes through SceneRenderInternals because members such as Renderer::sorting and
// SpriteRenderer::def are private and befriend that struct; a free function could not form
// pointers to them.
void RegisterRenderComponents() {
    detail::SceneRenderInternals::RegisterComponents();
}

void ReleaseUnusedRenderAssets() {
    detail::ClearResourceSprites();
    // Data still held by a component survives this call, so a level's objects must be gone first
    // for their skeletons to be freed.
    SkeletonDataCache::ReleaseUnused();
}

namespace detail {

// Starts the registration of a renderer type and returns the builder, so the caller chains the
// type's own fields after the sorting fields.
template <class T>
ComponentRegistry::Builder<T> SceneRenderInternals::RendererType(const char* name) {
    auto builder = ComponentRegistry::Register<T>(name);
    // Binds the sorting in Renderer, not the one in the def. SpriteRenderer and SkeletonAnimation
    // copy def.sorting once, in their constructors, and draw with Sorting(), so a value written to
    // the def later would not change the draw order.
    builder.Field("sortingLayer", &Renderer::sorting, &DrawOrder::layer)
        .Field("sortingOrder", &Renderer::sorting, &DrawOrder::order);
    return builder;
}

void SceneRenderInternals::RegisterComponents() {
    // Camera is registered without RendererType and so gets no sorting fields.
    ComponentRegistry::Register<Camera>("Camera")
        .Field("orthographicSize", &Camera::def, &CameraDef::orthographicSize)
        .Field("backgroundColor", &Camera::def, &CameraDef::backgroundColor);

    // A pointer to a member, not to an object: it is a compile-time constant, and no component has
    // to exist yet. The other renderers below use the same first step.
    constexpr auto sprite = &SpriteRenderer::def;
    RendererType<SpriteRenderer>("SpriteRenderer")
        .Field("sprite", sprite, &SpriteRendererDef::sprite)
        .Field("color", sprite, &SpriteRendererDef::color)
        .Field("size", sprite, &SpriteRendererDef::size)
        .Field("pixelsPerUnit", sprite, &SpriteRendererDef::pixelsPerUnit)
        .Field("pivot", sprite, &SpriteRendererDef::pivot)
        .Field("flipX", sprite, &SpriteRendererDef::flipX)
        .Field("flipY", sprite, &SpriteRendererDef::flipY);

    constexpr auto line = &LineRenderer::def;
    RendererType<LineRenderer>("LineRenderer")
        .Field("positions", line, &LineRendererDef::positions)
        .Field("useWorldSpace", line, &LineRendererDef::useWorldSpace)
        .Field("startWidth", line, &LineRendererDef::startWidth)
        .Field("endWidth", line, &LineRendererDef::endWidth)
        .Field("startColor", line, &LineRendererDef::startColor)
        .Field("endColor", line, &LineRendererDef::endColor)
        .Field("isLoop", line, &LineRendererDef::isLoop)
        .Field("hasRoundCaps", line, &LineRendererDef::hasRoundCaps)
        .Field("join", line, &LineRendererDef::join, {"Round", "Miter", "Bevel"});

    constexpr auto text = &TextMesh::def;
    RendererType<TextMesh>("TextMesh")
        .Field("text", text, &TextMeshDef::text)
        .Field("font", text, &TextMeshDef::font)
        .Field("fontSize", text, &TextMeshDef::fontSize)
        .Field("color", text, &TextMeshDef::color)
        .Field("alignment", text, &TextMeshDef::alignment, {"Left", "Center", "Right"})
        .Field("pivot", text, &TextMeshDef::pivot)
        .Field("wrapWidth", text, &TextMeshDef::wrapWidth)
        .Field("outlineWidth", text, &TextMeshDef::outlineWidth)
        .Field("outlineColor", text, &TextMeshDef::outlineColor);

    // Bursts and keys are elements of vectors in ParticleSystemDef, not components, so they are
    // registered as structs and without a type name.
    ComponentRegistry::RegisterStruct<ParticleBurst>()
        .Field("time", &ParticleBurst::time)
        .Field("count", &ParticleBurst::count)
        .Field("countMax", &ParticleBurst::countMax)
        .Field("cycles", &ParticleBurst::cycles)
        .Field("interval", &ParticleBurst::interval);
    ComponentRegistry::RegisterStruct<ParticleColorKey>()
        .Field("time", &ParticleColorKey::time)
        .Field("color", &ParticleColorKey::color);
    // Shares the name "time" with the colour key; each struct has its own builder, so the two stay
    // apart.
    ComponentRegistry::RegisterStruct<ParticleSizeKey>()
        .Field("time", &ParticleSizeKey::time)
        .Field("size", &ParticleSizeKey::size);
    constexpr auto ps = &ParticleSystem::def;
    using Def = ParticleSystemDef;
    // Lists each member of ParticleSystemDef except sorting, which RendererType covers; a new
    // member needs a line here before prefabs can set it. The enum names carry no values, so they
    // must keep the order of the enumerators: Cone is third in ParticleShape and third here.
    RendererType<ParticleSystem>("ParticleSystem")
        .Field("duration", ps, &Def::duration)
        .Field("looping", ps, &Def::looping)
        .Field("playOnAwake", ps, &Def::playOnAwake)
        .Field("startDelay", ps, &Def::startDelay)
        .Field("startLifetime", ps, &Def::startLifetime)
        .Field("startSpeed", ps, &Def::startSpeed)
        .Field("startSize", ps, &Def::startSize)
        .Field("startRotation", ps, &Def::startRotation)
        .Field("angularVelocity", ps, &Def::angularVelocity)
        .Field("startColor", ps, &Def::startColor)
        .Field("isStartColorRandom", ps, &Def::isStartColorRandom)
        .Field("startColorMax", ps, &Def::startColorMax)
        .Field("gravity", ps, &Def::gravity)
        .Field("simulationSpace", ps, &Def::simulationSpace, {"Local", "World"})
        .Field("maxParticles", ps, &Def::maxParticles)
        .Field("randomSeed", ps, &Def::randomSeed)
        .Field("rateOverTime", ps, &Def::rateOverTime)
        .Field("bursts", ps, &Def::bursts)
        .Field("shape", ps, &Def::shape, {"Point", "Circle", "Cone"})
        .Field("radius", ps, &Def::radius)
        .Field("angle", ps, &Def::angle)
        .Field("shapeRotation", ps, &Def::shapeRotation)
        .Field("colorOverLifetime", ps, &Def::colorOverLifetime)
        .Field("sizeOverLifetime", ps, &Def::sizeOverLifetime)
        .Field("renderMode", ps, &Def::renderMode, {"Circle", "Sprite"})
        .Field("sprite", ps, &Def::sprite);

    constexpr auto skel = &SkeletonAnimation::def;
    using SDef = SkeletonAnimationDef;
    // SkeletonAnimation reads these fields once, when it builds its skeleton, except timeScale,
    // which it reads at each Update. The others must therefore be set before the component wakes
    // or is first used.
    RendererType<SkeletonAnimation>("SkeletonAnimation")
        .Field("skeletonDataAsset", skel, &SDef::skeletonDataAsset)
        .Field("initialSkinName", skel, &SDef::initialSkinName)
        .Field("animationName", skel, &SDef::animationName)
        .Field("loop", skel, &SDef::loop)
        .Field("timeScale", skel, &SDef::timeScale)
        .Field("initialFlipX", skel, &SDef::initialFlipX)
        .Field("initialFlipY", skel, &SDef::initialFlipY);
}

}  // namespace detail
}  // namespace engine
