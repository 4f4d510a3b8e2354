/*
 * Checks the built-in skill catalogue: how many ids carry an entry in each id band, sampled
 * maximum levels and costs, what ids without an entry or outside the table read as, and limits on
 * name and description text. HasEntry, GetName, GetLine, GetCost and GetMaxLevel are the
 * range-checked way in. The name, maxLevel and cost arrays are indexed directly only with ids
 * inside the table.
 */
#include <cstring>

#include "TablesFixture.h"

namespace {

// A single space counts as blank as well as an empty string, since blank entries may use either.
bool IsBlank(const char* text)
{
    return std::strcmp(text, " ") == 0 || std::strcmp(text, "") == 0;
}

// Counts the ids with an entry from first to last, both ends included.
int CountEntries(const CSkillCatalogue& catalogue, int first, int last)
{
    int n = 0;
    for (int id = first; id <= last; id++)
        n += catalogue.HasEntry(id) ? 1 : 0;
    return n;
}

}  // namespace

TEST(SkillCatalogue, EntriesByKind)
{
    CSkillCatalogue catalogue;
    EXPECT_EQ(CountEntries(catalogue, 0, 0), 1);
    // Bands by kind: abilities, spells, class abilities and sub-spells.
    EXPECT_EQ(CountEntries(catalogue, 1, 499), 453);
    EXPECT_EQ(CountEntries(catalogue, 500, 999), 209);
    EXPECT_EQ(CountEntries(catalogue, 1000, 1299), 99);
    EXPECT_EQ(CountEntries(catalogue, 1300, 1999), 48);
    // The whole-table total equals 1 + 453 + 209 + 99 + 48 = 810, so no id past 1999 has an entry.
    EXPECT_EQ(CountEntries(catalogue, 0, kSkillIds - 1), 810);
}

TEST(SkillCatalogue, SampledMaximumLevelsAndCosts)
{
    struct Case {
        int id;
        int maxLevel;
        int cost;
    };
    // Ids without an entry, such as 45 or 999, read as level 0 and cost 0, and so does entry 0.
    const Case cases[] = {
        {0, 0, 0},      {1, 5, 2},      {24, 5, 2},     {25, 5, 6},     {26, 5, 3},    {27, 5, 6},
        {36, 5, 6},     {37, 5, 10},    {44, 5, 10},    {45, 0, 0},     {49, 0, 0},    {50, 2, 5},
        {58, 2, 8},     {59, 2, 8},     {60, 2, 5},     {68, 2, 5},     {69, 2, 8},    {71, 5, 50},
        {79, 0, 0},     {80, 2, 5},     {87, 2, 5},     {88, 5, 75},    {95, 5, 75},   {96, 0, 0},
        {112, 2, 5},    {113, 0, 0},    {121, 2, 5},    {130, 2, 6},    {134, 2, 6},   {135, 2, 5},
        {140, 1, 10},   {151, 1, 10},   {152, 0, 0},    {172, 0, 0},    {173, 1, 75},  {176, 10, 6},
        {179, 1, 56},   {184, 5, 24},   {197, 3, 20},   {208, 10, 1},   {216, 1, 7},   {236, 1, 5},
        {249, 10, 1},   {257, 1, 15},   {278, 5, 5},    {284, 4, 4},    {286, 1, 6},   {355, 1, 32},
        {356, 1, 1},    {379, 1, 1},    {380, 10, 16},  {387, 7, 10},   {396, 1, 100}, {411, 33, 4},
        {434, 40, 4},   {437, 1, 128},  {440, 15, 10},  {455, 1, 160},  {456, 1, 1},   {461, 1, 1},
        {462, 1, 50},   {484, 8, 9},    {499, 1, 80},   {500, 5, 5},    {503, 5, 5},   {504, 0, 0},
        {620, 5, 5},    {621, 0, 0},    {713, 5, 25},   {776, 5, 5},    {777, 0, 0},   {799, 0, 0},
        {800, 5, 25},   {803, 5, 25},   {804, 0, 0},    {999, 0, 0},    {1000, 0, 0},  {1001, 1, 10},
        {1004, 2, 5},   {1005, 0, 0},   {1023, 1, 8},   {1025, 3, 4},   {1043, 3, 3},  {1051, 4, 3},
        {1081, 5, 2},   {1102, 10, 1},  {1131, 10, 3},  {1141, 1, 25},  {1211, 20, 3}, {1220, 0, 0},
        {1221, 5, 10},  {1223, 10, 10}, {1224, 0, 0},   {1299, 0, 0},   {1300, 5, 3},  {1380, 5, 5},
        {1391, 5, 5},   {1392, 5, 3},   {1440, 5, 8},   {1485, 5, 15},  {1489, 1, 50}, {1490, 5, 8},
        {1495, 5, 10},  {1498, 5, 15},  {1499, 0, 0},   {1999, 0, 0},
    };
    CSkillCatalogue catalogue;
    for (const Case& c : cases) {
        EXPECT_EQ(CSkillCatalogue::maxLevel[c.id], c.maxLevel) << c.id;
        EXPECT_EQ(CSkillCatalogue::cost[c.id], c.cost) << c.id;
    }
}

TEST(SkillCatalogue, IdsWithoutAnEntryReadAsEmpty)
{
    CSkillCatalogue catalogue;
    // These ids lie inside the table but have no entry; they are read both through the arrays
    // directly and through GetLine.
    for (int id : {45, 96, 99, 504, 777, 804, 999, 1005, 1224, 1299, 1499, 1999}) {
        EXPECT_FALSE(catalogue.HasEntry(id)) << id;
        EXPECT_STREQ(catalogue.name[id], "") << id;
        for (int line = 0; line < 4; line++)
            EXPECT_STREQ(catalogue.GetLine(line, id), "") << id;
    }
    // Ids from a damaged save: outside the table, never past it.
    for (int id : {-1, 2000, 10000, 20226, -2147483647}) {
        // GetCost and GetMaxLevel are static, so they take out-of-table ids without a catalogue
        // instance.
        EXPECT_FALSE(catalogue.HasEntry(id)) << id;
        EXPECT_STREQ(catalogue.GetName(id), "") << id;
        EXPECT_STREQ(catalogue.GetLine(0, id), "") << id;
        EXPECT_EQ(CSkillCatalogue::GetCost(id), 0) << id;
        EXPECT_EQ(CSkillCatalogue::GetMaxLevel(id), 0) << id;
    }
}

TEST(SkillCatalogue, PlaceholderBlankAndBaseAbilityEntries)
{
    CSkillCatalogue catalogue;
    // Entry 0 is a placeholder, with dashes in its name and in every line.
    EXPECT_STREQ(catalogue.name[0], "--");
    for (int line = 0; line < 4; line++)
        EXPECT_STREQ(catalogue.GetLine(line, 0), "----");
    // Ids 356 to 379 and 456 to 461 must be blank; 380 to 455 are skipped.
    for (int id = 356; id <= 461; id++) {
        if (id > 379 && id < 456)
            continue;
        EXPECT_TRUE(IsBlank(catalogue.name[id])) << id;
        for (int line = 0; line < 4; line++)
            EXPECT_TRUE(IsBlank(catalogue.GetLine(line, id))) << id;
    }
    // The base ability of every subclass is always shown as mastered and never learnable.
    for (int k = 0; k <= 22; k++) {
        // Checks ids 1000, 1010 and so on up to 1220.
        int id = 1000 + 10 * k;
        EXPECT_TRUE(catalogue.HasEntry(id)) << id;
        EXPECT_EQ(CSkillCatalogue::maxLevel[id], 0) << id;
        EXPECT_EQ(CSkillCatalogue::cost[id], 0) << id;
    }
}

TEST(SkillCatalogue, TextsFitTheirLimitsAndLinesAreUsedFromTheTop)
{
    CSkillCatalogue catalogue;
    for (int id = 0; id < kSkillIds; id++) {
        if (!catalogue.HasEntry(id))
            continue;
        EXPECT_LE(std::strlen(catalogue.name[id]), 34u) << id;
        bool blankSeen = false;
        for (int line = 0; line < 4; line++) {
            const char* text = catalogue.GetLine(line, id);
            // ASSERT ends the test before strlen could read a null pointer.
            ASSERT_NE(text, nullptr) << id;
            EXPECT_LE(std::strlen(text), 96u) << id;
            if (IsBlank(text))
                blankSeen = true;
            else
                EXPECT_FALSE(blankSeen) << "text after a blank line in " << id;
        }
    }
}

TEST(SkillCatalogue, SpellsAndSubSpellsOpenWithAHeaderLine)
{
    CSkillCatalogue catalogue;
    // Spells and sub-spells must have text in both the description and the first detail line.
    for (int id : {500, 713, 776, 800, 803, 1300, 1489, 1498}) {
        EXPECT_FALSE(IsBlank(catalogue.description[id])) << id;
        EXPECT_FALSE(IsBlank(catalogue.detail1[id])) << id;
    }
}
