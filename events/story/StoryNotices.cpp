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
};
const int kStoryPageCount = sizeof kStoryPages / sizeof kStoryPages[0];

const ScriptText kStoryPrompts[] = {
    {0, 0, ""},
};
const int kStoryPromptCount = sizeof kStoryPrompts / sizeof kStoryPrompts[0];

const ScriptText kStoryItemNotices[] = {
    // "%s" takes the row's item: here item 820, handed over to Pc19.
    {116, 140, "特殊アイテム「%s」をPc19に手渡した。"},
};
const int kStoryItemNoticeCount = sizeof kStoryItemNotices / sizeof kStoryItemNotices[0];
