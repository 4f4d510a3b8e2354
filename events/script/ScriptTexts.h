// The texts of the story scripts, one table per kind, keyed by event and phase. Shift-JIS, '@'
// between rows, at most 999 bytes. The wording is ours to write; the tables hold placeholders
// until real lines replace them, row by row.
#pragma once

struct ScriptText {
    int event;
    int phase;
    const char* text;
};

// The line of a dialogue phase; nullptr when the table has none.
const char* GetScriptLine(int event, int phase);
// The rows of a notice page ('@' between rows; a "%s" takes the row's item name).
const char* GetScriptPage(int event, int phase);
// The rows of a Yes/No question.
const char* GetScriptPrompt(int event, int phase);
// The fixed text of an item notice (a "%s" takes the row's item name).
const char* GetScriptItemNotice(int event, int phase);

// The caption an event's own view shows in place of the floor's name (keyed phase 0).
const char* GetScriptCaption(int event);

// The tables themselves, for the table test.
enum ScriptTextKind : int {
    TEXTS_LINES,
    TEXTS_PAGES,
    TEXTS_PROMPTS,
    TEXTS_ITEM_NOTICES,
    TEXTS_CAPTIONS,
    SCRIPT_TEXT_KINDS
};
const ScriptText* ScriptTextTable(int kind, int* count);
