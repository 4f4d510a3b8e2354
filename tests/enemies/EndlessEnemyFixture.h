// Corridor enemies under scripted GetRand: the boss-script fixture with a system object and a
// labyrinth behind the battle manager, so a unit can be built in the town (level 1, no draw) or
// in the corridor (a level rolled around the labyrinth's enemy level).
#pragma once
#include <memory>

#include "BossScriptFixture.h"
#include "core/CGameSystem.h"
#include "enemies/CEndlessEnemy.h"
#include "labyrinth/CLabyrinth.h"

namespace enemy_test {

class EndlessEnemyFixture : public BossScript {
protected:
    std::unique_ptr<CGameSystem> sys;
    std::unique_ptr<CLabyrinth> lab;

    void SetUp() override
    {
        BossScript::SetUp();
        maker = NewShadowOrEndlessEnemy;
        sys = std::make_unique<CGameSystem>();
        lab = std::make_unique<CLabyrinth>();
        battle->system = sys.get();
        battle->labyrinth = lab.get();
        sys->sceneState = SCENE_TOWN;
    }

    void TearDown() override
    {
        BossScript::TearDown();
        lab.reset();
        sys.reset();
    }

    // Built in the corridor's battle scene at an enemy level, with r as the level draw.
    CUnit* BuildInCorridor(int number, int tier, int enemyLevel, int r, int slot = 12)
    {
        sys->sceneState = SCENE_BATTLE;
        lab->EnemyLv = enemyLevel;
        KitTest_QueueRand({r});
        CUnit* u = Build(number, tier, slot);
        sys->sceneState = SCENE_TOWN;
        return u;
    }
};

// Every corridor enemy number, 3001..3905.
inline std::vector<int> EndlessEnemyNumbers()
{
    static const std::vector<int> numbers = FieldEnemyClassesIn(3000, 3999, NewShadowOrEndlessEnemy);
    return numbers;
}

}  // namespace enemy_test
