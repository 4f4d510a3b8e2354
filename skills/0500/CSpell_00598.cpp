// A sure rise of the caster's attack, defence, magic, mind and agility: motes large and small
// float up round it.
#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kLargeMotes = {0, 199};
constexpr ParticleGroup kSmallMotes = {200, 399};

void RaiseFiveStats(CSpell& s)
{
    for (int entry = 10; entry <= 14; entry++) {
        s.effects[entry].amount = 2 * s.level + 28;
        s.effects[entry].chance += 10000;
    }
}

}  // namespace

CSpell_00598::CSpell_00598(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = RaiseFiveStats});
}

int CSpell_00598::Animate(int f)
{
    if (!BeginFrame(f, 70, 30)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/016.png", "img1/Spell/101.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00658.wav");
    }
    if (f <= 39) SpawnTargetMotes(*this, kLargeMotes, 1000, 1500);
    UpdateRisingMotes(*this, kLargeMotes, 102, 1);
    if (f <= 39) SpawnTargetMotes(*this, kSmallMotes, 300, 500);
    UpdateRisingMotes(*this, kSmallMotes, 102, 0);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
