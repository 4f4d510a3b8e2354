/*
 * Checks the item tables of CItemDatabase and the ItemStock counts: prices, upgrade rates, the
 * three stat blocks per id, texts and placeholders, lookups by outside ids, sale prices, kind
 * labels, and the stock rules for gifts, refunds, takes and shop checks. The tables and stock are
 * static members read directly by index. Each test constructs a CItemDatabase first, and that
 * construction zeroes every stock count and obtained flag. The block test lays the ids out as
 * 1..60 with level stats, 201..440 with percent stats, and 501..600 as further priced ids.
 */
#include <cstdio>
#include <cstring>

#include "Kit.h"
#include "TablesFixture.h"

namespace {

// Selects which per-id stat table BlockValue reads.
enum BlockKind { Level, Percent, Flat };

// Any kind other than Level or Percent falls through to the flat table.
int32_t BlockValue(BlockKind kind, int id, int entry)
{
    switch (kind) {
    case Level: return CItemDatabase::levelStats[id][entry];
    case Percent: return CItemDatabase::percentStats[id][entry];
    default: return CItemDatabase::flatStats[id][entry];
    }
}

}  // namespace

TEST(ItemDatabase, SampledPricesAndUpgradeRates)
{
    // Each row gives an id's price and upgrade rate. Contentless ids such as 0, 61, 200, 441 and
    // 500, and the sampled ids from 601 on, are priced 0.
    struct Case {
        int id;
        int price;
        int upgradeRate;
    };
    const Case cases[] = {
        {0, 0, 0},          {1, 240, 10},       {5, 240, 10},       {8, 32400, 10},    {12, 3200, 40},
        {13, 240, 10},      {18, 12000, 10},    {24, 12000, 10},    {27, 32000, 10},   {31, 16800, 10},
        {40, 128000, 2},    {41, 144000, 0},    {43, 1240000, 0},   {55, 326600, 0},   {58, 7200000, 0},
        {60, 385000, 0},    {61, 0, 0},         {200, 0, 0},        {201, 160, 10},    {202, 480, 10},
        {203, 1280, 10},    {204, 3200, 10},    {205, 160, 0},      {208, 2560, 0},    {224, 2560, 0},
        {225, 1600, 0},     {226, 12400, 0},    {239, 1600, 0},     {240, 12400, 0},   {241, 3200, 0},
        {248, 3200, 0},     {249, 450, 0},      {252, 766, 0},      {257, 1580, 0},    {300, 360000, 0},
        {321, 64800, 0},    {322, 91200, 0},    {323, 132200, 0},   {344, 176600, 0},  {415, 7770000, 0},
        {439, 8000000, 0},  {440, 9999999, 0},  {441, 0, 0},        {500, 0, 0},       {501, 80, 0},
        {505, 7200, 0},     {506, 500, 0},      {510, 500, 0},      {511, 400, 0},     {517, 388, 0},
        {518, 112, 0},      {528, 128, 0},      {529, 500, 0},      {538, 500, 0},     {539, 100, 0},
        {540, 500, 0},      {553, 100, 0},      {554, 500, 0},      {555, 60, 0},      {556, 500, 0},
        {579, 60, 0},       {580, 500, 0},      {581, 500000, 0},   {586, 64400, 0},   {588, 27760, 0},
        {595, 322000, 0},   {600, 70000, 0},    {601, 0, 0},        {801, 0, 0},       {925, 0, 0},
        {980, 0, 0},        {1999, 0, 0},
    };
    CItemDatabase items;
    for (const Case& c : cases) {
        EXPECT_EQ(CItemDatabase::price[c.id], c.price) << c.id;
        EXPECT_EQ(CItemDatabase::upgradeRate[c.id], c.upgradeRate) << c.id;
        // No item starts with an upgrade level.
        EXPECT_EQ(CItemDatabase::upgradeLevel[c.id], 0) << c.id;
    }
}

TEST(ItemDatabase, SampledStatBlocks)
{
    // Each row reads one entry of one block. Level entries may be negative (id 33 lowers attack
    // and magic by 12), Percent entries reach 1680 (id 415), and Flat entries also cover entries
    // 10 to 26.
    struct Case {
        int id;
        BlockKind block;
        int entry;
        int value;
    };
    const Case cases[] = {
        {1, Flat, StatMaxTp, 3},        {4, Flat, StatMaxTp, 9},       {8, Flat, StatMaxMp, 8},
        {9, Flat, StatAccuracy, 25},    {12, Flat, StatEvasion, 40},   {28, Flat, StatMaxMp, 2},
        {28, Flat, StatMaxTp, 2},       {31, Level, StatMaxHp, 48},    {31, Flat, StatMaxHp, 0},
        {32, Flat, StatMaxMp, 16},      {33, Level, StatAttack, -12},  {33, Level, StatMagic, -12},
        {33, Level, StatAgility, 8},    {34, Flat, StatMaxMp, -5},     {34, Flat, StatMaxTp, -5},
        {34, Level, StatAgility, 10},   {36, Flat, StatMaxMp, 5},      {36, Flat, StatMaxTp, -8},
        {37, Flat, StatMaxMp, -6},      {37, Level, StatMind, 10},     {38, Flat, StatAccuracy, -25},
        {38, Level, StatMagic, 15},     {39, Flat, StatEvasion, 48},   {39, Level, StatDefence, -20},
        {40, Flat, 19, 50},             {40, Flat, 26, 50},            {40, Flat, 18, 0},
        {40, Flat, 17, 0},              {46, Flat, StatMaxTp, 20},     {47, Level, StatAttack, 10},
        {49, Level, StatMaxHp, 5},      {49, Level, StatAgility, 5},   {49, Level, StatEvasion, 0},
        {51, Level, StatAttack, 15},    {51, Level, StatDefence, 10},  {52, Level, StatMagic, 15},
        {58, Level, StatMind, 12},      {58, Flat, StatMaxTp, 12},     {201, Percent, StatMaxHp, 12},
        {203, Percent, StatMaxHp, 36},  {206, Percent, StatAttack, 24}, {212, Percent, StatDefence, 48},
        {213, Percent, StatMagic, 12},  {220, Percent, StatMind, 48},  {224, Percent, StatAgility, 48},
        {225, Flat, 10, 50},            {229, Flat, 12, 50},           {230, Flat, 12, 100},
        {240, Flat, 17, 100},           {241, Flat, 19, 50},           {244, Flat, 22, 50},
        {248, Flat, 26, 50},            {249, Percent, StatAttack, 10}, {249, Percent, StatDefence, 10},
        {249, Flat, 17, 12},            {249, Flat, 22, 12},           {252, Percent, StatMaxHp, 8},
        {252, Percent, StatMind, 8},    {257, Percent, StatAgility, 20}, {257, Flat, StatMaxTp, 1},
        {257, Flat, StatEvasion, 8},    {257, Flat, StatAccuracy, 8},  {257, Flat, 22, 20},
        {257, Flat, 24, 20},            {257, Flat, 25, 0},            {300, Percent, StatMaxHp, 160},
        {300, Percent, StatAgility, 160}, {321, Percent, StatMaxHp, 160}, {324, Percent, StatMaxHp, 400},
        {326, Percent, StatAttack, 240}, {344, Percent, StatAgility, 400}, {379, Percent, 12, 128},
        {379, Percent, 21, 60},         {415, Percent, StatAttack, 1680}, {415, Flat, StatEvasion, 32},
        {439, Percent, StatMagic, 999}, {440, Percent, StatMaxHp, 500}, {440, Percent, StatAgility, 500},
        {440, Flat, 10, 100},           {440, Flat, 17, 100},          {440, Flat, 19, 50},
        {440, Flat, 26, 50},            {440, Flat, 18, 0},
    };
    CItemDatabase items;
    for (const Case& c : cases)
        EXPECT_EQ(BlockValue(c.block, c.id, c.entry), c.value) << c.id << " entry " << c.entry;
}

TEST(ItemDatabase, BlocksBelongToTheirKinds)
{
    CItemDatabase items;
    // For every id: level stats appear only on 1..60, percent stats only on 201..440, and flat
    // stats only on either range. Entry 18 is empty in all three blocks. Each id in 201..440 has
    // at least one entry, only those ranges and 501..600 may carry a price, and among 201..440
    // only ids up to 204 may have an upgrade rate.
    for (int id = 0; id < kItemIds; id++) {
        bool main = id >= 1 && id <= 60;
        bool sub = id >= 201 && id <= 440;
        int entries = 0;
        for (int i = 0; i < StatCount; i++) {
            int32_t level = CItemDatabase::levelStats[id][i];
            int32_t percent = CItemDatabase::percentStats[id][i];
            int32_t flat = CItemDatabase::flatStats[id][i];
            entries += (level != 0) + (percent != 0) + (flat != 0);
            EXPECT_TRUE(main || level == 0) << id;
            EXPECT_TRUE(sub || percent == 0) << id;
            EXPECT_TRUE(main || sub || flat == 0) << id;
            EXPECT_TRUE(i != 18 || (level == 0 && percent == 0 && flat == 0)) << id;
        }
        EXPECT_TRUE(!sub || entries >= 1) << id;
        bool priced = main || sub || (id >= 501 && id <= 600);
        EXPECT_TRUE(priced || CItemDatabase::price[id] == 0) << id;
        EXPECT_TRUE(!sub || id <= 204 || CItemDatabase::upgradeRate[id] == 0) << id;
    }
}

TEST(ItemDatabase, TextsOfEmptySlotPlaceholdersAndBlankSpecialItems)
{
    CItemDatabase items;
    // Id 0 is the empty slot: named "--", with each of its four lines "----".
    EXPECT_STREQ(items.name[0], "--");
    for (int line = 0; line < 4; line++)
        EXPECT_STREQ(items.lines[line][0], "----");

    // Ids without content share one placeholder set, other than the empty slot's.
    const char* placeholder = items.name[61];
    EXPECT_STRNE(placeholder, "--");
    // Each contentless id must point at the same strings as id 61, compared by address, not just
    // by text.
    for (int id : {61, 200, 441, 500, 601, 800, 981, 1000, 1001, 1999}) {
        EXPECT_EQ(items.name[id], placeholder) << id;
        for (int line = 0; line < 4; line++)
            EXPECT_EQ(items.lines[line][id], items.lines[line][61]) << id;
    }
    for (int id : {1, 60, 201, 440, 501, 600, 801, 925, 975, 979})
        EXPECT_NE(items.name[id], placeholder) << id;
    // 976, 977, 978 and 980 are blank special items whose name and lines are a single space, while
    // 975 and 979 have real names.
    for (int id : {976, 977, 978, 980}) {
        EXPECT_STREQ(items.name[id], " ") << id;
        for (int line = 0; line < 4; line++)
            EXPECT_STREQ(items.lines[line][id], " ") << id;
    }
    // Equipment states its effects on the fourth line.
    for (int id : {1, 31, 201, 440})
        EXPECT_STRNE(items.lines[3][id], " ") << id;
}

TEST(ItemDatabase, LookupsByOutsideIdsReadAsTheEmptySlot)
{
    CItemDatabase items;
    // Negative ids and ids from 2000 up read as the empty slot, with price, upgrade level and
    // count 0, and are never obtained. Give on them leaves the stock untouched and Take fails.
    for (int id : {-1, 2000, 65535, -2147483647}) {
        EXPECT_STREQ(items.GetName(id), "--") << id;
        EXPECT_STREQ(items.GetLine(0, id), "----") << id;
        EXPECT_EQ(CItemDatabase::GetPrice(id), 0) << id;
        EXPECT_EQ(CItemDatabase::GetUpgradeLevel(id), 0) << id;
        EXPECT_EQ(ItemStock::GetCount(id), 0) << id;
        EXPECT_FALSE(ItemStock::IsObtained(id)) << id;
        ItemStock::Give(id, 1, ItemStock::kNoCap);  // ignored, never written past the table
        EXPECT_FALSE(ItemStock::Take(id, 1)) << id;
    }
}

TEST(ItemDatabase, SalePriceDropsTheRemainder)
{
    struct Case {
        int id;
        int sale;
    };
    // The sale price is the price divided by 5 with the remainder dropped: 388 for id 517 gives
    // 77, and 9999999 for id 440 gives 1999999. Unpriced and outside ids give 0.
    const Case cases[] = {{517, 77}, {501, 16}, {518, 22}, {204, 640}, {440, 1999999}, {801, 0}, {2000, 0}};
    CItemDatabase items;
    for (const Case& c : cases)
        EXPECT_EQ(CItemDatabase::GetSalePrice(c.id), c.sale) << c.id;
}

TEST(ItemDatabase, KindLabels)
{
    struct Case {
        int id;
        const char* label;
    };
    // Labels go by range: 1..200, 201..500, 501..800 and 801..1000 each get their own, and 0 and
    // 1001 get the empty string.
    const Case cases[] = {
        {0, ""}, {1, "メイン装備"}, {200, "メイン装備"}, {201, "サブ装備"}, {500, "サブ装備"},
        {501, "素材アイテム"}, {800, "素材アイテム"}, {801, "特殊アイテム"}, {1000, "特殊アイテム"}, {1001, ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(CItemDatabase::GetKindLabel(c.id), c.label) << c.id;
}

TEST(ItemStock, ConstructionClearsTheStock)
{
    // Stock written before construction must be gone afterwards, including at the top end of the
    // id range.
    ItemStock::count[5] = 17;
    ItemStock::obtained[5] = 1;
    ItemStock::count[1999] = 3;
    CItemDatabase items;
    for (int id = 0; id < kItemIds; id++) {
        EXPECT_EQ(ItemStock::count[id], 0) << id;
        EXPECT_EQ(ItemStock::obtained[id], 0) << id;
    }
}

TEST(ItemStock, GiftsFollowTheCapOfTheirGiver)
{
    // Rows name a giver and the cap it passes. The drop cap holds counts at 200 (190 + 25 gives
    // 200, and 200 + 1 stays 200), the take-off cap holds at 999, and kNoCap lets 200 + 5 reach
    // 205. Every gift sets the obtained flag, even when the cap absorbs it.
    struct Case {
        const char* giver;
        int before;
        int amount;
        int cap;
        int after;
    };
    const Case cases[] = {
        {"drop below the cap", 5, 1, ItemStock::kDropCap, 6},
        {"drop at 199", 199, 1, ItemStock::kDropCap, 200},
        {"drop at 200", 200, 1, ItemStock::kDropCap, 200},
        {"altar over the cap", 190, 25, ItemStock::kDropCap, 200},
        {"chest past 200", 200, 5, ItemStock::kNoCap, 205},
        {"take off at 998", 998, 1, ItemStock::kTakeOffCap, 999},
        {"take off at 999", 999, 1, ItemStock::kTakeOffCap, 999},
        {"reward", 0, 1, ItemStock::kNoCap, 1},
    };
    for (const Case& c : cases) {
        ItemStock::Clear();
        ItemStock::count[700] = c.before;
        ItemStock::Give(700, c.amount, c.cap);
        EXPECT_EQ(ItemStock::count[700], c.after) << c.giver;
        EXPECT_EQ(ItemStock::obtained[700], 1) << c.giver;
    }
}

TEST(ItemStock, RefundsTakesAndTheShopRules)
{
    ItemStock::Clear();
    ItemStock::count[808] = 199;
    // A refund of 5 onto 199 also stops at the drop cap's 200.
    ItemStock::Refund(808, 5, ItemStock::kDropCap);
    EXPECT_EQ(ItemStock::count[808], 200);
    EXPECT_EQ(ItemStock::obtained[808], 0);  // a refund is not a gift

    // Take fails without change when more is asked than is held, and succeeds for exactly the held
    // amount.
    EXPECT_FALSE(ItemStock::Take(808, 201));
    EXPECT_EQ(ItemStock::count[808], 200);
    EXPECT_TRUE(ItemStock::Take(808, 200));
    EXPECT_EQ(ItemStock::count[808], 0);
    EXPECT_FALSE(ItemStock::Take(808, 1));

    struct Case {
        int held;
        bool canBuy;
        bool canSell;
    };
    // Buying is allowed while fewer than 200 are held, and selling needs at least 2.
    const Case cases[] = {{0, true, false}, {1, true, false}, {2, true, true}, {199, true, true},
                          {200, false, true}, {250, false, true}};
    for (const Case& c : cases) {
        ItemStock::count[3] = c.held;
        EXPECT_EQ(ItemStock::CanBuy(3), c.canBuy) << c.held;
        EXPECT_EQ(ItemStock::CanSell(3), c.canSell) << c.held;
    }
}

TEST(ItemDatabase, TextsWithPercentShowThePercentWhenDrawnThroughPercentS)
{
    CItemDatabase items;
    const char* line = items.lines[3][249];  // states its rates with '%'
    ASSERT_NE(std::strchr(line, '%'), nullptr);
    CRosterRecord record(0, nullptr);
    // The name itself holds a percent sign, so it must survive being passed as an argument rather
    // than as the format.
    std::snprintf(record.fullName, sizeof record.fullName, "%s", "100%の力");

    KitTest_Reset();
    KitTest_SetRecording(true);
    // Both texts go in as arguments to "%s", so their '%' must appear literally in the logged
    // draw.
    DrawFormatStringToHandle(0, 0, 0, 0, "%s", line);
    DrawFormatStringToHandle(0, 0, 0, 0, "%s", record.fullName);
    std::vector<std::string> draws = LogLinesOf(KitTest_TakeLog(), "DrawFormatStringToHandle(");
    KitTest_SetRecording(false);
    // Without a recorded draw the test skips rather than fails.
    if (draws.empty())
        GTEST_SKIP() << "the kit's text drawing is not linked in";
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_NE(draws[0].find(line), std::string::npos) << draws[0];
    EXPECT_NE(draws[1].find("100%"), std::string::npos) << draws[1];
}
