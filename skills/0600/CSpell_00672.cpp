// A physical blow on a row of foes: eight strikes along the row, each crossed by a blade flying
// in from one side and bursting into streaks and sparks.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr StrikeLook kStrike = {
    .burstAge = 10, .glowAmount = 220, .bladeDirection = 0, .bladeSpeed = -20000, .bladeScale = 100,
    .shardWidth = 400, .shardGrowth = 10, .debrisScale = 50, .bladeEitherSide = true,
};

// A block of six frames whose shake falls from 16 by 2 a frame, one for each strike after the
// first.
int StrikeShake(int f)
{
    if (InFrames(f, 10, 15)) return 12 - 2 * (f - 10);
    if (InFrames(f, 16, 45)) return 16 - 2 * ((f - 16) % 6);
    if (InFrames(f, 46, 57)) return 12 - (f - 46);
    return 0;
}

}  // namespace

CSpell_00672::CSpell_00672(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00672::Animate(int f)
{
    if (!BeginFrame(f, 80, 46)) return kAnimateDone;
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(4, "img1/Spell/165.png");
        LoadSpellImage(5, "img1/Spell/055.png");
        LoadSpellImage(6, "img1/Spell/039.png");
        LoadSpellImage(7, "img1/Spell/061.png");
        LoadSpellImage(8, "img1/Spell/062.png");
        LoadSpellSound(0, "bgm1/SE/Spell/00672.wav");
    }
    if (f < 40 && f % 5 == 0) {
        const int x = GetRand(600) + 100;
        SpawnStrike(*this, x, ty + 50 - GetRand(160));
    }
    RunStrikes(*this, kStrike);
    SetShake(StrikeShake(f));
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
