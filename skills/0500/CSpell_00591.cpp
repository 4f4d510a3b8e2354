// Nature over the whole foe side, poisoning and paralysing: a disc opens in the middle of the
// field, a ring of moths spreads its wings, sparks scatter and a swirl of dust circles it.
#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kMoths = {0, 99};       // 3 heading (degrees)
constexpr ParticleGroup kWings = {100, 499};    // 3 direction (tenths), 4 reach, 5, 6 scales (thousandths)
constexpr ParticleGroup kSparks = {500, 999};   // as UpdateScaleSparks
constexpr ParticleGroup kSwirl = {1000, 1199, 20};
// Swirl words: 3 orbit radius, 4 its angle (degrees), 5 arm length, 6 its angle, 7 scale
// (thousandths), 8 drawn angle, 9 its turn, 11 the orbit's turn, 12 the arm's turn, 13 the arm's
// divisor, 14 odd or even.

void PoisonAndParalyse(CSpell& s)
{
    const int chance = 4 * s.level + 60;
    s.effects[0].amount += 15000;
    s.effects[0].chance = chance;
    s.effects[1].amount += 5000;
    s.effects[1].chance = chance;
}

}  // namespace

CSpell_00591::CSpell_00591(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = PoisonAndParalyse});
}

int CSpell_00591::Animate(int f)
{
    if (!BeginFrame(f, 120, 78)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/075.png", "img1/Spell/155.png", "img1/Spell/053.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00591.wav");
        scratch[99999] = 100;
        scratch[99998] = 0;
    }
    DrawTurningDisc(*this, f, 1320, 1);
    if (f <= 40 && f % 2 == 0) {
        if (int32_t* p = SpawnParticle(kMoths)) {
            p[1] = OrbitX(40000, 16000, Degrees(9 * f));
            p[2] = OrbitY(28000, 16000, Degrees(9 * f));
            p[3] = 9 * f + 270;
        }
    }
    // Each moth opens six wings on the frames after it lands.
    for (SkillParticle p : Live(kMoths)) {
        AddSprite(f <= 99 ? 100 : 600 - 5 * f, p[1] / 100, p[2] / 100, 0.8, 0, 0);
        p[0]++;
        if (p[0] >= 8) continue;
        if (int32_t* w = SpawnParticle(kWings)) {
            w[1] = p[1];
            w[2] = p[2];
            w[3] = 10 * p[3] + 150 * p[0];
            w[4] = 0;
            w[5] = 100;
            w[6] = 320;
        }
    }
    for (SkillParticle p : Live(kWings)) {
        const double angle = TenthDegrees(p[3]);
        SetBlend(kBlendAdd, 255);
        DrawStretched(OrbitX(p[1], p[4], angle) / 100, OrbitY(p[2], p[4], angle) / 100, p[5] / 1000.0, p[6] / 1000.0,
                      angle, 0);
        ResetBlend();
        p[0]++;
        p[3] += 3;
        p[4] = (p[4] + 120) * 110 / 100;
        p[5] = p[5] * 112 / 100;
        p[6] = p[6] * 100 / 104;
        if (p[6] < 5) p[0] = 0;
    }
    if (f >= 1 && f <= 79) SpawnFieldSparks(*this, kSparks, f);
    UpdateScaleSparks(*this, kSparks, {.slot = 0});
    if (f <= 29) {
        if (int32_t* p = SpawnParticle(kSwirl)) {
            const int r = int(p - scratch) / kSwirl.width;
            p[1] = 40000;
            p[2] = 28000;
            p[3] = GetRand(4000) + 10000;
            p[4] = 6 * r;
            p[5] = GetRand(16000) + 32000;
            p[6] = GetRand(359);
            p[7] = GetRand(1000) + 700;
            p[8] = GetRand(359);
            p[9] = -3 - GetRand(4);
            p[11] = -3 - GetRand(5);
            p[12] = 6 - GetRand(12);
            p[13] = GetRand(4) + 98;
            p[14] = r % 2;
        }
    }
    // Every dust mote circles a flattened orbit at the end of an arm that swings round it.
    for (SkillParticle p : Live(kSwirl)) {
        const double orbit = Degrees(p[4]);
        const int qx = OrbitX(p[1], p[3], orbit);
        const int qy = OrbitYFlat(p[2], p[3], orbit);
        const double arm = Degrees(p[6]);
        const int x = OrbitX(qx, p[5], arm) / 100;
        const int y = OrbitY(qy, p[5], arm) / 100;
        const int a = p[0];
        SetBlend(kBlendAdd, 255 - 5 * a);
        DrawRotated(x, y, p[7] / 1000.0, Degrees(p[8]), 2);
        SetBlend(kBlendAdd, 10 * a - 255);
        DrawRotated(x, y, p[7] / 1000.0, Degrees(p[8]), 0);
        SetBlend(kBlendNone, 0);
        p[0]++;
        p[4] += p[11];
        p[5] = p[5] * 100 / p[13];
        if (p[14] == 1 || p[0] > 50) p[7] = p[7] * 100 / 106;
        p[6] += p[12];
        p[8] += p[9];
    }
    FlashScreen(f, 20, 59, 240 - 4 * f);
    ShakeScreen(f, 20, 99, (100 - f) / 6);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
