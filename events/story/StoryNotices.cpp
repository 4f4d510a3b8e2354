// Notice pages, Yes/No questions and fixed item notices of the story events, by event and
// phase. Placeholders until the story's own wording replaces them.
#include "events/script/ScriptTexts.h"

extern const ScriptText kStoryPages[];
extern const int kStoryPageCount;
extern const ScriptText kStoryPrompts[];
extern const int kStoryPromptCount;
extern const ScriptText kStoryItemNotices[];
extern const int kStoryItemNoticeCount;

// A zero row keeps each table non-empty while its kind has no texts yet.
const ScriptText kStoryPages[] = {
    {0, 0, ""},
    // Event 130: the lesson after the first battle
    {130, 70, "（イベント130・1ページ目の1行）@（2行）@（3行）"},
    {130, 80, "（イベント130・2ページ目の1行）@（2行）@（3行）@（4行）"},
    {130, 90, "（イベント130・3ページ目の1行）@（2行）@（3行）"},
    {130, 100, "（イベント130・4ページ目の1行）@（2行）"},
    // Event 133: the challenge level of a boss
    {133, 180, "（イベント133・1ページ目の1行）@（2行）@（3行）@（4行）"},
    {133, 190, "（イベント133・2ページ目の1行）@（2行）@（3行）@（4行）"},
};
const int kStoryPageCount = sizeof kStoryPages / sizeof kStoryPages[0];

const ScriptText kStoryPrompts[] = {
    {0, 0, ""},
};
const int kStoryPromptCount = sizeof kStoryPrompts / sizeof kStoryPrompts[0];

const ScriptText kStoryItemNotices[] = {
    // "%s" takes the row's item: here item 820, handed over to Pc19.
    {116, 140, "特殊アイテム「%s」をPc19に手渡した。"},
    {120, 160, "特殊アイテム818を手に入れた！"},
    {316, 240, "特殊アイテム826をPc15に手渡した。"},
    {317, 160, "特殊アイテム824を手に入れた！"},
};
const int kStoryItemNoticeCount = sizeof kStoryItemNotices / sizeof kStoryItemNotices[0];

// The captions of the own views that do not show the floor's own name, keyed phase 0.
extern const ScriptText kStoryCaptions[];
extern const int kStoryCaptionCount;
const ScriptText kStoryCaptions[] = {
    {210, 0, "（イベント210の階層名）"},
};
const int kStoryCaptionCount = sizeof kStoryCaptions / sizeof kStoryCaptions[0];
