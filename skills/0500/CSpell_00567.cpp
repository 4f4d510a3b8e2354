// Nether over the whole foe side bringing fear: a column of motes rises in a double ring while
// unseen seeds scatter round the target and burst into streaks and sparks of two colours.
#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kSeeds = {1000, 1099};    // 3 picture set
constexpr ParticleGroup kStreaks = {1100, 1999};  // 3 x-scale, 4 growth, 5 y-scale, 6 change, 7 angle, 8 amount, 9 set
constexpr ParticleGroup kSparks = {2000, 2999};   // 3 heading, 4 speed, 5 scale, 6 angle, 7 amount, 8 set

void Fear(CSpell& s)
{
    s.AddEffect(4, 9000, 0, 5 * s.level + 95);
}

// An enemy's fear comes on top of the party's.
void FoeFear(CSpell& s)
{
    s.AddEffect(4, 25000, 0, 115);
}

void SpawnSeed(CSpell& s, int f, int tx, int ty)
{
    int32_t* p = s.SpawnParticle(kSeeds);
    if (!p) return;
    p[1] = (tx + 2 * f + 80 - GetRand(4 * f + 160)) * 100;
    p[2] = (ty + 2 * f + 50 - GetRand(4 * f + 160)) * 100;
    p[3] = (static_cast<int>(p - s.scratch) / 10) % 2;
}

void BurstSeed(CSpell& s, int f, SkillParticle seed)
{
    for (int n = 0; n < 30; n++) {
        int32_t* p = s.SpawnParticle(kStreaks);
        if (!p) break;
        p[1] = seed[1];
        p[2] = seed[2];
        p[3] = f + 25 + GetRand(6 * f + 300);
        p[4] = 2 + GetRand(10);
        p[5] = 300 + GetRand(1200);
        p[6] = -60 - GetRand(30);
        p[7] = GetRand(359);
        p[8] = 400 + GetRand(200);
        p[9] = seed[3];
    }
    for (int n = 0; n < 12; n++) {
        int32_t* p = s.SpawnParticle(kSparks);
        if (!p) break;
        p[1] = seed[1];
        p[2] = seed[2];
        p[3] = GetRand(359);
        p[4] = 2000 + GetRand(4000);
        p[5] = 5 + GetRand(50);
        p[6] = GetRand(359);
        p[7] = 300 + GetRand(200);
        p[8] = seed[3];
    }
}

}  // namespace

CSpell_00567::CSpell_00567(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = Fear, .foeEntries = FoeFear});
}

int CSpell_00567::Animate(int f)
{
    if (!BeginFrame(f, 90, 50)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/139.png", "img1/Spell/025.png"});
        LoadSpellImage(10, "img1/Spell/149.png");
        LoadSpellImage(11, "img1/Spell/090.png");
        LoadSpellImage(20, "img1/Spell/148.png");
        LoadSpellImage(21, "img1/Spell/061.png");
        LoadSpellSound(0, "bgm1/SE/Spell/00567.wav");
    }
    DrawDoubleRing(*this, f, {tx, ty, 0, 10, 1.6});
    RunMoteColumn(*this, f, tx * 100, ty * 100 - 1000);
    if (f <= 49 && f % 4 == 0) SpawnSeed(*this, f, tx, ty);
    // The seeds only set their blend; ten frames after landing they burst.
    for (SkillParticle p : Live(kSeeds)) {
        SetBlend(kBlendAdd, 120 - 10 * (p[0] - 10));
        ResetBlend();
        if (p[0] == 10) BurstSeed(*this, f, p);
        p[0]++;
    }
    for (SkillParticle p : Live(kSparks)) {
        SetBlend(kBlendAdd, p[7]);
        DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[6]), 11 + 10 * p[8]);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[4] = p[4] * 100 / 120;
        p[7] -= 15;
    }
    for (SkillParticle p : Live(kStreaks)) {
        SetBlend(kBlendAdd, p[8]);
        DrawStretched(p[1] / 100, p[2] / 100, p[3] / 1000.0, p[5] / 1000.0, Degrees(p[7]), 10 + 10 * p[9]);
        ResetBlend();
        p[0]++;
        p[3] += p[4];
        p[5] += p[6];
        p[8] -= 14;
        if (p[5] < 0 || p[8] < 0) p[0] = 0;
    }
    FlashScreen(f, 10, 29, 128 - 6 * (f - 10));
    if (f <= 59) {
        ShakeScreen(f, 10, 59, 10);
    } else {
        ShakeScreen(f, 60, 69, 70 - f);
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
