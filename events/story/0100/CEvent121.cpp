// The hand-in of the repaired umbrella (item 819): without it Pc07 asks again and the event
// stays armed; with it she takes it back and joins the roster.
#include "events/story/0100/Story0100.h"

namespace {

// Pc07's other art as in 119; this banner takes its bar from slot 6 and its plate from slot 4.
constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
    {1, "img1/Event/ItemBase1.png"},
    {2, "img1/Chara/Pc07_L.png"},
    {3, "img1/Chara/Pc07_S.png"},
    {5, "img1/Event/EventGraph01.png"},
    {6, "img1/Event/Join1.png"},
    {4, "img1/Event/Join2.png"},
};

constexpr ScriptBranch kAfterOpening[] = {IfItemCount(819, CMP_NE, 0, 200), Otherwise(10)};
constexpr ScriptPortrait kPortraits10[] = {{10, 0, 102}, {20, 11, 4}, {30, 10, 1}, {40, 11, 2}, {60, 10, 4}};
constexpr int kSpeakers30[] = {1, 2, 102, 4};
// Line 20 says the umbrella is still lost, or (text 21) found but not yet mended.
constexpr ScriptBranch kUmbrellaFound = IfItemCount(818, CMP_GE, 1, 21);
constexpr int kSpeakers200[] = {102, 4, 1, 1};
constexpr ScriptPortrait kPortraits200[] = {{200, 0, 102}, {210, 11, 4}, {220, 10, 1}};
constexpr ScriptPicture kUmbrellaIn[] = {SlideIn(1, -340, -300, -140, 0), SlideIn(5, 240, 280, 300, 1)};
constexpr ScriptPicture kUmbrella[] = {Held(1, -300, -140, 0), Held(5, 280, 300, 1)};
constexpr ScriptPicture kUmbrellaOut[] = {Fading(Held(1, -300, -140, 0), 240, -12),
                                          Fading(Held(5, 280, 300, 1), 240, -12)};
constexpr int kSpeakers250[] = {102, 2, 102, 3, 102, 2, 102, 3, 1};
constexpr ScriptPortrait kPortraits250[] = {{260, 11, 2}, {280, 10, 3}, {330, 11, 1}};
constexpr int kSpeakers360[] = {102, 4, 102, 4, 102};
constexpr ScriptPortrait kPortraits360[] = {{370, 10, 4}};
// All are taken, however many were held; the obtained flag stays.
constexpr ScriptItem kItems[] = {{ITEM_CLEAR, 819}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(kAfterOpening),
    Line(10, 102).Portraits(kPortraits10),
    Line(20, 4).Portraits(kPortraits10).TextIf(kUmbrellaFound),
    Lines(30, 60, kSpeakers30, kPortraits10),
    EndWithoutFlags(70),
    Lines(200, 230, kSpeakers200, kPortraits200),
    Wait(240, 80).Pictures(kUmbrellaIn),
    Lines(250, 330, kSpeakers250, kPortraits250).Pictures(kUmbrella),
    Banner(340, 7).BannerPictures(6, 4).Pictures(kUmbrella),
    Lines(360, 400, kSpeakers360, kPortraits360).Pictures(kUmbrella),
    Finish(410).Items(kItems).Recruit(7).AtFrame1().Pictures(kUmbrellaOut),
};

}  // namespace

const EventScript CEvent121::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {70, 410, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
