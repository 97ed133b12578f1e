#pragma once
// How a locked room item is bought: 200 coins, a rewarded video, or free.

enum class RoomUnlockType { Coin, Video, Bonus };
