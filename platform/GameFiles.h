// The files the game reads and writes itself with the C runtime (save slots, the settings file,
// the automaps), opened through one place so that every reader agrees on what a file is.
#pragma once
#include <fcntl.h>  // AT_FDCWD, for the calls relative to a folder

#include <cstdio>
#include <string>
#include <vector>

// fopen with the C runtime's modes, except that anything at the path that is not a regular
// file (a folder, a device, a pipe) counts as missing: nullptr, as for a file that is not there.
FILE* OpenGameFile(const char* path, const char* mode);

// A new file for writing ("wb") at a path where nothing stands yet, made without following a
// link: nullptr when anything is already at the path (a file, a folder, a link, even one that
// points nowhere) or the file cannot be made. Its mode is 0666 less the umask, as fopen's.
FILE* CreateGameFile(const char* path);

// The same, relative to a folder opened with OpenGameFolder (or AT_FDCWD): the entry lands in
// that folder whatever its name has come to stand for since. gamePath names the entry from the
// game's folder, for the tests' file-open hook.
FILE* CreateGameFileIn(int folder, const char* name, const char* gamePath);
// The folder at name (relative to folder, or AT_FDCWD) opened for making entries in it, without
// following a link; -1 when no folder stands there. The caller closes it.
int OpenGameFolder(int folder, const char* name);
// A new folder made where nothing stands and opened as OpenGameFolder does; -1 when it cannot be.
int MakeGameFolderIn(int folder, const char* name, const char* gamePath);
// A new link to target made where nothing stands; false when it cannot be.
bool MakeGameLinkIn(int folder, const char* name, const char* target, const char* gamePath);

// The names of the entries of the folder open at folder, "." and ".." left out, into names (the
// descriptor stays open and where it was). False, errno set, when it cannot be listed whole.
bool ListGameFolder(int folder, std::vector<std::string>& names);

// True when the folder exists and this process may create and remove entries in it; else
// false, errno set to why.
bool IsWritableFolder(const char* path);

// Putting what the game wrote on disk, so that a save the player was told of outlasts a power
// cut. gamePath names the file or folder from the game's folder, for the tests' step hook.
// Starts writing a file's bytes to disk without waiting for them.
void StartWritingGameFile(int fd);
// Waits until the file open at fd, or the entries of the folder open at fd, are on disk; false,
// errno set, when they cannot be put there.
bool SyncGameFile(int fd, const char* gamePath);
// The same for the folder at path (relative to the game's folder): the names made, renamed or
// removed in it.
bool SyncGameFolder(const char* path);
// Renames from to to; with noReplace it fails (EEXIST) where anything already stands at to,
// where a plain rename would put from in its place. False, errno set, when it is not done.
bool RenameGameEntry(const char* from, const char* to, bool noReplace);
// Removes whatever stands at path (relative to the game's folder), a folder with all it holds,
// following no link: a link goes and what it points to stays as it was, its mode too. A folder
// inside that this process may not list, write into or search is given that permission first,
// as it is going anyway. True when nothing stands at path any more (or nothing stood there);
// else false, errno set, with the first entry that stays named from the game's folder in
// failedAt.
bool RemoveGameEntry(const char* path, char* failedAt, size_t size);

// What taking the game's folder found.
enum FolderHold : int {
    FOLDER_TAKEN,          // held by this process alone
    FOLDER_HELD_ELSEWHERE,  // another process holds it: a second game
    FOLDER_UNLOCKABLE,      // it cannot be locked at all (a file system without locks): no guard
};

// The game's folder held by this process alone while the object lives: a second game started
// on the same folder would write the same slots, settings and maps. The system lets go of it
// when the process ends, however it ends.
class GameFolderLock {
public:
    GameFolderLock() = default;
    ~GameFolderLock();
    GameFolderLock(const GameFolderLock&) = delete;
    GameFolderLock& operator=(const GameFolderLock&) = delete;
    // Takes the folder at path (the working folder: "."). FOLDER_UNLOCKABLE leaves errno set to
    // why. The step hook sees the attempt as ("lock", path) and can fail it with an errno value.
    FolderHold Take(const char* path);

private:
    int fd_ = -1;
};
