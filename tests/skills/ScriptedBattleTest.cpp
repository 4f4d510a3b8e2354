// A party member attacks, concentrates and escapes through the battle's own loop, with the
// strike's pictures on disk; a frame of the strike is kept as a picture of the build.
#include <filesystem>
#include <functional>

#include "Kit.h"
#include "tests/battle/BattleLoopFixture.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/party/PartyTestSupport.h"

namespace {

class ScriptedBattle : public BattleLoopFixture {
public:
    CUnit* member = nullptr;
    CUnit* foe = nullptr;
    int executionFrames = 0;

    void SetUp() override
    {
        BattleLoopFixture::SetUp();
        member = Put(0, 1);
        member->stats[StatAttack] = 300;
        member->stats[StatAccuracy] = 100;
        member->mp = 20;
        member->mpRegen = 6;
        foe = Put(13, 101);
        foe->stats[StatMaxHp] = 100000;
        foe->hp = 100000;
        battle->phase = 1;
    }

    // Queues one action of the member and runs frames until the battle leaves the execution
    // phase; calls `atFrame` with each execution frame's number after it is drawn.
    void Act(int skill, int target, const std::function<void(int)>& atFrame = nullptr)
    {
        battle->QueueAction(skill, 0, target, 1);
        bool executing = false;
        for (int guard = 0; guard < 400; guard++) {
            ClsDrawScreen();
            Frame();
            if (battle->phase == 3) {
                executing = true;
                executionFrames = sys->sceneTimer;
                if (atFrame) atFrame(sys->sceneTimer);
            } else if (executing) {
                return;
            }
        }
        FAIL() << "the action " << skill << " never ended";
    }
};

TEST_F(ScriptedBattle, AttackConcentrateAndEscape)
{
    coretest::ScopedGameDir dir;
    dir.WritePicture("img1/Spell/005.png", 48, 48, 0xFFFFD080u);
    dir.WritePicture("img1/Spell/009.png", 96, 96, 0xFF3060FFu);
    dir.WritePicture("img1/Spell/053.png", 12, 12, 0xFFFFFFFFu);
    KitTest_SeedRand(99);

    uint32_t atTarget = 0;
    Act(10000, 13, [&](int f) {
        if (f != 22) return;
        atTarget = KitTest_GetPixel(DX_SCREEN_BACK, 400, 380);
        ASSERT_EQ(KitTest_SavePng(DX_SCREEN_BACK, (dir.startDir() + "/skills_attack_strike.png").c_str()), 0);
    });
    // The glow at the target shows in the frame: more blue than the darkened black around it.
    EXPECT_GT(atTarget & 0xFF, 0x20u);
    EXPECT_LT(foe->hp, 100000);
    EXPECT_EQ(battle->gauges[0], 7000);
    EXPECT_EQ(battle->phase, 4);

    for (int guard = 0; guard < 10 && battle->phase != 1; guard++) Frame();
    ASSERT_EQ(battle->phase, 1);
    Act(10060, 0);
    EXPECT_EQ(member->mp, 20 + 12);
    EXPECT_EQ(battle->gauges[0], 5000);

    for (int guard = 0; guard < 10 && battle->phase != 1; guard++) Frame();
    ASSERT_EQ(battle->phase, 1);
    Act(10070, 0);
    EXPECT_EQ(battle->phase, 30);
    // Frame 59 was the last to leave the execution phase standing; frame 60's draw ended it.
    EXPECT_EQ(executionFrames, 59);
    EXPECT_EQ(sys->sceneTimer, 0);
}

// The same strike with the placeholder pictures the generator makes: the frame is kept for a
// person to judge, and the glow must still read as light over the dark stage.
TEST_F(ScriptedBattle, StrikeFrameWithThePlaceholderPictures)
{
    const std::string content = partytest::GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    // Settled before the game folder below becomes the working folder, which is removed after.
    const std::string shots = partytest::ScreenshotDir();
    coretest::ScopedGameDir dir;
    for (const char* picture : {"img1/Spell/005.png", "img1/Spell/009.png", "img1/Spell/053.png"}) {
        std::filesystem::create_directories(std::filesystem::path(picture).parent_path());
        std::filesystem::copy_file(content + "/" + picture, picture);
    }
    KitTest_SeedRand(99);
    uint32_t atTarget = 0;
    Act(10000, 13, [&](int f) {
        if (f != 22) return;
        atTarget = KitTest_GetPixel(DX_SCREEN_BACK, 400, 380);
        const std::string shot = shots + "/skills_attack_strike_placeholders.png";
        ASSERT_EQ(KitTest_SavePng(DX_SCREEN_BACK, shot.c_str()), 0);
    });
    const int brightness = int(((atTarget >> 16) & 0xFF) + ((atTarget >> 8) & 0xFF) + (atTarget & 0xFF));
    EXPECT_GT(brightness, 3 * 0x40) << "no light where the strike lands";
    EXPECT_LT(foe->hp, 100000);
}

}  // namespace
