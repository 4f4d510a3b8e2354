// A physical strike on one foe with a bonus to hit: a charge swells over debris scattered ever
// wider, then breaks into glows and two counter-turning wheels.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr ParticleGroup kDebris = {0, 499};  // as StepShard

}  // namespace

CSpell_00631::CSpell_00631(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00631::Animate(int f)
{
    if (!BeginFrame(f, 70, 30)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    // Everything here is centred 40 pixels above the target point.
    const int ty = GetTargetScreenY() - 40;
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/228.png", "img1/Spell/146.png", "img1/Spell/229.png", "img1/Spell/145.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/01311.wav");
    }
    for (int twice = 0; twice < 2; twice++) {
        // Each sprite is added twice at the same spot. On frame 29 the charge's amount 11f reaches
        // 319 and its scale 0.5 + 0.03f reaches 1.37.
        if (f <= 29) AddSprite(11 * f, tx, ty, 0.5 + 0.03 * f, 0, 1);
    }
    if (f >= 30) {
        const int g = f - 30;
        // From frame 30 the glows' amount 560 − 8f falls from 320 to 0 by frame 70, while their
        // scales grow by 0.01 a frame from the g = 0 start.
        for (int twice = 0; twice < 2; twice++) AddSprite(560 - 8 * f, tx, ty, 2 + 0.01 * g, 0, 1);
        for (int twice = 0; twice < 2; twice++) AddSprite(560 - 8 * f, tx, ty, 1 + 0.01 * g, 0, 2);
        // The two wheels turn opposite ways, with angles 3f and −2f. The larger fades out by frame
        // 50 (800 − 16f), and the smaller after frame 56.
        AddSprite(800 - 16 * f, tx, ty, 1 + 0.005 * g, 3.0 * f, 3);
        AddSprite(680 - 12 * f, tx, ty, 0.6 + 0.003 * g, -2.0 * f, 3);
    }
    if (f <= 39) {
        const ParticleBurst debris = {
            kDebris, RandDown(15 * f, 30 * f), RandDown(15 * f, 30 * f),
            {Rand(400, 800), Rand(0, 3599), RandDown(32, 64), Rand(50, 400), Rand(200, 120), Fixed(0), Fixed(0)},
        };
        // Ten debris a frame through frame 39 makes 400 from frame 0, below the 500 records of
        // kDebris.
        SpawnParticles(debris, 10, tx * 100, ty * 100);
    }
    for (SkillParticle p : Live(kDebris)) {
        AddSprite(p[7], p[1] / 100, p[2] / 100, p[6] / 1000.0, 0, 0);
        StepShard(p);
    }
    FlashScreen(f, 30, 44, 2520 - 80 * f);
    // The shake runs from 10 at frame 30 down to 0 at frame 49, halved with integer division.
    ShakeScreen(f, 30, 49, (50 - f) / 2);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
