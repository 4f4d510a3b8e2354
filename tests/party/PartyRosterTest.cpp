/*
 * Tests for CPartyRoster: the state a new roster starts in, the order its pictures load, how large
 * portraits are loaded, kept and freed, copying records into the scratch record, the preview
 * recomputation, and the skill, place, level and 64-bit word queries. The two helpers write
 * straight into roster.words, so each test sets the formation and recruited flags without any game
 * logic. Where log lines are checked, KitTest_Reset clears the log first, and recording is
 * switched on only around the calls being checked.
 */
#include <cstring>

#include "tests/tables/TablesFixture.h"

namespace {

// Clears every formation slot, then fills the given characters from slot 0 in order, so slots not
// listed stay 0, which the tests treat as empty.
void SetFormation(CPartyRoster& roster, std::initializer_list<int> members)
{
    for (int slot = 0; slot < kFormationSlots; slot++)
        roster.words[Word::PartyFormation + slot] = 0;
    int slot = 0;
    for (int c : members)
        roster.words[Word::PartyFormation + slot++] = c;
}

// Only raises the recruited flag; the record's level and stats stay as they were.
void Recruit(CPartyRoster& roster, int character)
{
    roster.words[Word::recruitedFlags + character] = 1;
}

}  // namespace

TEST(PartyRoster, AFreshRoster)
{
    CPartyRoster roster;
    // The count is 4 even though word recruitedFlags + 99 is also 1, as checked below.
    EXPECT_EQ(roster.CountRecruited(), 4);
    const int formation[12] = {1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int slot = 0; slot < kFormationSlots; slot++)
        EXPECT_EQ(roster.words[Word::PartyFormation + slot], formation[slot]) << slot;
    EXPECT_EQ(roster.Get64(Word::money), 100);
    EXPECT_EQ(roster.words[Word::recruitedFlags + 99], 1);
    EXPECT_EQ(roster.words[Word::recruitedFlags + 5], 0);
    // Places, as the later tests show: 1 for a front-row slot, 2 for a back-row one, 0 for
    // recruited but not placed, and -1 for not recruited or out of range.
    EXPECT_EQ(roster.GetPlace(1), 1);
    EXPECT_EQ(roster.GetPlace(5), -1);
    // Every record's number matches its index, and its owner points back at the roster holding it.
    for (int n = 0; n < kRosterSize; n++) {
        ASSERT_NE(roster.records[n], nullptr);
        EXPECT_EQ(roster.records[n]->number, n);
        EXPECT_EQ(roster.records[n]->owner, &roster);
    }
    // Counters the save files keep start at 0, and so does every other word.
    for (int w : {Word::deepestFloor, Word::corridorLevel, Word::HardMode, Word::battlesWon, Word::reservedCounter,
                  Word::bestExpeditionEscapes, Word::DefeatCounts + 9999, Word::achievementStates + 199})
        EXPECT_EQ(roster.words[w], 0) << w;
    EXPECT_EQ(roster.Get64(Word::totalExp), 0);
    EXPECT_EQ(roster.Get64(Word::steps), 0);
    EXPECT_STREQ(roster.GetLabel(0), "-クラス無し-");
    // Labels 1 and 122 have text, while 57 and 200 are empty: a gap inside the table and a number
    // beyond it both give "".
    EXPECT_STRNE(roster.GetLabel(1), "");
    EXPECT_STRNE(roster.GetLabel(122), "");
    EXPECT_STREQ(roster.GetLabel(57), "");
    EXPECT_STREQ(roster.GetLabel(200), "");
}

TEST(PartyRoster, PicturesLoadInTheirOrderAfterTheRecords)
{
    ScopedTempDir dir;
    // The reset and recording come before construction, so the log holds only the constructor's
    // loads.
    KitTest_Reset();
    KitTest_SetRecording(true);
    CPartyRoster roster;
    std::vector<std::string> loads = LogLinesOf(KitTest_TakeLog(), "LoadGraph(");
    KitTest_SetRecording(false);

    // The records' small portraits come first: four loads for each of characters 1..56.
    ASSERT_EQ(loads.size(), 56u * 4 + 38);
    // 56 characters × 4 loads = 224 record loads, followed by 38 interface pictures, 262 in all;
    // PBase1.png appears twice in the list and loads twice.
    EXPECT_EQ(loads[0], "LoadGraph(\"CharaGraph/01_S.png\", 0)");
    EXPECT_EQ(loads[56 * 4 - 1], "LoadGraph(\"img1/Chara/Pc56_SS.png\", 0)");
    const char* pictures[] = {
        "img1/System/CharaBase0.png",      "img1/System/CharaBase1.png",     "img1/Party/CharaBase2.png",
        "img1/System/CharaBase3.png",      "img1/Party/SelectCharaBase.png", "img1/System/PartyBase.png",
        "img1/Party/HPBar0.png",           "img1/Party/HPBar1.png",          "img1/Party/HPBar2.png",
        "img1/Party/MPBar0.png",           "img1/Party/MPBar1.png",          "img1/Party/MPBar2.png",
        "img1/Party/TPBar.png",            "img1/Party/HPMPBase.png",        "img1/Party/HPMPTP.png",
        "img1/Party/RemoveEquipBar.png",   "img1/Party/PBase1.png",          "img1/Party/PBase1.png",
        "img1/Party/PBase2.png",           "img1/Party/PBase3.png",          "img1/Party/PBaseHalf.png",
        "img1/Party/PBaseHalfSel.png",     "img1/Party/PBaseHalfJoin.png",   "img1/Party/MiniEXP.png",
        "img1/Party/MiniLv.png",           "img1/Party/MiniBonus.png",       "img1/Party/LevelUPOK.png",
        "img1/Party/Gold.png",             "img1/Party/SellPrice.png",       "img1/Party/PlayTime.png",
        "img1/Party/EquipBase.png",        "img1/Party/StatusBase.png",      "img1/Party/ResistBase.png",
        "img1/Party/StatusIcon_Conclusion.png", "img1/Party/ResistIcon_Conclusion.png", "img1/Party/StatusLV.png",
        "img1/Party/MiniUp.png",           "img1/Party/MiniDown.png",
    };
    for (int i = 0; i < 38; i++)
        EXPECT_EQ(loads[56 * 4 + i], std::string("LoadGraph(\"") + pictures[i] + "\", 0)") << i;
    // Words 10982..10987 hold no picture.
    for (int w = 10982; w <= 10987; w++)
        EXPECT_EQ(roster.words[w], 0) << w;
}

TEST(PartyRoster, LargePortraitFallsBackAndIsNotRetried)
{
    ScopedTempDir dir;
    // Only character 5 gets a file in the temporary folder, so 49 and 27 have to fall back, each
    // to a different folder.
    dir.WritePicture("CharaGraph/05_L.png");
    CPartyRoster roster;
    // The reset comes after construction so the constructor's own loads are left out of the
    // expected list.
    KitTest_Reset();
    KitTest_SetRecording(true);
    roster.LoadPortrait(5);
    roster.LoadPortrait(49);
    roster.LoadPortrait(27);
    std::vector<std::string> expected = {
        "LoadGraph(\"CharaGraph/05_L.png\", 0)",
        "LoadGraph(\"CharaGraph/49_L.png\", 0)",
        "LoadGraph(\"img3/Chara/Pc49_L.png\", 0)",
        "LoadGraph(\"CharaGraph/27_L.png\", 0)",
        "LoadGraph(\"img1/Chara/Pc27_L.png\", 0)",
    };
    EXPECT_EQ(LogLinesOf(KitTest_TakeLog(), "LoadGraph("), expected);
    EXPECT_GT(roster.records[5]->portraitL, 0);
    // Character 49's fallback also failed, which leaves the handle at -1 rather than 0.
    EXPECT_EQ(roster.records[49]->portraitL, -1);

    // A handle of -1 is kept; numbers without a picture and outside numbers load nothing.
    for (int c : {49, 5, 0, 57, 99, -1, 100, 1000})
        roster.LoadPortrait(c);
    // The list can only be empty if KitTest_TakeLog handed over the five earlier loads, so only
    // this loop's loads could appear here.
    EXPECT_TRUE(LogLinesOf(KitTest_TakeLog(), "LoadGraph(").empty());

    roster.FreePortrait(5);
    roster.FreePortrait(49);
    roster.FreePortrait(6);  // never loaded
    roster.FreePortrait(-7);
    // Two deletes, for 5 and for 49: the -1 handle is deleted too, while 6 (handle 0) and -7 (out
    // of range) delete nothing.
    EXPECT_EQ(LogLinesOf(KitTest_TakeLog(), "DeleteGraph(").size(), 2u);
    KitTest_SetRecording(false);
    EXPECT_EQ(roster.records[5]->portraitL, 0);
    EXPECT_EQ(roster.records[49]->portraitL, 0);
}

TEST(PartyRoster, RefreshPortraitsFollowsTheFormation)
{
    ScopedTempDir dir;
    for (const char* path : {"CharaGraph/01_L.png", "CharaGraph/02_L.png", "CharaGraph/07_L.png"})
        dir.WritePicture(path);
    CPartyRoster roster;
    SetFormation(roster, {1, 2, 7});
    roster.RefreshPortraits();
    // The handle is kept so the later DeleteGraph line can be matched against it.
    int leaving = roster.records[2]->portraitL;
    EXPECT_GT(roster.records[1]->portraitL, 0);
    EXPECT_GT(leaving, 0);
    EXPECT_GT(roster.records[7]->portraitL, 0);

    SetFormation(roster, {1, 7, 0, 0, 33});
    KitTest_Reset();
    KitTest_SetRecording(true);
    // 1 and 7 are already loaded and are not loaded again, 2 has left the formation and is freed,
    // and 33 is loaded even though it sits in back-row slot 4.
    roster.RefreshPortraits();
    std::vector<std::string> log = KitTest_TakeLog();
    KitTest_SetRecording(false);
    std::vector<std::string> deletes = {"DeleteGraph(" + std::to_string(leaving) + ", 0)"};
    EXPECT_EQ(LogLinesOf(log, "DeleteGraph("), deletes);
    std::vector<std::string> loads = {"LoadGraph(\"CharaGraph/33_L.png\", 0)", "LoadGraph(\"img1/Chara/Pc33_L.png\", 0)"};
    EXPECT_EQ(LogLinesOf(log, "LoadGraph("), loads);
    EXPECT_EQ(roster.records[2]->portraitL, 0);
    EXPECT_GT(roster.records[1]->portraitL, 0);
    // Record 0 stays at 0: empty slots load no portrait.
    EXPECT_EQ(roster.records[0]->portraitL, 0);
}

TEST(PartyRoster, CopyRecordLeavesNamesAndUnsavedFieldsAlone)
{
    GameTables t;
    CRosterRecord& source = t.Record(5);
    source.level = 12;
    source.exp = 345;
    source.subclass = 104;
    source.skillPoints = -2;
    source.skills[20] = {215, 2};
    source.accessGrants[13] = 3;
    source.equipment[2] = 249;
    source.battleCount = 77;
    // Stats are recomputed before hp is set, so hp = 9 lies below max HP and shows that the copy
    // takes hp as it stands instead of refilling it.
    source.RecomputeStats(1);
    source.hp = 9;
    source.portraitL = 41;

    CRosterRecord& scratch = t.Record(kScratchRecord);
    scratch.portraitL = 3;
    scratch.mpGrowthDivisor = -8;
    scratch.skillAccess[4] = 2;
    std::strcpy(scratch.fullName, "scratch");
    // The destination comes first and the source second.
    t.roster.CopyRecord(kScratchRecord, 5);

    EXPECT_EQ(scratch.number, 5);
    EXPECT_EQ(scratch.level, 12);
    EXPECT_EQ(scratch.exp, 345);
    EXPECT_EQ(scratch.subclass, 104);
    EXPECT_EQ(scratch.skillPoints, -2);
    EXPECT_EQ(scratch.skills[20].id, 215);
    EXPECT_EQ(scratch.skills[20].level, 2);
    EXPECT_EQ(scratch.accessGrants[13], 3);
    EXPECT_EQ(scratch.equipment[2], 249);
    EXPECT_EQ(scratch.battleCount, 77);
    EXPECT_EQ(scratch.hp, 9);
    EXPECT_EQ(scratch.expRate, source.expRate);
    EXPECT_EQ(std::memcmp(scratch.stats, source.stats, sizeof scratch.stats), 0);
    EXPECT_EQ(std::memcmp(scratch.rates, source.rates, sizeof scratch.rates), 0);
    // Not copied: owner, names, MP-growth divisor, access levels and portraits.
    EXPECT_EQ(scratch.owner, &t.roster);
    EXPECT_STREQ(scratch.fullName, "scratch");
    EXPECT_STREQ(scratch.shortName, "");
    EXPECT_EQ(scratch.mpGrowthDivisor, -8);
    EXPECT_EQ(scratch.skillAccess[4], 2);
    EXPECT_EQ(scratch.portraitL, 3);
    EXPECT_EQ(scratch.portraitS, 0);

    // Numbers outside the table copy nothing.
    t.roster.CopyRecord(kScratchRecord, 150);
    t.roster.CopyRecord(-1, 5);
    EXPECT_EQ(scratch.level, 12);
}

TEST(PartyRoster, PreviewOfAWoundedCopyEndsAtFullHpMpAndTp)
{
    GameTables t;
    Recruit(t.roster, 13);
    CRosterRecord& member = t.Record(13);
    member.level = 25;
    member.subclass = 121;
    member.skills[20].level = 1;  // 257: items count twice
    member.equipment[0] = 58;
    member.equipment[1] = 440;
    member.bonusPoints[3] = 12;
    member.trainingRaises[2] = 4;
    member.RecomputeStats(1);
    member.hp = 1;
    member.mp = 0;
    member.tp = 0;

    t.roster.CopyRecord(kScratchRecord, 13);
    // The preview recomputes the scratch record and refills hp, mp and tp to its new maxima.
    t.roster.RecomputePreview();
    CRosterRecord& scratch = t.Record(kScratchRecord);
    EXPECT_EQ(scratch.hp, scratch.stats[StatMaxHp]);
    EXPECT_EQ(scratch.mp, scratch.stats[StatMaxMp]);
    EXPECT_EQ(scratch.tp, scratch.stats[StatMaxTp]);
    EXPECT_GT(scratch.hp, 1);
    // No floor applies here, so the preview shows what the recomputation would give.
    for (int i = 0; i < StatCount; i++)
        EXPECT_EQ(scratch.stats[i], member.stats[i]) << i;
    EXPECT_EQ(member.hp, 1);  // the character itself is untouched

    // A change made on the scratch record shows in the preview only.
    scratch.level = 26;
    t.roster.RecomputePreview();
    EXPECT_GT(scratch.stats[StatMaxHp], member.stats[StatMaxHp]);
}

TEST(PartyRoster, PreviewAppliesNoFloors)
{
    GameTables t;
    // Character 29 has base evasion 0, so RecomputeStats(1) gives 1 where the preview gives 0.
    t.roster.CopyRecord(kScratchRecord, 29);  // base evasion 0
    t.roster.RecomputePreview();
    EXPECT_EQ(t.Record(kScratchRecord).stats[StatEvasion], 0);
    t.Record(29).RecomputeStats(1);
    EXPECT_EQ(t.Record(29).stats[StatEvasion], 1);
}

TEST(PartyRoster, SkillLevelQueries)
{
    GameTables t;
    CRosterRecord& r = t.Record(2);
    r.skills[5] = {300, 0};
    r.skills[9] = {300, 4};
    r.skills[12] = {300, 2};
    // Slot 9's level 4 comes back, not slot 12's 2.
    EXPECT_EQ(t.roster.GetSkillLevel(2, 300), 4);  // a level-0 match is skipped
    EXPECT_EQ(t.roster.GetSkillLevel(2, 301), 0);
    t.Record(6).skills[3] = {300, 7};
    // The record holds the skill, but an unrecruited character counts as level 0.
    EXPECT_EQ(t.roster.GetSkillLevel(6, 300), 0);  // not recruited
    for (int c : {-1, -100, 100, 101, 5000})
        EXPECT_EQ(t.roster.GetSkillLevel(c, 300), 0) << c;

    Recruit(t.roster, 6);
    Recruit(t.roster, 9);
    t.Record(9).skills[1] = {300, 9};
    SetFormation(t.roster, {1, 2, 0, 3, 6, 9});
    // Slots 0..3 hold 1, 2, empty and 3, so only character 2's level 4 counts for the front row.
    EXPECT_EQ(t.roster.GetFrontRowSkillLevel(300), 4);
    // Characters 2, 6 and 9 hold levels 4, 7 and 9; the result is 9, not a sum.
    EXPECT_EQ(t.roster.GetPartySkillLevel(300), 9);
    EXPECT_EQ(t.roster.GetFrontRowSkillLevel(999), 0);
}

TEST(PartyRoster, PlacesEquipmentAndRaises)
{
    GameTables t;
    Recruit(t.roster, 8);
    Recruit(t.roster, 9);
    SetFormation(t.roster, {1, 2, 3, 4, 8});
    EXPECT_EQ(t.roster.GetPlace(4), 1);
    EXPECT_EQ(t.roster.GetPlace(8), 2);
    EXPECT_EQ(t.roster.GetPlace(9), 0);
    EXPECT_EQ(t.roster.GetPlace(10), -1);
    for (int c : {-1, 100, 12345})
        EXPECT_EQ(t.roster.GetPlace(c), -1) << c;

    t.Record(8).equipment[0] = 5;
    t.Record(8).equipment[1] = 257;
    t.Record(8).equipment[2] = 265;
    t.Record(8).equipment[3] = 249;
    EXPECT_EQ(t.roster.HasEquipped(8, 257), 1);
    EXPECT_EQ(t.roster.HasEquipped(8, 0), 0);
    // Character 9 is recruited and its equipment slots hold 0, so asking for item 0 matches an
    // empty slot.
    EXPECT_EQ(t.roster.HasEquipped(9, 0), 1);  // an empty slot
    EXPECT_EQ(t.roster.HasEquipped(10, 0), 0);  // not recruited
    EXPECT_EQ(t.roster.HasEquipped(-3, 0), 0);

    t.Record(10).trainingRaises[0] = 3;
    t.Record(10).trainingRaises[13] = 4;
    // 3 + 4 = 7, even though character 10 is not recruited; unlike HasEquipped, there is no
    // recruitment check here.
    EXPECT_EQ(t.roster.CountStatRaises(10), 7);
    EXPECT_EQ(t.roster.CountStatRaises(100), 0);
}

TEST(PartyRoster, LevelsOfTheParty)
{
    GameTables t;
    const int levels[4] = {10, 20, 30, 40};
    for (int c = 1; c <= 4; c++)
        t.Record(c).level = levels[c - 1];
    // (10 + 20 + 30 + 40) / 4 = 25.
    EXPECT_EQ(t.roster.GetAverageLevel(), 25);
    EXPECT_EQ(t.roster.GetMaxLevel(), 40);
    for (int c = 5; c <= 12; c++)
        Recruit(t.roster, c);
    EXPECT_EQ(t.roster.GetAverageLevel(), 8);
    for (int c = 13; c <= 20; c++)
        Recruit(t.roster, c);
    EXPECT_EQ(t.roster.GetAverageLevel(), 8);

    SetFormation(t.roster, {});
    // With an empty formation, both queries give 0.
    EXPECT_EQ(t.roster.GetMaxLevel(), 0);
    EXPECT_EQ(t.roster.GetAverageLevel(), 0);
    // A damaged save without any recruited character must not divide by zero.
    for (int c = 0; c <= 56; c++)
        t.roster.words[Word::recruitedFlags + c] = 0;
    SetFormation(t.roster, {1, 2});
    EXPECT_EQ(t.roster.GetAverageLevel(), 0);
    // Formation words from a damaged save that name no record are skipped.
    SetFormation(t.roster, {150, -4, 3});
    // 150 and -4 are skipped, and character 3's level 30 counts even though every recruited flag
    // is now 0, so the maximum ignores the flags.
    EXPECT_EQ(t.roster.GetMaxLevel(), 30);
}

TEST(PartyRoster, CanLevelUpComparesWithTheCurve)
{
    GameTables t;
    CRosterRecord& r = t.Record(1);
    r.RecomputeStats(1);  // experience rate 94
    // With rate 94, 51 experience falls just short of the next level and 52 reaches it.
    r.exp = 51;
    EXPECT_EQ(t.roster.CanLevelUp(1), 0);
    r.exp = 52;
    EXPECT_EQ(t.roster.CanLevelUp(1), 1);
    t.Record(5).exp = 1000000;
    // A million experience is not enough when the character is not recruited.
    EXPECT_EQ(t.roster.CanLevelUp(5), 0);  // not recruited
    EXPECT_EQ(t.roster.CanLevelUp(100), 0);
}

TEST(PartyRoster, SixtyFourBitWordsKeepTheLowWordFirst)
{
    CPartyRoster roster;
    // 2^32 + 5 splits into low word 5 and high word 1.
    roster.Set64(Word::money, (int64_t{1} << 32) + 5);
    EXPECT_EQ(roster.words[Word::money], 5);
    EXPECT_EQ(roster.words[Word::money + 1], 1);
    roster.Add64(Word::money, -6);
    // 2^32 + 5 − 6 = 2^32 − 1: the low word reads as -1 in an int, yet Get64 treats it as unsigned
    // and gives back 2^32 − 1.
    EXPECT_EQ(roster.Get64(Word::money), (int64_t{1} << 32) - 1);
    EXPECT_EQ(roster.words[Word::money], -1);
    EXPECT_EQ(roster.words[Word::money + 1], 0);
    // A negative value fills both words, and Get64 returns it unchanged.
    roster.Set64(Word::steps, -2);
    EXPECT_EQ(roster.Get64(Word::steps), -2);
    EXPECT_EQ(roster.Get64(Word::count - 1), 0);  // no second word: outside
}
