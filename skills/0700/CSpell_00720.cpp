// A wind strike on one foe: a comet streaks down on the target from far up the field and bursts
// into sparks and flares under a ring. The caster comes away quicker.
#include <algorithm>
#include <cmath>

#include "Kit.h"
#include "party/CUnit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kFlares = {100, 199};  // whole pixels
constexpr ParticleGroup kSparks = {200, 499};

constexpr ShardLook kSparkLook = {.blend = kBlendAdd, .slot = 5, .slowDen = 110, .fade = 15};
constexpr CutMotion kFlareMotion = {.slot = 0, .fade = 14, .unit = 1};

// The comet comes in along 24 degrees.
constexpr double kCometAngle = 0.41887896;

}  // namespace

CSpell_00720::CSpell_00720(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

// A second raise for a felled target cannot be seen here: the battle clears the down flags just
// before this runs and sets them only after the damage lands.
void CSpell_00720::OnImpact()
{
    CUnit* caster = Actor();
    if (!caster) return;
    int32_t& agility = caster->status[14].value;
    agility = std::min(agility + level + 11, 100);
}

int CSpell_00720::Animate(int f)
{
    if (!BeginFrame(f, 60, 20)) return kAnimateDone;
    DarkenScreen(f, 160);
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    int32_t& cometX = scratch[99998];
    int32_t& cometY = scratch[99999];
    if (f == 1) {
        LoadSpellImage(0, "img1/Spell/073.png");
        LoadSpellImage(3, "img1/Spell/280.png");
        LoadSpellImage(4, "img1/Spell/009.png");
        LoadSpellImage(5, "img1/Spell/185.png");
        LoadSpellImage(6, "img1/Spell/005.png");
        LoadSpellSound(0, "bgm1/SE/Spell/00720.wav");
        // 800 pixels back from the target along the comet's line, 40 pixels above it.
        cometX = static_cast<int32_t>(tx * 100 - std::cos(kCometAngle) * 80000);
        cometY = static_cast<int32_t>(ty * 100 - 4000 - std::sin(kCometAngle) * 80000);
    }
    if (f == 18) SpawnShards(*this, kSparks, 80, tx * 100, ty * 100, Rand(500, 2500), Rand(5, 50), 30);
    UpdateShards(*this, kSparks, kSparkLook);
    if (InFrames(f, 10, 49)) {
        SetBlend(kBlendAdd, 320 - 6 * f);
        for (int n = 0; n < 4; n++) DrawRotated(tx, ty - 40, 0.005 * f + 0.4, 0, 4);
        ResetBlend();
    }
    if (f == 14) {
        for (int n = 0; n < 30; n++) {
            int32_t* p = SpawnParticle(kFlares);
            if (!p) break;
            p[1] = tx;
            p[2] = ty - 40;
            p[3] = GetRand(500) + 60;
            p[4] = GetRand(10) + 2;
            p[5] = GetRand(1200) + 300;
            p[6] = -GetRand(30) - 20;
            p[7] = GetRand(120) - 45;
            p[8] = GetRand(200) + 400;
        }
    }
    UpdateCuts(*this, kFlares, kFlareMotion);
    if (InFrames(f, 10, 29)) {
        SetBlend(kBlendAdd, 255);
        DrawStretched(cometX / 100, cometY / 100, 1.6, 1.0, kCometAngle, 3);
        ResetBlend();
        cometX = static_cast<int32_t>(cometX + std::cos(kCometAngle) * 12000);
        cometY = static_cast<int32_t>(cometY + std::sin(kCometAngle) * 12000);
    }
    if (f >= 10) {
        const double ring = 0.03 * (f - 10) + 3.2;
        SetBlend(kBlendAdd, 500 - 10 * f);
        DrawStretched(tx - 40, ty - 70, ring, ring / 3, -1.15191714, 6);
        ResetBlend();
    }
    FlashScreen(f, 10, 25, 260 - 10 * f);
    ShakeScreen(f, 10, 34, 2 * (35 - f));
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
