// Party members cast spells at three foes through the battle's own frame loop, drawn with the
// generated placeholder pictures; a striking frame of each is kept as a screenshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "Kit.h"
#include "KitTest.h"
#include "battle/CBattleManager.h"
#include "battle/CSpell.h"
#include "party/CUnit.h"
#include "tests/battle/ScreenWorld.h"
#include "tests/battle/ScriptedBattleSupport.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/tools/ContentTestHelpers.h"

using partytest::GeneratedContent;
using partytest::ScreenshotDir;
using partytest::World;
using scriptedbattle::Brightness;
using scriptedbattle::FirstFloorWithThree;
using scriptedbattle::RunOneAction;
using scriptedbattle::StandingFoe;

namespace {

// Runs the cast by hand rather than through CastAndKeepFrame, so the caster keeps only 50 MP with
// magic at 400, and the check on frame 80 uses the scene timer, not a frame counter handed out by
// RunOneAction.
TEST(PartySpellScreenshot, StarfallOverThreeFoesAtItsImpact)
{
    const std::string shots = ScreenshotDir();
    const std::string content = GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    content_test::InFolder inContent(content);
    World w(false);
    auto battle = MakeBattleIn(w);
    FirstFloorWithThree(w);
    battle->BuildPartyUnits();
    ASSERT_NE(battle->units[0], nullptr);
    battle->units[0]->mp = battle->units[0]->stats[StatMaxMp] = 50;
    battle->units[0]->stats[StatMagic] = 400;
    battle->units[0]->stats[StatAccuracy] = 100;
    const char* pictures[3] = {"img1/Enemy/01_敵101.png", "img1/Enemy/01_敵102.png", "img1/Enemy/01_敵103.png"};
    // Slots 12 to 14 hold the foes, and target 13 is the middle one; each slot gets its own
    // placeholder picture.
    for (int k = 0; k < 3; ++k) battle->units[12 + k] = new StandingFoe(battle.get(), 12 + k, pictures[k]);

    // A fixed seed gives every run the same random draws, so the saved frame and the brightness
    // count are repeatable.
    KitTest_SeedRand(501);
    SetDrawScreen(DX_SCREEN_BACK);
    battle->phase = 1;
    // Skill 501 is queued with caster 0 and target 13; phase 1 lets RunFrame pick the action up
    // and move on to phase 3.
    battle->QueueAction(501, 0, 13, 1);
    bool saved = false;
    int lastFrame = -1;
    // The loop stops after 300 frames, so a cast that stalls fails the final assertion instead of
    // hanging the test.
    for (int guard = 0; guard < 300 && !saved; ++guard) {
        ClsDrawScreen();
        // The timer is raised before RunFrame and counts frames from the loop's start, so frame 80
        // includes any frames spent before phase 3.
        w.system->sceneTimer++;
        battle->RunFrame();
        // Frames outside phase 3 are drawn but neither checked nor saved; lastFrame records only
        // timer values seen during the cast.
        if (battle->phase != 3) continue;
        ASSERT_NE(battle->currentSkill, nullptr);
        ASSERT_EQ(battle->currentSkill->id, 501);
        lastFrame = w.system->sceneTimer;
        if (lastFrame == 80) {
            ASSERT_EQ(KitTest_SavePng(DX_SCREEN_BACK, (shots + "/party_spell_501_impact.png").c_str()), 0);
            saved = true;
        }
    }
    // If phase 3 skipped timer value 80, the message shows the last timer value reached during the
    // cast.
    ASSERT_TRUE(saved) << "the cast never reached frame 80; last frame " << lastFrame;
    EXPECT_EQ(battle->animateResult, 1);
    // The stars have burst over the field: the sky above the foes is lit, not the black of the veil.
    int lit = 0;
    // The grid has 20 columns (x from 20 to 780) and 11 rows (y from 200 to 400), so 220 samples.
    // The test needs more than 20 of them above 120.
    for (int x = 20; x < 800; x += 40) {
        // The mask drops the top byte of the pixel, so only the colour channels reach Brightness.
        for (int y = 200; y < 420; y += 20) lit += Brightness(KitTest_GetPixel(DX_SCREEN_BACK, x, y) & 0xFFFFFFu) > 120;
    }
    EXPECT_GT(lit, 20);
}

// Three standing foes and members 1 to 3 built for battle in the generated content; `ready`
// adjusts the roster and units before the cast, `everyFrame` sees each drawn frame of it; the
// frame `shotFrame` of the cast is saved.
template <typename Ready>
void CastAndKeepFrame(int skill, int target, int level, int shotFrame, const char* file, Ready ready,
                      const std::function<void(int, CBattleManager&)>& everyFrame = nullptr,
                      const std::function<void(World&, CBattleManager&)>& afterwards = nullptr)
{
    const std::string shots = ScreenshotDir();
    const std::string content = GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    content_test::InFolder inContent(content);
    World w(false);
    auto battle = MakeBattleIn(w);
    FirstFloorWithThree(w);
    battle->BuildPartyUnits();
    ASSERT_NE(battle->units[0], nullptr);
    // MP is raised to 200 so that every skill tested here can be paid for. Unlike the starfall
    // test, magic is left as built.
    battle->units[0]->mp = battle->units[0]->stats[StatMaxMp] = 200;
    battle->units[0]->stats[StatAccuracy] = 100;
    const char* pictures[3] = {"img1/Enemy/01_敵101.png", "img1/Enemy/01_敵102.png", "img1/Enemy/01_敵103.png"};
    for (int k = 0; k < 3; ++k) battle->units[12 + k] = new StandingFoe(battle.get(), 12 + k, pictures[k]);
    // ready runs after the foes are placed, so it can change both roster records and built units;
    // when it rebuilds party units, it must restore MP itself.
    ready(w, *battle);
    SetDrawScreen(DX_SCREEN_BACK);
    bool saved = false;
    // The caster is always unit 0. An ASSERT inside this callback leaves only the callback, so
    // later frames still run and a failure is still reported.
    RunOneAction(w, *battle, skill, 0, target, level, [&](int frame) {
        ASSERT_EQ(battle->currentSkill->id, skill);
        if (everyFrame) everyFrame(frame, *battle);
        if (frame != shotFrame) return;
        ASSERT_EQ(KitTest_SavePng(DX_SCREEN_BACK, (shots + "/" + file).c_str()), 0);
        saved = true;
    });
    // If shotFrame was never reached, this fails without stopping the test, and afterwards still
    // runs on the finished battle.
    EXPECT_TRUE(saved) << skill << " never reached frame " << shotFrame;
    if (afterwards) afterwards(w, *battle);
}

TEST(PartySpellScreenshot, FearedFoeUnderTheApparitionsOf531)
{
    KitTest_SeedRand(531);
    CastAndKeepFrame(531, 13, 3, 70, "party_spell_531_apparitions.png", [](World& w, CBattleManager& battle) {
        // Ability 392 at level 5 goes into the first empty slot (id 0) of the caster's record; if
        // no slot is empty, nothing is added and the ASSERT below fails.
        CRosterRecord& caster = w.Record(w.Formation(0));
        for (SkillSlot& slot : caster.skills) {
            if (slot.id == 0) {
                slot = {392, 5};
                break;
            }
        }
        // The target, unit 13, is given status 4 with value 20000 and aux 3 before the cast.
        battle.units[13]->status[4].value = 20000;
        battle.units[13]->status[4].aux = 3;
        // Every cut and apparition is drawn: one frame must show the burst over the foe.
        ASSERT_EQ(battle.GetAbilityLevel(0, 392), 5);
    });
}

TEST(PartySpellScreenshot, ColumnAndStreaksOf552OverThreeFoes)
{
    KitTest_SeedRand(552);
    // The empty ready lambda leaves the shared setup unchanged.
    CastAndKeepFrame(552, 13, 3, 90, "party_spell_552_column.png", [](World&, CBattleManager&) {});
}


TEST(PartySpellScreenshot, SealOfATripled565)
{
    KitTest_SeedRand(565);
    bool tripled = false;
    CastAndKeepFrame(
        565, 13, 3, 60, "party_spell_565_seal.png", [](World&, CBattleManager&) {},
        [&](int frame, CBattleManager& battle) {
            // The impact's update comes next, and the tripling roll is its first draw.
            if (frame == 50) KitTest_QueueRand({0});
            if (frame == 60) tripled = battle.currentSkill->scratch[99999] == 1;
        });
    EXPECT_TRUE(tripled);
    // Zero pending values shows that the queued 0 was drawn during the cast and not left for
    // later.
    EXPECT_EQ(KitTest_PendingRand(), 0);
}

TEST(PartySpellScreenshot, SongOf593OverASilencedWoundedAlly)
{
    KitTest_SeedRand(593);
    int64_t maxHp = 0;
    int64_t before = 0;
    int64_t after = 0;
    int silenceAfter = -1;
    // Target 0 with level 1; the song's effect on unit 1 is read at frame 80, after the saved
    // frame 60.
    CastAndKeepFrame(
        593, 0, 1, 60, "party_spell_593_song.png",
        [&](World&, CBattleManager& battle) {
            CUnit* ally = battle.units[1];
            ASSERT_NE(ally, nullptr);
            // Status 5 on the ally is given value 20000 and aux 3, and its HP is set to half of
            // its maximum.
            ally->status[5].value = 20000;
            ally->status[5].aux = 3;
            maxHp = ally->stats[StatMaxHp];
            ally->hp = maxHp / 2;
            before = ally->hp;
        },
        [&](int frame, CBattleManager& battle) {
            if (frame != 80) return;
            after = battle.units[1]->hp;
            silenceAfter = battle.units[1]->status[5].value;
        });
    // The silence is cured and the cured ally healed by 40 % of its maximum at the impact.
    EXPECT_EQ(silenceAfter, 0);
    // With a maximum of 1000, the ally starts at 500 and should end at min(1000, 500 + 400) = 900;
    // the integer division rounds the 40 % down.
    EXPECT_EQ(after, std::min(maxHp, before + maxHp * 40 / 100));
}

TEST(PartySpellScreenshot, LoweredCasterOf606AtItsImpact)
{
    KitTest_SeedRand(606);
    int attackAfter = -1;
    int defenceAfter = -1;
    CastAndKeepFrame(
        606, 13, 1, 70, "party_spell_606_impact.png",
        [](World&, CBattleManager& battle) {
            // Both lowerings are negative values with aux 2, set on the caster itself before the
            // cast.
            battle.units[0]->status[10] = {-20, 2};
            battle.units[0]->status[11] = {-15, 2};
        },
        [&](int frame, CBattleManager& battle) {
            // Values are read at frame 80, after the saved frame 70.
            if (frame != 80) return;
            attackAfter = battle.units[0]->status[10].value;
            defenceAfter = battle.units[0]->status[11].value;
        });
    // The caster shed both lowerings at the impact.
    EXPECT_EQ(attackAfter, 0);
    EXPECT_EQ(defenceAfter, 0);
}

TEST(PartySpellScreenshot, CommonLightOf642OverThreeFoes)
{
    KitTest_SeedRand(642);
    CastAndKeepFrame(642, 13, 3, 70, "party_spell_642_light.png", [](World&, CBattleManager&) {});
}

TEST(PartySpellScreenshot, ReserveSharesTheBlessingOf673)
{
    KitTest_SeedRand(673);
    int reserveAttack[2] = {-1, -1};
    int reserveMagic = -1;
    CastAndKeepFrame(
        673, 0, 1, 90, "party_spell_673_impact.png",
        [](World& w, CBattleManager& battle) {
            for (int c = 4; c <= 5; ++c) {
                // Recruits 4 and 5 are placed in formation slots 4 and 5, and ability 305 level 1
                // is added to the caster's record.
                w.Recruit(c, 10);
                w.Formation(c) = c;
            }
            for (SkillSlot& slot : w.Record(w.Formation(0)).skills) {
                if (slot.id == 0) {
                    slot = {305, 1};
                    break;
                }
            }
            // Rebuilding the party units picks up the new members and ability, so the caster's MP
            // is set again afterwards.
            battle.BuildPartyUnits();
            ASSERT_NE(battle.units[4], nullptr);
            ASSERT_NE(battle.units[5], nullptr);
            battle.units[0]->mp = battle.units[0]->stats[StatMaxMp] = 200;
            // Unit 4 starts at 95 so that the gain of 12 (95 + 12 = 107) shows the cap of 100.
            battle.units[4]->status[10].value = 95;
            ASSERT_EQ(battle.GetAbilityLevel(0, 305), 1);
        },
        [&](int frame, CBattleManager& battle) {
            if (frame != 100) return;
            reserveAttack[0] = battle.units[4]->status[10].value;
            reserveAttack[1] = battle.units[5]->status[10].value;
            reserveMagic = battle.units[5]->status[12].value;
        });
    // Without ability 434 the reserve gets L + 11, held at 100.
    EXPECT_EQ(reserveAttack[0], 100);
    // Unit 5 is expected to get the full 12 on both attack and magic.
    EXPECT_EQ(reserveAttack[1], 12);
    EXPECT_EQ(reserveMagic, 12);
}

TEST(PartySpellScreenshot, CountOf685BuildsUpForTheNextBlow)
{
    KitTest_SeedRand(685);
    int afterFirst = -1;
    int afterSecond = -1;
    int64_t plainLoss = 0;
    int64_t countedLoss = 0;
    CastAndKeepFrame(
        685, 13, 1, 30, "party_spell_685_impact.png",
        [](World& w, CBattleManager& battle) {
            for (SkillSlot& slot : w.Record(w.Formation(0)).skills) {
                if (slot.id == 0) {
                    slot = {438, 3};
                    break;
                }
            }
            // Ability 438 at level 3 goes into the first empty skill slot of the caster's record.
            ASSERT_EQ(battle.GetAbilityLevel(0, 438), 3);
        },
        nullptr,
        [&](World& w, CBattleManager& battle) {
            // The count in status 76 is read after each of the two casts of 685; it is expected to
            // be 1 and then 2.
            afterFirst = battle.units[0]->status[76].value;
            RunOneAction(w, battle, 685, 0, 13, 1, [](int) {});
            afterSecond = battle.units[0]->status[76].value;
            // The same plain attack on the same draws, without the count and then with it.
            for (int count : {0, afterSecond}) {
                battle.units[0]->status[76].value = count;
                // The foe's HP is reset to 100000 before each attack so the loss can be measured
                // from a known start.
                battle.units[13]->hp = 100000;
                // Reseeding with the same value gives both plain attacks (action 10000) the same
                // draws, so the only difference between them is the count.
                KitTest_SeedRand(6851);
                RunOneAction(w, battle, 10000, 0, 13, 1, [](int) {});
                (count == 0 ? plainLoss : countedLoss) = 100000 - battle.units[13]->hp;
            }
        });
    EXPECT_EQ(afterFirst, 1);
    EXPECT_EQ(afterSecond, 2);
    // Two counts raise a front-row caster's damage by 20 %.
    EXPECT_GT(plainLoss, 0);
    // With a plain loss of 5000, the counted loss must be 5000 + 1000 = 6000; the 20 % is rounded
    // down by integer division.
    EXPECT_EQ(countedLoss, plainLoss + plainLoss * 20 / 100);
}

TEST(PartySpellScreenshot, RingsOf648OverThreeFoes)
{
    KitTest_SeedRand(648);
    // Only the frame 60 screenshot is kept; nothing else about the cast is checked here.
    CastAndKeepFrame(648, 13, 3, 60, "party_spell_648_rings.png", [](World&, CBattleManager&) {});
}

}  // namespace
