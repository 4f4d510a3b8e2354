// A sure quickening of one ally: motes rise round it through four turning rings.
#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kMotes = {0, 99};  // 3, 4 speed, 5 x-scale, 6 y-scale (hundredths), 7 amount, 8 stretch

void RaiseAgility(CSpell& s)
{
    // The amount is the spell's own whatever the abilities gave; the chance keeps their share.
    s.effects[14].amount = 3 * s.level + 37;
    s.effects[14].chance += 10000;
}

}  // namespace

CSpell_00587::CSpell_00587(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = RaiseAgility});
}

int CSpell_00587::Animate(int f)
{
    if (!BeginFrame(f, 50, 20)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 128);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/034.png", "img1/Spell/035.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00587.wav");
    }
    if (f <= 29) {
        const ParticleBurst motes = {
            kMotes, RandDown(tx + 50, 100), RandDown(ty + 50, 100),
            {Fixed(0), RandDown(-600, 600), Rand(10, 80), Rand(2, 8), Rand(128, 128), Rand(0, 3), Fixed(0)},
        };
        SpawnParticles(motes, 3, 0, 0);
    }
    // Nothing here returns the blend to normal: every draw sets its own.
    for (SkillParticle p : Live(kMotes)) {
        SetBlend(kBlendAdd, p[7]);
        DrawTransformed(p[1] / 100, p[2] / 100, p[5] / 100.0, p[6] / 100.0, 0, 0);
        p[0]++;
        p[1] += p[3];
        p[2] += p[4];
        p[6] += p[8] + 1;
        p[7] -= 10;
    }
    DrawRisingRings(*this, f, tx, ty, 20, 0.6, 0.2, 1);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
