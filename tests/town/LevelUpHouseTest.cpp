// The level-up house: its menu, the character list, level up one and all, level down with its
// refund, and unification, with the exact costs of the experience curve.
#include "tests/town/LevelUpHouseFixture.h"

#include "party/CPartyRoster.h"

namespace levelup_test {
namespace {

// Character 3's experience rate is 100: its levels cost 56, 108, 176, 260, ...
constexpr int kRate100 = 3;
constexpr int kCharacter3Cell = 2;  // list cell of character 3 with characters 1..4 recruited

TEST_F(LevelUpHouseTest, MenuArrivesWrapsRefusesRowOneWhileNobodyCanRiseAndLeaves)
{
    Enter(0);
    Frames(19);
    EXPECT_EQ(State(), 0);
    Frame();
    EXPECT_EQ(State(), 1);

    EXPECT_EQ(Press(kUp), SoundList{"select"});
    EXPECT_EQ(w.town->LevelUpMenuCursor, 6);
    EXPECT_EQ(Press(kDown), SoundList{"select"});
    EXPECT_EQ(w.town->LevelUpMenuCursor, 0);

    w.town->LevelUpMenuCursor = 1;
    EXPECT_EQ(Press(kDecide), SoundList{"error"});
    EXPECT_EQ(State(), 1);
    R(2).exp = CPartyRoster::GetExpForNextLevel(1, R(2).expRate);
    EXPECT_EQ(Press(kDecide), SoundList{"decide"});
    EXPECT_EQ(State(), 20);

    Enter(1);
    w.town->LevelUpMenuCursor = 6;
    EXPECT_EQ(Press(kDecide), SoundList{"cancel"});
    ASSERT_EQ(State(), 2);
    Frames(28);
    EXPECT_EQ(w.town->facility, PLACE_LEVEL_UP_HOUSE);
    Frame();
    EXPECT_EQ(w.town->facility, PLACE_SQUARE);
    EXPECT_EQ(State(), 0);
    EXPECT_EQ(w.town->LevelUpMenuCursor, 0);
}

TEST_F(LevelUpHouseTest, TheListStopsAtItsEndsAndRefusesGaps)
{
    // Characters 1..4 and 6: entry 4 is the gap of character 5, entry 5 the last one.
    w.Recruit(6, 1);
    Enter(10);
    struct Step {
        int key;
        int pos;
        SoundList sounds;
    };
    const Step steps[] = {
        {kUp, 0, {}},          {kLeft, 1, {"select"}}, {kRight, 0, {"select"}}, {kDown, 2, {"select"}},
        {kDown, 4, {"select"}}, {kRight, 5, {"select"}}, {kDown, 5, {}},       {kDecide, 5, {"error"}},
    };
    for (const Step& s : steps) {
        Enter(10);
        EXPECT_EQ(Press(s.key), s.sounds) << s.pos;
        EXPECT_EQ(w.town->LevelUpListPos, s.pos);
    }
    // Character 6 is at level 1 without experience: refused like the gap.
    EXPECT_EQ(State(), 10);
    w.town->LevelUpListPos = 4;
    EXPECT_EQ(Press(kDecide), SoundList{"error"});
    EXPECT_EQ(Press(kCancel), SoundList{"cancel"});
    EXPECT_EQ(State(), 1);
    EXPECT_EQ(w.town->LevelUpListPos, 0);
}

TEST_F(LevelUpHouseTest, TheListScrollsByRowsAndNeverReadsPastItsSixtyEntries)
{
    for (int c = 5; c <= 56; ++c) w.Recruit(c, 1);
    Enter(10);
    for (int i = 0; i < 40; ++i) Press(kDown);
    // 56 characters fill rows 0..27; seven rows are shown, so the cursor stops on the last.
    EXPECT_EQ(w.town->LevelUpListPos, 12);
    EXPECT_EQ(w.town->LevelUpListRow, 21);
    EXPECT_EQ(Press(kDown), SoundList{});
    Press(kRight);
    EXPECT_EQ(w.town->LevelUpListPos + 2 * w.town->LevelUpListRow, 55);
}

TEST_F(LevelUpHouseTest, LevelUpOneStopsWhereTheExperienceEndsAndLevelDownRefundsIt)
{
    CRosterRecord& r = R(kRate100);
    const int64_t threeLevels = 56 + 108 + 176;
    r.exp = threeLevels;
    r.raisePoints = 2;
    r.skillPoints = 5;
    Enter(10);
    w.town->LevelUpListPos = kCharacter3Cell;
    EXPECT_EQ(Press(kDecide), SoundList{"decide"});
    ASSERT_EQ(State(), 11);
    EXPECT_EQ(w.town->LevelUpCount, 1);
    EXPECT_EQ(w.Record(kScratchRecord).level, 2);

    for (int i = 0; i < 4; ++i) EXPECT_EQ(Press(kRight), SoundList{"select"}) << i;
    EXPECT_EQ(w.town->LevelUpCount, 3);
    EXPECT_EQ(w.Record(kScratchRecord).level, 4);
    EXPECT_EQ(Press(kLeft, kButton4), SoundList{"select"});
    EXPECT_EQ(w.town->LevelUpCount, 1);
    EXPECT_EQ(Press(kRight, kButton5), SoundList{"select"});
    EXPECT_EQ(w.town->LevelUpCount, 3);

    EXPECT_EQ(Press(kDecide), SoundList{LevelChange()});
    EXPECT_EQ(r.level, 4);
    EXPECT_EQ(r.exp, 0);
    EXPECT_EQ(r.raisePoints, 5);
    EXPECT_EQ(r.skillPoints, 8);
    EXPECT_EQ(w.town->LevelUpLevel, 1);
    EXPECT_EQ(r.hp, r.stats[StatMaxHp]);
    ASSERT_EQ(State(), 12);
    // Decide at once skips the banner and opens the allocation in the same frame.
    Frame(kDecide);
    EXPECT_EQ(State(), 13);

    // Back down by the same three levels: everything the raise changed returns.
    Enter(50);
    w.town->LevelUpListPos = kCharacter3Cell;
    EXPECT_EQ(Press(kDecide), SoundList{"decide"});
    ASSERT_EQ(State(), 51);
    Press(kRight);
    Press(kRight);
    EXPECT_EQ(w.town->LevelUpCount, 3);
    EXPECT_EQ(Press(kDecide), SoundList{LevelChange()});
    EXPECT_EQ(r.level, 1);
    EXPECT_EQ(r.exp, threeLevels);
    EXPECT_EQ(r.raisePoints, 2);
    EXPECT_EQ(r.skillPoints, 5);
    EXPECT_EQ(State(), 52);
    EXPECT_EQ(Press(kCancel), SoundList{"decide"});
    EXPECT_EQ(State(), 50);
}

TEST_F(LevelUpHouseTest, LevelDownOfALevelFiveCharacterAndOfALevelOneCharacter)
{
    CRosterRecord& r = R(kRate100);
    r.level = 5;
    r.raisePoints = 1;
    Enter(50);
    w.town->LevelUpListPos = 0;
    EXPECT_EQ(Press(kDecide), SoundList{"error"});
    EXPECT_EQ(State(), 50);
    w.town->LevelUpListPos = kCharacter3Cell;
    Press(kDecide);
    ASSERT_EQ(State(), 51);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Press(kRight), SoundList{"select"});
    EXPECT_EQ(w.town->LevelUpCount, 4);
    EXPECT_EQ(Press(kRight), SoundList{});
    EXPECT_EQ(w.town->LevelUpCount, 4);
    Press(kLeft, kButton5);
    EXPECT_EQ(w.town->LevelUpCount, 1);
    // Button 5 takes the count as far as it goes.
    Press(kRight, kButton5);
    EXPECT_EQ(w.town->LevelUpCount, 4);
    Press(kDecide);
    EXPECT_EQ(r.level, 1);
    EXPECT_EQ(r.exp, 600);
    EXPECT_EQ(r.raisePoints, -3);
    EXPECT_EQ(w.town->LevelUpCount, 0);
}

TEST_F(LevelUpHouseTest, LevelUpAllRecomputesEveryLevelAndKeepsTheResultForHundredFrames)
{
    CRosterRecord& r = R(kRate100);
    r.exp = 163;
    r.raisePoints = 4;
    Enter(1);
    w.town->LevelUpMenuCursor = 1;
    EXPECT_EQ(Press(kDecide), SoundList{"decide"});
    ASSERT_EQ(State(), 20);
    EXPECT_EQ(r.level, 2);
    EXPECT_EQ(r.exp, 107);
    EXPECT_EQ(r.raisePoints, 5);
    EXPECT_EQ(w.town->LevelUpGains[kRate100], 1);
    EXPECT_EQ(w.town->LevelUpGains[1], 0);
    // The scratch record takes part but, with no rate of its own, never rises.
    EXPECT_EQ(w.town->LevelUpGains[kScratchRecord], 0);
    EXPECT_EQ(w.town->LevelUpWork, 1);
    EXPECT_EQ(r.stats[StatMaxHp], r.hp);

    Frames(90);
    EXPECT_EQ(Press(kDecide), SoundList{});
    Frames(10);
    EXPECT_EQ(Press(kDecide | kCancel), (SoundList{"decide", "cancel"}));
    EXPECT_EQ(State(), 1);
}

TEST_F(LevelUpHouseTest, FortyLevelsRiseInTheFirstFrameAndAnEmptyResultLetsGoAfterTenFrames)
{
    CRosterRecord& r = R(kRate100);
    r.exp = CPartyRoster::GetExpForLevels(1, 40, 100) + 5;
    Enter(20);
    Frame();
    EXPECT_EQ(r.level, 41);
    EXPECT_EQ(r.exp, 5);
    EXPECT_EQ(w.town->LevelUpGains[kRate100], 40);
    // Nobody rose: the screen lets go after ten frames.
    Enter(20);
    Frame();
    EXPECT_EQ(w.town->LevelUpWork, 0);
    Frames(8);
    EXPECT_EQ(Press(kCancel), SoundList{"cancel"});
    EXPECT_EQ(State(), 1);
}

TEST_F(LevelUpHouseTest, UnificationBringsTheFormationToTheTarget)
{
    // Character 3 at level 5 falls to 3; character 1 has experience for one level only.
    CRosterRecord& high = R(kRate100);
    high.level = 5;
    high.skillPoints = 0;
    CRosterRecord& low = R(1);
    const int64_t oneLevel = CPartyRoster::GetExpForNextLevel(1, low.expRate);
    low.exp = oneLevel + 3;
    Enter(1);
    w.town->LevelUpMenuCursor = 5;
    EXPECT_EQ(Press(kDecide), SoundList{"decide"});
    ASSERT_EQ(State(), 60);
    EXPECT_EQ(w.town->LevelUpLevel, 5);
    EXPECT_EQ(w.town->LevelUpWork, 5);
    EXPECT_EQ(Press(kRight), SoundList{"error"});
    EXPECT_EQ(Press(kLeft, kButton4), SoundList{"select"});
    EXPECT_EQ(w.town->LevelUpLevel, 1);
    EXPECT_EQ(Press(kLeft), SoundList{"error"});
    // Button 4 is asked first here: with both held the step is 10, held to the reachable top.
    EXPECT_EQ(Press(kRight, kButton4 | kButton5), SoundList{"select"});
    EXPECT_EQ(w.town->LevelUpLevel, 5);
    Press(kLeft);
    Press(kLeft);
    EXPECT_EQ(Press(kDecide), SoundList{"decide"});
    ASSERT_EQ(State(), 61);
    Frame();
    EXPECT_EQ(high.level, 3);
    EXPECT_EQ(high.exp, 436);
    EXPECT_EQ(high.raisePoints, -2);
    EXPECT_EQ(high.skillPoints, -2);
    EXPECT_EQ(low.level, 2);
    EXPECT_EQ(low.exp, 3);
    EXPECT_EQ(low.raisePoints, 1);
    EXPECT_EQ(high.hp, high.stats[StatMaxHp]);
    Frames(16);
    EXPECT_EQ(Press(kDecide), SoundList{});
    EXPECT_EQ(Press(kDecide), SoundList{"decide"});
    EXPECT_EQ(State(), 1);
}

TEST_F(LevelUpHouseTest, ScreensDrawTheirTextsAndTheWarningWithTheTarget)
{
    struct Case {
        int state;
        const char* text;
    };
    const Case cases[] = {
        {1, "EXPを使い、キャラ個別でLvを上昇させる"},
        {10, "レベルアップさせるキャラの選択"},
        {11, "何レベルまでレベルを上昇させるかの選択"},
        {12, "何レベルまでレベルを上昇させるかの選択"},
        {20, "現在レベルアップ可能なキャラはいませんでした……。"},
        {50, "レベルダウンさせるキャラの選択"},
        {52, "レベルダウンを行いました！　"},
        {60, "パーティのLvを何レベルに揃えるかの選択"},
        {61, "所持経験値量が足りないキャラは、Lv4に到達していない場合があるので"},
    };
    w.town->LevelUpCharacter = kRate100;
    w.town->LevelUpLevel = 4;
    w.town->LevelUpCount = 1;
    for (const Case& c : cases) {
        w.town->LevelUpState = c.state;
        w.system->sceneTimer = 5;
        const auto texts = Texts(Recorded([&] { w.town->DrawLevelUpHouse(); }));
        bool found = false;
        for (const std::string& t : texts) found = found || t == c.text;
        EXPECT_TRUE(found) << c.state;
    }
}

// Both levels of the header carry the small Lv mark; the tall status-page panel never shows
// here, where it would cover the portrait and the experience panel.
TEST_F(LevelUpHouseTest, CharacterScreensMarkBothLevelsWithTheSmallLvPicture)
{
    struct Case {
        int state;
        int secondMarkX;  // 160 + 24 x the digits of the first level
    };
    const Case cases[] = {
        {11, 208},  // level 12 rising by 1: first level 12
        {12, 184},  // the result: from LevelUpLevel 9
        {51, 208},  // level 12 falling by 1
        {52, 208},
    };
    const int miniLv = PartyHandle(PIC_MINI_LV);
    const int statusLv = PartyHandle(PIC_STATUS_LV);
    w.town->LevelUpCharacter = kRate100;
    R(kRate100).level = 12;
    w.town->LevelUpLevel = 9;
    w.town->LevelUpCount = 1;
    for (const Case& c : cases) {
        w.town->LevelUpState = c.state;
        w.system->sceneTimer = 30;
        const auto log = Recorded([&] { w.town->DrawLevelUpHouse(); });
        EXPECT_TRUE(Contains(log, Call("DrawGraph", {52, 140, miniLv, 1}))) << c.state;
        EXPECT_TRUE(Contains(log, Call("DrawGraph", {c.secondMarkX, 140, miniLv, 1}))) << c.state;
        EXPECT_TRUE(DrawsOf(log, statusLv, statusLv).empty()) << c.state;
    }
}

}  // namespace
}  // namespace levelup_test
