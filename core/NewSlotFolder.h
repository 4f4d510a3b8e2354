// The folder a save is written into, "save/saveN.new", and its swap into the slot's place.
//
// The folder is made afresh and opened once; every entry of the save is made relative to that
// descriptor where nothing stands, without following a link. Whatever the folder's name comes
// to stand for while the save runs (a link to a folder elsewhere, another folder), the files
// land in the folder the save made, and the swap puts exactly that folder in place or fails
// with the old slot kept. Every file and folder of it is on disk before the rename that puts it
// in place, and that rename is on disk before the save answers: the rename is the moment the
// save happens, and a save the player was told of outlasts a power cut.
#pragma once
#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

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
    // Closes a file of CreateFile; true when every write reached it. Its bytes set off for the
    // disk, and SwapIn waits for them.
    bool CloseFile(FILE* file, const char* name);
    // Copies what a player keeps in the slot folder at from: files, folders of them and links
    // (as links), all but the entries whose names kept() refuses; each file and folder takes the
    // permissions of the one it copies, the folder itself from's. Anything else (a pipe, a
    // device, a socket) holds no data to keep and stays behind: copying it would fail every save
    // into the slot.
    bool CarryOver(const char* from, bool (*kept)(const char* name));
    // Puts the folder on disk, then in place of the slot's with two renames, then those on disk.
    // True when done and the slot's name names this folder; else the old slot is in place.
    bool SwapIn();
    // Tells the player once, on the terminal, why the save failed: the entry kept in the slot
    // that could not be copied, or the first step of the save that went wrong.
    void TellFailure() const;

private:
    // The descriptors of files and folders written but not yet known to be on disk, with their
    // paths from the game's folder.
    struct Unsynced {
        int fd;
        std::string path;
    };

    // True when a folder stands at path and it is this one, not a link or another folder.
    bool Names(const char* path) const;
    // Moves what stands at the slot's name back to the new folder's name and the old slot back
    // to its own, neither over anything: a swap taken back.
    void PutOldSlotBack(const char* folder, const char* old) const;
    // Keeps the first failure: what failed (a path), the step, and errno's text when error is
    // not 0; keptEntry when what failed is an entry the player keeps in the slot. Answers false.
    bool Failed(const std::string& subject, const char* step, int error, bool keptEntry = false);
    // Closes a written file, its descriptor kept for the sync.
    bool CloseForSync(FILE* file, const std::string& path);
    // Keeps a descriptor of a file or folder for the sync; several are synced together, so one
    // flush of the file system's journal serves most of them.
    bool KeepForSync(int fd, const std::string& path);
    // Waits until every kept descriptor's file or folder is on disk, and closes them.
    bool SyncKept();

    bool CopyEntries(int from, int to, const std::string& fromPath, const std::string& toPath,
                     bool (*kept)(const char*));
    bool CopyFile(int from, int to, const char* name, const std::string& fromPath, const std::string& path);
    bool CopyLink(int from, int to, const char* name, const std::string& fromPath, const std::string& path,
                  size_t size);
    bool CopyFolder(int from, int to, const char* name, const std::string& fromPath, const std::string& path);

    int slot_;
    char path_[32] = {};
    int fd_ = -1;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    bool swapped_ = false;
    std::vector<Unsynced> unsynced_;
    std::string failedAt_;
    std::string failure_;
    bool keptEntryFailed_ = false;
};
