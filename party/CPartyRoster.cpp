/*
 * Keeps the party's shared state in a flat array of 32-bit words: formation slots, recruited
 * flags, money, best expedition tallies and the handles of the party-panel pictures. It also owns
 * one CRosterRecord for each record number. A 64-bit value takes two neighbouring words, low word
 * first, and is read and written through Get64 and Set64. RecomputePreview rebuilds the scratch
 * record's stats from its base, bonus points, abilities, equipment and training, in a fixed order
 * that the final level formulas rely on. Portraits are kept loaded only for characters standing in
 * the formation, as RefreshPortraits decides.
 */
#include "party/CPartyRoster.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "Kit.h"
#include "core/Saturate.h"
#include "labyrinth/CLabyrinth.h"
#include "tables/CItemDatabase.h"
#include "party/RosterLabels.h"
#include "tables/CSkillCatalogue.h"
#include "tables/StatRules.h"

namespace {

// The shared pictures of the party panels, by word number.
struct PartyPicture {
    // The word number where the loaded picture's handle is stored.
    int16_t word;
    const char* path;
};

constexpr PartyPicture kPartyPictures[] = {
    {10962, "img1/System/CharaBase0.png"},
    {10963, "img1/System/CharaBase1.png"},
    {10964, "img1/Party/CharaBase2.png"},
    {10965, "img1/System/CharaBase3.png"},
    {10966, "img1/Party/SelectCharaBase.png"},
    {10967, "img1/System/PartyBase.png"},
    {10968, "img1/Party/HPBar0.png"},
    {10969, "img1/Party/HPBar1.png"},
    {10970, "img1/Party/HPBar2.png"},
    {10971, "img1/Party/MPBar0.png"},
    {10972, "img1/Party/MPBar1.png"},
    {10973, "img1/Party/MPBar2.png"},
    {10974, "img1/Party/TPBar.png"},
    {10975, "img1/Party/HPMPBase.png"},
    {10976, "img1/Party/HPMPTP.png"},
    {10977, "img1/Party/RemoveEquipBar.png"},
    {10978, "img1/Party/PBase1.png"},
    {10979, "img1/Party/PBase1.png"},
    {10980, "img1/Party/PBase2.png"},
    {10981, "img1/Party/PBase3.png"},
    {10988, "img1/Party/PBaseHalf.png"},
    {10989, "img1/Party/PBaseHalfSel.png"},
    {10990, "img1/Party/PBaseHalfJoin.png"},
    {10991, "img1/Party/MiniEXP.png"},
    {10992, "img1/Party/MiniLv.png"},
    {10993, "img1/Party/MiniBonus.png"},
    {10994, "img1/Party/LevelUPOK.png"},
    {10995, "img1/Party/Gold.png"},
    {10996, "img1/Party/SellPrice.png"},
    {10997, "img1/Party/PlayTime.png"},
    {10998, "img1/Party/EquipBase.png"},
    {10999, "img1/Party/StatusBase.png"},
    {11000, "img1/Party/ResistBase.png"},
    {11001, "img1/Party/StatusIcon_Conclusion.png"},
    {11002, "img1/Party/ResistIcon_Conclusion.png"},
    {11003, "img1/Party/StatusLV.png"},
    {11004, "img1/Party/MiniUp.png"},
    {11005, "img1/Party/MiniDown.png"},
};

// These four characters start recruited and fill formation slots 0 to 3, in this order.
constexpr int kStartMembers[] = {1, 2, 3, 4};

bool IsRecordNumber(int n)
{
    // Valid record numbers are 0 to kRosterSize − 1. Any other number makes GetRecord return null.
    return n >= 0 && n < kRosterSize;
}

int64_t BonusPointGrowth(int32_t points)
{
    // Two growth points for each bonus point up to 10, then one for each point after that: 5 gives
    // 10, 10 gives 20 and 13 gives 23. Values below 1 give 0. The sum is done in 64 bits.
    if (points < 1)
        return 0;
    return points <= 10 ? 2 * int64_t{points} : 20 + (int64_t{points} - 10);
}

}  // namespace

CPartyRoster::CPartyRoster()
    : system(nullptr), town(nullptr), campMenu(nullptr), catalogue(nullptr), items(nullptr)
{
    // Every word starts at 0, also the corridor checkpoint that the new-game reset and the
    // loader set, so nothing reads an unset word.
    std::memset(words, 0, sizeof words);
    for (const char*& label : labelTable)
        label = "";
    for (int c : kStartMembers)
        words[Word::recruitedFlags + c] = 1;
    // The scratch record is flagged as recruited because GetSkillLevel returns 0 for anyone not
    // recruited. Without the flag, RecomputePreview's skill checks on the scratch record would
    // always fail.
    words[Word::recruitedFlags + kScratchRecord] = 1;

    for (int n = 0; n < kRosterSize; n++)
        records[n] = new CRosterRecord(n, this);

    // Only slots 0 to 3 are filled. The other formation slots keep 0, which the queries treat as
    // empty.
    for (int slot = 0; slot < 4; slot++)
        words[Word::PartyFormation + slot] = kStartMembers[slot];
    // Money is a 64-bit value spread over two words.
    Set64(Word::money, 100);

    // Each handle goes into the word given by its table entry, so other code finds a picture by
    // that word number.
    for (const PartyPicture& picture : kPartyPictures)
        words[picture.word] = LoadGraph(picture.path, 0);

    for (int n = 0; n < kLabels; n++)
        labelTable[n] = GetRosterLabelText(n);
}

CPartyRoster::~CPartyRoster()
{
    // The roster created every record in the constructor, so it deletes each one here.
    for (CRosterRecord*& record : records) {
        delete record;
        record = nullptr;
    }
}

int64_t CPartyRoster::Get64(int word) const
{
    // Both words must be in range. Otherwise the read gives 0, and Set64 ignores the write.
    if (word < 0 || word + 1 >= Word::count)
        return 0;
    // Each half goes through uint32_t so that the low word is not sign-extended. For example,
    // words −1 (low) and 0 (high) read as 4294967295, not −1.
    uint64_t low = static_cast<uint32_t>(words[word]);
    uint64_t high = static_cast<uint32_t>(words[word + 1]);
    return static_cast<int64_t>(low | (high << 32));
}

void CPartyRoster::Set64(int word, int64_t value)
{
    if (word < 0 || word + 1 >= Word::count)
        return;
    uint64_t bits = static_cast<uint64_t>(value);
    words[word] = static_cast<int32_t>(static_cast<uint32_t>(bits));
    words[word + 1] = static_cast<int32_t>(static_cast<uint32_t>(bits >> 32));
}

void CPartyRoster::Add64(int word, int64_t amount)
{
    // Reads the 64-bit value, adds to it through SaturatingAdd, and writes it back as two words.
    Set64(word, SaturatingAdd(Get64(word), amount));
}

CRosterRecord* CPartyRoster::GetRecord(int number) const
{
    return IsRecordNumber(number) ? records[number] : nullptr;
}

bool CPartyRoster::IsRecruited(int character) const
{
    // A character is recruited when its flag word is non-zero. A number out of range is never
    // recruited.
    return IsRecordNumber(character) && words[Word::recruitedFlags + character] != 0;
}

int32_t CPartyRoster::GetFormation(int slot) const
{
    // A slot out of range reads as 0, the same as an empty slot.
    if (slot < 0 || slot >= kFormationSlots)
        return 0;
    return words[Word::PartyFormation + slot];
}

const char* CPartyRoster::GetLabel(int n) const
{
    return (n >= 0 && n < kLabels) ? labelTable[n] : "";
}

// ---- portraits

void CPartyRoster::RefreshPortraits()
{
    // Loads the portraits of characters in any formation slot and frees all the others. Slot
    // values of 0 never load anything, because LoadPortrait rejects numbers below kFirstCharacter.
    for (int c = 0; c <= kLastCharacter; c++) {
        bool inFormation = false;
        for (int slot = 0; slot < kFormationSlots; slot++)
            if (GetFormation(slot) == c)
                inFormation = true;
        if (inFormation)
            LoadPortrait(c);
        else
            FreePortrait(c);
    }
}

void CPartyRoster::LoadPortrait(int character)
{
    CRosterRecord* record = GetRecord(character);
    // A non-zero handle means a portrait was already loaded, so the file is not read again.
    if (record == nullptr || record->portraitL != 0)
        return;
    if (character < kFirstCharacter || character > kLastCharacter)
        return;
    char path[64];
    std::snprintf(path, sizeof path, "CharaGraph/%02d_L.png", character);
    record->portraitL = LoadGraph(path, 0);
    // For example, character 7 tries CharaGraph/07_L.png first and, if that load returns −1, then
    // img1/Chara/Pc07_L.png. Characters 49 to 55 look in img3 instead of img1.
    if (record->portraitL == -1) {
        const char* folder = (character >= 49 && character <= 55) ? "img3" : "img1";
        std::snprintf(path, sizeof path, "%s/Chara/Pc%02d_L.png", folder, character);
        record->portraitL = LoadGraph(path, 0);
    }
}

void CPartyRoster::FreePortrait(int character)
{
    CRosterRecord* record = GetRecord(character);
    // A handle of 0 means no portrait is loaded.
    if (record == nullptr || record->portraitL == 0)
        return;
    DeleteGraph(record->portraitL, 0);
    record->portraitL = 0;
}

// ---- records and preview

void CPartyRoster::CopyRecord(int destination, int source)
{
    CRosterRecord* to = GetRecord(destination);
    const CRosterRecord* from = GetRecord(source);
    // Invalid numbers and copying a record onto itself do nothing. Only the listed fields are
    // copied, so the destination keeps its own portrait handle.
    if (to == nullptr || from == nullptr || to == from)
        return;
    to->number = from->number;
    to->level = from->level;
    to->exp = from->exp;
    to->expRate = from->expRate;
    to->trainingPriceBase = from->trainingPriceBase;
    to->hpRegenRate = from->hpRegenRate;
    to->mpRegenRate = from->mpRegenRate;
    to->hp = from->hp;
    to->mp = from->mp;
    to->tp = from->tp;
    std::copy(std::begin(from->stats), std::end(from->stats), to->stats);
    std::copy(std::begin(from->growth), std::end(from->growth), to->growth);
    std::copy(std::begin(from->rates), std::end(from->rates), to->rates);
    std::copy(std::begin(from->bonus), std::end(from->bonus), to->bonus);
    std::copy(std::begin(from->trainingRaises), std::end(from->trainingRaises), to->trainingRaises);
    std::copy(std::begin(from->extraRaises), std::end(from->extraRaises), to->extraRaises);
    to->subclass = from->subclass;
    to->skillPoints = from->skillPoints;
    to->raisePoints = from->raisePoints;
    std::copy(std::begin(from->skills), std::end(from->skills), to->skills);
    std::copy(std::begin(from->accessGrants), std::end(from->accessGrants), to->accessGrants);
    std::copy(std::begin(from->bonusPoints), std::end(from->bonusPoints), to->bonusPoints);
    to->skillPointItems = from->skillPointItems;
    to->battleCount = from->battleCount;
    std::copy(std::begin(from->equipment), std::end(from->equipment), to->equipment);
}

void CPartyRoster::RecomputePreview()
{
    CRosterRecord& r = *records[kScratchRecord];

    // The base stats, class skills and MP growth must come first, because the steps after them add
    // onto the growth, stats and rates these set.
    r.SetBaseStats(r.number);
    r.SetClassSkills(r.subclass);
    r.ApplyMpGrowth(r.stats[StatMaxMp]);

    r.growth[StatMaxHp] += BonusPointGrowth(r.bonusPoints[0]);
    if (r.bonusPoints[1] >= 1)
        r.stats[StatMaxMp] += r.bonusPoints[1];
    if (r.bonusPoints[2] >= 1)
        r.stats[StatMaxTp] += r.bonusPoints[2];
    // Bonus points 3 to 7 feed the growth of the five stats starting at StatAttack.
    for (int k = 0; k < 5; k++)
        r.growth[StatAttack + k] += BonusPointGrowth(r.bonusPoints[3 + k]);

    if (catalogue != nullptr)
        for (const SkillSlot& slot : r.skills)
            if (slot.id != 0)
                catalogue->ApplyAbility(kScratchRecord, slot.id, slot.level);

    if (items != nullptr) {
        for (int32_t item : r.equipment) {
            if (item == 0)
                continue;
            int upgrade = CItemDatabase::GetUpgradeLevel(item);
            items->ApplyItemStats(kScratchRecord, item, upgrade);
            // Skill 257 and skill 359, each at level 1 or higher, apply every equipped item's
            // stats one more time, so an item can count up to three times.
            if (GetSkillLevel(kScratchRecord, 257) >= 1)
                items->ApplyItemStats(kScratchRecord, item, upgrade);
            if (GetSkillLevel(kScratchRecord, 359) >= 1)
                items->ApplyItemStats(kScratchRecord, item, upgrade);
        }
    }

    // Each training raise at index 0 adds 2 to the MaxHp rate. Indices 1 to 5 add 2 each to the
    // five stats after MaxTp, and indices 6 to 13 add 1 each to eight element resistances. Extra
    // raises add 3 for each point. For example, trainingRaises[0] = 4 adds 8 to the MaxHp rate.
    r.rates[StatMaxHp] += 2 * int64_t{r.trainingRaises[0]};
    for (int k = 1; k <= 5; k++)
        r.rates[StatMaxTp + k] += 2 * int64_t{r.trainingRaises[k]};
    for (int k = 0; k < 8; k++)
        r.rates[StatElementResist + k] += r.trainingRaises[6 + k];
    r.rates[StatMaxHp] += 3 * int64_t{r.extraRaises[0]};
    for (int k = 1; k <= 5; k++)
        r.rates[StatMaxTp + k] += 3 * int64_t{r.extraRaises[k]};

    if (HasSetBonus(r))
        ApplySetBonus(r);
    r.ApplyClassStats(r.subclass);

    const double L = r.level;
    // For example, MaxHp growth 50 at level 9 gives 50/10·15 + 10 = 85. A rate of 120 then makes
    // it trunc(85·1.2) = 102, before the flat bonus is added.
    r.stats[StatMaxHp] = int64_t{TruncToInt32(r.growth[StatMaxHp] / 10.0 * (L + 6))} + 10;
    for (int k = StatAttack; k <= StatMind; k++)
        r.stats[k] = int64_t{TruncToInt32(r.growth[k] / 10.0 * (L + 4))} + 4;
    // Agility has its own curve with no +4. Growth 64 at level 6 gives 6.4·16/32 = 3.2, truncated
    // to 3. The 100 added below comes after the rates and the bonus.
    r.stats[StatAgility] = TruncToInt32(r.growth[StatAgility] / 10.0 * (L + 10) / 32.0);

    // Every stat is scaled by its rate as a percentage. That includes MaxMp and MaxTp, which take
    // no level formula.
    for (int k = 0; k < StatCount; k++)
        r.stats[k] = static_cast<int64_t>(std::trunc(r.stats[k] * static_cast<double>(r.rates[k]) / 100.0));
    for (int k = 0; k < StatCount; k++)
        r.stats[k] += r.bonus[k];
    r.stats[StatAgility] += 100;

    // The preview shows the record with HP, MP and TP full.
    r.hp = r.stats[StatMaxHp];
    r.mp = r.stats[StatMaxMp];
    r.tp = r.stats[StatMaxTp];
}

// ---- queries

int CPartyRoster::GetPlace(int character) const
{
    // Returns −1 when the character is not recruited, 1 in a front-row slot, 2 in a later slot,
    // and 0 when recruited but not placed.
    if (!IsRecruited(character))
        return -1;
    for (int slot = 0; slot < kFormationSlots; slot++)
        if (GetFormation(slot) == character)
            return slot < kFrontRowSlots ? 1 : 2;
    return 0;
}

int CPartyRoster::GetSkillLevel(int character, int id) const
{
    if (!IsRecruited(character))
        return 0;
    // Returns the level of the first slot holding the id at level 1 or higher. An unrecruited
    // character always gives 0.
    for (const SkillSlot& slot : records[character]->skills)
        if (slot.id == id && slot.level >= 1)
            return slot.level;
    return 0;
}

int CPartyRoster::GetFrontRowSkillLevel(int id) const
{
    int best = 0;
    // Takes the highest level among the occupied front-row slots. Empty slots (0) are skipped.
    for (int slot = 0; slot < kFrontRowSlots; slot++)
        if (GetFormation(slot) != 0)
            best = std::max(best, GetSkillLevel(GetFormation(slot), id));
    return best;
}

int CPartyRoster::GetPartySkillLevel(int id) const
{
    int best = 0;
    // The same as above, but over all formation slots.
    for (int slot = 0; slot < kFormationSlots; slot++)
        if (GetFormation(slot) != 0)
            best = std::max(best, GetSkillLevel(GetFormation(slot), id));
    return best;
}

int CPartyRoster::HasEquipped(int character, int item) const
{
    if (!IsRecruited(character))
        return 0;
    for (int32_t worn : records[character]->equipment)
        if (worn == item)
            return 1;
    return 0;
}

int CPartyRoster::CountStatRaises(int character) const
{
    const CRosterRecord* record = GetRecord(character);
    if (record == nullptr)
        return 0;
    // Sums only the training raises. The extra raises are not counted here.
    int64_t sum = 0;
    for (int32_t raises : record->trainingRaises)
        sum += raises;
    return static_cast<int>(sum);
}

int CPartyRoster::CanLevelUp(int character) const
{
    if (!IsRecruited(character))
        return 0;
    const CRosterRecord& record = *records[character];
    // Returns 1 when the experience has reached the threshold for the record's level and exp rate.
    return record.exp >= GetExpForNextLevel(record.level, record.expRate) ? 1 : 0;
}

int CPartyRoster::CountRecruited() const
{
    int n = 0;
    // Counts the characters 0 to kLastCharacter whose flag is 1 or higher.
    for (int c = 0; c <= kLastCharacter; c++)
        if (words[Word::recruitedFlags + c] >= 1)
            n++;
    return n;
}

int CPartyRoster::GetAverageLevel() const
{
    int n = CountRecruited();
    int64_t sum = 0;
    // Sums the levels of the occupied formation slots and divides by the recruited count, capped
    // at kFormationSlots. For example, three recruited characters at levels 10, 12 and 14 give
    // 36/3 = 12.
    for (int slot = 0; slot < kFormationSlots; slot++)
        if (const CRosterRecord* record = GetRecord(GetFormation(slot)); record != nullptr && GetFormation(slot) != 0)
            sum += record->level;
    // A damaged save could leave nobody recruited; that must not divide by zero.
    if (n == 0)
        return 0;
    return static_cast<int>(sum / std::min(n, kFormationSlots));
}

int CPartyRoster::GetMaxLevel() const
{
    int best = 0;
    // The highest level among the occupied formation slots, or 0 when all of them are empty.
    for (int slot = 0; slot < kFormationSlots; slot++)
        if (const CRosterRecord* record = GetRecord(GetFormation(slot)); record != nullptr && GetFormation(slot) != 0)
            best = std::max(best, record->level);
    return best;
}

void CPartyRoster::RestoreEntryFormation()
{
    for (int slot = 0; slot < kFormationSlots; slot++) {
        // Copies the entry formation over the party formation word for word, so slots holding 0
        // become empty. Each member who is present gets HP, MP and TP back to full.
        const int32_t c = words[Word::EntryFormation + slot];
        words[Word::PartyFormation + slot] = c;
        CRosterRecord* record = c != 0 ? GetRecord(c) : nullptr;
        if (record == nullptr) continue;
        record->hp = record->stats[StatMaxHp];
        record->mp = record->stats[StatMaxMp];
        record->tp = record->stats[StatMaxTp];
    }
}

void CPartyRoster::KeepBestExpeditionRecords(const CLabyrinth& labyrinth)
{
    // Exp and money are 64-bit records, so they use Get64 and Set64. A record is only ever raised,
    // never lowered.
    if (labyrinth.TallyExp > Get64(Word::bestExpeditionExp)) Set64(Word::bestExpeditionExp, labyrinth.TallyExp);
    if (labyrinth.TallyMoney > Get64(Word::bestExpeditionMoney)) Set64(Word::bestExpeditionMoney, labyrinth.TallyMoney);
    const int32_t tallies[3] = {labyrinth.TallyItems, labyrinth.TallyBattlesWon, labyrinth.TallyEscapes};
    // This local array holds word numbers, not roster records. It hides the member of the same
    // name inside this method.
    const int records[3] = {Word::bestExpeditionDrops, Word::bestExpeditionWins, Word::bestExpeditionEscapes};
    for (int i = 0; i < 3; i++) {
        if (tallies[i] > words[records[i]]) words[records[i]] = tallies[i];
    }
}
