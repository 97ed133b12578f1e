#pragma once
// A room item's furniture slot: at most one item of a group is placed in a room at a time. The
// name also goes into the "Room_Buy_" analytics event.

#include <array>
#include <string_view>

enum class RoomGroup {
    Window,
    Sofa,
    Table,
    Shelf,
    Tivi,
    Carpet,
    Pet,
    Wall,
    Bathtub,
    Washstand,
    Shower,
    Room3Wall,
    Room3Bed,
    Room3Table,
    Room3Lamp,
    Room3Window,
};

inline constexpr std::array<const char*, 16> kRoomGroupNames = {
    "Window",   "Sofa",       "Table",     "Shelf",       "Tivi",   "Carpet",
    "Pet",      "Wall",       "Bathtub",   "Washstand",   "Shower", "Room3Wall",
    "Room3Bed", "Room3Table", "Room3Lamp", "Room3Window",
};

inline std::string_view RoomGroupName(RoomGroup group) {
    const auto index = static_cast<size_t>(group);
    return index < kRoomGroupNames.size() ? kRoomGroupNames[index] : "Unknown";
}
