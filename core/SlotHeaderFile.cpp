// The slot header SHD01.ngd: the summary the slot lists show, and the slot's used flag.
#include "GameFiles.h"
#include "core/CGameSystem.h"
#include "core/SaveFiles.h"
#include "party/CPartyRoster.h"
#include "town/CTown.h"

namespace {

int32_t Low32(int64_t v)
{
    return static_cast<int32_t>(static_cast<uint32_t>(v));
}

}  // namespace

void CGameSystem::WriteSlotHeader(FILE* file)
{
    const CPartyRoster& r = *roster;
    int recruited = 0;
    for (int n = 0; n < 60; ++n) recruited += r.words[Word::recruitedFlags + n] >= 1 ? 1 : 0;
    int earned = 0;
    for (int i = 0; i < kAchievements; ++i) earned += r.words[Word::achievementStates + i] >= 2 ? 1 : 0;

    WriteBigEndian(1, 1, file);
    WriteBigEndian(playTime, 4, file);
    WriteBigEndian(r.words[Word::deepestFloor], 1, file);
    WriteBigEndian(r.Get64(Word::money), 8, file);
    WriteBigEndian(r.words[Word::battlesWon], 4, file);
    WriteBigEndian(recruited, 1, file);
    WriteBigEndian(earned, 2, file);
}

int CGameSystem::ReadSlotUsedFlag(int slot)
{
    if (slot < 1 || slot > kSaveSlots) return 0;
    // The lists read what a load would load: a save cut off between its renames is settled
    // first, or its old slot, whole at its side name, would read as empty.
    ResolveInterruptedSave(slot);
    char path[64];
    SlotPath(path, sizeof path, slot, "SHD01.ngd");
    // The same rule as the shown header: a header too short for its fields is an empty slot.
    FILE* f = OpenAtLeast(path, kSlotHeaderBytes);
    if (f == nullptr) return 0;
    const int64_t first = ReadBigEndian(1, f);
    fclose(f);
    return first < 0 ? 0 : static_cast<int>(first);
}

void CGameSystem::ReadSlotHeader(int slot)
{
    SlotHeader& shown = town->SlotHeaderView;
    shown = SlotHeader{};
    if (slot < 1 || slot > kSaveSlots) return;
    ResolveInterruptedSave(slot);
    char path[64];
    SlotPath(path, sizeof path, slot, "SHD01.ngd");
    // A missing or short header is an empty slot.
    FILE* f = OpenAtLeast(path, kSlotHeaderBytes);
    if (f == nullptr) return;
    shown.used = Low32(ReadBigEndian(1, f));
    shown.playTime = Low32(ReadBigEndian(4, f));
    shown.deepestFloor = Low32(ReadBigEndian(1, f));
    shown.money = ReadBigEndian(8, f);
    shown.battlesWon = Low32(ReadBigEndian(4, f));
    shown.recruitedCount = Low32(ReadBigEndian(1, f));
    shown.achievementsEarned = Low32(ReadBigEndian(2, f));
    fclose(f);
}
