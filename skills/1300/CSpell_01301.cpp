// A stance on oneself: defence and mind up, agility down, each sure to land.
#include "skills/1300/SubSpells1300.h"

CSpell_01301::CSpell_01301(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    AddEffect(11, 3 * level + 27, 0, 10000);
    AddEffect(13, 3 * level + 27, 0, 10000);
    AddEffect(14, -20, 0, 10000);
}

int CSpell_01301::Animate(int n)
{
    static constexpr FlashRamp kFlash[] = {{20, 34, 210, -6}};
    if (!BeginFrame(n, 60, 25)) return kAnimateDone;
    const int px = GetTargetScreenX();
    const int py = GetTargetScreenY() - 40;
    DarkenScreen(n, kSubSpellVeil);
    if (n == 1) {
        LoadSpellImages({"img1/Spell/235.png", "img1/Spell/060.png", "img1/Spell/062.png", "img1/Spell/083.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20038.wav");
    }
    if (n < 20) {
        AddSprite(16 * n, px, py, 0.02 * n + 1, 0, 1);
    } else {
        AddSprite(365 - 7 * n, px, py, 0.01 * n + 0.66, 0, 1);
        AddSprite(750 - 15 * n, px, py, 1.0, 0, 0);
        AddSprite(640 - 16 * n, px, py, 0.05 * (n - 20) + 1.6, 0, 2);
    }
    FlashScreen(n, kFlash);
    PlaySoundAt(n, 1);
    return ImpactReached(n);
}
