// A sure-hit spirit strike on every foe: a star rises over the field and throws out rings and
// rays.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr ParticleGroup kRings = {0, 99};
constexpr ParticleGroup kRays = {500, 799};
constexpr WideningRingLook kRingLook = {400, 210, Rand(150, 100), 6, 2, false};

}  // namespace

CSpell_00655::CSpell_00655(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00655::Animate(int f)
{
    if (!BeginFrame(f, 110, 60)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/100.png", "img1/Spell/260.png", "img1/Spell/190.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00655.wav");
    }
    // The star climbs 3 pixels a frame from y = 300 to 213 at f = 29. It then holds at 210, the
    // height the rings and rays centre on, while 750 - 10f fades it to 0 at f = 75.
    if (f <= 29) {
        AddSprite(14 * f, 400, 300 - 3 * f, 0.4, 0, 0);
    } else {
        AddSprite(750 - 10 * f, 400, 210, 0.4, 0, 0);
    }
    // Rings are spawned over frames 30 to 69. Rays are spawned four a frame over frames 31 to 59,
    // so both start just as the star settles.
    RunWideningRings(*this, kRings, InFrames(f, 30, 69), kRingLook);
    if (InFrames(f, 31, 59)) SpawnRays(*this, kRays, 4, 400, 210, Rand(50, 320), 8);
    UpdateRays(*this, kRays, 1, 1);
    FlashScreen(f, 30, 41, 336 - 8 * f);
    ShakeScreen(f, 30, 79, (80 - f) / 4);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
