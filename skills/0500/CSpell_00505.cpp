// A magic blow at one foe: four orbs spiral in on the target trailing sparks and burst there.
// The enemy-use 20219 plays the same animation.
#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kOrbs = {0, 99};         // 3 radius, 4 radius step, 5 angle, 6 scale (2000ths), 7 scale step
constexpr ParticleGroup kTrails = {100, 999};    // 3 scale (2000ths)
// Sparks fade by 10 a frame and lose a tenth of their speed a frame.
constexpr ParticleGroup kSparks = {1000, 1999};  // 3 heading, 4 speed, 5 scale, 6 growth, 7 angle, 8 amount, 9 spin
constexpr ParticleGroup kBurst = {2000, 2199};   // 3 heading, 4 speed, 5 scale, 6 angle, 7 amount

constexpr ParticleBurst kBurstRolls = {
    kBurst, RandDown(30, 60), RandDown(30, 60),
    {Rand(0, 359), Rand(500, 2500), Rand(5, 70), Rand(0, 359), Rand(300, 200), Fixed(0), Fixed(0)},
};

// When the orb group is full no orb is spawned.
void SpawnOrb(CSpell& s, int tx, int ty)
{
    int32_t* p = s.SpawnParticle(kOrbs);
    if (!p) return;
    const int record = static_cast<int>(p - s.scratch) / 10;
    p[1] = (tx - GetRand(80) + 40) * 100;
    p[2] = (ty - GetRand(80) + 10) * 100;
    // The radius step is 1/16 of the radius, so sixteen steps bring it to 0: 48000 falls by 3000 a
    // frame and leaves no remainder.
    p[3] = 30000 + GetRand(60000);
    p[4] = p[3] / 16;
    // Orbs start a quarter turn apart by record, plus up to 60 degrees.
    p[5] = 90 * record + GetRand(60);
    // Scale is derived from the radius and loses a twentieth a frame: radius 48000 gives 4454, a
    // step of 222 and 902 after sixteen frames.
    p[6] = p[3] / 33 + 3000;
    p[7] = p[6] / 20;
}

}  // namespace

CSpell_00505::CSpell_00505(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00505::Animate(int frame)
{
    // The animation is shared through AnimateHomingOrbs, which takes any CSpell.
    return AnimateHomingOrbs(*this, frame);
}

void CSpell_00505::OnImpact()
{
    // OnImpact adds the bonus damage through AddBonusDamage.
    AddBonusDamage(*this);
}

int AnimateHomingOrbs(CSpell& s, int f)
{
    static constexpr FlashRamp kFlash[] = {{20, 31, 240, -6}, {32, 51, 312, -6}};
    if (!s.BeginFrame(f, 70, 36)) return kAnimateDone;
    const int tx = s.GetTargetScreenX();
    const int ty = s.GetTargetScreenY();
    s.DarkenScreen(f, 160);
    if (f == 1) {
        s.LoadSpellImages({"img1/Spell/011.png", "img1/Spell/014.png", "img1/Spell/013.png"});
        s.LoadSpellSound(0, "bgm1/SE/Spell/00505.wav");
    }
    // Frames 0, 5, 10 and 15 pass this test, so up to four orbs are spawned.
    if (f <= 15 && f % 5 == 0) SpawnOrb(s, tx, ty);
    for (SkillParticle p : s.Live(kOrbs)) {
        const double angle = Degrees(p[5]);
        const int x = OrbitX(p[1], p[3], angle);
        const int y = OrbitY(p[2], p[3], angle);
        s.SetBlend(kBlendAlpha, 255);
        s.DrawRotated(x / 100, y / 100, p[6] / 2000.0, 0, 0);
        s.DrawRotated(x / 100, y / 100, p[6] / 2000.0, 0, 0);
        s.ResetBlend();
        p[0]++;
        p[3] -= p[4];
        p[6] -= p[7];
        if (int32_t* t = s.SpawnParticle(kTrails)) {
            t[1] = x;
            t[2] = y;
            // The trail keeps twice the orb's current scale in the same 2000ths.
            t[3] = 2 * p[6];
        }
        // A spark's scale depends on the orb's age, so it drops from 86 at age 1 to 11 at age 16
        // as the orb closes in.
        const ParticleBurst sparks = {
            kSparks, Rand(-20, 40), Rand(-20, 40),
            {Rand(0, 359), Rand(1000, 1000), Fixed((17 - p[0]) * 5 + 6), Rand(2, 8), Rand(0, 359), Rand(100, 150),
             RandDown(4, 8)},
            1,
        };
        s.SpawnParticles(sparks, 4, x, y);
        // Sixteen draws bring an orb to the target.
        if (p[0] >= 17) p[0] = 0;
    }
    for (SkillParticle p : s.Live(kTrails)) {
        // A trail's amount falls by 2 with each frame of age and reaches 0 at age 20.
        s.AddSprite(40 - 2 * p[0], p[1] / 100, p[2] / 100, p[3] / 2000.0, 0, 1);
        p[0]++;
    }
    for (SkillParticle p : s.Live(kSparks)) {
        s.SetBlend(kBlendAdd, p[8]);
        s.DrawSteady(p[1] / 100, p[2] / 100, p[5] / 1000.0, Degrees(p[7]), 1);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[5] += p[6];
        p[8] -= 10;
        p[7] += p[9];
        p[4] = p[4] * 100 / 110;
    }
    s.ResetBlend();
    // Burst sparks come out on each frame from 20 to 33, eight at a time at the target.
    if (f >= 20 && f <= 33) s.SpawnParticles(kBurstRolls, 8, tx * 100, ty * 100);
    for (SkillParticle p : s.Live(kBurst)) {
        s.AddSprite(p[7], p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[6]), 2);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[4] = p[4] * 100 / 110;
        p[7] -= 15;
    }
    s.FlashScreen(f, kFlash);
    if (f >= 20 && f <= 31) {
        // The strength falls from 18 at frame 20 to 7 at frame 31, and after that ShakeScreen
        // takes over.
        s.SetShake(32 - f + 6);
    } else {
        s.ShakeScreen(f, 32, 47, 48 - f + 3);
    }
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}
