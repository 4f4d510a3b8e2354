// Blows land at random points around one foe, each a flash that closes in and then bursts.
#include "Kit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20141::CSpell_20141(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20141::Animate(int f)
{
    // Twenty blows of three words: age, x, y (whole pixels). A blow is drawn and ages while its
    // age is 1..23; a later blow started in the same record takes its place.
    static constexpr ParticleGroup kBlows = {0, 19, 3};
    static constexpr int kBlowAges = 23;
    if (!BeginFrame(f, 60, 24)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        // Image 3 is loaded with the rest and never drawn.
        LoadSpellImages({"img2/Spell/324.png", "img1/Spell/005.png", "img2/Spell/320.png", "img2/Spell/325.png",
                         "img1/Spell/053.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20028.wav");
    }
    if (f <= 30 && f % 6 == 0) {
        int32_t* blow = ScratchRecord(kBlows, f / 8);
        blow[0] = 1;
        blow[1] = tx - 80 + GetRand(160);
        blow[2] = ty - 80 + GetRand(160);
    }
    for (int r = kBlows.first; r <= kBlows.last; r++) {
        int32_t* blow = ScratchRecord(kBlows, r);
        const int age = blow[0];
        if (age < 1 || age > kBlowAges) continue;
        const int x = blow[1];
        const int y = blow[2];
        // The scales are used as they stand, also where they fall below 0.
        AddSprite(240 - 8 * age, x, y, 0.8 - 0.1 * age, 0, 0);
        AddSprite(240 - 8 * age, x, y, 0.4 - 0.05 * age, 3.14, 0);
        if (age <= 7) {
            AddSprite(20 * age, x, y, 5 - 0.7 * age, 0, 2);
        } else {
            const int late = age - 8;
            AddSprite(255 - 20 * late, x, y, 0.4 + late, 0, 1);
            AddSprite(255 - 20 * late, x, y, 1 + 5 * late, 0, 1);
            AddSprite(120 - 8 * late, x, y, 1 + 0.6 * late, 0, 4);
        }
        blow[0] = age + 1;
    }
    ShakeScreen(f, 8, 44, 10);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
