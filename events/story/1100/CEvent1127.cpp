// The hidden boss of floor 11, deep in the great tree: Pc01 and Pc02 sense its strength and fight
// it (9352) with no way to decline. The victory lifts the seal on floor 21 (its boulder waits for
// this flag) and leaves no level record: the battle's own count stands.
#include "events/script/ScriptTexts.h"
#include "events/story/1100/Story1100.h"

namespace {

constexpr int kSpeakers10[] = {1, 2, 1, 2, 1};
constexpr int kSpeakers80[] = {1, 2};
constexpr ScriptPortrait kPortraits[] = {
    {10, 10, 1}, {20, 11, 2}, {70, 11, 2, 120}, {80, 10, 1}, {100, kAllSlots, 0, 20},
};
constexpr EventEnemy kBoss[] = {{13, 9352, 1}};

// The two lines of the seal notice, keyed by the phase after the notice's own.
constexpr int kSealNotice = 100;

// The notice strip comes in late, while the last line stays in the box: nothing before frame
// 61, opaque from 66; decide after frame 79 closes it.
int SealNotice(CEvent& event, const ScriptRow& row)
{
    if (event.Frame >= 60) {
        const char* first = GetScriptLine(event.Number, kSealNotice + 1);
        const char* second = GetScriptLine(event.Number, kSealNotice + 2);
        event.DrawNoticePanel(0, 50 * event.Frame - 3000, first != nullptr ? first : "",
                              second != nullptr ? second : "");
    }
    event.AdvanceOnConfirm(80, row.phase + 10);
    return 0;
}

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 50, kSpeakers10, kPortraits),
    Battle(60, 251, kBoss),
    ResumeNoRecord(70).LineAt(120).Speaker(2).Portraits(kPortraits),
    Lines(80, 90, kSpeakers80, kPortraits),
    HookRow(kSealNotice, SealNotice).Portraits(kPortraits),
    Finish(110),
};

}  // namespace

const EventScript CEvent1127::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = floor11::kAlertAndBanner,
    .pictureCount = std::size(floor11::kAlertAndBanner),
    .closingPhases = {110, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
