// Fire along a row of foes that may lower any of their five stats, each by its own roll: two
// fireballs fly in from the left shedding smoke and sparks and bursting into columns of flame.
// With ability 178 every lowered foe takes more.
#include <cmath>

#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr ParticleGroup kFireballs = {0, 99};   // 3 speed, 4 heading (tenths), 5 turn, 6 size (hundredths)
constexpr ParticleGroup kSmoke = {100, 499};    // 3 angle (degrees), 4 size, 5 amount
constexpr ParticleGroup kSparks = {500, 999};   // 3 heading (degrees), 4 speed, 5 fall, 6 size, 7 amount
constexpr ParticleGroup kBursts = {1000, 1099}; // 3 size, 4 amount
constexpr ParticleGroup kFlames = {1100, 1499}; // 3 speed, 4 heading (degrees), 5 size, 6 amount

// Written for the enemy's cast as for the party's, one roll in three per stat.
void MaybeLowerEachStat(CSpell& s)
{
    for (int entry = 10; entry <= 14; entry++) {
        if (GetRand(2) == 0) s.AddEffect(entry, -25, 0, 4 * s.level + 66);
    }
}

// The sparks a fireball sheds drift; those a burst throws leap up first.
void SpawnSparks(CSpell& s, int count, int x, int y, bool leaping)
{
    for (int n = 0; n < count; n++) {
        int32_t* p = s.SpawnParticle(kSparks);
        if (!p) return;
        p[1] = x + 3000 - GetRand(6000);
        p[2] = y + 3000 - GetRand(6000);
        p[3] = GetRand(359);
        p[7] = GetRand(200) + 200;
        if (leaping) {
            p[4] = GetRand(100) + 100;
            p[5] = -GetRand(2400) - 2000;
            p[6] = GetRand(5) + 2;
        } else {
            p[4] = GetRand(200) + 200;
            p[5] = -GetRand(2400);
            p[6] = GetRand(3) + 1;
        }
    }
}

void SpawnFireball(CSpell& s, int x, int y, int speed, int heading, int turn)
{
    if (int32_t* p = s.SpawnParticle(kFireballs)) {
        p[1] = x;
        p[2] = y;
        p[3] = speed;
        p[4] = heading;
        p[5] = turn;
        p[6] = 56;
    }
}

}  // namespace

CSpell_00607::CSpell_00607(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = MaybeLowerEachStat, .branchBeforeEntries = true});
}

void CSpell_00607::OnImpact()
{
    AddDamageForLowerings(*this);
}

int CSpell_00607::Animate(int f)
{
    if (!BeginFrame(f, 100, 40)) return kAnimateDone;
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/139.png", "img1/Spell/020.png", "img1/Spell/133.png", "img1/Spell/009.png",
                         "img1/Spell/053.png", "img1/Spell/151.png", "img1/Spell/207.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00607.wav");
        SpawnFireball(*this, -12000, (ty - 40) * 100, 2800, 120, -4);
    }
    if (f == 16) SpawnFireball(*this, -16000, (ty + 10) * 100, 2000, -170, 7);
    for (SkillParticle p : Live(kFireballs)) {
        const double angle = Degrees(4 * p[0]);
        SetBlend(kBlendAdd, 255);
        DrawTransformed(p[1] / 100, p[2] / 100, p[6] / 100.0, p[6] / 300.0, angle, 0);
        DrawTransformed(p[1] / 100, p[2] / 100, p[6] / 50.0, p[6] / 150.0, angle, 3);
        ResetBlend();
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[4]), p[3]);
        p[4] += p[5];
        if (p[0] % 2 == 0) {
            if (int32_t* m = SpawnParticle(kSmoke)) {
                m[1] = p[1] + 4000 - GetRand(8000);
                m[2] = p[2] + 4000 - GetRand(8000);
                m[3] = GetRand(359);
                m[4] = GetRand(30) + 20;
                m[5] = 200;
            }
        }
        // Once the spark pool is full (about frame 62) a fireball sheds none.
        SpawnSparks(*this, 3, p[1], p[2], false);
        if (p[0] % 12 == 0) {
            if (int32_t* b = SpawnParticle(kBursts)) {
                b[1] = p[1] + 4000 - GetRand(8000);
                b[2] = p[2] + 4000 - GetRand(8000);
                b[3] = 66;
                b[4] = 360;
            }
        }
    }
    for (SkillParticle p : Live(kSmoke)) {
        SetBlend(kBlendAdd, p[5]);
        DrawTransformed(p[1] / 100, p[2] / 100, p[4] / 50.0, p[4] / 150.0, Degrees(p[3]), 2);
        SetBlend(kBlendAdd, p[5] / 2);
        DrawTransformed(p[1] / 100, p[2] / 100, p[4] / 100.0, p[4] / 300.0, Degrees(p[3]), 1);
        ResetBlend();
        p[0]++;
        p[5] -= 5;
    }
    for (SkillParticle p : Live(kSparks)) {
        SetBlend(kBlendAdd, p[7]);
        DrawRotated(p[1] / 100, p[2] / 100, p[6] / 100.0, 0, 4);
        DrawRotated(p[1] / 100, p[2] / 100, p[6] / 100.0, 0, 4);
        ResetBlend();
        p[0]++;
        const double heading = Degrees(p[3]);
        p[1] += static_cast<int32_t>(std::cos(heading) * p[4]);
        p[2] += static_cast<int32_t>(std::sin(heading) * p[4]) + p[5];
        p[4] = p[4] * 100 / 104;
        p[5] = p[5] * 100 / 112;
        p[7] -= 6;
    }
    // Each burst raises a column of ten flames, one a frame, each 24 pixels above the last.
    for (SkillParticle p : Live(kBursts)) {
        SetBlend(kBlendAdd, p[4]);
        DrawTransformed(p[1] / 100, p[2] / 100, p[3] / 100.0, p[3] / 300.0, 0, 5);
        DrawTransformed(p[1] / 100, p[2] / 100, p[3] / 50.0, p[3] / 50.0, 0, 6);
        ResetBlend();
        p[0]++;
        p[3] += 2;
        p[4] -= 20;
        const int a = p[0];
        if (a < 12) {
            if (int32_t* m = SpawnParticle(kFlames)) {
                m[1] = p[1] + 2000 - GetRand(4000);
                m[2] = p[2] - 2400 * a + 2000 - GetRand(4000);
                m[3] = GetRand(400);
                m[4] = GetRand(359);
                m[5] = 74 - 5 * a;
                m[6] = 360;
            }
        }
        if (a == 2) SpawnSparks(*this, 20, p[1], p[2], true);
    }
    for (SkillParticle p : Live(kFlames)) {
        AddSprite(p[6], p[1] / 100, p[2] / 100, p[5] / 100.0, 0, 6);
        AddSprite(p[6], p[1] / 100, p[2] / 100, p[5] / 150.0, 0, 3);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
        p[3] = p[3] * 100 / 115;
        p[6] -= 13;
    }
    if (f <= 59) {
        SetShake(12);
    } else {
        ShakeScreen(f, 60, 71, 72 - f);
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
