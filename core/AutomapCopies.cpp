// Copies of the working automaps data/ODnn.txt into a save slot and back.
#include "core/CGameSystem.h"
#include "core/SaveFiles.h"

void WorkingAutomapPath(char* out, size_t size, int floor)
{
    snprintf(out, size, "data/OD%02d.txt", floor);
}

void AutomapCopyName(char* out, size_t size, int floor)
{
    snprintf(out, size, "D%02d.txt", floor);
}

void AutomapCopyPath(char* out, size_t size, int slot, int floor)
{
    char name[16];
    AutomapCopyName(name, sizeof name, floor);
    SlotPath(out, size, slot, name);
}

namespace {

// What a working automap's file holds, for the line that tells it was not saved.
constexpr const char* kFloorMaps = "the explored map of the floor";

// Writes a map beside its target under a temporary name; true when all of it was written.
bool WriteMapBeside(const char* target, const AutomapLines& grid, SafeFile& out, FileKeeping keeping)
{
    if (!out.Open(target, keeping)) return false;
    const bool written = WriteAutomapLines(out.file(), grid);
    return out.Close() && written;
}

// Writes the map a load gives a floor beside its working automap: the slot's copy, or a blank
// map for a new game (slot 0) and for a copy that is missing.
bool WriteBesideWorkingAutomap(int slot, int floor, SafeFile& out)
{
    AutomapLines grid;
    if (slot == 0) {
        BlankAutomapLines(grid);
    } else {
        char source[64];
        AutomapCopyPath(source, sizeof source, slot, floor);
        ReadAutomapLines(source, grid);
    }
    char target[64];
    WorkingAutomapPath(target, sizeof target, floor);
    // Made again from the slot at every load: not worth a wait for the disk.
    return WriteMapBeside(target, grid, out, REMADE_AT_LOAD);
}

}  // namespace

int CGameSystem::SaveFloorMap(int slot, int floor)
{
    if (slot < 1 || slot > kSaveSlots || floor < 1 || floor > kSavedFloors) return 0;
    char source[64];
    char target[64];
    WorkingAutomapPath(source, sizeof source, floor);
    AutomapCopyPath(target, sizeof target, slot, floor);
    AutomapLines grid;
    ReadAutomapLines(source, grid);  // a floor never written is copied as a blank map
    SafeFile out;
    return WriteMapBeside(target, grid, out, KEEP_ON_DISK) && out.Commit() ? 1 : 0;
}

void CGameSystem::LoadFloorMap(int slot, int floor)
{
    if (slot < 0 || slot > kSaveSlots || floor < 1 || floor > kSavedFloors) return;
    SafeFile out;
    if (!WriteBesideWorkingAutomap(slot, floor, out) || !out.Commit()) out.TellFailure(kFloorMaps);
}

bool PutWorkingAutomaps(int slot)
{
    if (slot < 0 || slot > kSaveSlots) return false;
    // Every map is written and every name checked before the first rename, so a folder that
    // cannot take them (read-only, full, a folder at a map's name) leaves all of them as they
    // were; the temporary files go with the SafeFiles.
    SafeFile staged[kSavedFloors];
    for (int floor = 1; floor <= kSavedFloors; ++floor) {
        SafeFile& map = staged[floor - 1];
        if (!WriteBesideWorkingAutomap(slot, floor, map) || !map.CanCommit()) {
            map.TellFailure(kFloorMaps);
            return false;
        }
    }
    for (SafeFile& map : staged) {
        if (!map.Commit()) {
            map.TellFailure(kFloorMaps);
            return false;
        }
    }
    return true;
}
