// Raises one ally's attack and magic, at the risk of paralysing it: glints and streaks rise
// round it through four spinning rings.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

// A paralysis of 6500 - 500 L turns into a cure from level 14; the catalogue stops at 5.
void RaiseAttackAndMagic(CSpell& s)
{
    s.AddEffect(10, 48 + 4 * s.level, 0, 0);
    s.effects[10].chance = 10000;
    s.AddEffect(12, 48 + 4 * s.level, 0, 0);
    s.effects[12].chance = 10000;
    s.effects[1].amount += 6500 - 500 * s.level;
    s.effects[1].chance = 128 - 8 * s.level;
}

void RaiseAttackAndMagicMore(CSpell& s)
{
    s.AddEffect(10, 56 + 4 * s.level, 0, 0);
    s.effects[10].chance = 10000;
    s.AddEffect(12, 56 + 4 * s.level, 0, 0);
    s.effects[12].chance = 10000;
    s.effects[1].amount += 6500 - 500 * s.level;
    s.effects[1].chance = 100;
}

}  // namespace

CSpell_00662::CSpell_00662(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = RaiseAttackAndMagic, .foeEntries = RaiseAttackAndMagicMore});
}

int CSpell_00662::Animate(int f)
{
    if (!BeginFrame(f, 50, 20)) return kAnimateDone;
    DarkenScreen(f, 128);
    if (f == 1) {
        LoadSpellImage(0, "img1/Spell/053.png");
        LoadSpellImage(1, "img1/Spell/054.png");
        LoadSpellImage(3, "img1/Spell/300.png");
        LoadSpellImage(4, "img1/Spell/301.png");
        LoadSpellSound(0, "bgm1/SE/Spell/00662.wav");
    }
    RunSteadyGlints(*this, {100, 199}, f, 3);
    RunRisingStreaks(*this, f);
    DrawSpinningRingStack(*this, f, 20, 0.6, 0.2, 1);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
