// Saving a game into a slot, loading it back with the repairs of older saves, and setting up
// a new game.
#include <cerrno>
#include <cstring>
#include <iterator>
#include <string>

#include "GameFiles.h"
#include "KitStatus.h"
#include "core/CGameSystem.h"
#include "core/NewSlotFolder.h"
#include "core/SaveFiles.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CPartyRoster.h"
#include "tables/CItemDatabase.h"
#include "tables/CRosterRecord.h"
#include "town/CTown.h"

namespace {

// The state files that are runs of roster words, one field per word.
struct WordFile {
    const char* name;
    int firstWord;
    int count;
    int width;
};
constexpr WordFile kRecruitedFile = {"PCF01.ngd", Word::recruitedFlags, 100, 1};
constexpr WordFile kAchievementFile = {"PAM01.ngd", Word::achievementStates, 200, 1};
constexpr WordFile kAchievementSeenFile = {"PAC01.ngd", Word::achievementSeen, 200, 1};
constexpr WordFile kDefeatFile = {"PKO01.ngd", Word::DefeatCounts, 10000, 2};
constexpr WordFile kFormationFile = {"PPC01.ngd", Word::PartyFormation, 12, 1};

constexpr const char* kFieldBossFile = "FOE01.ngd";
constexpr const char* kProgressFile = "PEX01.ngd";
constexpr const char* kEventFlagFile = "EVF01.ngd";
constexpr const char* kObtainedFile = "EEF01.ngd";
constexpr const char* kCountFile = "EEN01.ngd";

// Fields of the progress file PEX01.ngd in file order.
enum ProgressSource : int {
    P_WORD,       // a 32-bit roster word
    P_WORD64,     // a 64-bit roster value, low word first
    P_PLAY_TIME,  // the system object's play time
    P_VERSION,    // the format version, written as kSaveVersion
    P_FAVOURITE_REGISTERED,
    P_FAVOURITE_FORMATIONS,
    P_RESERVED,  // zeros, never read
};
struct ProgressField {
    int offset;
    int width;  // bytes; for the presets and the reserved run, the number of one-byte fields
    ProgressSource source;
    int word;
    int64_t most;  // the largest value play gives the field: a load brings it into 0..most
};
// Counters stop at the end of their type (Saturate.h), so that end is the most they hold.
constexpr int64_t kCount32 = INT32_MAX;
constexpr int64_t kCount64 = INT64_MAX;
constexpr ProgressField kProgressFields[] = {
    {0, 8, P_WORD64, Word::totalExp, kCount64},
    {8, 8, P_WORD64, Word::totalBattleMoney, kCount64},
    {16, 8, P_WORD64, Word::money, kCount64},
    {24, 8, P_WORD, Word::battlesWon, kCount32},
    {32, 4, P_WORD, Word::defeats, kCount32},
    {36, 4, P_PLAY_TIME, 0, kCount32},
    {40, 4, P_WORD, Word::chestsOpened, kCount32},
    {44, 4, P_WORD, Word::itemsCrafted, kCount32},
    {48, 4, P_WORD, Word::reservedCounter, kCount32},
    {52, 1, P_WORD, Word::deepestFloor, kDeepestRecordedFloor},
    {53, 4, P_WORD, Word::lockedChestsOpened, kCount32},
    {57, 4, P_WORD, Word::escapes, kCount32},
    {61, 4, P_WORD, Word::labyrinthEntries, kCount32},
    {65, 4, P_WORD, Word::itemsDropped, kCount32},
    {69, 4, P_WORD, Word::fieldBossesDefeated, kCount32},
    {73, 8, P_WORD64, Word::steps, kCount64},
    {81, 8, P_WORD64, Word::shopSpending, kCount64},
    {89, 8, P_WORD64, Word::shopSales, kCount64},
    {97, 8, P_WORD64, Word::bestExpeditionExp, kCount64},
    {105, 8, P_WORD64, Word::bestExpeditionMoney, kCount64},
    {113, 4, P_WORD, Word::bestExpeditionDrops, kCount32},
    {117, 1, P_VERSION, 0, 255},  // kept as read: it only chooses the migrations
    {118, 8, P_WORD64, Word::statRaisesBought, kCount64},
    {126, 4, P_WORD, Word::bestExpeditionWins, kCount32},
    {130, 4, P_WORD, Word::bestExpeditionEscapes, kCount32},
    {134, 1, P_WORD, Word::HardMode, 1},
    {135, 3, P_FAVOURITE_REGISTERED, 0, 1},
    {138, 36, P_FAVOURITE_FORMATIONS, 0, kLastCharacter},  // anything else is an empty slot
    {174, 4, P_WORD, Word::corridorLevel, kLastCorridorLevel},
    {178, 4, P_WORD, Word::jewelsExchanged, kCount32},
    {182, 35, P_RESERVED, 0, 0},
};
constexpr int kProgressBytes = 217;
constexpr int kProgressReadBytes = 182;  // the reserved tail is not read
constexpr int kVersionOffset = 117;

// Sizes a slot's state files must have before a load may touch the game.
struct RequiredFile {
    const char* name;
    long bytes;
};
constexpr RequiredFile kRequiredFiles[] = {
    {"PCF01.ngd", 100},  {"PAM01.ngd", 200},  {"PAC01.ngd", 200},  {"PKO01.ngd", 20000}, {"PPC01.ngd", 12},
    {"FOE01.ngd", 1000}, {"PEX01.ngd", kProgressReadBytes}, {"EVF01.ngd", 10000}, {"EEF01.ngd", 2000},
    {"EEN01.ngd", 4000},
};

int32_t Low32(int64_t v)
{
    return static_cast<int32_t>(static_cast<uint32_t>(v));
}

// A roster number as a formation entry: anything outside 0..56 is an empty slot.
int32_t FormationEntry(int64_t v)
{
    return v >= 0 && v <= kLastCharacter ? static_cast<int32_t>(v) : 0;
}

bool IsRecruited(const CPartyRoster& roster, int number)
{
    return roster.words[Word::recruitedFlags + number] >= 1;
}

bool IsEarned(const CPartyRoster& roster, int achievement)
{
    return roster.words[Word::achievementStates + achievement] == 2;
}

int32_t& DefeatCount(CPartyRoster& roster, int enemy)
{
    return roster.words[Word::DefeatCounts + enemy];
}

// ---- writing

void WriteWordFile(CGameSystem& s, const WordFile& file, FILE* f)
{
    for (int i = 0; i < file.count; ++i) s.WriteBigEndian(s.roster->words[file.firstWord + i], file.width, f);
}

void WriteProgressFile(CGameSystem& s, FILE* f)
{
    CPartyRoster& roster = *s.roster;
    for (const ProgressField& field : kProgressFields) {
        switch (field.source) {
        case P_WORD: s.WriteBigEndian(roster.words[field.word], field.width, f); break;
        case P_WORD64: s.WriteBigEndian(roster.Get64(field.word), field.width, f); break;
        case P_PLAY_TIME: s.WriteBigEndian(s.playTime, field.width, f); break;
        case P_VERSION: s.WriteBigEndian(kSaveVersion, field.width, f); break;
        case P_FAVOURITE_REGISTERED:
            for (int used : s.town->FavouriteRegistered) s.WriteBigEndian(used, 1, f);
            break;
        case P_FAVOURITE_FORMATIONS:
            for (const auto& preset : s.town->FavouriteFormations) {
                for (int entry : preset) s.WriteBigEndian(entry, 1, f);
            }
            break;
        case P_RESERVED:
            for (int i = 0; i < field.width; ++i) fputc(0, f);
            break;
        }
    }
}

void WriteStateFile(CGameSystem& s, const char* name, FILE* f)
{
    const WordFile* wordFiles[] = {&kRecruitedFile, &kAchievementFile, &kAchievementSeenFile, &kDefeatFile,
                                   &kFormationFile};
    for (const WordFile* file : wordFiles) {
        if (strcmp(name, file->name) == 0) {
            WriteWordFile(s, *file, f);
            return;
        }
    }
    if (strcmp(name, kFieldBossFile) == 0) {
        for (int8_t cooldown : s.labyrinth->FieldBossCooldown) s.WriteBigEndian(cooldown, 1, f);
    } else if (strcmp(name, kProgressFile) == 0) {
        WriteProgressFile(s, f);
    } else if (strcmp(name, kEventFlagFile) == 0) {
        for (int flag : s.events->eventFlags) s.WriteBigEndian(flag, 1, f);
    } else if (strcmp(name, kObtainedFile) == 0) {
        for (int32_t obtained : ItemStock::obtained) s.WriteBigEndian(obtained, 1, f);
    } else if (strcmp(name, kCountFile) == 0) {
        for (int32_t count : ItemStock::count) s.WriteBigEndian(count, 2, f);
    }
}

constexpr const char* kStateFiles[] = {"PCF01.ngd", "PAM01.ngd", "PAC01.ngd", "PKO01.ngd", "PPC01.ngd",
                                       "FOE01.ngd", "PEX01.ngd", "EVF01.ngd", "EEF01.ngd", "EEN01.ngd"};
constexpr const char* kHeaderFile = "SHD01.ngd";

// Creates name in the new slot folder and fills it with write; false when anything failed on
// the way.
template <typename Write>
bool WriteNewFile(NewSlotFolder& folder, const char* name, Write write)
{
    FILE* f = folder.CreateFile(name);
    if (f == nullptr) return false;
    const bool written = write(f);
    return folder.CloseFile(f, name) && written;
}

// Every file of the slot into its new, empty folder, in the order of a save; the header last.
bool WriteSlotFiles(CGameSystem& s, NewSlotFolder& folder)
{
    for (const char* name : kStateFiles) {
        if (!WriteNewFile(folder, name, [&](FILE* f) {
                WriteStateFile(s, name, f);
                return true;
            })) {
            return false;
        }
    }
    char name[16];
    for (int c = kFirstCharacter; c <= kLastCharacter; ++c) {
        CharacterFileName(name, sizeof name, c);
        if (!WriteNewFile(folder, name, [&](FILE* f) { return WriteCharacterFile(s, c, f); })) return false;
    }
    for (int floor = 1; floor <= kSavedFloors; ++floor) {
        char source[64];
        WorkingAutomapPath(source, sizeof source, floor);
        AutomapLines grid;
        ReadAutomapLines(source, grid);  // a floor never written is copied as a blank map
        AutomapCopyName(name, sizeof name, floor);
        if (!WriteNewFile(folder, name, [&](FILE* f) { return WriteAutomapLines(f, grid); })) return false;
    }
    return WriteNewFile(folder, kHeaderFile, [&](FILE* f) {
        s.WriteSlotHeader(f);
        return true;
    });
}

bool IsWrittenBySave(const std::string& name)
{
    if (name == kHeaderFile) return true;
    for (const char* state : kStateFiles) {
        if (name == state) return true;
    }
    char own[16];
    for (int c = kFirstCharacter; c <= kLastCharacter; ++c) {
        CharacterFileName(own, sizeof own, c);
        if (name == own) return true;
    }
    for (int floor = 1; floor <= kSavedFloors; ++floor) {
        AutomapCopyName(own, sizeof own, floor);
        if (name == own) return true;
    }
    return false;
}

// What else a player keeps in the slot folder goes along into the new one. What stands at the
// name of a file the save writes is replaced, and a write of one of those files cut off under
// its temporary name is left behind; any other name, ".tmp" ones too, is the player's.
bool IsKeptBySave(const char* entry)
{
    const std::string name = entry;
    if (IsWrittenBySave(name)) return false;
    return !(name.ends_with(".tmp") && IsWrittenBySave(name.substr(0, name.size() - 4)));
}

// True when the game may write into the slot folder; else false, with the player told once why,
// as for any other save that fails.
bool CanSaveInto(const char* folder)
{
    if (IsWritableFolder(folder)) return true;
    const std::string why = std::string("the game cannot be saved: ") + folder + " cannot be written into (" +
                            strerror(errno) + ")";
    Kit_ReportUnwritableFile(folder, why.c_str());
    return false;
}

// ---- reading

void ReadWordFile(CGameSystem& s, const WordFile& file, FILE* f)
{
    for (int i = 0; i < file.count; ++i) {
        int64_t v = s.ReadBigEndian(file.width, f);
        s.roster->words[file.firstWord + i] = file.firstWord == Word::PartyFormation ? FormationEntry(v) : Low32(v);
    }
}

// A value read into the range play gives its field, 0..most.
int64_t InRange(int64_t value, int64_t most)
{
    return value < 0 ? 0 : value > most ? most : value;
}

// Reads the progress file and answers its format version. A field's 32-bit value is its low
// 32 bits; every value is then brought into its field's range, so that a damaged file cannot
// hand the game a counter that overflows at the next step or a corridor level it has no floor
// for.
int ReadProgressFile(CGameSystem& s, FILE* f)
{
    CPartyRoster& roster = *s.roster;
    int version = 0;
    for (const ProgressField& field : kProgressFields) {
        switch (field.source) {
        case P_WORD:
            roster.words[field.word] = static_cast<int32_t>(InRange(Low32(s.ReadBigEndian(field.width, f)), field.most));
            break;
        case P_WORD64: roster.Set64(field.word, InRange(s.ReadBigEndian(field.width, f), field.most)); break;
        case P_PLAY_TIME:
            s.playTime = static_cast<int>(InRange(Low32(s.ReadBigEndian(field.width, f)), field.most));
            break;
        case P_VERSION: version = static_cast<int>(s.ReadBigEndian(field.width, f)); break;
        case P_FAVOURITE_REGISTERED:
            for (int& used : s.town->FavouriteRegistered) {
                used = static_cast<int>(InRange(s.ReadBigEndian(1, f), field.most));
            }
            break;
        case P_FAVOURITE_FORMATIONS:
            for (auto& preset : s.town->FavouriteFormations) {
                for (int& entry : preset) entry = FormationEntry(s.ReadBigEndian(1, f));
            }
            break;
        case P_RESERVED: break;
        }
    }
    return version;
}

// The ten state files of a slot, opened together: a load reads none of them unless every one
// is there at its full size.
struct StateFiles {
    FILE* file[std::size(kRequiredFiles)] = {};
    StateFiles() = default;
    StateFiles(const StateFiles&) = delete;
    StateFiles& operator=(const StateFiles&) = delete;
    ~StateFiles()
    {
        for (FILE* f : file) {
            if (f != nullptr) fclose(f);
        }
    }
};

bool OpenStateFiles(int slot, StateFiles& files)
{
    char path[64];
    for (size_t i = 0; i < std::size(kRequiredFiles); ++i) {
        SlotPath(path, sizeof path, slot, kRequiredFiles[i].name);
        files.file[i] = OpenAtLeast(path, kRequiredFiles[i].bytes);
        if (files.file[i] == nullptr) return false;
    }
    return true;
}

// Reads the ten state files in the order of kRequiredFiles and answers the format version.
int ReadStateFiles(CGameSystem& s, const StateFiles& files)
{
    const WordFile* wordFiles[] = {&kRecruitedFile, &kAchievementFile, &kAchievementSeenFile, &kDefeatFile,
                                   &kFormationFile};
    int next = 0;
    for (const WordFile* file : wordFiles) ReadWordFile(s, *file, files.file[next++]);
    FILE* f = files.file[next++];
    for (int8_t& cooldown : s.labyrinth->FieldBossCooldown) {
        cooldown = static_cast<int8_t>(static_cast<uint8_t>(s.ReadBigEndian(1, f)));
    }
    const int version = ReadProgressFile(s, files.file[next++]);
    f = files.file[next++];
    for (int& flag : s.events->eventFlags) flag = Low32(s.ReadBigEndian(1, f));
    f = files.file[next++];
    for (int32_t& obtained : ItemStock::obtained) obtained = Low32(s.ReadBigEndian(1, f));
    f = files.file[next++];
    for (int32_t& count : ItemStock::count) count = Low32(s.ReadBigEndian(2, f));
    return version;
}

// ---- new game

void SetUpNewGame(CGameSystem& s)
{
    CPartyRoster& roster = *s.roster;
    for (int i = 0; i < 100; ++i) roster.words[Word::recruitedFlags + i] = 0;
    for (int c = 4; c >= 1; --c) roster.words[Word::recruitedFlags + c] = 1;
    for (int i = 0; i < 200; ++i) {
        roster.words[Word::achievementStates + i] = 0;
        roster.words[Word::achievementSeen + i] = 0;
    }
    for (int e = 0; e < 10000; ++e) DefeatCount(roster, e) = 0;
    for (int i = 0; i < kFormationSlots; ++i) roster.words[Word::PartyFormation + i] = 0;
    for (int8_t& cooldown : s.labyrinth->FieldBossCooldown) cooldown = 0;
    for (int i = 0; i < 4; ++i) roster.words[Word::PartyFormation + i] = i + 1;

    for (const ProgressField& field : kProgressFields) {
        if (field.source == P_WORD) roster.words[field.word] = 0;
        if (field.source == P_WORD64) roster.Set64(field.word, 0);
    }
    roster.Set64(Word::money, 100);
    roster.words[Word::HardMode] = 0;

    for (int& used : s.town->FavouriteRegistered) used = 0;
    for (auto& preset : s.town->FavouriteFormations) {
        for (int& entry : preset) entry = 0;
    }
    roster.words[Word::corridorLevel] = 0;
    s.playTime = 0;

    for (int& flag : s.events->eventFlags) flag = 0;
    s.events->ArmNewGameFlags();
    ItemStock::Clear();
    for (int c = kFirstCharacter; c <= kLastCharacter; ++c) s.LoadCharacter(0, c);
    // The blank working automaps were put in place before anything here changed.
    for (int8_t& cooldown : s.labyrinth->FieldBossCooldown) cooldown = 0;
}

// ---- repairs and migrations of a loaded slot

struct BossCountFromFlag {
    int flag;
    int enemy;
    int count;
};
constexpr BossCountFromFlag kBossCounts[] = {
    {44, 8001, 1},   {312, 8002, 1},  {120, 9001, 3},  {111, 9002, 5}, {212, 9003, 8},
    {217, 9004, 8},  {317, 9032, 11}, {319, 9030, 32}, {320, 9031, 12},
};

struct RewardOfEnemy {
    int enemy;
    int items[4];  // 0 ends the list
};
constexpr RewardOfEnemy kLateRewards[] = {
    {9141, {24, 262, 288, 0}},
    {9150, {280, 276, 509, 573}},
    {9180, {290, 8, 505, 0}},
};

// Bounds of the migrations' loops for counts and levels from damaged files.
constexpr int kMaxMigratedRaises = 100000;
constexpr int kMaxMigratedLevel = 100000;

// Older saves bought stat raises at the old prices: refund them and buy back at the new ones.
void MigrateTrainingPrices(CPartyRoster& roster)
{
    for (int c = kFirstCharacter; c <= kLastCharacter; ++c) {
        if (!IsRecruited(roster, c)) continue;
        CRosterRecord& r = *roster.records[c];
        r.RecomputeStats(1);
        int base = r.trainingPriceBase;
        for (int m = 0; m <= 5; ++m) {
            int bought = r.trainingRaises[m];
            if (bought < 1) continue;
            if (bought > kMaxMigratedRaises) bought = kMaxMigratedRaises;
            int64_t refund = 0;
            for (int j = bought - 1; j >= 1; --j) refund += CPartyRoster::GetOldStatRaiseCost(m, j, base);
            int count = 0;
            for (int guard = 0; guard < kMaxMigratedRaises; ++guard) {
                int price = CPartyRoster::GetStatRaiseCost(m, count, base);
                if (price <= 0 || refund < price) break;
                refund -= price;
                count += 1;
            }
            r.trainingRaises[m] = count;  // what is left of the refund is not paid back
        }
    }
}

void MigrateExperienceRecord(CPartyRoster& roster)
{
    int best = 0;
    for (int c = kFirstCharacter; c <= kLastCharacter; ++c) {
        if (!IsRecruited(roster, c)) continue;
        if (best == 0 || roster.records[c]->level > roster.records[best]->level) best = c;
    }
    if (best == 0) return;
    const CRosterRecord& r = *roster.records[best];
    if (r.level < 900 || r.level > kMaxMigratedLevel) return;
    int64_t x = CPartyRoster::GetExpForLevels(1, r.level, r.expRate) + r.exp;
    int64_t total = roster.Get64(Word::totalExp);
    if (x >= 2100000000 && x > total + (total / 10) * 3) roster.Set64(Word::totalExp, x);
}

void RepairLoadedSlot(CGameSystem& s, int version)
{
    CPartyRoster& roster = *s.roster;
    int* flags = s.events->eventFlags;

    // A damaged achievement byte reads as hidden and unseen, so the grids never look past
    // their three pictures.
    for (int i = 0; i < kAchievements; ++i) {
        int32_t& state = roster.words[Word::achievementStates + i];
        int32_t& seen = roster.words[Word::achievementSeen + i];
        if (state < 0 || state > 2) state = 0;
        if (seen < 0 || seen > 1) seen = 0;
    }
    // 1, 2: counts that only a damaged file holds.
    for (int e = 0; e < 10000; ++e) {
        if (DefeatCount(roster, e) < 0) DefeatCount(roster, e) = 0;
        if (DefeatCount(roster, e) >= 10000) DefeatCount(roster, e) = 0;
    }
    // Play lets stacks grow to 999 (taking equipment off), so only counts past that are damage.
    for (int i = 0; i < 1000; ++i) {
        if (ItemStock::count[i] > ItemStock::kTakeOffCap) ItemStock::count[i] = 0;
        if (ItemStock::count[i] < 0) ItemStock::count[i] = 0;
    }
    // 3: bosses beaten in the story before their defeats were counted.
    for (const BossCountFromFlag& row : kBossCounts) {
        if (flags[row.flag] >= 2 && DefeatCount(roster, row.enemy) == 0) DefeatCount(roster, row.enemy) = row.count;
    }
    // 4
    if (version <= 1) {
        int64_t raises = 0;
        for (int c = 1; c <= 19; ++c) {
            for (int32_t n : roster.records[c]->trainingRaises) {
                if (n >= 1) raises += n;
            }
        }
        roster.Set64(Word::statRaisesBought, raises);
    }
    // 5
    if (roster.words[Word::recruitedFlags + 29] == 0) {
        const int pairs[3][2] = {{516, 841}, {614, 842}, {615, 843}};
        for (const auto& p : pairs) {
            if (flags[p[0]] >= 2 && ItemStock::count[p[1]] == 0) {
                ItemStock::obtained[p[1]] = 1;
                ItemStock::count[p[1]] = 1;
            }
        }
    }
    // 6
    if (flags[718] >= 2 && DefeatCount(roster, 9079) == 0) DefeatCount(roster, 9079) = 1;
    if (flags[721] >= 2) {
        if (DefeatCount(roster, 9077) == 0) DefeatCount(roster, 9077) = 1;
        if (DefeatCount(roster, 9078) == 0) DefeatCount(roster, 9078) = 1;
    }
    if (flags[924] >= 2 && DefeatCount(roster, 9091) == 0) DefeatCount(roster, 9091) = 1;
    // 7
    if (flags[1612] < 2 && flags[1113] >= 1) flags[1113] = 0;
    // 8
    if (version <= 11 && IsEarned(roster, 65)) {
        ItemStock::obtained[811] = 1;
        ItemStock::count[811] += 2;
    }
    // 9
    if (version <= 10) {
        for (const RewardOfEnemy& reward : kLateRewards) {
            if (DefeatCount(roster, reward.enemy) < 1) continue;
            for (int item : reward.items) {
                if (item == 0) break;
                ItemStock::obtained[item] = 1;
                ItemStock::count[item] += 1;
            }
        }
    }
    // 10, 11
    if (version <= 12) MigrateTrainingPrices(roster);
    if (version <= 15) MigrateExperienceRecord(roster);
    // 12
    if (version <= 14 && IsRecruited(roster, 48)) {
        CRosterRecord& r = *roster.records[48];
        r.raisePoints = 0;
        for (int32_t& v : r.extraRaises) v = 0;
        r.skillPoints = 3;
        for (SkillSlot& slot : r.skills) slot.level = 0;
        r.level = 1;
        r.exp = roster.Get64(Word::totalExp);
    }
    // 13
    if (version <= 21 && IsEarned(roster, 140)) {
        // The exchanged item may have been sold since; a count never goes below none.
        if (ItemStock::count[861] > 0) ItemStock::count[861] -= 1;
        ItemStock::count[881] += 1;
        ItemStock::obtained[881] = 1;
    }
    // 14..21
    if (flags[53] == 0) s.events->ArmLateFloorFlags();
    if (flags[2020] >= 2 && flags[1420] == 0) flags[1420] = 1;
    if (DefeatCount(roster, 9307) >= 1 && (flags[1420] == 0 || flags[1420] == 1)) flags[1420] = 2;
    if (flags[53] >= 1 && flags[1415] == 0) flags[1415] = 1;
    if (DefeatCount(roster, 9353) >= 1 && (flags[1415] == 0 || flags[1415] == 1)) flags[1415] = 2;
    if (flags[53] >= 1 && flags[1416] == 0) flags[1416] = 1;
    if (flags[53] >= 1 && flags[1417] == 0) flags[1417] = 1;
    if (IsRecruited(roster, 47)) {
        const int gates[] = {1610, 1710, 1811};
        for (int n : gates) {
            if (flags[n] < 2) flags[n] = 2;
        }
    }
}

}  // namespace

int CGameSystem::SaveGame(int slot)
{
    if (slot < 1 || slot > kSaveSlots) return 0;
    ResolveInterruptedSave(slot);
    char folder[32];
    SlotFolder(folder, sizeof folder, slot);
    // The slot folders belong to the installation: a slot without one (or one the player made
    // read-only) is not saved into.
    if (!CanSaveInto(folder)) return 0;
    // The header goes into the new folder with the rest, so the slot's summary and its game are
    // always of one save; a save that fails anywhere leaves the old slot as it was.
    NewSlotFolder fresh(slot);
    const bool ok = fresh.Make() && WriteSlotFiles(*this, fresh) && fresh.CarryOver(folder, IsKeptBySave) &&
                    fresh.SwapIn();
    if (!ok) fresh.TellFailure();
    return ok ? 1 : 0;
}

int CGameSystem::LoadGame(int slot)
{
    if (slot < 0 || slot > kSaveSlots) return 0;
    // The working automaps go first: a game whose maps cannot be written is not begun, so the
    // maps of the game played before never show as this one's (nor get saved into its slot).
    if (slot == 0) {
        if (!PutWorkingAutomaps(0)) return 0;
        SetUpNewGame(*this);
        return 1;
    }
    ResolveInterruptedSave(slot);
    StateFiles files;
    if (!OpenStateFiles(slot, files)) return 0;
    if (!PutWorkingAutomaps(slot)) return 0;

    int version = ReadStateFiles(*this, files);
    int lastFromSlot = version < 20 ? 48 : kLastCharacter;
    for (int c = kFirstCharacter; c <= kLastCharacter; ++c) LoadCharacter(c <= lastFromSlot ? slot : 0, c);
    RepairLoadedSlot(*this, version);
    return 1;
}
