// Flattened circles turn across the middle, orbs sweep along them, feathers rise and a light
// swells from below: every ally's defence and mind rise.
#include <algorithm>
#include <cmath>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20143::CSpell_20143(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20143::Animate(int f)
{
    static constexpr ParticleGroup kOrbs = {0, 99};  // 3 angle in degrees, 4 size (hundredths)
    static constexpr ParticleGroup kFeathers = {100, 499};
    if (!BeginFrame(f, 120, 90)) return kAnimateDone;
    const int ty = GetTargetScreenY();
    // Both flattened circles turn 3 degrees a frame, in opposite directions.
    const double turn = Degrees(3 * f);
    DarkenScreen(f, 128);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/131.png", "img1/Spell/008.png", "img1/Spell/007.png", "img1/Spell/005.png",
                         "img1/Spell/001.png", "img1/Spell/009.png", "img1/Spell/167.png", "img1/Spell/043.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00503.wav");
    }
    auto upTo200 = [&](int amount) { return system ? system->Min(amount, 200) : std::min(amount, 200); };
    if (f <= 99) {
        // From f = 80 the amount is 680 - 6f: 200 at f = 80, falling to 86 at f = 99.
        SetBlend(kBlendAdd, f < 80 ? upTo200(10 * f) : 680 - 6 * f);
        DrawTransformed(400, ty, 1.7, 1.7 / 3, turn, 0);
        DrawTransformed(400, ty - 25, 1.9, 1.9 / 3, -turn, 0);

        SetBlend(kBlendAlpha, f < 80 ? upTo200(10 * f) : 600 - 5 * f);
        // The orange tint is reset to white straight after, so later draws are not tinted.
        SetDrawBright(255, 96, 0);
        DrawTransformed(400, ty, 2.5, 2.5 / 3, turn, 1);
        SetDrawBright(255, 255, 255);

        if (f <= 12 && f % 4 == 0) {
            if (int32_t* orb = SpawnParticle(kOrbs)) {
                // k is the record's index in the group, so the starting angle spreads the orbs by
                // 90 degrees according to the records SpawnParticle returns.
                const int k = static_cast<int>((orb - ScratchRecord(kOrbs, 0)) / kOrbs.width);
                orb[3] = 90 * k;
                orb[4] = 75;
            }
        }
        // The orbs sweep along the ellipse, slow down and stop at age 30.
        for (SkillParticle p : Live(kOrbs)) {
            const double a = Degrees(p[3]);
            // The orbs run on an ellipse 220 px wide and 73 px high, around the middle at the
            // target's height.
            const int x = static_cast<int>(400 + 220 * std::cos(a));
            const int y = static_cast<int>(ty + 220 * std::sin(a) / 3);
            const double size = p[4] / 100.0;
            SetDrawBright(255, 180, 0);
            SetBlend(kBlendAdd, f < 80 ? 200 : 760 - 7 * f);
            DrawTransformed(x, y, size, size / 3, Degrees(4 * p[0]), 2);
            DrawTransformed(x, y, p[4] / 30.0, p[4] / 90.0, 0, 3);
            SetDrawBright(255, 255, 255);
            p[0]++;
            // With integer division the step is 841 / 30 = 28 degrees at age 1 and 7 at age 15. It
            // is already 0 from age 25, since 25 / 30 = 0.
            if (p[0] < 30) p[3] += (30 - p[0]) * (30 - p[0]) / 30;
        }

        const MoteBirth feathers = {kFeathers, 40, 99, 2, Rand(0, 800), Rand(-100, 200), Rand(2400, 2400),
                                    Rand(1000, 1500)};
        SpawnMotes(*this, f, feathers, 0, ty);
        StepMotes(*this, kFeathers, 7, 104);

        // From frame 40 the light climbs 1 px a frame above the target, while the glow at y = 800
        // grows 0.12 a frame.
        if (f >= 40) {
            SetBlend(kBlendAlpha, 5 * (f - 40));
            DrawRotated(400, ty - 60 - f, 0.6, turn, 4);
            DrawRotated(400, ty - 60 - f, 1.0, 0, 5);
            SetBlend(kBlendAdd, 12 * (f - 40));
            DrawRotated(400, 800, 3 + 0.12 * (f - 40), 0, 6);
        }
        ResetBlend();
    }
    FlashScreen(f, 85, 99, 10 * (f - 85));
    // The second flash starts at 300 on f = 100 and drops 15 a frame, to 15 at f = 119.
    FlashScreen(f, 100, 119, 300 - 15 * (f - 100));
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
