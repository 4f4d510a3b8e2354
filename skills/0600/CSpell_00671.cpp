// Nature on every foe: sparks gather into the middle of the field, then it opens into a flower
// of petals and a swirl of motes thrown out across the screen.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

// 1, 2 centre, 3 radius, 4 angle (degrees), 5 scale, 6 decay, 7 amount, 8 life, 9 spin (degrees)
constexpr ParticleBurst kGathering = {
    {0, 99}, Fixed(400), Fixed(240),
    {Rand(20000, 20000), Rand(0, 359), Rand(100, 400), Rand(2, 8), Fixed(280), Rand(10, 25), Rand(0, 359)},
};
// 3 speed, 4 heading (tenths), 5 turn, 6 scale, 7 amount, 8 spin (degrees)
constexpr ParticleBurst kSwirl = {
    {500, 999}, RandDown(600, 400), RandDown(480, 400),
    {Rand(1200, 3600), Rand(0, 3599), RandDown(32, 64), Rand(50, 400), Rand(200, 120), Rand(0, 359), Fixed(0)},
};

void RunGathering(CSpell& s, int f)
{
    if (f <= 24) s.SpawnParticles(kGathering, 2, 0, 0);
    for (SkillParticle p : s.Live(kGathering.group)) {
        const double angle = Degrees(p[4]);
        s.AddSprite(p[7], OrbitX(p[1], p[3], angle) / 100, OrbitY(p[2], p[3], angle) / 100, p[5] / 300.0,
                    Degrees(p[9]), 0);
        p[0]++;
        p[3] = p[3] * 100 / (100 + p[6]);
        p[5] = p[5] * 100 / (100 + p[6]);
        p[7] -= 10;
        if (p[0] >= p[8]) p[0] = 0;
    }
}

void RunSwirl(CSpell& s, int f)
{
    if (InFrames(f, 30, 39)) s.SpawnParticles(kSwirl, 10, 0, 0);
    for (SkillParticle p : s.Live(kSwirl.group)) {
        s.AddSprite(p[7], p[1] / 100, p[2] / 100, p[6] / 600.0, Degrees(p[8]), 0);
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[4]), p[3]);
        // From the second frame a mote moves by its own shrinking scale.
        p[6] = p[6] * 100 / 105;
        p[3] = p[6];
        p[4] += p[5];
        p[7] -= 5;
    }
}

}  // namespace

CSpell_00671::CSpell_00671(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00671::Animate(int f)
{
    if (!BeginFrame(f, 90, 32)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(0, "img1/Spell/187.png");
        LoadSpellImage(1, "img1/Spell/271.png");
        LoadSpellImage(3, "img1/Spell/272.png");
        LoadSpellImage(4, "img1/Spell/071.png");
        LoadSpellSound(0, "bgm1/SE/Spell/00671.wav");
    }
    const int g = f - 30;
    if (InFrames(f, 30, 89)) {
        SetBlend(kBlendAdd, 640 - 8 * f);
        for (int k = 0; k < 6; k++) DrawStretched(400, 280, 4.0, 5.0 - 0.06 * g, Degrees(30 * k), 3);
        ResetBlend();
        SetBlend(kBlendAdd, 560 - 8 * f);
        DrawRotated(400, 280, 1 + g, 0, 4);
        DrawRotated(400, 280, 5.0 + 0.06 * g, 0, 4);
        ResetBlend();
    }
    if (f <= 29) {
        AddSprite(10 * f, 400, 280, 0.5 + 0.04 * f, 0, 1);
        AddSprite(10 * f, 400, 280, 1 + 0.08 * f, 0, 1);
    }
    RunGathering(*this, f);
    RunSwirl(*this, f);
    FlashScreen(f, 30, 44, 360 - 8 * f);
    ShakeScreen(f, 30, 54, 55 - f);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
