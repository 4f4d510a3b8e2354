// The special items: the page and target moves, the six item rules with their refusal
// messages, and the second bar of the item page.
#include "tests/town/LevelUpHouseFixture.h"

namespace levelup_test {
namespace {

// Puts one special item under the cursor of the item page, or on the target screen with a
// formation slot chosen, and reads back the screen's drawn texts and the items' names for the
// message checks.
class SpecialItems : public LevelUpHouseTest {
protected:
    // The item screen on an item, count held, the target screen when target is 0 or more.
    void Choose(int id, int count, int target)
    {
        ItemStock::count[id] = count;
        ItemStock::obtained[id] = 1;
        // Page and cell come from the id, with 20 cells a page counted from 801: 808 gives page 0,
        // cell 8, and 870 gives page 3, cell 10.
        w.town->ItemPage = (id - 801) / 20;
        w.town->ItemCursor = (id - 801) % 20 + 1;
        // A negative target opens the item page (state 40) with the target at 0; any other value
        // opens the target screen (state 41) on that slot.
        w.town->ItemTarget = target < 0 ? 0 : target;
        Enter(target < 0 ? 40 : 41);
    }
    std::vector<std::string> ScreenTexts()
    {
        return Texts(Recorded([&] { w.town->DrawLevelUpHouse(); }));
    }
    std::string Name(int id) { return w.items->GetName(id); }
};

TEST_F(SpecialItems, CellsWrapByColumnAndPagesByTheFlag)
{
    struct Case {
        int page, cell, key, flag, toPage, toCell;
    };
    // Cells run 1 to 20 in two columns: up from 1 wraps to 19, down from 20 to 2. Stepping
    // sideways off the page lands on the facing cell of the next page (20 to 19, 1 to 2), and flag
    // 5000 sets how far pages go: with 0 pages 0 and 1 wrap into each other, with 2 they run 0 to
    // 8.
    const Case cases[] = {
        {0, 1, kUp, 0, 0, 19},    {0, 20, kDown, 0, 0, 2},  {0, 3, kRight, 0, 0, 4},
        {1, 20, kRight, 0, 0, 19}, {1, 20, kRight, 2, 2, 19}, {0, 1, kLeft, 0, 1, 2},
        {0, 1, kLeft, 2, 8, 2},   {8, 20, kRight, 2, 0, 19},
    };
    for (const Case& c : cases) {
        w.SetFlag(5000, c.flag);
        w.town->ItemPage = c.page;
        w.town->ItemCursor = c.cell;
        Enter(40);
        EXPECT_EQ(Press(c.key), SoundList{"select"});
        EXPECT_EQ(w.town->ItemPage, c.toPage) << c.page << " " << c.cell;
        EXPECT_EQ(w.town->ItemCursor, c.toCell) << c.page << " " << c.cell;
    }
    struct Move {
        int slot, key, to;
    };
    // Target slots move in rows of four: up adds 4 modulo 12 (10 to 2, 5 to 9), down subtracts 4,
    // and left and right wrap inside the row (3 to 0, 4 to 7).
    for (const Move& m : {Move{10, kUp, 2}, Move{2, kDown, 10}, Move{5, kUp, 9}, Move{9, kDown, 5},
                          Move{3, kRight, 0}, Move{4, kLeft, 7}}) {
        Choose(808, 1, m.slot);
        EXPECT_EQ(Press(m.key), SoundList{"select"});
        EXPECT_EQ(w.town->ItemTarget, m.to) << m.slot;
    }
    // Cancel steps back one screen at a time: the target screen returns to the page with the
    // target at 0, and the page returns to the menu on cell 1 of page 0.
    EXPECT_EQ(Press(kCancel), SoundList{"cancel"});
    EXPECT_EQ(State(), 40);
    EXPECT_EQ(w.town->ItemTarget, 0);
    EXPECT_EQ(Press(kCancel), SoundList{"cancel"});
    EXPECT_EQ(State(), 1);
    EXPECT_EQ(w.town->ItemCursor, 1);
    EXPECT_EQ(w.town->ItemPage, 0);
}

TEST_F(SpecialItems, OnlyUsableItemsInStockOpenTheTargets)
{
    // Item 801 is refused though five are held, so usability is checked apart from the stock; 808
    // with a zero count is refused as well.
    Choose(801, 5, -1);
    EXPECT_EQ(Press(kDecide), SoundList{"error"});
    Choose(808, 0, -1);
    EXPECT_EQ(Press(kDecide), SoundList{"error"});
    Choose(808, 1, -1);
    EXPECT_EQ(Press(kDecide), SoundList{"decide"});
    EXPECT_EQ(State(), 41);
    // An empty formation slot takes nothing.
    w.town->ItemTarget = 5;
    // No sound is played and the item is not spent.
    EXPECT_EQ(Press(kDecide), SoundList{});
    EXPECT_EQ(ItemStock::count[808], 1);
}

TEST_F(SpecialItems, TheSkillPointItemStopsAtTwoHundredUses)
{
    // 199 uses leave room for one more: it takes the count to 200, the skill points from 4 to 5
    // and the stock from 2 to 1.
    R(1).skillPointItems = 199;
    R(1).skillPoints = 4;
    Choose(808, 2, 0);
    EXPECT_EQ(Press(kDecide), SoundList{ItemUse()});
    EXPECT_EQ(R(1).skillPointItems, 200);
    EXPECT_EQ(R(1).skillPoints, 5);
    EXPECT_EQ(ItemStock::count[808], 1);
    EXPECT_EQ(State(), 41);

    // The refused use changes nothing and moves to state 49, whose last two texts are the limit
    // message and the refusal naming the item; the next decide leaves 49 silently for the target
    // screen.
    EXPECT_EQ(Press(kDecide), SoundList{"error"});
    EXPECT_EQ(State(), 49);
    EXPECT_EQ(R(1).skillPointItems, 200);
    EXPECT_EQ(R(1).skillPoints, 5);
    EXPECT_EQ(ItemStock::count[808], 1);
    const auto texts = ScreenTexts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2], "アイテム使用限界に達しています！");
    EXPECT_EQ(texts.back(), "同一キャラにこれ以上" + Name(808) + "を使用する事はできません！");
    EXPECT_EQ(Press(kDecide), SoundList{});
    EXPECT_EQ(State(), 41);
}

TEST_F(SpecialItems, TheSecondStatSeriesTakesOverAfterTenUsesOfTheFirst)
{
    // With bonus slot 3 at 10, item 812 is refused; item 870 then takes the slot from 10 to 20 in
    // ten uses, raising attack, and an eleventh is refused with a different message while one item
    // stays in stock.
    R(1).bonusPoints[3] = 10;
    const int64_t attack = R(1).stats[StatAttack];
    Choose(812, 1, 0);
    EXPECT_EQ(Press(kDecide), SoundList{"error"});
    EXPECT_EQ(ScreenTexts().back(), "同一キャラにこれ以上" + Name(812) + "を使用する事はできません！");
    EXPECT_EQ(ItemStock::count[812], 1);

    Choose(870, 11, 0);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Press(kDecide), SoundList{ItemUse()}) << i;
    EXPECT_EQ(R(1).bonusPoints[3], 20);
    EXPECT_GT(R(1).stats[StatAttack], attack);
    EXPECT_EQ(Press(kDecide), SoundList{"error"});
    EXPECT_EQ(ItemStock::count[870], 1);
    EXPECT_EQ(ScreenTexts().back(), "現在、このキャラに" + Name(870) + "を使用することは出来ません！");
}

TEST_F(SpecialItems, BooksTeachOnlyUnknownBoostSkills)
{
    // Finds the first of character 3's 12 skill slots it already has access to and the first it
    // lacks; the book for slot j is item 827 + j.
    CRosterRecord& r = R(3);
    int known = -1;
    int unknown = -1;
    for (int j = 0; j < 12; ++j) {
        if (r.skillAccess[j] >= 1 && known < 0) known = j;
        if (r.skillAccess[j] == 0 && unknown < 0) unknown = j;
    }
    ASSERT_GE(known, 0);
    ASSERT_GE(unknown, 0);
    Choose(827 + known, 1, 2);
    EXPECT_EQ(Press(kDecide), SoundList{"error"});
    const auto texts = ScreenTexts();
    EXPECT_EQ(texts[texts.size() - 2], "このキャラは既に当該ブーストスキルを習得しています！");
    EXPECT_EQ(texts.back(), "このキャラに" + Name(827 + known) + "を使用する事はできません！");

    Choose(827 + unknown, 1, 2);
    EXPECT_EQ(Press(kDecide), SoundList{ItemUse()});
    // The taught slot records the grant and, after it, access 1.
    EXPECT_EQ(r.accessGrants[unknown], 1);
    EXPECT_EQ(r.skillAccess[unknown], 1);
}

TEST_F(SpecialItems, CharacterThreeGoesFromTheFirstTierToTheThird)
{
    // Skill 1 is granted at tier 1 and the stats recomputed so skillAccess shows it; with skill
    // level 5 and 2 points, item 880 is refused, while 888 takes the skill straight to tier 3,
    // writes 3 into accessGrants[13], sets the skill level to 0 and raises the points from 2 to
    // 32.
    CRosterRecord& r = R(3);
    r.accessGrants[1] = 1;
    r.RecomputeStats(1);
    ASSERT_EQ(r.skillAccess[1], 1);
    r.skills[1].level = 5;
    r.skillPoints = 2;
    Choose(880, 1, 2);
    EXPECT_EQ(Press(kDecide), SoundList{"error"});
    EXPECT_EQ(ScreenTexts().back(), "現在、このキャラに" + Name(880) + "を使用する事はできません！");
    EXPECT_EQ(ItemStock::count[880], 1);

    Choose(888, 1, 2);
    EXPECT_EQ(Press(kDecide), SoundList{ItemUse()});
    EXPECT_EQ(r.accessGrants[13], 3);
    EXPECT_EQ(r.skills[1].level, 0);
    EXPECT_EQ(r.skillPoints, 32);
    EXPECT_EQ(r.skillAccess[1], 3);
    EXPECT_EQ(ItemStock::count[888], 0);
}

TEST_F(SpecialItems, OthersClimbOneTierAtATime)
{
    // Character 2 on skill 0 goes one tier at a time: 887 is refused at tier 1, 879 lifts it to
    // tier 2 with points 0 to 10, then 879 is refused at tier 2 and 887 lifts it to tier 3 with
    // points 10 to 60.
    CRosterRecord& r = R(2);
    r.accessGrants[0] = 1;
    r.RecomputeStats(1);
    r.skills[0].level = 5;
    r.skillPoints = 0;
    Choose(887, 1, 1);
    EXPECT_EQ(Press(kDecide), SoundList{"error"});
    Choose(879, 1, 1);
    EXPECT_EQ(Press(kDecide), SoundList{ItemUse()});
    EXPECT_EQ(r.accessGrants[12], 2);
    EXPECT_EQ(r.skillAccess[0], 2);
    EXPECT_EQ(r.skillPoints, 10);
    r.skills[0].level = 5;
    Choose(879, 1, 1);
    EXPECT_EQ(Press(kDecide), SoundList{"error"});
    Choose(887, 1, 1);
    EXPECT_EQ(Press(kDecide), SoundList{ItemUse()});
    EXPECT_EQ(r.skillAccess[0], 3);
    EXPECT_EQ(r.skillPoints, 60);
}

TEST_F(SpecialItems, ThePageDrawsOnTheSecondBarWithUnusableCellsDimmed)
{
    ItemStock::obtained[808] = 1;
    Choose(808, 1, -1);
    // The page is drawn with the second bar, kBarL + 1, and nothing with kBarL; dimmed cells are
    // counted as black boxes 344 wide and 21 tall, and of page 0 only 808 is both usable and
    // obtained.
    const auto log = Recorded([&] { w.town->DrawLevelUpHouse(); });
    EXPECT_TRUE(DrawsOf(log, kBarL, kBarL).empty());
    EXPECT_GE(DrawsOf(log, kBarL + 1, kBarL + 1).size(), 20u);
    // 19 of the 20 cells of page 0 are dimmed; 808 is usable and was obtained.
    int dimmed = 0;
    for (const std::string& line : Only(log, {"DrawBox"})) {
        const auto a = ArgsOf(line);
        if (a.size() == 6 && a[2] - a[0] == 344 && a[3] - a[1] == 21 && a[4] == GetColor(0, 0, 0)) dimmed += 1;
    }
    EXPECT_EQ(dimmed, 19);
    EXPECT_EQ(Texts(log).back(), "使用したい特殊アイテムの選択");
}

}  // namespace
}  // namespace levelup_test
