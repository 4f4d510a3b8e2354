// Scripts that several story classes share whole, their numbers as data: the roots of the
// carnivorous plant that Pc06 cuts (719, 720 on floor 7, 816, 817 on floor 8), the plant
// blockers of floor 8 (819..824), and the thickets of floor 48 with the vines that feed them.
#pragma once
#include <iterator>

#include "events/script/ScriptRunner.h"

namespace storyshapes {

inline constexpr EventPicture kAlertOnly[] = {
    {0, "img1/Event/Alert.png"},  // loaded and never drawn
};

// A root of the plant: the party finds it, Pc06 cuts it, and the event's own flag records the
// cut for the plant's count on floor 7.
inline constexpr ScriptPortrait kRootPortraits[] = {{10, 11, 2}, {20, 10, 1}, {60, 9, 6}};
inline constexpr int kRootSpeakers20[] = {1, 2, 1, 2};
inline constexpr ScriptRow kRootRows[] = {
    Wait(0, 20),
    Line(10, 2).LineAt(20).Portraits(kRootPortraits),
    Lines(20, 50, kRootSpeakers20, kRootPortraits),
    Line(60, 6).Portraits(kRootPortraits),
    Finish(70),
};
// The root script reading the texts of event `texts`, so that twins share one set.
constexpr EventScript RootCutScript(int texts)
{
    return {.constants = {.trigger = 1, .symbol = 5, .mark = 0},
            .frame = FRAME_LABYRINTH,
            .pictures = kAlertOnly,
            .pictureCount = static_cast<int>(std::size(kAlertOnly)),
            .closingPhases = {70, -1, -1},
            .rows = kRootRows,
            .rowCount = static_cast<int>(std::size(kRootRows)),
            .textsOf = texts};
}

// A plant blocker stands on its cell while its flag is 1 and is started by pressing against it.
// Its refusal plays every time and writes nothing, so the cell stays closed; once the event it
// waits for is done (its flag 2 or more) the next press lets the plants wither and frees the cell.
inline constexpr ScriptConstants kPlantBlocker = {.trigger = 3, .symbol = 13, .mark = 0};
// Phase 0's test: the plants give way at 100, or refuse at 10.
template <int Condition>
inline constexpr ScriptBranch kPlantGivesWay[] = {IfFlag(Condition, CMP_GE, 2, 100), Otherwise(10)};

// Blockers 821..824: one script and one set of texts (those of 821); only the flag they wait for
// differs.
inline constexpr int kWitheringTexts = 821;
inline constexpr ScriptPortrait kWitheringPortraits[] = {{10, 10, 1}, {20, 11, 2}, {110, 11, 1}, {120, 10, 10}};
template <int Condition>
inline constexpr ScriptRow kWitheringRows[] = {
    Wait(0, 20).Branches(kPlantGivesWay<Condition>),
    Line(10, 1).LineAt(20).Portraits(kWitheringPortraits),
    Line(20, 2).Portraits(kWitheringPortraits),
    EndWithoutFlags(30),
    Line(100, -1),
    Line(110, 1).Portraits(kWitheringPortraits),
    Line(120, 10).Portraits(kWitheringPortraits),
    Finish(130),
};
template <int Condition>
constexpr EventScript WitheringBlockerScript()
{
    return {.constants = kPlantBlocker,
            .frame = FRAME_LABYRINTH,
            .pictures = kAlertOnly,
            .pictureCount = static_cast<int>(std::size(kAlertOnly)),
            .closingPhases = {30, 130, -1},
            .rows = kWitheringRows<Condition>,
            .rowCount = static_cast<int>(std::size(kWitheringRows<Condition>)),
            .textsOf = kWitheringTexts};
}

// The standard pictures of a scene that may announce or recruit: the Alert panel and the two
// banner pictures, whether or not the scene draws them.
inline constexpr EventPicture kAlertAndJoin[] = {
    {0, "img1/Event/Alert.png"},
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

// A silent rematch with one boss: the whole script is the battle (music 210, slot 13, tier 1),
// and it ends by itself 100 frames after the battle hands back, recording 100 for the boss, not
// the party's level. Rematches of different bosses are this one table with another number.
template <int Boss>
inline constexpr EventEnemy kRematchBoss[] = {{13, Boss, 1}};
template <int Boss>
inline constexpr ScriptRow kRematchRows[] = {
    Wait(0, 20),
    Battle(10, 210, kRematchBoss<Boss>),
    ResumeRecord(20, Boss, 100).EndsInside(),
};
template <int Boss>
constexpr EventScript SilentRematchScript()
{
    return {.constants = {.trigger = 1, .symbol = 7, .mark = 0},
            .frame = FRAME_LABYRINTH,
            .pictures = kAlertAndJoin,
            .pictureCount = static_cast<int>(std::size(kAlertAndJoin)),
            .closingPhases = {20, -1, -1},
            .rows = kRematchRows<Boss>,
            .rowCount = static_cast<int>(std::size(kRematchRows<Boss>))};
}

// A thicket of floor 48 stands on its cell while its flag is 1. Pressing against it only plays
// the party's talk about it, every time, and writes nothing: the vine that feeds it must be cut
// first. All three thickets read the texts of 4822.
inline constexpr ScriptConstants kThicket = {.trigger = 3, .symbol = 13, .mark = 1};
inline constexpr int kThicketTexts = 4822;
inline constexpr ScriptPortrait kThicketPortraits[] = {{10, 10, 1}, {20, 9, 6}, {30, 11, 2}};
inline constexpr int kThicketSpeakers40[] = {6, 1, 2};
inline constexpr ScriptRow kThicketRows[] = {
    Wait(0, 20),
    Line(10, 1).LineAt(20).Portraits(kThicketPortraits),
    Line(20, 6).Portraits(kThicketPortraits),
    Line(30, 2).Portraits(kThicketPortraits),
    Lines(40, 60, kThicketSpeakers40),
    EndWithoutFlags(70),
};
constexpr EventScript ThicketScript()
{
    return {.constants = kThicket,
            .frame = FRAME_LABYRINTH,
            .pictures = kAlertOnly,
            .pictureCount = static_cast<int>(std::size(kAlertOnly)),
            .closingPhases = {70, -1, -1},
            .rows = kThicketRows,
            .rowCount = static_cast<int>(std::size(kThicketRows)),
            .textsOf = kThicketTexts};
}

// A vine that feeds a thicket: Pc06 cuts it, and the thicket withers with it, on whichever floor
// it stands (the last of floor 48's thickets is fed from floor 47). The vines read the texts of
// 4820; only the thicket differs.
inline constexpr int kVineTexts = 4820;
inline constexpr ScriptPortrait kVinePortraits[] = {{10, 11, 2}, {20, 10, 1}, {60, 9, 6}};
template <int Thicket>
inline constexpr FlagWrite kVineCuts[] = {{Thicket, 2}};
template <int Thicket>
inline constexpr ScriptRow kVineRows[] = {
    Wait(0, 20),
    Line(10, 2).LineAt(20).Portraits(kVinePortraits),
    Line(20, 1).Portraits(kVinePortraits),
    Line(30, 2).Then(50),
    Line(50, 2),
    Line(60, 6).Portraits(kVinePortraits),
    Finish(70).Writes(kVineCuts<Thicket>),
};
template <int Thicket>
constexpr EventScript VineScript()
{
    return {.constants = {.trigger = 1, .symbol = 5, .mark = 0},
            .frame = FRAME_LABYRINTH,
            .pictures = kAlertOnly,
            .pictureCount = static_cast<int>(std::size(kAlertOnly)),
            .closingPhases = {70, -1, -1},
            .rows = kVineRows<Thicket>,
            .rowCount = static_cast<int>(std::size(kVineRows<Thicket>)),
            .textsOf = kVineTexts};
}

}  // namespace storyshapes
