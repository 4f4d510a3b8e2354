// The end of the story: the party meets Npc01 on the summit, fights the last boss (a stronger
// one once the four light pillars of floor 21 are done), sees its power fade in a white-out,
// and the scene moves to the town for the closing talks. Then the clear is marked in the
// settings file, the post-game is opened and the party goes home as from any expedition. The
// event never writes its own flag: the scene can be played again after the story is cleared.
#include "Kit.h"
#include "core/CGameSystem.h"
#include "events/CEventManager.h"
#include "events/story/2000/Story2000.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CPartyRoster.h"

namespace {

constexpr EventPicture kPictures[] = {
    {3, "img1/Town/BackGround1.png"},   // the town, where the closing talks begin
    {4, "img1/Town/BackGround10.png"},  // the place of the last talk
    {8, "img1/Chara/Npc01_L.png"},
    {9, "img1/Chara/Npc01_S.png"},
};

constexpr int kPillars[] = {2110, 2111, 2112, 2113};
// The number of pillars done, counted as the talk before the battle ends.
constexpr int kPillarsWork = 0;
constexpr ScriptBranch kAllPillars = IfWork(kPillarsWork, CMP_EQ, 4, 0);

constexpr int kBoss = 9202;
constexpr int kStrongerBoss = 9359;
constexpr EventEnemy kLastBoss[] = {{13, kBoss, 1}};
constexpr EventEnemy kStrongerLastBoss[] = {{13, kStrongerBoss, 1}};

constexpr int kPillarPrize = 300;

constexpr int kSpeakers20[] = {1, 6, 108, 1, 2, 42, 44, 108, 11, 6, 108, 11,
                               108, 40, 38, 108, 39, 40, 10, 108, 38, 108, 1, 2};
constexpr int kSpeakers280[] = {108, 1, 2, 42, 44, 44, 44, 108};
constexpr int kSpeakers400[] = {2, 1, 2, 1, 2, 1, 2, 1, -1, 2, 1, 2, 1, 2, 1, 2, 1};
constexpr int kSpeakers580[] = {1, 3, 2, 1, 3, 2, 1, 2, 3, 1, 2, 1, 2};
constexpr int kSpeakers720[] = {4, 1, 2, 3, 4, 1, 2, 4, 3, 1, 2, 4, 1, 3, 2, 4, 1, 2, 3, 4, 1, 2};
constexpr int kSpeakers960[] = {44, 35, 44, 42, 42, 44, 42, 6, 35, 42, 44};
constexpr ScriptPortrait kPortraits[] = {
    {10, 0, 108},   {20, 10, 1},    {30, 11, 6},   {60, 11, 2},  {70, 9, 42},   {80, 11, 44},
    {100, 10, 11},  {110, 9, 6},    {150, 10, 40}, {160, 9, 38}, {180, 9, 39},  {200, 10, 10},
    {220, 9, 38},   {240, 10, 1},   {250, 11, 2},  {270, 0, 108, 120},
    {290, 10, 1},   {300, 11, 2},   {310, 9, 42},  {320, 9, 44},
    {370, kAllSlots, 0}, {370, kHideBox, 0},
    {390, 10, 1},   {400, 11, 2},   {570, 1, 3, 30}, {710, 0, 4},
    {950, kAllSlots, 0}, {950, kHideBox, 0}, {950, 11, 42, 180},
    {960, 10, 44},  {970, 1, 35},   {1030, 0, 6},
    {1070, kHideBox, 0},
};

// The labyrinth stays behind the scene up to the return from the battle.
void DrawSummit(CEvent& event)
{
    if (event.Phase <= 270 && event.Labyrinth != nullptr) event.Labyrinth->Draw();
}

// Behind the portraits: the white of the white-out, then the town.
void DrawBackground(CEvent& event)
{
    if (event.Phase >= 270 && event.Phase <= 360)
        DrawBox(0, 0, 800, 600, GetColor(255, 255, 255), 1);
    else if (event.Phase >= 370 && event.Phase <= 940)
        DrawGraph(0, 0, event.Images[3], 1);
    else if (event.Phase >= 950)
        DrawGraph(0, 0, event.Images[4], 1);
}

// Between the portraits and the box: the last talk sinks into black.
void DrawDarkening(CEvent& event)
{
    if (event.Phase == 1070)
        DimScreen(event.Frame);
    else if (event.Phase == 1080 || event.Phase == 1090)
        DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), 1);
}

// The return from the last battle, in silence: the floor's music does not come back.
int ResumeInSilence(CEvent& event, const ScriptRow& row)
{
    DimScreen(400 - 5 * event.Frame);
    if (event.Frame == 1) {
        event.DialogueOn = 0;
        event.ClearPortraits();
        // Whichever boss was fought, the story's record is the last boss's.
        CPartyRoster* roster = event.System->roster;
        roster->words[Word::DefeatCounts + kBoss] = static_cast<int32_t>(roster->GetAverageLevel());
        event.System->PlayBgm(BGM_NONE);
    }
    event.AdvanceOnConfirm(row.bound + 1);
    return 0;
}

bool AllPillarsDone(const CEventManager& events)
{
    for (int n : kPillars) {
        if (events.eventFlags[n] < 2) return false;
    }
    return true;
}

// The ending: the story marked cleared, the marks written, the pillars' prize given once and
// the pillars armed again, and the party taken home.
int Ending(CEvent& event)
{
    int* flags = event.Manager->eventFlags;
    flags[2014] = 2;
    if (flags[1610] != 2) flags[1610] = 1;

    CPartyRoster& roster = *event.System->roster;
    const bool hard = roster.words[Word::HardMode] >= 1;
    const bool pillars = AllPillarsDone(*event.Manager);
    event.System->WriteClearMarks(hard, pillars);
    if (hard || pillars) roster.words[Word::HardMode] = 0;

    if (pillars) {
        if (flags[2015] < 2) event.GiveItem(kPillarPrize, 1);
        flags[2015] = 2;
        for (int n = 2113; n >= 2110; --n) flags[n] = 1;
    }
    event.Labyrinth->ReturnToTown();
    return -1;
}

// The last line fades into the black; 300 frames in, the story ends.
int LastLineThenEnding(CEvent& event, const ScriptRow&)
{
    if (event.Frame >= 300) return Ending(event);
    DimScreen(event.Frame);
    return 0;
}

// The white-out: white added at 2 a frame, then black over it from frame 129.
constexpr ScriptFade kWhiteOut[] = {Flash(255, 255, 255, 0, 2), Black(-128, 1)};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 108).LineAt(30).Portraits(kPortraits),
    Lines(20, 250, kSpeakers20, kPortraits).CountsDone(kPillars, kPillarsWork),
    Battle(260, 241, kLastBoss).EnemiesIf(kAllPillars, kStrongerLastBoss),
    HookRow(270, ResumeInSilence).LineAt(140).Speaker(108).Portraits(kPortraits),
    Lines(280, 350, kSpeakers280, kPortraits),
    Wait(360, 400).Flashes(kWhiteOut),
    Line(370, -1).LineAt(360).Fade(Black(300, -1)).PlaysBgm(BGM_TITLE).Portraits(kPortraits),
    Line(380, -1),
    Line(390, 1).LineAt(30).Portraits(kPortraits),
    Lines(400, 560, kSpeakers400, kPortraits),
    Line(570, 3).LineAt(90).Portraits(kPortraits),
    Lines(580, 700, kSpeakers580),
    Line(710, 4).LineAt(20).Portraits(kPortraits),
    Lines(720, 930, kSpeakers720),
    FadeRow(940, Black(0, 2), 128),
    Line(950, 42).LineAt(200).Fade(Black(320, -2)).Portraits(kPortraits),
    Lines(960, 1060, kSpeakers960, kPortraits),
    Line(1070, 44).LineAt(360).Portraits(kPortraits),
    Line(1080, 42),
    HookRow(1090, LastLineThenEnding),
};

}  // namespace

const EventScript CEvent2013::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {-1, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
    .view = DrawSummit,
    .layer = DrawBackground,
    .underBox = DrawDarkening,
};
