// The status column beside a unit: plate positions in both directions, the texts and colours of
// ailments, stat changes and special states, and the entries that keep an empty plate.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "battle/CBattleManager.h"
#include "tests/battle/ScreenWorld.h"
#include "battle/UnitPanels.h"
#include "party/CUnit.h"
#include "tests/party/PartyTestSupport.h"

using partytest::ArgsOf;
using partytest::Only;
using partytest::Recorded;
using partytest::World;

namespace {

// Every DrawGraph in the column must carry this handle; SetUp puts it into buffMessageImage, and
// Plates checks it, so the value only has to match in those two places.
constexpr int kPlate = 4500;

// A unit built field by field for the column tests: full hp, one name, no entries set, so each
// test sets only the status entries it checks.
class PanelUnit : public CUnit {
public:
    PanelUnit(CBattleManager* owner, int id, int slot_)
    {
        battle = owner;
        unitId = id;
        slot = slot_;
        // Slots at or above kFirstEnemySlot belong to side 1, so a unit put in such a slot is on
        // the other side from slot 0.
        side = slot_ >= kFirstEnemySlot ? 1 : 0;
        level = 3;
        stats[StatMaxHp] = 100;
        hp = 100;
        SetName("Panel");
    }
};

// One drawn plate; y is the second DrawGraph argument, and hasText tells a plate with no text
// apart from one whose text is empty.
struct Plate {
    int y;
    bool hasText;
    std::string text;
    unsigned colour;
};

class UnitPanels : public ::testing::Test {
public:
    std::unique_ptr<World> world;
    std::unique_ptr<CBattleManager> battle;

    // The battle is built inside the world, and buffMessageImage is set before any drawing so the
    // plates carry kPlate.
    void SetUp() override
    {
        world = std::make_unique<World>(true);
        battle = MakeBattleIn(*world);
        battle->buffMessageImage = kPlate;
        world->Recruit(1, 10);
    }

    // The battle goes before the world it was built in, the reverse of SetUp; the insight test
    // calls this pair to start each case afresh.
    void TearDown() override
    {
        battle.reset();
        world.reset();
    }

    // Deletes whatever unit held the slot and puts a fresh one there, so every call starts from an
    // empty status list; the battle keeps the raw pointer.
    CUnit* Put(int slot, int id = 1)
    {
        DeleteUnit(battle->units[slot]);
        battle->units[slot] = new PanelUnit(battle.get(), id, slot);
        return battle->units[slot];
    }

    // Fills the first skill slot whose id is 0 in the character's record, and fails the test when
    // every slot is taken.
    void GiveAbility(int character, int ability, int level)
    {
        for (SkillSlot& s : world->Record(character).skills) {
            if (s.id == 0) {
                s = {ability, level};
                return;
            }
        }
        FAIL() << "no free skill slot";
    }

    // The plates of one drawing in order, each with the text drawn on it (if any).
    template <typename F>
    std::vector<Plate> Plates(F draw)
    {
        // Runs the drawing and takes the log of kit calls it made, one text line per call.
        std::vector<std::string> log = Recorded(draw);
        std::vector<Plate> out;
        for (const std::string& line : log) {
            // rfind with position 0 only matches at the start, so this is a prefix test on the
            // call name.
            if (line.rfind("DrawGraph(", 0) == 0) {
                std::vector<long long> a = ArgsOf(line);
                // All plates share x 620; only y moves from plate to plate.
                EXPECT_EQ(a[0], 620) << line;
                EXPECT_EQ(a[2], kPlate) << line;
                out.push_back({int(a[1]), false, "", 0});
            } else if (line.rfind("DrawFormatStringToHandle(", 0) == 0) {
                // A text before any plate fails, and the continue keeps out.back() from running on
                // an empty vector.
                EXPECT_FALSE(out.empty()) << line;
                if (out.empty()) continue;
                std::vector<long long> a = ArgsOf(line);
                // The text sits at x 644, two pixels below its plate's top: a plate at y 432 takes
                // its text at y 434.
                EXPECT_EQ(a[0], 644) << line;
                EXPECT_EQ(a[1], out.back().y + 2) << line;
                EXPECT_FALSE(out.back().hasText) << "two texts on one plate: " << line;
                size_t q = line.find('"');
                out.back().hasText = true;
                // The text is everything between the first and the last double quote of the logged
                // call.
                out.back().text = line.substr(q + 1, line.rfind('"') - q - 1);
                out.back().colour = unsigned(a[2]);
            } else if (line.rfind("SetDrawBlendMode", 0) == 0 || line.rfind("SetDrawBright", 0) == 0) {
                // Any blend or brightness change while drawing the column fails the test.
                ADD_FAILURE() << "the column draws unblended: " << line;
            }
        }
        return out;
    }

    std::vector<Plate> Bottom(int slot)
    {
        return Plates([&] { DrawStatusListBottom(*battle, slot); });
    }
    std::vector<Plate> Top(int slot)
    {
        return Plates([&] { DrawStatusListTop(*battle, slot); });
    }
    // The single plate of a unit that has only entry s at value v.
    Plate Only(int s, int v, int slot = 0)
    {
        // Put replaces the unit, so entries from an earlier call never carry over.
        CUnit* u = Put(slot);
        u->status[s].value = v;
        std::vector<Plate> plates = Bottom(slot);
        EXPECT_EQ(plates.size(), 1u) << "entry " << s;
        // Plate{} is value-initialised (y 0, no text), so a missing plate fails the later checks
        // instead of indexing an empty vector.
        return plates.empty() ? Plate{} : plates[0];
    }
};

unsigned Rgb(int r, int g, int b)
{
    // Expected colours go through GetColor so they compare with the packed value the kit logs.
    return GetColor(r, g, b);
}

TEST_F(UnitPanels, BottomColumnGrowsUpwardAndTopColumnDownward)
{
    CUnit* u = Put(0);
    u->status[0].value = 30;
    u->status[10].value = 20;
    u->status[0].aux = 99;  // the second word is never shown
    // The bottom column starts at y 432 and steps 22 upward, giving 432 and then 410 for the two
    // entries.
    std::vector<Plate> bottom = Bottom(0);
    ASSERT_EQ(bottom.size(), 2u);
    // Drawn from the highest entry up, so the attack plate comes first, at the bottom.
    EXPECT_EQ(bottom[0].y, 432);
    EXPECT_EQ(bottom[0].text, "攻撃上昇 20％");
    EXPECT_EQ(bottom[0].colour, Rgb(175, 255, 255));
    EXPECT_EQ(bottom[1].y, 410);
    EXPECT_EQ(bottom[1].text, "猛毒 30");
    EXPECT_EQ(bottom[1].colour, Rgb(200, 120, 200));

    Put(13, 101)->status[0].value = 30;
    battle->units[13]->status[10].value = 20;
    // The top column starts at y 50 and steps 22 downward in ascending entry order: entry 0 at 50,
    // entry 10 at 72.
    std::vector<Plate> top = Top(13);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].y, 50);
    EXPECT_EQ(top[0].text, "猛毒 30");
    EXPECT_EQ(top[1].y, 72);
    EXPECT_EQ(top[1].text, "攻撃上昇 20％");
}

TEST_F(UnitPanels, AilmentTextsAndColours)
{
    const struct {
        int s;
        std::string text;
        int r, g, b;
    } cases[] = {
        {0, "猛毒 7", 200, 120, 200}, {1, "麻痺 7", 255, 255, 0}, {2, "鈍重 7", 175, 175, 175},
        {4, "恐怖 7", 100, 50, 255},  {5, "沈黙 7", 255, 255, 255},
    };
    // Each Only call puts a new unit, so each case sees its single ailment alone.
    for (const auto& c : cases) {
        Plate p = Only(c.s, 7);
        EXPECT_EQ(p.text, c.text) << c.s;
        EXPECT_EQ(p.colour, Rgb(c.r, c.g, c.b)) << c.s;
    }
}

TEST_F(UnitPanels, BuffInsightRaisesOnlyTheShownRise)
{
    // (entry, value, level of ability 363, text)
    const struct {
        int s;
        int v;
        int insight;
        std::string text;
    } cases[] = {
        {10, 20, 0, "攻撃上昇 20％"}, {10, 20, 1, "攻撃上昇 24％"}, {16, 7, 2, "回避上昇 8％"},
        {11, -15, 0, "防御減少 -15％"}, {11, -15, 1, "防御減少 -15％"}, {14, -3, 0, "敏捷減少 -3％"},
    };
    for (const auto& c : cases) {
        // A fresh world per case, because GiveAbility keeps filling free slots of the same record
        // and an earlier ability would stay.
        TearDown();
        SetUp();
        if (c.insight > 0) GiveAbility(1, 363, c.insight);
        Plate p = Only(c.s, c.v);
        EXPECT_EQ(p.text, c.text) << c.s << " " << c.v << " " << c.insight;
        // Positive values take the rise colour, negatives the fall colour; the insight changes
        // only positive texts, as 20 at level 1 shows 24 while -15 stays -15.
        EXPECT_EQ(p.colour, c.v > 0 ? Rgb(175, 255, 255) : Rgb(255, 128, 128)) << c.s;
    }
    // The stored value is left as it is.
    EXPECT_EQ(battle->units[0]->status[14].value, -3);
}

TEST_F(UnitPanels, EntriesWithoutTextKeepAnEmptyPlateAndTheirPlace)
{
    // (entry, value): shock, instant death, the unnamed ailments, unlabelled states, and the
    // graded states at values that name no variant.
    const struct {
        int s;
        int v;
    } cases[] = {{3, 40}, {6, 1}, {7, 5}, {9, -2}, {17, 3}, {19, 1}, {39, 2},  {66, 1},
                 {73, 4}, {151, 1}, {199, 9}, {145, 4}, {145, -1}, {146, -1}, {18, -5}};
    for (const auto& c : cases) {
        Plate p = Only(c.s, c.v);
        EXPECT_FALSE(p.hasText) << c.s << " = " << c.v << ": " << p.text;
        // An empty plate still takes the first bottom position, y 432.
        EXPECT_EQ(p.y, 432) << c.s;
    }
    // An empty plate still pushes the next one along.
    CUnit* u = Put(0);
    u->status[3].value = 40;
    u->status[4].value = 10;
    // Entry 3 draws an empty plate at 50, so entry 4 lands on the second position, 72.
    std::vector<Plate> top = Top(0);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_FALSE(top[0].hasText);
    EXPECT_EQ(top[1].y, 72);
    EXPECT_EQ(top[1].text, "恐怖 10");
}

bool EndsWith(const std::string& s, const std::string& tail)
{
    // The size test comes first so the subtraction never wraps below zero.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST_F(UnitPanels, SpecialStatesShowTheirValueByKind)
{
    // Level states end in "Lv" and the value, percent states in the value and "％", number
    // states in the value; label-only states never show it.
    const struct {
        int s;
        int v;
        std::string tail;
    } shown[] = {{20, 3, "Lv3"},  {21, 12, "Lv12"}, {23, 2, "Lv2"},   {31, 5, "Lv5"},  {45, 1, "Lv1"},
                 {80, 4, "Lv4"},  {116, 6, "Lv6"},  {144, 2, "Lv2"},  {32, 15, "15％"}, {33, 40, "40％"},
                 {40, 30, "30％"}, {85, 31, "31％"}, {41, 9, " 9"},    {94, 2, " 2"},   {95, 1, " 1"}};
    for (const auto& c : shown) {
        Plate p = Only(c.s, c.v);
        EXPECT_TRUE(EndsWith(p.text, c.tail)) << c.s << ": " << p.text;
        // A text longer than its tail proves a label stands in front of the value.
        EXPECT_GT(p.text.size(), c.tail.size()) << c.s << " has no label";
        EXPECT_EQ(p.colour, Rgb(255, 255, 255)) << c.s;
    }
    const int labelOnly[] = {38, 43, 49, 50, 58, 60, 64, 78, 86, 96, 100, 123, 150};
    for (int s : labelOnly) {
        // 77 is chosen so that its absence from the text shows the value is not printed.
        Plate p = Only(s, 77);
        EXPECT_TRUE(p.hasText) << s;
        EXPECT_EQ(p.text.find("77"), std::string::npos) << s << ": " << p.text;
    }
    // The shortened level mark.
    Plate l = Only(147, 12);
    EXPECT_TRUE(EndsWith(l.text, "L12")) << l.text;
    EXPECT_EQ(l.text.find("Lv"), std::string::npos) << l.text;
    // The count stands in front of its label.
    Plate first = Only(99, 3);
    // rfind at position 0 checks that the text begins with the count.
    EXPECT_EQ(first.text.rfind("3", 0), 0u) << first.text;
    EXPECT_GT(first.text.size(), 1u);
    // A counter shows the value followed by its word.
    Plate counter = Only(42, 4);
    size_t at = counter.text.find(" 4");
    ASSERT_NE(at, std::string::npos) << counter.text;
    // Something must follow " 4", which is the counter word.
    EXPECT_GT(counter.text.size(), at + 2) << "no counter word: " << counter.text;
}

TEST_F(UnitPanels, StatesThatShareALabel)
{
    const struct {
        int a, b;
    } pairs[] = {{42, 98}, {43, 47}, {44, 48}};
    for (const auto& c : pairs) {
        // Each Only replaces the unit in slot 0, so the two texts come from separate units.
        EXPECT_EQ(Only(c.a, 5).text, Only(c.b, 5).text) << c.a << " and " << c.b;
    }
    // The variants of one state are told apart.
    EXPECT_NE(Only(43, 1).text, Only(44, 1).text);
    EXPECT_NE(Only(60, 1).text, Only(63, 1).text);
}

TEST_F(UnitPanels, DamageRaiseColourFollowsItsSign)
{
    Plate up = Only(22, 50);
    EXPECT_TRUE(EndsWith(up.text, "50％")) << up.text;
    EXPECT_EQ(up.colour, Rgb(175, 255, 255));
    Plate down = Only(22, -20);
    EXPECT_TRUE(EndsWith(down.text, "-20％")) << down.text;
    EXPECT_EQ(down.colour, Rgb(255, 128, 128));
}

TEST_F(UnitPanels, GradedStatesPickTheirVariantByValue)
{
    std::string weak = Only(145, 1).text;
    std::string plain = Only(145, 2).text;
    std::string strong = Only(145, 3).text;
    EXPECT_FALSE(weak.empty());
    EXPECT_NE(weak, plain);
    EXPECT_NE(plain, strong);
    EXPECT_NE(weak, strong);
    EXPECT_EQ(weak.find('1'), std::string::npos) << "the value is not shown";
    std::string cheerWeak = Only(146, 1).text;
    EXPECT_FALSE(cheerWeak.empty());
    EXPECT_NE(cheerWeak, Only(146, 2).text);
    // For entry 146, every value from 2 up shows one text; only 1 differs.
    EXPECT_EQ(Only(146, 2).text, Only(146, 9).text);
}

TEST_F(UnitPanels, NoUnitDrawsNothing)
{
    // No unit was put in these slots, and -1 and 17 lie outside them; both draws must then log no
    // call at all.
    for (int slot : {0, 5, 12, 16, -1, 17}) {
        EXPECT_TRUE(Recorded([&] { DrawStatusListBottom(*battle, slot); }).empty()) << slot;
        EXPECT_TRUE(Recorded([&] { DrawStatusListTop(*battle, slot); }).empty()) << slot;
    }
}

TEST_F(UnitPanels, LongColumnsRunPastTheScreenEdge)
{
    CUnit* u = Put(0);
    // Thirty entries, 100 to 129, each at 1.
    for (int s = 100; s < 130; s++) u->status[s].value = 1;
    std::vector<Plate> bottom = Bottom(0);
    ASSERT_EQ(bottom.size(), 30u);
    // Bottom plate i sits at 432 - 22 * i: plate 19 at 14, plate 29 at 432 - 638 = -206, above the
    // screen.
    EXPECT_EQ(bottom[19].y, 14);
    EXPECT_EQ(bottom[29].y, 432 - 29 * 22);
    std::vector<Plate> top = Top(0);
    ASSERT_EQ(top.size(), 30u);
    // Top plate i sits at 50 + 22 * i: plate 24 at 578, plate 29 at 688.
    EXPECT_EQ(top[24].y, 578);
    EXPECT_EQ(top[29].y, 50 + 29 * 22);
    // Both read top to bottom in ascending entry order: the same texts, the same order.
    for (size_t i = 0; i < 30; i++) EXPECT_EQ(bottom[29 - i].text, top[i].text) << i;
}

}  // namespace
