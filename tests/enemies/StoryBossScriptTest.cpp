// Scripts of the story bosses of floors 5..20 and their allies under scripted GetRand: every
// table at its edges, the HP phases, charges and forms, the partners and summoners they test by
// slot, the stats they rewrite, and ten turns of every class at full and at 10 % HP.
#include <gtest/gtest.h>

#include <memory>

#include "BossScriptFixture.h"
#include "core/CGameSystem.h"
#include "events/CEventManager.h"

using enemy_test::BossScriptInGame;
using enemy_test::FieldEnemyClassesIn;
using enemy_test::Queued;
using enemy_test::kFixed;
using enemy_test::kSlot;

namespace {

// Declares nothing of its own: the battle, the unit builders and the Expect helpers that every
// test below calls come from BossScriptInGame, so a change to how a turn is run or checked belongs
// there.
class StoryBossScript : public BossScriptInGame {};

// The last test asserts that FieldEnemyClassesIn(9050, 9299, NewBossEnemy) returns exactly this
// list, order included. A class added to or dropped from that range must be mirrored here, and
// each entry then gets its twenty turns at both HP levels.
const std::vector<int> kNumbers = {9050, 9051, 9060, 9061, 9070, 9071, 9072, 9073, 9074, 9075, 9076, 9077, 9078,
                                   9079, 9080, 9081, 9090, 9091, 9094, 9100, 9101, 9120, 9121, 9122, 9123, 9124,
                                   9130, 9140, 9141, 9150, 9151, 9160, 9180, 9181, 9182, 9200, 9201, 9202};

}  // namespace

// Each table's lines at their edges, at the HP and turn that select it, built alone in slot 13.
// HP in hundredths of a percent of max HP; spent words hold 2 (a phase or a pair over).
TEST_F(StoryBossScript, RangesOfTheScripts)
{
    // An empty list of spent words, named so that each row below stays short.
    const std::vector<int> none;
    // Each row reads: class, turn, HP basis, words preset as spent, the draw r, then the skill and
    // mode expected and, where given, a level. For example, 9050 at 6599 (just under 66 %) takes
    // 10060 on itself with r 0, while at 6600 the same r falls into its table and gives 10000.
    // With word 10 spent, its next step sits at 30 %, so 2999 takes it and 3000 does not.
    const std::vector<RangeCase> cases = {
        {9050, 1, 10000, none, 19, 10000, 0}, {9050, 1, 10000, none, 20, 20042, 0}, {9050, 1, 10000, none, 60, 20049, 0},
        {9050, 1, 10000, none, 85, 20013, 0}, {9050, 1, 6599, none, 0, 10060, kOnSelf},
        {9051, 1, 10000, none, 11, 606, 0}, {9051, 1, 10000, none, 12, 607, 0}, {9051, 1, 10000, none, 24, 20022, 1},
        {9051, 1, 10000, none, 43, 20023, 1}, {9051, 1, 10000, none, 62, 20010, 1}, {9051, 1, 10000, none, 81, 20011, 1},
        {9051, 1, 5000, {10, 11}, 0, 606, 0}, {9051, 1, 4999, {10, 11}, 23, 606, 0},
        {9051, 1, 4999, {10, 11}, 24, 607, 0}, {9051, 1, 4999, {10, 11}, 48, 20022, 1},
        {9051, 1, 4999, {10, 11}, 60, 20023, 1}, {9051, 1, 4999, {10, 11}, 72, 20010, 1},
        {9051, 1, 4999, {10, 11}, 86, 20011, 1}, {9051, 1, 4999, {10, 11}, 94, 605, 0},
        {9051, 1, 6599, none, 99, 605, 0}, {9051, 1, 3299, {10}, 99, 605, 0},
        {9060, 1, 10000, none, 19, 20035, 0}, {9060, 1, 10000, none, 20, 20036, 0}, {9060, 1, 10000, none, 40, 20012, 1},
        {9060, 1, 10000, none, 60, 20013, 1}, {9060, 1, 10000, none, 80, 20048, 1}, {9060, 4, 10000, none, 0, 20035, 0},
        {9060, 3, 10000, none, 0, 20053, kOnSelf}, {9060, 25, 100, none, 99, 20053, kOnSelf},
        {9061, 1, 10000, none, 0, 20057, 0}, {9061, 10, 100, none, 99, 20057, 0}, {9061, 11, 10000, none, 0, 10071, kOnSelf},
        {9070, 1, 10000, none, 0, 20011, 0}, {9070, 2, 10000, none, 0, 20063, 0}, {9070, 3, 10000, none, 99, 20011, 0},
        {9070, 4, 10000, none, 0, 20068, 0}, {9071, 1, 10000, none, 0, 20013, 0}, {9071, 6, 10000, none, 0, 20064, 0},
        {9071, 8, 10000, none, 0, 20069, 0}, {9072, 5, 10000, none, 0, 20015, 0}, {9072, 10, 10000, none, 0, 20067, 0},
        {9072, 12, 10000, none, 0, 20036, 0}, {9073, 1, 10000, none, 0, 20017, 0}, {9073, 2, 10000, none, 0, 20066, 0},
        {9073, 4, 10000, none, 0, 20031, 0}, {9074, 1, 10000, none, 0, 20019, 0}, {9074, 2, 10000, none, 0, 20065, 0},
        {9074, 4, 10000, none, 0, 20070, 0},
        {9075, 1, 10000, none, 99, 20128, kOnSelf}, {9075, 5, 10000, none, 0, 20128, kOnSelf},
        {9075, 15, 10000, none, 0, 20128, kOnSelf}, {9075, 2, 10000, none, 29, 10000, 0},
        {9075, 2, 10000, none, 30, 20047, 0}, {9075, 2, 10000, none, 50, 20076, 0}, {9075, 2, 10000, none, 70, 20061, 0},
        {9075, 2, 10000, none, 85, 20049, 0},
        {9077, 1, 10000, none, 65, 10000, 3}, {9077, 1, 10000, none, 66, 20042, 3},
        {9078, 1, 10000, none, 32, 20093, 0}, {9078, 1, 10000, none, 33, 20011, 0},
        {9080, 1, 10000, none, 39, 660, 1}, {9080, 1, 10000, none, 40, 20015, 0}, {9080, 1, 10000, none, 60, 20036, 0},
        {9080, 1, 10000, none, 80, 20066, 0}, {9080, 1, 5001, {10, 11}, 40, 20015, 0},
        {9080, 1, 5000, {10, 11}, 39, 660, 1}, {9080, 1, 5000, {10, 11}, 40, 661, 0},
        {9080, 1, 5000, {10, 11}, 60, 20060, 0}, {9080, 1, 5000, {10, 11}, 80, 20036, 0},
        {9080, 1, 5000, {10, 11}, 90, 20066, 0}, {9080, 1, 5499, none, 0, 662, kOnSelf},
        {9081, 1, 10000, none, 39, 710, 1}, {9081, 1, 10000, none, 40, 20017, 0}, {9081, 1, 10000, none, 50, 20072, 0},
        {9081, 1, 10000, none, 59, 20073, 0}, {9081, 1, 10000, none, 68, 20071, 0}, {9081, 1, 10000, none, 77, 20077, 0},
        {9081, 1, 10000, none, 86, 20093, 0}, {9081, 1, 10000, none, 95, 20092, 1}, {9081, 3, 4000, none, 0, 711, 0},
        {9081, 3, 3999, none, 0, 10060, kOnSelf},
        {9094, 1, 100, none, 99, 698, kOnSelf}, {9094, 2, 10000, none, 19, 10000, 0}, {9094, 2, 10000, none, 20, 20057, 0},
        {9094, 2, 10000, none, 40, 695, 0}, {9094, 2, 10000, none, 60, 20078, 0}, {9094, 2, 10000, none, 80, 20033, 0},
        {9100, 1, 10000, none, 0, 675, 0}, {9100, 3, 10000, none, 0, 676, kOnSelf}, {9100, 4, 100, none, 0, 675, 0},
        {9101, 3, 10000, none, 0, 683, kOnSelf}, {9101, 1, 10000, none, 0, 682, 0}, {9101, 4, 10000, none, 0, 682, 0},
        {9101, 5, 10000, none, 0, 681, 0}, {9101, 11, 100, none, 0, 681, 0}, {9101, 2, 10000, none, 19, 10000, 0},
        {9101, 2, 10000, none, 20, 20042, 0}, {9101, 2, 10000, none, 60, 20049, 0}, {9101, 2, 10000, none, 85, 20013, 0},
        {9101, 8, 6599, none, 99, 10060, kOnSelf}, {9101, 8, 6600, none, 0, 10000, 0},
        {9120, 1, 10000, none, 13, 20063, 0}, {9120, 1, 10000, none, 14, 20065, 0}, {9120, 1, 10000, none, 28, 20092, 1},
        {9120, 1, 10000, none, 42, 20062, 0}, {9120, 1, 10000, none, 56, 20085, 0}, {9120, 1, 10000, none, 70, 20024, 1},
        {9120, 1, 10000, none, 85, 20025, 0}, {9120, 1, 3999, none, 99, 20112, 0},
        {9121, 1, 10000, none, 19, 10000, 0}, {9121, 1, 10000, none, 20, 20131, 0}, {9121, 1, 10000, none, 36, 20103, 0},
        {9121, 1, 10000, none, 52, 20060, 0}, {9121, 1, 10000, none, 68, 20009, 0}, {9121, 1, 10000, none, 84, 20102, 1},
        {9121, 1, 2999, none, 0, 20113, 0},
        {9122, 1, 10000, none, 13, 700, 0}, {9122, 1, 10000, none, 14, 20058, 0}, {9122, 1, 10000, none, 28, 20062, 0},
        {9122, 1, 10000, none, 42, 20042, 0}, {9122, 1, 10000, none, 58, 20092, 1}, {9122, 1, 10000, none, 85, 20093, 0},
        {9122, 1, 7499, none, 99, 701, 0}, {9122, 1, 4499, {10}, 99, 20113, 0},
        {9122, 1, 2499, {10, 11}, 99, 10060, 0},
        {9123, 2, 10000, none, 19, 10000, 0}, {9123, 2, 10000, none, 20, 20057, 0}, {9123, 2, 10000, none, 36, 695, 0},
        {9123, 2, 10000, none, 52, 20078, 0}, {9123, 2, 10000, none, 68, 20033, 0}, {9123, 2, 10000, none, 84, 20103, 0},
        {9123, 2, 999, {10, 11, 12}, 99, 20113, 0}, {9123, 1, 999, none, 99, 698, kOnSelf},
        {9130, 1, 100, none, 99, 727, 0}, {9130, 2, 10000, none, 14, 20110, 0}, {9130, 2, 10000, none, 15, 20101, 0},
        {9130, 2, 10000, none, 30, 20063, 0}, {9130, 2, 10000, none, 36, 20064, 0}, {9130, 2, 10000, none, 42, 20065, 0},
        {9130, 2, 10000, none, 48, 20066, 0}, {9130, 2, 10000, none, 54, 20067, 0}, {9130, 2, 10000, none, 72, 20093, 0},
        {9130, 2, 10000, none, 84, 20023, 0}, {9130, 2, 10000, none, 92, 20022, 1},
        {9140, 1, 10000, none, 0, 20138, kOnSelf, 100}, {9140, 2, 100, none, 99, 20115, 0},
        {9140, 7, 100, none, 99, 20138, kOnSelf, 100},
        {9141, 1, 100, none, 0, 708, 0}, {9141, 2, 10000, none, 33, 705, 1}, {9141, 2, 10000, none, 34, 20108, 1},
        {9141, 2, 10000, none, 45, 20022, 1}, {9141, 2, 10000, none, 56, 20074, 1}, {9141, 2, 10000, none, 67, 20023, 0},
        {9141, 2, 10000, none, 78, 20065, 0}, {9141, 2, 10000, none, 89, 20063, 0},
        {9141, 2, 4999, {10, 11, 12}, 15, 705, 1}, {9141, 2, 4999, {10, 11, 12}, 16, 20107, 1},
        {9141, 2, 4999, {10, 11, 12}, 28, 20108, 1}, {9141, 2, 4999, {10, 11, 12}, 40, 20023, 1},
        {9141, 2, 4999, {10, 11, 12}, 52, 706, 0}, {9141, 2, 4999, {10, 11, 12}, 64, 707, 0},
        {9141, 2, 4999, {10, 11, 12}, 76, 20065, 0}, {9141, 2, 4999, {10, 11, 12}, 88, 20063, 0},
        {9150, 1, 10000, none, 0, 20140, kOnSelf, 10}, {9150, 2, 10000, none, 29, 10000, 0},
        {9150, 2, 10000, none, 30, 20141, 3}, {9150, 2, 10000, none, 60, 20026, 0}, {9150, 2, 10000, none, 80, 20043, 0},
        {9150, 2, 4999, none, 99, 20140, kOnSelf, 10},
        {9151, 1, 10000, none, 19, 20093, 0}, {9151, 1, 10000, none, 20, 20102, 1}, {9151, 1, 10000, none, 60, 20101, 0},
        {9151, 1, 10000, none, 85, 20018, 1}, {9151, 1, 2499, none, 99, 20112, 0},
        {9160, 1, 10000, none, 99, 20045, kOnSelf, 20}, {9160, 4, 10000, none, 0, 20116, 0, 4},
        {9160, 2, 10000, none, 11, 20076, 0}, {9160, 2, 10000, none, 12, 20089, 1}, {9160, 6, 10000, none, 24, 20102, 1},
        {9160, 2, 10000, none, 36, 20105, 0}, {9160, 2, 10000, none, 48, 20077, 0}, {9160, 2, 10000, none, 54, 20048, 0},
        {9160, 10, 10000, none, 72, 20062, 0}, {9160, 2, 10000, none, 84, 20047, 0},
        {9180, 1, 10000, none, 99, 20142, kOnSelf},
        {9181, 1, 10000, none, 19, 20058, 0}, {9181, 1, 10000, none, 20, 20059, 0}, {9181, 1, 10000, none, 40, 20060, 0},
        {9181, 1, 10000, none, 60, 20061, 0}, {9181, 1, 10000, none, 80, 20062, 0},
        {9200, 1, 10000, none, 99, 20112, 0}, {9200, 2, 10000, none, 12, 20063, 0}, {9200, 2, 10000, none, 13, 20065, 0},
        {9200, 2, 10000, none, 26, 20092, 0}, {9200, 2, 10000, none, 39, 20062, 0}, {9200, 2, 10000, none, 52, 20024, 0},
        {9200, 2, 10000, none, 65, 20025, 0}, {9200, 2, 10000, none, 78, 20085, 0}, {9200, 2, 10000, none, 85, 20132, 0},
        {9200, 2, 10000, none, 93, 20133, 0}, {9200, 2, 3299, none, 0, 20112, 0}, {9200, 2, 5599, {10}, 0, 20116, 0, 4},
        {9201, 1, 10000, none, 19, 10000, 0}, {9201, 1, 10000, none, 20, 20131, 0}, {9201, 1, 10000, none, 60, 20103, 0},
        {9201, 1, 10000, none, 85, 20060, 0}, {9201, 1, 7499, none, 0, 20113, 0},
        {9201, 1, 4999, {10}, 0, 10060, kOnSelf}, {9201, 1, 2499, {10, 11}, 0, 20113, 0},
        {9202, 1, 10000, none, 49, 10000, 0}, {9202, 1, 10000, none, 50, 20057, 0},
        // Every HP step at its edge: one below it takes the step, at it the script goes on.
        {9050, 1, 6600, none, 0, 10000, 0}, {9050, 1, 2999, {10}, 0, 10060, kOnSelf}, {9050, 1, 3000, {10}, 0, 10000, 0},
        {9051, 1, 6600, none, 99, 20011, 1}, {9051, 1, 3299, {10}, 0, 605, 0}, {9051, 1, 3300, {10}, 0, 606, 0},
        {9051, 1, 5000, {10, 11}, 12, 607, 0}, {9051, 1, 4999, {10, 11}, 12, 606, 0},
        {9080, 1, 5500, none, 0, 660, 1}, {9080, 1, 3299, {10}, 0, 663, kOnSelf}, {9080, 1, 3300, {10}, 0, 660, 1},
        {9094, 2, 6999, none, 0, 10060, kOnSelf}, {9094, 2, 7000, none, 0, 10000, 0},
        {9094, 2, 4999, {10}, 0, 698, kOnSelf}, {9094, 2, 5000, {10}, 0, 10000, 0},
        {9094, 2, 2999, {10, 12}, 0, 10060, kOnSelf}, {9094, 2, 3000, {10, 12}, 0, 10000, 0},
        {9120, 1, 4000, none, 99, 20025, 0}, {9121, 1, 3000, none, 0, 10000, 0},
        {9122, 1, 7500, none, 99, 20093, 0}, {9122, 1, 4500, {10}, 99, 20093, 0},
        {9122, 1, 2500, {10, 11}, 99, 20093, 0},
        {9123, 2, 6999, none, 0, 10060, kOnSelf}, {9123, 2, 7000, none, 0, 10000, 0},
        {9123, 2, 4999, {10}, 0, 698, kOnSelf}, {9123, 2, 5000, {10}, 0, 10000, 0},
        {9123, 2, 2999, {10, 12}, 0, 10060, kOnSelf}, {9123, 2, 3000, {10, 12}, 0, 10000, 0},
        {9123, 2, 1000, {10, 11, 12}, 99, 20103, 0},
        {9130, 2, 8999, none, 0, 10060, kOnSelf}, {9130, 2, 9000, none, 0, 20110, 0},
        {9130, 2, 7499, {10}, 0, 10060, kOnSelf}, {9130, 2, 7500, {10}, 0, 20110, 0},
        {9130, 2, 5999, {10, 11}, 0, 10060, kOnSelf}, {9130, 2, 6000, {10, 11}, 0, 20110, 0},
        {9130, 2, 4499, {10, 11, 12}, 0, 10060, kOnSelf}, {9130, 2, 4500, {10, 11, 12}, 0, 20110, 0},
        {9130, 2, 2999, {10, 11, 12, 13}, 0, 10060, kOnSelf}, {9130, 2, 3000, {10, 11, 12, 13}, 0, 20110, 0},
        {9130, 2, 1499, {10, 11, 12, 13, 14}, 0, 10060, kOnSelf}, {9130, 2, 1500, {10, 11, 12, 13, 14}, 0, 20110, 0},
        {9141, 2, 6999, none, 0, 706, 0}, {9141, 2, 7000, none, 0, 705, 1},
        {9141, 2, 4999, {10}, 0, 707, 0}, {9141, 2, 5000, {10}, 0, 705, 1},
        {9141, 2, 2999, {10, 11}, 0, 10060, kOnSelf}, {9141, 2, 3000, {10, 11}, 0, 705, 1},
        {9141, 2, 5000, {10, 11, 12}, 16, 705, 1},
        {9150, 2, 5000, none, 99, 20043, 0},
        {9151, 1, 2500, none, 99, 716, 0}, {9151, 1, 5499, {10}, 0, 716, 0}, {9151, 1, 5500, {10}, 0, 715, 0},
        {9151, 1, 7699, {10, 11}, 0, 715, 0}, {9151, 1, 7700, {10, 11}, 0, 20093, 0},
        {9200, 2, 3300, none, 0, 20116, 0, 4}, {9200, 2, 5600, {10}, 0, 20063, 0},
        {9201, 1, 7500, none, 0, 10000, 0}, {9201, 1, 5000, {10}, 0, 10000, 0}, {9201, 1, 2500, {10, 11}, 0, 10000, 0},
    };
    RunRangeCases(cases);
}

// Every band of every table at both ends, at the turn, HP and spent words that select the table,
// built alone in slot 13; the tables reached only in company follow.
TEST_F(StoryBossScript, EveryBandOfTheTablesAtBothEnds)
{
    const std::vector<int> none;
    // Each band is {bound, skill, mode}: r from the previous bound up to bound - 1 selects that
    // skill. 9050's first two bands mean 0..19 gives 10000 and 20..59 gives 20042, as the range
    // rows above confirm at 19 and 20. Each list ends at 100 so that r 99 is covered.
    ExpectBandsAtBothEnds({
        {9050, 1, 10000, none, {{20, 10000, 0}, {60, 20042, 0}, {85, 20049, 0}, {100, 20013, 0}}},
        {9051, 1, 10000, none, {{12, 606, 0}, {24, 607, 0}, {43, 20022, 1}, {62, 20023, 1}, {81, 20010, 1},
            {100, 20011, 1}}},
        {9051, 1, 4999, {10, 11}, {{24, 606, 0}, {48, 607, 0}, {60, 20022, 1}, {72, 20023, 1}, {86, 20010, 1},
            {94, 20011, 1}, {100, 605, 0}}},
        {9060, 1, 10000, none, {{20, 20035, 0}, {40, 20036, 0}, {60, 20012, 1}, {80, 20013, 1}, {100, 20048, 1}}},
        {9075, 2, 10000, none, {{30, 10000, 0}, {50, 20047, 0}, {70, 20076, 0}, {85, 20061, 0}, {100, 20049, 0}}},
        {9077, 1, 10000, none, {{66, 10000, 3}, {100, 20042, 3}}},
        {9078, 1, 10000, none, {{33, 20093, 0}, {100, 20011, 0}}},
        {9080, 1, 10000, none, {{40, 660, 1}, {60, 20015, 0}, {80, 20036, 0}, {100, 20066, 0}}},
        {9080, 1, 5000, {10, 11}, {{40, 660, 1}, {60, 661, 0}, {80, 20060, 0}, {90, 20036, 0}, {100, 20066, 0}}},
        {9081, 1, 10000, none, {{40, 710, 1}, {50, 20017, 0}, {59, 20072, 0}, {68, 20073, 0}, {77, 20071, 0},
            {86, 20077, 0}, {95, 20093, 0}, {100, 20092, 1}}},
        {9094, 2, 10000, none, {{20, 10000, 0}, {40, 20057, 0}, {60, 695, 0}, {80, 20078, 0}, {100, 20033, 0}}},
        {9101, 2, 10000, none, {{20, 10000, 0}, {60, 20042, 0}, {85, 20049, 0}, {100, 20013, 0}}},
        {9120, 1, 10000, none, {{14, 20063, 0}, {28, 20065, 0}, {42, 20092, 1}, {56, 20062, 0}, {70, 20085, 0},
            {85, 20024, 1}, {100, 20025, 0}}},
        {9121, 1, 10000, none, {{20, 10000, 0}, {36, 20131, 0}, {52, 20103, 0}, {68, 20060, 0}, {84, 20009, 0},
            {100, 20102, 1}}},
        {9122, 1, 10000, none, {{14, 700, 0}, {28, 20058, 0}, {42, 20062, 0}, {58, 20042, 0}, {85, 20092, 1},
            {100, 20093, 0}}},
        {9123, 2, 10000, none, {{20, 10000, 0}, {36, 20057, 0}, {52, 695, 0}, {68, 20078, 0}, {84, 20033, 0},
            {100, 20103, 0}}},
        {9130, 2, 10000, none, {{15, 20110, 0}, {30, 20101, 0}, {36, 20063, 0}, {42, 20064, 0}, {48, 20065, 0},
            {54, 20066, 0}, {72, 20067, 0}, {84, 20093, 0}, {92, 20023, 0}, {100, 20022, 1}}},
        {9141, 2, 10000, none, {{34, 705, 1}, {45, 20108, 1}, {56, 20022, 1}, {67, 20074, 1}, {78, 20023, 0},
            {89, 20065, 0}, {100, 20063, 0}}},
        {9141, 2, 4999, {10, 11, 12}, {{16, 705, 1}, {28, 20107, 1}, {40, 20108, 1}, {52, 20023, 1}, {64, 706, 0},
            {76, 707, 0}, {88, 20065, 0}, {100, 20063, 0}}},
        {9150, 2, 10000, none, {{30, 10000, 0}, {60, 20141, 3}, {80, 20026, 0}, {100, 20043, 0}}},
        {9151, 1, 10000, none, {{20, 20093, 0}, {60, 20102, 1}, {85, 20101, 0}, {100, 20018, 1}}},
        {9160, 2, 10000, none, {{12, 20076, 0}, {24, 20089, 1}, {36, 20102, 1}, {48, 20105, 0}, {54, 20077, 0},
            {72, 20048, 0}, {84, 20062, 0}, {100, 20047, 0}}},
        {9181, 1, 10000, none, {{20, 20058, 0}, {40, 20059, 0}, {60, 20060, 0}, {80, 20061, 0}, {100, 20062, 0}}},
        {9200, 2, 10000, none, {{13, 20063, 0}, {26, 20065, 0}, {39, 20092, 0}, {52, 20062, 0}, {65, 20024, 0},
            {78, 20025, 0}, {85, 20085, 0}, {93, 20132, 0}, {100, 20133, 0}}},
        {9201, 1, 10000, none, {{20, 10000, 0}, {60, 20131, 0}, {85, 20103, 0}, {100, 20060, 0}}},
        {9202, 1, 10000, none, {{50, 10000, 0}, {100, 20057, 0}}},
    });
}

// The tables reached only in company or with words other than spent ones, every band at both
// ends.
TEST_F(StoryBossScript, TablesInCompanyAtBothEnds)
{
    // Deletes every enemy slot so each line-up below starts empty; otherwise the units of the
    // previous section would still stand and change what the company-dependent scripts see.
    const auto clearEnemies = [&] {
        for (int s = kFirstEnemySlot; s < kBattleSlots; s++) {
            DeleteUnit(battle->units[s]);
            battle->units[s] = nullptr;
        }
    };
    // 9076 among four allies: its summon chance is 0, so the second draw (99) calls no one. Its
    // HP steps at their edges, then its two tables on either side of 40 %.
    for (int s : {12, 14, 15, 16}) Build(9078, 1, s);
    CUnit* u = Build(9076, 1, kSlot);
    // Word 99 holds the turns taken (the last test checks it equals the turn after each one).
    // Setting it to 1 makes the steps below run from turn 2 on, past the opening turn on which
    // 9076 summons whatever it draws.
    u->aiScratch[99] = 1;
    struct Step {
        int hpBasis;
        // r first, then the summon draw; a step that lands on an HP phase draws only r.
        std::vector<int> draws;
        int skill;
        int mode;
    };
    // Each HP edge is tested at and just under it: 7500 goes on to the table (r 0 gives 20010),
    // while 7499 takes 638. A phase fires only once, so at 6000 the spent 75 % phase no longer
    // answers and the table runs; the order of the rows therefore matters. The last pair sits on
    // either side of the 40 % table switch with r 10, which lies in 20010's band above 40 % and in
    // 635's band below it.
    const Step steps[] = {{7500, {0, 99}, 20010, 1}, {7499, {0}, 638, 0}, {6000, {0, 99}, 20010, 1},
                          {5999, {0}, 636, 0},      {3000, {0, 99}, 20010, 1}, {2999, {0}, 638, 0},
                          {4000, {10, 99}, 20010, 1}, {3999, {10, 99}, 635, 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.hpBasis);
        SetHpBasis(u, s.hpBasis);
        ExpectAction(u, s.draws, s.skill, s.mode);
    }
    // Back to full HP, with every phase already spent by the steps above, so only r and the summon
    // draw decide.
    SetHpBasis(u, 10000);
    // .after = {99} supplies the summon draw after each r. With four allies standing, that draw
    // summons no one, so each band shows the table's own action.
    ExpectBands(u, {{20, 20010, 1}, {40, 635, 0}, {60, 20092, 1}, {73, 20063, 0}, {86, 20011, 0}, {100, 637, 0}},
                {.turn = 2, .after = {99}});
    // Just under 40 % the second table applies; its first band shrinks to 0..9 for 20010, which is
    // why the step at 3999 with r 10 gave 635.
    SetHpBasis(u, 3999);
    ExpectBands(u, {{10, 20010, 1}, {40, 635, 0}, {55, 637, 0}, {60, 20093, 0}, {80, 636, 0}, {90, 20063, 0},
                    {100, 20011, 0}},
                {.turn = 2, .after = {99}});

    // 9090 beside a shade, above and below 50 %.
    clearEnemies();
    // A shade in slot 12 gives 9090 company, so instead of calling a shade, as the flag test shows
    // it does when alone, it goes to its tables.
    Build(9091, 1, 12);
    u = Build(9090, 1, kSlot);
    ExpectBands(u, {{25, 671, 0}, {50, 670, 0}, {75, 20093, 1}, {100, 20108, 1}});
    // One hundredth of a percent under 50 % selects the second table; the flag test shows 5000
    // still gives the first.
    SetHpBasis(u, 4999);
    ExpectBands(u, {{16, 20103, 0}, {32, 20083, 0}, {48, 10000, 1}, {64, 20028, 1}, {100, 672, 1}});

    // 9100 and 9101 while the other stands.
    clearEnemies();
    CUnit* guard = Build(9100, 1, 12);
    CUnit* mage = Build(9101, 1, 14);
    // These are the bands for each unit while the other holds its slot; PartnersTestEachOthersSlot
    // shows the guard alone taking a fixed run of 675, 675, 676 instead.
    ExpectBands(guard, {{20, 675, 0}, {60, 10000, 0}, {85, 20028, 0}, {100, 20086, 0}});
    ExpectBands(mage, {{30, 680, 0}, {35, 682, 0}, {50, 20060, 0}, {80, 10000, 0}, {100, 20042, 0}});

    // 9180 with 9181 standing (mode 10 weighs the two of them), and 9182 once every enemy stands
    // guarded and none is wounded.
    clearEnemies();
    CUnit* lead = Build(9180, 1, kSlot);
    Build(9181, 1, 15);
    // The 20144 band carries a fourth value, its level 25, which the companions test sees queued;
    // the other bands leave it out.
    ExpectBands(lead, {{14, 20063, 0}, {28, 20064, 0}, {42, 20065, 0}, {56, 20066, 0}, {70, 20067, 0},
                       {85, 20144, 10, 25}, {100, 20103, 1}});
    CUnit* helper = Build(9182, 1, 16);
    // With entries 11 and 13 at 50 on every enemy standing, 9182 stops guarding (49 on any one
    // still brings 20143, as its own test shows). With nobody wounded, its table is what remains.
    for (int s : {13, 15, 16}) battle->units[s]->status[11].value = battle->units[s]->status[13].value = 50;
    ExpectBands(helper,
                {{16, 20031, 0}, {32, 20036, 0}, {50, 20041, 0}, {66, 20068, 0}, {82, 20069, 0}, {100, 20070, 0}});

    // 9202 in its third form, its form-2 ending over (word 15 at 3).
    clearEnemies();
    u = Build(9202, 1, kSlot);
    // Word 50 is the form, as the form-change test reads it: 1 when built, 2 after 20123, 3 after
    // 20145.
    ExpectBands(u, {{14, 20057, 0}, {28, 20124, 0}, {42, 20121, 0}, {56, 20122, 0}, {70, 20125, 3}, {85, 20141, 0},
                    {100, 20067, 0}},
                {.words = {{50, 3}, {15, 3}}});
}

// 9202's HP steps at their edges, in the form that tests each: just below it takes the step, at
// the edge its form's table (r 0).
TEST_F(StoryBossScript, NineThousandTwoHundredTwoStepsAtTheirEdges)
{
    struct Case {
        int form;
        std::vector<int> spentWords;
        int hpBasis;
        int skill;
        int mode;
        // Only 20116 in the 50 % row needs more than the default level 1.
        int level = 1;
    };
    // Form 1's edge is 80 %; form 2's steps follow at 70, 60, 50, 40 and 30 %, each row presetting
    // the words of the steps before it as spent. At the edge, r 0 falls in the first band of that
    // form's table: 10000 in form 1, 20057 in form 2.
    const Case cases[] = {
        {1, {}, 7999, 20123, kOnSelf},
        {1, {}, 8000, 10000, 0},
        {2, {10}, 6999, 20112, 0},
        {2, {10}, 7000, 20057, 0},
        {2, {10, 11}, 5999, 20117, kOnSelf},
        {2, {10, 11}, 6000, 20057, 0},
        {2, {10, 11, 12}, 4999, 20116, 0, 4},
        {2, {10, 11, 12}, 5000, 20057, 0},
        {2, {10, 11, 12, 13}, 3999, 20113, 0},
        {2, {10, 11, 12, 13}, 4000, 20057, 0},
        {2, {10, 11, 12, 13, 14}, 2999, 20145, kOnSelf},
        {2, {10, 11, 12, 13, 14}, 3000, 20057, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "form " << c.form << " HP " << c.hpBasis);
        CUnit* u = BuildAt(9202, 1, c.hpBasis, c.spentWords);
        // Build leaves word 50 at 1 (the form-change test checks this), so the form is written
        // after building and before the turn.
        u->aiScratch[50] = c.form;
        ExpectTurn(u, {0}, c.skill, c.mode, c.level);
    }
}

// 9060 sheds 300 of defence and mind on each odd turn from turn 3, down to 300 and no lower.
TEST_F(StoryBossScript, NineThousandSixtyShedsItsShell)
{
    struct Check {
        int afterTurn;
        int64_t guard;
    };
    // Built at 3600; turn 2 has shed nothing, and each odd turn from 3 takes 300. By turn 9 that
    // is turns 3, 5, 7 and 9, so 3600 - 4 x 300 = 2400. By turn 22, ten odd turns give 600; turn
    // 23 reaches the floor of 300 and turn 25 stays there.
    const Check checks[] = {{2, 3600}, {3, 3300}, {9, 2400}, {22, 600}, {23, 300}, {25, 300}};
    CUnit* u = Build(9060, 1, kSlot);
    EXPECT_EQ(u->stats[StatDefence], 3600);
    int turn = 0;
    for (const Check& c : checks) {
        // turn carries across the checks, so they must stay in ascending order. Each turn gets a
        // single r of 50, and only the stats are checked, not the action chosen.
        while (turn < c.afterTurn) {
            KitTest_QueueRand({50});
            RunTurn(u);
            turn++;
        }
        EXPECT_EQ(u->stats[StatDefence], c.guard) << c.afterTurn;
        EXPECT_EQ(u->stats[StatMind], c.guard) << c.afterTurn;
    }
}

// 9050: each HP phase starts a run of seven 20050 and one 20054; a phase passed during a run
// waits for its end.
TEST_F(StoryBossScript, NineThousandFiftyRunsEightTurnsAfterEachPhase)
{
    CUnit* u = Build(9050, 1, kSlot);
    // 60 % is under the 66 % step, so the first turn takes that phase's 10060.
    SetHpBasis(u, 6000);
    ExpectTurn(u, {99}, 10060, kOnSelf);
    // Dropping to 20 % mid-run does not cut the run short: the seven 20050 and the 20054 come
    // first, and only then does the 30 % phase open its run.
    SetHpBasis(u, 2000);
    for (int k = 0; k < 7; k++) ExpectTurn(u, {0}, 20050, 0);
    ExpectTurn(u, {0}, 20054, 0);
    // Word 20 is 0 once the run ends and 1 again after the next phase's 10060; word 11 reads 1
    // after that phase.
    EXPECT_EQ(u->aiScratch[20], 0);
    ExpectTurn(u, {0}, 10060, kOnSelf);
    EXPECT_EQ(u->aiScratch[20], 1);
    EXPECT_EQ(u->aiScratch[11], 1);
}

// 9051 puts its ailments before its lowered stats, and both before its phases.
TEST_F(StoryBossScript, NineThousandFiftyOneCleansesFirst)
{
    CUnit* u = Build(9051, 1, kSlot);
    // Entry 2 is set as an ailment and entry 10 lowered; the ailment answer 20051 comes first.
    u->status[2].value = 1;
    u->status[10].value = -10;
    ExpectTurn(u, {0}, 20051, kOnSelf);
    u->status[2].value = 0;
    // At 1 % every HP phase is due, yet the lowered stat is still answered first with 20052.
    SetHpBasis(u, 100);
    ExpectTurn(u, {0}, 20052, kOnSelf);
    u->status[10].value = 0;
    u->status[3].value = 5;  // shock is not one it cleanses
    // With nothing left to cleanse, the 66 % phase gives 605.
    ExpectTurn(u, {0}, 605, 0);
}

// 9061 flees on its 11th turn; three items reach the battle's drop list only below 66 %.
TEST_F(StoryBossScript, NineThousandSixtyOneFleesWithItsItemsWhenWorn)
{
    struct Case {
        int64_t hp;  // out of 96000
        std::vector<int> drops;
    };
    // 96000 x 66 / 100 = 63360. At that HP no item drops; one below it, the items 803, 804 and 805
    // fill the first three drop entries.
    const Case cases[] = {{96000, {0, 0, 0}}, {63360, {0, 0, 0}}, {63359, {803, 804, 805}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        // The battle persists between cases, so the drop list is zeroed before each.
        for (int32_t& d : battle->drops) d = 0;
        CUnit* u = Build(9061, 1, kSlot);
        u->hp = c.hp;
        // Ten turns are counted, so this is the 11th, the one on which it takes 10071.
        u->aiScratch[99] = 10;
        ExpectTurn(u, {0}, 10071, kOnSelf);
        EXPECT_EQ(std::vector<int>(battle->drops, battle->drops + 3), c.drops);
    }
}

// 9076 from turn 2, no phase due: the second draw summons below 100, 75, 50, 25 or 0 by the
// enemies standing; turn 1 always summons.
TEST_F(StoryBossScript, NineThousandSeventySixCallsHelpByTheEnemiesStanding)
{
    struct Case {
        int standing;
        int s;
        bool summons;
    };
    // standing counts 9076 itself. At 1 it is alone and summons below 100, which every s up to 99
    // meets; at 2 below 75, at 3 below 50, at 4 below 25, and with all five slots held it never
    // summons. With three standing, s 49 summons while 50 falls to the table, where r 0 gives
    // 20010.
    const Case cases[] = {{1, 99, true}, {2, 74, true}, {2, 75, false}, {3, 49, true},
                          {3, 50, false}, {4, 24, true}, {4, 25, false}, {5, 0, false}};
    const int others[] = {12, 14, 15, 16};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.standing << " standing, s " << c.s);
        for (int s : others) Build(9078, 1, s);
        CUnit* u = Build(9076, 1, kSlot);
        // Deletes others[standing - 1] through others[3], so standing - 1 allies are left besides
        // the unit itself.
        for (int k = c.standing - 1; k < 4; k++) {
            DeleteUnit(battle->units[others[k]]);
            battle->units[others[k]] = nullptr;
        }
        // The first turn summons whatever the company, taking only r.
        ExpectTurn(u, {0}, 20135, kOnSelf);
        if (c.summons) {
            // From turn 2 the second draw s decides; when it misses, r 0 lands in the table's
            // first band.
            ExpectTurn(u, {0, c.s}, 20135, kOnSelf);
        } else {
            ExpectTurn(u, {0, c.s}, 20010, 1);
        }
    }
    // Removes the last case's allies.
    for (int s : others) {
        DeleteUnit(battle->units[s]);
        battle->units[s] = nullptr;
    }
}

// The summoned allies aim at their summoner's slot 13 while it stands.
TEST_F(StoryBossScript, AlliesAimAtTheirSummoner)
{
    Build(9075, 1, kSlot);
    CUnit* sprout = Build(9079, 1, 12);
    // With its summoner standing in 13, r 49 gives 20144 with fixed target 13 at level 12; 50..84
    // give 10000 and 85 gives 20076.
    ExpectAction(sprout, {49}, 20144, kFixed, 12, 13);
    ExpectAction(sprout, {50}, 10000, 0);
    ExpectAction(sprout, {84}, 10000, 0);
    ExpectAction(sprout, {85}, 20076, 0);
    // The shade, built at tier 3, aims 20147 at slot 13 with r 0.
    CUnit* shade = Build(9091, 3, 14);
    ExpectAction(shade, {0}, 20147, kFixed, 1, 13);
    // Once slot 13 is empty, the sprout's bands change (49 now gives 10000 and 50 gives 20076),
    // and the shade falls back to 10000.
    DeleteUnit(battle->units[13]);
    battle->units[13] = nullptr;
    ExpectAction(sprout, {49}, 10000, 0);
    ExpectAction(sprout, {50}, 20076, 0);
    ExpectAction(shade, {0}, 10000, 0);
}

// 9080 follows its 55 % phase with 661 whatever it draws, and its 33 % phase drops its guard
// against lowered stats for good; 9081 below 40 % drops its shock guard and alternates.
TEST_F(StoryBossScript, PhasesThatRewriteResistances)
{
    CUnit* u = Build(9080, 1, kSlot);
    // 50 % is under the 55 % phase: 662 on itself, then 661 on the next turn, though r 0 would
    // otherwise give 660.
    SetHpBasis(u, 5000);
    ExpectTurn(u, {0}, 662, kOnSelf);
    ExpectTurn(u, {0}, 661, 0);
    // Debuff resistance entry 0 reads 50 after 661.
    EXPECT_EQ(u->stats[StatDebuffResist], 50);
    SetHpBasis(u, 3299);
    // After 663, all seven entries from StatDebuffResist read 0.
    ExpectTurn(u, {0}, 663, kOnSelf);
    for (int d = 0; d < 7; d++) EXPECT_EQ(u->stats[StatDebuffResist + d], 0) << d;

    u = Build(9081, 1, kSlot);
    SetHpBasis(u, 3999);
    // Below 40 % it charges, and its resistance entry 3 reads 0.
    ExpectTurn(u, {0}, 10060, kOnSelf);
    EXPECT_EQ(u->stats[StatAilmentResist + 3], 0);
    // Restoring 48 by hand checks that the next turn, 713, leaves it at 0 again rather than
    // keeping a raised value.
    u->stats[StatAilmentResist + 3] = 48;
    ExpectTurn(u, {0}, 713, 0);
    EXPECT_EQ(u->stats[StatAilmentResist + 3], 0);
    SetHpBasis(u, 10000);
    u->status[4].value = 1;
    ExpectTurn(u, {0}, 711, 0);  // turn 3: the cycle before the ailment
    // 712 follows, and entry 3 is still 0 at full HP, so healing does not undo the drop taken
    // below 40 %.
    ExpectTurn(u, {0}, 712, 0);
    EXPECT_EQ(u->stats[StatAilmentResist + 3], 0);

    u = Build(9122, 1, kSlot);
    // Words 10 and 11 at 2 mark the 75 % and 45 % steps spent (see the 9122 range rows at 7499,
    // 4499 and 2499), so 2499 reaches the 25 % step.
    u->aiScratch[10] = u->aiScratch[11] = 2;
    SetHpBasis(u, 2499);
    // Build gives 88 in resistance entry 1.
    EXPECT_EQ(u->stats[StatAilmentResist + 1], 88);
    ExpectTurn(u, {99}, 10060, 0);
    // The charge lowers it to 25, 702 puts it at 80, and r 99 then lands in the table's last band,
    // 20093.
    EXPECT_EQ(u->stats[StatAilmentResist + 1], 25);
    ExpectTurn(u, {99}, 702, 0);
    EXPECT_EQ(u->stats[StatAilmentResist + 1], 80);
    ExpectTurn(u, {99}, 20093, 0);
}

// 9090 grows with the undone events of floor 9 and, standing alone, calls 9091 at tier n + 1.
TEST_F(StoryBossScript, NineThousandNinetyReadsTheFloorNineFlags)
{
    struct Case {
        std::vector<int> done;
        int64_t power;
        int64_t agility;
        int tier;
    };
    // With n flags undone, power is 1120 + 100n, agility 256 + 50n and the tier n + 1. All four
    // done gives 1120, 256, 1; two undone gives 1320, 356, 3; none done gives 1520, 456, 5.
    const Case cases[] = {{{914, 921, 922, 923}, 1120, 256, 1}, {{914, 923}, 1320, 356, 3}, {{}, 1520, 456, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tier);
        // Each case resets all four flags to 1 and then sets the done ones to 2, so no case
        // inherits another's flags.
        for (int f : {914, 921, 922, 923}) events->eventFlags[f] = 1;
        for (int f : c.done) events->eventFlags[f] = 2;
        CUnit* u = Build(9090, 1, kSlot);
        // Alone on its first turn it takes 20129 on itself at a level equal to the tier, here with
        // r 99.
        ExpectTurn(u, {99}, 20129, kOnSelf, c.tier);
        EXPECT_EQ(u->stats[StatAttack], c.power);
        EXPECT_EQ(u->stats[StatMagic], c.power);
        EXPECT_EQ(u->stats[StatAgility], c.agility);
        CUnit* shade = Build(9091, c.tier, 12);
        // With the shade in 12 it has company, and r 24 gives 671, the table's first band.
        ExpectTurn(u, {24}, 671, 0);
        SetHpBasis(u, 5000);
        ExpectTurn(u, {99}, 20108, 1);
        SetHpBasis(u, 4999);
        ExpectTurn(u, {99}, 672, 1);
        // The shade's expected HP is keyed to its tier: 7800 at 1, 17600 at 3, 26400 at 5.
        EXPECT_EQ(shade->hp, c.tier == 1 ? 7800 : (c.tier == 3 ? 17600 : 26400));
        // The shade is removed so the next case's 9090 is alone again on its first turn.
        DeleteUnit(battle->units[12]);
        battle->units[12] = nullptr;
    }
}

// 9094 and 9123 give 697 to the first front member whose raised stats reach 100; lowered stats
// count for nothing. 9123 answers its own lowered defence or mind with 696.
TEST_F(StoryBossScript, DivineFoeAimsAtTheFirstBuffedMember)
{
    for (int number : {9094, 9123}) {
        SCOPED_TRACE(number);
        CUnit* u = Build(number, 1, kSlot);
        // One counted turn moves it past the first-turn step (698 on itself in the range rows).
        u->aiScratch[99] = 1;
        // Member 1's raised entries sum to 60 + 39 = 99, one short of 100, so the table answers r
        // 0 with 10000.
        battle->units[1]->status[10].value = 60;
        battle->units[1]->status[14].value = 39;
        battle->units[1]->status[11].value = -50;
        ExpectTurn(u, {0}, 10000, 0);
        // Member 3 reaches 100 with entry 10 alone and is targeted at level 1.
        battle->units[3]->status[10].value = 100;
        ExpectAction(u, {0}, 697, kFixed, 1, 3);
        // Entry 14 at 40 brings member 1 to 100 while entry 11 still reads -50, which would leave
        // 50 if lowered entries counted. Slot 1 comes before slot 3, so the target moves to it.
        battle->units[1]->status[14].value = 40;
        ExpectAction(u, {0}, 697, kFixed, 1, 1);
        // Entries 10..14 of front slots 0..3 are zeroed so the next number starts from no raises.
        for (int s = 0; s < 4; s++) {
            for (int e = 10; e <= 14; e++) battle->units[s]->status[e].value = 0;
        }
    }
    CUnit* u = Build(9123, 1, kSlot);
    u->aiScratch[99] = 1;
    // Entry 13 lowered by as little as 1 is enough for 696.
    u->status[13].value = -1;
    ExpectTurn(u, {0}, 696, 0);
}

// 9094's concentrate phases: a blow from full to below 30 % after its first turn gives
// 10060, 20111, 698, 10060, 20111 in that order.
TEST_F(StoryBossScript, NineThousandNinetyFourPhasesInOrder)
{
    CUnit* u = Build(9094, 2, kSlot);
    ExpectTurn(u, {99}, 698, kOnSelf);
    // One drop from full to under 30 % leaves all three phases due. They come in order: the 70 %
    // charge and its 20111, 698 at 50 %, the 30 % charge and its 20111. Only then comes the table,
    // where r 99 gives 20033.
    SetHpBasis(u, 2999);
    ExpectTurn(u, {99}, 10060, kOnSelf);
    ExpectTurn(u, {99}, 20111, 0);
    ExpectTurn(u, {99}, 698, kOnSelf);
    ExpectTurn(u, {99}, 10060, kOnSelf);
    ExpectTurn(u, {99}, 20111, 0);
    ExpectTurn(u, {99}, 20033, 0);
}

// 9100 and 9101 test each other's slot: the 50 % phases only while the partner stands.
TEST_F(StoryBossScript, PartnersTestEachOthersSlot)
{
    CUnit* guard = Build(9100, 1, 12);
    CUnit* mage = Build(9101, 1, 14);
    // Guard bands while the mage holds 14: 0..19 give 675, 20..59 give 10000, 60..84 give 20028,
    // and 85 up give 20086.
    ExpectAction(guard, {19}, 675, 0);
    ExpectAction(guard, {20}, 10000, 0);
    ExpectAction(guard, {60}, 20028, 0);
    ExpectAction(guard, {85}, 20086, 0);
    ExpectAction(guard, {99}, 20086, 0);
    // At 5000 the table still runs; at 4999 the 50 % step aims 20136 at the mage's slot 14.
    SetHpBasis(guard, 5000);
    ExpectAction(guard, {99}, 20086, 0);
    SetHpBasis(guard, 4999);
    ExpectAction(guard, {99}, 20136, kFixed, 1, 14);
    ExpectAction(mage, {29}, 680, 0);
    ExpectAction(mage, {30}, 682, 0);
    ExpectAction(mage, {35}, 20060, 0);
    ExpectAction(mage, {50}, 10000, 0);
    ExpectAction(mage, {80}, 20042, 0);
    // The mage's 50 % step is 20137 on two turns running; then its table resumes, with r 0 giving
    // 680.
    SetHpBasis(mage, 5000);
    ExpectAction(mage, {80}, 20042, 0);
    SetHpBasis(mage, 4999);
    ExpectAction(mage, {0}, 20137, 0);
    ExpectAction(mage, {0}, 20137, 0);
    ExpectAction(mage, {0}, 680, 0);
    DeleteUnit(battle->units[12]);
    battle->units[12] = nullptr;
    // Turn 8 of its own count, alone and below 66 %: the phase was spent beside its partner.
    mage->aiScratch[99] = 7;
    ExpectAction(mage, {0}, 10000, 0);
    DeleteUnit(battle->units[14]);
    battle->units[14] = nullptr;
    // A fresh guard alone at 1 % takes no 50 % step without the mage; it follows the 675, 675, 676
    // run of the range rows, where 676 comes on turn 3.
    guard = Build(9100, 1, 12);
    SetHpBasis(guard, 100);
    ExpectAction(guard, {0}, 675, 0);
    ExpectAction(guard, {0}, 675, 0);
    ExpectAction(guard, {0}, 676, kOnSelf);
}

// 9120 and 9121 grow every turn without limit.
TEST_F(StoryBossScript, StatsThatGrowEveryTurn)
{
    struct Case {
        int number;
        int stat;
        int turns;
        int64_t value;
    };
    // The sums read as 1340 plus 80 for each of 9120's four turns and 192 plus 20 for each of
    // 9121's seven; the rows for 9200 and 9201 give only totals.
    const Case cases[] = {{9120, StatMagic, 4, 1340 + 320}, {9121, StatAgility, 7, 192 + 140},
                          {9200, StatMagic, 3, 6300}, {9201, StatAgility, 5, 320}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        CUnit* u = Build(c.number, 1, kSlot);
        for (int k = 0; k < c.turns; k++) {
            // One r of 0 per turn; only the stat is checked.
            KitTest_QueueRand({0});
            RunTurn(u);
        }
        EXPECT_EQ(u->stats[c.stat], c.value);
    }
}

// 9124: 20125 three times, 10060, 20124, repeating to turn 15; it flees on turn 16.
TEST_F(StoryBossScript, NineThousandOneTwentyFourCyclesThenFlees)
{
    CUnit* u = Build(9124, 1, kSlot);
    for (int turn = 1; turn <= 15; turn++) {
        SCOPED_TRACE(turn);
        // Turns 4, 9 and 14 charge, turns 5, 10 and 15 release with 20124, and the rest take
        // 20125. r is the turn number, so the cycle holds across draws from 1 to 15.
        if (turn % 5 == 4) {
            ExpectTurn(u, {turn}, 10060, kOnSelf);
        } else if (turn % 5 == 0) {
            ExpectTurn(u, {turn}, 20124, 0);
        } else {
            ExpectTurn(u, {turn}, 20125, 0);
        }
    }
    // The 16th turn flees with 10071 on itself.
    ExpectTurn(u, {0}, 10071, kOnSelf);
}

// 9130 hit from full to 25 % after its opening: phases 1..5, charge and release, over ten turns,
// with its guard swapped at each.
TEST_F(StoryBossScript, NineThousandOneThirtyPhasesOneAfterAnother)
{
    CUnit* u = Build(9130, 1, kSlot);
    SetHpBasis(u, 100);
    // At 1 % the first turn still opens with 727.
    ExpectTurn(u, {0}, 727, 0);
    // 25 % lies under the 90, 75, 60, 45 and 30 % steps of the range rows but at or above the 15 %
    // step, so exactly five phases run.
    SetHpBasis(u, 2500);
    for (int phase = 1; phase <= 5; phase++) {
        SCOPED_TRACE(phase);
        ExpectTurn(u, {0}, 10060, kOnSelf);
        // Each charge sets defence and mind to 40000 and agility to 88; each 725 that follows puts
        // them at 4000, 4000 and 200.
        EXPECT_EQ(u->stats[StatDefence], 40000);
        EXPECT_EQ(u->stats[StatMind], 40000);
        EXPECT_EQ(u->stats[StatAgility], 88);
        ExpectTurn(u, {0}, 725, 3);
        EXPECT_EQ(u->stats[StatDefence], 4000);
        EXPECT_EQ(u->stats[StatMind], 4000);
        EXPECT_EQ(u->stats[StatAgility], 200);
    }
    // With the five phases done, r 0 reaches the table's first band, 20110, and word 15 reads 0.
    ExpectTurn(u, {0}, 20110, 0);
    EXPECT_EQ(u->aiScratch[15], 0);
}

// 9141 opens with 708; one blow from full to below 30 % then gives 706, 707, 10060, 708.
TEST_F(StoryBossScript, NineThousandOneFortyOnePhasesInOrder)
{
    CUnit* u = Build(9141, 1, kSlot);
    // 708 opens, here with r 99.
    ExpectTurn(u, {99}, 708, 0);
    SetHpBasis(u, 2999);
    // Under 30 % the three phases come in order: 706 at 70 %, 707 at 50 %, then the 30 % charge
    // and its 708. After that, r 99 lands in the last band, 20063.
    ExpectTurn(u, {99}, 706, 0);
    ExpectTurn(u, {99}, 707, 0);
    ExpectTurn(u, {99}, 10060, kOnSelf);
    ExpectTurn(u, {99}, 708, 0);
    ExpectTurn(u, {99}, 20063, 0);
}

// 9151 every third turn: 718 on itself with a lowered stat, otherwise nothing (asked again at
// once, one turn later); below 25 % its extra draws come only when their HP tests hold.
TEST_F(StoryBossScript, NineThousandOneFiftyOneThirdTurnsAndExtraDraws)
{
    CUnit* u = Build(9151, 1, kSlot);
    // Two counted turns make the next one turn 3. With nothing lowered it queues nothing, yet the
    // count still moves to 3.
    u->aiScratch[99] = 2;
    ExpectNothing(u, {0});
    EXPECT_EQ(u->aiScratch[99], 3);
    // The following call is turn 4, and r 0 gives 20093.
    ExpectTurn(u, {0}, 20093, 0);
    EXPECT_EQ(u->aiScratch[99], 4);
    u = Build(9151, 1, kSlot);
    u->aiScratch[99] = 2;
    // Entry 12 at -10 turns turn 3 into 718 on itself.
    u->status[12].value = -10;
    ExpectTurn(u, {0}, 718, kOnSelf);

    struct Case {
        int hpBasis;
        std::vector<int> draws;
        int skill;
        int mode;
    };
    const Case cases[] = {
        {7700, {0}, 20093, 0},            // no HP test holds: no extra draw
        {7699, {0, 19}, 715, 0},          // below 77 %: one extra draw, 19 hits
        {7699, {0, 20}, 20093, 0},        // 20 misses
        {5499, {0, 20, 19}, 715, 0},      // below 55 %: its draw misses, the 77 % one hits
        {5499, {0, 19}, 716, 0},
        {5500, {0, 19}, 715, 0},          // at 55 %: only the 77 % draw
        {2500, {0, 19}, 716, 0},          // at 25 %: no draw of its own, the 55 % one hits
        {2499, {0, 19}, 719, 0},          // below 25 %: the first extra draw hits
        {2499, {99, 20, 20, 20}, 20018, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hpBasis);
        u = Build(9151, 1, kSlot);
        // Words 10, 11 and 12 are preset to 2, as in the range rows, where 2 marks a spent step;
        // the rows then differ only in HP and draws.
        for (int w : {10, 11, 12}) u->aiScratch[w] = 2;
        SetHpBasis(u, c.hpBasis);
        ExpectTurn(u, c.draws, c.skill, c.mode);
    }
    u = Build(9151, 1, kSlot);
    // A fresh unit at 20 %: turn 1 with r 99 gives 20112, turn 2 gives 719 on itself, turn 3
    // passes, and turn 4 with r 99 and an extra draw of 50 gives 716.
    SetHpBasis(u, 2000);
    ExpectTurn(u, {99}, 20112, 0);
    ExpectTurn(u, {99}, 719, kOnSelf);
    ExpectNothing(u, {99});
    ExpectTurn(u, {99, 50}, 716, 0);
}

// 9180 brings its companions back only when both slots are empty; its table aims 20144 at an
// enemy slot (mode 10).
TEST_F(StoryBossScript, NineThousandOneEightyAndItsCompanions)
{
    CUnit* lead = Build(9180, 1, kSlot);
    Build(9181, 1, 15);
    // While 9181 holds 15 the table runs; these r values sit at the lower edge of each band.
    ExpectTurn(lead, {0}, 20063, 0);
    ExpectTurn(lead, {14}, 20064, 0);
    ExpectTurn(lead, {28}, 20065, 0);
    ExpectTurn(lead, {42}, 20066, 0);
    ExpectTurn(lead, {56}, 20067, 0);
    ExpectTurn(lead, {85}, 20103, 1);
    // Mode 10 over slots 13 and 15, 20 each: the draw 25 lands on slot 15.
    KitTest_QueueRand({70, 25});
    Turn t = RunTurn(lead);
    // Two enemies standing make 40 lots, so the bound is 39; entries 0..19 go to slot 13 and
    // 20..39 to slot 15, which puts the draw 25 on 15.
    EXPECT_EQ(t.drawBounds, std::vector<int>({99, 39}));
    EXPECT_EQ(t.queued, std::vector<Queued>({{20144, 13, 15, 25}}));
    DeleteUnit(battle->units[15]);
    battle->units[15] = nullptr;
    // With 9182 in 16, one companion slot is still held, so there is no return yet.
    Build(9182, 1, 16);
    ExpectTurn(lead, {0}, 20063, 0);
    DeleteUnit(battle->units[16]);
    battle->units[16] = nullptr;
    // With both slots empty it takes 20142 on itself, and again on the next turn while they stay
    // empty.
    ExpectTurn(lead, {0}, 20142, kOnSelf);
    ExpectTurn(lead, {0}, 20142, kOnSelf);
}

// 9182 guards every enemy until all stand at +50 defence and mind, then mends the first wounded
// companion in slot order, never itself.
TEST_F(StoryBossScript, NineThousandOneEightyTwoGuardsThenMends)
{
    Build(9180, 1, 13);
    Build(9181, 1, 15);
    CUnit* helper = Build(9182, 1, 16);
    // With entries 11 and 13 all at 0, it guards with 20143 on itself.
    ExpectAction(helper, {0}, 20143, kOnSelf);
    for (int s : {13, 15, 16}) {
        battle->units[s]->status[11].value = 50;
        battle->units[s]->status[13].value = 50;
    }
    // One entry at 49 on slot 15 keeps it guarding.
    battle->units[15]->status[13].value = 49;
    ExpectAction(helper, {0}, 20143, kOnSelf);
    battle->units[15]->status[13].value = 60;
    // Its own wound is not mended, so its table runs: 0..15 give 20031, 16..31 give 20036, and so
    // on.
    helper->hp -= 1;
    ExpectAction(helper, {15}, 20031, 0);
    ExpectAction(helper, {16}, 20036, 0);
    ExpectAction(helper, {32}, 20041, 0);
    ExpectAction(helper, {50}, 20068, 0);
    ExpectAction(helper, {66}, 20069, 0);
    ExpectAction(helper, {82}, 20070, 0);
    battle->units[15]->hp -= 1;
    // With 15 and 13 both wounded, it mends 13 first, by slot order, with 20144 at level 33;
    // healing 13 moves the target to 15.
    battle->units[13]->hp -= 1;
    ExpectAction(helper, {0}, 20144, kFixed, 33, 13);
    battle->units[13]->hp += 1;
    ExpectAction(helper, {0}, 20144, kFixed, 33, 15);
}

// 9202's three forms: form 2 below 80 %, its one-shot steps there, form 3 below 30 % with its
// debuff guard rewritten, then 20146 and 20124 whatever its HP.
TEST_F(StoryBossScript, NineThousandTwoHundredTwoChangesForm)
{
    CUnit* u = Build(9202, 1, kSlot);
    EXPECT_EQ(u->aiScratch[50], 1);
    // At 10 % on the first turn it takes 20123 on itself, and word 50 goes to 2.
    SetHpBasis(u, 1000);
    ExpectTurn(u, {0}, 20123, kOnSelf);
    EXPECT_EQ(u->aiScratch[50], 2);
    // Then 20112 and 20117, then 20145 into form 3, skipping the 50 % and 40 % steps that the edge
    // test reaches at 4999 and 3999.
    ExpectTurn(u, {0}, 20112, 0);
    ExpectTurn(u, {0}, 20117, kOnSelf);
    ExpectTurn(u, {0}, 20145, kOnSelf);
    EXPECT_EQ(u->aiScratch[50], 3);
    // The debuff resistance entries from StatDebuffResist as they stand after the change to form
    // 3.
    const int64_t guard[7] = {36, 12, 36, 12, 24, 24, 24};
    for (int d = 0; d < 7; d++) EXPECT_EQ(u->stats[StatDebuffResist + d], guard[d]) << d;
    SetHpBasis(u, 10000);
    // At full HP, form 3 still opens with 20146 and then 20124.
    ExpectTurn(u, {0}, 20146, kOnSelf);
    ExpectTurn(u, {0}, 20124, 0);
    // Form 3: the form-2 phases never come back; no extra draw without a negative sum.
    SetHpBasis(u, 1000);
    // Form 3's table at the low edge of each band; 13 falls in the first band, 0..13.
    ExpectTurn(u, {13}, 20057, 0);
    ExpectTurn(u, {14}, 20124, 0);
    ExpectTurn(u, {28}, 20121, 0);
    ExpectTurn(u, {42}, 20122, 0);
    ExpectTurn(u, {56}, 20125, 3);
    ExpectTurn(u, {70}, 20141, 0);
    ExpectTurn(u, {85}, 20067, 0);
    // Entries 10 and 12 sum to 20 - 21 = -1. With the sum negative an extra draw comes: 39 gives
    // 20146 on itself, while 40 goes on to the table, where r 0 gives 20057.
    u->status[10].value = 20;
    u->status[12].value = -21;
    ExpectTurn(u, {99, 39}, 20146, kOnSelf);
    ExpectTurn(u, {0, 40}, 20057, 0);

    // Form 2's table, and 20116 at level 4 from its phase but at level 1 from the table.
    u = Build(9202, 1, kSlot);
    u->aiScratch[50] = 2;
    // With form 2 set and words 10..12 at 1, full HP reaches form 2's table.
    for (int w : {10, 11, 12}) u->aiScratch[w] = 1;
    const ChanceAction second[] = {{10, 20057, 0}, {25, 20116, 0}, {45, 20121, 0}, {75, 20122, 0},
                                   {80, 20108, 1}, {90, 20146, kOnSelf}, {100, 20141, 0}};
    int low = 0;
    // Each band is tried at its lowest and highest r: low starts at 0 and takes each bound in
    // turn, so {10, 20057, 0} is checked at 0 and 9, and {25, 20116, 0} at 10 and 24.
    for (const ChanceAction& a : second) {
        ExpectTurn(u, {low}, a.skillId, a.mode);
        ExpectTurn(u, {a.below - 1}, a.skillId, a.mode);
        low = a.below;
    }
    SetHpBasis(u, 4999);
    // At 4999 the phase gives 20116 at level 4, once: on the next turn r 99 reaches the table's
    // last band, 20141.
    ExpectTurn(u, {99}, 20116, 0, 4);
    ExpectTurn(u, {99}, 20141, 0);
    SetHpBasis(u, 3999);
    // 3999 gives 20113.
    ExpectTurn(u, {99}, 20113, 0);
    // A form-1 unit never takes the form-2 steps.
    u = Build(9202, 1, kSlot);
    u->aiScratch[10] = 1;
    SetHpBasis(u, 3500);
    // r 99 falls in form 1's last band, 20057.
    ExpectTurn(u, {99}, 20057, 0);
}

// Every class, ten turns with a full queue and ten with room, at full HP and at 10 %: r drawn
// first, the turn counted, at most one action a turn, queued by the unit itself on a real slot.
// Only 9151 may pass a turn (every third, with nothing lowered).
TEST_F(StoryBossScript, EveryClassRunsTenTurnsAtFullAndAtATenthOfItsHp)
{
    // The ASSERT stops the test if the list differs, before any class is run.
    ASSERT_EQ(FieldEnemyClassesIn(9050, 9299, NewBossEnemy), kNumbers);
    for (int percent : {100, 10}) {
        for (int number : kNumbers) {
            SCOPED_TRACE(testing::Message() << number << " at " << percent << " % HP");
            // Each class is built alone in slot 15 and removed at the end of its run.
            CUnit* u = Build(number, 1, 15);
            u->hp = u->stats[StatMaxHp] * percent / 100;
            // The queue is filled with entries. After ten turns each entry still has caster slot
            // 0, not the unit's 15, so none of its choices got in.
            for (ActionQueueEntry& e : battle->queue) e = {10000, 0, 12, 1};
            for (int turn = 1; turn <= 10; turn++) {
                // Recording is on only around ChooseAction, so the log holds this turn's calls
                // alone.
                KitTest_SetRecording(true);
                KitTest_ClearLog();
                u->ChooseAction();
                const std::vector<std::string> log = KitTest_TakeLog();
                KitTest_SetRecording(false);
                ASSERT_FALSE(log.empty());
                // rfind at position 0 is a prefix test: the first logged call must be GetRand(99),
                // so r is drawn first even with the queue full.
                EXPECT_EQ(log[0].rfind("GetRand(99)=", 0), 0u) << turn;
                // The turn counter moves on though nothing can be queued.
                EXPECT_EQ(u->aiScratch[99], turn);
            }
            for (const ActionQueueEntry& e : battle->queue) EXPECT_EQ(e.casterSlot, 0);
            // The next ten turns each expect a queued action, so TakeQueue must leave room.
            TakeQueue();
            for (int turn = 11; turn <= 20; turn++) {
                const Turn t = RunTurn(u);
                ASSERT_FALSE(t.drawBounds.empty());
                EXPECT_EQ(t.drawBounds[0], 99);
                EXPECT_EQ(u->aiScratch[99], turn);
                // The counter runs on from 11, so 9151 may pass on turns 12, 15 and 18.
                const bool mayPass = number == 9151 && turn % 3 == 0;
                ASSERT_EQ(t.queued.size(), mayPass ? 0u : 1u) << turn;
                if (t.queued.empty()) continue;
                EXPECT_EQ(t.queued[0].caster, 15);
                EXPECT_GE(t.queued[0].target, 0);
                EXPECT_LT(t.queued[0].target, kBattleSlots);
                EXPECT_GE(t.queued[0].level, 1);
            }
            // Frees slot 15 for the next class.
            DeleteUnit(battle->units[15]);
            battle->units[15] = nullptr;
        }
    }
}
