// A thrown rock: a nature blow from the attack stat that shocks its target.
#include "skills/20000/EnemySkills20000.h"

namespace {

constexpr ParticleGroup kRock = {0, 99};          // 3, 4 speed, 5 scale, 6 its step, 7 angle, 8 spin, 9 amount
constexpr ParticleGroup kFragments = {100, 199};  // 3, 4 speed, 5, 6 scales, 7 angle, 8 fade

// Starts at the target moving -400 and -1600 hundredths a frame, with scale 100 thousandths
// growing 15 a frame, spin -6 degrees a frame and amount 0.
constexpr ParticleBurst kRockThrow = {
    kRock, Fixed(120), Fixed(-30),
    {Fixed(-400), Fixed(-1600), Fixed(100), Fixed(15), Rand(0, 359), Fixed(-6), Fixed(0)}};
constexpr ParticleBurst kFragmentBurst = {
    kFragments, Fixed(0), Fixed(0),
    {RandDown(700, 1400), RandDown(-300, 1050), Rand(6, 60), Rand(6, 60), Rand(0, 359), Rand(5, 3), Fixed(0)}};

void Entries(CSpell& s)
{
    s.SetEffect(3, 100, 100, s.level + 99);
}

}  // namespace

CSpell_20000::CSpell_20000(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle, Entries, EnemyPowerRule::kFixed);
}

int CSpell_20000::Animate(int f)
{
    if (!BeginFrame(f, 80, 36)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 128);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/107.png", "img1/Spell/108.png", "img1/Spell/109.png", "img1/Spell/005.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20000.wav");
        SpawnParticles(kRockThrow, 1, tx * 100, ty * 100);
    }
    // The rock arcs down onto the target and bounces up again at frame 30; it is never freed.
    for (SkillParticle p : Live(kRock)) {
        // The rock is drawn twice, with image 1 at 1000/600 times the scale of image 0; by frame
        // 30 the scale word is 535, giving 0.535 and about 0.89.
        AddSprite(p[9], p[1] / 100, p[2] / 100, p[5] / 1000.0, Degrees(p[7]), 0);
        AddSprite(p[9], p[1] / 100, p[2] / 100, p[5] / 600.0, Degrees(p[7]), 1);
        p[0]++;
        p[1] += p[3];
        p[2] += p[4];
        p[5] += p[6];
        p[7] += p[8];
        p[9] += 12;
        // Gravity of 120 hundredths a frame: the fall speed reaches 2000 on frame 30, where the
        // next line replaces it with -1600 so the rock leaves as fast as it was thrown.
        p[4] += 120;
        if (f == 30) p[4] = -1600;
    }
    if (f >= 30) {
        // From frame 30 a flattened glow of image 3 spreads at the target, a third as tall as it
        // is wide; its amount 465 - 7f is 255 at frame 30 and reaches 0 near frame 66.
        const double scale = 2 + 0.03 * (f - 30);
        SetBlend(kBlendAdd, 465 - 7 * f);
        DrawStretched(tx, ty, scale, scale / 3, 0, 3);
    }
    if (f == 30) SpawnParticles(kFragmentBurst, 20, tx * 100, ty * 100);
    for (SkillParticle p : Live(kFragments)) {
        SetBlend(kBlendAdd, 255 - p[8] * p[0]);
        DrawStretched(p[1] / 100, p[2] / 100, p[5] / 100.0, p[6] / 100.0, Degrees(p[7]), 2);
        p[0]++;
        p[1] += p[3];
        p[2] += p[4];
        // Fragments fall under a gravity of 50 hundredths a frame.
        p[4] += 50;
    }
    // The flash runs from 80 down to 8 over frames 30 to 39, and the shake from 10 down to 0 over
    // frames 30 to 49.
    FlashScreen(f, 30, 39, 320 - 8 * f);
    ShakeScreen(f, 30, 49, (50 - f) / 2);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
