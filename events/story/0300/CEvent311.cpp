// Pc12 runs ahead and the party, chasing, runs into five field enemies; arms 312.
#include "Kit.h"
#include "events/story/0300/Story0300.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
    {1, "img1/Chara/Pc12_L.png"},
};

// Pc12, mirrored, behind the portraits: she comes in from the left in 50, waits in 60 and 70,
// and runs off to the right in 80.
void DrawPc12(CEvent& event)
{
    // Frame is read fresh on each call, and the position follows from it and the phase alone, with
    // no state kept between draws.
    const int f = event.Frame;
    switch (event.Phase) {
    case 50:
        // Alpha rises by 25 a frame: 0 at frame 0 and 250 at frame 10.
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, 25 * f);
        // x is f - 140 until f reaches 20, then stays at -120: frame 0 draws at -140 and frame 19
        // at -121, so she slides 20 pixels in.
        DrawTurnGraph(f - 140 < -120 ? f - 140 : -120, 0, event.Images[1], 1);
        // This resets the blend so that whatever is drawn after her is not faded with her.
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        break;
    case 60:
    case 70: DrawTurnGraph(-120, 0, event.Images[1], 1); break;
    // She starts from -120, where she stood in 60 and 70, and moves 64 a frame: frame 5 draws at
    // 200.
    case 80: DrawTurnGraph(64 * f - 120, 0, event.Images[1], 1); break;
    default: break;
    }
}

constexpr int kSpeakers10[] = {3, 12, 2, 1, 12, 1, 2};
constexpr int kSpeakers90[] = {1, 2, 3, 4, 2, 4, 3, 1, 3};
constexpr ScriptPortrait kPortraits[] = {{10, 10, 3}, {30, 11, 2}, {40, 10, 1},  {80, 11, 0},
                                         {80, 10, 0}, {80, 0, 2},  {80, 1, 1},   {110, 11, 3},
                                         {120, 10, 4}};
// Five field enemies, all at tier 1, so a retry that brings them back at tier 1 matches the first
// fight.
constexpr EventEnemy kAmbush[] = {{12, 111, 1}, {13, 114, 1}, {14, 111, 1}, {15, 113, 1}, {16, 113, 1}};
constexpr ScriptPortrait kPortraits190[] = {{190, 11, 1, 120}};
constexpr int kSpeakers200[] = {3, 2, 3, 1, 3};
constexpr ScriptPortrait kPortraits200[] = {{200, 10, 3}, {210, 0, 2}};
constexpr FlagWrite kArms[] = {{312, 1}};

// Phase 80 is Pc12's line and carries four portrait entries of its own, and it is the same phase
// in which DrawPc12 moves her off to the right.
constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 70, kSpeakers10, kPortraits),
    Line(80, 12).Portraits(kPortraits).Bound(29),
    Lines(90, 170, kSpeakers90, kPortraits),
    Battle(180, 210, kAmbush).DialogueOff(),
    ResumeNoRecord(190).LineAt(120).Speaker(1).Portraits(kPortraits190),
    Lines(200, 240, kSpeakers200, kPortraits200),
    Finish(250).Writes(kArms).AtFrame1(),
};

}  // namespace

const EventScript CEvent311::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {250, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
    .layer = DrawPc12,
};
