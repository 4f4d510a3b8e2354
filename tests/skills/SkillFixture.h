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

    // The battle's execution step on the impact frame of the spell: the hook, the pending HP, the gauge and
    // the MP payment, as the battle runs them.
    void RunImpact(CSpell* s)
    {
        game->battleAnimation = 1;
        battle->currentSkill = s;
        battle->animateResult = 1;
        battle->impactState = 0;
        battle->UpdateExecution();
    }

    // Builds the skill as the enemy in slot 13 casts it at the party's slot 0.
    CSpell* BuildByFoe(int id, int level = 1)
    {
        battle->actorSlot = 13;
        battle->targetSlot = 0;
        return Build(id, level);
    }

    // One animation played to its end: it reports 0 before its impact frame and 1 from it, has
    // loaded all its pictures and a sound by `loadFrame`, shakes the screen or not, leaves no
    // shake, says 2 at its total and after, releases what it loaded, and calls the kit no more
    // once it is done.
    void PlayBuiltToItsEnd(CSpell* s, int id, int impact, int total, bool shakes, int loadFrame = 1)
    {
        int shaken = 0;
        for (int f = 0; f < total; f++) {
            ASSERT_EQ(s->Animate(f), f >= impact ? 1 : 0) << id << " frame " << f;
            if (game->shakeAmplitude != 0) shaken++;
            if (f == loadFrame) {
                for (int h : s->images) EXPECT_NE(h, -1) << id;
                EXPECT_GT(s->sounds[0], 0) << id;
            }
        }
        EXPECT_EQ(shaken > 0, shakes) << id;
        EXPECT_EQ(game->shakeAmplitude, 0) << id;
        EXPECT_EQ(s->Animate(total), 2) << id;
        for (int h : s->images) ASSERT_EQ(h, 0) << id;
        for (int h : s->sounds) ASSERT_EQ(h, 0) << id;
        const std::vector<std::string> log = Record([&] { EXPECT_EQ(s->Animate(total + 40), 2) << id; });
        EXPECT_TRUE(log.empty()) << id << " " << (log.empty() ? "" : log[0]);
        game->shakeAmplitude = 0;
    }

    // One animation cast by the foe at level 2 and played to its end, with the frames it states.
    struct AnimationRun {
        int id, total, impact;
        bool shakes;
    };
    void PlayToItsEnd(const AnimationRun& c)
    {
        CSpell* s = BuildByFoe(c.id, 2);
        ASSERT_NE(s, nullptr) << c.id;
        PlayBuiltToItsEnd(s, c.id, c.impact, c.total, c.shakes);
        EXPECT_EQ(s->totalFrames, c.total) << c.id;
        EXPECT_EQ(s->impactFrame, c.impact) << c.id;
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
