// Boss scripts under scripted GetRand: a unit in slot 13 facing four front members, one turn at
// a time with its draws queued and the action it must queue checked.
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "FieldEnemyFixture.h"
#include "battle/Factories.h"
#include "core/CGameSystem.h"
#include "enemies/CBossEnemy.h"
#include "events/CEventManager.h"

namespace enemy_test {

constexpr int kSlot = 13;

class BossScript : public FieldEnemyFixture {
protected:
    void SetUp() override
    {
        FieldEnemyFixture::SetUp();
        maker = NewBossEnemy;
    }

    // Queues the draws of one turn: r (and any extra draws) then the lottery of the mode, and
    // gives the GetRand bounds the turn must ask for, in order, and the slot it must aim at.
    struct Expected {
        std::vector<int> bounds;
        int target;
    };
    Expected Script(std::vector<int> draws, int mode)
    {
        std::vector<int> bounds(draws.size(), 99);
        int target = kSlot;
        AddLottery(mode, draws, bounds, target);
        KitTest_QueueRand(draws);
        return {bounds, target};
    }

    // The lottery of a target mode after the script's own draws: the draw it takes, its bound and
    // the slot it lands on. Mode 3 takes the first occupied front slot without a draw; mode 10
    // weighs every standing enemy at 20, so the draw 0 lands on the lowest of them. Other modes
    // (the unit itself, a slot the script names) leave the draws and the target alone.
    void AddLottery(int mode, std::vector<int>& draws, std::vector<int>& bounds, int& target) const
    {
        if (mode == 0) {
            draws.push_back(kMode0Draw.draw);
            bounds.push_back(kMode0Bound);
            target = kMode0Draw.slot;
        } else if (mode == 1) {
            draws.push_back(kMode1Draw.draw);
            bounds.push_back(kMode1Bound);
            target = kMode1Draw.slot;
        } else if (mode == 3) {
            target = 0;
        } else if (mode == 10) {
            int standing = 0;
            target = -1;
            for (int s = kFirstEnemySlot; s < kBattleSlots; s++) {
                if (battle->units[s] == nullptr) continue;
                if (target < 0) target = s;
                standing++;
            }
            draws.push_back(0);
            bounds.push_back(20 * standing - 1);
        }
    }

    // One turn with its draws scripted: the turn asks exactly for those draws and queues the one
    // action expected.
    void ExpectTurn(CUnit* u, const std::vector<int>& draws, int skill, int mode, int level = 1)
    {
        const Expected e = Script(draws, mode);
        const Turn t = RunTurn(u);
        EXPECT_EQ(t.drawBounds, e.bounds);
        EXPECT_EQ(t.queued, std::vector<Queued>({{skill, kSlot, e.target, level}}));
        EXPECT_EQ(KitTest_PendingRand(), 0);
    }

    static void SetHp(CUnit* u, int64_t hp) { u->hp = hp; }

    // HP in hundredths of a percent of max HP.
    static void SetHpBasis(CUnit* u, int64_t basis) { u->hp = u->stats[StatMaxHp] * basis / 10000; }

    // A unit built alone in slot 13 at the turn, HP and spent one-shot words (held at 2: a phase
    // spent, a charge's pair over) that lead its script to one step.
    CUnit* BuildAt(int number, int turn, int hpBasis, const std::vector<int>& spentWords)
    {
        CUnit* u = Build(number, 1, kSlot);
        if (u == nullptr) return nullptr;
        SetHpBasis(u, hpBasis);
        u->aiScratch[99] = turn - 1;
        for (int w : spentWords) u->aiScratch[w] = 2;
        return u;
    }

    // One line of a range table: the unit as BuildAt makes it, its draw r and the action it must
    // queue on that turn.
    struct RangeCase {
        int number;
        int turn;
        int hpBasis;
        std::vector<int> spentWords;
        int r;
        int skill;
        int mode;  // PickTarget mode, or kOnSelf
        int level = 1;
    };

    void RunRangeCases(const std::vector<RangeCase>& cases)
    {
        for (const RangeCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.number << " turn " << c.turn << " HP " << c.hpBasis << " r " << c.r);
            CUnit* u = BuildAt(c.number, c.turn, c.hpBasis, c.spentWords);
            ASSERT_NE(u, nullptr);
            ExpectTurn(u, {c.r}, c.skill, c.mode, c.level);
            EXPECT_EQ(u->aiScratch[99], c.turn);
        }
    }

    // A weighted table of a script as the unit reaches it (built as BuildAt makes it), band by
    // band: each band's action for the draws from the previous band's bound to its own bound - 1.
    struct BandTable {
        int number;
        int turn;
        int hpBasis;
        std::vector<int> spentWords;
        std::vector<ChanceAction> bands;
    };

    // Both ends of every band, each on a unit built afresh: a bound off by one on either side
    // shows as a wrong action at one end.
    void ExpectBandsAtBothEnds(const std::vector<BandTable>& tables)
    {
        std::vector<RangeCase> cases;
        for (const BandTable& t : tables) {
            ForEachBandEnd(t.bands, [&](int r, const ChanceAction& a) {
                cases.push_back({t.number, t.turn, t.hpBasis, t.spentWords, r, a.skillId, a.mode, a.level});
            });
        }
        RunRangeCases(cases);
    }

    // Calls f(r, band) for the lowest and the highest draw of every band of a table.
    template <typename F>
    static void ForEachBandEnd(const std::vector<ChanceAction>& bands, F f)
    {
        int low = 0;
        for (const ChanceAction& a : bands) {
            f(low, a);
            if (a.below - 1 != low) f(a.below - 1, a);
            low = a.below;
        }
    }
};

// A target the script names itself (a partner's or its summoner's slot).
constexpr int kFixed = -2;

// What leads a unit standing in company to one of its tables on each turn: its turn counter and
// words are set before the turn, and the turn takes the draws `after` r (each 0..99 unless
// `afterBounds` says otherwise) before the table's target.
struct TableTurn {
    int turn = 1;
    std::vector<std::pair<int, int>> words = {};
    std::vector<int> after = {};
    std::vector<int> afterBounds = {};
};

// Boss scripts that read the game around the battle (event flags, the defeat counts): the battle
// has a game system with an event manager, and a turn may be taken by a unit in any slot.
class BossScriptInGame : public BossScript {
protected:
    std::unique_ptr<CGameSystem> system;
    std::unique_ptr<CEventManager> events;

    void SetUp() override
    {
        BossScript::SetUp();
        system = std::make_unique<CGameSystem>();
        events = std::make_unique<CEventManager>();
        system->events = events.get();
        battle->system = system.get();
    }

    void TearDown() override
    {
        BossScript::TearDown();
        events.reset();
        system.reset();
    }

    // One turn of a unit in any slot: its own draws (each 0..99 unless `bounds` says otherwise),
    // then the lottery of the mode; kOnSelf aims at its own slot, kFixed at `fixed`.
    void ExpectAction(CUnit* u, std::vector<int> draws, int skill, int mode, int level = 1, int fixed = -1,
                      std::vector<int> bounds = {})
    {
        if (bounds.empty()) bounds.assign(draws.size(), 99);
        int target = fixed;
        if (mode == kOnSelf) target = u->slot;
        AddLottery(mode, draws, bounds, target);
        KitTest_QueueRand(draws);
        const Turn t = RunTurn(u);
        EXPECT_EQ(t.drawBounds, bounds);
        EXPECT_EQ(t.queued, std::vector<Queued>({{skill, u->slot, target, level}}));
        EXPECT_EQ(KitTest_PendingRand(), 0);
    }

    // A turn that asks for its draws and queues nothing.
    void ExpectNothing(CUnit* u, const std::vector<int>& draws)
    {
        KitTest_QueueRand(draws);
        const Turn t = RunTurn(u);
        EXPECT_EQ(t.drawBounds, std::vector<int>(draws.size(), 99));
        EXPECT_TRUE(t.queued.empty());
    }

    // Both ends of every band of a table, on the one unit.
    void ExpectBands(CUnit* u, const std::vector<ChanceAction>& bands, const TableTurn& how = {})
    {
        ForEachBandEnd(bands, [&](int r, const ChanceAction& a) {
            SCOPED_TRACE(testing::Message() << u->unitId << " turn " << how.turn << " r " << r);
            u->aiScratch[99] = how.turn - 1;
            for (const auto& [word, value] : how.words) u->aiScratch[word] = value;
            std::vector<int> draws = {r};
            draws.insert(draws.end(), how.after.begin(), how.after.end());
            std::vector<int> bounds = {99};
            if (how.afterBounds.empty()) {
                bounds.resize(draws.size(), 99);
            } else {
                bounds.insert(bounds.end(), how.afterBounds.begin(), how.afterBounds.end());
            }
            ExpectAction(u, draws, a.skillId, a.mode, a.level, -1, bounds);
        });
    }
};

}  // namespace enemy_test
