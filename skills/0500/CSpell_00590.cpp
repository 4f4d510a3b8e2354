// Wind on one foe: a glow gathers high above it and a blade from the upper left brings down a
// single strike.
#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

// RunStrikes spawns the blade when a strike is 1 frame old, 200000 away at 240 degrees, and brings
// it 40000 nearer each frame, so it arrives after five steps, about when the shards and debris
// burst at age 5.
constexpr StrikeLook kStrike = {
    .burstAge = 5, .glowAmount = 340, .bladeDirection = 240, .bladeSpeed = -40000, .bladeScale = 128,
    .shardWidth = 600, .shardGrowth = 14,
};

}  // namespace

CSpell_00590::CSpell_00590(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00590::Animate(int f)
{
    if (!BeginFrame(f, 60, 24)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(4, "img1/Spell/165.png");
        LoadSpellImage(5, "img1/Spell/055.png");
        LoadSpellImage(6, "img1/Spell/039.png");
        LoadSpellImage(7, "img1/Spell/158.png");
        LoadSpellImage(8, "img1/Spell/062.png");
        LoadSpellSound(0, "bgm1/SE/Spell/00590.wav");
    }
    if (f <= 19) {
        SetBlend(kBlendAdd, 10 * f);
        // The gathering glow sits 120 left of and 360 above the target and widens from scale 2 to
        // 2.95 over frames 0 to 19; drawing it twice doubles it.
        DrawRotated(tx - 120, ty - 360, 2 + 0.05 * f, 0, 6);
        DrawRotated(tx - 120, ty - 360, 2 + 0.05 * f, 0, 6);
        ResetBlend();
    }
    if (f == 20) {
        const int x = tx + 20 - GetRand(40);
        SpawnStrike(*this, x, ty - 20 - GetRand(40));
    }
    RunStrikes(*this, kStrike);
    FlashScreen(f, 20, 39, 320 - 8 * f);
    ShakeScreen(f, 20, 43, 44 - f);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
