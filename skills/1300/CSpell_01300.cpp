// A guarding blow: from level 2 it shocks the foe and hardens the striker's defence.
#include "party/CUnit.h"
#include "skills/1300/SubSpells1300.h"

// The record is filled before the actor's abilities are applied to it. From level 2 an effect is
// added whose last value is 8 × level + 34, which is 50 at level 2 and 74 at level 5.
CSpell_01300::CSpell_01300(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    if (level >= 2) AddEffect(3, 10000, 0, 8 * level + 34);
}

int CSpell_01300::Animate(int n)
{
    static constexpr FlashRamp kFlash[] = {{30, 44, 2520, -80}};
    if (!BeginFrame(n, 70, 30)) return kAnimateDone;
    const int px = GetTargetScreenX();
    const int py = GetTargetScreenY() - 40;
    DarkenScreen(n, kSubSpellVeil);
    if (n == 1) {
        LoadSpellImages({"img1/Spell/235.png", "img1/Spell/030.png", "img1/Spell/062.png", "img1/Spell/083.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/01300.wav");
    }
    if (n < 30) {
        SetBlend(kBlendAdd, 7 * n);
        DrawRotated(px, py, 0.03 * n + 0.5, 0, 1);
        DrawRotated(px, py, 0.03 * n + 0.5, 0, 1);
        AddSprite(15 * n - 225, px, py, 5.4 - 0.16 * n, 0, 0);
    } else {
        AddSprite(510 - 7 * n, px, py, 2.0, 0, 1);
        AddSprite(880 - 16 * n, px, py, 0.04 * (n - 30) + 1.6, 0, 2);
    }
    if (n >= 30 && n <= 34) SpawnImpactBurst(*this, 10);
    UpdateImpactBurst(*this, 3);
    ResetBlend();
    FlashScreen(n, kFlash);
    // The shake strength (50 − n) / 2 falls from 10 at frame 30 to 0 at frame 49.
    ShakeScreen(n, 30, 49, (50 - n) / 2);
    PlaySoundAt(n, 1);
    return ImpactReached(n);
}

void CSpell_01300::OnImpact()
{
    // Hit or miss, the striker braces itself.
    CUnit* actor = Actor();
    // Below level 2 nothing changes. Nothing changes either when there is no actor.
    if (level < 2 || !actor) return;
    int32_t& defence = actor->status[11].value;
    // Level 3 adds 18, so a defence of 90 reaches 108 and the next line holds it at 100.
    defence += 3 * level + 9;
    if (defence > 100) defence = 100;
}
