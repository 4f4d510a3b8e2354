// A small heal over the own side that eases the front row's lowered stats: three seals light
// on an ellipse under the row shedding embers while a pillar rises among motes. Cast by an
// enemy it clears the lowered stats of the enemy side instead.
#include <cmath>
#include <cstdlib>

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kSeals = {0, 99};        // 3 seal number, 4 orbit angle
constexpr ParticleGroup kEmbers = {100, 999};    // 3 orbit radius, 4 orbit angle, 5 scale, 6 angle, 7 spin, 8 picture, 9 rise
constexpr ParticleGroup kMotes = {1000, 1499};   // 3 heading, 4 speed, 5 scale (200ths), 6 amount, 7 angle

constexpr int kPillarHeight = 99999;  // whole pixels, rising from 0

void SpawnSeal(CSpell& s)
{
    int32_t* p = s.SpawnParticle(kSeals);
    if (!p) return;
    const int j = static_cast<int>(p - s.scratch) / 10;
    const double at = Degrees(120 * j - 90);
    p[1] = 40000 + static_cast<int32_t>(16000 * std::cos(at));
    p[2] = 50000 + static_cast<int32_t>(16000 * std::sin(at)) / 3;
    p[3] = j;
    p[4] = -90;
}

void SpawnEmbers(CSpell& s, int x, int y, int picture)
{
    for (int n = 0; n < 2; n++) {
        int32_t* p = s.SpawnParticle(kEmbers);
        if (!p) return;
        p[1] = x;
        p[2] = y;
        p[3] = GetRand(20000);
        p[4] = GetRand(359);
        p[5] = 20 + GetRand(100);
        p[6] = GetRand(359);
        p[7] = GetRand(10) - 5;
        p[8] = picture;
        p[9] = -200 - GetRand(1200);
    }
}

// A point on a flat ellipse round (x, y), all in hundredths: the products are cut first.
int FlatX(int x, int radius, double angle)
{
    return (x + static_cast<int32_t>(radius * std::cos(angle))) / 100;
}

int FlatY(int y, int radius, double angle)
{
    return (y + static_cast<int32_t>(radius * std::sin(angle)) / 3) / 100;
}

}  // namespace

CSpell_00537::CSpell_00537(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.foeLevelRule = true});
}

void CSpell_00537::OnImpact()
{
    if (!battle) return;
    const int actor = battle->actorSlot;
    if (actor >= 0 && actor < 4) {
        // A front-row caster shrinks every lowering of the front row to (45 - 5L) % of its size;
        // past level 9 the factor turns and the lowerings become small raises.
        const int64_t keep = 45 - 5 * int64_t(level);
        for (int slot = 0; slot < 4; slot++) {
            CUnit* unit = battle->GetUnit(slot);
            if (!unit) continue;
            for (int entry = 10; entry <= 16; entry++) {
                int32_t& v = unit->status[entry].value;
                if (v < 0) v = static_cast<int32_t>(-((keep * std::llabs(int64_t(v))) / 100));
            }
        }
    } else if (actor >= kFirstEnemySlot) {
        for (int slot = kFirstEnemySlot; slot < kBattleSlots; slot++) {
            CUnit* unit = battle->GetUnit(slot);
            if (!unit) continue;
            for (int entry = 10; entry <= 16; entry++) {
                if (unit->status[entry].value < 0) unit->status[entry].value = 0;
            }
        }
    }
}

int CSpell_00537::Animate(int f)
{
    if (!BeginFrame(f, 80, 58)) return kAnimateDone;
    int32_t* w = scratch;
    DarkenScreen(f, 160);
    if (f == 1) {
        w[kPillarHeight] = 0;
        LoadSpellImages({"img1/Spell/096.png", "img1/Spell/097.png", "img1/Spell/098.png", "img1/Spell/099.png",
                         "img1/Spell/100.png", "img1/Spell/101.png", "img1/Spell/102.png", "img1/Spell/103.png",
                         "img1/Spell/104.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00537.wav");
    }
    if (f < 70) {
        if (f == 0 || f == 8 || f == 16) SpawnSeal(*this);
        for (SkillParticle p : Live(kSeals)) {
            SetBlend(kBlendAdd, 10 * p[0]);
            DrawTransformed(p[1] / 100, p[2] / 100, 1.0, 1.0 / 3, 0, 1 + p[3]);
            DrawTransformed(p[1] / 100, p[2] / 100, 1.0, 1.0 / 3, 0, 0);
            SetBlend(kBlendAdd, 255 - 8 * p[0]);
            DrawRotated(FlatX(p[1], 20000, Degrees(p[4])), FlatY(p[2], 20000, Degrees(p[4])), 0.16, 0, 4);
            ResetBlend();
            p[0]++;
            p[4] += 16;
            SpawnEmbers(*this, p[1], p[2], p[3] + 5);
        }
        for (SkillParticle p : Live(kEmbers)) {
            SetBlend(kBlendAdd, 255 - 6 * p[0]);
            DrawRotated(FlatX(p[1], p[3], Degrees(p[4])), FlatY(p[2], p[3], Degrees(p[4])), p[5] / 100.0,
                        Degrees(p[6]), p[8]);
            ResetBlend();
            p[0]++;
            p[2] += p[9];
            p[6] += p[7];
            p[9] = p[9] * 100 / 110;
            if (p[0] >= 50) p[0] = 0;
        }
        AddSprite(10 * f, 400, w[kPillarHeight] + 500, 0.33, 0, 4);
        if (f < 50) {
            const int q = (50 - f) / 4;
            w[kPillarHeight] -= (q * (50 - f)) / 48;
        }
        for (int n = 0; n < 5; n++) {
            int32_t* p = SpawnParticle(kMotes);
            if (!p) break;
            p[1] = 40000;
            p[2] = 100 * w[kPillarHeight] + 50000;
            p[3] = GetRand(359);
            p[4] = (40 + GetRand(120)) * (100 + 50 * f) / 100;
            p[5] = (40 + GetRand(120)) * (40 + 4 * f) / 100;
            p[6] = 200 + 2 * f;
            p[7] = GetRand(359);
        }
        for (SkillParticle p : Live(kMotes)) {
            AddSprite(p[6], p[1] / 100, p[2] / 100, p[5] / 200.0, Degrees(p[7]), 8);
            p[0]++;
            StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
            p[4] = p[4] * 100 / 104;
            p[6] -= 10;
        }
    }
    FlashScreen(f, 40, 69, 8 * (f - 40));
    FlashScreen(f, 70, 79, 100 - 10 * (f - 70));
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
