// What the scripts of the deep floors under the hole share: the battle that leaves a reward
// (fragments of item 861 or a key item) and the find of a key item that arms an event on
// another floor. Both end on the deep floors' item notice: it fades in as every notice does,
// fades out at 255 - 40 x frame, and on the tenth frame of its fading the item is written and
// the script moves on without a key.
//
// A battle with a reward, as its rows read (5017 in full):
//
//   Battle(80, 251, kGuardian),                                   // {13, 9400, 1}, kind 1
//   DeepResume(90, 9400).LineAt(120).Speaker(2),                  // DefeatCounts[9400] = 100
//   Lines(100, 120, kSpeakers100, kPortraits),
//   FirstKeyItemNotice<895>(130),                                 // 130 in, 140 out, 895 once
//
// A resume without a line moves on by itself: DeepResume(110, 2022).EndsOn(120). Shadows fought
// together record each one: DeepResume(260, 2026).AlsoRecords(kAlso).
//
// A find: FindNotice<905>(60) (the count set to 1, whatever was held), then FindEnd<4914>(160):
// own flag 2, flag 4914 armed, result 1.
#pragma once
#include <iterator>

#include "events/script/ScriptRunner.h"
#include "events/story/StoryShapes.h"

namespace deepfloors {

// The black fragments every shadow battle of the deep floors leaves; their boulders count them.
inline constexpr int kFragment = 861;
// What a deep-floor battle writes into its enemies' DefeatCounts entries.
inline constexpr int kDeepRecord = 100;

// The formats of the fragment notices, verbatim (one piece reads as any item notice).
inline constexpr const char kTwoPiecesFormat[] = "特殊アイテム「%s」を２個手に入れた！";
inline constexpr const char kThreePiecesFormat[] = "特殊アイテム「%s」を３個手に入れた！";

constexpr const char* FragmentFormat(int pieces)
{
    return pieces == 3 ? kThreePiecesFormat : pieces == 2 ? kTwoPiecesFormat : kItemGotFormat;
}

// The item writes, each a table of its own so a row can point at it.
template <int Pieces>
inline constexpr ScriptItem kFragments[] = {{ITEM_GIVE, kFragment, Pieces}};  // added, no cap
template <int Item>
inline constexpr ScriptItem kKeyItem[] = {{ITEM_SET, Item}};  // count 1 whatever was held
template <int Item>
inline constexpr ScriptItem kFirstKeyItem[] = {{ITEM_GIVE_ONCE, Item}};  // only while none is held

// The deep floors' notice over phase and phase + 10, writing `items` on the tenth frame of its
// fading; StepsOfOne() and Then() fit it to the scripts that number it otherwise.
template <int N>
constexpr ScriptRow DeepNotice(int phase, const char* format, int item, const ScriptItem (&items)[N])
{
    return ItemNotice(phase, format, item).Out(40, 10).GivesOnHide(items);
}
// "特殊アイテム「861」をN個手に入れた！": N more fragments.
template <int Pieces>
constexpr ScriptRow FragmentNotice(int phase)
{
    return DeepNotice(phase, FragmentFormat(Pieces), kFragment, kFragments<Pieces>);
}
// A key item, its count set to 1.
template <int Item>
constexpr ScriptRow KeyItemNotice(int phase)
{
    return DeepNotice(phase, kItemGotFormat, Item, kKeyItem<Item>);
}
// A key item given only to a party that holds none; one that holds some keeps its count.
template <int Item>
constexpr ScriptRow FirstKeyItemNotice(int phase)
{
    return DeepNotice(phase, kItemGotFormat, Item, kFirstKeyItem<Item>);
}
// The find's notice.
template <int Item>
constexpr ScriptRow FindNotice(int phase)
{
    return KeyItemNotice<Item>(phase);
}

// The phase after a won battle, with kDeepRecord for the enemy fought (AlsoRecords for the
// others; ResumeRecord with 1 for a shadow that only counts as met).
constexpr ScriptRow DeepResume(int phase, int enemy)
{
    return ResumeRecord(phase, enemy, kDeepRecord);
}

// A line set late in its phase. Its bound is the frame's ten plus 7 (21 -> 27, 31 -> 37,
// 61 -> 67, 101 -> 107), one short of the usual frame + 7: the earliest advance is frame 28, 38 ...
constexpr ScriptRow LateLine(ScriptRow row, int frame)
{
    return row.LineAt(frame).Bound(frame / 10 * 10 + 7);
}

// The end of a find: own flag 2, then the event it leads to armed.
template <int Armed>
inline constexpr FlagWrite kArms[] = {{Armed, 1}};
template <int Armed>
constexpr ScriptRow FindEnd(int phase)
{
    return Finish(phase).Writes(kArms<Armed>);
}

// The scripts' constants and pictures: a battle is an encounter mark and loads the Alert panel
// and the banner pictures (only the panel is drawn); a find is a speech mark with the panel; an
// arrival has no mark.
inline constexpr ScriptConstants kBattleMark = {.trigger = 1, .symbol = 7, .mark = 0};
inline constexpr ScriptConstants kSpeechMark = {.trigger = 1, .symbol = 5, .mark = 0};
inline constexpr ScriptConstants kNoMark = {.trigger = 1, .symbol = 0, .mark = 0};

template <int N>
constexpr EventScript DeepScript(ScriptConstants constants, const ScriptRow (&rows)[N], int closing,
                                 int otherClosing = -1, ScriptDrawHook layer = nullptr)
{
    return {.constants = constants,
            .frame = FRAME_LABYRINTH,
            .pictures = storyshapes::kAlertOnly,
            .pictureCount = static_cast<int>(std::size(storyshapes::kAlertOnly)),
            .closingPhases = {closing, otherClosing, -1},
            .rows = rows,
            .rowCount = N,
            .layer = layer};
}
template <int N>
constexpr EventScript BattleScript(const ScriptRow (&rows)[N], int closing, int otherClosing = -1,
                                   ScriptDrawHook layer = nullptr)
{
    EventScript script = DeepScript(kBattleMark, rows, closing, otherClosing, layer);
    script.pictures = storyshapes::kAlertAndJoin;
    script.pictureCount = static_cast<int>(std::size(storyshapes::kAlertAndJoin));
    return script;
}
// The guardians of floors 47, 48 and 49: a talk, the battle with the guardian alone in slot 13
// (music 251), the resume that records it, a talk, its key item set to 1, a last talk. Only the
// enemy and the item differ; each event keeps its own lines.
template <int Enemy, int Item>
struct GuardianBattle {
    static constexpr int kSpeakers20[] = {1, 2, 1, 2, 1};
    static constexpr int kSpeakers100[] = {1, -1, 2};
    static constexpr int kSpeakers150[] = {1, 2, 1, 2, 1};
    static constexpr ScriptPortrait kPortraits[] = {{10, 11, 2}, {20, 10, 1}, {90, 11, 2, 120}, {100, 10, 1}};
    static constexpr EventEnemy kGuardian[] = {{13, Enemy, 1}};
    static constexpr ScriptRow kRows[] = {
        Wait(0, 20),
        Line(10, 2).LineAt(20).Portraits(kPortraits),
        Lines(20, 60, kSpeakers20, kPortraits).Then(80),
        Battle(80, 251, kGuardian),
        DeepResume(90, Enemy).LineAt(120).Speaker(2).Portraits(kPortraits),
        Lines(100, 120, kSpeakers100, kPortraits),
        KeyItemNotice<Item>(130),
        Lines(150, 190, kSpeakers150),
        Finish(200),
    };
    static constexpr EventScript Script() { return BattleScript(kRows, 200); }
};

template <int N>
constexpr EventScript FindScript(const ScriptRow (&rows)[N], int closing)
{
    return DeepScript(kSpeechMark, rows, closing);
}

}  // namespace deepfloors
