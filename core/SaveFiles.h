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

// "save/saveN/name" of slot 1..5 into out.
void SlotPath(char* out, size_t size, int slot, const char* name);
// The file's size in bytes, -1 when it cannot be opened.
long FileSize(const char* path);

// Writes one file under a temporary name beside its final one, so a failed write never
// damages what is already there; Commit renames it into place.
class SafeFile {
public:
    explicit SafeFile(const char* finalPath);
    ~SafeFile();  // removes the temporary file unless it was committed
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    FILE* file() const { return file_; }
    // Closes the file; true when it opened and every write reached it.
    bool Close();
    // Renames the written file into place; true when done.
    bool Commit();

private:
    char final_[96];
    char temp_[104];
    FILE* file_;
    bool closedOk_ = false;
    bool committed_ = false;
};

// The characters of a floor grid file (an automap, or the terrain and decoration files the
// labyrinth reads): by row and column, -1 where a read met the end of the file.
struct AutomapText {
    int16_t cell[kMapSize][kMapSize];  // [y][x]
};
// Reads a grid file by counting bytes; false (and a blank map of '.') when it cannot be opened.
bool ReadAutomapFile(const char* path, AutomapText& grid);
void BlankAutomap(AutomapText& grid);
// Writes 128 lines of 128 characters, each followed by the bytes 13, 10.
void WriteAutomapLines(FILE* file, const AutomapText& grid);

class CGameSystem;
// The character file of a roster character into an open stream; false for a number without a
// record.
bool WriteCharacterFile(CGameSystem& system, int character, FILE* file);
void CharacterFilePath(char* out, size_t size, int slot, int character);
// "data/ODnn.txt" of a floor and "save/saveN/Dnn.txt" of its copy in a slot.
void WorkingAutomapPath(char* out, size_t size, int floor);
void AutomapCopyPath(char* out, size_t size, int slot, int floor);
