#pragma once
// What the win screen asks of the room screen: whether every room is unlocked, which room to
// show, opening it, and whether it opens the play screen when it closes. The room screen plugs
// itself into Win::roomPopup when it wakes and clears it when it goes.

class IRoomPopup {
public:
    virtual ~IRoomPopup() = default;
    virtual bool IsUnlockAll() const = 0;
    virtual int RoomOpenID() const = 0;
    virtual void SetRoomOpenID(int id) = 0;
    // Opening clears OpenGameplayWhenClose, so callers set it afterwards.
    virtual void OnOpen() = 0;
    virtual void SetOpenGameplayWhenClose(bool isOpen) = 0;
};
