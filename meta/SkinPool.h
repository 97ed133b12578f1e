#pragma once
// The skin store's random-reward pool as the daily features draw from it: the day-7 cell and
// the wheel's skin pieces offer a skin picked uniformly from it.

class ItemSkin;

// A uniform pick of the pool from the game's random source; null when it is empty (or there is
// no store in the scene).
ItemSkin* PickRandomPoolSkin();
