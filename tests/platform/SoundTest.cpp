// Sound: loading, the mixer's output on real decoded samples, loop points, the play limit,
// volume, stale handles and the log. The mixer is run by hand, frame by frame.
#include <gtest/gtest.h>

#include <time.h>

#include <cmath>
#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "SoundFiles.h"
#include "TextSoundTest.h"

namespace {

constexpr int kRate = 44100;

// Mixes frames and returns the left channel.
std::vector<int> MixLeft(int frames)
{
    std::vector<int16_t> out(size_t(frames) * 2, 12345);
    KitTest_MixAudio(out.data(), frames);
    std::vector<int> left(static_cast<size_t>(frames));
    for (int i = 0; i < frames; i++) left[size_t(i)] = out[size_t(i) * 2];
    return left;
}

// Mono 16-bit ramp: sample k is 16 (k + 1), so every frame can be told apart.
std::vector<int> Ramp(int frames)
{
    std::vector<int> s(static_cast<size_t>(frames));
    for (int k = 0; k < frames; k++) s[size_t(k)] = 16 * (k + 1);
    return s;
}

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        KitTest_Reset();
        KitTest_HoldAudio(true);
    }
    void TearDown() override
    {
        KitTest_Reset();
        KitTest_HoldAudio(false);
    }
    int LoadRamp(int frames)
    {
        return LoadSoundMem(files.WriteWav("ramp.wav", kRate, 1, 16, Ramp(frames)).c_str());
    }
    int LoadConstant(int value, int frames = 1000)
    {
        return LoadSoundMem(
            files.WriteWav("level" + std::to_string(value) + ".wav", kRate, 1, 16, std::vector<int>(size_t(frames), value))
                .c_str());
    }

    SoundFolder files;
};

TEST_F(SoundTest, MissingOrUndecodableFileGivesMinusOne)
{
    std::string noData = "RIFF";
    noData += std::string("\x04\x00\x00\x00", 4) + "WAVE";
    std::string twelveBit = "RIFF" + std::string("\x24\x00\x00\x00", 4) + "WAVEfmt " + std::string("\x10\0\0\0\x01\0\x01\0", 8) +
                            std::string("\x44\xAC\0\0\x88\x58\x01\0\x02\0\x0C\0", 12) + "data" + std::string(4, '\0');
    const std::string paths[] = {
        files.Path("absent.wav"),
        files.WriteBytes("empty.wav", ""),
        files.WriteBytes("text.wav", "not a sound at all"),
        files.WriteBytes("nodata.wav", noData),
        files.WriteBytes("twelve.wav", twelveBit),
        files.WriteBytes("broken.ogg", "OggS" + std::string(200, '\x11')),
    };
    for (const std::string& p : paths) EXPECT_EQ(LoadSoundMem(p.c_str()), -1) << p;
    EXPECT_EQ(LoadSoundMem(nullptr), -1);
}

TEST_F(SoundTest, ASoundThatIsThereButDamagedIsNamedOnceOnStandardError)
{
    const std::string text = files.WriteBytes("text.wav", "not a sound at all");
    const std::string ogg = files.WriteBytes("broken.ogg", "OggS" + std::string(200, '\x11'));
    const std::string good = files.WriteWav("good.wav", kRate, 1, 16, {1, 2, 3});
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadSoundMem(text.c_str()), -1);
    EXPECT_EQ(LoadSoundMem(text.c_str()), -1);
    EXPECT_EQ(LoadSoundMem(ogg.c_str()), -1);
    EXPECT_EQ(LoadSoundMem(files.Path("absent.wav").c_str()), -1);  // missing: nothing to say
    EXPECT_GT(LoadSoundMem(good.c_str()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "duskhollow: " + text + ": damaged or unreadable\nduskhollow: " + ogg + ": damaged or unreadable\n");
}

// Exact output samples of each WAV layout, played once at full volume.
TEST_F(SoundTest, WavLayoutsDecodeToExactSamples)
{
    struct Case {
        const char* name;
        int rate, channels, bits;
        std::vector<int> samples;  // as stored in the file
        std::vector<int> left, right;  // the first mixed frames
    };
    const Case cases[] = {
        {"m16.wav", kRate, 1, 16, {1000, -2000, 32767}, {1000, -2000, 32767}, {1000, -2000, 32767}},
        {"s16.wav", kRate, 2, 16, {100, -100, 200, -200}, {100, 200}, {-100, -200}},
        {"m8.wav", kRate, 1, 8, {128, 255, 0}, {0, 127 * 256, -32768}, {0, 127 * 256, -32768}},
        // Half the mixing rate: every second frame lies halfway between two source frames.
        {"half.wav", kRate / 2, 1, 16, {1000, 3000, -1000}, {1000, 2000, 3000, 1000, -1000}, {1000, 2000, 3000, 1000, -1000}},
    };
    for (const Case& c : cases) {
        int h = LoadSoundMem(files.WriteWav(c.name, c.rate, c.channels, c.bits, c.samples).c_str());
        ASSERT_GT(h, 0) << c.name;
        PlaySoundMem(h, DX_PLAYTYPE_BACK);
        const int frames = int(c.left.size());
        std::vector<int16_t> out(size_t(frames) * 2);
        KitTest_MixAudio(out.data(), frames);
        for (int i = 0; i < frames; i++) {
            EXPECT_EQ(out[size_t(i) * 2], c.left[size_t(i)]) << c.name << " frame " << i;
            EXPECT_EQ(out[size_t(i) * 2 + 1], c.right[size_t(i)]) << c.name << " frame " << i;
        }
        StopSoundMem(h);
    }
}

TEST_F(SoundTest, PlayOnceEndsByItself)
{
    int h = LoadRamp(300);
    ASSERT_GT(h, 0);
    EXPECT_EQ(PlaySoundMem(h, DX_PLAYTYPE_BACK), 0);
    std::vector<int> first = MixLeft(299);
    EXPECT_EQ(first[298], 16 * 299);
    EXPECT_EQ(KitTest_SoundPositions(h), std::vector<int64_t>{299});
    std::vector<int> rest = MixLeft(10);
    EXPECT_EQ(rest[0], 16 * 300);
    for (int i = 1; i < 10; i++) EXPECT_EQ(rest[size_t(i)], 0) << i;
    EXPECT_TRUE(KitTest_SoundPositions(h).empty());
}

// A looping play goes on from rate x ms / 1000; a point at or past the end loops from the start.
TEST_F(SoundTest, LoopPointIsWhereALoopGoesOn)
{
    struct Case {
        int ms;
        int resumeFrame;  // source frame heard right after the last one
    };
    const Case cases[] = {{-1, 0}, {0, 0}, {10, 441}, {22, 970}, {23, 0}, {673527, 0}};
    for (const Case& c : cases) {
        int h = LoadRamp(1000);
        ASSERT_GT(h, 0);
        if (c.ms >= 0) SetLoopPosSoundMem(c.ms, h);
        PlaySoundMem(h, DX_PLAYTYPE_LOOP);
        std::vector<int> out = MixLeft(1000 + 1000 - c.resumeFrame + 1);
        EXPECT_EQ(out[999], 16 * 1000) << c.ms;
        EXPECT_EQ(out[1000], 16 * (c.resumeFrame + 1)) << c.ms;
        EXPECT_EQ(out[size_t(1000 + 999 - c.resumeFrame)], 16 * 1000) << c.ms;
        EXPECT_EQ(out[size_t(1000 + 1000 - c.resumeFrame)], 16 * (c.resumeFrame + 1)) << c.ms << " second loop";
        EXPECT_EQ(KitTest_SoundPositions(h), std::vector<int64_t>{c.resumeFrame + 1}) << c.ms;
        DeleteSoundMem(h);
    }
}

TEST_F(SoundTest, FourthPlayRestartsTheOldest)
{
    int h = LoadConstant(1000);
    ASSERT_GT(h, 0);
    for (int play = 0; play < 3; play++) {
        PlaySoundMem(h, DX_PLAYTYPE_BACK);
        MixLeft(100);
    }
    EXPECT_EQ(KitTest_SoundPositions(h), (std::vector<int64_t>{300, 200, 100}));
    EXPECT_EQ(MixLeft(1)[0], 3000);
    PlaySoundMem(h, DX_PLAYTYPE_BACK);
    EXPECT_EQ(KitTest_SoundPositions(h), (std::vector<int64_t>{201, 101, 0}));
    EXPECT_EQ(MixLeft(1)[0], 3000);  // still three plays
    // Each play still ends at its own end: the restarted one last.
    MixLeft(799);
    EXPECT_EQ(KitTest_SoundPositions(h), (std::vector<int64_t>{901, 800}));
    MixLeft(200);
    EXPECT_TRUE(KitTest_SoundPositions(h).empty());

    // A sound loaded for one play at a time restarts at once.
    int single = LoadSoundMem(files.WriteWav("one.wav", kRate, 1, 16, std::vector<int>(500, 7)).c_str(), 1);
    PlaySoundMem(single, DX_PLAYTYPE_BACK);
    MixLeft(50);
    PlaySoundMem(single, DX_PLAYTYPE_BACK);
    EXPECT_EQ(KitTest_SoundPositions(single), std::vector<int64_t>{0});
}

// Gain sqrt(volume / 255), applied to a play that is already sounding.
TEST_F(SoundTest, VolumeChangesAPlayingSoundAtOnce)
{
    struct Case {
        int volume;
        int level;  // output of a constant 20000
    };
    const Case cases[] = {{255, 20000}, {0, 0}, {128, 14170}, {64, 10020}, {32, 7085}, {16, 5010}, {300, 20000}, {-5, 0}};
    int h = LoadConstant(20000, 40000);
    ASSERT_GT(h, 0);
    PlaySoundMem(h, DX_PLAYTYPE_LOOP);
    for (const Case& c : cases) {
        ChangeVolumeSoundMem(c.volume, h);
        std::vector<int> out = MixLeft(4);
        for (int s : out) EXPECT_NEAR(s, c.level, 1) << c.volume;
    }
    // Later plays keep the volume last set.
    ChangeVolumeSoundMem(32, h);
    StopSoundMem(h);
    PlaySoundMem(h, DX_PLAYTYPE_BACK);
    EXPECT_NEAR(MixLeft(1)[0], 7085, 1);
}

TEST_F(SoundTest, StopAndDeleteSilenceEveryPlay)
{
    int h = LoadConstant(500);
    PlaySoundMem(h, DX_PLAYTYPE_LOOP);
    PlaySoundMem(h, DX_PLAYTYPE_LOOP);
    EXPECT_EQ(MixLeft(1)[0], 1000);
    EXPECT_EQ(StopSoundMem(h), 0);
    EXPECT_EQ(MixLeft(1)[0], 0);
    EXPECT_TRUE(KitTest_SoundPositions(h).empty());
    PlaySoundMem(h, DX_PLAYTYPE_LOOP);
    EXPECT_EQ(DeleteSoundMem(h), 0);
    EXPECT_EQ(MixLeft(1)[0], 0);
    EXPECT_EQ(PlaySoundMem(h, DX_PLAYTYPE_LOOP), -1);
    EXPECT_EQ(MixLeft(1)[0], 0);
}

// Handle 0, -1, deleted handles and handles of other kinds do nothing.
TEST_F(SoundTest, StaleHandlesAreHarmless)
{
    int live = LoadConstant(300);
    int deleted = LoadConstant(400);
    DeleteSoundMem(deleted);
    int font = CreateFontToHandle("メイリオ", 16, 7, 3, -1, -1, 0, -1);
    int reused = LoadConstant(500);
    EXPECT_GT(reused, deleted);  // numbers are never given out again
    DeleteSoundMem(reused);
    const int handles[] = {0, -1, deleted, reused, font, 0x01000001, live + 1000};
    for (int h : handles) {
        EXPECT_EQ(PlaySoundMem(h, DX_PLAYTYPE_LOOP), -1) << h;
        EXPECT_EQ(ChangeVolumeSoundMem(100, h), -1) << h;
        EXPECT_EQ(SetLoopPosSoundMem(10, h), -1) << h;
        EXPECT_EQ(StopSoundMem(h), -1) << h;
        EXPECT_EQ(DeleteSoundMem(h), -1) << h;
        EXPECT_EQ(MixLeft(1)[0], 0) << h;
    }
    PlaySoundMem(live, DX_PLAYTYPE_BACK);
    EXPECT_EQ(MixLeft(1)[0], 300);
}

class OggTest : public SoundTest {
protected:
    // Half a second of a 441 Hz sine at 22050 Hz, mono.
    int LoadSine()
    {
        std::vector<float> s(11025);
        for (size_t i = 0; i < s.size(); i++) s[i] = 0.5f * std::sin(2.0 * M_PI * 441.0 * double(i) / 22050.0);
        std::string path = files.WriteOgg("sine.ogg", 22050, 1, s);
        return path.empty() ? -1 : LoadSoundMem(path.c_str());
    }
};

TEST_F(OggTest, OggPlaysOnceAndStopsByItself)
{
    SetCreateSoundDataType(3);
    int h = LoadSine();
    ASSERT_GT(h, 0);
    PlaySoundMem(h, DX_PLAYTYPE_BACK);
    std::vector<int> out = MixLeft(22000);
    int peak = 0;
    for (int s : out) peak = std::max(peak, std::abs(s));
    EXPECT_NEAR(peak, 16384, 1500);  // the sine's amplitude, through a lossy codec
    ASSERT_EQ(KitTest_SoundPositions(h).size(), 1u);
    EXPECT_EQ(KitTest_SoundPositions(h)[0], 11000);  // two mixed frames per source frame
    MixLeft(50);
    EXPECT_TRUE(KitTest_SoundPositions(h).empty());
    for (int s : MixLeft(10)) EXPECT_EQ(s, 0);
}

TEST_F(OggTest, OggLoopGoesOnFromTheLoopPoint)
{
    struct Case {
        int ms;
        int64_t resume;
    };
    const Case cases[] = {{100, 2205}, {0, 0}, {500, 0}, {499, 11002}};
    for (const Case& c : cases) {
        int h = LoadSine();
        ASSERT_GT(h, 0);
        SetLoopPosSoundMem(c.ms, h);
        PlaySoundMem(h, DX_PLAYTYPE_LOOP);
        MixLeft(2 * 11025 + 2 * 10);
        EXPECT_EQ(KitTest_SoundPositions(h), std::vector<int64_t>{c.resume + 10}) << c.ms;
        DeleteSoundMem(h);
    }
}

TEST_F(SoundTest, EverySoundCallIsLogged)
{
    std::string path = files.WriteWav("log.wav", kRate, 1, 16, {1, 2, 3});
    KitTest_SetRecording(true);
    SetCreateSoundDataType(3);
    int h = LoadSoundMem(path.c_str(), 3, -1);
    int missing = LoadSoundMem("nowhere/none.wav");
    SetLoopPosSoundMem(80347, h);
    ChangeVolumeSoundMem(32, h);
    PlaySoundMem(h, DX_PLAYTYPE_LOOP, 1);
    StopSoundMem(h);
    DeleteSoundMem(h, 0);
    PlaySoundMem(missing, DX_PLAYTYPE_BACK);
    const std::string hs = std::to_string(h);
    std::vector<std::string> expected = {
        "SetCreateSoundDataType(3)",
        "LoadSoundMem(\"" + path + "\", 3, -1)=" + hs,
        "LoadSoundMem(\"nowhere/none.wav\", 3, -1)=-1",
        "SetLoopPosSoundMem(80347, " + hs + ")",
        "ChangeVolumeSoundMem(32, " + hs + ")",
        "PlaySoundMem(" + hs + ", 3, 1)",
        "StopSoundMem(" + hs + ")",
        "DeleteSoundMem(" + hs + ", 0)",
        "PlaySoundMem(-1, 1, 1)",
    };
    EXPECT_EQ(KitTest_TakeLog(), expected);
}

double NowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

// Without speakers (SDL's dummy driver, or no device at all) the mix is still pulled in real
// time, so a play ends by itself after its length.
TEST(SoundDeviceTest, PlayEndsByItselfInRealTime)
{
    KitTest_Reset();
    KitTest_HoldAudio(false);
    ASSERT_EQ(DxLib_Init(), 0);
    SoundFolder files;
    int h = LoadSoundMem(files.WriteWav("tenth.wav", kRate, 1, 16, std::vector<int>(kRate / 10, 100)).c_str());
    ASSERT_GT(h, 0);
    const double start = NowMs();
    PlaySoundMem(h, DX_PLAYTYPE_BACK);
    while (!KitTest_SoundPositions(h).empty() && NowMs() - start < 5000) {
        timespec pause{0, 2000000};
        nanosleep(&pause, nullptr);
    }
    const double elapsed = NowMs() - start;
    EXPECT_TRUE(KitTest_SoundPositions(h).empty());
    EXPECT_GE(elapsed, 60.0);  // a tenth of a second, give or take a device buffer
    DxLib_End();
    KitTest_Reset();
}

}  // namespace
