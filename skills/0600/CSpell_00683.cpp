// A sure raise of the whole party's agility: four rings of numerals turn ever faster round a
// dial in the middle of the field.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

// 1, 2 centre, 3 radius, 4 angle (tenths), 5 scale (hundredths), 6 picture, 7 amount, 8 turn sense
struct NumeralRing {
    ParticleGroup pool;
    int firstSpawn, lastSpawn;
    int radius;
    int sense;  // +1: the first angles and the turn run forward
    int scale;
};
constexpr NumeralRing kRings[] = {
    {{0, 11}, 0, 40, 12000, 1, 100},
    {{12, 23}, 10, 49, 18000, -1, 140},
    {{24, 35}, 20, 59, 24000, 1, 200},
    {{36, 47}, 30, 69, 30000, -1, 280},
};

void SpawnNumeral(CSpell& s, const NumeralRing& ring)
{
    int32_t* p = s.SpawnParticle(ring.pool);
    if (!p) return;
    const int record = static_cast<int>(p - s.scratch) / ring.pool.width;
    p[1] = 40000;
    p[2] = 28000;
    p[3] = ring.radius;
    p[4] = ring.sense * 300 * record - 900;
    p[5] = ring.scale;
    p[6] = record - ring.pool.first;
    p[7] = 1;
    p[8] = ring.sense;
}

void RunNumerals(CSpell& s, int f)
{
    for (const NumeralRing& ring : kRings) {
        if (InFrames(f, ring.firstSpawn, ring.lastSpawn) && f % 3 == 0) SpawnNumeral(s, ring);
    }
    for (const NumeralRing& ring : kRings) {
        for (SkillParticle p : s.Live(ring.pool)) {
            const double angle = TenthDegrees(p[4]);
            s.AddSprite(p[7], OrbitX(p[1], p[3], angle) / 100, OrbitY(p[2], p[3], angle) / 100, p[5] / 100.0, 0,
                        p[6]);
            p[0]++;
            p[7] += 15;
            // Each frame turns a numeral further than the last.
            p[4] += p[8] * p[0];
        }
    }
}

// An enemy's hurry is larger and its gauge comes back sooner; nothing else of the record changes.
void HurryForAnEnemy(CSpell& s)
{
    s.cost = 0;
    s.actionValue = 8000;
    s.effects[14].amount = 66 + 3 * (s.level - 1);
    s.effects[14].chance += 10000;
}

void Hurry(CSpell& s)
{
    s.effects[14].amount = 32 + 3 * (s.level - 1);
    s.effects[14].chance += 10000;
}

}  // namespace

CSpell_00683::CSpell_00683(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = Hurry});
    if (IsCastByEnemy()) HurryForAnEnemy(*this);
}

int CSpell_00683::Animate(int f)
{
    if (!BeginFrame(f, 100, 60)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img2/Spell/349.png", "img2/Spell/350.png", "img2/Spell/351.png", "img2/Spell/352.png",
                         "img2/Spell/353.png", "img2/Spell/354.png", "img2/Spell/355.png", "img2/Spell/356.png",
                         "img2/Spell/357.png", "img2/Spell/358.png", "img2/Spell/359.png", "img2/Spell/360.png",
                         "img1/Spell/092.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/00683.wav");
    }
    if (f <= 89) {
        AddSprite(6 * f, 400, 280, 0.24 + 0.012 * f, Degrees(6 * f), 12);
        RunNumerals(*this, f);
    }
    FlashScreen(f, 60, 89, 4 * (f - 60));
    FlashScreen(f, 90, 99, 200 - 20 * (f - 90));
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
