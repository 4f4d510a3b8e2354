// Four pillars of dark rise one after the other across the other side; each lands with a
// flash and a jolt, and may paralyse.
#include "Kit.h"
#include "core/CGameSystem.h"
#include "skills/20000/EnemySkills20000.h"

namespace {

// Each pillar's record keeps its age in word 0, its x and y in hundredths of a pixel in words 1
// and 2, and its size in word 3.
constexpr ParticleGroup kPillars = {0, 99};   // 3 size
constexpr ParticleGroup kSparks = {500, 999};  // 3 heading, 4 speed, 5 rise, 6 scale, 7 amount
constexpr int kFlashLevel = 99990;            // word 0 of the last scratch record

// The entries filled by FillEnemySkill are adjusted in place: effect 1's amount gains 2500 and its
// chance gains level + 66, so level 4 adds 70.
void Entries(CSpell& s)
{
    s.effects[1].amount += 2500;
    s.effects[1].chance += s.level + 66;
}

}  // namespace

CSpell_20033::CSpell_20033(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle, Entries, EnemyPowerRule::kFixed);
}

int CSpell_20033::Animate(int f)
{
    if (!BeginFrame(f, 80, 50)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/026.png", "img1/Spell/027.png", "img1/Spell/025.png", "img1/Spell/114.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20033.wav");
    }
    // A pillar is spawned at frames 0, 10, 20 and 30, four in all, and the record it lands in sets
    // its x.
    if (f <= 30 && f % 10 == 0) {
        if (int32_t* w = SpawnParticle(kPillars)) {
            const int record = int(w - scratch) / kPillars.width;  // 0..3: x = 100, 286, 472, 658
            w[1] = 18600 * record + 10000;
            // 52000 hundredths is drawn at y 520 after the divide by 100 below.
            w[2] = 52000;
            w[3] = 100;
        }
    }
    // The flash level lives in scratch so it carries from one frame to the next.
    int32_t& flash = scratch[kFlashLevel];
    // The shake is only ever raised and lowered, never written outright.
    int* shake = system ? &system->shakeAmplitude : nullptr;
    for (SkillParticle p : Live(kPillars)) {
        const int age = p[0];
        const int x = p[1] / 100;
        const int y = p[2] / 100;
        // Up to age 39 the added amount climbs 25 a frame, reaching 975 at 39; from 40 it is 1255
        // - 25 * age, which is 255 at 40 and 5 at 50.
        SetBlend(kBlendAdd, age > 39 ? 1255 - 25 * age : 25 * age);
        DrawStretched(x, y, p[3] / 90.0, p[3] / 270.0, 0, 2);
        DrawStretched(x, y, p[3] / 90.0, p[3] / 270.0, 0, 1);
        SetBlend(kBlendAlpha, age > 39 ? 1255 - 25 * age : 18 * age);
        DrawStretched(x, y, p[3] / 100.0, p[3] / 300.0, 0, 0);
        SetBlend(kBlendAdd, 800 - 20 * age);
        if (age > 19) DrawStretched(x, y, 2.4 + 0.04 * (age - 20), (2 + 0.1 * (age - 20)) / 3, 0, 3);
        p[0]++;
        // Age reaches exactly 20 once per pillar, so each landing adds one jolt and one flash.
        if (p[0] == 20) {
            if (shake) *shake += 10;
            flash += 100;
        }
        // Sparks come only before the landing, at most three a frame, and stop early when the pool
        // is full.
        for (int k = 0; p[0] < 20 && k < 3; k++) {
            int32_t* w = SpawnParticle(kSparks);
            if (!w) break;
            w[1] = p[1] - GetRand(6000) + 3000;
            w[2] = p[2] - GetRand(2000) + 1000;
            w[3] = GetRand(359);
            w[4] = 200 + GetRand(200);
            w[5] = -GetRand(2400);
            w[6] = 1 + GetRand(3);
            w[7] = 200 + GetRand(200);
        }
    }
    for (SkillParticle p : Live(kSparks)) {
        SetBlend(kBlendAdd, p[7]);
        DrawRotated(p[1] / 100, p[2] / 100, p[6] / 100.0, 0, 1);
        DrawRotated(p[1] / 100, p[2] / 100, p[6] / 100.0, 0, 1);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[2] += p[5];
        // The speed and rise decay with integer division, so a speed of 300 becomes 288.
        p[4] = p[4] * 100 / 104;
        p[5] = p[5] * 100 / 112;
        p[7] -= 6;
    }
    FlashScreen(f, 0, 79, flash);
    // The flash fades 10 a frame and the shake 1 a frame, and each only while it is still
    // positive.
    if (flash > 0) flash -= 10;
    if (shake && *shake > 0) *shake -= 1;
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
