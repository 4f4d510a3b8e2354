// Nature over the whole foe side: seven rings open one after another in the middle of the
// field while sparks circle in on it from a wide orbit.
#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kRings = {500, 599};  // screen pixels; 3 scale, 4 angle (tenths), 5 turn, 6 amount

void SpawnRing(CSpell& s)
{
    int32_t* p = s.SpawnParticle(kRings);
    if (!p) return;
    const int k = static_cast<int>(p - s.scratch) / 10 - kRings.first;
    p[1] = 400;
    p[2] = 280;
    p[3] = 240 - 18 * k;
    p[4] = GetRand(359);
    p[5] = 12 + 4 * k;
    p[6] = 160 - 20 * k;
}

}  // namespace

CSpell_00546::CSpell_00546(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00546::Animate(int f)
{
    if (!BeginFrame(f, 120, 90)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/129.png", "img1/Spell/131.png", "img1/Spell/131.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00546.wav");
    }
    if (f <= 50 && f % 8 == 0) SpawnRing(*this);
    for (SkillParticle p : Live(kRings)) {
        AddSprite(p[6], p[1], p[2], p[3] / 100.0, TenthDegrees(p[4]), 2);
        p[0]++;
        p[4] += p[5];
        if (p[0] >= 60) p[6] -= 5;
    }
    if (f <= 49) SpawnOrbitSpark(*this, 40000, 28000, 400, 800);
    UpdateOrbitSparks(*this, f);
    FlashScreen(f, 50, 79, 4 * f - 240);
    FlashScreen(f, 80, 89, 200 - 20 * (f - 80));
    ShakeScreen(f, 0, 79, (80 - f) / 6);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
