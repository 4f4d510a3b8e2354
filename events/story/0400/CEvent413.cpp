// Pc17 and the boss of 413 (enemy 9042); with floor 2's 220 done as well, floor 5's 513 is
// armed.
#include "Kit.h"
#include "core/CGameSystem.h"
#include "events/story/0400/Story0400.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
};

// Red and orange wash over the scene behind the box in 230..250: they rise, hold, and fade.
void DrawBurning(CEvent& event)
{
    // Both alphas come from event.Frame: at frame 10 of phase 230, red is min(80, 160) = 80 and
    // orange is 120.
    const int f = event.Frame;
    int red = 0;
    int orange = 0;
    switch (event.Phase) {
    case 230:
        // Capped at 160 from frame 20 on, the level that phase 240 then holds.
        red = event.System->Min(8 * f, 160);
        orange = 12 * f;
        break;
    case 240:
        red = 160;
        orange = 255;
        break;
    case 250:
        // Falls from the values held in 240: at frame 20, red is 80 and orange is 135.
        red = 160 - 4 * f;
        orange = 255 - 6 * f;
        break;
    // Any other phase draws nothing and leaves the blend mode untouched.
    default: return;
    }
    // The red box goes down first and the orange one over it, each over the full 800 by 600 at its
    // own alpha. The closing NOBLEND resets the state so later drawing is not blended.
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, red);
    DrawBox(0, 0, 800, 600, GetColor(255, 0, 0), 1);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, orange);
    DrawBox(0, 0, 800, 600, GetColor(255, 200, 0), 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

// Sixteen speakers for phases 10 … 160.
constexpr int kSpeakers10[] = {4, 17, 1, 4, 17, 4, 4, 17, 17, 17, 4, 17, 17, 4, 2, 1};
constexpr ScriptPortrait kPortraits10[] = {{10, 10, 4}, {20, 0, 17}, {30, 11, 1}, {150, 10, 2}};
constexpr EventEnemy kBoss[] = {{13, 9042, 1}};
constexpr ScriptPortrait kPortraits180[] = {{180, 0, 17, 120}};
constexpr int kSpeakers190[] = {17, 4, 17, 17};
constexpr ScriptPortrait kPortraits190[] = {{200, 10, 4}};
constexpr ScriptPortrait kPortraits230[] = {{230, 0, 0, 1}, {230, 11, 2, 1}};
constexpr int kSpeakers260[] = {1, 2, 1, 2, 4, 1};
constexpr ScriptPortrait kPortraits260[] = {{260, 1, 1}};
// The WritesWhen at 340 writes 513 only while flag 220 equals 2.
constexpr ScriptBranch kOtherHalfDone[] = {IfFlag(220, CMP_EQ, 2, 0)};
constexpr FlagWrite kGate[] = {{513, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 160, kSpeakers10, kPortraits10),
    Battle(170, 220, kBoss),
    Resume(180, 9042).LineAt(120).Speaker(17).Portraits(kPortraits180),
    Lines(190, 220, kSpeakers190, kPortraits190),
    Line(230, 2).LineAt(40).Portraits(kPortraits230),
    Line(240, 4),
    Line(250, 4).LineAt(100),
    Lines(260, 310, kSpeakers260, kPortraits260),
    Line(320, 2).Then(321),
    Line(321, 2).Then(330),
    Line(330, 4),
    Finish(340).WritesWhen(kOtherHalfDone, kGate).AtFrame1(),
};

}  // namespace

// underBox hands DrawBurning the event; it draws only in phases 230, 240 and 250.
const EventScript CEvent413::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {340, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
    .underBox = DrawBurning,
};
