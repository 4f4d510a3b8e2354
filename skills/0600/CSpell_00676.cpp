// A stance of the caster alone: attack, defence, magic and mind rise high at the price of
// poison, paralysis and heaviness, streaks rising round it through four spinning rings.
#include <initializer_list>

#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

// The ailments' chances turn negative from level 20, so they never land there; the catalogue
// stops at 5.
void StanceAtAPrice(CSpell& s)
{
    for (int entry : {10, 11, 12, 13}) {
        s.effects[entry].amount = 50 + 5 * (s.level - 1);
        s.effects[entry].chance += 10000;
    }
    const int chance = 128 - 7 * (s.level - 1);
    s.effects[0].amount = 16000;
    s.effects[0].chance += chance;
    s.effects[1].amount = 8000;
    s.effects[1].chance += chance;
    s.effects[2].amount = 1600;
    s.effects[2].chance += chance;
}

// An enemy takes the raises without the price.
void NoPrice(CSpell& s)
{
    for (int entry : {0, 1, 2}) {
        s.effects[entry].amount = 0;
        s.effects[entry].chance = 0;
    }
}

}  // namespace

CSpell_00676::CSpell_00676(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = StanceAtAPrice, .foeEntries = NoPrice});
}

int CSpell_00676::Animate(int f)
{
    if (!BeginFrame(f, 50, 20)) return kAnimateDone;
    DarkenScreen(f, 128);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/086.png", "img2/Spell/347.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00511.wav");
    }
    RunRisingStreaks(*this, f, 1.5707961);
    DrawSpinningRingStack(*this, f, 20, 0.6, 0.2, 1);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
