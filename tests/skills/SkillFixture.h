// A battle with a system object, a party member acting from slot 0 against an enemy in slot 13,
// and skills built through the battle's own factory.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/CGameSystem.h"
#include "tests/battle/BattleFixture.h"

class SkillFixture : public BattleFixture {
public:
    std::unique_ptr<CGameSystem> game;
    CUnit* actor = nullptr;
    CUnit* foe = nullptr;

    void SetUp() override
    {
        BattleFixture::SetUp();
        game = std::make_unique<CGameSystem>();
        battle->system = game.get();
        actor = Put(0, 1);
        foe = Put(13, 101);
        battle->actorSlot = 0;
        battle->targetSlot = 13;
        battle->phase = 3;
    }

    void TearDown() override
    {
        KitTest_SetRecording(false);
        BattleFixture::TearDown();
        game.reset();
    }

    CSpell* Build(int id, int level = 1)
    {
        battle->CreateSkill(id, level, battle.get());
        return battle->currentSkill;
    }

    std::vector<std::string> Record(const std::function<void()>& body)
    {
        KitTest_ClearLog();
        KitTest_SetRecording(true);
        body();
        KitTest_SetRecording(false);
        return KitTest_TakeLog();
    }

    static std::vector<std::string> Starting(const std::vector<std::string>& log, const std::string& prefix)
    {
        std::vector<std::string> out;
        for (const std::string& line : log) {
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
        }
        return out;
    }
};
