// The achievements: earning and its reveal on both grids, the checks against their thresholds,
// the reward queue and its grant, the text blocks of the records house, their content table, and
// damaged achievement bytes in a save.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "core/CGameSystem.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CPartyRoster.h"
#include "tables/CItemDatabase.h"
#include "tests/core/SaveTestSupport.h"
#include "tests/party/PartyTestSupport.h"
#include "town/Achievements.h"
#include "town/CTown.h"

using partytest::Only;
using partytest::Recorded;
using partytest::Texts;
using partytest::World;
using partytest::kFont16;

namespace {

// The main grid holds indices 0..103 and the extra grid 110..161; 104..109 belong to neither.
constexpr int kMainLast = 103;
constexpr int kExtraFirst = 110;
constexpr int kExtraLast = 161;

// These extra indices are never earned by the checks and queue no reward codes, as the table test
// asserts.
bool NeverDue(int index)
{
    return (index >= 123 && index <= 125) || index == 148 || index >= 154;
}

// The fixture world starts with nothing due on either grid, so each test adds only the conditions
// it needs.
class Achievements : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The threshold test repeats this link on each fresh world before checking.
        w.labyrinth->events = w.events.get();
        // The roster starts with its four members at level 1 and nothing else to its name.
        ASSERT_EQ(w.town->CheckAchievements(0), 0);
        ASSERT_EQ(w.town->CheckExtraAchievements(0), 0);
    }
    // ItemStock is static, so it is cleared after each test to keep counts from leaking into the
    // next.
    void TearDown() override { ItemStock::Clear(); }

    // A state is 0 while hidden, 1 once revealed by a neighbour, and 2 once earned.
    int& State(int i) { return w.roster->words[Word::achievementStates + i]; }
    int& Seen(int i) { return w.roster->words[Word::achievementSeen + i]; }
    std::set<int> InState(int state)
    {
        std::set<int> out;
        for (int i = 0; i < kAchievements; ++i) {
            if (State(i) == state) out.insert(i);
        }
        return out;
    }
    // Queued codes are listed in order; 0 marks an empty slot.
    std::vector<int> Queue()
    {
        std::vector<int> out;
        for (int code : w.town->rewardQueue) {
            if (code != 0) out.push_back(code);
        }
        return out;
    }
    // States, seen flags, new marks and the queue are all reset, so each case starts on a blank
    // grid.
    void ClearProgress()
    {
        for (int i = 0; i < kAchievements; ++i) {
            State(i) = 0;
            Seen(i) = 0;
            w.town->newMarks[i] = 0;
        }
        for (int& slot : w.town->rewardQueue) slot = 0;
    }

    // Every measured condition holds at once.
    void EveryConditionHolds()
    {
        // Counters go far past any threshold. Wide words get 5000000000, more than 32 bits hold.
        // Every item is obtained and stacked to 100, and characters 0..56 are recruited with large
        // records.
        int32_t* words = w.roster->words;
        const int counters[] = {Word::battlesWon,      Word::escapes,        Word::defeats,
                                Word::itemsCrafted,    Word::chestsOpened,   Word::lockedChestsOpened,
                                Word::labyrinthEntries, Word::itemsDropped,  Word::fieldBossesDefeated,
                                Word::bestExpeditionDrops, Word::bestExpeditionWins,
                                Word::bestExpeditionEscapes, Word::jewelsExchanged, Word::corridorLevel};
        for (int word : counters) words[word] = 100000;
        words[Word::deepestFloor] = 30;
        const int wide[] = {Word::money, Word::statRaisesBought, Word::steps, Word::shopSpending,
                            Word::shopSales, Word::bestExpeditionExp, Word::bestExpeditionMoney};
        for (int word : wide) w.roster->Set64(word, 5000000000LL);
        w.system->playTime = 1000000;
        for (int id = 0; id < kItemIds; ++id) {
            ItemStock::obtained[id] = 1;
            ItemStock::count[id] = 100;
        }
        for (int e = 0; e < kEnemyNumbers; ++e) words[Word::DefeatCounts + e] = 1;
        for (int8_t& cooldown : w.labyrinth->FieldBossCooldown) cooldown = 5;
        for (int c = 0; c <= 56; ++c) {
            words[Word::recruitedFlags + c] = 1;
            CRosterRecord& r = w.Record(c);
            r.level = 1000;
            r.trainingRaises[0] = 3000;
            r.stats[StatMaxMp] = 50;
            r.stats[StatMaxTp] = 50;
            r.battleCount = 20000;
            for (int32_t& points : r.bonusPoints) points = 20;
            r.subclass = 100;
        }
        // Each row gives characters 1, 2 and 3 consecutive skill ids at level 5. For example,
        // character 2 gets ids 37..44.
        const int rows[3][3] = {{1, 1, 12}, {2, 37, 8}, {3, 71, 8}};  // character, first id, slots
        for (const auto& row : rows) {
            for (int k = 0; k < row[2]; ++k) w.Record(row[0]).skills[k] = {row[1] + k, 5};
        }
        // A flag value of 2 counts as done, as in the flags case of the threshold test.
        for (int& flag : w.events->eventFlags) flag = 2;
    }

    World w;
};

// ---- earning and the reveal

TEST_F(Achievements, EarningRevealsTheHiddenNeighboursOnItsOwnGridWithoutWrapping)
{
    // Expected results for earning one index on an otherwise blank grid.
    struct Case {
        int index;
        std::set<int> revealed;
    };
    // Rows are 13 wide. Index 12 ends row 0, so it reveals 11 and 25 but not 13. Index 148 (110 +
    // 38) ends an extra row, so it reveals 135, 147 and 161 only.
    const Case cases[] = {
        {0, {1, 13}},         {12, {11, 25}},       {103, {90, 102}},  {50, {37, 49, 51, 63}},
        {110, {111, 123}},    {161, {148, 160}},    {122, {121, 135}}, {148, {135, 147, 161}},
    };
    for (const Case& c : cases) {
        ClearProgress();
        // Indices below 110 go through the main earn call; the rest go through the extra one.
        if (c.index < kExtraFirst) w.town->EarnAchievement(c.index);
        else w.town->EarnExtraAchievement(c.index);
        EXPECT_EQ(InState(2), std::set<int>{c.index}) << c.index;
        EXPECT_EQ(InState(1), c.revealed) << c.index;
        EXPECT_EQ(Seen(c.index), 1) << c.index;
        EXPECT_EQ(w.town->newMarks[c.index], 1) << c.index;
    }

    // An earned neighbour stays earned and a revealed one revealed.
    ClearProgress();
    // Earning 0 must neither lower the earned neighbour 1 nor change the already revealed 13.
    State(1) = 2;
    State(13) = 1;
    w.town->EarnAchievement(0);
    EXPECT_EQ(State(1), 2);
    EXPECT_EQ(State(13), 1);
    EXPECT_EQ(Seen(1), 0);
}

TEST_F(Achievements, OneCallEarnsEveryDueAchievementAndModeZeroOnlyReports)
{
    w.roster->words[Word::battlesWon] = 1000;

    // A snapshot of every roster word, so mode 0 can be shown to write nothing.
    const std::vector<int32_t> words(w.roster->words, w.roster->words + Word::count);
    // Mode 0 reports that something is due but earns, marks and queues nothing.
    EXPECT_EQ(w.town->CheckAchievements(0), 1);
    EXPECT_EQ(std::vector<int32_t>(w.roster->words, w.roster->words + Word::count), words);
    for (int i = 0; i < kAchievements; ++i) EXPECT_EQ(w.town->newMarks[i], 0);
    EXPECT_TRUE(Queue().empty());

    // With 1000 wins, achievements 0, 1 and 2 are earned together. Their neighbours 3, 13, 14 and
    // 15 are revealed.
    EXPECT_EQ(w.town->CheckAchievements(1), 1);
    EXPECT_EQ(InState(2), (std::set<int>{0, 1, 2}));
    EXPECT_EQ(InState(1), (std::set<int>{3, 13, 14, 15}));
    for (int i : {0, 1, 2}) {
        EXPECT_EQ(Seen(i), 1);
        EXPECT_EQ(w.town->newMarks[i], 1);
    }
    EXPECT_EQ(w.town->rewardQueue[0], 13);
    EXPECT_EQ(w.town->rewardQueue[1], 801);
    EXPECT_EQ(w.town->rewardQueue[2], 801);
    EXPECT_EQ(w.town->rewardQueue[3], 0);

    // Earned ones are never due again; the extra grid has its own check.
    EXPECT_EQ(w.town->CheckAchievements(0), 0);
    // Extra 112 needs 10000 wins, so 1000 leaves it hidden.
    EXPECT_EQ(w.town->CheckExtraAchievements(1), 0);
    EXPECT_EQ(State(112), 0);
}

// ---- conditions at their thresholds

TEST_F(Achievements, EachConditionHoldsFromItsThresholdOn)
{
    using Set = std::function<void(World&, int64_t)>;
    // Counters write one 32-bit word; wide values go through Set64.
    auto counter = [](int word) { return Set([word](World& w, int64_t v) { w.roster->words[word] = int32_t(v); }); };
    auto wide = [](int word) { return Set([word](World& w, int64_t v) { w.roster->Set64(word, v); }); };
    // The first v ids from first obtained.
    auto obtained = [](int first) {
        return Set([first](World&, int64_t v) {
            for (int k = 0; k < v; ++k) ItemStock::obtained[first + k] = 1;
        });
    };
    // The character is marked recruited before the record is changed, so the record is counted.
    auto recruitedWith = [](int character, std::function<void(CRosterRecord&, int64_t)> put) {
        return Set([character, put](World& w, int64_t v) {
            w.roster->words[Word::recruitedFlags + character] = 1;
            put(w.Record(character), v);
        });
    };
    struct Case {
        const char* what;
        int index;
        int64_t threshold;
        Set set;
    };
    const Case cases[] = {
        {"battles won", 3, 3000, counter(Word::battlesWon)},
        {"play time", 11, 216000, [](World& w, int64_t v) { w.system->playTime = int(v); }},
        {"main equipment from id 0", 13, 20, obtained(0)},
        {"main equipment from id 1", 15, 40, obtained(1)},
        {"largest stack", 17, 99, [](World&, int64_t v) { ItemStock::count[579] = int32_t(v); }},
        {"money in 64 bits", 20, 1000000, wide(Word::money)},
        {"stat raises bought", 27, 6000, wide(Word::statRaisesBought)},
        {"item 802 obtained", 28, 1, obtained(802)},
        {"defeated field-boss kinds", 36, 12,
         [](World& w, int64_t v) {
             // Field-boss kinds are taken downward from defeat slot 8999.
             for (int k = 0; k < v; ++k) w.roster->words[Word::DefeatCounts + 8999 - k] = 1;
         }},
        {"field bosses away", 37, 12,
         [](World& w, int64_t v) {
             const int ids[] = {170, 160, 150, 101, 100, 80, 70, 60, 50, 40, 30, 20};
             for (int k = 0; k < v; ++k) w.labyrinth->FieldBossCooldown[ids[k]] = 13;
         }},
        {"defeated kinds", 42, 200,
         [](World& w, int64_t v) {
             for (int k = 0; k < v; ++k) w.roster->words[Word::DefeatCounts + k] = 999;
         }},
        {"recruited", 46, 48,
         [](World& w, int64_t v) {
             // Characters 5..v are recruited on top of the four starting members. v = 48 adds 44,
             // giving 48 in all; v = 47 gives 47.
             for (int c = 5; c < 5 + v - 4; ++c) w.roster->words[Word::recruitedFlags + c] = 1;
         }},
        {"level of character 55", 49, 100, recruitedWith(55, [](CRosterRecord& r, int64_t v) { r.level = int(v); })},
        {"items 28..30", 50, 3, obtained(28)},
        {"materials", 54, 78, obtained(501)},
        {"maximum MP", 64, 50, recruitedWith(56, [](CRosterRecord& r, int64_t v) { r.stats[StatMaxMp] = v; })},
        {"maximum TP", 65, 50, recruitedWith(1, [](CRosterRecord& r, int64_t v) { r.stats[StatMaxTp] = v; })},
        {"steps in 64 bits", 75, 25000, wide(Word::steps)},
        {"chests opened", 80, 256, counter(Word::chestsOpened)},
        {"battle points of anyone", 92, 3000, [](World& w, int64_t v) { w.Record(56).battleCount = int(v); }},
        {"members with 1000 battle points", 91, 4,
         [](World& w, int64_t v) {
             // v members from character 53 up reach 1000 battle points each.
             for (int c = 0; c < v; ++c) w.Record(53 + c).battleCount = 1000;
         }},
        {"flags done among three", 97, 3,
         [](World& w, int64_t v) {
             const int flags[] = {1610, 1710, 1811};
             for (int k = 0; k < v; ++k) w.events->eventFlags[flags[k]] = 2;
         }},
        {"extra: battles won", 112, 10000, counter(Word::battlesWon)},
        {"extra: money in 64 bits", 120, 100000000, wide(Word::money)},
        {"extra: held 861", 129, 56, [](World&, int64_t v) { ItemStock::count[861] = int32_t(v); }},
        {"extra: level 1000", 134, 1000, recruitedWith(0, [](CRosterRecord& r, int64_t v) { r.level = int(v); })},
        {"extra: bonus points", 141, 160,
         recruitedWith(3, [](CRosterRecord& r, int64_t v) {
             // The total is spread over eight entries. v = 159 gives 19 each plus 7 more in entry
             // 7 (26), which sums to 159.
             for (int32_t& p : r.bonusPoints) p = int32_t(v / 8);
             r.bonusPoints[7] += int32_t(v % 8);
         })},
        {"extra: corridor", 146, 512, counter(Word::corridorLevel)},
        {"extra: stat raises of one", 149, 3000,
         [](World& w, int64_t v) {
             // The raises are split over entries 0 and 13, so the condition is reached only when
             // both are summed.
             w.Record(56).trainingRaises[0] = int32_t(v - 1);
             w.Record(56).trainingRaises[13] = 1;
         }},
    };
    for (const Case& c : cases) {
        // Each case is checked one below its threshold and exactly at it.
        for (const int64_t v : {c.threshold - 1, c.threshold}) {
            // A fresh world and a cleared stock keep one case's values out of the next.
            World fresh;
            fresh.labyrinth->events = fresh.events.get();
            ItemStock::Clear();
            c.set(fresh, v);
            if (c.index < kExtraFirst) fresh.town->CheckAchievements(1);
            else fresh.town->CheckExtraAchievements(1);
            // The achievement must be earned at the threshold and not one below it.
            EXPECT_EQ(fresh.roster->words[Word::achievementStates + c.index] == 2, v == c.threshold)
                << c.what << " at " << v;
        }
    }
}

TEST_F(Achievements, WhoCountsForTheCharacterConditions)
{
    // 29: subclasses among characters 1..48 only, plus the held count of item 802.
    w.Record(0).subclass = 100;
    // Characters 0 and 49 fall outside 1..48, so their subclasses do not count.
    w.Record(49).subclass = 101;
    for (int c = 1; c <= 4; ++c) w.Record(c).subclass = 102;
    ItemStock::count[802] = 7;
    EXPECT_EQ(w.town->CheckAchievements(1), 0);
    // With characters 1..4 set, 7 held of item 802 is not enough and 8 is.
    ItemStock::count[802] = 8;
    EXPECT_EQ(w.town->CheckAchievements(1), 1);
    EXPECT_EQ(State(29), 2);

    // Levels count for recruited characters 0..55 only.
    ClearProgress();
    ItemStock::count[802] = 0;
    // Character 56 is recruited but outside 0..55, and character 30 gets no recruited flag here,
    // so neither level counts.
    w.Record(56).level = 100;
    w.roster->words[Word::recruitedFlags + 56] = 1;
    w.Record(30).level = 100;
    EXPECT_EQ(w.town->CheckAchievements(0), 0);

    // The skill rows: a recruited character, the ids in order, each at level 5 exactly.
    struct SkillCase {
        int character;
        bool recruited;
        int firstId;
        int slots;
        int level;
        bool due;
    };
    // Only the first row and the character 56 row are due. The others break one rule each: not
    // recruited, level 6, ids starting at 38, or only seven slots.
    const SkillCase skillCases[] = {
        {7, true, 37, 8, 5, true},   {7, false, 37, 8, 5, false}, {7, true, 37, 8, 6, false},
        {7, true, 38, 8, 5, false},  {7, true, 37, 7, 5, false},  {56, true, 71, 8, 5, true},
    };
    for (const SkillCase& c : skillCases) {
        World fresh;
        fresh.roster->words[Word::recruitedFlags + c.character] = c.recruited ? 1 : 0;
        for (int k = 0; k < c.slots; ++k) fresh.Record(c.character).skills[k] = {c.firstId + k, c.level};
        EXPECT_EQ(fresh.town->CheckExtraAchievements(0), c.due ? 1 : 0) << c.character << " " << c.firstId;
    }
}

TEST_F(Achievements, WithEveryConditionTrueTheTablesQueueTheirWholeRewards)
{
    EveryConditionHolds();
    EXPECT_EQ(w.town->CheckAchievements(1), 1);
    // Every main index is due at once, and their 115 codes are queued in index order.
    EXPECT_EQ(Queue().size(), 115u);
    for (int i = 0; i <= kMainLast; ++i) EXPECT_EQ(State(i), 2) << i;
    // 91 queues two codes in a row, 808 then 810.
    int before = 0;
    // Because the queue fills in index order, summing the code counts of 0..90 gives the slot
    // where 91's codes begin.
    for (int i = 0; i < 91; ++i) {
        int codes[8];
        before += AchievementRewardCodes(i, codes, 8);
    }
    EXPECT_EQ(w.town->rewardQueue[before], 808);
    EXPECT_EQ(w.town->rewardQueue[before + 1], 810);
    // The grant empties the queue, so the extra codes start again at slot 0.
    w.town->GrantRewards();

    EXPECT_EQ(w.town->CheckExtraAchievements(1), 1);
    EXPECT_EQ(Queue().size(), 67u);
    for (int i = kExtraFirst; i <= kExtraLast; ++i) {
        // Never-due extra indices may be revealed by earned neighbours but are never earned.
        if (NeverDue(i)) EXPECT_LT(State(i), 2) << i;
        else EXPECT_EQ(State(i), 2) << i;
    }
    // 127 queues five codes 593.
    before = 0;
    // Offset of 127's codes, found by summing the counts of 110..126.
    for (int i = kExtraFirst; i < 127; ++i) {
        int codes[8];
        before += AchievementRewardCodes(i, codes, 8);
    }
    for (int k = 0; k < 5; ++k) EXPECT_EQ(w.town->rewardQueue[before + k], 593);
    EXPECT_EQ(w.town->rewardQueue[before + 5], 586);
    // What is left is never due, whatever the state.
    EXPECT_EQ(w.town->CheckExtraAchievements(0), 0);
}

// ---- the queue and the grant

TEST_F(Achievements, TheGrantAddsMoneyIn64BitsAndItemsWithoutACap)
{
    w.roster->Set64(Word::money, 4000000000LL);
    ItemStock::count[862] = 198;
    // A money code carries its amount above the money base. 4000000000 plus 400000 gives
    // 4000400000, beyond 32 bits.
    w.town->QueueReward(1000400000);
    // Five more on a stack of 198 give 203, with no cap applied.
    for (int k = 0; k < 5; ++k) w.town->QueueReward(862);
    w.town->GrantRewards();
    EXPECT_EQ(w.roster->Get64(Word::money), 4000400000LL);
    EXPECT_EQ(ItemStock::count[862], 203);
    EXPECT_EQ(ItemStock::obtained[862], 1);
    EXPECT_TRUE(Queue().empty());

    // With every slot taken the code is lost and the achievement still earned.
    for (int k = 0; k < kRewardSlots; ++k) w.town->QueueReward(kRewardMoneyBase + 1);
    w.roster->words[Word::chestsOpened] = 30;
    EXPECT_EQ(w.town->CheckAchievements(1), 1);
    EXPECT_EQ(State(76), 2);
    for (int code : w.town->rewardQueue) EXPECT_EQ(code, kRewardMoneyBase + 1);
}

// ---- the text blocks

struct DrawnLine {
    int x;
    int y;
    unsigned colour;
    std::string text;
};

// Each draw call is paired by order with its recorded text. x, y, colour and font are read back,
// and every line must use the 16-point font.
std::vector<DrawnLine> DrawnLines(const std::vector<std::string>& log)
{
    std::vector<DrawnLine> out;
    const std::vector<std::string> calls = Only(log, {"DrawFormatStringToHandle"});
    const std::vector<std::string> texts = Texts(log);
    for (size_t k = 0; k < calls.size(); ++k) {
        DrawnLine line = {};
        int font = 0;
        std::sscanf(calls[k].c_str(), "DrawFormatStringToHandle(%d, %d, %u, %d,", &line.x, &line.y, &line.colour, &font);
        EXPECT_EQ(font, kFont16);
        line.text = texts[k];
        out.push_back(line);
    }
    return out;
}

// Colours are packed as red, green and blue bytes, matching the recorded colour argument.
constexpr unsigned kBlue = (80u << 16) | (160u << 8) | 255u;
constexpr unsigned kTeal = (100u << 16) | (200u << 8) | 200u;
constexpr unsigned kTextWhite = 0xFFFFFFu;

TEST_F(Achievements, TheTextBlockGrowsWithTheState)
{
    const AchievementText& six = kAchievementTexts[6];
    struct Case {
        int state;
        std::vector<int> ys;
    };
    // Hidden shows the condition only, revealed adds the reward, and earned adds both description
    // lines. State 3 draws as revealed does. Lines step down by 18 pixels.
    const Case cases[] = {{0, {300}}, {1, {300, 318}}, {2, {300, 318, 336, 354}}, {3, {300, 318}}};
    for (const Case& c : cases) {
        const std::vector<DrawnLine> lines =
            DrawnLines(Recorded([&] { w.town->DrawAchievementText(20, 300, 6, c.state); }));
        ASSERT_EQ(lines.size(), c.ys.size()) << c.state;
        const unsigned colours[] = {kBlue, kTeal, kTextWhite, kTextWhite};
        const char* texts[] = {six.condition, six.reward, six.description[0], six.description[1]};
        for (size_t k = 0; k < lines.size(); ++k) {
            EXPECT_EQ(lines[k].x, 20);
            EXPECT_EQ(lines[k].y, c.ys[k]);
            EXPECT_EQ(lines[k].colour, colours[k]);
            EXPECT_EQ(lines[k].text, texts[k]);
        }
    }
    // One description line where the entry has one; the extra grid reads its own rows.
    EXPECT_EQ(DrawnLines(Recorded([&] { w.town->DrawAchievementText(20, 514, 7, 2); })).size(), 3u);
    // Extra index 112 reads text row 104 + (112 - 110) = 106.
    const std::vector<DrawnLine> extra = DrawnLines(Recorded([&] { w.town->DrawExtraAchievementText(20, 514, 112, 2); }));
    ASSERT_EQ(extra.size(), 4u);
    EXPECT_EQ(extra[3].text, kAchievementTexts[104 + 2].description[1]);

    // The name is raw white, not a colour built for it.
    const std::vector<std::string> name = Recorded([&] { w.town->DrawExtraAchievementName(10, 496, 161); });
    EXPECT_TRUE(Only(name, {"GetColor"}).empty());
    const std::vector<DrawnLine> nameLines = DrawnLines(name);
    ASSERT_EQ(nameLines.size(), 1u);
    EXPECT_EQ(nameLines[0].colour, kTextWhite);
    EXPECT_EQ(nameLines[0].text, kAchievementTexts[155].name);
}

TEST_F(Achievements, AnIndexOutsideItsGridDrawsTheFallbackAndAPercentSignIsDrawnAsWritten)
{
    // Each call passes an index outside the grid it draws for, including the gap 104..109, a
    // negative index and one past 161.
    const std::function<void()> draws[] = {
        [&] { w.town->DrawAchievementText(20, 514, 104, 2); },
        [&] { w.town->DrawAchievementText(20, 514, -1, 2); },
        [&] { w.town->DrawAchievementText(20, 514, 110, 2); },
        [&] { w.town->DrawExtraAchievementText(20, 514, 109, 2); },
        [&] { w.town->DrawExtraAchievementText(20, 514, 162, 2); },
        [&] { w.town->DrawExtraAchievementText(20, 514, 50, 2); },
    };
    for (const auto& draw : draws) {
        const std::vector<DrawnLine> lines = DrawnLines(Recorded(draw));
        ASSERT_EQ(lines.size(), 4u);
        const char* texts[] = {"--------", "------", "----", "----"};
        const unsigned colours[] = {kBlue, kTeal, kTextWhite, kTextWhite};
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(lines[k].text, texts[k]);
            EXPECT_EQ(lines[k].colour, colours[k]);
            EXPECT_EQ(lines[k].y, 514 + 18 * int(k));
        }
    }
    EXPECT_EQ(Texts(Recorded([&] { w.town->DrawAchievementName(10, 496, 104); })),
              std::vector<std::string>{"--------"});
    EXPECT_EQ(Texts(Recorded([&] { w.town->DrawExtraAchievementName(10, 496, 109); })),
              std::vector<std::string>{"--------"});

    // Extra 123 maps to text row 117. Its percent sign must reach the screen unchanged, not be
    // read as a format directive.
    const std::vector<std::string> percent = Texts(Recorded([&] { w.town->DrawExtraAchievementText(20, 514, 123, 0); }));
    ASSERT_EQ(percent.size(), 1u);
    EXPECT_EQ(percent[0], kAchievementTexts[104 + 13].condition);
    EXPECT_NE(percent[0].find("90%"), std::string::npos);
}

// ---- the content table

bool StartsWith(const char* text, const std::string& prefix)
{
    return std::string(text).compare(0, prefix.size(), prefix) == 0;
}

std::string Repeat(const char* piece, int times)
{
    std::string out;
    for (int k = 0; k < times; ++k) out += piece;
    return out;
}

TEST_F(Achievements, EveryEntryHasItsLinesAndItsRewardLineNamesWhatItQueues)
{
    const std::set<int> twoLines = {6, 26, 27, 44, 48, 53, 64, 65, 88, 91, 112, 122, 123, 130, 131, 132};
    const std::string conditionLabel = "条件：";
    const std::string rewardLabel = "報酬：";
    for (int row = 0; row < kAchievementTextRows; ++row) {
        const AchievementText& t = kAchievementTexts[row];
        // Rows past 103 map onto the extra grid, so row 104 is index 110.
        const int index = row <= kMainLast ? row : row - 104 + kExtraFirst;
        ASSERT_EQ(t.index, index);
        ASSERT_NE(t.name, nullptr);
        ASSERT_NE(t.description[0], nullptr);
        EXPECT_GT(std::string(t.name).size(), 0u) << index;
        EXPECT_EQ(t.description[1] != nullptr, twoLines.count(index) == 1) << index;
        EXPECT_TRUE(StartsWith(t.condition, conditionLabel)) << index;
        EXPECT_TRUE(StartsWith(t.reward, rewardLabel)) << index;

        // Main indices 93..103 hold placeholder text: sixteen question marks and a dashed reward.
        if (index >= 93 && index <= kMainLast) {
            EXPECT_EQ(t.condition, conditionLabel + Repeat("？", 16)) << index;
            EXPECT_EQ(t.reward, rewardLabel + "--------") << index;
            continue;
        }
        if (index >= 154) {
            EXPECT_EQ(t.condition, conditionLabel + Repeat("？", 8)) << index;
            EXPECT_EQ(t.reward, rewardLabel + Repeat("？", 4)) << index;
            continue;
        }
        int codes[8];
        const int n = AchievementRewardCodes(index, codes, 8);
        ASSERT_LE(n, 8);
        // An entry queues nothing exactly when it is never due.
        EXPECT_EQ(n == 0, NeverDue(index)) << index;
        const std::string reward = t.reward;
        for (int k = 0; k < n; ++k) {
            std::string named;
            // Money codes are named as a full-width plus sign and the amount; repeated items get a
            // multiplication sign and their count. Five codes of 593 read as its name followed by
            // ×5.
            if (codes[k] >= kRewardMoneyBase) {
                named = "＋" + std::to_string(codes[k] - kRewardMoneyBase);
            } else {
                named = w.items->GetName(codes[k]);
                int times = 0;
                for (int j = 0; j < n; ++j) times += codes[j] == codes[k] ? 1 : 0;
                if (times > 1) named += "×" + std::to_string(times);
            }
            EXPECT_NE(reward.find(named), std::string::npos) << index << ": " << named;
        }
    }
}

TEST(AchievementTexts, EveryLineFitsOnOneRowOfTheScreen)
{
    World w(false);
    // Names are drawn from x 10 and text lines from x 20 on an 800-wide screen.
    const int nameRoom = 800 - 10;
    const int textRoom = 800 - 20;
    int widest = 0;
    for (const AchievementText& t : kAchievementTexts) {
        EXPECT_LE(GetDrawFormatStringWidthToHandle(w.system->font16, "%s", t.name), nameRoom) << t.index;
        const char* lines[] = {t.condition, t.reward, t.description[0], t.description[1]};
        for (const char* line : lines) {
            if (line == nullptr) continue;
            const int width = GetDrawFormatStringWidthToHandle(w.system->font16, "%s", line);
            EXPECT_LE(width, textRoom) << t.index;
            if (width > widest) widest = width;
        }
    }
    // The font measured something: the longest condition runs past half the screen.
    EXPECT_GT(widest, 400);
}

// ---- damaged bytes in a save

class AchievementSave : public savetest::SaveFixture {};

TEST_F(AchievementSave, ADamagedStateOrMarkLoadsAsHiddenAndUnseen)
{
    sys().LoadGame(0);
    objects.events->ArmLateFloorFlags();
    CPartyRoster& roster = *objects.roster;
    // Slot 1 saves state 5 as earned and seen, and state 6 as revealed.
    roster.words[Word::achievementStates + 5] = 2;
    roster.words[Word::achievementSeen + 5] = 1;
    roster.words[Word::achievementStates + 6] = 1;
    ASSERT_EQ(sys().SaveGame(1), 1);
    // Byte 5 of PAM01 is set to 7 and byte 120 to 255, neither of them a valid state. Byte 5 of
    // PAC01 is set to 2, not a valid seen mark.
    savetest::PatchFile(savetest::SlotFile(1, "PAM01.ngd"), 5, {7});
    savetest::PatchFile(savetest::SlotFile(1, "PAM01.ngd"), 120, {255});
    savetest::PatchFile(savetest::SlotFile(1, "PAC01.ngd"), 5, {2});
    ASSERT_EQ(sys().LoadGame(1), 1);
    // Out-of-range bytes load as 0, while the untouched state 6 keeps its 1.
    EXPECT_EQ(roster.words[Word::achievementStates + 5], 0);
    EXPECT_EQ(roster.words[Word::achievementStates + 120], 0);
    EXPECT_EQ(roster.words[Word::achievementSeen + 5], 0);
    EXPECT_EQ(roster.words[Word::achievementStates + 6], 1);
}

}  // namespace
