// Nature at one foe: sparks circle in on the target from a wide orbit under a glow and a
// turning halo; at the impact each leaves a fading flower where its small orbit stands.
#include <algorithm>

#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

// From frame 0 to 49 a spark is launched each frame on an orbit round a point 30 pixels above the
// target, and the shared orbit-spark update moves them. From frame 70 each live spark also leaves
// an additive glow and a smaller alpha flower at its orbit centre. Meanwhile a glow on the target
// and a halo above it turn from growing to fading.
CSpell_00545::CSpell_00545(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00545::Animate(int f)
{
    if (!BeginFrame(f, 120, 74)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/129.png", "img1/Spell/130.png", "img1/Spell/009.png", "img1/Spell/131.png",
                         "img1/Spell/132.png", "img1/Spell/053.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00545.wav");
    }
    if (f <= 49) SpawnOrbitSpark(*this, tx * 100, ty * 100 - 3000, 700, 1000);
    UpdateOrbitSparks(*this, f);
    if (f >= 70) {
        for (SkillParticle p : Live(kOrbitSparks)) {
            AddSprite(p[15] / 2, OrbitSparkCentreX(p) / 100, OrbitSparkCentreY(p) / 100, p[7] / 100.0, 0, 5);
            p[0]++;
            p[7] = p[7] * 100 / 99;
            p[15] += p[16];
        }
        for (SkillParticle p : Live(kOrbitSparks)) {
            AlphaSprite(p[15], OrbitSparkCentreX(p) / 100, OrbitSparkCentreY(p) / 100, p[7] / 160.0, 0, 4);
            // The spark ages in both passes, so from frame 70 its age rises by two a frame here.
            p[0]++;
            p[15] += p[16];
        }
    }
    // Both branches give 160 at frame 70, so the glow turns from rising to fading without a jump.
    AddSprite(f < 70 ? std::min(4 * f, 160) : 300 - 2 * f, tx, ty, 1 + 0.012 * f, 0, 2);
    if (f <= 69) {
        AddSprite(std::min(8 * f, 255), tx, ty - 30, 0.33 + 0.004 * f, Degrees(4 * f), 3);
    } else {
        AddSprite(255 - 9 * (f - 70), tx, ty - 30, 0.61, 4.8869212, 3);
        AddSprite(240 - 6 * (f - 70), tx, ty - 30, 0.88, 4.8869212, 3);
    }
    FlashScreen(f, 50, 69, 4 * f - 200);
    FlashScreen(f, 70, 79, 160 - 16 * (f - 70));
    if (f <= 9) {
        // The shake climbs to 4 by frame 9, then steps down from 6 at frame 10 to 1 at frame 69.
        SetShake(f / 2);
    } else if (f <= 69) {
        SetShake(6 - (f - 10) / 10);
    } else {
        ShakeScreen(f, 70, 94, 95 - f);
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
