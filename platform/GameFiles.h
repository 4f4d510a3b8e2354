// The files the game reads and writes itself with the C runtime (save slots, the settings file,
// the automaps), opened through one place so that every reader agrees on what a file is.
#pragma once
#include <cstdio>

// fopen with the C runtime's modes, except that anything at the path that is not a regular
// file (a folder, a device, a pipe) counts as missing: nullptr, as for a file that is not there.
FILE* OpenGameFile(const char* path, const char* mode);

// A new file for writing ("wb") at a path where nothing stands yet, made without following a
// link: nullptr when anything is already at the path (a file, a folder, a link, even one that
// points nowhere) or the file cannot be made. Its mode is 0666 less the umask, as fopen's.
FILE* CreateGameFile(const char* path);

// True when the folder exists and this process may create and remove entries in it.
bool IsWritableFolder(const char* path);
