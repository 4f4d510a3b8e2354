// The soft-focus and glow post-effect laid over every finished frame while the screen effect
// is on.
#pragma once

class CGameSystem;

// The four off-screens of the pass, made once at start-up and kept for the whole run.
struct GlowScreens {
    int glowScreen = 0;   // 800 x 600: the frame copy, levelled and blurred, then the bright pass
    int glowScreen8 = 0;  // 100 x 75
    int glowScreen4 = 0;  // 200 x 150
    int glowScreen2 = 0;  // 400 x 300
};

// Makes the four off-screens (800 x 600, 100 x 75, 200 x 150, 400 x 300, no alpha).
GlowScreens MakeGlowScreens();

// Runs the pass on the back screen with the system object's blur and glow strengths.
void GlowPass(const CGameSystem& system, const GlowScreens& screens);
