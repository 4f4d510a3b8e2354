/*
 * Checks how a CRosterRecord is built: the starting values every roster record gets, the names
 * each character number takes, and the order in which small portraits are looked for. The
 * replaceable file under CharaGraph is tried first, then the built-in folder. Graphics calls are
 * captured in the KitTest log and filtered by their LoadGraph( or DeleteGraph( prefix, so tests
 * compare the exact calls and their order. A final test covers SetIdentity releasing the handles a
 * record holds.
 */
#include <cstdio>
#include <cstring>

#include "TablesFixture.h"

namespace {

// Covers every field of a new record: level 1, three skill points, each rate at 100, the owner
// pointer set, and everything else zero. SCOPED_TRACE labels each failure with the record number.
void ExpectNewRecord(const CRosterRecord& r, int number, const CPartyRoster* owner)
{
    SCOPED_TRACE(number);
    EXPECT_EQ(r.owner, owner);
    EXPECT_EQ(r.number, number);
    EXPECT_EQ(r.level, 1);
    EXPECT_EQ(r.exp, 0);
    EXPECT_EQ(r.skillPoints, 3);
    EXPECT_EQ(r.raisePoints, 0);
    EXPECT_EQ(r.subclass, 0);
    EXPECT_EQ(r.mpGrowthDivisor, 0);
    // Left to the first recomputation, but never garbage.
    EXPECT_EQ(r.expRate, 0);
    EXPECT_EQ(r.trainingPriceBase, 0);
    EXPECT_EQ(r.hpRegenRate, 0);
    EXPECT_EQ(r.mpRegenRate, 0);
    EXPECT_EQ(r.hp, 0);
    EXPECT_EQ(r.mp, 0);
    EXPECT_EQ(r.tp, 0);
    for (int i = 0; i < StatCount; i++) {
        EXPECT_EQ(r.stats[i], 0) << i;
        EXPECT_EQ(r.growth[i], 0) << i;
        EXPECT_EQ(r.rates[i], 100) << i;
        EXPECT_EQ(r.bonus[i], 0) << i;
    }
    for (int v : r.trainingRaises)
        EXPECT_EQ(v, 0);
    for (int v : r.extraRaises)
        EXPECT_EQ(v, 0);
    for (const SkillSlot& slot : r.skills) {
        EXPECT_EQ(slot.id, 0);
        EXPECT_EQ(slot.level, 0);
    }
    for (int k = 0; k < kFixedSlots; k++) {
        EXPECT_EQ(r.skillAccess[k], 0);
        EXPECT_EQ(r.accessGrants[k], 0);
    }
    for (int v : r.bonusPoints)
        EXPECT_EQ(v, 0);
    EXPECT_EQ(r.skillPointItems, 0);
    EXPECT_EQ(r.battleCount, 0);
    for (int v : r.equipment)
        EXPECT_EQ(v, 0);
    EXPECT_EQ(r.portraitL, 0);
}

}  // namespace

TEST(RosterRecord, NewRecordsStartAtLevelOneWithThreeSkillPoints)
{
    CPartyRoster roster;
    // Samples both ends of the hundred records and numbers around the character range; each record
    // must point back at the roster that made it.
    for (int n : {0, 1, 5, 56, 57, 98, 99})
        ExpectNewRecord(*roster.records[n], n, &roster);
}

TEST(RosterRecord, NumbersWithoutACharacterGetNoNamesAndNoPictures)
{
    KitTest_Reset();
    KitTest_SetRecording(true);
    // 0, 57, 98 and 99 lie inside the roster but have no character, while -3 and 100 lie outside
    // it; none of them may load a picture.
    for (int n : {0, 57, 98, 99, -3, 100}) {
        CRosterRecord record(n, nullptr);
        EXPECT_STREQ(record.fullName, "") << n;
        EXPECT_STREQ(record.shortName, "") << n;
        EXPECT_EQ(record.portraitS, 0) << n;
        EXPECT_EQ(record.portraitSS, 0) << n;
    }
    EXPECT_TRUE(LogLinesOf(KitTest_TakeLog(), "LoadGraph(").empty());
    KitTest_SetRecording(false);
}

TEST(RosterRecord, NamesFitTheirBuffersAndFollowTheTable)
{
    // Inside the character range full names are never empty, and both names stay within 25
    // characters.
    for (int n = kFirstCharacter; n <= kLastCharacter; n++) {
        CRosterRecord record(n, nullptr);
        EXPECT_GT(std::strlen(record.fullName), 0u) << n;
        EXPECT_LE(std::strlen(record.fullName), 25u) << n;
        EXPECT_LE(std::strlen(record.shortName), 25u) << n;
    }
    // These numbers carry a single-space name rather than an empty one.
    for (int n : {52, 53, 54, 56}) {
        CRosterRecord record(n, nullptr);
        EXPECT_STREQ(record.fullName, " ") << n;
        EXPECT_STREQ(record.shortName, " ") << n;
    }
    for (int n : {8, 9, 12, 21}) {
        CRosterRecord record(n, nullptr);
        EXPECT_STREQ(record.fullName, record.shortName) << n;
    }
}

TEST(RosterRecord, SmallPortraitsFallBackToTheBuiltInFolderOfTheCharacter)
{
    struct Case {
        int character;
        const char* smallPath;
        const char* smallestPath;
    };
    const Case cases[] = {
        {1, "img1/Chara/Pc01_S.png", "img1/Chara/Pc01_SS.png"},
        {26, "img1/Chara/Pc26_S.png", "img1/Chara/Pc26_SS.png"},
        {27, "img1/Chara/Pc27_S.png", "img2/Chara/Pc27_SS.png"},
        {30, "img1/Chara/Pc30_S.png", "img2/Chara/Pc30_SS.png"},
        {31, "img1/Chara/Pc31_S.png", "img2/Chara/Pc31_SS.png"},
        {48, "img1/Chara/Pc48_S.png", "img1/Chara/Pc48_SS.png"},
        {49, "img3/Chara/Pc49_S.png", "img3/Chara/Pc49_SS.png"},
        {50, "img3/Chara/Pc50_S.png", "img3/Chara/Pc50_SS.png"},
        {55, "img3/Chara/Pc55_S.png", "img3/Chara/Pc55_SS.png"},
        {56, "img1/Chara/Pc56_S.png", "img1/Chara/Pc56_SS.png"},
    };
    ScopedTempDir dir;  // no CharaGraph/ pictures at all
    KitTest_Reset();
    KitTest_SetRecording(true);
    for (const Case& c : cases) {
        CRosterRecord record(c.character, nullptr);
        char replaceS[64], replaceSS[64];
        // %02d pads the number to two digits, so character 1 asks for CharaGraph/01_S.png.
        std::snprintf(replaceS, sizeof replaceS, "LoadGraph(\"CharaGraph/%02d_S.png\", 0)", c.character);
        std::snprintf(replaceSS, sizeof replaceSS, "LoadGraph(\"CharaGraph/%02d_SS.png\", 0)", c.character);
        // Both replaceable files are tried first, then the built-in small and smallest pictures.
        // The built-in folder depends on the character, and for 27, 30 and 31 the two sizes come
        // from different folders.
        std::vector<std::string> expected = {
            replaceS,
            replaceSS,
            std::string("LoadGraph(\"") + c.smallPath + "\", 0)",
            std::string("LoadGraph(\"") + c.smallestPath + "\", 0)",
        };
        // Taking the log empties it, so each case sees only the calls made by its own record.
        EXPECT_EQ(LogLinesOf(KitTest_TakeLog(), "LoadGraph("), expected) << c.character;
        // Neither picture exists here: the built-in load's -1 is kept.
        EXPECT_EQ(record.portraitS, -1);
        EXPECT_EQ(record.portraitSS, -1);
    }
    KitTest_SetRecording(false);
}

TEST(RosterRecord, AReplaceablePictureIsUsedEachSizeOnItsOwn)
{
    ScopedTempDir dir;
    // Only the small picture of character 5 exists.
    dir.WritePicture("CharaGraph/05_S.png");
    KitTest_Reset();
    KitTest_SetRecording(true);
    CRosterRecord record(5, nullptr);
    std::vector<std::string> expected = {
        "LoadGraph(\"CharaGraph/05_S.png\", 0)",
        "LoadGraph(\"CharaGraph/05_SS.png\", 0)",
        "LoadGraph(\"img1/Chara/Pc05_SS.png\", 0)",
    };
    // The small picture comes from CharaGraph and its built-in load is skipped. The smallest still
    // falls back on its own, so one replacement does not decide for the other size.
    EXPECT_EQ(LogLinesOf(KitTest_TakeLog(), "LoadGraph("), expected);
    KitTest_SetRecording(false);
    EXPECT_GT(record.portraitS, 0);
    EXPECT_EQ(record.portraitSS, -1);
}

TEST(RosterRecord, SetIdentityReleasesHeldPortraitsAndKeepsTheirNumbers)
{
    CRosterRecord record(0, nullptr);
    record.portraitL = 7;
    record.portraitS = 8;
    record.portraitSS = 9;
    KitTest_Reset();
    KitTest_SetRecording(true);
    // Record 0 loads nothing new, so after the three handles are deleted in the order L, S, SS the
    // old numbers stay in the fields.
    record.SetIdentity(0);
    std::vector<std::string> expected = {"DeleteGraph(7, 0)", "DeleteGraph(8, 0)", "DeleteGraph(9, 0)"};
    EXPECT_EQ(LogLinesOf(KitTest_TakeLog(), "DeleteGraph("), expected);
    KitTest_SetRecording(false);
    EXPECT_EQ(record.portraitL, 7);
    EXPECT_EQ(record.portraitS, 8);
    EXPECT_EQ(record.portraitSS, 9);
}
