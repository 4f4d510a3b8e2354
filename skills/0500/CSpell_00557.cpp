// The caster steels itself: its attack rises surely while its defence and mind fall, less
// with every level, until from level 10 they rise too. Sparks rise through four rings.
#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kSparks = {0, 99};  // 3, 4 x and y speed, 5, 6 x- and y-scale, 7 amount, 8 stretch

constexpr ParticleBurst kSparkRolls = {
    kSparks, RandDown(50, 100), RandDown(50, 100),
    {Fixed(0), RandDown(-600, 600), Rand(10, 80), Rand(2, 8), Rand(128, 128), Rand(0, 3), Fixed(0)},
};

// Attack gains 10 * level + 70, and defence and mind each gain 10 * level - 90, all with 10000 as
// the last value. Level 1 gives +80 and -80; level 9 gives +160 and 0.
void SteelSelf(CSpell& s)
{
    const int l = s.level;
    s.AddEffect(10, 10 * l + 70, 0, 10000);
    s.AddEffect(11, 10 * l - 90, 0, 10000);
    s.AddEffect(13, 10 * l - 90, 0, 10000);
}

}  // namespace

CSpell_00557::CSpell_00557(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = SteelSelf});
}

int CSpell_00557::Animate(int frame)
{
    // The look names the pictures and the sound, sets a spark angle of about 90 degrees in
    // radians, and turns the shake on.
    static constexpr RisingSparksLook kLook = {
        {"img1/Spell/086.png", "img1/Spell/054.png"}, "bgm1/SE/Spell/00557.wav", 1.5707961, true,
    };
    return AnimateRisingSparksAndRings(*this, frame, kLook);
}

int AnimateRisingSparksAndRings(CSpell& s, int f, const RisingSparksLook& look)
{
    if (!s.BeginFrame(f, 50, 20)) return kAnimateDone;
    const int tx = s.GetTargetScreenX();
    const int ty = s.GetTargetScreenY();
    s.DarkenScreen(f, 128);
    if (f == 1) {
        s.LoadSpellImages(look.pictures);
        s.LoadSpellSound(0, look.sound);
    }
    // Spawns three sparks a frame through frame 29.
    if (f <= 29) s.SpawnParticles(kSparkRolls, 3, tx * 100, ty * 100);
    for (SkillParticle p : s.Live(kSparks)) {
        s.SetBlend(kBlendAdd, p[7]);
        s.DrawTransformed(p[1] / 100, p[2] / 100, p[5] / 100.0, p[6] / 100.0, look.sparkAngle, 0);
        p[0]++;
        p[1] += p[3];
        p[2] += p[4];
        // Each frame a spark grows taller by 1 plus its stretch and loses 10 of its amount.
        p[6] += 1 + p[8];
        p[7] -= 10;
    }
    for (int k = 0; k < 4; k++) {
        // Ring k appears at frame 5 + 5 * k, 20 pixels above the ring before it. Its amount climbs
        // 25 a frame, and from ten frames on it falls 20 a frame from 255.
        const int from = 5 + 5 * k;
        if (f < from) continue;
        s.SetBlend(kBlendAdd, f < from + 10 ? 25 * (f - from) : 255 - 20 * (f - from - 10));
        s.DrawTransformed(tx, ty - 20 - 20 * k, 0.6, 0.2, Degrees(18 * f), 1);
    }
    s.ResetBlend();
    // The shake falls from 20 at frame 0 by one every two frames.
    if (look.shakes) s.ShakeScreen(f, 0, 39, (40 - f) / 2);
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}
