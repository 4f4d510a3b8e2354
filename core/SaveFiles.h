// Paths and careful file handling shared by the save, load, header, character and automap
// code of the system object.
#pragma once
#include <cstdint>
#include <cstdio>

constexpr int kSaveSlots = 5;
constexpr int kSaveVersion = 25;
constexpr int kSavedFloors = 50;
constexpr int kMapSize = 128;
constexpr int kCharacterFileBytes = 373;
constexpr int kCharacterFieldBytes = 273;  // what the reader reads; the rest is padding
constexpr int kSlotHeaderBytes = 21;

// "save/saveN" of slot 1..5 into out.
void SlotFolder(char* out, size_t size, int slot);
// "save/saveN/name" of slot 1..5 into out.
void SlotPath(char* out, size_t size, int slot, const char* name);
// The file opened for reading when it holds at least that many bytes, else nullptr: a file too
// short for the fields read from it counts as missing.
FILE* OpenAtLeast(const char* path, long bytes);

// Removes whatever stands at path, a folder with all it holds whatever the modes inside; a link
// is removed, not what it points to. What stays is told to the player once, with why.
void RemoveLeftover(const char* path);
// True when a folder (not a link to one) stands at path: no file can be renamed over it.
bool IsFolderAt(const char* path);

// A slot is saved into a sibling folder "save/saveN.new" and swapped in whole: the slot folder
// becomes "save/saveN.old", the new one takes its name, the old one is removed. A swap cut off
// half-way (the program stopped) is resolved by these to the one complete slot: the old folder
// comes back when the slot folder is missing, and leftovers beside a complete slot (whatever
// stands there: a folder, a file, a link) are removed.
void SlotSiblingFolder(char* out, size_t size, int slot, const char* suffix);
void ResolveInterruptedSave(int slot);
void ResolveInterruptedSaves();

// Whether a file must outlast a power cut once its write is done. What a player would lose
// (the settings, the clear marks, a slot's files) is put on disk before its rename and its
// folder after; the working maps in data/ are made again from a slot at every load, so they
// skip it and play never waits on the disk.
enum FileKeeping : int {
    KEEP_ON_DISK,
    REMADE_AT_LOAD,
};

// Writes one file under a temporary name beside its final one, so a failed write never
// damages what is already there; Commit renames it into place. Anything at the temporary name
// is removed first and the file made without following a link, so neither the temporary nor,
// after the rename, the final name can lead outside the game's folder.
class SafeFile {
public:
    SafeFile() = default;
    explicit SafeFile(const char* finalPath, FileKeeping keeping = KEEP_ON_DISK) { Open(finalPath, keeping); }
    ~SafeFile();  // removes the temporary file unless it was committed
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    // Creates the temporary file of finalPath; false when it cannot be created.
    bool Open(const char* finalPath, FileKeeping keeping = KEEP_ON_DISK);
    FILE* file() const { return file_; }
    // Closes the file; true when it opened and every write reached it (and the disk, when kept
    // on disk).
    bool Close();
    // True when the file was written whole and nothing that a file cannot replace (a folder)
    // stands at its final name.
    bool CanCommit();
    // Renames the written file into place and, when kept on disk, puts the rename on disk; true
    // when done. A folder that cannot be synced after the rename answers false with the new file
    // in place: its bytes are on disk, only the name may not outlast a power cut.
    bool Commit();
    // Tells the player once, on the terminal, that what the file holds ("the settings") was not
    // saved, and why: the first step that failed. The old file is kept.
    void TellFailure(const char* what) const;

private:
    // Keeps why the first failing step failed, with errno's text when there is one.
    void Failed(const char* subject, const char* step, int error);

    char final_[96] = {};
    char temp_[104] = {};
    char reason_[192] = {};
    FILE* file_ = nullptr;
    FileKeeping keeping_ = KEEP_ON_DISK;
    bool closedOk_ = false;
    bool committed_ = false;
};

// Writes a whole file through a SafeFile: bytes under the temporary name, then renamed into
// place. False, with the old file kept and the player told once why, when it cannot be done.
bool ReplaceFile(const char* path, const uint8_t* bytes, size_t size, const char* what,
                 FileKeeping keeping = KEEP_ON_DISK);

// The folder a path names a file of ("save" of "save/sys.ngd", "." of a bare name) into out.
void FolderOfPath(char* out, size_t size, const char* path);

// The characters of a floor grid file (an automap, or the terrain and decoration files the
// labyrinth reads): by row and column, -1 where a read met the end of the file.
struct AutomapText {
    int16_t cell[kMapSize][kMapSize];  // [y][x]
};
// What reading a grid file found: no file at the path, the whole grid, or a file that is there
// but cannot be opened or holds less than 128 lines of 128 characters ended by 13, 10.
enum GridFileRead : int {
    GRID_MISSING = 0,
    GRID_WHOLE = 1,
    GRID_DAMAGED = 2,
};
// Reads a grid file by counting bytes; a blank map of '.' when it cannot be opened.
GridFileRead ReadAutomapFile(const char* path, AutomapText& grid);
void BlankAutomap(AutomapText& grid);
// Writes a whole working grid file (made again at every load: not synced), 128 lines of 128
// characters each followed by the bytes 13, 10, through a SafeFile; false, with the old file kept and the player told once that what it holds
// was not saved, when it cannot be done.
bool ReplaceGridFile(const char* path, const AutomapText& grid, const char* what);

// An automap copied as it is written: the bytes of its 128 lines, each 128 characters and 13,
// 10. A read past the end of the source gives its end-of-file value's low byte, 255, as the
// cell-by-cell copy does; copying this way needs no pass over every cell.
struct AutomapLines {
    uint8_t line[kMapSize][kMapSize + 2];
};
bool ReadAutomapLines(const char* path, AutomapLines& lines);
void BlankAutomapLines(AutomapLines& lines);
bool WriteAutomapLines(FILE* file, const AutomapLines& lines);
// The 50 working automaps of a load (slot 1..5: the slot's copies) or of a new game (slot 0:
// blank maps), each written beside its file and, once all are written, renamed into place.
// False, with data/ as it was, when any cannot be written or put in place.
bool PutWorkingAutomaps(int slot);

class CGameSystem;
// The character file of a roster character into an open stream; false for a number without a
// record.
bool WriteCharacterFile(CGameSystem& system, int character, FILE* file);
void CharacterFilePath(char* out, size_t size, int slot, int character);
// "Cnn.ngd" of a roster character and "Dnn.txt" of a floor's copy, the names inside a slot.
void CharacterFileName(char* out, size_t size, int character);
void AutomapCopyName(char* out, size_t size, int floor);
// "data/ODnn.txt" of a floor and "save/saveN/Dnn.txt" of its copy in a slot.
void WorkingAutomapPath(char* out, size_t size, int floor);
void AutomapCopyPath(char* out, size_t size, int slot, int floor);
