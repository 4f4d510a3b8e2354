// The folder a save is written into, "save/saveN.new", and its swap into the slot's place.
//
// The folder is made afresh and opened once; every entry of the save is made relative to that
// descriptor where nothing stands, without following a link. Whatever the folder's name comes
// to stand for while the save runs (a link to a folder elsewhere, another folder), the files
// land in the folder the save made, and the swap puts exactly that folder in place or fails
// with the old slot kept. The rename that puts it in place is the moment the save happens.
#pragma once
#include <sys/types.h>

#include <cstdio>

class NewSlotFolder {
public:
    explicit NewSlotFolder(int slot);
    // Closes the folder; one that was not swapped in is removed, with whatever stands at its name.
    ~NewSlotFolder();
    NewSlotFolder(const NewSlotFolder&) = delete;
    NewSlotFolder& operator=(const NewSlotFolder&) = delete;

    // Makes the folder, anything standing at its name removed first; false when it cannot be.
    bool Make();
    // A new file of the folder, for writing; nullptr when it cannot be made.
    FILE* CreateFile(const char* name);
    // Copies what a player keeps in the slot folder at from: files, folders of them and links
    // (as links), all but the entries whose names kept() refuses; the folder takes from's
    // permissions. Anything else (a pipe, a device, a socket) holds no data to keep and stays
    // behind: copying it would fail every save into the slot.
    bool CarryOver(const char* from, bool (*kept)(const char* name));
    // Puts the folder in place of the slot's with two renames. True when done and the slot's
    // name names this folder; else the old slot is back in place.
    bool SwapIn();

private:
    // True when a folder stands at path and it is this one, not a link or another folder.
    bool Names(const char* path) const;

    int slot_;
    char path_[32] = {};
    int fd_ = -1;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    bool swapped_ = false;
};
