// Test seams of the frame loop: headless tests run WinMain for a number of frames and look
// at or change the game's state between frames. The game itself never sets them.
#pragma once

class CGameSystem;

struct WinMainTestHooks {
    // Leave the loop after this many frames, as if the window had been closed (0: no limit).
    int frameLimit = 0;
    // Runs once after start-up, before the first frame.
    void (*afterStartUp)(CGameSystem& system) = nullptr;
    // Runs each frame after the input is read, just before the scene; frames count from 1.
    void (*beforeScene)(CGameSystem& system, int frame) = nullptr;
    // Runs each frame once the frame is drawn, just before the screen effect is laid over it
    // (whether the effect is on or not): the frame as the scenes drew it.
    void (*beforeEffect)(CGameSystem& system) = nullptr;
    // Runs each frame after the message pump; returning false leaves the loop.
    bool (*afterFrame)(CGameSystem& system, int frame) = nullptr;
};

// The hooks stay set until replaced; pass {} to clear them.
void WinMain_SetTestHooks(const WinMainTestHooks& hooks);

// The hooks of a run class: its static AfterStartUp and AfterFrame, and its BeforeScene where it
// has one, leaving the loop after frameLimit frames.
template <typename Run>
WinMainTestHooks HooksOf(int frameLimit)
{
    WinMainTestHooks hooks;
    hooks.frameLimit = frameLimit;
    hooks.afterStartUp = Run::AfterStartUp;
    if constexpr (requires { Run::BeforeScene; }) hooks.beforeScene = Run::BeforeScene;
    if constexpr (requires { Run::BeforeEffect; }) hooks.beforeEffect = Run::BeforeEffect;
    hooks.afterFrame = Run::AfterFrame;
    return hooks;
}
