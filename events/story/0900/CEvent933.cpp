// The hidden boss far off the story path: the party fights enemy 9351 anyway, receives the
// sub-equipment item 320, and learns that the victory released the seal on floor 21 (the boulder
// there waits for this event's flag).
#include "events/story/0900/Story0900.h"

#include "events/script/ScriptTexts.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},  // the strip under both notices
};
constexpr int kSpeakers10[] = {1, 2, 1, 2, 1};
constexpr EventEnemy kHiddenBoss[] = {{13, 9351, 1}};
constexpr char kSubEquipmentFormat[] = "サブ装備「%s」を手に入れた！";
constexpr int kSpeakers100[] = {2, 1, 2};
constexpr ScriptPortrait kPortraits[] = {{10, 10, 1}, {20, 11, 2}, {100, 11, 2}, {110, 10, 1}, {130, kAllSlots, 0, 20}};
constexpr ScriptItem kSubEquipment[] = {{ITEM_SET, 320}};

// The seal notice: the notice strip with two rows, held back until frame 60 and then opaque
// within six frames; decide from frame 80 goes on.
int ShowSealNotice(CEvent& event, const ScriptRow& row)
{
    const int f = event.Frame;
    if (f >= 60) {
        char rows[3][1000];
        SplitPromptRows(GetScriptPage(event.Number, row.phase), rows);
        event.DrawNoticePanel(0, 50 * f - 3000, rows[0], rows[1]);
    }
    event.AdvanceOnConfirm(80, row.phase + 10);
    return 0;
}

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 50, kSpeakers10, kPortraits),
    Battle(60, 251, kHiddenBoss),
    // Back from the battle with no level record and no line: two seconds, then the notice.
    ResumeNoRecord(70).EndsOn(120),
    ItemNotice(80, kSubEquipmentFormat, 320),
    Lines(100, 120, kSpeakers100, kPortraits),
    HookRow(130, ShowSealNotice).Portraits(kPortraits),
    // Set, not added: a second copy of item 320 is never counted.
    Finish(140).Items(kSubEquipment),
};

}  // namespace

const EventScript CEvent933::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {140, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
