// The scripts of the shadow forms and the corridor's bosses under scripted GetRand: each table's
// lines at their edges, the turn cycles, the HP phases and charges, the partner reactions of the
// story line-ups, the chained turns of 2102 and 4110's every-other-turn answer, and ten turns of
// every class at full and at 10 % HP.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "EndlessEnemyFixture.h"

using enemy_test::EndlessEnemyFixture;
using enemy_test::PartyStandIn;
using enemy_test::Queued;
using enemy_test::kMode0Bound;
using enemy_test::kMode0Draw;
using enemy_test::kMode1Bound;
using enemy_test::kMode1Draw;

namespace {

// A fixed target of a script's own choosing, given in place of a PickTarget mode.
constexpr int kAtSlot = 100;

struct Wanted {
    int skill;
    int mode;  // PickTarget mode, kOnSelf, or kAtSlot + slot
    int level = 1;
};

// What stands around the unit when its turn comes.
struct Scene {
    int hpBasis = 10000;  // HP = max HP x hpBasis / 10000
    int slot = 13;
    std::vector<int> others = {};                    // enemy slots held by stand-ins
    std::vector<std::pair<int, int>> words = {};     // its own AiScratch words, preset
    std::vector<std::pair<int, int>> statuses = {};  // its own status entries, preset
    int extraBound = 99;                             // bound of the draws after r
};

class ShadowScript : public EndlessEnemyFixture {
protected:
    // An enemy that only fills a slot: it counts among the enemies standing, its words read 0.
    CUnit* Stand(int slot)
    {
        DeleteUnit(battle->units[slot]);
        battle->units[slot] = new PartyStandIn(battle.get(), 9999, slot);
        battle->units[slot]->side = 1;
        return battle->units[slot];
    }

    void Clear(int slot)
    {
        DeleteUnit(battle->units[slot]);
        battle->units[slot] = nullptr;
    }

    CUnit* Arrange(int number, int turn, const Scene& s)
    {
        for (int slot = kFirstEnemySlot; slot < kBattleSlots; slot++) Clear(slot);
        CUnit* u = Build(number, 1, s.slot);
        for (int slot : s.others) Stand(slot);
        u->hp = u->stats[StatMaxHp] * s.hpBasis / 10000;
        u->aiScratch[99] = turn - 1;
        for (const auto& [w, v] : s.words) u->aiScratch[w] = v;
        for (const auto& [e, v] : s.statuses) u->status[e].value = v;
        return u;
    }

    // One turn with its draws scripted, r first (an empty list: a turn that draws nothing), then
    // the draws of the lottery of the wanted mode: the turn asks for exactly those and queues
    // only the wanted action.
    void ExpectAction(CUnit* u, std::vector<int> draws, const Wanted& want, int extraBound = 99)
    {
        std::vector<int> bounds;
        for (size_t i = 0; i < draws.size(); i++) bounds.push_back(i == 0 ? 99 : extraBound);
        int target = u->slot;
        if (want.mode == 0) {
            draws.push_back(kMode0Draw.draw);
            bounds.push_back(kMode0Bound);
            target = kMode0Draw.slot;
        } else if (want.mode == 1) {
            draws.push_back(kMode1Draw.draw);
            bounds.push_back(kMode1Bound);
            target = kMode1Draw.slot;
        } else if (want.mode == 3) {
            target = 0;
        } else if (want.mode == 10) {
            // 20 entries for each enemy standing; the first entry is the first held slot.
            int held = 0;
            target = -1;
            for (int s = kFirstEnemySlot; s < kBattleSlots; s++) {
                if (!battle->units[s]) continue;
                held++;
                if (target < 0) target = s;
            }
            draws.push_back(0);
            bounds.push_back(20 * held - 1);
        } else if (want.mode >= kAtSlot) {
            target = want.mode - kAtSlot;
        }
        KitTest_QueueRand(draws);
        const Turn t = RunTurn(u);
        EXPECT_EQ(t.drawBounds, bounds);
        EXPECT_EQ(t.queued, std::vector<Queued>({{want.skill, u->slot, target, want.level}}));
        EXPECT_EQ(KitTest_PendingRand(), 0);
    }
};

}  // namespace

// Each table's lines at their edges and each fixed step, at the turn, HP and company that
// select it.
TEST_F(ShadowScript, RangesAndStepsOfTheScripts)
{
    struct Case {
        int number;
        int turn;
        std::vector<int> draws;
        Wanted want;
        Scene scene = {};
    };
    const Scene company = {.others = {12}};
    const Scene wounded40 = {.hpBasis = 3999};
    const Case cases[] = {
        // 2004: odd turns by company, every sixth a coin, then its table by company
        {2004, 1, {99}, {20196, kOnSelf}}, {2004, 7, {0}, {20195, kOnSelf}, company},
        {2004, 6, {0, 0}, {517, kOnSelf, 5}, {.extraBound = 1}}, {2004, 6, {0, 1}, {518, kOnSelf, 5}, {.extraBound = 1}},
        {2004, 12, {99, 1}, {518, kOnSelf, 5}, {.others = {12, 14, 15, 16}, .extraBound = 1}},
        {2004, 2, {24}, {516, 0}, company}, {2004, 2, {25}, {515, 0}, company}, {2004, 2, {50}, {20022, 0}, company},
        {2004, 2, {62}, {20020, 0}, company}, {2004, 2, {75}, {20103, 0}, company}, {2004, 2, {87}, {20101, 0}, company},
        {2004, 2, {99}, {20101, 0}, company},
        {2004, 2, {14}, {516, 0}}, {2004, 2, {15}, {515, 0}}, {2004, 2, {30}, {20022, 0}}, {2004, 2, {37}, {20020, 0}},
        {2004, 2, {45}, {20103, 0}}, {2004, 2, {52}, {20101, 0}}, {2004, 2, {60}, {20171, 0}}, {2004, 2, {70}, {20100, 0}},
        {2004, 2, {80}, {20026, 0}}, {2004, 2, {90}, {20028, 0}}, {2004, 4, {99}, {20028, 0}},
        // 2006: the charge on every eleventh turn, the cover of slot 15 or the every-fifth spell, its tables
        {2006, 11, {0}, {10060, kOnSelf}}, {2006, 12, {0}, {527, 0}, {.words = {{10, 1}}}},
        {2006, 5, {0}, {528, 0}}, {2006, 10, {0}, {528, 0}}, {2006, 5, {0}, {10000, 0}, {.others = {15}}},
        {2006, 1, {49}, {10000, 0}}, {2006, 1, {50}, {525, 0}}, {2006, 1, {89}, {525, 0}}, {2006, 1, {90}, {526, 0}},
        {2006, 1, {49}, {10000, 0}, {.hpBasis = 4000}}, {2006, 1, {32}, {10000, 0}, wounded40},
        {2006, 1, {33}, {525, 0}, wounded40}, {2006, 1, {75}, {526, 0}, wounded40},
        // 2007: its table (the fear step has its own test)
        {2007, 1, {35}, {530, 0}}, {2007, 1, {36}, {531, 3}}, {2007, 1, {54}, {532, 0}}, {2007, 1, {72}, {20098, 0, 6}},
        {2007, 1, {81}, {20100, 0, 10}}, {2007, 1, {90}, {20105, 0, 5}}, {2007, 1, {99}, {20105, 0, 5}},
        // 2014
        {2014, 1, {11}, {10000, 0}}, {2014, 1, {12}, {20108, 0}}, {2014, 1, {24}, {20102, 0}}, {2014, 1, {36}, {20100, 0}},
        {2014, 1, {48}, {566, 0}}, {2014, 1, {60}, {567, 0}}, {2014, 1, {79}, {567, 0}}, {2014, 1, {80}, {568, 0}},
        // 2017: odd turns by company, turn 2, its table
        {2017, 1, {0}, {20045, kOnSelf, 12}}, {2017, 3, {0}, {20185, kOnSelf, 5}, company}, {2017, 2, {99}, {582, 0}},
        {2017, 4, {34}, {580, 3}}, {2017, 4, {35}, {581, 0}}, {2017, 4, {60}, {20011, 1}}, {2017, 4, {68}, {20012, 0}},
        {2017, 4, {76}, {10000, 0}}, {2017, 4, {84}, {20028, 0}}, {2017, 4, {92}, {20042, 0}}, {2017, 4, {99}, {20042, 0}},
        // 2020: every fifth turn, then blows while the second draw is below HP % - 10
        {2020, 5, {0}, {598, kOnSelf}},
        {2020, 1, {32, 89}, {10000, 0}}, {2020, 1, {33, 89}, {20040, 0}}, {2020, 1, {66, 89}, {20171, 0}},
        {2020, 1, {21, 90}, {595, 0}}, {2020, 1, {22, 90}, {596, 0}}, {2020, 1, {77, 90}, {597, 0}},
        {2020, 1, {0, 39}, {10000, 0}, {.hpBasis = 5000}}, {2020, 1, {0, 40}, {595, 0}, {.hpBasis = 5000}},
        {2020, 1, {0, 0}, {595, 0}, {.hpBasis = 999}},
        // 2021: every third turn on a picked enemy, else its table
        {2021, 3, {99}, {20168, 10, 50}}, {2021, 1, {32}, {600, 0}}, {2021, 1, {33}, {601, 0}}, {2021, 1, {66}, {602, 0}},
        // 2022: a lowered stat shaken off on a 1 of GetRand(2), its ailments, even turns, its table
        {2022, 1, {0, 1}, {20052, kOnSelf}, {.statuses = {{14, -1}}, .extraBound = 2}},
        {2022, 1, {0, 2}, {607, 0}, {.statuses = {{12, -30}}, .extraBound = 2}},
        {2022, 1, {0, 0}, {20051, kOnSelf}, {.statuses = {{10, -10}, {5, 1}}, .extraBound = 2}},
        {2022, 1, {0}, {20051, kOnSelf}, {.statuses = {{2, 1}}}}, {2022, 1, {0}, {20051, kOnSelf}, {.statuses = {{4, 3}}}},
        {2022, 1, {0}, {607, 0}, {.statuses = {{3, 1}, {15, -20}}}},
        {2022, 2, {0}, {605, kOnSelf, 13}}, {2022, 3, {32}, {607, 0}}, {2022, 3, {33}, {20092, 0}},
        {2022, 3, {66}, {20093, 0}},
        // 2026
        {2026, 1, {0}, {626, 0}}, {2026, 2, {99}, {626, 0}},
        // 2028: turn 1, the HP phases, the call for helpers by company, its tables
        {2028, 1, {0}, {20135, kOnSelf, 2}}, {2028, 2, {0}, {638, 0}, {.hpBasis = 7499}},
        {2028, 2, {0, 80}, {20010, 1}, {.hpBasis = 7500}},
        {2028, 2, {0}, {636, 0}, {.hpBasis = 5999, .words = {{10, 1}}}},
        {2028, 2, {0}, {638, 0}, {.hpBasis = 2999, .words = {{10, 1}, {11, 1}}}},
        {2028, 2, {0, 79}, {20135, kOnSelf, 2}}, {2028, 2, {0, 59}, {20135, kOnSelf, 2}, company},
        {2028, 2, {0, 60}, {20010, 1}, company}, {2028, 2, {0, 0}, {20010, 1}, {.others = {12, 14, 15, 16}}},
        {2028, 2, {19, 80}, {20010, 1}}, {2028, 2, {20, 80}, {635, 3}}, {2028, 2, {40, 80}, {20092, 1}},
        {2028, 2, {60, 80}, {20063, 0}}, {2028, 2, {73, 80}, {20011, 0}}, {2028, 2, {86, 80}, {637, 0}},
        {2028, 2, {9, 80}, {20010, 1}, {.hpBasis = 3999, .words = {{10, 1}, {11, 1}}}},
        {2028, 2, {10, 80}, {635, 3}, {.hpBasis = 3999, .words = {{10, 1}, {11, 1}}}},
        {2028, 2, {45, 80}, {637, 0}, {.hpBasis = 3999, .words = {{10, 1}, {11, 1}}}},
        {2028, 2, {60, 80}, {20093, 0}, {.hpBasis = 3999, .words = {{10, 1}, {11, 1}}}},
        {2028, 2, {70, 80}, {636, 0}, {.hpBasis = 3999, .words = {{10, 1}, {11, 1}}}},
        {2028, 2, {90, 80}, {20063, 0}, {.hpBasis = 3999, .words = {{10, 1}, {11, 1}}}},
        {2028, 2, {95, 80}, {20011, 0}, {.hpBasis = 3999, .words = {{10, 1}, {11, 1}}}},
        // 2034: the two HP phases, then blows while the second draw is below HP % - 25
        {2034, 1, {0}, {666, 3}, {.hpBasis = 6599}}, {2034, 1, {0}, {666, 3}, {.hpBasis = 3299, .words = {{10, 1}}}},
        {2034, 1, {32, 74}, {10000, 0}}, {2034, 1, {33, 74}, {20028, 0}}, {2034, 1, {66, 74}, {20036, 0}},
        {2034, 1, {29, 75}, {665, 3}}, {2034, 1, {30, 75}, {667, 0}}, {2034, 1, {60, 75}, {669, 0}},
        // 2042 in slot 16: beside a partner in slot 13, and without one
        {2042, 1, {24}, {20079, 0, 64}, {.slot = 16, .others = {13}}},
        {2042, 1, {25}, {705, 0, 18}, {.slot = 16, .others = {13}}},
        {2042, 1, {40}, {706, 0}, {.slot = 16, .others = {13}}}, {2042, 1, {50}, {707, 0}, {.slot = 16, .others = {13}}},
        {2042, 1, {60}, {20074, 0}, {.slot = 16, .others = {13}}},
        {2042, 1, {70}, {20108, 0}, {.slot = 16, .others = {13}}},
        {2042, 1, {85}, {10060, kOnSelf}, {.slot = 16, .others = {13}}},
        {2042, 1, {39}, {705, 0, 30}, {.slot = 16}}, {2042, 1, {40}, {706, 0}, {.slot = 16}},
        {2042, 1, {50}, {707, 0, 8}, {.slot = 16}}, {2042, 1, {60}, {20023, 0}, {.slot = 16}},
        {2042, 1, {65}, {20108, 0}, {.slot = 16}}, {2042, 1, {70}, {20071, 0}, {.slot = 16}},
        {2042, 1, {90}, {10060, 0}, {.slot = 16}}, {2042, 2, {0}, {708, 0, 4}, {.slot = 16, .words = {{10, 1}}}},
        // 2045: odd turns, its table (the buff search has its own test)
        {2045, 1, {0}, {20198, kOnSelf, 16}}, {2045, 2, {29}, {20020, 0}}, {2045, 2, {30}, {720, 0}},
        {2045, 2, {47}, {721, 0}}, {2045, 2, {65}, {722, 0}}, {2045, 2, {82}, {723, 0}}, {2045, 2, {99}, {723, 0}},
        // 2049 in slot 14 with both partners: its table
        {2049, 1, {19}, {740, 0}, {.slot = 14, .others = {12, 13}}},
        {2049, 1, {20}, {741, 0}, {.slot = 14, .others = {12, 13}}},
        {2049, 1, {40}, {742, 0}, {.slot = 14, .others = {12, 13}}},
        {2049, 1, {60}, {743, kOnSelf, 5}, {.slot = 14, .others = {12, 13}}},
        {2049, 1, {80}, {20028, 0}, {.slot = 14, .others = {12, 13}}},
        // 2101: the recovery due below 60 %, the 70 % and 25 % phases, its table
        {2101, 1, {24}, {500, 0}}, {2101, 1, {25}, {501, 0}}, {2101, 1, {50}, {502, kOnSelf}},
        {2101, 1, {65}, {20036, 0}}, {2101, 1, {75}, {20020, 0, 11}}, {2101, 1, {85}, {20103, 0}},
        {2101, 1, {0}, {503, kOnSelf, 80}, {.hpBasis = 6999}},
        {2101, 1, {0}, {501, 0, 9}, {.hpBasis = 2499, .words = {{20, 1}}}},
        {2101, 1, {99}, {20218, kOnSelf}, {.hpBasis = 5999, .words = {{10, 1}, {20, 1}}}},
        {2101, 1, {99}, {20103, 0}, {.hpBasis = 6000, .words = {{10, 1}, {20, 1}}}},
        // 2102: turn 1, its table
        {2102, 1, {99}, {20219, 3}}, {2102, 2, {31}, {20219, 3}}, {2102, 2, {32}, {505, 0}},
        {2102, 2, {64}, {20019, 0}}, {2102, 2, {80}, {506, 0}}, {2102, 2, {99}, {506, 0}},
        // 4110: its table on turn 1, the second draw from turn 2 with a third for the mode
        {4110, 1, {29}, {10000, 0}}, {4110, 1, {30}, {20174, 0}}, {4110, 1, {60}, {20103, 0}},
        {4110, 1, {70}, {20060, 0}}, {4110, 1, {85}, {20039, 0}}, {4110, 2, {0, 74, 89}, {20226, 3}},
        {4110, 2, {0, 74, 90}, {20226, 1}}, {4110, 2, {0, 75}, {10000, 0}},
        {4110, 1, {99}, {20225, kOnSelf, 24}, {.statuses = {{5, 1}}}},
        {4110, 1, {99}, {20225, kOnSelf, 24}, {.statuses = {{14, -1}}}},
        {4110, 1, {99}, {20039, 0}, {.statuses = {{6, 1}, {15, -50}, {10, 20}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " turn " << c.turn << " draws " << testing::PrintToString(c.draws));
        CUnit* u = Arrange(c.number, c.turn, c.scene);
        ASSERT_NE(u, nullptr);
        ExpectAction(u, c.draws, c.want, c.scene.extraBound);
        EXPECT_EQ(u->aiScratch[99], c.turn);
    }
}

// 2004 on turn 6 takes its coin whatever the company; on turn 7 the company picks the skill.
TEST_F(ShadowScript, TwoThousandFourCountsTheEnemiesStanding)
{
    const std::vector<int> companies[] = {{}, {12}, {12, 14}, {12, 14, 15, 16}};
    for (const std::vector<int>& others : companies) {
        SCOPED_TRACE(others.size());
        for (int coin : {0, 1}) {
            CUnit* u = Arrange(2004, 6, {.others = others});
            ExpectAction(u, {50, coin}, {coin == 0 ? 517 : 518, kOnSelf, 5}, 1);
        }
        CUnit* u = Arrange(2004, 7, {.others = others});
        ExpectAction(u, {50}, {others.empty() ? 20196 : 20195, kOnSelf});
    }
}

// 2006 puts its paralysis and shock resistances back to 80 at each turn; its charge (10060 on
// every eleventh turn) brings 527 on the next; with a partner in slot 15 gathering its strength it
// covers that partner, and when slot 15 is its own slot it finds itself uncharged and goes on.
TEST_F(ShadowScript, TwoThousandSixSteadiesItselfAndFollowsItsCharge)
{
    CUnit* u = Arrange(2006, 10, {.slot = 15});
    u->stats[StatAilmentResist + 1] = 5;
    u->stats[StatAilmentResist + 3] = 500;
    ExpectAction(u, {0}, {10000, 0});
    EXPECT_EQ(u->stats[StatAilmentResist + 1], 80);
    EXPECT_EQ(u->stats[StatAilmentResist + 3], 80);
    ExpectAction(u, {0}, {10060, kOnSelf});
    EXPECT_EQ(u->aiScratch[10], 1);
    ExpectAction(u, {99}, {527, 0});
    EXPECT_EQ(u->aiScratch[10], 0);
    ExpectAction(u, {99}, {526, 0});

    u = Arrange(2006, 1, {.others = {15}});
    battle->units[15]->aiScratch[10] = 1;
    ExpectAction(u, {0}, {20197, kAtSlot + 15, 33});
    EXPECT_EQ(battle->units[15]->aiScratch[10], 1);
}

// 2007 answers a frightened front member, whichever slot it is in, before its table.
TEST_F(ShadowScript, TwoThousandSevenAnswersFear)
{
    for (int front = 0; front < kFrontSlots; front++) {
        CUnit* u = Arrange(2007, 1, {});
        battle->units[front]->status[4].value = 1;
        ExpectAction(u, {0}, {20106, 0});
        battle->units[front]->status[4].value = 0;
    }
    CUnit* u = Arrange(2007, 1, {});
    battle->units[2]->status[3].value = 5;  // shock is no fear
    ExpectAction(u, {0}, {530, 0});
    battle->units[2]->status[3].value = 0;
}

// 2021 in slot 12 of the line-up with 2045 in 13 and 2049 in 14. With 2045 fallen and 2049
// standing it alternates its call to arms (no draw, no turn counted) with its usual turns; with
// 2049 gone too, or 2045 still there, every turn is a usual one.
TEST_F(ShadowScript, TwoThousandTwentyOneCallsToArmsOnceTheMiddleFalls)
{
    CUnit* u = Arrange(2021, 1, {.slot = 12, .others = {13, 14}});
    ExpectAction(u, {0}, {600, 0});
    ExpectAction(u, {40}, {601, 0});
    Clear(13);
    const int before = u->aiScratch[99];
    ExpectAction(u, {}, {20199, kOnSelf, 20});
    EXPECT_EQ(u->aiScratch[99], before);
    EXPECT_EQ(u->aiScratch[10], 0);
    // Turn 3: every third turn it strikes a picked enemy, lots over 12 and 14.
    ExpectAction(u, {0}, {20168, 10, 50});
    EXPECT_EQ(u->aiScratch[99], 3);
    ExpectAction(u, {}, {20199, kOnSelf, 20});
    ExpectAction(u, {70}, {602, 0});
    ExpectAction(u, {}, {20199, kOnSelf, 20});
    EXPECT_EQ(u->aiScratch[99], 4);
    Clear(14);
    ExpectAction(u, {0}, {600, 0});
    ExpectAction(u, {0}, {20168, 10, 50});
    EXPECT_EQ(u->aiScratch[99], 6);
}

// 2028 alone opens with its helpers every time; with the HP phases spent it calls them again on a
// second draw below 80.
TEST_F(ShadowScript, TwoThousandTwentyEightAloneCallsItsHelpers)
{
    for (int r : {0, 99}) {
        CUnit* u = Arrange(2028, 1, {});
        ExpectAction(u, {r}, {20135, kOnSelf, 2});
    }
    CUnit* u = Arrange(2028, 1, {});
    ExpectAction(u, {99}, {20135, kOnSelf, 2});
    u->hp = u->stats[StatMaxHp] * 29 / 100;
    ExpectAction(u, {99}, {638, 0});
    ExpectAction(u, {99}, {636, 0});
    ExpectAction(u, {99}, {638, 0});
    EXPECT_EQ(u->aiScratch[10] + u->aiScratch[11] + u->aiScratch[12], 3);
    ExpectAction(u, {99, 79}, {20135, kOnSelf, 2});
    ExpectAction(u, {99, 80}, {20011, 0});
}

// 2042's charge: 10060 and word 10, then 708 at level 4. Beside a partner in slot 13 it gives that
// partner paralysis and shock resistance 50 as it charges.
TEST_F(ShadowScript, TwoThousandFortyTwoChargesAndGuardsItsPartner)
{
    CUnit* u = Arrange(2042, 1, {.slot = 16, .others = {13}});
    CUnit* partner = battle->units[13];
    partner->stats[StatAilmentResist + 1] = 7;
    partner->stats[StatAilmentResist + 3] = 300;
    ExpectAction(u, {99}, {10060, kOnSelf});
    EXPECT_EQ(partner->stats[StatAilmentResist + 1], 50);
    EXPECT_EQ(partner->stats[StatAilmentResist + 3], 50);
    EXPECT_EQ(partner->stats[StatAilmentResist + 2], 0);
    EXPECT_EQ(u->stats[StatAilmentResist + 1], 90);
    EXPECT_EQ(u->aiScratch[10], 1);
    ExpectAction(u, {0}, {708, 0, 4});
    EXPECT_EQ(u->aiScratch[10], 0);
    ExpectAction(u, {0}, {20079, 0, 64});

    // The line-up of its event: slots 15 and 16 only, so it always takes its lone table.
    u = Arrange(2042, 1, {.slot = 16, .others = {15}});
    ExpectAction(u, {95}, {10060, 0});
    EXPECT_EQ(u->aiScratch[10], 1);
    EXPECT_EQ(battle->units[15]->stats[StatAilmentResist + 1], 0);
    ExpectAction(u, {95}, {708, 0, 4});
}

// 2045 shares its raises once they come to 100: after each of its entries 10..15 (raised ones
// only) it looks through slots 12..16 for the first enemy whose entries 10..15 add up to less
// than half of them; with nobody that low the turn goes to its table.
TEST_F(ShadowScript, TwoThousandFortyFiveSharesItsRaises)
{
    struct Case {
        std::vector<std::pair<int, int>> own;  // its entries 10..15
        int allySlot;
        std::vector<std::pair<int, int>> ally;
        int r;
        Wanted want;
    };
    const Case cases[] = {
        {{{10, 60}, {11, 60}}, 14, {{10, 59}}, 0, {724, kAtSlot + 14, 16}},
        {{{10, 60}, {11, 60}}, 14, {{10, 30}, {15, 29}}, 0, {724, kAtSlot + 14, 16}},
        {{{10, 60}, {11, 60}}, 14, {{10, 60}}, 0, {20020, 0}},
        {{{10, 60}, {11, 60}}, 14, {{10, 80}, {12, -21}}, 82, {724, kAtSlot + 14, 16}},
        {{{10, 60}, {11, 60}}, 14, {{16, 100}}, 0, {724, kAtSlot + 14, 16}},
        // 99 in all never reaches the search; a lowered entry is not subtracted from s
        {{{10, 50}, {15, 49}}, 14, {}, 30, {720, 0}},
        {{{10, 50}, {11, -40}, {15, 50}}, 14, {}, 0, {724, kAtSlot + 14, 16}},
        // s = 100 at entry 10 alone finds nobody below 50; the raise of entry 13 lifts s to 180
        // and the ally's 70 is then below 90
        {{{10, 100}, {13, 80}}, 14, {{10, 70}}, 0, {724, kAtSlot + 14, 16}},
        // slot order: an enemy in 12 comes before the one in 14
        {{{10, 60}, {11, 60}}, 12, {}, 0, {724, kAtSlot + 12, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ally in " << c.allySlot << ", r " << c.r);
        CUnit* u = Arrange(2045, 2, {.others = {c.allySlot, 14}, .statuses = c.own});
        for (const auto& [e, v] : c.ally) battle->units[c.allySlot]->status[e].value = v;
        ExpectAction(u, {c.r}, c.want);
    }
    // When the ally is the one with 70, a first search at s = 100 already finds nobody, and
    // without the second raise nobody would be found at all.
    CUnit* u = Arrange(2045, 2, {.others = {14}, .statuses = {{10, 100}}});
    battle->units[14]->status[10].value = 70;
    ExpectAction(u, {47}, {721, 0});
}

// 2049 in slot 14 with 2021 in 12 and 2045 in 13: once 13 falls it runs a three-turn cycle (its
// table, 20199, 20200 with one raise of 5 %); once 12 falls too, a two-turn one (its table, 20200
// with two raises, the second on the raised value). The raises last.
TEST_F(ShadowScript, TwoThousandFortyNineAngersAsItsPartnersFall)
{
    CUnit* u = Arrange(2049, 1, {.slot = 14, .others = {12, 13}});
    ExpectAction(u, {0}, {740, 0});
    Clear(13);
    ExpectAction(u, {0}, {20199, kOnSelf, 20});
    ExpectAction(u, {0}, {20200, kOnSelf});
    EXPECT_EQ(u->stats[StatAttack], 25200);
    ExpectAction(u, {20}, {741, 0});
    ExpectAction(u, {20}, {20199, kOnSelf, 20});
    ExpectAction(u, {20}, {20200, kOnSelf});
    EXPECT_EQ(u->stats[StatAttack], 26460);

    u = Arrange(2049, 1, {.slot = 14});
    ExpectAction(u, {60}, {743, kOnSelf, 5});
    ExpectAction(u, {60}, {20200, kOnSelf});
    EXPECT_EQ(u->stats[StatAttack], 26460);
    ExpectAction(u, {60}, {743, kOnSelf, 5});
    ExpectAction(u, {60}, {20200, kOnSelf});
    EXPECT_EQ(u->stats[StatAttack], 26460 + 1323 + 1389);
    EXPECT_EQ(u->aiScratch[99], 4);

    // Only 2021 fallen: no call to arms, but the raise for slot 12.
    u = Arrange(2049, 1, {.slot = 14, .others = {13}});
    ExpectAction(u, {80}, {20028, 0});
    ExpectAction(u, {80}, {20200, kOnSelf});
    EXPECT_EQ(u->stats[StatAttack], 25200);
}

// 2102 brought from full HP to 15 % after its first turn runs its three chains one after the
// other, eleven fixed turns, and then its table; each chain runs once.
TEST_F(ShadowScript, TwoThousandOneHundredTwoRunsItsChainsInTurn)
{
    CUnit* u = Arrange(2102, 1, {});
    ExpectAction(u, {99}, {20219, 3});
    u->hp = u->stats[StatMaxHp] * 15 / 100;
    const Wanted chain[] = {
        {20220, kOnSelf, 50}, {506, 0},
        {20220, kOnSelf, 50}, {20220, kOnSelf, 100}, {506, 0},
        {20220, kOnSelf, 50}, {20220, kOnSelf, 100}, {20220, kOnSelf, 150}, {506, 0}, {10060, kOnSelf}, {507, 0},
    };
    for (const Wanted& w : chain) {
        SCOPED_TRACE(u->aiScratch[99] + 1);
        ExpectAction(u, {0}, w);
    }
    EXPECT_EQ(u->aiScratch[10], 2);
    EXPECT_EQ(u->aiScratch[11], 3);
    EXPECT_EQ(u->aiScratch[12], 6);
    ExpectAction(u, {40}, {505, 0});
    u->hp = 1;
    ExpectAction(u, {40}, {505, 0});

    // A chain once started runs on though the HP is back up; the next waits for its threshold.
    u = Arrange(2102, 2, {.hpBasis = 7999});
    ExpectAction(u, {0}, {20220, kOnSelf, 50});
    u->hp = u->stats[StatMaxHp];
    ExpectAction(u, {0}, {506, 0});
    ExpectAction(u, {0}, {20219, 3});
    u->hp = u->stats[StatMaxHp] * 4999 / 10000;
    ExpectAction(u, {0}, {20220, kOnSelf, 50});
}

// 4110's answer to its own afflictions comes at most every other turn: with poison held it
// answers on turns 1 and 3 and on turn 2 goes on to its other steps.
TEST_F(ShadowScript, FortyOneTenAnswersAtMostEveryOtherTurn)
{
    CUnit* u = Arrange(4110, 1, {.statuses = {{0, 1}}});
    ExpectAction(u, {99}, {20225, kOnSelf, 24});
    EXPECT_EQ(u->aiScratch[10], 1);
    ExpectAction(u, {99, 99}, {20039, 0});
    EXPECT_EQ(u->aiScratch[10], 0);
    ExpectAction(u, {99}, {20225, kOnSelf, 24});
    ExpectAction(u, {0, 0, 0}, {20226, 3});
    u->status[0].value = 0;
    ExpectAction(u, {0, 99}, {10000, 0});
    ExpectAction(u, {0, 99}, {10000, 0});
}

// Ten turns of every class at full and at 10 % HP, first with a full action queue (the turn is
// still counted) and then with room: one action a turn, by the unit, on a slot of the battle.
TEST_F(ShadowScript, TenTurnsOfEveryClass)
{
    const std::vector<int> numbers = {2004, 2006, 2007, 2014, 2017, 2020, 2021, 2022, 2026,
                                      2028, 2034, 2042, 2045, 2049, 2101, 2102, 4110};
    const auto onABattleSlot = [](int, const Turn& t) {
        EXPECT_GE(t.queued[0].target, 0);
        EXPECT_LT(t.queued[0].target, kBattleSlots);
        EXPECT_GE(t.queued[0].level, 1);
    };
    lab->EnemyLv = 250;
    RunTenTurnsEach(numbers, onABattleSlot);
    RunTenTurnsEach(numbers, onABattleSlot, 10);
}
