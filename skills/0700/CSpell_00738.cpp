// Readies the caster's whole side for a harder next attack, and from the second level heals
// them a little: a backdrop and a band of light glow under turning wheels while motes rise.
#include "Kit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kMotes = {100, 499};

// From the second level the spell also heals, more with every level.
void HealFromLevelTwo(CSpell& s)
{
    s.magicCoef = 4 - 4 * s.level;
    s.power = s.level > 1 ? 100 : 0;
    s.RaisePowerByLevel();
}

void RaiseNextAttack(CSpell& s)
{
    s.effects[22].amount += 2 * s.level + 14;
    s.effects[22].aux = 1;
    s.effects[22].chance = 10000;
}

void RaiseNextAttacksByLevel(CSpell& s)
{
    s.effects[22] = {s.level, 10, 10000};
}

}  // namespace

CSpell_00738::CSpell_00738(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle,
                   {.entries = RaiseNextAttack, .foeEntries = RaiseNextAttacksByLevel, .ownLevelRule = HealFromLevelTwo});
}

int CSpell_00738::Animate(int f)
{
    if (!BeginFrame(f, 88, 40)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(4, "img1/Spell/102.png");
        LoadSpellImage(5, "img1/Spell/110.png");
        LoadSpellImage(6, "img1/Spell/146.png");
        LoadSpellImage(7, "img1/Spell/145.png");
        LoadSpellSound(0, "bgm1/SE/Spell/00537.wav");
    }
    const int ty = GetTargetScreenY();
    const int glow = f >= 80 ? 1535 - 16 * f : 8 * f;
    AddSprite(glow, 400, 800, 0.04 * f + 2, 3.1415922, 5);
    const double band = 0.02 * f + 2;
    SetBlend(kBlendAdd, glow);
    DrawStretched(400, ty, band, band / 3, 3.1415922, 6);
    SetBlend(kBlendAdd, 255);
    DrawTransformed(400, ty, 0.9, 0.3, Degrees(4 * f), 7);
    DrawTransformed(400, ty, 1.5, 0.5, Degrees(3 * f), 7);
    ResetBlend();
    if (f <= 49) {
        for (int n = 0; n < 2; n++) {
            int32_t* p = SpawnParticle(kMotes);
            if (!p) break;
            p[1] = GetRand(600) * 1000 + 100000;
            p[2] = (ty + GetRand(80) - 70) * 1000;
            RollDriftingMote(p, Rand(1600, 5400), Rand(1000, 1500));
        }
    }
    UpdateDriftingMotes(*this, kMotes, 4, 104);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
