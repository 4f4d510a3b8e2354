// Wind on one foe, paralysing it and lowering its mind: a ring of bolts closes round it while
// dust whirls up.
#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kBolts = {100, 499};  // 3 radius, 4 direction (degrees), 5 scale, 6 length, 7 amount, 8 picture
constexpr ParticleGroup kDust = {1000, 1499}; // as StepShard

void Paralyse(CSpell& s)
{
    // On the own side entry 1 becomes 5500 at chance 100, and the amount already in entry 13 drops
    // by 24.
    s.effects[1].amount = 5500;
    s.effects[1].chance = 100;
    s.effects[13].amount -= 24;
    s.effects[13].chance = 100;
}

void FoeParalyse(CSpell& s)
{
    // Against foes the numbers rise to 12500 and a drop of 50, both at chance 120.
    s.effects[1].amount = 12500;
    s.effects[1].chance = 120;
    s.effects[13].amount -= 50;
    s.effects[13].chance = 120;
}

}  // namespace

CSpell_00597::CSpell_00597(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = Paralyse, .foeEntries = FoeParalyse});
}

int CSpell_00597::Animate(int f)
{
    if (!BeginFrame(f, 60, 30)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/030.png", "img1/Spell/302.png", "img1/Spell/303.png", "img1/Spell/012.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/00597.wav");
    }
    if (f <= 39) {
        const ParticleBurst dust = {
            kDust, RandDown(tx + 120, 240), RandDown(ty + 30, 600),
            {Rand(400, 800), Rand(0, 3599), RandDown(32, 64), Rand(6 * f + 30, 6 * f + 30), Rand(200, 120), Fixed(0),
             Fixed(0)},
        };
        // Four motes a frame through frame 39, 160 in all.
        SpawnParticles(dust, 4, 0, 0);
    }
    for (SkillParticle p : Live(kDust)) {
        AddSprite(p[7], p[1] / 100, p[2] / 100, p[6] / 1000.0, 0, 3);
        StepShard(p);
    }
    if (f <= 29) {
        if (int32_t* p = SpawnParticle(kBolts)) {
            // Consecutive records stand 20 degrees apart round the ring.
            p[1] = tx * 100;
            p[2] = ty * 100;
            // Each bolt keeps the radius of the frame it was born on: 100 pixels at frame 0, 245
            // at frame 29, stored in hundredths.
            p[3] = 500 * f + 10000;
            p[4] = 20 * (int(p - scratch) / kBolts.width);
            p[5] = 60;
            p[6] = 600;
            p[7] = 300;
            // Picture 1 or 2, chosen per bolt.
            p[8] = GetRand(1) + 1;
        }
    }
    for (SkillParticle p : Live(kBolts)) {
        const double direction = Degrees(p[4]);
        const int x = OrbitX(p[1], p[3], direction) / 100;
        const int y = OrbitYFlat(p[2], p[3], direction) / 100;
        SetBlend(kBlendAdd, p[7]);
        DrawStretched(x, y, p[5] / 100.0, p[5] / 300.0, 0, 0);
        SetBlend(kBlendAdd, p[7] / 4);
        // The streak is turned by about a quarter turn, and its length word shrinks to 100/105 a
        // frame: 600, 571, 543.
        DrawStretched(x, y, 2.0, p[6] / 100.0, -1.5707961, p[8]);
        SetBlend(kBlendAdd, p[7]);
        DrawStretched(x, y, 2.0, 1.0, -1.5707961, p[8]);
        DrawStretched(x, y, 2.0, 1.0, -1.5707961, p[8]);
        ResetBlend();
        p[0]++;
        p[6] = p[6] * 100 / 105;
        // Amount falls 10 a frame from 300, reaching 0 after 30 frames.
        p[7] -= 10;
    }
    // Strength is 25 at frame 0 and reaches 0 at frame 49.
    ShakeScreen(f, 0, 49, (50 - f) / 2);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
