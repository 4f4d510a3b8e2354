// The caster raises its attack, defence and mind at the cost of its agility, and acts again the
// sooner the higher the level: a glow rises from it through streaks and four spinning rings.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

void ActionValueByLevel(CSpell& s)
{
    s.actionValue = 1500 + 500 * s.level;
}

// Amounts replace what the abilities set; their chances add.
void StanceOfStrength(CSpell& s)
{
    const int amounts[][2] = {{10, 72 + 8 * s.level}, {11, 45 + 5 * s.level}, {13, 45 + 5 * s.level},
                              {14, 15 * s.level - 115}};
    for (const auto& a : amounts) {
        s.effects[a[0]].amount = a[1];
        s.effects[a[0]].chance += 10000;
    }
}

}  // namespace

CSpell_00668::CSpell_00668(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = StanceOfStrength, .ownLevelRule = ActionValueByLevel});
}

int CSpell_00668::Animate(int f)
{
    if (!BeginFrame(f, 50, 20)) return kAnimateDone;
    DarkenScreen(f, 128);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/276.png", "img1/Spell/135.png", "img1/Spell/075.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00668.wav");
    }
    AddSprite(320 - 8 * f, GetTargetScreenX(), GetTargetScreenY() - 4 * f - 40, 0.6 + 0.08 * f, 0, 2);
    RunRisingStreaks(*this, f);
    DrawSpinningRingStack(*this, f, 20, 0.6, 0.2, 1);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
