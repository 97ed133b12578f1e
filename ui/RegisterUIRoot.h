#pragma once
// Registers the UI root's components for prefabs: UIController, the screen and popup bases'
// helpers (BaseButton, UIToggle), the loading overlay, camera fit, the particle mask and the
// reward fly. Call after RegisterLevelFlowComponents: it replaces that module's UIController and
// LoadingPopup types with their full field lists.

void RegisterUIRootComponents();
