// One music track at a time by BgmId, and sound effects at the effect volume.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "core/CGameSystem.h"
#include "core/ContentNames.h"
#include "tests/core/CoreTestSupport.h"

using coretest::Call;
using coretest::Names;

namespace {

// A short silent WAV under a game path: the kit tells the format by content, so it stands in
// for a music file of any name.
void WriteSilence(const std::string& dir, const char* gamePath)
{
    std::filesystem::path target = std::filesystem::path(dir) / gamePath;
    std::filesystem::create_directories(target.parent_path());
    // 4410 mono 16-bit samples at 44100 Hz give 8820 data bytes, a tenth of a second.
    const uint32_t dataBytes = 4410 * 2;
    std::vector<uint8_t> wav;
    // WAV fields are little-endian, so each value is written low byte first.
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) wav.push_back(static_cast<uint8_t>(v >> (8 * i))); };
    auto put16 = [&](uint16_t v) { for (int i = 0; i < 2; ++i) wav.push_back(static_cast<uint8_t>(v >> (8 * i))); };
    auto tag = [&](const char* t) { wav.insert(wav.end(), t, t + 4); };
    tag("RIFF"); put32(36 + dataBytes); tag("WAVE");
    // The byte rate of 88200 is 44100 × 2, and the block align of 2 is one 16-bit channel.
    tag("fmt "); put32(16); put16(1); put16(1); put32(44100); put32(88200); put16(2); put16(16);
    tag("data"); put32(dataBytes);
    wav.insert(wav.end(), dataBytes, 0);
    FILE* f = fopen(target.string().c_str(), "wb");
    // ASSERT_NE works in a void function: on failure it returns before fwrite is reached.
    ASSERT_NE(f, nullptr);
    fwrite(wav.data(), 1, wav.size(), f);
    fclose(f);
}

class Music : public ::testing::Test {
protected:
    void SetUp() override
    {
        KitTest_Reset();
        system = std::make_unique<CGameSystem>();
        // A file is written at every track path, so any track's load finds data whatever its name
        // or format.
        for (const ContentNames::BgmFile& track : ContentNames::kBgmFiles) WriteSilence(dir.path(), track.path);
    }
    void TearDown() override
    {
        KitTest_SetRecording(false);
        system.reset();
        KitTest_Reset();
    }

    std::vector<std::string> Play(int id)
    {
        // The log is cleared and recording wraps only PlayBgm, so each Play returns that call's
        // lines alone.
        KitTest_ClearLog();
        KitTest_SetRecording(true);
        system->PlayBgm(id);
        KitTest_SetRecording(false);
        return KitTest_TakeLog();
    }

    coretest::ScopedGameDir dir;
    std::unique_ptr<CGameSystem> system;
};

// The kit logs a load with the handle it gave.
std::string Load(const char* path, int handle)
{
    // Mirrors the kit's log line for a load, including the handle it returned after "=".
    return std::string("LoadSoundMem(\"") + path + "\", 3, -1)=" + std::to_string(handle);
}

using LogLines = std::vector<std::string>;

TEST_F(Music, ATrackWithALoopStartLoadsSetsTheLoopTheVolumeAndLoops)
{
    system->bgmVolume = 40;
    // No track is playing yet, so the stop and the delete are made on handle 0.
    LogLines log = Play(250);
    int h = system->bgmHandle;
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[0], Call("StopSoundMem", {0}));
    EXPECT_EQ(log[1], Call("DeleteSoundMem", {0, 0}));
    EXPECT_GT(h, 0);
    EXPECT_EQ(log[2], Load("bgm1/bgm/250_DeepEvent.ogg", h));
    // Track 250 gets a loop start before the volume is set and play begins.
    EXPECT_EQ(log[3], Call("SetLoopPosSoundMem", {673527, h}));
    EXPECT_EQ(log[4], Call("ChangeVolumeSoundMem", {40, h}));
    EXPECT_EQ(log[5], Call("PlaySoundMem", {h, 3, 1}));
    EXPECT_EQ(system->currentBgm, 250);

    log = Play(251);
    int h2 = system->bgmHandle;
    // Changing tracks stops and deletes the old handle before the new one is loaded.
    EXPECT_EQ(log, (LogLines{Call("StopSoundMem", {h}), Call("DeleteSoundMem", {h, 0}),
                          Load("bgm2/bgm/251_Sorrow.ogg", h2), Call("SetLoopPosSoundMem", {80347, h2}),
                          Call("ChangeVolumeSoundMem", {40, h2}), Call("PlaySoundMem", {h2, 3, 1})}));
}

TEST_F(Music, AskingForThePlayingTrackAgainMakesNoCall)
{
    Play(10);
    system->bgmVolume = 99;
    // Replaying the current id makes no call at all, so even the changed volume is not applied.
    EXPECT_TRUE(Play(10).empty());
    EXPECT_EQ(system->currentBgm, 10);
}

TEST_F(Music, OrdinaryTracksLoopWithoutALoopStartAndTheDefeatPlaysOnce)
{
    struct Case {
        int id;
        int playType;
    };
    // Ids 1, 100, 130 and 280 play with type 3 and no loop start, while 290 plays with type 1.
    const Case cases[] = {{1, 3}, {100, 3}, {130, 3}, {280, 3}, {290, 1}};
    for (const Case& c : cases) {
        LogLines log = Play(c.id);
        EXPECT_EQ(Names(log), (LogLines{"StopSoundMem", "DeleteSoundMem", "LoadSoundMem", "ChangeVolumeSoundMem",
                                     "PlaySoundMem"}))
            << c.id;
        // Asserted first, so log.back() is never called on an empty log.
        ASSERT_FALSE(log.empty()) << c.id;
        EXPECT_EQ(log.back(), Call("PlaySoundMem", {system->bgmHandle, c.playType, 1})) << c.id;
    }
}

TEST_F(Music, SilenceAndUnknownIdsStopAndReleaseTheTrack)
{
    Play(1);
    int h = system->bgmHandle;
    LogLines log = Play(0);
    // Id 0 loads nothing: it stops and deletes the old handle, then sets the volume and plays on
    // handle 0.
    EXPECT_EQ(log, (LogLines{Call("StopSoundMem", {h}), Call("DeleteSoundMem", {h, 0}), Call("ChangeVolumeSoundMem", {32, 0}),
                          Call("PlaySoundMem", {0, 3, 1})}));
    EXPECT_EQ(system->bgmHandle, 0);
    EXPECT_EQ(system->currentBgm, 0);
    // currentBgm is already 0, so a second silence makes no call.
    EXPECT_TRUE(Play(0).empty());

    Play(1);
    log = Play(5);
    EXPECT_EQ(Names(log), (LogLines{"StopSoundMem", "DeleteSoundMem", "ChangeVolumeSoundMem", "PlaySoundMem"}));
    EXPECT_EQ(system->bgmHandle, 0);
    // Id 5 also loads nothing and leaves the handle at 0, yet it is still recorded as the current
    // track.
    EXPECT_EQ(system->currentBgm, 5);
}

TEST_F(Music, SoundEffectsPlayOnceAtTheEffectVolume)
{
    system->seVolume = 77;
    KitTest_SetRecording(true);
    system->PlaySe(system->seDecide);
    system->PlaySe(system->ItemUseSound);
    KitTest_SetRecording(false);
    int h = system->seDecide;
    // Each effect logs a volume call at seVolume, then a single play with type 1. The second
    // effect's expected handle is 0.
    EXPECT_EQ(KitTest_TakeLog(), (LogLines{Call("ChangeVolumeSoundMem", {77, h}), Call("PlaySoundMem", {h, 1, 1}),
                                       Call("ChangeVolumeSoundMem", {77, 0}), Call("PlaySoundMem", {0, 1, 1})}));
}

}  // namespace
