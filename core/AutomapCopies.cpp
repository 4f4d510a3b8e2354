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

int CGameSystem::SaveFloorMap(int slot, int floor)
{
    if (slot < 1 || slot > kSaveSlots || floor < 1 || floor > kSavedFloors) return 0;
    char source[64];
    char target[64];
    WorkingAutomapPath(source, sizeof source, floor);
    AutomapCopyPath(target, sizeof target, slot, floor);
    AutomapLines grid;
    ReadAutomapLines(source, grid);  // a floor never written is copied as a blank map
    SafeFile out(target);
    if (out.file() == nullptr) return 0;
    bool written = WriteAutomapLines(out.file(), grid);
    return out.Close() && written && out.Commit() ? 1 : 0;
}

void CGameSystem::LoadFloorMap(int slot, int floor)
{
    if (slot < 0 || slot > kSaveSlots || floor < 1 || floor > kSavedFloors) return;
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
    SafeFile out(target);
    if (out.file() == nullptr) return;
    bool written = WriteAutomapLines(out.file(), grid);
    if (out.Close() && written) out.Commit();
}
