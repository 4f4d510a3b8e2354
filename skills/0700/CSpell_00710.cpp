// Nature on one foe: four petals close in on the target from all sides, trailing light and
// sparks, and break into shards. The caster's gauge is left higher than after most spells.
#include <cmath>

#include "Kit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kPetals = {0, 99};       // 3 distance, 4 its step, 5 direction (degrees), 6 scale
                                                  // (two-thousandths), 7 its step
constexpr ParticleGroup kTrails = {100, 999};    // 3 scale (two-thousandths)
constexpr ParticleGroup kSparks = {1000, 1999};  // 3 direction, 4 speed, 5 scale, 6 its step, 7 angle, 8 amount,
                                                  // 9 turn
constexpr ParticleGroup kShards = {2000, 2199};

constexpr ShardLook kShardLook = {.blend = kBlendAlpha, .slot = 2, .slowDen = 110, .fade = 9};

// The petal has just moved to (x, y); it leaves a trail there and four sparks round it.
void ShedFromPetal(CSpell& s, int x, int y, SkillParticle petal)
{
    if (int32_t* t = s.SpawnParticle(kTrails)) {
        t[1] = x;
        t[2] = y;
        t[3] = 2 * petal[6];
    }
    for (int n = 0; n < 4; n++) {
        int32_t* p = s.SpawnParticle(kSparks);
        if (!p) return;
        p[1] = x + GetRand(40) - 20;
        p[2] = y + GetRand(40) - 20;
        p[3] = GetRand(359);
        p[4] = GetRand(1000) + 1000;
        p[5] = 91 - 5 * petal[0];
        p[6] = GetRand(8) + 2;
        p[7] = GetRand(359);
        p[8] = GetRand(150) + 100;
        p[9] = 4 - GetRand(8);
    }
}

}  // namespace

CSpell_00710::CSpell_00710(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

// No step here sets the blend back: each draw sets its own.
int CSpell_00710::Animate(int f)
{
    if (!BeginFrame(f, 78, 36)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/271.png", "img1/Spell/070.png", "img1/Spell/067.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00710.wav");
    }
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    if (f <= 15 && f % 5 == 0) {
        if (int32_t* p = SpawnParticle(kPetals)) {
            const int record = static_cast<int>((p - scratch) / 10);
            p[1] = (tx + 40 - GetRand(80)) * 100;
            p[2] = (ty + 10 - GetRand(80)) * 100;
            p[3] = GetRand(60000) + 30000;
            p[4] = p[3] / 16;
            p[5] = 90 * record + GetRand(60);
            p[6] = p[3] / 33 + 3000;
            p[7] = p[6] / 20;
        }
    }
    // A petal keeps its spawn point and closes in on it.
    for (SkillParticle p : Live(kPetals)) {
        const int px = p[1] + static_cast<int>(std::cos(Degrees(p[5])) * p[3]);
        const int py = p[2] + static_cast<int>(std::sin(Degrees(p[5])) * p[3]);
        SetBlend(kBlendAlpha, 255);
        DrawRotated(px / 100, py / 100, p[6] / 2000.0, 0, 0);
        DrawRotated(px / 100, py / 100, p[6] / 2000.0, 0, 0);
        p[0]++;
        p[3] -= p[4];
        p[6] -= p[7];
        ShedFromPetal(*this, px, py, p);
        if (p[0] == 17) p[0] = 0;
    }
    for (SkillParticle p : Live(kTrails)) {
        SetBlend(kBlendAdd, 40 - 2 * p[0]);
        DrawRotated(p[1] / 100, p[2] / 100, p[3] / 2000.0, 0, 1);
        p[0]++;
    }
    for (SkillParticle p : Live(kSparks)) {
        SetBlend(kBlendAdd, p[8]);
        DrawSteady(p[1] / 100, p[2] / 100, p[5] / 1000.0, Degrees(p[7]), 1);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[5] += p[6];
        p[8] -= 10;
        p[3] += p[9];
        p[4] = p[4] * 100 / 110;
    }
    if (InFrames(f, 20, 33)) {
        SpawnShards(*this, kShards, 8, tx * 100, ty * 100, Rand(500, 2500), Rand(5, 70), 30);
    }
    UpdateShards(*this, kShards, kShardLook);
    FlashScreen(f, 20, 31, 120 - 6 * (f - 20));
    FlashScreen(f, 32, 51, 120 - 6 * (f - 32));
    if (InFrames(f, 20, 31)) {
        SetShake(32 - f + 6);
    } else {
        ShakeScreen(f, 32, 47, 48 - f + 3);
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
