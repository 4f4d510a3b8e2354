// Nether magic on every foe that weighs them down: rings of sparks open and wheel out of a
// dark disc, and the field shakes long after.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

// 3 radius, 4 angle (tenths), 5 scale (thousandths), 6 direction of the turn
constexpr ParticleGroup kRingMembers = {0, 99};
constexpr ParticleGroup kSparks = {100, 1999};  // as StepShard; the rings fill 100..999 only
constexpr ParticleGroup kSparkSpawns = {100, 999};

// The seven rings, two frames apart, each wider and larger than the last and turning against it.
struct RingRow {
    int frame, radius, scale;
};
constexpr RingRow kRingRows[] = {
    {0, 8000, 200}, {2, 10560, 300}, {4, 13939, 450}, {6, 18399, 670}, {8, 24286, 1000}, {10, 32057, 1500},
    {12, 42315, 2250},
};

void WeighDown(CSpell& s)
{
    s.effects[2].amount = 20000;
    s.effects[2].chance += 100;
}

}  // namespace

CSpell_00648::CSpell_00648(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = WeighDown});
}

int CSpell_00648::Animate(int f)
{
    if (!BeginFrame(f, 130, 60)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(0, "img1/Spell/078.png");
        LoadSpellImage(1, "img1/Spell/114.png");
        LoadSpellImage(3, "img1/Spell/139.png");
        LoadSpellImage(4, "img1/Spell/159.png");
        LoadSpellSound(0, "bgm2/SE/Spell/00648.wav");
    }
    if (f <= 119) {
        AlphaSprite(15 * f, 400, 280, 1 + 0.02 * f, Degrees(2 * f), 3);
        if (f >= 30) AlphaSprite(255 * f, 400, 280, 0.025 * (f - 30), 0, 4);
        if (f < 20) AddSprite(400 - 30 * f, 400, 280, f + 2, 0, 1);
        for (SkillParticle p : Live(kSparks)) {
            AddSprite(p[7], p[1] / 100, p[2] / 100, p[6] / 1000.0, 0, 0);
            StepShard(p);
        }
        for (const RingRow& row : kRingRows) {
            if (row.frame != f) continue;
            const bool against = f % 4 == 2;
            for (int k = 0; k < 5; k++) {
                int32_t* w = SpawnParticle(kRingMembers);
                if (!w) break;
                const int record = static_cast<int>(w - scratch) / kRingMembers.width;
                w[1] = 40000;
                w[2] = 28000;
                w[3] = row.radius;
                w[4] = 720 * record + (against ? 1800 : 0);
                w[5] = row.scale;
                w[6] = against ? -3 : 3;
            }
        }
        for (SkillParticle p : Live(kRingMembers)) {
            const double angle = TenthDegrees(p[4]);
            const int x = OrbitX(p[1], p[3], angle);
            const int y = OrbitY(p[2], p[3], angle);
            AddSprite(25 * p[0], x / 100, y / 100, f < 30 ? p[5] / 1600.0 : p[5] / 1000.0, 0, 0);
            p[0]++;
            if (f < 30) continue;
            const int turn = (2 * f - 60) / 3;
            p[4] += p[6] > 0 ? turn : -turn;
            p[3] = p[3] * 1014 / 1000;
            p[5] = p[5] * 1020 / 1000;
            const ParticleBurst sparks = {
                kSparkSpawns, Fixed(0), Fixed(0),
                {Rand(400, 800), Rand(0, 3599), RandDown(32, 64), Rand(50, 400), Rand(200, 120), Fixed(0), Fixed(0)},
                1,
            };
            SpawnParticles(sparks, 2, x, y);
        }
    }
    FlashScreen(f, {FlashRamp{30, 41, 336, -8}, FlashRamp{100, 119, -500, 5}, FlashRamp{120, 129, 2340, -18}});
    // Past frame 52 the amplitude turns negative and is passed on as it is: the screen shakes on.
    if (f <= 49) {
        ShakeScreen(f, 30, 49, 50 - f);
    } else {
        ShakeScreen(f, 50, 119, (50 - f) / 3);
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
