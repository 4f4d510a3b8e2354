// A light gathers on the target and bursts in a white flash. Whoever casts it, the record is
// the table's alone: no cost, no level, no abilities.
#include "skills/20100/EnemySkills20100.h"

CSpell_20216::CSpell_20216(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20216::Animate(int f)
{
    if (!BeginFrame(f, 60, 30)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY() - 20;
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImage(0, "img1/Spell/030.png");
        LoadSpellSound(0, "bgm1/SE/Spell/10060.wav");
    }
    if (f <= 29) {
        AddSprite(8 * f, tx, ty, 1.0, 0, 0);
        AddSprite(8 * f, tx, ty, 1.0, 0, 0);
    }
    FlashScreen(f, 15, 29, 5 * f - 75);
    FlashScreen(f, 30, 44, 360 - 8 * f);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
