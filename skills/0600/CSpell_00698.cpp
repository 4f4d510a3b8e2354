// A stance of the caster alone: defence and mind rise far at the price of paralysis and
// heaviness, under a halo, a haze and petals spreading along the diagonals.
#include <initializer_list>

#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr ParticleGroup kHaze = {300, 399};    // 3, 4 velocity, 5 scale (hundredths), 6 its step, 7 amount, 8 angle, 9 additive
constexpr ParticleGroup kHazeAtOnce = {300, 329};
constexpr int kFirstAdditiveHaze = 324;
constexpr ParticleGroup kPetals = {100, 199};  // 5 scale (hundredths), 6 amount, 7 picture, 8 angle (degrees)

// The ailments' chances reach 0 at level 17; the catalogue stops at 5.
void StanceAtAPrice(CSpell& s)
{
    for (int entry : {11, 13}) {
        s.effects[entry].amount += 10 * s.level + 90;
        s.effects[entry].chance = 10000;
    }
    s.effects[1].amount += 8000;
    s.effects[1].chance = 136 - 8 * s.level;
    s.effects[2].amount += 16000;
    s.effects[2].chance = 136 - 8 * s.level;
}

void RunHaze(CSpell& s, int f, int tx, int ty)
{
    if (f == 10) {
        while (int32_t* p = s.SpawnParticle(kHazeAtOnce)) {
            const int record = static_cast<int>(p - s.scratch) / kHaze.width;
            p[1] = (tx + 30 - GetRand(60)) * 100;
            p[2] = (ty - GetRand(40)) * 100;
            p[3] = GetRand(800) - 400;
            p[4] = 200 - GetRand(500);
            p[5] = GetRand(36) + 12;
            p[6] = GetRand(1);
            p[7] = GetRand(128) + 128;
            p[8] = GetRand(359);
            p[9] = record >= kFirstAdditiveHaze ? 1 : 0;
        }
    }
    for (SkillParticle p : s.Live(kHaze)) {
        if (p[9] == 0) {
            s.SetBlend(kBlendAlpha, p[7]);
        } else {
            s.SetBlend(kBlendAdd, p[7] * 2 / 3);
        }
        s.DrawSteady(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[8]), 2);
        p[0]++;
        p[1] += p[3];
        p[2] += p[4];
        p[5] += p[6];
        p[7] -= 6;
    }
    s.ResetBlend();
}

// Each petal lands on one of the two diagonals through the caster, farther out every frame.
int DiagonalOffset(int centre, int d)
{
    return GetRand(1) == 1 ? centre + d + 20 - GetRand(40) : centre - d + 20 - GetRand(40);
}

void RunPetals(CSpell& s, int f, int tx, int ty)
{
    if (InFrames(f, 10, 35)) {
        const int d = 5 * (f - 10);
        for (int n = 0; n < 3; n++) {
            int32_t* p = s.SpawnParticle(kPetals);
            if (!p) break;
            p[1] = DiagonalOffset(tx, d) * 100;
            p[2] = DiagonalOffset(ty, d) * 100;
            p[5] = GetRand(40) + 85 - 2 * f;
            p[6] = GetRand(100) + 150;
            p[7] = GetRand(1) + 3;
            p[8] = GetRand(359);
        }
    }
    for (SkillParticle p : s.Live(kPetals)) {
        s.SetBlend(kBlendAdd, p[6]);
        s.DrawSteady(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[8]), p[7]);
        p[0]++;
        p[6] -= 15;
    }
    s.ResetBlend();
}

}  // namespace

CSpell_00698::CSpell_00698(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = StanceAtAPrice});
}

int CSpell_00698::Animate(int f)
{
    if (!BeginFrame(f, 60, 20)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/295.png", "img1/Spell/253.png", "img1/Spell/259.png", "img1/Spell/300.png",
                         "img1/Spell/301.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00698.wav");
    }
    AddSprite(400 - 6 * f, tx, ty, 3 + 0.03 * f, 0, 1);
    RunHaze(*this, f, tx, ty);
    RunPetals(*this, f, tx, ty);
    AddSprite(400 - 6 * f, tx, ty, 1 + 0.02 * f, 0, 0);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
