// Boss scripts under scripted GetRand: a unit in slot 13 facing four front members, one turn at
// a time with its draws queued and the action it must queue checked.
#pragma once
#include <memory>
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
        if (mode == 0) {
            draws.push_back(kMode0Draw.draw);
            bounds.push_back(kMode0Bound);
            target = kMode0Draw.slot;
        } else if (mode == 1) {
            draws.push_back(kMode1Draw.draw);
            bounds.push_back(kMode1Bound);
            target = kMode1Draw.slot;
        } else if (mode == 3) {
            target = 0;  // the first occupied front slot, without a draw
        }
        KitTest_QueueRand(draws);
        return {bounds, target};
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
};

// A target the script names itself (a partner's or its summoner's slot).
constexpr int kFixed = -2;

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
        }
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

    // HP in hundredths of a percent of max HP.
    static void SetHpBasis(CUnit* u, int64_t basis) { u->hp = u->stats[StatMaxHp] * basis / 10000; }
};

}  // namespace enemy_test
