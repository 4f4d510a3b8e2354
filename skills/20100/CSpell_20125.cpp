// A glow gathers on one foe and shards flare from it; a column strikes it, a point falls from
// the top trailing sparks and puffs, and flattened rings spin around it.
#include <utility>

#include "Kit.h"
#include "skills/20100/EnemySkills20100.h"

namespace {

constexpr double kQuarterTurn = 1.5707961;
// The falling point's x and y are whole pixels, kept in two scratch words near the end of the
// scratch area.
constexpr int kFallingX = kSkillScratchWords - 10;
constexpr int kFallingY = kSkillScratchWords - 9;

// A ring lying flat: a 400 x 360 quad turned by the angle, then squashed to a third of its
// height, then moved to the point, through the kit's own matrices.
void DrawFlatRing(int x, int y, double scale, double angle, int handle)
{
    MATRIX m;
    MATRIX step;
    // The squash comes after the turn, so the outline stays a level ellipse while the picture
    // spins inside it; swapping the two steps would tilt the ellipse with the angle.
    CreateIdentityMatrix(&m);
    CreateRotationZMatrix(&step, static_cast<float>(angle));
    CreateMultiplyMatrix(&m, &m, &step);
    CreateScalingMatrix(&step, static_cast<float>(scale), static_cast<float>(scale / 3), 1.0f);
    CreateMultiplyMatrix(&m, &m, &step);
    CreateTranslationMatrix(&step, static_cast<float>(x), static_cast<float>(y), 0.0f);
    CreateMultiplyMatrix(&m, &m, &step);
    // The corners are centred on the origin, so at a scale of 1.2 the ring spans 480 by 144 px
    // around (x, y).
    static constexpr float kCorners[4][2] = {{-200, -180}, {200, -180}, {200, 180}, {-200, 180}};
    int at[4][2];
    for (int k = 0; k < 4; k++) {
        const VECTOR corner = {kCorners[k][0], kCorners[k][1], 0.0f};
        VECTOR v;
        VectorTransform(&v, &corner, &m);
        at[k][0] = static_cast<int>(v.x);
        at[k][1] = static_cast<int>(v.y);
    }
    // The corners go in the order DrawModiGraph takes them: top left, top right, bottom right,
    // bottom left.
    DrawModiGraph(at[0][0], at[0][1], at[1][0], at[1][1], at[2][0], at[2][1], at[3][0], at[3][1], handle, 1);
}

}  // namespace

CSpell_20125::CSpell_20125(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20125::Animate(int f)
{
    static constexpr ParticleGroup kInnerRings = {0, 99};     // whole pixels; 3 size (hundredths), 4 angle, 5 turn, 6 strength
    static constexpr ParticleGroup kGroundRings = {100, 199};
    static constexpr ParticleGroup kShards = {1000, 1199};    // whole pixels; 3 size, 4 its fall, 5, 6 factors (hundredths), 7 angle, 8 strength, 9 fall
    static constexpr ParticleGroup kPuffs = {2000, 2999};     // 3, 4 speed, 5 scale, 6 growth (hundredths), 7 angle, 8 strength
    static constexpr ParticleGroup kSparks = {3000, 3999};
    if (!BeginFrame(f, 75, 40)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    // Slots 2 and 3 hold the same picture: slot 2 is the target glow and slot 3 the ground rings.
    // Slot 0 serves the shards, 1 the inner rings, 4 and 5 the column, 7 the sparks and 9 the
    // puffs.
    if (f == 0) {
        LoadSpellImage(0, "img2/Spell/329.png");
        LoadSpellImage(1, "img2/Spell/330.png");
        LoadSpellImage(2, "img2/Spell/331.png");
        LoadSpellImage(3, "img2/Spell/331.png");
        LoadSpellImage(4, "img1/Spell/308.png");
        LoadSpellImage(5, "img2/Spell/333.png");
        LoadSpellImage(7, "img2/Spell/334.png");
        LoadSpellImage(9, "img1/Spell/020.png");
        LoadSpellSound(0, "bgm2/SE/Spell/20125.wav");
        // The point starts 100 px above the screen and only moves from frame 36, so it reaches y =
        // 0 on that frame.
        scratch[kFallingX] = tx;
        scratch[kFallingY] = -100;
    }
    if (f >= 36) {
        SetBlend(kBlendAdd, 308 - 3 * f);
        for (int k = 0; k < 2; k++) DrawRotated(tx, 240, 1 + 0.04 * (f - 36), kQuarterTurn, 5);
        SetBlend(kBlendAdd, 860 - 10 * f);
        // The y-scale is 4.4 at f = 36 and shrinks by 0.08 a frame, to about 1.4 at f = 74.
        for (int k = 0; k < 2; k++) DrawStretched(tx, 240, 1.0, 4 - 0.08 * (f - 41), kQuarterTurn, 4, false);
        // The falling point drops 100 px a frame and seeds sparks and puffs around it.
        scratch[kFallingY] += 100;
        const int px = scratch[kFallingX] * 100;
        const int py = scratch[kFallingY] * 100;
        static constexpr ParticleBurst kSpark = {
            kSparks, Rand(-30, 60), Rand(-30, 60),
            {Rand(0, 359), Rand(1000, 1000), Rand(6, 12), Rand(1, 2), Rand(0, 359), Rand(250, 50), Rand(-4, 8)}};
        SpawnParticles(kSpark, 10, px, py);
        static constexpr ParticleBurst kPuff = {
            kPuffs, Rand(-30, 60), Rand(-30, 60),
            {Rand(-300, 600), Rand(-300, 400), Rand(10, 30), Rand(0, 1), Rand(0, 359), Rand(128, 128), Fixed(0)}};
        SpawnParticles(kPuff, 10, px, py);
    }
    for (SkillParticle p : Live(kPuffs)) {
        // A fresh puff's strength of 128 blends at 85. It loses 8 a frame, so it fades within 16
        // frames.
        SetBlend(kBlendAdd, p[8] * 2 / 3);
        DrawSteady(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[7]), 9);
        p[0]++;
        p[1] += p[3];
        p[2] += p[4];
        p[5] += p[6];
        p[8] -= 8;
    }
    StepDriftingSparks(*this, kSparks, 7, 10, false);
    if (f <= 35) {
        SetBlend(kBlendAdd, 12 * f);
        DrawRotated(tx, ty, 3 + 0.1 * f, 0, 2);
    }
    // Shards are spawned on even frames up to 28, at the target in whole pixels rather than
    // hundredths, as their layout note says.
    if (f <= 28 && f % 2 == 0) {
        static constexpr ParticleBurst kShard = {
            kShards, Fixed(0), Fixed(0),
            {Rand(800, 200), Rand(70, 1), Rand(10, 90), Rand(10, 90), Rand(0, 359), Rand(250, 150), Rand(8, 10)}, 1};
        SpawnParticles(kShard, 2, tx, ty);
    }
    for (SkillParticle p : Live(kShards)) {
        // Before frame 30 the strength is scaled by f / 60: a shard of strength 300 draws at 100
        // on f = 20. It jumps to full strength on f = 30.
        SetBlend(kBlendAdd, f < 30 ? p[8] * f / 60 : p[8]);
        // Size and factors are both hundredths, so a size of 800 with a factor of 50 gives 800 *
        // 50 / 10000 = 4.0.
        DrawStretched(p[1], p[2], p[3] * p[5] / 10000.0, p[3] * p[6] / 10000.0, Degrees(p[7]), 0);
        p[0]++;
        p[3] -= p[4];
        p[8] -= p[9];
        if (p[3] < 0) p[0] = 0;
    }
    // A local value rather than a static one, because a copy of it is retargeted to the inner
    // rings below.
    const ParticleBurst ring = {
        kGroundRings, Rand(-40, 80), Rand(-40, 80),
        {Rand(120, 120), Rand(0, 359), RandSigned(12, 12, 1), Rand(400, 400), Fixed(0), Fixed(0), Fixed(0)}, 1};
    if (InFrames(f, 36, 48) && f % 2 == 0) SpawnParticles(ring, 2, tx, ty);
    // The inner rings reuse every range of the ground rings and change only the group, so both
    // turn and fade alike but draw different images.
    ParticleBurst inner = ring;
    inner.group = kInnerRings;
    if (InFrames(f, 36, 40)) SpawnParticles(inner, 2, tx, ty);
    // The ground rings (image 3) are drawn before the inner rings (image 1), so the inner ones
    // land on top. A strength of 400 falling 40 a frame lasts 10 frames.
    for (const auto& [group, image] : {std::pair{kGroundRings, 3}, std::pair{kInnerRings, 1}}) {
        for (SkillParticle p : Live(group)) {
            SetBlend(kBlendAdd, p[6]);
            DrawFlatRing(p[1], p[2], p[3] / 100.0, Degrees(p[4]), Image(image));
            p[0]++;
            p[4] += p[5];
            p[6] -= 40;
        }
    }
    ResetBlend();
    // The flash falls from 150 at f = 36 by 8 a frame. The shake falls from 20 to 6 over frames
    // 36..50.
    FlashScreen(f, 36, 55, 438 - 8 * f);
    ShakeScreen(f, 36, 50, 56 - f);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
