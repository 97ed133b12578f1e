#pragma once
// Registers the room components and their authored fields: Room, RoomItem, RoomCoinCollision,
// RoomPopup, RoomCellView, RoomGroupCellView.

void RegisterRoomComponents();
