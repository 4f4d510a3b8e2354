// The character file Cnn.ngd of a save slot: the progress of one roster character.
#include "GameFiles.h"
#include "core/CGameSystem.h"
#include "core/SaveFiles.h"
#include "party/CPartyRoster.h"
#include "tables/CItemDatabase.h"
#include "tables/CRosterRecord.h"
#include "tables/ClassTable.h"

namespace {

// Character 7, for example, gives C07.ngd, placed in the slot's folder by SlotPath.
void CharacterPath(char* out, size_t size, int slot, int character)
{
    char name[16];
    CharacterFileName(name, sizeof name, character);
    SlotPath(out, size, slot, name);
}

CRosterRecord* RecordOf(CGameSystem& system, int character)
{
    // Null for a missing roster or a character outside kFirstCharacter..kLastCharacter; each
    // caller then writes or loads nothing.
    if (system.roster == nullptr || character < kFirstCharacter || character > kLastCharacter) return nullptr;
    return system.roster->GetRecord(character);
}

// New-game progress: level 1 and 3 skill points, everything else listed here zero; fields not
// named keep their values.
void GiveNewGameProgress(CRosterRecord& r)
{
    r.level = 1;
    r.exp = 0;
    for (int32_t& v : r.trainingRaises) v = 0;
    for (int32_t& v : r.extraRaises) v = 0;
    r.subclass = 0;
    for (SkillSlot& s : r.skills) s.level = 0;
    for (int32_t& v : r.accessGrants) v = 0;
    r.skillPoints = 3;
    r.raisePoints = 0;
    for (int32_t& v : r.bonusPoints) v = 0;
    r.skillPointItems = 0;
    r.battleCount = 0;
    for (int32_t& v : r.equipment) v = 0;
}

void WriteCharacterFields(CGameSystem& system, const CRosterRecord& r, FILE* f)
{
    // The order and widths here are the file's layout, and ReadCharacterFields must read them in
    // the same order with the same widths; WriteBigEndian keeps only as many low bytes as the
    // width, so a larger value loses its high digits.
    system.WriteBigEndian(r.level, 4, f);
    system.WriteBigEndian(r.exp, 8, f);
    for (int32_t v : r.trainingRaises) system.WriteBigEndian(v, 4, f);
    for (int32_t v : r.extraRaises) system.WriteBigEndian(v, 4, f);
    system.WriteBigEndian(r.subclass, 4, f);
    for (const SkillSlot& s : r.skills) system.WriteBigEndian(s.level, 2, f);
    for (int32_t v : r.accessGrants) system.WriteBigEndian(v, 1, f);
    // The two counters that may go below zero keep a sign byte before their magnitude.
    system.WriteBigEndian(r.skillPoints < 0 ? 1 : 0, 1, f);
    system.WriteBigEndian(system.Abs(r.skillPoints), 2, f);
    system.WriteBigEndian(r.raisePoints < 0 ? 1 : 0, 1, f);
    system.WriteBigEndian(system.Abs(r.raisePoints), 4, f);
    for (int32_t v : r.bonusPoints) system.WriteBigEndian(v, 2, f);
    system.WriteBigEndian(r.skillPointItems, 1, f);
    system.WriteBigEndian(r.battleCount, 4, f);
    for (int32_t v : r.equipment) system.WriteBigEndian(v, 2, f);
    // The fields are followed by zeros up to kCharacterFileBytes.
    for (int i = 0; i < kCharacterFileBytes - kCharacterFieldBytes; ++i) fputc(0, f);
}

int32_t Low32(int64_t v)
{
    // Keeps the low 32 bits, so a four-byte field of 0xFF bytes reads as -1.
    return static_cast<int32_t>(static_cast<uint32_t>(v));
}

int32_t ReadSigned(CGameSystem& system, int width, FILE* f)
{
    // Only a sign byte of 1 negates: sign 1 with magnitude 5 gives -5, while any other sign byte
    // leaves the magnitude positive.
    int64_t sign = system.ReadBigEndian(1, f);
    int64_t magnitude = system.ReadBigEndian(width, f);
    return Low32(sign == 1 ? -magnitude : magnitude);
}

void ReadCharacterFields(CGameSystem& system, CRosterRecord& r, FILE* f)
{
    r.level = Low32(system.ReadBigEndian(4, f));
    r.exp = system.ReadBigEndian(8, f);
    for (int32_t& v : r.trainingRaises) v = Low32(system.ReadBigEndian(4, f));
    for (int32_t& v : r.extraRaises) v = Low32(system.ReadBigEndian(4, f));
    r.subclass = Low32(system.ReadBigEndian(4, f));
    // A subclass the class table does not know would index nothing: the character has none.
    if (r.subclass != 0 && FindClassRow(r.subclass) == nullptr) r.subclass = 0;
    for (SkillSlot& s : r.skills) s.level = Low32(system.ReadBigEndian(2, f));
    for (int32_t& v : r.accessGrants) v = Low32(system.ReadBigEndian(1, f));
    r.skillPoints = ReadSigned(system, 2, f);
    r.raisePoints = ReadSigned(system, 4, f);
    for (int32_t& v : r.bonusPoints) v = Low32(system.ReadBigEndian(2, f));
    r.skillPointItems = Low32(system.ReadBigEndian(1, f));
    r.battleCount = Low32(system.ReadBigEndian(4, f));
    // An equipment id ItemStock does not accept becomes 0.
    for (int32_t& v : r.equipment) {
        v = Low32(system.ReadBigEndian(2, f));
        if (!ItemStock::IsValidId(v)) v = 0;
    }
}

}  // namespace

// Writes the character's file into an already opened stream (used by SaveGame as well).
bool WriteCharacterFile(CGameSystem& system, int character, FILE* f)
{
    // Nothing is written for an unknown character or a null stream, and false is returned.
    CRosterRecord* record = RecordOf(system, character);
    if (record == nullptr || f == nullptr) return false;
    WriteCharacterFields(system, *record, f);
    return true;
}

void CharacterFileName(char* out, size_t size, int character)
{
    snprintf(out, size, "C%02d.ngd", character);
}

void CharacterFilePath(char* out, size_t size, int slot, int character)
{
    CharacterPath(out, size, slot, character);
}

int CGameSystem::SaveCharacter(int slot, int character)
{
    // The result is 1 only if the write, Close and Commit all succeed; && skips Commit after a
    // failed Close.
    if (slot < 1 || slot > kSaveSlots || RecordOf(*this, character) == nullptr) return 0;
    char path[64];
    CharacterPath(path, sizeof path, slot, character);
    SafeFile out(path);
    if (!WriteCharacterFile(*this, character, out.file())) return 0;
    return out.Close() && out.Commit() ? 1 : 0;
}

void CGameSystem::LoadCharacter(int slot, int character)
{
    CRosterRecord* record = RecordOf(*this, character);
    if (record == nullptr) return;
    // A slot outside 1..kSaveSlots, such as the 0 of a new game, gives new-game progress without
    // opening any file.
    if (slot < 1 || slot > kSaveSlots) {
        GiveNewGameProgress(*record);
        return;
    }
    char path[64];
    CharacterPath(path, sizeof path, slot, character);
    // A file too short for its fields counts as missing rather than filling them with the
    // values a read past the end gives.
    FILE* f = OpenAtLeast(path, kCharacterFieldBytes);
    // A file that is missing or too short also gives new-game progress.
    if (f == nullptr) {
        GiveNewGameProgress(*record);
        return;
    }
    ReadCharacterFields(*this, *record, f);
    fclose(f);
}
