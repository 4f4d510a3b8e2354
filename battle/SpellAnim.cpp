// The animation steps every skill body is made of, and the two bodies many skills share.
#include <cmath>
#include <cstdint>

#include "Kit.h"
#include "battle/CSpell.h"
#include "core/CGameSystem.h"

namespace {

// A group that would reach past the scratch is cut at its end, so a mistyped range cannot
// write outside the skill object.
ParticleGroup Bounded(ParticleGroup group)
{
    if (group.width < 1) group.width = 1;
    // For example, width 8 over 1000 scratch words leaves records 0..124, and a larger last is cut
    // back to 124.
    const int lastRecord = kSkillScratchWords / group.width - 1;
    if (group.first < 0) group.first = 0;
    if (group.last > lastRecord) group.last = lastRecord;
    return group;
}

int Roll(const ParticleRoll& roll)
{
    // Kind 0 gives base, and a negative kind subtracts the draw from base. Kind 2 adds the draw
    // and then flips the sign when GetRand(1) equals negateOn. Any other kind just adds the draw.
    if (roll.kind == 0) return roll.base;
    const int drawn = GetRand(roll.range);
    if (roll.kind < 0) return roll.base - drawn;
    if (roll.kind == 2 && GetRand(1) == roll.negateOn) return -(roll.base + drawn);
    return roll.base + drawn;
}

}  // namespace

// ---- particle walk and motion

LiveParticles::Iterator::Iterator(int32_t* scratch, const ParticleGroup& group, int record)
    : scratch_(scratch), group_(Bounded(group)), record_(record)
{
    // A start past the last record becomes last+1, the end position. A start before first is
    // raised to first.
    if (record_ > group_.last) record_ = group_.last + 1;
    if (record_ < group_.first) record_ = group_.first;
    SkipFree();
}

LiveParticles::Iterator& LiveParticles::Iterator::operator++()
{
    record_++;
    SkipFree();
    return *this;
}

// A record whose first word is 0 or negative counts as free, so a particle faded below zero is
// skipped along with an unused one.
void LiveParticles::Iterator::SkipFree()
{
    while (record_ <= group_.last && scratch_[group_.width * record_] <= 0) record_++;
}

void StepAlong(int32_t& x, int32_t& y, double angle, int speed)
{
    // Each axis is truncated toward zero, so speed 3 at 45 degrees moves 2 each way, and small
    // speeds lose their fraction every frame.
    x += static_cast<int32_t>(std::cos(angle) * speed);
    y += static_cast<int32_t>(std::sin(angle) * speed);
}

int32_t HoldGrowth(int64_t grown, int64_t bound)
{
    // The bound is first clamped into 0..INT32_MAX, so a negative bound pins the result to 0.
    if (bound > INT32_MAX) bound = INT32_MAX;
    if (bound < 0) bound = 0;
    if (grown > bound) return static_cast<int32_t>(bound);
    if (grown < -bound) return static_cast<int32_t>(-bound);
    return static_cast<int32_t>(grown);
}

int32_t GrowHeld(int32_t word, int64_t k, int64_t d, int64_t bound)
{
    // word*k is computed in 64 bits before the division, so a large k cannot overflow 32 bits. d
    // must not be 0.
    return HoldGrowth(word * k / d, bound);
}

void StepShard(SkillParticle p)
{
    // Word 0 counts frames, words 1 and 2 are the position and word 3 the speed. Word 4 is the
    // heading, advanced by word 5 each frame. Word 6 shrinks and word 7 fades by 5 a frame.
    p[0]++;
    StepAlong(p[1], p[2], TenthDegrees(p[4]), p[3]);
    // Speed keeps 100/110 of itself each frame, so 110 becomes 100. Word 6 keeps 100/105, so 105
    // becomes 100.
    p[3] = p[3] * 100 / 110;
    p[4] += p[5];
    p[6] = p[6] * 100 / 105;
    p[7] -= 5;
    // Once word 7 drops below 0 the record is freed by zeroing word 0, which lets SpawnParticle
    // reuse it.
    if (p[7] < 0) p[0] = 0;
}

int OrbitX(int centreX, int radius, double angle)
{
    return static_cast<int>(centreX + std::cos(angle) * radius);
}

int OrbitY(int centreY, int radius, double angle)
{
    return static_cast<int>(centreY + std::sin(angle) * radius);
}

int OrbitYFlat(int centreY, int radius, double angle)
{
    // The vertical radius is a third of the horizontal one, which flattens the orbit into an
    // ellipse.
    return static_cast<int>(std::sin(angle) * radius / 3 + centreY);
}

// ---- the frame contract

bool CSpell::BeginFrame(int frame, int total, int impact)
{
    totalFrames = total;
    impactFrame = impact;
    // From frame total onward it calls ReleaseAssets and returns false, which tells the body to
    // stop.
    if (frame < total) return true;
    ReleaseAssets();
    return false;
}

int CSpell::ImpactReached(int frame) const
{
    return frame >= impactFrame ? kAnimateImpact : kAnimateRunning;
}

// ---- veil and flash

int CSpell::DarkenAmount(int frame, int hold) const
{
    // Rises over 10 frames, holds, then falls over the last 10. Hold 200 with 60 frames gives 100
    // at frame 5 and again at frame 55. step is hold/10 in integers, so hold 95 climbs to 81 at
    // frame 9 and then jumps to 95.
    const int step = hold / 10;
    if (frame < 10) return step * frame;
    if (frame < totalFrames - 10) return hold;
    return hold - step * (frame - (totalFrames - 10));
}

void CSpell::DarkenScreen(int frame, int hold)
{
    SetDrawBlendMode(kBlendAlpha, DarkenAmount(frame, hold));
    DrawBox(0, 0, 800, 600, 0, 1);
    SetDrawBlendMode(kBlendNone, 255);
}

void CSpell::FlashScreen(int frame, int first, int last, int amount, unsigned int colour, int mode)
{
    if (frame < first || frame > last) return;
    SetDrawBlendMode(mode, amount);
    DrawBox(0, 0, 800, 600, colour, 1);
    SetDrawBlendMode(kBlendNone, 255);
}

void CSpell::ShakeScreen(int frame, int first, int last, int amplitude)
{
    SetShake(frame >= first && frame <= last ? amplitude : 0);
}

void CSpell::SetShake(int amplitude)
{
    if (system) system->shakeAmplitude = amplitude;
}

// ---- assets and sound

void CSpell::LoadSpellImage(int slot, const char* path)
{
    if (slot < 0 || slot >= kSkillHandles) return;
    // A body that loads a slot again must not strand the handle it held.
    if (images[slot] != 0) DeleteGraph(images[slot], 0);
    images[slot] = LoadGraph(path, 0);
}

void CSpell::LoadSpellSound(int slot, const char* path)
{
    if (slot < 0 || slot >= kSkillHandles) return;
    // Sounds follow the same rule as images: an older handle in the slot is freed before loading.
    if (sounds[slot] != 0) DeleteSoundMem(sounds[slot], 0);
    sounds[slot] = LoadSoundMem(path, 3, -1);
}

void CSpell::PlaySoundAt(int frame, int cueFrame, int slot)
{
    // Plays only on the exact cue frame, so the sound fires once per run of the animation.
    if (frame != cueFrame || slot < 0 || slot >= kSkillHandles || !system) return;
    system->PlaySe(sounds[slot]);
}

int CSpell::Image(int slot) const
{
    // An out-of-range slot yields handle 0 instead of an array read.
    return slot >= 0 && slot < kSkillHandles ? images[slot] : 0;
}

// ---- sprites

void CSpell::SetBlend(int mode, int amount)
{
    SetDrawBlendMode(mode, amount);
}

void CSpell::ResetBlend()
{
    SetDrawBlendMode(kBlendNone, 255);
}

void CSpell::DrawRotated(int x, int y, double scale, double angle, int slot, bool shake)
{
    if (system) system->DrawSpriteRotated(x, y, scale, angle, Image(slot), 1, 0, shake ? 1 : 0);
}

void CSpell::DrawStretched(int x, int y, double scaleX, double scaleY, double angle, int slot, bool shake)
{
    if (system) system->DrawSpriteScaledRotated(x, y, scaleX, scaleY, angle, Image(slot), shake ? 1 : 0);
}

void CSpell::DrawTransformed(int x, int y, double scaleX, double scaleY, double angle, int slot, bool shake)
{
    if (system) system->DrawSpriteTransformed(x, y, scaleX, scaleY, angle, Image(slot), shake ? 1 : 0);
}

void CSpell::DrawSteady(int x, int y, double scale, double angle, int slot)
{
    // Unlike the other draws, this calls DrawRotaGraph directly, so it does not need system and
    // takes no shake flag.
    DrawRotaGraph(x, y, scale, angle, Image(slot), 1, 0);
}

void CSpell::AddSprite(int amount, int x, int y, double scale, double angle, int slot)
{
    SetBlend(kBlendAdd, amount);
    DrawRotated(x, y, scale, angle, slot);
    ResetBlend();
}

void CSpell::AlphaSprite(int amount, int x, int y, double scale, double angle, int slot)
{
    SetBlend(kBlendAlpha, amount);
    DrawRotated(x, y, scale, angle, slot);
    ResetBlend();
}

// ---- particles

int32_t* CSpell::ScratchRecord(const ParticleGroup& group, int record)
{
    const ParticleGroup g = Bounded(group);
    if (record < g.first || record > g.last) return nullptr;
    return scratch + g.width * record;
}

int32_t* CSpell::SpawnParticle(const ParticleGroup& group)
{
    const ParticleGroup g = Bounded(group);
    for (int r = g.first; r <= g.last; r++) {
        int32_t* words = scratch + g.width * r;
        // Only a first word of exactly 0 counts as free here, while Live also skips negative ones,
        // so a record left negative is not reused.
        if (words[0] != 0) continue;
        for (int k = 0; k < g.width; k++) words[k] = 0;
        words[0] = 1;
        return words;
    }
    return nullptr;
}

int CSpell::SpawnParticles(const ParticleBurst& burst, int count, int originX, int originY)
{
    int spawned = 0;
    for (int n = 0; n < count; n++) {
        int32_t* w = SpawnParticle(burst.group);
        // When the group is full that particle is skipped, so the return can be less than count.
        if (!w) continue;
        // Positions are scaled by burst.unit, and only words 3..9 are rolled from burst.words. Any
        // words past 9 in a wider record stay 0.
        w[1] = originX + burst.unit * Roll(burst.x);
        w[2] = originY + burst.unit * Roll(burst.y);
        const int words = burst.group.width < 10 ? burst.group.width : 10;
        for (int k = 3; k < words; k++) w[k] = Roll(burst.words[k - 3]);
        spawned++;
    }
    return spawned;
}

LiveParticles CSpell::Live(const ParticleGroup& group)
{
    return LiveParticles(scratch, group);
}

int CSpell::CountLive(const ParticleGroup& group)
{
    int live = 0;
    for (SkillParticle p : Live(group)) {
        (void)p;
        live++;
    }
    return live;
}

// ---- shared bodies

int CSpell::AnimateMinimal(int frame, int total, int impact, int hold, const char* sound)
{
    if (!BeginFrame(frame, total, impact)) return kAnimateDone;
    DarkenScreen(frame, hold);
    // The sound loads on frame 1, before PlaySoundAt cues slot 0 in the same frame. A null sound
    // leaves slot 0 as it was.
    if (frame == 1 && sound) LoadSpellSound(0, sound);
    PlaySoundAt(frame, 1);
    return ImpactReached(frame);
}

int CSpell::AnimateFlashOnly(int frame, const char* sound)
{
    static constexpr FlashRamp kFlash[] = {
        {0, 59, 0, 4},
        {60, 79, 400, -5},
    };
    if (!BeginFrame(frame, 80, 55)) return kAnimateDone;
    DarkenScreen(frame, 0);
    // The sound is loaded at frame 0 and played at frame 1.
    if (frame == 0) LoadSpellSound(0, sound);
    FlashScreen(frame, kFlash);
    PlaySoundAt(frame, 1);
    return ImpactReached(frame);
}

int CSpell::AnimateStrike(int frame, const char* const (&pictures)[3], const char* ownSound, int hold,
                          bool strikeSound)
{
    static constexpr ParticleGroup kSparks = {0, 99};
    static constexpr ParticleBurst kSparkBurst = {
        kSparks, RandDown(20, 40), RandDown(20, 40),
        {Rand(0, 359), Rand(640, 2000), Rand(5, 25), Rand(0, 359), Rand(300, 200)}};
    const int f = frame;
    if (!BeginFrame(f, 60, 25)) return kAnimateDone;
    const int x = GetTargetScreenX();
    const int y = GetTargetScreenY();
    DarkenScreen(f, hold);
    // With ownSound, slot 0 takes it, and slot 1 takes the shared strike sound when strikeSound is
    // set. Without ownSound, slot 0 gets the shared sound and strikeSound is ignored.
    if (f == 1) {
        LoadSpellImages(pictures);
        if (ownSound) {
            LoadSpellSound(0, ownSound);
            if (strikeSound) LoadSpellSound(1, "bgm1/SE/Spell/10000.wav");
        } else {
            LoadSpellSound(0, "bgm1/SE/Spell/10000.wav");
        }
    }
    if (f < 20) {
        // Sprite 1 fades in by 10 per frame while its scale shrinks by 0.3, from 6.2 at frame 0 to
        // 0.5 at frame 19.
        AddSprite(10 * f, x, y, 6.2 - 0.3 * f, 0, 1);
    } else {
        // From frame 20, sprite 1 fades from 128 by 6 a frame. Sprite 0 starts at 415-160 = 255
        // and loses 8 a frame. Both grow slowly.
        AddSprite(128 - 6 * (f - 20), x, y, 5 + 0.03 * (f - 20), 0, 1);
        AddSprite(415 - 8 * f, x, y, 1.8 + 0.04 * (f - 20), 0, 0);
    }
    // 30 sparks are spawned once, in hundredths of a pixel, and the draw divides them back by 100.
    if (f == 20) SpawnParticles(kSparkBurst, 30, x * 100, y * 100);
    // Sparks are never freed: their amount sinks below 0 and they stop showing.
    for (SkillParticle p : Live(kSparks)) {
        SetBlend(kBlendAdd, p[7]);
        DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[6]), 2);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[4] = p[4] * 100 / 116;
        p[7] -= 15;
    }
    // The flash amount 240-8f runs from 80 at frame 20 down to 8 at frame 29.
    FlashScreen(f, 20, 29, 240 - 8 * f);
    // The amplitude (40-f)/2 falls from 10 at frame 20 to 0 at frame 39, and it is set to 0
    // outside that range.
    ShakeScreen(f, 20, 39, (40 - f) / 2);
    PlaySoundAt(f, 1);
    if (ownSound && strikeSound) PlaySoundAt(f, 1, 1);
    return ImpactReached(f);
}
