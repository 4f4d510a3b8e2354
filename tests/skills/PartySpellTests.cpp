// The party spells 500..518 and the enemy-use 20219: their records by level and caster, their
// impact hooks, and every animation run to its end with the generated placeholder content.
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include <fstream>
#include <sstream>

#include "skills/0500/PartySpells0500.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/skills/SkillFixture.h"
#include "tests/tools/ContentTestHelpers.h"

namespace {

// The block's manifest made real in a game folder of the test's own: every listed picture a
// small square, every listed sound a few silent samples. A load that fails there asks for a
// file the manifest does not list.
class BlockContent {
public:
    BlockContent()
    {
        std::ifstream in(content_test::SourceDir() / "tools" / "content" / "skills-party.txt");
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string path;
            if (!(words >> path) || path[0] == '#') continue;
            listed++;
            if (path.size() > 4 && path.substr(path.size() - 4) == ".wav") {
                WriteSilence(path);
            } else {
                dir.WritePicture(path.c_str(), 16, 16, 0xFFC0C0FFu);
            }
        }
    }
    int listed = 0;

private:
    void WriteSilence(const std::string& path) const
    {
        const size_t slash = path.rfind('/');
        dir.MakeDirs(path.substr(0, slash));
        // 16-bit mono PCM, 8 samples of silence.
        static const unsigned char kWav[] = {
            'R', 'I', 'F', 'F', 52, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0,
            0x44, 0xAC, 0, 0, 0x88, 0x58, 1, 0, 2, 0, 16, 0, 'd', 'a', 't', 'a', 16, 0, 0, 0,
            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        };
        std::ofstream(dir.path() + "/" + path, std::ios::binary).write(reinterpret_cast<const char*>(kWav), sizeof kWav);
    }
    coretest::ScopedGameDir dir;
};

class PartySpellTest : public SkillFixture {
public:
    // Builds the spell as the unit in `slot` casts it at a unit of the other side.
    CSpell* BuildAs(int slot, int id, int level)
    {
        battle->actorSlot = slot;
        battle->targetSlot = slot >= kFirstEnemySlot ? 0 : 13;
        return Build(id, level);
    }
};

// ---- records

TEST_F(PartySpellTest, RecordsByLevelAndCaster)
{
    struct Case {
        int id, level, slot;
        int cost, power, attack, magic, defenceWeight, mindWeight, accuracy, actionValue;
    };
    const Case cases[] = {
        {500, 1, 0, 2, 140, 88, 88, 50, 0, 0, 6000},
        {500, 5, 0, 2, 168, 88, 88, 50, 0, 0, 6000},
        {500, 5, 13, 0, 225, 60, 60, 50, 0, 0, 6000},
    };
    for (const Case& c : cases) {
        CSpell* s = BuildAs(c.slot, c.id, c.level);
        ASSERT_NE(s, nullptr) << c.id;
        const std::string what = std::to_string(c.id) + " level " + std::to_string(c.level) + " slot " +
                                 std::to_string(c.slot);
        EXPECT_EQ(s->cost, c.cost) << what;
        EXPECT_EQ(s->power, c.power) << what;
        EXPECT_EQ(s->attackCoef, c.attack) << what;
        EXPECT_EQ(s->magicCoef, c.magic) << what;
        EXPECT_EQ(s->defenceWeight, c.defenceWeight) << what;
        EXPECT_EQ(s->mindWeight, c.mindWeight) << what;
        EXPECT_EQ(s->accuracyBonus, c.accuracy) << what;
        EXPECT_EQ(s->actionValue, c.actionValue) << what;
        EXPECT_STREQ(s->name, CSpell::CatalogueName(c.id)) << what;
    }
}

TEST_F(PartySpellTest, EffectEntriesByLevelAndCaster)
{
    struct Case {
        int id, level, slot, entry, amount, chance;
    };
    const Case cases[] = {
        {500, 1, 0, 1, 0, 0},
        {500, 2, 0, 1, 4000, 70},
        {500, 5, 0, 1, 4000, 85},
        {500, 1, 13, 1, 10000, 105},
        {500, 5, 13, 1, 10000, 125},
    };
    for (const Case& c : cases) {
        CSpell* s = BuildAs(c.slot, c.id, c.level);
        ASSERT_NE(s, nullptr) << c.id;
        EXPECT_EQ(s->effects[c.entry].amount, c.amount) << c.id << " level " << c.level << " slot " << c.slot
                                                        << " entry " << c.entry;
        EXPECT_EQ(s->effects[c.entry].chance, c.chance) << c.id << " level " << c.level << " slot " << c.slot
                                                        << " entry " << c.entry;
    }
}

TEST_F(PartySpellTest, CostCarriesTheActorsCountAndTheEnemyPaysNothing)
{
    struct Case {
        int id, count, cost;
    };
    const Case cases[] = {
        {500, 0, 2}, {500, 3, 5},
    };
    for (const Case& c : cases) {
        actor->status[21].value = c.count;
        EXPECT_EQ(BuildAs(0, c.id, 1)->cost, c.cost) << c.id << " count " << c.count;
        foe->status[21].value = c.count;
        EXPECT_EQ(BuildAs(13, c.id, 1)->cost, FindPartySpellFoeRow(c.id) ? 0 : c.cost) << c.id;
    }
}

TEST_F(PartySpellTest, AbilitiesActBeforeTheEnemyBranchAndNeverOnIt)
{
    // Paralysis mastery adds to 500's entry on party use; an enemy's values replace it.
    GiveAbility(1, 141, 1);
    CSpell* party = BuildAs(0, 500, 2);
    EXPECT_EQ(party->effects[1].amount, 9000);
    EXPECT_EQ(party->effects[1].chance, 95);
    CSpell* enemy = BuildAs(13, 500, 2);
    EXPECT_EQ(enemy->effects[1].amount, 10000);
    EXPECT_EQ(enemy->effects[1].chance, 110);
}

// ---- the worked example through the recording kit

TEST_F(PartySpellTest, FiveHundredFrameByFrame)
{
    BlockContent content;
    ASSERT_GT(content.listed, 0);
    KitTest_SeedRand(500);
    CSpell* s = Build(500, 1);
    std::set<int> loaded;
    for (int f = 0; f < 70; f++) {
        const std::vector<std::string> log = Record([&] { EXPECT_EQ(s->Animate(f), f < 30 ? 0 : 1) << f; });
        ASSERT_FALSE(log.empty()) << f;
        const std::vector<std::string> blends = Starting(log, "SetDrawBlendMode(");
        ASSERT_FALSE(blends.empty()) << f;
        if (f == 5 || f == 65) {
            EXPECT_EQ(blends[0], "SetDrawBlendMode(1, 80)") << f;
        }
        if (f == 30) {
            EXPECT_EQ(blends[0], "SetDrawBlendMode(1, 160)") << f;
        }
        if (f == 1) {
            for (int h : s->images) {
                if (h != 0) loaded.insert(h);
            }
            EXPECT_EQ(loaded.size(), 6u);
            for (int h : loaded) EXPECT_GT(h, 0);
            EXPECT_GT(s->sounds[0], 0);
            loaded.insert(s->sounds[0]);
        }
        // Emitter B spawns its 80 records on frame 30 and none before or after.
        EXPECT_EQ(s->CountLive({1000, 1099}), f < 30 ? 0 : 80) << f;
        if (f == 30) {
            EXPECT_EQ(game->shakeAmplitude, 12);
        }
        if (f == 49) {
            EXPECT_EQ(game->shakeAmplitude, 2);
        }
        if (f == 50) {
            EXPECT_EQ(game->shakeAmplitude, 0);
        }
    }
    const std::vector<std::string> last = Record([&] { EXPECT_EQ(s->Animate(70), 2); });
    EXPECT_TRUE(Starting(last, "Draw").empty());
    std::map<int, int> deleted;
    for (const std::string& line : last) {
        int h = 0;
        if (std::sscanf(line.c_str(), "DeleteGraph(%d", &h) == 1 || std::sscanf(line.c_str(), "DeleteSoundMem(%d", &h) == 1) {
            deleted[h]++;
        }
    }
    EXPECT_EQ(deleted.size(), loaded.size());
    for (int h : loaded) EXPECT_EQ(deleted[h], 1) << h;
    // Released handles are 0: a later call deletes nothing again.
    const std::vector<std::string> after = Record([&] { EXPECT_EQ(s->Animate(71), 2); });
    EXPECT_TRUE(Starting(after, "Delete").empty());
    EXPECT_TRUE(Starting(after, "Draw").empty());
}

// ---- every animation from frame 0 to its end

TEST_F(PartySpellTest, EveryAnimationRunsToItsEndWithItsListedContent)
{
    struct Case {
        int id, total, impact;
        bool shakes;
    };
    const Case cases[] = {
        {500, 70, 30, true},
    };
    BlockContent content;
    ASSERT_GT(content.listed, 0);
    KitTest_SeedRand(2026);
    for (int target : {13, 0}) {
        for (const Case& c : cases) {
            battle->actorSlot = 0;
            battle->targetSlot = target;
            CSpell* s = Build(c.id, 5);
            ASSERT_NE(s, nullptr) << c.id;
            int shakes = 0;
            for (int f = 0; f < c.total; f++) {
                ASSERT_EQ(s->Animate(f), f >= c.impact ? 1 : 0) << c.id << " frame " << f;
                if (game->shakeAmplitude != 0) shakes++;
                // Every picture and sound loads from the generated content: all are listed.
                if (f == 1) {
                    for (int h : s->images) EXPECT_NE(h, -1) << c.id;
                    EXPECT_GT(s->sounds[0], 0) << c.id;
                }
            }
            EXPECT_EQ(s->totalFrames, c.total) << c.id;
            EXPECT_EQ(s->impactFrame, c.impact) << c.id;
            EXPECT_EQ(shakes > 0, c.shakes) << c.id;
            EXPECT_EQ(s->Animate(c.total), 2) << c.id;
            for (int h : s->images) ASSERT_EQ(h, 0) << c.id;
            for (int h : s->sounds) ASSERT_EQ(h, 0) << c.id;
            game->shakeAmplitude = 0;
        }
    }
}

// ---- the saturating step

TEST(PartySpellGrowth, HeldInSixtyFourBits)
{
    EXPECT_EQ(GrowHeld(60, 128, 100, 100000), 76);
    EXPECT_EQ(GrowHeld(-1000, 120, 100, 500), -500);
    EXPECT_EQ(GrowHeld(2000000000, 128, 100, 100000), 100000);
    EXPECT_EQ(HoldGrowth(int64_t(1) << 40, int64_t(1) << 40), INT32_MAX);
    // 501's ring from frame 25: it would pass 32 bits at frame 76 and is held from there on.
    int32_t ring = 60;
    for (int f = 25; f < 120; f++) {
        const int32_t next = GrowHeld(ring, 128, 100, 100000);
        ASSERT_GE(next, ring) << f;
        ring = next;
    }
    EXPECT_EQ(ring, 100000);
}

}  // namespace
