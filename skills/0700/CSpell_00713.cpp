// Magic over the whole foe side at a heavy price: a ring gathers at the middle of the field, a
// beam and a swelling glow break out of it and bursts and ring sparks fly. It shares its name
// with the great spell of the first block and leaves the caster's gauge empty.
#include "Kit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kRingSparks = {500, 599};  // whole pixels; 3 width (hundredths), 4 angle (tenths),
                                                    // 5 its step, 6 amount, 7 its step
constexpr ParticleGroup kBursts = {1000, 1199};    // whole pixels; 3 size (hundredths), 4, 5 width and height
                                                    // (percent), 6 amount, 7 its step, 8 size step, 9 angle

// The glow swells faster every frame and would pass 32 bits late in the effect; held at ten
// thousand times its picture it fills the screen all the same.
constexpr int64_t kGlowBound = 100000000;

}  // namespace

CSpell_00713::CSpell_00713(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.caption = CSpell::CatalogueName(507)});
}

int CSpell_00713::Animate(int f)
{
    if (!BeginFrame(f, 160, 90)) return kAnimateDone;
    DarkenScreen(f, 190);
    int32_t& glow = scratch[99999];
    if (f == 1) {
        glow = 100;
        LoadSpellImage(0, "img2/Spell/377.png");
        LoadSpellImage(1, "img1/Spell/240.png");
        LoadSpellImage(2, "img1/Spell/229.png");
        LoadSpellImage(3, "img2/Spell/378.png");
        LoadSpellImage(4, "img1/Spell/312.png");
        LoadSpellSound(0, "bgm2/SE/Spell/00507.wav");
    }
    if (f <= 49) AddSprite(300 - 6 * f, 400, 280, 15 - 0.4 * f, Degrees(f) * 3, 0);
    if (f >= 30) {
        SetBlend(kBlendAdd, 1500 - 10 * f);
        DrawStretched(400, 280, 2.0, 0.02 * (f - 40) + 0.2, 0, 1);
        DrawRotated(400, 280, glow / 10000.0, 0, 2);
        ResetBlend();
        glow = HoldGrowth(int64_t((f - 30) / 4 + 100) * glow / 100, kGlowBound);
        if (f >= 70) glow = HoldGrowth(glow + int64_t((f - 70) / 2) * glow / 100, kGlowBound);
    }
    if (InFrames(f, 31, 99)) {
        for (int n = 0; n < 2; n++) {
            int32_t* p = SpawnParticle(kRingSparks);
            if (!p) break;
            p[1] = 400;
            p[2] = 280;
            p[3] = (f - 30) * 5 + 32;
            p[4] = GetRand(3599);
            p[5] = 8 - GetRand(16);
            p[6] = 3 * f + 96;
            p[7] = -12 - GetRand(6);
        }
    }
    for (SkillParticle p : Live(kRingSparks)) {
        SetBlend(kBlendAdd, p[6]);
        DrawStretched(p[1], p[2], p[3] / 100.0, 2.0, TenthDegrees(p[4]), 4);
        ResetBlend();
        p[0]++;
        p[3] = p[3] * 100 / 104;
        p[4] += p[5];
        p[6] += p[7];
        if (p[6] <= 0) p[0] = 0;
    }
    if (InFrames(f, 30, 99)) {
        if (int32_t* p = SpawnParticle(kBursts)) {
            p[1] = 400;
            p[2] = 280;
            p[3] = 0;
            p[4] = GetRand(90) + 10;
            p[5] = GetRand(90) + 10;
            p[6] = 5 * f + GetRand(64);
            p[7] = -10 - GetRand(5);
            p[8] = GetRand(8) + f - 22;
            p[9] = GetRand(359);
        }
    }
    for (SkillParticle p : Live(kBursts)) {
        SetBlend(kBlendAdd, p[6]);
        const double size = p[3] / 100.0;
        DrawStretched(p[1], p[2], size * p[4] / 100.0, size * p[5] / 100.0, Degrees(p[9]), 3);
        p[0]++;
        p[6] += p[7];
        p[3] += p[8];
        if (p[3] >= 600) p[0] = 0;
    }
    FlashScreen(f, 30, 39, 100 - 10 * (f - 30));
    if (InFrames(f, 30, 99)) {
        SetShake((f - 30) / 5);
    } else {
        ShakeScreen(f, 100, 119, 120 - f);
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
