// Hold counters and auto-repeat of the eight inputs, and the frame clocks.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "core/CGameSystem.h"

namespace {

// Unlike the glow fixture, this one sets no draw mode and makes no screens: input and timers need
// only the kit and the system.
class FrameServices : public ::testing::Test {
protected:
    void SetUp() override
    {
        KitTest_Reset();
        system = std::make_unique<CGameSystem>();
    }
    void TearDown() override
    {
        system.reset();
        KitTest_Reset();
    }

    // One frame of input: the pump takes the next scripted state, then the eight reads.
    void InputFrame()
    {
        ProcessMessage();
        system->UpdateInput();
    }

    std::unique_ptr<CGameSystem> system;
};

// Frames (1-based) on which the kind reads as pressed while the script runs.
std::vector<int> PressedFrames(CGameSystem& system, const std::vector<int>& script, int kind)
{
    // The script is queued once, and the loop runs one frame per entry. The result is compared
    // with 1 exactly, so a pressed kind must read as 1, not merely as nonzero.
    KitTest_QueueJoypad(script);
    std::vector<int> frames;
    for (int frame = 1; frame <= static_cast<int>(script.size()); ++frame) {
        ProcessMessage();
        system.UpdateInput();
        if (system.IsInputPressed(kind) == 1) frames.push_back(frame);
    }
    return frames;
}

std::vector<int> Held(int bits, int frames, int thenReleased = 0)
{
    // For example, Held(PAD_INPUT_DOWN, 29, 10) yields 39 entries: 29 with the down bit set, then
    // 10 zeros.
    std::vector<int> script(frames, bits);
    script.insert(script.end(), thenReleased, 0);
    return script;
}

TEST_F(FrameServices, NothingIsPressedRightAfterConstruction)
{
    EXPECT_EQ(system->sceneState, 0);
    EXPECT_EQ(system->yesNoCursor, 1);
    EXPECT_EQ(system->currentBgm, 0);
    EXPECT_EQ(system->bgmVolume, 32);
    EXPECT_EQ(system->seVolume, 16);
    EXPECT_EQ(system->blurStrength, 80);
    EXPECT_EQ(system->glowStrength, 10);
    EXPECT_EQ(system->screenEffect, 1);
    EXPECT_EQ(system->textSpeed, 1);
    // Kinds 0 to 9 all read 0 before the first UpdateInput.
    for (int kind = 0; kind <= 9; ++kind) EXPECT_EQ(system->IsInputPressed(kind), 0) << kind;
}

TEST_F(FrameServices, AutoRepeatOfAHeldInput)
{
    struct Case {
        const char* what;
        std::vector<int> script;
        int kind;
        std::vector<int> pressedOn;
    };
    // A held input reads as pressed on its first frame, again on frame 32, and then every 4
    // frames: 32, 36, 40, 44, 48 over 50 frames. Released at frame 29, down never reaches the
    // repeat. Left is released on frame 32 and held again from 33, so 33 counts as a fresh first
    // frame. Button 3 is checked here against kind 5 only.
    const Case cases[] = {
        {"decide held 50 frames", Held(PAD_INPUT_1, 50), 5, {1, 32, 36, 40, 44, 48}},
        {"up held 40 frames", Held(PAD_INPUT_UP, 40), 1, {1, 32, 36, 40}},
        {"down held 29 frames, released", Held(PAD_INPUT_DOWN, 29, 10), 2, {1}},
        {"left held 31, released 1, held 3", [] {
             std::vector<int> s = Held(PAD_INPUT_LEFT, 31, 1);
             s.insert(s.end(), 3, PAD_INPUT_LEFT);
             return s;
         }(),
         3, {1, 33}},
        {"right", Held(PAD_INPUT_RIGHT, 2), 4, {1}},
        {"cancel", Held(PAD_INPUT_2, 1), 6, {1}},
        {"button 4", Held(PAD_INPUT_4, 1), 7, {1}},
        {"button 5", Held(PAD_INPUT_5, 1), 8, {1}},
        {"button 3 drives no kind", Held(PAD_INPUT_3, 1), 5, {}},
    };
    for (const Case& c : cases) {
        KitTest_Reset();
        // A fresh kit and system per case keep one case's hold counts out of the next.
        system = std::make_unique<CGameSystem>();
        EXPECT_EQ(PressedFrames(*system, c.script, c.kind), c.pressedOn) << c.what;
    }
}

TEST_F(FrameServices, KindsOutsideOneToEightAreNeverPressed)
{
    // 0x1FF sets the nine low bits, so every button is down on this one frame.
    KitTest_SetJoypad(0x1FF);
    InputFrame();
    for (int kind = 1; kind <= 8; ++kind) EXPECT_EQ(system->IsInputPressed(kind), 1) << kind;
    const int outside[] = {0, 9, -1, 100};
    // Kinds 1 to 8 are the only ones that read pressed; 0, 9, negative numbers and large numbers
    // always give 0.
    for (int kind : outside) EXPECT_EQ(system->IsInputPressed(kind), 0) << kind;
}

TEST_F(FrameServices, EachButtonCountsOnItsOwn)
{
    // Decide is held from frame 1, up joins on frame 5: up's repeat comes four frames later.
    std::vector<int> script(40, PAD_INPUT_1);
    // Index 4 is frame 5, so up's repeat lands 31 frames later, on frame 36, while decide's lands
    // on 32.
    for (int f = 4; f < 40; ++f) script[f] |= PAD_INPUT_UP;
    KitTest_QueueJoypad(script);
    std::vector<int> decide;
    std::vector<int> up;
    for (int frame = 1; frame <= 40; ++frame) {
        InputFrame();
        if (system->IsInputPressed(INPUT_DECIDE)) decide.push_back(frame);
        if (system->IsInputPressed(INPUT_UP)) up.push_back(frame);
    }
    EXPECT_EQ(decide, (std::vector<int>{1, 32, 36, 40}));
    EXPECT_EQ(up, (std::vector<int>{5, 36, 40}));
    // holdCount is indexed by button, not by kind: up was held from frame 5 to frame 40, which is
    // 36 frames.
    EXPECT_EQ(system->holdCount[0], 40);  // button 1
    EXPECT_EQ(system->holdCount[4], 36);  // up
    EXPECT_EQ(system->holdCount[6], 0);   // right
}

TEST_F(FrameServices, PlayTimeGrowsOncePerSixtyFrames)
{
    // Only playFrame rolls over at 60; sceneTimer counts every call, so it reads 60.
    for (int i = 0; i < 59; ++i) system->UpdateTimers();
    EXPECT_EQ(system->playTime, 0);
    EXPECT_EQ(system->playFrame, 59);
    system->UpdateTimers();
    EXPECT_EQ(system->playTime, 1);
    EXPECT_EQ(system->playFrame, 0);
    EXPECT_EQ(system->sceneTimer, 60);
}

TEST_F(FrameServices, ShakeDrawsFourNumbersPerFrame)
{
    struct Case {
        int amplitude;
        std::vector<int> rands;  // amplitude, sign, amplitude, sign
        int x;
        int y;
    };
    // A sign of 1 negates the amplitude drawn: {1, 1, 0, 0} gives x −1 and y 0. Amplitude 0 draws
    // no numbers and sets both offsets to 0.
    const Case cases[] = {
        {1, {1, 1, 0, 0}, -1, 0},
        {1, {1, 0, 1, 1}, 1, -1},
        {5, {3, 0, 5, 1}, 3, -5},
        {0, {}, 0, 0},
    };
    for (const Case& c : cases) {
        system->shakeAmplitude = c.amplitude;
        // Starting from 7 shows that the offsets are overwritten each frame, even with 0.
        system->shakeX = 7;
        system->shakeY = 7;
        KitTest_QueueRand(c.rands);
        KitTest_SetRecording(true);
        system->UpdateTimers();
        std::vector<std::string> log = KitTest_TakeLog();
        KitTest_SetRecording(false);
        EXPECT_EQ(system->shakeX, c.x) << c.amplitude;
        EXPECT_EQ(system->shakeY, c.y) << c.amplitude;
        // An empty queue and a log as long as the queue together show that exactly the queued
        // numbers were drawn, one logged call each.
        EXPECT_EQ(KitTest_PendingRand(), 0);
        EXPECT_EQ(log.size(), c.rands.size());
    }
}

TEST_F(FrameServices, FirstFrameTakesAFrameRateSampleOfOne)
{
    // The kit's clock counts from boot, so it is past 1000 ms when the game starts.
    system->UpdateFps();
    // The first call yields a sample of one frame and restarts the count. The second call only
    // counts, so the sample stays 1.
    EXPECT_EQ(system->measuredFps, 1);
    EXPECT_EQ(system->fpsFrameCount, 0);
    system->UpdateFps();
    EXPECT_EQ(system->measuredFps, 1);
    EXPECT_EQ(system->fpsFrameCount, 1);
}

}  // namespace
