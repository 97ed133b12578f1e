#pragma once
// Registers the main menu, level select and their parts with the component registry; after the
// level flow's registration, whose stand-in main menu this replaces.

void RegisterMenuComponents();
