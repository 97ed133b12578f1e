#pragma once

// Registers the sound controller and the authored "AudioSource" with the prefab loader. Called
// once at start-up, before any prefab loads.
void RegisterSoundComponents();
