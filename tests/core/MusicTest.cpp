// One music track at a time by BgmId, and sound effects at the effect volume.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "core/CGameSystem.h"
#include "tests/core/CoreTestSupport.h"

using coretest::Call;
using coretest::Names;

namespace {

class Music : public ::testing::Test {
protected:
    void SetUp() override
    {
        KitTest_Reset();
        system = std::make_unique<CGameSystem>();
    }
    void TearDown() override
    {
        KitTest_SetRecording(false);
        system.reset();
        KitTest_Reset();
    }

    std::vector<std::string> Play(int id)
    {
        KitTest_ClearLog();
        KitTest_SetRecording(true);
        system->PlayBgm(id);
        KitTest_SetRecording(false);
        return KitTest_TakeLog();
    }

    std::unique_ptr<CGameSystem> system;
};

using Lines = std::vector<std::string>;

TEST_F(Music, ATrackWithALoopStartLoadsSetsTheLoopTheVolumeAndLoops)
{
    system->bgmVolume = 40;
    Lines log = Play(250);
    int h = system->bgmHandle;
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[0], Call("StopSoundMem", {0}));
    EXPECT_EQ(log[1], Call("DeleteSoundMem", {0, 0}));
    EXPECT_EQ(log[2], "LoadSoundMem(\"bgm1/bgm/250_DeepEvent.ogg\", 3, -1)");
    EXPECT_EQ(log[3], Call("SetLoopPosSoundMem", {673527, h}));
    EXPECT_EQ(log[4], Call("ChangeVolumeSoundMem", {40, h}));
    EXPECT_EQ(log[5], Call("PlaySoundMem", {h, 3, 1}));
    EXPECT_EQ(system->currentBgm, 250);

    log = Play(251);
    int h2 = system->bgmHandle;
    EXPECT_EQ(log, (Lines{Call("StopSoundMem", {h}), Call("DeleteSoundMem", {h, 0}),
                          "LoadSoundMem(\"bgm2/bgm/251_Sorrow.ogg\", 3, -1)", Call("SetLoopPosSoundMem", {80347, h2}),
                          Call("ChangeVolumeSoundMem", {40, h2}), Call("PlaySoundMem", {h2, 3, 1})}));
}

TEST_F(Music, AskingForThePlayingTrackAgainMakesNoCall)
{
    Play(10);
    system->bgmVolume = 99;
    EXPECT_TRUE(Play(10).empty());
    EXPECT_EQ(system->currentBgm, 10);
}

TEST_F(Music, OrdinaryTracksLoopWithoutALoopStartAndTheDefeatPlaysOnce)
{
    struct Case {
        int id;
        int playType;
    };
    const Case cases[] = {{1, 3}, {100, 3}, {130, 3}, {280, 3}, {290, 1}};
    for (const Case& c : cases) {
        Lines log = Play(c.id);
        EXPECT_EQ(Names(log), (Lines{"StopSoundMem", "DeleteSoundMem", "LoadSoundMem", "ChangeVolumeSoundMem",
                                     "PlaySoundMem"}))
            << c.id;
        EXPECT_EQ(log.back(), Call("PlaySoundMem", {system->bgmHandle, c.playType, 1})) << c.id;
    }
}

TEST_F(Music, SilenceAndUnknownIdsStopAndReleaseTheTrack)
{
    Play(1);
    int h = system->bgmHandle;
    Lines log = Play(0);
    EXPECT_EQ(log, (Lines{Call("StopSoundMem", {h}), Call("DeleteSoundMem", {h, 0}), Call("ChangeVolumeSoundMem", {32, 0}),
                          Call("PlaySoundMem", {0, 3, 1})}));
    EXPECT_EQ(system->bgmHandle, 0);
    EXPECT_EQ(system->currentBgm, 0);
    EXPECT_TRUE(Play(0).empty());

    Play(1);
    log = Play(5);
    EXPECT_EQ(Names(log), (Lines{"StopSoundMem", "DeleteSoundMem", "ChangeVolumeSoundMem", "PlaySoundMem"}));
    EXPECT_EQ(system->bgmHandle, 0);
    EXPECT_EQ(system->currentBgm, 5);
}

TEST_F(Music, SoundEffectsPlayOnceAtTheEffectVolume)
{
    system->seVolume = 77;
    KitTest_SetRecording(true);
    system->PlaySe(system->seDecide);
    system->PlaySe(system->spareSounds[0]);
    KitTest_SetRecording(false);
    int h = system->seDecide;
    EXPECT_EQ(KitTest_TakeLog(), (Lines{Call("ChangeVolumeSoundMem", {77, h}), Call("PlaySoundMem", {h, 1, 1}),
                                       Call("ChangeVolumeSoundMem", {77, 0}), Call("PlaySoundMem", {0, 1, 1})}));
}

}  // namespace
