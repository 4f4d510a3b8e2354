// The persistent party state: 100 character records, recruited marks, achievements, kill
// counts, formation, money and counters, kept as one table of numbered 32-bit words that the
// save code, the battle, the labyrinth, the events and the town address by number.
#pragma once
#include <cstdint>
#include "tables/CRosterRecord.h"

class CGameSystem;
class CTown;
class CCampMenu;
class CSkillCatalogue;
class CItemDatabase;
class CLabyrinth;

// Numbers of the roster's words. A 64-bit value takes two words, low word first.
// Words 0..99 stand for the records and 10733..10932 for the label texts; those live in the
// typed arrays `records` and `labelTable` under the same numbers.
namespace Word {
constexpr int records = 0;               // 0..99
constexpr int recruitedFlags = 100;      // 100..199, by character number
constexpr int achievementStates = 200;   // 200..399: 0 hidden, 1 revealed, 2 earned
constexpr int achievementSeen = 400;     // 400..599: 1 once earned, cleared when viewed
constexpr int DefeatCounts = 600;        // 600..10599, by enemy number 0..9999
constexpr int recruitedListCount = 10600;
constexpr int PartyFormation = 10601;    // 10601..10612: character number per slot, 0 empty
constexpr int EntryFormation = 10613;    // 10613..10624: formation at the labyrinth entry
constexpr int recruitedList = 10625;     // 10625..10724
constexpr int recruitedListLast = 10725;
constexpr int deepestFloor = 10726;
constexpr int corridorLevel = 10727;
constexpr int HardMode = 10728;
constexpr int totalExp = 10729;          // 64-bit
constexpr int totalBattleMoney = 10731;  // 64-bit
constexpr int RosterLabelTable = 10733;  // 10733..10932
constexpr int money = 10933;             // 64-bit
constexpr int battlesWon = 10935;
constexpr int defeats = 10936;
constexpr int jewelsExchanged = 10937;
constexpr int statRaisesBought = 10939;  // 64-bit
constexpr int itemsCrafted = 10941;
constexpr int reservedCounter = 10942;
constexpr int chestsOpened = 10943;
constexpr int lockedChestsOpened = 10944;
constexpr int escapes = 10945;
constexpr int labyrinthEntries = 10946;
constexpr int itemsDropped = 10947;
constexpr int fieldBossesDefeated = 10948;
constexpr int steps = 10949;                // 64-bit
constexpr int shopSpending = 10951;         // 64-bit
constexpr int shopSales = 10953;            // 64-bit
constexpr int ExpeditionRecords = 10955;    // 10955..10961
constexpr int bestExpeditionExp = 10955;    // 64-bit
constexpr int bestExpeditionMoney = 10957;  // 64-bit
constexpr int bestExpeditionDrops = 10959;
constexpr int bestExpeditionWins = 10960;
constexpr int bestExpeditionEscapes = 10961;
constexpr int pictures = 10962;             // 10962..11005: kit handles of the party pictures
constexpr int count = 11006;
}  // namespace Word

constexpr int kFormationSlots = 12;
constexpr int kFrontRowSlots = 4;
constexpr int kAchievements = 200;
constexpr int kEnemyNumbers = 10000;
constexpr int kDefeatCountCap = 999;
constexpr int kLabels = 200;

class CPartyRoster {
public:
    CGameSystem* system;
    CTown* town;
    CCampMenu* campMenu;
    CSkillCatalogue* catalogue;
    CItemDatabase* items;

    int32_t words[Word::count];
    CRosterRecord* records[kRosterSize];  // words 0..99; record 99 is the ScratchRecord
    const char* labelTable[kLabels];      // words 10733..10932: subclass and epithet texts

    CPartyRoster();
    ~CPartyRoster();
    CPartyRoster(const CPartyRoster&) = delete;
    CPartyRoster& operator=(const CPartyRoster&) = delete;

    // 64-bit values in two words, low word first.
    int64_t Get64(int word) const;
    void Set64(int word, int64_t value);
    void Add64(int word, int64_t amount);

    // Record n, or nullptr outside 0..99.
    CRosterRecord* GetRecord(int number) const;
    bool IsRecruited(int character) const;  // false outside 0..99
    int32_t GetFormation(int slot) const;   // character in formation slot 0..11, 0 outside

    // Large portraits follow the formation.
    void RefreshPortraits();
    void LoadPortrait(int character);
    void FreePortrait(int character);

    // Previews on the ScratchRecord.
    void CopyRecord(int destination, int source);
    void RecomputePreview();

    // Queries; every character number outside 0..99 answers 0 (or -1 for GetPlace).
    int GetPlace(int character) const;
    int GetSkillLevel(int character, int id) const;
    int GetFrontRowSkillLevel(int id) const;
    int GetPartySkillLevel(int id) const;
    int HasEquipped(int character, int item) const;
    int CountStatRaises(int character) const;
    int CanLevelUp(int character) const;
    int CountRecruited() const;
    int GetAverageLevel() const;
    int GetMaxLevel() const;

    // Home from the labyrinth: the formation of the entry back (members who left included),
    // every member's HP, MP and TP at their maxima.
    void RestoreEntryFormation();
    // Each best-expedition record raised to the matching tally of the expedition; ties keep it.
    void KeepBestExpeditionRecords(const CLabyrinth& labyrinth);

    // Experience curve and training prices; pure functions.
    static int64_t GetExpForNextLevel(int level, int rate);
    static int64_t GetExpForLevels(int level, int count, int rate);
    static int GetStatRaiseCost(int kind, int count, int base);
    static int GetOldStatRaiseCost(int kind, int count, int base);

    // Label text n (0 no subclass, 1..56 epithets, 100..122 subclass names); "" elsewhere.
    const char* GetLabel(int n) const;
};
