/*
 * Looks up story text by event and phase across five tables defined elsewhere. ScriptTextTable
 * returns a whole table and its length by kind, while each GetScript function searches one table
 * and returns the first matching text, or nullptr when none matches.
 */
#include "events/script/ScriptTexts.h"

// Each table lives with the story texts (events/story/); declared here so one lookup serves all.
extern const ScriptText kStoryLines[];
extern const int kStoryLineCount;
extern const ScriptText kStoryPages[];
extern const int kStoryPageCount;
extern const ScriptText kStoryPrompts[];
extern const int kStoryPromptCount;
extern const ScriptText kStoryItemNotices[];
extern const int kStoryItemNoticeCount;
extern const ScriptText kStoryCaptions[];
extern const int kStoryCaptionCount;

namespace {

// Linear scan where the first match wins, so a duplicate key hides later entries; a count of zero
// or less returns nullptr without reading the table.
const char* Find(const ScriptText* table, int count, int event, int phase)
{
    for (int i = 0; i < count; ++i) {
        if (table[i].event == event && table[i].phase == phase) return table[i].text;
    }
    return nullptr;
}

}  // namespace

const ScriptText* ScriptTextTable(int kind, int* count)
{
    switch (kind) {
    case TEXTS_LINES: *count = kStoryLineCount; return kStoryLines;
    case TEXTS_PAGES: *count = kStoryPageCount; return kStoryPages;
    case TEXTS_PROMPTS: *count = kStoryPromptCount; return kStoryPrompts;
    case TEXTS_ITEM_NOTICES: *count = kStoryItemNoticeCount; return kStoryItemNotices;
    case TEXTS_CAPTIONS: *count = kStoryCaptionCount; return kStoryCaptions;
    // An unknown kind sets count to 0, so a caller looping up to count reads nothing.
    default: *count = 0; return nullptr;
    }
}

const char* GetScriptLine(int event, int phase)
{
    return Find(kStoryLines, kStoryLineCount, event, phase);
}

const char* GetScriptPage(int event, int phase)
{
    return Find(kStoryPages, kStoryPageCount, event, phase);
}

const char* GetScriptPrompt(int event, int phase)
{
    return Find(kStoryPrompts, kStoryPromptCount, event, phase);
}

const char* GetScriptItemNotice(int event, int phase)
{
    return Find(kStoryItemNotices, kStoryItemNoticeCount, event, phase);
}

const char* GetScriptCaption(int event)
{
    // Phase is fixed at 0, so a caption is found only if its entry is stored with phase 0.
    return Find(kStoryCaptions, kStoryCaptionCount, event, 0);
}
