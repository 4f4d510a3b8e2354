// The character files C01..C56 of a save slot.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/CGameSystem.h"
#include "party/CPartyRoster.h"
#include "tables/CRosterRecord.h"
#include "tests/core/SaveTestSupport.h"

using savetest::Bytes;
using savetest::ReadFileBytes;
using savetest::SlotFile;

namespace {

class CharacterFile : public savetest::SaveFixture {
protected:
    // By reference, so the tests see every change LoadCharacter and SaveCharacter make to the
    // roster record.
    CRosterRecord& record(int c) { return *objects.roster->records[c]; }
};

Bytes Zeros(int n)
{
    return Bytes(n, 0);
}

Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

TEST_F(CharacterFile, NewGameRecordIsThreeHundredSeventyThreeBytesOfTheStatedLayout)
{
    // Loading from slot 0 sets the new-game values before the save.
    sys().LoadCharacter(0, 7);
    ASSERT_EQ(sys().SaveCharacter(1, 7), 1);
    // 4 + 232 + 3 + 5 + 29 + 100 = 373 bytes; the 232 zero bytes include the 8-byte experience
    // field at offset 4.
    Bytes expected = Join({{0, 0, 0, 1}, Zeros(232), {0, 0, 3}, {0, 0, 0, 0, 0}, Zeros(29), Zeros(100)});
    EXPECT_EQ(expected.size(), 373u);
    EXPECT_EQ(ReadFileBytes(SlotFile(1, "C07.ngd")), expected);
}

TEST_F(CharacterFile, SignedCountersKeepASignByteAndTheirMagnitude)
{
    CRosterRecord& r = record(12);
    sys().LoadCharacter(0, 12);
    r.skillPoints = -5;
    r.raisePoints = 70000;
    r.exp = (int64_t(1) << 40) + 5;
    ASSERT_EQ(sys().SaveCharacter(2, 12), 1);
    Bytes bytes = ReadFileBytes(SlotFile(2, "C12.ngd"));
    ASSERT_EQ(bytes.size(), 373u);
    // At 236 comes sign 1 with the two bytes 0 5, giving -5 skill points; then sign 0 with 0 1
    // 0x11 0x70, that is 0x11170 = 70000 raise points.
    EXPECT_EQ(Bytes(bytes.begin() + 236, bytes.begin() + 244), (Bytes{1, 0, 5, 0, 0, 1, 0x11, 0x70}));
    EXPECT_EQ(Bytes(bytes.begin() + 4, bytes.begin() + 12), (Bytes{0, 0, 1, 0, 0, 0, 0, 5}));

    // The slot 0 load resets the record first, so the values checked next come from the file and
    // not from memory.
    sys().LoadCharacter(0, 12);
    sys().LoadCharacter(2, 12);
    EXPECT_EQ(r.skillPoints, -5);
    EXPECT_EQ(r.raisePoints, 70000);
    EXPECT_EQ(r.exp, (int64_t(1) << 40) + 5);

    // A sign byte other than 1 leaves the value positive.
    savetest::PatchFile(SlotFile(2, "C12.ngd"), 236, {2});
    sys().LoadCharacter(2, 12);
    EXPECT_EQ(r.skillPoints, 5);
}

TEST_F(CharacterFile, WritingReadingAndWritingAgainGivesTheSameBytes)
{
    CRosterRecord& r = record(3);
    r.level = 57;
    r.exp = 1234567890123LL;
    for (int k = 0; k < 14; ++k) r.trainingRaises[k] = k * 3;
    for (int k = 0; k < 6; ++k) r.extraRaises[k] = 10 - k;
    r.subclass = 105;
    for (int i = 0; i < 60; ++i) r.skills[i].level = i % 7;
    for (int i = 0; i < 20; ++i) r.accessGrants[i] = i % 4;
    r.skillPoints = -300;
    r.raisePoints = -70000;
    for (int i = 0; i < 8; ++i) r.bonusPoints[i] = 20 - i;
    r.skillPointItems = 200;
    r.battleCount = 99999;
    r.equipment[0] = 1999;
    r.equipment[3] = 42;
    ASSERT_EQ(sys().SaveCharacter(4, 3), 1);
    Bytes first = ReadFileBytes(SlotFile(4, "C03.ngd"));
    // Reset in between, so the second save writes what was read back and not what was set by hand.
    sys().LoadCharacter(0, 3);
    sys().LoadCharacter(4, 3);
    EXPECT_EQ(r.subclass, 105);
    EXPECT_EQ(r.raisePoints, -70000);
    EXPECT_EQ(r.equipment[0], 1999);
    ASSERT_EQ(sys().SaveCharacter(4, 3), 1);
    EXPECT_EQ(ReadFileBytes(SlotFile(4, "C03.ngd")), first);
}

TEST_F(CharacterFile, MissingShortOrOutOfRangeContent)
{
    CRosterRecord& r = record(17);
    struct Case {
        const char* what;
        // A plain function pointer, so every prepare lambda must capture nothing.
        void (*prepare)();
        int level;
        int skillPoints;
        int subclass;
        int equipment0;
    };
    const Case cases[] = {
        {"missing file: new-game values", [] { std::filesystem::remove(SlotFile(3, "C17.ngd")); }, 1, 3, 0, 0},
        {"short file: new-game values", [] { std::filesystem::resize_file(SlotFile(3, "C17.ngd"), 272); }, 1, 3, 0, 0},
        {"unknown subclass and item id read as none",
         [] {
             savetest::PatchFile(SlotFile(3, "C17.ngd"), 92, {0, 0, 0, 99});
             // 0x07D0 is 2000; with subclass 99 at offset 92, both read back as 0 while level 40
             // and 9 skill points survive.
             savetest::PatchFile(SlotFile(3, "C17.ngd"), 265, {0x07, 0xD0});  // item 2000
         },
         40, 9, 0, 0},
    };
    for (const Case& c : cases) {
        sys().LoadCharacter(0, 17);
        r.level = 40;
        r.skillPoints = 9;
        r.subclass = 110;
        r.equipment[0] = 5;
        r.skills[0].level = 4;
        // Every case first saves a sound file with these values, which prepare then damages.
        ASSERT_EQ(sys().SaveCharacter(3, 17), 1);
        c.prepare();
        // Setting 77 proves the load wrote the level and did not leave the old one.
        r.level = 77;  // what the load must replace
        sys().LoadCharacter(3, 17);
        EXPECT_EQ(r.level, c.level) << c.what;
        EXPECT_EQ(r.skillPoints, c.skillPoints) << c.what;
        EXPECT_EQ(r.subclass, c.subclass) << c.what;
        EXPECT_EQ(r.equipment[0], c.equipment0) << c.what;
    }
}

TEST_F(CharacterFile, SlotZeroTouchesNoFileAndKeepsNamesAndSkillIds)
{
    CRosterRecord& r = record(9);
    r.skills[5].id = 777;
    r.skills[5].level = 3;
    std::string name = r.fullName;
    // Slot 0 resets skill levels to 0 but leaves skill ids and the full name, and writes no file,
    // as the check on the slot 1 file shows.
    sys().LoadCharacter(0, 9);
    EXPECT_EQ(r.skills[5].id, 777);
    EXPECT_EQ(r.skills[5].level, 0);
    EXPECT_EQ(name, r.fullName);
    EXPECT_FALSE(std::filesystem::exists(SlotFile(1, "C09.ngd")));
}

}  // namespace
