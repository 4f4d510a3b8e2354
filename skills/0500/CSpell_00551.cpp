// Cold at a row of foes that may kill outright: a head of frost zigzags across the row at the
// target's height shedding a spreading trail, over a band of mist and sparks rising from below.
#include <algorithm>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kHeads = {0, 99};      // 3 speed, 4 heading, 6 swing, 7 scale
constexpr ParticleGroup kTrail = {100, 999};   // 3 speed, 4 heading, 5 scale (thousandths), 6 amount, 7, 8 the head's push

void DeathFrost(CSpell& s)
{
    s.effects[6].amount += 100;
    s.effects[6].chance += 36 + 3 * (s.level - 1);
    SetMagicByAbility400(s);
}

void FoeDeathFrost(CSpell& s)
{
    s.SetEffect(6, 100, s.effects[6].aux, s.level + 31);
}

}  // namespace

CSpell_00551::CSpell_00551(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = DeathFrost, .foeEntries = FoeDeathFrost});
}

int CSpell_00551::Animate(int f)
{
    if (!BeginFrame(f, 80, 20)) return kAnimateDone;
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(1, "img1/Spell/012.png");
        LoadSpellImage(2, "img1/Spell/137.png");
        LoadSpellImage(3, "img1/Spell/138.png");
        LoadSpellSound(0, "bgm1/SE/Spell/00551.wav");
        SpawnSparkBurst(*this, 40, 400, 600);
    }
    UpdateSparkBurst(*this, kBurstSparks, f < 70 ? std::min(f / 8 + 16, 48) : 165 - 2 * f, 3);
    SetBlend(kBlendAdd, 255 - 3 * f);
    if (system) system->DrawSprite(0, ty - 50, Image(2), 1, 0);
    ResetBlend();
    if (f == 1) {
        if (int32_t* p = SpawnParticle(kHeads)) {
            p[1] = -20000;
            p[2] = ty * 100 - 3000;
            p[3] = 4000;
            p[4] = 0;
            p[5] = 0;
            p[6] = 0;
            p[7] = 100;
        }
    }
    // The trail is drawn under the head; each piece keeps the push the head had when it left.
    UpdateDriftTrail(*this, kTrail, 1, 120);
    for (SkillParticle h : Live(kHeads)) {
        AddSprite(255, h[1] / 100, h[2] / 100, h[7] / 100.0, 0, 1);
        h[0]++;
        StepAlong(h[1], h[2], Degrees(h[4]), h[3]);
        // The head swings between 30 degrees either side of its course.
        if (h[6] == 0) {
            h[4] += 10;
            if (h[4] >= 30) h[6] = 1;
        } else {
            h[4] -= 10;
            if (h[4] <= -30) h[6] = 0;
        }
        SpawnDriftTrail(*this, kTrail, 24, h[1], h[2], h[3], h[4]);
    }
    FlashScreen(f, 0, 12, 90 - 7 * f);
    ShakeScreen(f, 0, 49, (50 - f) / 3);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
