// The achievements: their conditions over the party's counters, collections, levels and story
// flags, the earning that reveals a cell's neighbours, and the names and text blocks that the
// records house shows under its grids.
#include <cstdint>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CPartyRoster.h"
#include "tables/CItemDatabase.h"
#include "tables/CRosterRecord.h"
#include "town/Achievements.h"
#include "town/CTown.h"

namespace {

// What a row of the condition tables measures; a and b are the row's parameters.
enum ValueKind : int {
    COUNTER,             // roster word a
    COUNTER64,           // the 64-bit roster value at words a, a + 1
    PLAY_TIME,           // seconds
    OBTAINED,            // item ids a..b whose obtained flag is set
    HELD,                // the held count of item a
    LARGEST_HELD,        // the largest held count among 0..39, 200..299 and 500..579
    SUBCLASSES_AND_802,  // characters 1..48 with a subclass, plus the held count of item 802
    DEFEATED_KINDS,      // enemy ids a..b defeated at least once
    FIELD_BOSSES_AWAY,   // listed field bosses whose countdown is running
    RECRUITED,
    MAX_LEVEL,           // over the recruited characters 0..55
    MAX_STAT_RAISES,     // over characters 0..56
    MAX_MP,              // over the recruited characters 0..56
    MAX_TP,
    MAX_BATTLE_POINTS,   // over characters 0..56
    BATTLE_POINTS_1000,  // characters 0..56 with 1000 or more
    DONE,                // story flag a is done: 1, else 0
    DONE_AMONG,          // how many flags of list a are done
    GREAT_COLLECTION,    // the three collections of achievement 103 together: 1, else 0
    SKILL_ROW,           // a recruited character whose slots 0..b-1 hold ids a.. at level 5: 1, else 0
    MAX_BONUS_POINTS,    // the largest sum of the eight bonus points over the recruited 0..56
    NEVER,               // no test: never due
};

struct Reward {
    int code;
    int times;
};
constexpr Reward Item(int id, int times = 1)
{
    return {id, times};
}
constexpr Reward Money(int amount)
{
    return {kRewardMoneyBase + amount, 1};
}

// A run of consecutive indexes testing one value against rising thresholds.
struct AchievementRow {
    int first;
    int last;
    ValueKind value;
    int a;
    int b;
    int64_t threshold[5];   // by index from first; value >= threshold holds
    Reward reward[5][2];    // by index from first; a code of 0 ends the list
};

constexpr int kFieldBossesAway[12] = {20, 30, 40, 50, 60, 70, 80, 100, 101, 150, 160, 170};

struct FlagList {
    int count;
    int flags[12];
};
constexpr FlagList kDoneLists[3] = {
    {3, {1610, 1710, 1811}},
    {12, {134, 327, 428, 521, 620, 730, 1420, 1512, 1614, 1812, 2022, 2023}},
    {4, {933, 1127, 1415, 1615}},
};

// A condition that is true or false tests the value 1.
constexpr AchievementRow kMainRows[] = {
    {0, 3, COUNTER, Word::battlesWon, 0, {50, 200, 1000, 3000}, {{Item(13)}, {Item(801)}, {Item(801)}, {Item(808)}}},
    {4, 5, COUNTER, Word::escapes, 0, {20, 200}, {{Item(816)}, {Item(816, 2)}}},
    {6, 7, COUNTER, Word::defeats, 0, {1, 12}, {{Money(100)}, {Money(100)}}},
    {8, 11, PLAY_TIME, 0, 0, {10800, 36000, 108000, 216000},
     {{Money(1000)}, {Money(5000)}, {Money(30000)}, {Money(60000)}}},
    {12, 13, OBTAINED, 0, 40, {10, 20}, {{Item(801)}, {Item(811)}}},
    {14, 15, OBTAINED, 1, 40, {30, 40}, {{Item(814)}, {Item(812)}}},
    {16, 17, LARGEST_HELD, 0, 0, {20, 99}, {{Item(810)}, {Item(810, 2)}}},
    {18, 20, COUNTER64, Word::money, 0, {10000, 100000, 1000000}, {{Item(2)}, {Item(803)}, {Item(24)}}},
    {21, 21, COUNTER, Word::bestExpeditionWins, 0, {60}, {{Item(288)}}},
    {22, 22, COUNTER, Word::bestExpeditionEscapes, 0, {50}, {{Item(289)}}},
    {23, 24, COUNTER, Word::labyrinthEntries, 0, {10, 100}, {{Item(808)}, {Item(808, 2)}}},
    {25, 27, COUNTER64, Word::statRaisesBought, 0, {255, 2000, 6000}, {{Money(100)}, {Item(836)}, {Item(809, 3)}}},
    {28, 28, OBTAINED, 802, 802, {1}, {{Money(100)}}},
    {29, 29, SUBCLASSES_AND_802, 0, 0, {12}, {{Item(806)}}},
    {30, 33, COUNTER, Word::fieldBossesDefeated, 0, {1, 10, 30, 60},
     {{Item(206)}, {Item(829)}, {Item(4)}, {Money(80000)}}},
    {34, 36, DEFEATED_KINDS, 8000, 8999, {4, 8, 12}, {{Item(812)}, {Item(813)}, {Item(814)}}},
    {37, 37, FIELD_BOSSES_AWAY, 0, 0, {12}, {{Item(815)}}},
    {38, 42, DEFEATED_KINDS, 0, 9999, {30, 60, 90, 120, 200},
     {{Item(838)}, {Money(5000)}, {Money(25000)}, {Item(16)}, {Item(296)}}},
    {43, 46, RECRUITED, 0, 0, {12, 24, 36, 48}, {{Item(834)}, {Item(805)}, {Item(803)}, {Item(804)}}},
    {47, 49, MAX_LEVEL, 0, 0, {10, 30, 100}, {{Item(809, 3)}, {Item(264)}, {Money(66000)}}},
    {50, 50, OBTAINED, 28, 30, {3}, {{Money(100)}}},
    {51, 54, OBTAINED, 501, 580, {20, 40, 60, 78}, {{Item(222)}, {Item(232)}, {Item(277)}, {Item(15)}}},
    {55, 58, OBTAINED, 201, 300, {25, 50, 75, 95}, {{Item(801)}, {Item(832)}, {Item(801)}, {Money(70000)}}},
    {59, 59, COUNTER64, Word::bestExpeditionExp, 0, {10000}, {{Item(27)}}},
    {60, 61, MAX_STAT_RAISES, 0, 0, {100, 750}, {{Item(827)}, {Item(801)}}},
    {62, 63, COUNTER, Word::itemsDropped, 0, {100, 1000}, {{Item(805)}, {Item(816)}}},
    {64, 64, MAX_MP, 0, 0, {50}, {{Item(286)}}},
    {65, 65, MAX_TP, 0, 0, {50}, {{Item(811, 3)}}},
    {66, 68, COUNTER64, Word::shopSpending, 0, {2000, 20000, 200000}, {{Item(219)}, {Item(803)}, {Item(801)}}},
    {69, 71, COUNTER64, Word::shopSales, 0, {1000, 10000, 100000}, {{Item(211)}, {Item(801)}, {Item(833)}}},
    {72, 75, COUNTER64, Word::steps, 0, {200, 1000, 5000, 25000}, {{Item(811)}, {Item(816)}, {Item(835)}, {Item(831)}}},
    {76, 80, COUNTER, Word::chestsOpened, 0, {30, 60, 100, 180, 256},
     {{Item(807)}, {Item(801)}, {Item(270)}, {Item(287)}, {Money(50000)}}},
    {81, 81, COUNTER, Word::lockedChestsOpened, 0, {3}, {{Item(804)}}},
    {82, 85, COUNTER, Word::itemsCrafted, 0, {1, 10, 50, 100}, {{Money(200)}, {Money(2000)}, {Item(801)}, {Item(808)}}},
    {86, 87, COUNTER, Word::bestExpeditionDrops, 0, {12, 36}, {{Item(830)}, {Item(8)}}},
    {88, 89, MAX_BATTLE_POINTS, 0, 0, {100, 1000}, {{Item(808)}, {Item(808, 2)}}},
    {90, 90, COUNTER64, Word::bestExpeditionMoney, 0, {10000}, {{Item(25)}}},
    {91, 91, BATTLE_POINTS_1000, 0, 0, {4}, {{Item(808), Item(810)}}},
    {92, 92, MAX_BATTLE_POINTS, 0, 0, {3000}, {{Money(100000)}}},
    {93, 93, DONE, 2014, 0, {1}, {{Money(10000)}}},
    {94, 94, DONE, 2020, 0, {1}, {{Money(10000)}}},
    {95, 95, DONE, 2021, 0, {1}, {{Money(10000)}}},
    {96, 97, DONE_AMONG, 0, 0, {1, 3}, {{Money(10000)}, {Money(10000)}}},
    {98, 99, DONE_AMONG, 1, 0, {1, 12}, {{Money(10000)}, {Money(10000)}}},
    {100, 101, DONE_AMONG, 2, 0, {1, 4}, {{Money(10000)}, {Money(10000)}}},
    {102, 102, DONE, 2015, 0, {1}, {{Money(10000)}}},
    {103, 103, GREAT_COLLECTION, 0, 0, {1}, {{Money(100000)}}},
};

constexpr AchievementRow kExtraRows[] = {
    {110, 111, PLAY_TIME, 0, 0, {460800, 921600}, {{Item(393)}, {Money(2000000)}}},
    {112, 112, COUNTER, Word::battlesWon, 0, {10000}, {{Item(882)}}},
    {113, 114, OBTAINED, 0, 60, {54, 60}, {{Item(862, 2)}, {Item(581)}}},
    {115, 118, OBTAINED, 201, 440, {200, 220, 230, 240}, {{Item(869)}, {Item(868)}, {Item(867)}, {Item(887)}}},
    {119, 120, COUNTER64, Word::money, 0, {10000000, 100000000}, {{Item(44)}, {Item(582)}}},
    {121, 122, COUNTER64, Word::statRaisesBought, 0, {20000, 100000}, {{Item(874)}, {Item(872)}}},
    {123, 125, NEVER, 0, 0, {}, {}},
    {126, 126, RECRUITED, 0, 0, {56}, {{Item(884)}}},
    {127, 129, HELD, 861, 0, {1, 20, 56}, {{Item(593, 5)}, {Item(586, 3)}, {Item(590)}}},
    {130, 132, OBTAINED, 925, 980, {1, 20, 56}, {{Item(397)}, {Item(401)}, {Item(581)}}},
    {133, 134, MAX_LEVEL, 0, 0, {500, 1000}, {{Item(862, 3)}, {Item(862, 5)}}},
    {135, 136, OBTAINED, 501, 600, {96, 100}, {{Item(870)}, {Item(873, 5)}}},
    {137, 137, SKILL_ROW, 1, 12, {1}, {{Item(809, 4)}}},
    {138, 138, SKILL_ROW, 37, 8, {1}, {{Item(871, 2)}}},
    {139, 139, SKILL_ROW, 71, 8, {1}, {{Item(874, 3)}}},
    {140, 141, MAX_BONUS_POINTS, 0, 0, {80, 160}, {{Item(861)}, {Item(890)}}},
    {142, 143, COUNTER, Word::jewelsExchanged, 0, {20, 100}, {{Money(400000)}, {Item(582)}}},
    {144, 146, COUNTER, Word::corridorLevel, 0, {100, 256, 512}, {{Item(599)}, {Item(600)}, {Item(600, 3)}}},
    {147, 147, COUNTER, Word::deepestFloor, 0, {30}, {{Item(867)}}},
    {148, 148, NEVER, 0, 0, {}, {}},
    {149, 149, MAX_STAT_RAISES, 0, 0, {3000}, {{Item(412)}}},
    {150, 150, COUNTER, Word::itemsDropped, 0, {3000}, {{Item(801, 3)}}},
    {151, 151, COUNTER, Word::chestsOpened, 0, {500}, {{Item(869)}}},
    {152, 152, COUNTER, Word::itemsCrafted, 0, {255}, {{Item(872)}}},
    {153, 153, MAX_BATTLE_POINTS, 0, 0, {20000}, {{Item(870)}}},
    {154, 161, NEVER, 0, 0, {}, {}},
};

// The grids: main 8 x 13 from index 0, extra 4 x 13 from index 110.
struct Grid {
    int first;
    int rows;
    const AchievementRow* table;
    int tableRows;
};
constexpr int kColumns = 13;
constexpr Grid kMainGrid = {0, 8, kMainRows, static_cast<int>(sizeof kMainRows / sizeof kMainRows[0])};
constexpr Grid kExtraGrid = {110, 4, kExtraRows, static_cast<int>(sizeof kExtraRows / sizeof kExtraRows[0])};

int64_t CountObtained(int first, int last)
{
    int64_t n = 0;
    for (int id = first; id <= last; ++id) n += ItemStock::obtained[id] >= 1 ? 1 : 0;
    return n;
}

int64_t LargestHeld()
{
    static constexpr int kRanges[3][2] = {{0, 39}, {200, 299}, {500, 579}};
    int64_t best = 0;
    for (const auto& range : kRanges) {
        for (int id = range[0]; id <= range[1]; ++id) {
            if (ItemStock::count[id] > best) best = ItemStock::count[id];
        }
    }
    return best;
}

bool HoldsSkillRow(const CRosterRecord& record, int firstId, int slots)
{
    for (int k = 0; k < slots; ++k) {
        if (record.skills[k].id != firstId + k || record.skills[k].level != 5) return false;
    }
    return true;
}

int64_t BonusPointSum(const CRosterRecord& record)
{
    int64_t sum = 0;
    for (int32_t points : record.bonusPoints) sum += points;
    return sum;
}

// The value a row tests, as the party stands now.
int64_t RowValue(const CTown& town, const AchievementRow& row)
{
    const CPartyRoster& roster = *town.roster;
    const int* flags = town.events->eventFlags;
    // The largest of a per-character value over characters first..last, the recruited only
    // when asked; 0 when nobody qualifies.
    auto maxOver = [&](int first, int last, bool recruitedOnly, auto value) {
        int64_t best = 0;
        for (int c = first; c <= last; ++c) {
            if (recruitedOnly && !roster.IsRecruited(c)) continue;
            const int64_t v = value(c);
            if (v > best) best = v;
        }
        return best;
    };
    switch (row.value) {
    case COUNTER: return roster.words[row.a];
    case COUNTER64: return roster.Get64(row.a);
    case PLAY_TIME: return town.system->playTime;
    case OBTAINED: return CountObtained(row.a, row.b);
    case HELD: return ItemStock::count[row.a];
    case LARGEST_HELD: return LargestHeld();
    case SUBCLASSES_AND_802: {
        int64_t n = ItemStock::count[802];
        for (int c = 1; c <= 48; ++c) n += roster.records[c]->subclass != 0 ? 1 : 0;
        return n;
    }
    case DEFEATED_KINDS: {
        int64_t n = 0;
        for (int e = row.a; e <= row.b; ++e) n += roster.words[Word::DefeatCounts + e] >= 1 ? 1 : 0;
        return n;
    }
    case FIELD_BOSSES_AWAY: {
        int64_t n = 0;
        for (int id : kFieldBossesAway) n += town.labyrinth->FieldBossCooldown[id] > 0 ? 1 : 0;
        return n;
    }
    case RECRUITED: return roster.CountRecruited();
    case MAX_LEVEL: return maxOver(0, 55, true, [&](int c) { return int64_t{roster.records[c]->level}; });
    case MAX_STAT_RAISES: return maxOver(0, 56, false, [&](int c) { return int64_t{roster.CountStatRaises(c)}; });
    case MAX_MP: return maxOver(0, 56, true, [&](int c) { return roster.records[c]->stats[StatMaxMp]; });
    case MAX_TP: return maxOver(0, 56, true, [&](int c) { return roster.records[c]->stats[StatMaxTp]; });
    case MAX_BATTLE_POINTS:
        return maxOver(0, 56, false, [&](int c) { return int64_t{roster.records[c]->battleCount}; });
    case BATTLE_POINTS_1000: {
        int64_t n = 0;
        for (int c = 0; c <= 56; ++c) n += roster.records[c]->battleCount >= 1000 ? 1 : 0;
        return n;
    }
    case DONE: return flags[row.a] >= 2 ? 1 : 0;
    case DONE_AMONG: {
        const FlagList& list = kDoneLists[row.a];
        int64_t n = 0;
        for (int k = 0; k < list.count; ++k) n += flags[list.flags[k]] >= 2 ? 1 : 0;
        return n;
    }
    case GREAT_COLLECTION:
        return CountObtained(1, 100) >= 40 && CountObtained(201, 400) >= 120 && CountObtained(501, 600) >= 80 ? 1 : 0;
    case SKILL_ROW:
        return maxOver(0, 56, true, [&](int c) { return HoldsSkillRow(*roster.records[c], row.a, row.b) ? 1 : 0; });
    case MAX_BONUS_POINTS: return maxOver(0, 56, true, [&](int c) { return BonusPointSum(*roster.records[c]); });
    case NEVER: return 0;
    }
    return 0;
}

const AchievementRow* FindRow(const Grid& grid, int index)
{
    for (int r = 0; r < grid.tableRows; ++r) {
        if (index >= grid.table[r].first && index <= grid.table[r].last) return &grid.table[r];
    }
    return nullptr;
}

// Earned: the cell and its marks; its neighbours on the grid come out of hiding. Rows do not wrap.
void Earn(CTown& town, const Grid& grid, int index)
{
    int32_t* state = town.roster->words + Word::achievementStates;
    state[index] = 2;
    town.roster->words[Word::achievementSeen + index] = 1;
    town.newMarks[index] = 1;
    const int cell = index - grid.first;
    const int r = cell / kColumns;
    const int c = cell % kColumns;
    const int neighbours[4][2] = {{r > 0, index - kColumns},
                                  {r < grid.rows - 1, index + kColumns},
                                  {c < kColumns - 1, index + 1},
                                  {c > 0, index - 1}};
    for (const auto& n : neighbours) {
        if (n[0] && state[n[1]] == 0) state[n[1]] = 1;
    }
}

// One check of a grid: every index not yet earned whose condition holds is due; mode 1 or more
// earns the due ones and queues their rewards. Conditions read the state as it was at the call.
int Check(CTown& town, const Grid& grid, int mode)
{
    int result = 0;
    const int32_t* state = town.roster->words + Word::achievementStates;
    for (int r = 0; r < grid.tableRows; ++r) {
        const AchievementRow& row = grid.table[r];
        if (row.value == NEVER) continue;
        const int64_t value = RowValue(town, row);
        for (int index = row.first; index <= row.last; ++index) {
            if (state[index] >= 2 || value < row.threshold[index - row.first]) continue;
            result = 1;
            if (mode < 1) continue;
            if (grid.first == kMainGrid.first) town.EarnAchievement(index);
            else town.EarnExtraAchievement(index);
            for (const Reward& reward : row.reward[index - row.first]) {
                for (int k = 0; k < reward.times; ++k) town.QueueReward(reward.code);
            }
        }
    }
    return result;
}

// ---- Texts

constexpr AchievementText kFallbackText = {-1, "--------", "--------", "------", {"----", "----"}};

const AchievementText& TextOf(const Grid& grid, int index)
{
    const int row = grid.first == 0 ? index : index - grid.first + 104;
    const int last = grid.first + grid.rows * kColumns - 1;
    if (index < grid.first || index > last) return kFallbackText;
    return kAchievementTexts[row];
}

// Every stored line goes through "%s": a text is shown as written, '%' and all.
void DrawLine(CTown& town, int x, int y, unsigned colour, const char* text)
{
    DrawFormatStringToHandle(x, y, colour, town.system->font16, "%s", text);
}

void DrawName(CTown& town, int x, int y, const AchievementText& text)
{
    constexpr unsigned kRawWhite = 0xFFFFFF;
    DrawLine(town, x, y, kRawWhite, text.name);
}

void DrawBlock(CTown& town, int x, int y, const AchievementText& text, int state)
{
    DrawLine(town, x, y, GetColor(80, 160, 255), text.condition);
    if (state >= 1) DrawLine(town, x, y + 18, GetColor(100, 200, 200), text.reward);
    if (state != 2) return;
    const unsigned white = GetColor(255, 255, 255);
    DrawLine(town, x, y + 36, white, text.description[0]);
    if (text.description[1] != nullptr) DrawLine(town, x, y + 54, white, text.description[1]);
}

}  // namespace

int AchievementRewardCodes(int index, int* codes, int size)
{
    const AchievementRow* row = FindRow(index < kExtraGrid.first ? kMainGrid : kExtraGrid, index);
    if (row == nullptr || row->value == NEVER) return 0;
    int n = 0;
    for (const Reward& reward : row->reward[index - row->first]) {
        for (int k = 0; k < reward.times; ++k) {
            if (n < size) codes[n] = reward.code;
            n += 1;
        }
    }
    return n;
}

int CTown::CheckAchievements(int mode)
{
    return Check(*this, kMainGrid, mode);
}

int CTown::CheckExtraAchievements(int mode)
{
    return Check(*this, kExtraGrid, mode);
}

void CTown::EarnAchievement(int index)
{
    Earn(*this, kMainGrid, index);
}

void CTown::EarnExtraAchievement(int index)
{
    Earn(*this, kExtraGrid, index);
}

void CTown::DrawAchievementName(int x, int y, int index)
{
    DrawName(*this, x, y, TextOf(kMainGrid, index));
}

void CTown::DrawExtraAchievementName(int x, int y, int index)
{
    DrawName(*this, x, y, TextOf(kExtraGrid, index));
}

void CTown::DrawAchievementText(int x, int y, int index, int state)
{
    DrawBlock(*this, x, y, TextOf(kMainGrid, index), state);
}

void CTown::DrawExtraAchievementText(int x, int y, int index, int state)
{
    DrawBlock(*this, x, y, TextOf(kExtraGrid, index), state);
}
