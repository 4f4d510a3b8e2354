// A battle wired to a system object and a labyrinth, with a test skill class the factory builds
// for chosen ids and a test enemy whose script queues one action.
#pragma once
#include <string>
#include <vector>

#include "battle/Factories.h"
#include "core/CGameSystem.h"
#include "labyrinth/CLabyrinth.h"
#include "tests/battle/BattleFixture.h"

// Ids the test skill answers; every other id stays unknown to the factory.
constexpr int kTestStrike = 99001;   // enemy attack: 20 frames, impact at 10
constexpr int kTestFinisher = 10021;  // the follow-up of ability 251
constexpr int kTestFollowUp = 10020;

class TestSkill : public CSpell {
public:
    static inline int animateCalls = 0;
    TestSkill(int id_, int level_, CBattleManager* owner)
    {
        BindToBattle(owner, id_, level_, "test");
        targetKind = 0;
        attackCoef = 100;
        defenceWeight = 50;
        power = 100;
        accuracyBonus = 100000;
        elements[kElementPhysical] = 1;
        // A full gauge after acting: a turn would be due at once if reactions did not come first.
        actionValue = id_ == kTestStrike ? 12000 : 7000;
    }
    int Animate(int frame) override
    {
        animateCalls++;
        totalFrames = 20;
        impactFrame = 10;
        if (frame >= totalFrames) return 2;
        return frame >= impactFrame ? 1 : 0;
    }
};

inline CSpell* MakeTestSkill(int id, int level, CBattleManager* battle)
{
    if (id == kTestStrike || id == kTestFinisher || id == kTestFollowUp) return new TestSkill(id, level, battle);
    return nullptr;
}

// Queues the test strike on slot 0 whenever its turn comes.
class TestEnemy : public CUnit {
public:
    int turns = 0;
    static inline int allTurns = 0;  // outlives the units
    int skillId = kTestStrike;
    TestEnemy(CBattleManager* owner, int slot_)
    {
        battle = owner;
        side = 1;
        unitId = 150;
        slot = slot_;
        level = 10;
        stats[StatMaxHp] = 1;
        hp = 1;
        stats[StatMaxMp] = 10;
        stats[StatAttack] = 500;
        stats[StatAgility] = 1000;
        for (int k = StatElementResist; k < StatElementResist + 9; k++) stats[k] = 100;
        exp = 30;
        money = 12;
    }
    void ChooseAction() override
    {
        turns++;
        allTurns++;
        battle->QueueAction(skillId, slot, 0, 1);
    }
};

// The entries of the battle's encounter pool before the first empty one.
inline int PoolSize(const CBattleManager& b)
{
    int n = 0;
    while (n < kEncounterPoolEntries && b.encounterPool[n].enemyNumber != 0) n++;
    return n;
}

class BattleLoopFixture : public BattleFixture {
public:
    std::unique_ptr<CGameSystem> sys;
    std::unique_ptr<CLabyrinth> lab;

    void SetUp() override
    {
        BattleFixture::SetUp();
        sys = std::make_unique<CGameSystem>();
        lab = std::make_unique<CLabyrinth>();
        battle->system = sys.get();
        battle->labyrinth = lab.get();
        roster->system = sys.get();
        // Recognisable handles for the four menu sounds.
        sys->seSelect = 9001;
        sys->seDecide = 9002;
        sys->seCancel = 9003;
        sys->seError = 9004;
        SetTestSkillMaker(MakeTestSkill);
        TestSkill::animateCalls = 0;
        TestEnemy::allTurns = 0;
    }

    void TearDown() override
    {
        SetTestSkillMaker(nullptr);
        BattleFixture::TearDown();
        lab.reset();
        sys.reset();
    }

    TestEnemy* PutEnemy(int slot)
    {
        DeleteUnit(battle->units[slot]);
        TestEnemy* e = new TestEnemy(battle.get(), slot);
        battle->units[slot] = e;
        return e;
    }

    // One frame as the frame loop runs it: the scene timer advances, then the battle.
    void Frame()
    {
        sys->sceneTimer++;
        battle->RunFrame();
    }

    // Presses one input kind (1 up .. 6 cancel) for the next frame only.
    void Press(std::initializer_list<int> kinds)
    {
        static constexpr int kIndex[9] = {-1, 4, 5, 7, 6, 0, 1, 2, 3};
        for (int& p : sys->pressed) p = 0;
        for (int k : kinds) sys->pressed[kIndex[k]] = 1;
    }
    void Release() { Press({}); }

    // The system sounds played since the log was last taken, by name.
    std::vector<std::string> Sounds()
    {
        std::vector<std::string> out;
        for (const std::string& line : KitTest_TakeLog()) {
            if (line.rfind("PlaySoundMem(", 0) != 0) continue;
            if (line.find("(9001") != std::string::npos) out.push_back("select");
            if (line.find("(9002") != std::string::npos) out.push_back("decide");
            if (line.find("(9003") != std::string::npos) out.push_back("cancel");
            if (line.find("(9004") != std::string::npos) out.push_back("error");
        }
        return out;
    }
};
