// Nether over the whole foe side that may kill outright: motes drift up through the dark, wisps
// fly from the middle of the field, and at the impact rays and a halo break out under a violet
// glow.
#include "Kit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kWisps = {0, 499};
constexpr ParticleGroup kMotes = {500, 699};  // thousandths; 3 heading (tenths), 4 speed, 5 scale, 7 turn, 8 next
                                               // turn, 9 amount
constexpr ParticleGroup kRays = {700, 799};    // 3 speed, 4 heading (degrees), 5 size
constexpr ParticleGroup kHalo = {1000, 1199};  // whole pixels; 3 size, 4, 5 x and y factors, 6 amount, 7 its
                                               // change, 8 growth, 9 angle (degrees)

void AddDeathChance(CSpell& s)
{
    s.AddEffect(6, 1000, 0, 5 * s.level + 103);
}

}  // namespace

CSpell_00708::CSpell_00708(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.lateEntries = AddDeathChance});
}

int CSpell_00708::Animate(int f)
{
    if (!BeginFrame(f, 120, 70)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/152.png", "img1/Spell/153.png", "img1/Spell/154.png", "img1/Spell/254.png",
                         "img1/Spell/164.png", "img2/Spell/318.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/00708.wav");
    }
    SetBlend(kBlendAdd, 550 - 5 * f);
    DrawStretched(400, 240, f < 10 ? 0.1 * f : 1.0, 1.0, 0, 2);
    ResetBlend();
    if (f >= 50) {
        for (int i = 0; i < 5; i++) {
            SetBlend(kBlendAdd, 800 - 8 * f);
            DrawStretched(400, 280, 4.0, 5 - 0.1 * (f - 50), Degrees(36 * i), 3);
            ResetBlend();
        }
    }
    if (f == 50) {
        for (int i = 0; i < 10; i++) {
            int32_t* p = SpawnParticle(kRays);
            if (!p) break;
            p[1] = 40000;
            p[2] = 28000;
            p[3] = 5000;
            p[4] = 36 * i;
            p[5] = 150;
        }
    }
    for (SkillParticle p : Live(kRays)) {
        SetBlend(kBlendAdd, 255);
        DrawStretched(p[1] / 100, p[2] / 100, p[5] / 100.0, p[5] / 50.0, Degrees(p[4]), 4);
        ResetBlend();
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
    }
    if (f <= 30 && f % 6 == 0) SpawnWisps(*this, kWisps, f);
    UpdateWisps(*this, kWisps, false);
    if (f <= 79) {
        for (int n = 0; n < 5; n++) {
            int32_t* p = SpawnParticle(kMotes);
            if (!p) break;
            p[1] = GetRand(800) * 1000;
            p[2] = GetRand(600) * 1000;
            p[3] = GetRand(600) + 2400;
            p[4] = GetRand(2400) + 400;
            p[5] = GetRand(1000) + 400;
            p[7] = GetRand(3599);
            p[8] = GetRand(400) - 200;
            p[9] = GetRand(200) + 255;
        }
    }
    for (SkillParticle p : Live(kMotes)) {
        AddSprite(p[9], p[1] / 1000, p[2] / 1000, p[5] / 1000.0, TenthDegrees(p[7]), p.record % 2);
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[3]), p[4]);
        p[4] = p[4] * 100 / 102;
        p[5] = p[5] * 100 / 110;
        p[7] = p[8];
        p[9] -= 5;
        if (p[5] < 32) p[0] = 0;
    }
    if (InFrames(f, 50, 88) && f % 2 == 0) {
        if (int32_t* p = SpawnParticle(kHalo)) {
            p[1] = 400;
            p[2] = 280;
            p[3] = 0;
            p[4] = GetRand(90) + 10;
            p[5] = GetRand(90) + 10;
            p[6] = GetRand(150) + 250;
            p[7] = -(GetRand(10) + 8);
            p[8] = GetRand(20) + 20;
            p[9] = GetRand(359);
        }
    }
    for (SkillParticle p : Live(kHalo)) {
        SetBlend(kBlendAdd, p[6]);
        const double size = p[3] / 100.0;
        for (int n = 0; n < 3; n++) DrawStretched(p[1], p[2], size * p[4] / 100.0, size * p[5] / 100.0, Degrees(p[9]), 5);
        p[0]++;
        p[6] += p[7];
        p[3] += p[8];
    }
    FlashScreen(f, 50, 89, 360 - 4 * f, GetColor(150, 50, 255));
    ShakeScreen(f, 50, 109, (110 - f) / 3);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
