#pragma once
// Makes the scene's render components authorable in prefabs. Type names are the class names;
// fields (units and defaults are those of the definition structs):
//
//   every renderer     sortingLayer, sortingOrder
//   Camera             orthographicSize, backgroundColor
//   SpriteRenderer     sprite, color, size, pixelsPerUnit, pivot, flipX, flipY
//   LineRenderer       positions, useWorldSpace, startWidth, endWidth, startColor, endColor,
//                      isLoop, hasRoundCaps, join (Round | Miter | Bevel)
//   TextMesh           text, font, fontSize, color, alignment (Left | Center | Right), pivot,
//                      wrapWidth, outlineWidth, outlineColor
//   ParticleSystem     duration, looping, playOnAwake, startDelay, startLifetime, startSpeed,
//                      startSize, startRotation, angularVelocity, startColor,
//                      isStartColorRandom, startColorMax, gravity, simulationSpace
//                      (Local | World), maxParticles, randomSeed, rateOverTime,
//                      bursts [{time, count, countMax, cycles, interval}],
//                      shape (Point | Circle | Cone), radius, angle, shapeRotation,
//                      colorOverLifetime [{time, color}], sizeOverLifetime [{time, size}],
//                      renderMode (Circle | Sprite), sprite
//   SkeletonAnimation  skeletonDataAsset, initialSkinName, animationName, loop, timeScale,
//                      initialFlipX, initialFlipY

namespace engine {

// Called by the app at start-up, before any prefab loads.
void RegisterRenderComponents();

// Forgets cached pictures and the skeleton data nothing holds any more (after a level is
// destroyed, or when the asset root changes); what live components use stays loaded.
void ReleaseUnusedRenderAssets();

}  // namespace engine
