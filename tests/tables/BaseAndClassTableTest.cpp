/*
 * Checks the roster tables that fill a CRosterRecord. SetBaseStats copies a character's rates,
 * base stats, growth and resistances and lays out its skill slots and slot access. SetClassSkills
 * and ApplyClassStats add a subclass's skills and stat additions, and RecomputeStats combines them
 * at a level. Cases arrange grants, item stock or subclass before calling SetBaseStats, since its
 * result changes with them. The TablesAgree tests cross-check the row tables against each other
 * and against the skill catalogue through their lookup functions.
 */
#include <cstring>
#include <set>

#include "TablesFixture.h"
#include "tables/CharacterBaseTable.h"
#include "tables/ClassTable.h"

TEST(BaseTable, SampledRowsOfRatesBaseValuesAndResistances)
{
    // Each row samples one character: the rate fields, four base stats, six growth entries stored
    // at indices 0 and 3 to 7 (see growthEntries), and seventeen resistances held in stats 10 to
    // 26.
    struct Case {
        int character;
        int exp, price, hpRegen, mpRegen, mpDivisor;
        int64_t mp, tp, evasion, accuracy;
        int64_t growth[6];
        int64_t resist[17];
    };
    const Case cases[] = {
        {7, 90, 90, 12, 32, 17, 14, 14, 10, 100, {128, 124, 108, 44, 70, 80},
         {75, 175, 100, 100, 125, 50, 200, 75, 100, 40, 20, 20, 128, 0, 40, 40, 20}},
        {29, 128, 110, 6, 2, 8, 28, 9, 0, 100, {68, 20, 24, 162, 166, 54},
         {132, 132, 132, 132, 164, 80, 80, 60, 100, 0, 0, 0, 0, 0, 100, 64, 128}},
        {41, 124, 144, 10, 2, 12, 28, 8, 20, 100, {180, 200, 65, 135, 40, 100},
         {360, 32, 64, 64, 244, 32, 160, 64, 200, 72, 72, 36, 72, 128, 0, 72, 0}},
        {47, 88, 100, 10, 2, 19, 14, 24, 45, 200, {144, 56, 80, 56, 72, 100},
         {132, 132, 132, 132, 80, 80, 80, 80, 100, 24, 24, 48, 48, 64, 64, 32, 32}},
        {48, 104, 110, 9, 2, 17, 18, 18, 18, 100, {124, 36, 88, 120, 102, 114},
         {80, 80, 80, 80, 132, 132, 132, 132, 400, 48, 48, 32, 32, 24, 24, 64, 64}},
        {51, 107, 112, 11, 2, 19, 20, 20, 25, 100, {120, 132, 92, 88, 78, 105},
         {150, 88, 150, 100, 100, 100, 100, 50, 100, 64, 0, 100, 40, 24, 64, 72, 40}},
        {52, 100, 100, 10, 1, 1, 10, 10, 10, 100, {100, 100, 100, 100, 100, 100},
         {100, 100, 100, 100, 100, 100, 100, 100, 100, 10, 10, 10, 10, 10, 10, 10, 10}},
        {56, 100, 100, 10, 1, 1, 10, 10, 10, 100, {100, 100, 100, 100, 100, 100},
         {100, 100, 100, 100, 100, 100, 100, 100, 100, 10, 10, 10, 10, 10, 10, 10, 10}},
    };
    GameTables t;
    for (const Case& c : cases) {
        CRosterRecord& r = t.Record(c.character);
        r.SetBaseStats(c.character);
        SCOPED_TRACE(c.character);
        EXPECT_EQ(r.expRate, c.exp);
        EXPECT_EQ(r.trainingPriceBase, c.price);
        EXPECT_EQ(r.hpRegenRate, c.hpRegen);
        EXPECT_EQ(r.mpRegenRate, c.mpRegen);
        EXPECT_EQ(r.mpGrowthDivisor, c.mpDivisor);
        EXPECT_EQ(r.stats[StatMaxMp], c.mp);
        EXPECT_EQ(r.stats[StatMaxTp], c.tp);
        EXPECT_EQ(r.stats[StatEvasion], c.evasion);
        EXPECT_EQ(r.stats[StatAccuracy], c.accuracy);
        const int growthEntries[6] = {0, 3, 4, 5, 6, 7};
        for (int i = 0; i < 6; i++)
            EXPECT_EQ(r.growth[growthEntries[i]], c.growth[i]) << i;
        for (int i = 0; i < 17; i++)
            EXPECT_EQ(r.stats[10 + i], c.resist[i]) << i;
        // SetBaseStats leaves max HP and attack at 0; attack is produced later by RecomputeStats
        // (see AttackGrowthJoinsBeforeTheLevelFormula).
        EXPECT_EQ(r.stats[StatMaxHp], 0);
        EXPECT_EQ(r.stats[StatAttack], 0);
    }
}

TEST(BaseTable, NumbersWithoutARowOnlyResetTheBlocks)
{
    GameTables t;
    // 0 and 57 are among the numbers RowsAreFoundByTheirNumbers shows to have no base row. For
    // such numbers SetBaseStats still clears stats, growth and bonus to 0 and rates to 100, but
    // leaves the exp rate, skill ids and slot access as they were.
    for (int n : {0, 57, 98}) {
        CRosterRecord& r = t.Record(n);
        r.stats[3] = 9;
        r.growth[0] = 9;
        r.rates[5] = 7;
        r.bonus[20] = 9;
        r.expRate = 77;
        r.subclass = 110;
        r.skills[40].id = 1234;
        r.skillAccess[2] = 3;
        r.SetBaseStats(n);
        for (int i = 0; i < StatCount; i++) {
            EXPECT_EQ(r.stats[i], 0);
            EXPECT_EQ(r.growth[i], 0);
            EXPECT_EQ(r.rates[i], 100);
            EXPECT_EQ(r.bonus[i], 0);
        }
        EXPECT_EQ(r.expRate, 77);
        EXPECT_EQ(r.skills[40].id, 1234);  // no class skills written
        EXPECT_EQ(r.skillAccess[2], 3);
    }
}

TEST(BaseTable, SpellsAreAlwaysLearnedAbilitiesAreNot)
{
    // For character 1, spell slot 30 is raised from level 0 to 1 while a spell already at 4 keeps
    // it. Ability slot 20 stays unlearned at 0.
    GameTables t;
    CRosterRecord& r = t.Record(1);
    r.skills[30].level = 0;
    r.skills[31].level = 4;
    r.skills[20].level = 0;
    r.SetBaseStats(1);
    EXPECT_EQ(r.skills[30].level, 1);
    EXPECT_EQ(r.skills[31].level, 4);
    EXPECT_EQ(r.skills[20].level, 0);
}

TEST(BaseTable, CharactersWithoutOwnSkills)
{
    GameTables t;
    struct Case {
        int character;
        std::vector<int> open;
    };
    // These characters have no own abilities or spells, so slots 20 to 39 stay empty. Each row
    // lists which fixed slots among 0 to 11 are open.
    const Case cases[] = {{52, {0, 5, 10}}, {53, {3, 4, 5, 6}}, {54, {3, 4, 5, 6, 7}}, {55, {1, 6, 8}}, {56, {0, 1, 2}}};
    for (const Case& c : cases) {
        CRosterRecord& r = t.Record(c.character);
        r.SetBaseStats(c.character);
        for (int slot = 20; slot < 40; slot++)
            EXPECT_EQ(r.skills[slot].id, 0) << c.character << " slot " << slot;
        for (int k = 0; k < 12; k++) {
            bool open = std::find(c.open.begin(), c.open.end(), k) != c.open.end();
            EXPECT_EQ(r.skillAccess[k], open ? 1 : 0) << c.character << " slot " << k;
        }
    }
}

TEST(SkillAccess, CharacterOneWithoutGrants)
{
    GameTables t;
    CRosterRecord& r = t.Record(1);
    r.SetBaseStats(1);
    // Without grants, character 1 opens slots 0, 1, 5, 18 and 19 only. Fixed slot k holds id k+1
    // below 12, slots 12 to 17 are empty, and 18 and 19 hold 120 and 121.
    for (int k = 0; k < kFixedSlots; k++) {
        bool open = k == 0 || k == 1 || k == 5 || k == 18 || k == 19;
        EXPECT_EQ(r.skillAccess[k], open ? 1 : 0) << k;
    }
    for (int k = 0; k < 12; k++)
        EXPECT_EQ(r.skills[k].id, k + 1) << k;
    for (int k = 12; k < 18; k++)
        EXPECT_EQ(r.skills[k].id, 0) << k;
    EXPECT_EQ(r.skills[18].id, 120);
    EXPECT_EQ(r.skills[19].id, 121);
}

TEST(SkillAccess, GrantsOpenSlotsAndChooseForms)
{
    // Grant indices 0 to 11 open the fixed slot of the same number for any value of 1 or more.
    // Indices 12 to 19 pick the form of slots 0 to 7 (grant minus 12): value 2 or 3 becomes the
    // slot's access and swaps in the form id, while 1 or 4 leave the slot as it was. Character 3's
    // base ids run k+25 (25 up to 36), and it has no second form, so value 2 changes the access
    // but keeps id 26.
    struct Case {
        const char* what;
        int character;
        int grant;
        int value;
        int slot;
        int access;
        int id;
    };
    const Case cases[] = {
        {"opening item", 1, 3, 1, 3, 1, 4},
        {"opening grant of any value above 1", 1, 9, 7, 9, 1, 10},
        {"opening grant 0 keeps it closed", 1, 9, 0, 9, 0, 10},
        {"opening grant below 0 keeps it closed", 1, 9, -1, 9, 0, 10},
        {"third form opens a closed slot", 2, 12, 3, 0, 3, 71},
        {"second form", 2, 13, 2, 1, 2, 38},
        {"second form of a closed slot", 1, 14, 2, 2, 2, 39},
        {"form grant 1 changes nothing", 1, 14, 1, 2, 0, 3},
        {"form grant 4 changes nothing", 1, 14, 4, 2, 0, 3},
        {"form grant 4 on an open slot", 1, 12, 4, 0, 1, 1},
        {"last form slot", 1, 19, 3, 7, 3, 78},
        {"character 3 has no second form", 3, 13, 2, 1, 2, 26},
        {"character 3 third form", 3, 13, 3, 1, 3, 89},
        {"character 3 closed base", 3, 0, 0, 0, 0, 25},
        {"character 3 open base", 3, 0, 0, 1, 1, 26},
        {"character 3 last base", 3, 0, 0, 11, 0, 36},
    };
    for (const Case& c : cases) {
        GameTables t;
        CRosterRecord& r = t.Record(c.character);
        r.accessGrants[c.grant] = c.value;
        r.SetBaseStats(c.character);
        EXPECT_EQ(r.skillAccess[c.slot], c.access) << c.what;
        EXPECT_EQ(r.skills[c.slot].id, c.id) << c.what;
        // Whatever the grant, slot 18 stays open and slots 12 to 17 stay closed.
        EXPECT_EQ(r.skillAccess[18], 1) << c.what;
        for (int k = 12; k < 18; k++)
            EXPECT_EQ(r.skillAccess[k], 0) << c.what;
    }
}

TEST(SkillAccess, SpecialItemExtrasOnlyOnceObtained)
{
    // Each row lists the extra slots, with their ids, that a character's special item unlocks.
    struct Case {
        int character;
        std::vector<std::pair<int, int>> slots;  // slot, id
    };
    const Case cases[] = {
        {1, {{26, 380}, {27, 381}, {28, 198}}},
        {3, {{26, 383}, {27, 229}, {32, 800}}},
        {8, {{25, 393}, {26, 394}, {27, 483}, {28, 396}, {29, 462}}},
        {20, {{26, 491}, {27, 492}, {28, 410}, {34, 801}}},
        {36, {{27, 435}, {28, 396}, {29, 225}, {32, 802}}},
        {43, {{25, 444}, {26, 398}, {33, 713}}},
        {51, {{26, 455}, {27, 184}, {28, 230}}},
    };
    for (const Case& c : cases) {
        GameTables t;
        CRosterRecord& r = t.Record(c.character);
        r.SetBaseStats(c.character);
        // Before the item is held, the extra slots are empty.
        for (auto [slot, id] : c.slots)
            EXPECT_EQ(r.skills[slot].id, 0) << c.character << " slot " << slot;
        // Giving item kSpecialItemBase + character and calling SetBaseStats again fills them, each
        // left at level 0.
        ItemStock::Give(kSpecialItemBase + c.character, 1, ItemStock::kNoCap);
        r.SetBaseStats(c.character);
        for (auto [slot, id] : c.slots) {
            EXPECT_EQ(r.skills[slot].id, id) << c.character << " slot " << slot;
            EXPECT_EQ(r.skills[slot].level, 0) << c.character << " slot " << slot;
        }
    }
    // The own spells stay learned beside the extra spell.
    GameTables t;
    ItemStock::Give(927, 1, ItemStock::kNoCap);
    CRosterRecord& r = t.Record(3);
    r.SetBaseStats(3);
    // Character 3's own spells follow 500 + 5*(c-1) + j, giving 510 and 511 as in the catalogue
    // test. They keep at least level 1 while the extra spell in slot 32 stays at 0.
    EXPECT_EQ(r.skills[30].id, 510);
    EXPECT_EQ(r.skills[31].id, 511);
    EXPECT_GE(r.skills[30].level, 1);
    EXPECT_EQ(r.skills[32].level, 0);
}

TEST(ClassTable, SkillsFromSlotFortyAndLevelsStayWithTheSlots)
{
    // Class skills start at slot 40. Subclass 113 has three, and every slot after them up to
    // kSkillSlots is emptied.
    CRosterRecord r(0, nullptr);
    r.SetClassSkills(113);
    EXPECT_EQ(r.skills[40].id, 1130);
    EXPECT_EQ(r.skills[41].id, 1131);
    EXPECT_EQ(r.skills[42].id, 1132);
    for (int slot = 43; slot < kSkillSlots; slot++)
        EXPECT_EQ(r.skills[slot].id, 0) << slot;

    // Each of these subclasses fills all eight slots 40 to 47.
    for (int subclass : {107, 102, 103, 120, 121, 122}) {
        r.SetClassSkills(subclass);
        for (int slot = 40; slot < 48; slot++)
            EXPECT_NE(r.skills[slot].id, 0) << subclass << " slot " << slot;
    }

    // Levels 1 to 8 set under subclass 102 must survive the switch to 103: ids are replaced slot
    // by slot while each slot keeps its level.
    r.SetClassSkills(102);
    for (int slot = 40; slot < 48; slot++)
        r.skills[slot].level = slot - 39;
    r.SetClassSkills(103);
    const int ids103[8] = {1030, 1031, 1032, 1023, 1024, 1025, 1330, 1331};
    for (int i = 0; i < 8; i++) {
        EXPECT_EQ(r.skills[40 + i].id, ids103[i]);
        EXPECT_EQ(r.skills[40 + i].level, i + 1);
    }

    // Numbers outside the subclass range, including 0 and negatives, empty every class slot.
    for (int subclass : {0, 99, 123, -100}) {
        r.SetClassSkills(subclass);
        for (int slot = 40; slot < kSkillSlots; slot++)
            EXPECT_EQ(r.skills[slot].id, 0) << subclass;
    }
}

TEST(ClassTable, StatAdditions)
{
    // Each row lists the nonzero growth and bonus entries a subclass adds to a freshly constructed
    // record. Every unlisted entry must stay 0 and every rate 100; subclasses 0 and 123 add
    // nothing.
    struct Case {
        int subclass;
        std::vector<std::pair<int, int64_t>> growth;  // entry, amount
        std::vector<std::pair<int, int64_t>> bonus;
    };
    const Case cases[] = {
        {100, {{0, 8}, {4, 4}, {6, 4}}, {{2, 4}, {17, 24}}},
        {106, {{7, 4}}, {{1, 3}, {2, 3}, {26, 40}}},
        {107, {{0, 4}}, {{1, 2}, {2, 4}, {19, 10}, {20, 10}, {21, 10}, {22, 10}, {23, 10}, {24, 10}, {25, 10}, {26, 5}}},
        {113, {{0, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}}, {}},
        {117, {}, {{10, 36}, {11, 36}, {12, 36}, {13, 36}, {14, 36}, {15, 36}, {16, 36}, {17, 36}}},
        {120, {{3, 10}, {4, 10}, {5, 10}, {6, 10}}, {}},
        {0, {}, {}},
        {123, {}, {}},
    };
    for (const Case& c : cases) {
        CRosterRecord r(0, nullptr);
        r.ApplyClassStats(c.subclass);
        // The expected arrays start zeroed and only the listed entries are filled, so any stray
        // write fails.
        int64_t growth[StatCount] = {}, bonus[StatCount] = {};
        for (auto [i, v] : c.growth)
            growth[i] = v;
        for (auto [i, v] : c.bonus)
            bonus[i] = v;
        for (int i = 0; i < StatCount; i++) {
            EXPECT_EQ(r.growth[i], growth[i]) << c.subclass << " growth " << i;
            EXPECT_EQ(r.bonus[i], bonus[i]) << c.subclass << " bonus " << i;
            EXPECT_EQ(r.rates[i], 100) << c.subclass;
        }
    }
    // No class touches entry 18 or a rate.
    for (int subclass = kFirstSubclass; subclass <= kLastSubclass; subclass++) {
        CRosterRecord r(0, nullptr);
        r.ApplyClassStats(subclass);
        EXPECT_EQ(r.bonus[18], 0) << subclass;
        EXPECT_EQ(r.growth[18], 0) << subclass;
        for (int i = 0; i < StatCount; i++)
            EXPECT_EQ(r.rates[i], 100) << subclass;
    }
}

// Subclass 113 adds 3 to six growth entries (see StatAdditions). At level 10 that lifts attack
// from 132 to 137, by 5 rather than 3, so the class growth goes into the growth the level formula
// uses instead of being added to its result.
TEST(ClassTable, AttackGrowthJoinsBeforeTheLevelFormula)
{
    GameTables t;
    CRosterRecord& r = t.Record(1);  // attack growth 92
    r.level = 10;
    r.RecomputeStats(1);
    EXPECT_EQ(r.stats[StatAttack], 132);
    r.subclass = 113;
    r.RecomputeStats(1);
    EXPECT_EQ(r.stats[StatAttack], 137);
}

TEST(TablesAgree, EveryIdACharacterCanHoldHasACatalogueEntry)
{
    // Gathers every skill id a character can hold and requires a catalogue entry for each. The
    // sources are 120 and 121 from slots 18 and 19, every fixed slot in each access form, own
    // abilities, own spells numbered 500 + 5*(c-1) + j, special item extras and all class skills.
    CSkillCatalogue catalogue;
    std::set<int> ids = {120, 121};
    for (int c = kFirstCharacter; c <= kLastCharacter; c++) {
        // Forms 2 and 3 are bought only for slots 0..7.
        for (int k = 0; k < 12; k++)
            for (int access = 0; access <= (k < 8 ? 3 : 1); access++)
                ids.insert(FixedSlotSkillId(c, k, access));
        const SkillRow* row = FindSkillRow(c);
        ASSERT_NE(row, nullptr);
        for (int16_t id : row->abilities)
            if (id != 0)
                ids.insert(id);
        for (int j = 0; j < row->spells; j++)
            ids.insert(500 + 5 * (c - 1) + j);
        if (const SpecialItemRow* extras = FindSpecialItemRow(c)) {
            for (int16_t id : extras->abilities)
                if (id != 0)
                    ids.insert(id);
            if (extras->spell != 0)
                ids.insert(extras->spell);
        }
    }
    for (int subclass = kFirstSubclass; subclass <= kLastSubclass; subclass++)
        for (int16_t id : FindClassRow(subclass)->skills)
            if (id != 0)
                ids.insert(id);
    for (int id : ids)
        EXPECT_TRUE(catalogue.HasEntry(id)) << id;
}

TEST(TablesAgree, ExtrasFollowTheOwnSkillsOfTheirRow)
{
    // For each character with a special item row, the item number is kSpecialItemBase + c. The
    // extras start right after the own abilities, counted up to the first 0 and at most 7, and
    // must end before the own spell slots. An extra spell goes directly after the own spells.
    for (int c = kFirstCharacter; c <= kLastSpecialItemCharacter; c++) {
        const SkillRow& own = *FindSkillRow(c);
        const SpecialItemRow& extras = *FindSpecialItemRow(c);
        int abilities = 0, count = 0;
        while (abilities < 7 && own.abilities[abilities] != 0)
            abilities++;
        while (count < 5 && extras.abilities[count] != 0)
            count++;
        EXPECT_EQ(extras.item, kSpecialItemBase + c);
        EXPECT_EQ(extras.firstSlot, kOwnAbilitySlot + abilities) << c;
        EXPECT_LE(extras.firstSlot + count, kOwnSpellSlot) << c;
        if (extras.spell != 0) {
            EXPECT_EQ(extras.spellSlot, kOwnSpellSlot + own.spells) << c;
        }
    }
}

TEST(TablesAgree, RowsAreFoundByTheirNumbers)
{
    for (int c = kFirstCharacter; c <= kLastCharacter; c++) {
        // Base and resistance rows clamp at kSharedBaseRow, so every character from it on shares
        // that one row. Skill rows are one per character, and special item rows exist only up to
        // kLastSpecialItemCharacter.
        EXPECT_EQ(FindBaseStatsRow(c)->number, std::min(c, kSharedBaseRow)) << c;
        EXPECT_EQ(FindResistanceRow(c)->number, std::min(c, kSharedBaseRow)) << c;
        EXPECT_EQ(FindSkillRow(c)->number, c) << c;
        const SpecialItemRow* extras = FindSpecialItemRow(c);
        EXPECT_EQ(extras != nullptr, c <= kLastSpecialItemCharacter) << c;
        if (extras != nullptr) {
            EXPECT_EQ(extras->number, c);
        }
    }
    // Numbers outside the roster find no base row.
    for (int c : {0, 57, 99, -1})
        EXPECT_EQ(FindBaseStatsRow(c), nullptr) << c;
    for (int subclass = kFirstSubclass; subclass <= kLastSubclass; subclass++)
        EXPECT_EQ(FindClassRow(subclass)->subclass, subclass);
}
