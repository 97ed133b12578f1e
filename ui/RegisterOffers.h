#pragma once
// Registers the in-level offers with the prefab loader: the fly-item offer and its item
// templates, and the hard-level suggestion. Called at start before any prefab is loaded.

void RegisterOfferComponents();
