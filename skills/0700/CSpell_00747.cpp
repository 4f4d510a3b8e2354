// Wind magic over the whole foe side whose extra edge follows the element the caster has taken
// on: blasts flare all over the field among rising columns.
#include "Kit.h"
#include "party/CUnit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kBlasts = {0, 99};
constexpr ParticleGroup kColumns = {1500, 1799};
constexpr ParticleGroup kShards = {2000, 2499};

void Raise(CSpell& s, int entry, int amount)
{
    // Raise adds to what the entry already holds and adds 100 to its chance, so it builds on the
    // spell's own entries.
    s.effects[entry].amount += amount;
    s.effects[entry].chance += 100;
}

// Only the first element change the caster holds (states 50..57, in element order) counts.
void EdgeOfTheElement(CSpell& s)
{
    const CUnit* caster = s.Actor();
    // Enemy casters get no edge.
    if (!caster || s.IsCastByEnemy()) return;
    int held = -1;
    // The loop stops at the first state with a value of 1 or more; if states 51 and 54 are both
    // set, only index 1 counts.
    for (int k = 0; k < 8 && held < 0; k++) {
        if (caster->status[50 + k].value >= 1) held = k;
    }
    switch (held) {
    case kElementFire: s.magicCoef += 50; break;
    case kElementCold:
        Raise(s, 2, 16000);
        Raise(s, 5, 16000);
        break;
    case kElementWind: Raise(s, 14, -24); break;
    case kElementNature:
        Raise(s, 0, 24000);
        Raise(s, 1, 4000);
        break;
    case kElementMystic: s.cost -= 2; break;
    // actionValue is replaced rather than raised.
    case kElementSpirit: s.actionValue = 6600; break;
    case kElementDark:
        Raise(s, 10, -20);
        Raise(s, 12, -20);
        break;
    case kElementPhysical: s.power += 66; break;
    default: break;
    }
}

int Shake(int f)
{
    // The shake holds steady at 12, then follows 36 - f, from 12 at frame 24 down to 1 at frame
    // 35.
    if (InFrames(f, 1, 23)) return 12;
    if (InFrames(f, 24, 35)) return 36 - f;
    return 0;
}

}  // namespace

CSpell_00747::CSpell_00747(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = EdgeOfTheElement});
}

int CSpell_00747::Animate(int f)
{
    if (!BeginFrame(f, 60, 24)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/052.png", "img3/Spell/385.png", "img1/Spell/239.png", "img1/Spell/114.png",
                         "img3/Spell/386.png", "img3/Spell/387.png", "img1/Spell/075.png"});
        LoadSpellSound(0, "bgm3/SE/Spell/00747.wav");
        LoadSpellSound(1, "bgm1/SE/Spell/20008.wav");
    }
    if (f % 2 == 0 && f <= 36) {
        if (int32_t* p = SpawnParticle(kColumns)) {
            p[1] = GetRand(800) * 100;
            // Columns rise from 300 pixels down, at any x from 0 to 800.
            p[2] = 30000;
            p[3] = 0;
            p[4] = GetRand(80) + 60;
            p[5] = 10000;
            p[6] = GetRand(80) + 40;
        }
    }
    UpdateColumns(*this, kColumns, 6);

    // A blast (whole pixels; word 3 its flare picture, 4 the flare's angle) throws its shards
    // on its first update.
    if (f % 3 == 0 && f <= 30) {
        if (int32_t* p = SpawnParticle(kBlasts)) {
            // Blasts land between 100 and 700 pixels across and between 160 and 480 pixels down;
            // spawning every third frame up to frame 30 asks for eleven in all.
            p[1] = GetRand(600) + 100;
            p[2] = GetRand(320) + 160;
            // The flare picture is slot 4 or slot 5.
            p[3] = 4 + GetRand(1);
            p[4] = GetRand(359);
        }
    }
    for (SkillParticle p : Live(kBlasts)) {
        const int t = p[0];
        const int x = p[1];
        const int y = p[2];
        // Each layer fades at its own rate: the small glow loses 12 a frame, the larger glow 24,
        // the stretched layer 16, and the flare 16 from 600.
        AddSprite(320 - 12 * t, x, y, 0.5, 0, 0);
        AddSprite(320 - 24 * t, x, y, 2 + 0.05 * t, 0, 3);
        SetBlend(kBlendAdd, 320 - 16 * t);
        DrawStretched(x, y, 4.0, 3 - 0.15 * t, 1.5707961, 2);
        ResetBlend();
        AddSprite(600 - 16 * t, x, y, 0.5, Degrees(p[4]), p[3]);
        p[0]++;
        // The blast's whole pixels are scaled to hundredths here, since the shards keep
        // hundredths.
        if (p[0] == 2) SpawnShards(*this, kShards, 24, x * 100, y * 100, Rand(500, 2500), Rand(5, 70));
    }
    UpdateShards(*this, kShards, {.blend = kBlendAlpha, .slot = 1, .slowDen = 110, .fade = 9});
    SetShake(Shake(f));
    PlaySoundAt(f, 1, 0);
    PlaySoundAt(f, 1, 1);
    return ImpactReached(f);
}
