// The opening of every new game: the companion offer to a player who has finished the story
// before, the prologue in three runs of lines, three skill points for every companion, and the
// hard-mode choice.
#include <cstdio>

#include "Kit.h"
#include "GameFiles.h"
#include "core/CGameSystem.h"
#include "events/CEventManager.h"
#include "events/script/ScriptTexts.h"
#include "events/town/TownEvents.h"
#include "party/CPartyRoster.h"
#include "tables/CRosterRecord.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Town/BackGround3.png"},   // the background
    {1, "img1/Event/EventGraph04.png"},  // the full-screen picture between the first two runs
    {2, "img1/Event/Alert.png"},         // the panel of the prompts and the notice
};

constexpr int kMarkerSumWork = 99;
constexpr int kSavedVolumeWork = 100;

// The story's final event leaves these in the settings file: the story cleared, and the four
// light pillars done when it was.
constexpr long kClearMarker = 7;
constexpr long kPillarsMarker = 9;

// A marker that cannot be read (no file, a failed seek, a file too short) counts as 0, so a
// settings file written before the markers existed offers nothing.
int64_t ReadMarker(CGameSystem& system, FILE* file, long offset)
{
    if (file == nullptr || fseek(file, offset, SEEK_SET) != 0) return 0;
    const int64_t value = system.ReadBigEndian(1, file);
    return value < 0 ? 0 : value;
}

int ReadMarkers(CEvent& event, const ScriptRow&)
{
    CGameSystem& system = *event.System;
    if (event.Frame == 1) system.PlayBgm(BGM_NONE);
    FILE* file = OpenGameFile("save/sys.ngd", "rb");
    const int64_t sum = ReadMarker(system, file, kClearMarker) + ReadMarker(system, file, kPillarsMarker);
    if (file != nullptr) fclose(file);
    event.Work[kMarkerSumWork] = static_cast<int>(sum);
    event.Phase = sum >= 1 ? 1 : 2;
    event.Frame = 0;
    return 0;
}

// Yes to the companion offer: the 46 companions of the story, or 48 with the pillars done too.
// Levels, experience and the formation stay as the new game set them.
int AcceptCompanions(CEvent& event, const ScriptRow&)
{
    if (event.Work[kScriptAnswerWork] != 0) return 0;
    const int sum = event.Work[kMarkerSumWork];
    const int last = sum >= 2 ? 48 : sum == 1 ? 46 : 0;
    for (int c = 1; c <= last; ++c) event.System->roster->words[Word::recruitedFlags + c] = 1;
    return 0;
}

// The music fades by the volume setting itself, one step a frame, and comes back to the
// player's own value.
void LowerMusic(CEvent& event)
{
    CGameSystem& system = *event.System;
    if (system.bgmVolume > 0) system.bgmVolume -= 1;
    ChangeVolumeSoundMem(system.bgmVolume, system.bgmHandle);
}

void RaiseMusic(CEvent& event)
{
    CGameSystem& system = *event.System;
    if (system.bgmVolume < event.Work[kSavedVolumeWork]) system.bgmVolume += 1;
    ChangeVolumeSoundMem(system.bgmVolume, system.bgmHandle);
}

bool MusicBack(const CEvent& event)
{
    return event.System->bgmVolume >= event.Work[kSavedVolumeWork];
}

void MoveTo(CEvent& event, int phase)
{
    event.Phase = phase;
    event.Frame = 0;
}

// 250: the first run's music and scene go out together.
int MusicAndSceneOut(CEvent& event, const ScriptRow&)
{
    if (event.Frame == 1) event.Work[kSavedVolumeWork] = event.System->bgmVolume;
    LowerMusic(event);
    if (event.Frame >= 100 && event.System->bgmVolume == 0) {
        MoveTo(event, 260);
        event.DialogueOn = 0;
        event.SetPortrait(0, 0);
        event.SetPortrait(11, 0);
        event.SetPortrait(10, 0);
    }
    return 0;
}

// 260: the picture slides down over its still copy while the new music comes up.
int PictureIn(CEvent& event, const ScriptRow&)
{
    RaiseMusic(event);
    DrawGraph(0, event.System->Min(0, event.Frame - 200), event.Images[1], 1);
    DimScreen(255 - 5 * event.Frame);
    if (event.Frame >= 240 && MusicBack(event)) MoveTo(event, 270);
    return 0;
}

// 380: the second run's music goes out.
int MusicOut(CEvent& event, const ScriptRow&)
{
    LowerMusic(event);
    if (event.Frame >= 50 && event.System->bgmVolume == 0) {
        event.DialogueOn = 0;
        MoveTo(event, 390);
    }
    return 0;
}

// 390: the town's music comes back for the third run.
int MusicIn(CEvent& event, const ScriptRow&)
{
    RaiseMusic(event);
    if (event.Frame >= 50 && MusicBack(event)) MoveTo(event, 400);
    return 0;
}

// 810: every companion starts with three skill points; the prologue is done for good before
// the hard-mode question, which starts on No.
int EndPrologue(CEvent& event, const ScriptRow&)
{
    if (event.Frame < 60) return 0;
    CPartyRoster& roster = *event.System->roster;
    for (int c = 0; c < 60; ++c) {
        CRosterRecord* record = roster.GetRecord(c);
        if (record != nullptr && roster.words[Word::recruitedFlags + c] >= 1) record->skillPoints = 3;
    }
    event.Manager->eventFlags[30] = 2;
    event.System->yesNoCursor = 1;
    MoveTo(event, 1000);
    return 0;
}

// Hard mode marks the town's hard-mode talk (47) as done; No or cancel writes normal mode.
int ChooseHardMode(CEvent& event, const ScriptRow&)
{
    const bool hard = event.Work[kScriptAnswerWork] == 0;
    event.System->roster->words[Word::HardMode] = hard ? 1 : 0;
    if (hard) event.Manager->eventFlags[47] = 2;
    return 0;
}

// 1020: the question once more, its answers popping in anew, as the screen goes black.
int CloseOnTheQuestion(CEvent& event, const ScriptRow&)
{
    char rows[3][1000];
    SplitPromptRows(GetScriptPrompt(30, 1010), rows);
    event.DrawYesNoPrompt(rows[0], rows[1], rows[2], 1, 2, false);
    DimScreen(5 * event.Frame);
    return event.Frame >= 60 ? -1 : 0;
}

// Under the portraits: the picture behind the second run, the fade in after the offer and the
// fade out at the end.
void Underlay(CEvent& event)
{
    if (event.Phase >= 260 && event.Phase <= 380) DrawGraph(0, 0, event.Images[1], 1);
    if (event.Phase == 2) DimScreen(300 - 2 * event.Frame);
    if (event.Phase == 810) DimScreen(5 * event.Frame);
}

constexpr ScriptPortrait kPortraits[] = {
    {30, 11, 2}, {40, 10, 1}, {150, 0, 4}, {420, 10, 1}, {430, 11, 2}, {450, 0, 4}, {470, 1, 3},
};
constexpr int kSpeakers10[] = {-1, -1, 2, 1, 1, 2, 1, -1};
constexpr int kSpeakers100[] = {1, 2, 1, 2, 2};
constexpr int kSpeakers160[] = {1, 4};
constexpr int kSpeakers200[] = {4, 2, 4, 2, -1};
constexpr int kSpeakers320[] = {4, 4, 4, 4, 2, 4};
constexpr int kSpeakers400[] = {-1, -1, 1, 2, 1, 4, 4};
constexpr int kSpeakers490[] = {1, 3, 2, 4, 3, 3};
constexpr int kSpeakers560[] = {1, 4, 4, 4, 1, 2, 3, 3};
constexpr int kSpeakers650[] = {3, 1, 1, 4, 3, 4, 1, 2, 2, 3, 1, 4, 3, 1, 2, 3};

constexpr ScriptFade kBlack = Black(255, 0);

constexpr ScriptRow kRows[] = {
    HookRow(0, ReadMarkers).Fade(kBlack),
    Prompt(1, 2, 2).Panel(2).Answered(AcceptCompanions).Fade(kBlack),
    Wait(2, 200).Then(10),
    // The first run.
    Lines(10, 80, kSpeakers10, kPortraits).PlaysBgm(BGM_TOWN),
    Line(90, -1).Bound(29),
    Lines(100, 140, kSpeakers100, kPortraits),
    Line(150, 4).Portraits(kPortraits).Bound(29),
    Lines(160, 170, kSpeakers160),
    Line(180, 2).Then(200),
    Lines(200, 240, kSpeakers200),
    HookRow(250, MusicAndSceneOut).Fade(Black(0, 5)),
    HookRow(260, PictureIn).PlaysBgm(BGM_TITLE),
    // The second run, over the picture.
    Lines(270, 290, -1),
    Line(300, -1).Bound(29),
    Line(310, 4).Then(311),
    Line(311, 2).Then(312),
    Line(312, 2).Then(320),
    Lines(320, 370, kSpeakers320),
    HookRow(380, MusicOut).Fade(Black(0, 5)),
    HookRow(390, MusicIn).PlaysBgm(BGM_TOWN).Fade(Black(255, -5)),
    // The third run.
    Lines(400, 460, kSpeakers400, kPortraits),
    Line(470, 3).Portraits(kPortraits).Bound(39),
    Line(480, -1).Bound(19),
    Lines(490, 540, kSpeakers490),
    Line(550, 1).Then(551),
    Line(551, 2).Then(560),
    Lines(560, 630, kSpeakers560),
    Line(640, 3).Then(641),
    Line(641, 3).Then(650),
    Lines(650, 800, kSpeakers650),
    HookRow(810, EndPrologue).Fade(Black(0, 5)),
    // Hard mode, over a black screen.
    NoticePage(1000, 0, 0, 89).Panel(2).Fade(kBlack),
    Prompt(1010, 1020, 1020).Panel(2).FrameAtRest().Answered(ChooseHardMode).Fade(kBlack),
    HookRow(1020, CloseOnTheQuestion).Fade(kBlack),
};

}  // namespace

const EventScript CEvent30::Script = {
    .constants = {.trigger = 1, .symbol = 0, .mark = 0},
    .frame = FRAME_TOWN,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {-1, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
    .layer = Underlay,
    .tint = {255, 225, 0},
};
