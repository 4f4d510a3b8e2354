// Nether on one foe: knives close on it from every side, pass through it and fly on.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

// 1, 2 centre, 3 distance, 4 heading (tenths), 5 width, 6 length (hundredths)
constexpr ParticleGroup kKnives = {0, 99};

}  // namespace

CSpell_00681::CSpell_00681(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00681::Animate(int f)
{
    if (!BeginFrame(f, 118, 55)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(0, "img1/Spell/265.png");
        LoadSpellSound(0, "bgm1/SE/Spell/00681.wav");
    }
    // For frames 0 to 50, two knives a frame start 500 pixels (50000 hundredths) from the target
    // at a random heading in tenths of a degree; the target's pixel position is multiplied by 100
    // to match that scale.
    if (f <= 50) {
        const ParticleBurst knives = {
            kKnives, Fixed(0), Fixed(0),
            {Fixed(50000), Rand(0, 3600), Fixed(128), Fixed(256), Fixed(0), Fixed(0), Fixed(0)},
        };
        SpawnParticles(knives, 2, GetTargetScreenX() * 100, GetTargetScreenY() * 100);
    }
    for (SkillParticle p : Live(kKnives)) {
        const double heading = TenthDegrees(p[4]);
        SetBlend(kBlendAdd, 255);
        DrawStretched(OrbitX(p[1], p[3], heading) / 100, OrbitY(p[2], p[3], heading) / 100, p[5] / 100.0,
                      p[6] / 100.0, TenthDegrees(p[4] + 2700), 0);
        ResetBlend();
        p[0]++;
        // Closing 48 pixels a frame, a knife reaches the target after about ten frames (50000 /
        // 4800 ≈ 10.4); its distance then turns negative and it carries on out the far side.
        p[3] -= 4800;
        p[5] = p[5] * 100 / 105;
        p[6] = p[6] * 108 / 100;
    }
    FlashScreen(f, 40, 51, 416 - 8 * f);
    // Shake holds at 15 up to frame 59, then 75 − f eases it from 15 at frame 60 to 1 at frame 74.
    if (f <= 59) {
        ShakeScreen(f, 5, 59, 15);
    } else {
        ShakeScreen(f, 60, 74, 75 - f);
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
