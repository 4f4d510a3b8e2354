// The table test over every registered story class: the constructor keeps the script's
// constants, every phase the script can reach has a row, every text a row names exists as valid
// Shift-JIS within 999 bytes, and every picture it loads is in the content manifest.
#include <map>
#include <set>
#include <string>
#include <utility>

#include "events/EventClasses.h"
#include "events/script/ScriptRunner.h"
#include "events/script/ScriptTexts.h"
#include "tests/events/EventWorld.h"
#include "tests/tools/ContentTestHelpers.h"

namespace {

using ScriptTables = eventtest::EventWorld;

// Rejects null and texts over 999 bytes and accepts empty ones. Otherwise the bytes must convert
// from CP932, and an empty result from a non-empty input counts as invalid.
bool ValidText(const char* text)
{
    if (text == nullptr) return false;
    const std::string s(text);
    return s.size() <= 999 && (s.empty() || !content_test::Cp932ToUtf8(s).empty());
}

// The phases a row can hand on to.
std::vector<int> Targets(const ScriptRow& row)
{
    std::vector<int> targets;
    // Finish and hook rows, and resume rows that end inside, hand on to no phase that the table
    // can check.
    if (row.step == STEP_FINISH || row.step == STEP_HOOK) return targets;
    if (row.step == STEP_RESUME && row.endsAt > 0) return targets;
    // A row covers phase to last in steps of 10, so `kNextPhase` means last + 10; for example, a
    // row of 20..40 hands on to 50.
    targets.push_back(row.next == kNextPhase ? row.last + 10 : row.next);
    if (row.step == STEP_PROMPT) targets.push_back(row.yesPhase == kNextPhase ? row.phase + 10 : row.yesPhase);
    for (int i = 0; i < row.branchCount; ++i) targets.push_back(row.branches[i].target);
    return targets;
}

TEST_F(ScriptTables, EveryRegisteredScriptIsWholeAndItsTextsAndPicturesExist)
{
    // An empty manifest would let every picture check fail for reasons unrelated to the scripts,
    // so it is asserted first.
    const std::map<std::string, content_test::Listed> listed = content_test::ReadListedFiles();
    ASSERT_FALSE(listed.empty());
    ASSERT_GT(EventScriptCount(), 0);
    for (int i = 0; i < EventScriptCount(); ++i) {
        const int number = EventScriptNumber(i);
        SCOPED_TRACE(number);
        const EventScript* script = FindEventScript(number);
        ASSERT_NE(script, nullptr);
        ASSERT_TRUE(EventClassLanded(number));

        // Creates the event at cell (3, 4) with param 9; the event must keep 9 only if its number
        // takes a param.
        CEvent* made = CreateEvent(events.get(), number, 3, 4, 9);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->Trigger, script->constants.trigger);
        EXPECT_EQ(made->Symbol, script->constants.symbol);
        EXPECT_EQ(made->Mark, script->constants.mark);
        EXPECT_EQ(made->Param, EventTakesParam(number) ? 9 : 0);
        DeleteEvent(made);

        // Phase 0 is where every event starts, so it must have a row.
        ASSERT_NE(FindScriptRow(*script, 0), nullptr);
        // Twins read one set of texts.
        const int texts = ScriptTextNumber(*script, number);
        // A closing phase of -1 marks an unused slot.
        for (int phase : script->closingPhases) {
            if (phase >= 0) {
                EXPECT_NE(FindScriptRow(*script, phase), nullptr) << "closing " << phase;
            }
        }
        for (int r = 0; r < script->rowCount; ++r) {
            const ScriptRow& row = script->rows[r];
            // A run of lines names one speaker per phase.
            if (row.step == STEP_LINES && row.speakers != nullptr && row.turns == 1) {
                // One speaker per phase in the row: for example, phase 100 to last 130 is four
                // phases and needs four speakers.
                EXPECT_EQ(row.speakerCount, (row.last - row.phase) / 10 + 1) << "speakers of " << row.phase;
            }
            for (int target : Targets(row)) {
                EXPECT_NE(FindScriptRow(*script, target), nullptr) << row.phase << " -> " << target;
            }
            for (int phase = row.phase; phase <= row.last; phase += 10) {
                const bool hasLine = row.lineFrame != 0 && (row.step == STEP_LINES || row.step == STEP_WAIT ||
                                                            row.step == STEP_RESUME);
                if (hasLine && row.textWork >= 0) {
                    // A row that picks its text through a work value reads the variants phase + 1
                    // to phase + textVariants.
                    for (int variant = 1; variant <= row.textVariants; ++variant) {
                        EXPECT_TRUE(ValidText(GetScriptLine(texts, phase + variant))) << "line " << phase + variant;
                    }
                } else if (hasLine) {
                    // A line that always reads another phase's text has none of its own; a
                    // repeated line reads the text it repeats.
                    const bool borrowed = row.textIf.target >= 0 && row.textIf.test == TEST_ALWAYS;
                    const int keyed = ScriptLinePhase(row, phase);
                    if (!borrowed) {
                        EXPECT_TRUE(ValidText(GetScriptLine(ScriptLineEvent(row, texts), keyed))) << "line " << keyed;
                    }
                    // Each extra turn reads its own text at phase + turn, from 1 to turns - 1.
                    for (int turn = 1; turn < row.turns; ++turn) {
                        EXPECT_TRUE(ValidText(GetScriptLine(texts, phase + turn))) << "line " << phase + turn;
                    }
                    if (row.textIf.target >= 0) {
                        EXPECT_TRUE(ValidText(GetScriptLine(texts, row.textIf.target))) << "line " << row.textIf.target;
                    }
                }
            }
            if ((row.step == STEP_ITEM_NOTICE || row.step == STEP_HELD_NOTICE) && row.format == nullptr) {
                EXPECT_TRUE(ValidText(GetScriptItemNotice(texts, row.phase))) << "item notice " << row.phase;
            }
            if (row.step == STEP_NOTICE_PAGE && row.format == nullptr) {
                int rows = 1;
                const char* page = GetScriptPage(texts, row.phase);
                // Rows are counted as one more than the `@` separators, so `a@b@c` is three rows;
                // a page may have at most four.
                for (const char* p = page; p != nullptr && *p != '\0'; ++p) rows += *p == '@' ? 1 : 0;
                EXPECT_LE(rows, 4) << "page " << row.phase;
                EXPECT_TRUE(ValidText(GetScriptPage(texts, row.phase))) << "page " << row.phase;
            }
            if (row.step == STEP_PROMPT) {
                EXPECT_TRUE(ValidText(GetScriptPrompt(texts, row.phase))) << row.phase;
            }
            if (row.format != nullptr) {
                EXPECT_TRUE(ValidText(row.format));
            }
            if (row.step == STEP_BANNER) {
                char line[200];
                MakeJoinLine(line, sizeof line, row.character);
                EXPECT_TRUE(ValidText(line));
                // The join line must be longer than the suffix alone, so the character's part
                // cannot be empty; the pair line must likewise be longer than its connective.
                EXPECT_GT(strlen(line), strlen(kJoinedSuffix));
                if (row.partner != 0) {
                    MakeJoinPairLine(line, sizeof line, row.character);
                    EXPECT_GT(strlen(line), strlen("と"));
                }
            }
        }
        // Own-view scripts must supply their view, and a caption text is required only when
        // `captionFloor` is 0.
        if (script->frame == FRAME_OWN_VIEW) {
            ASSERT_NE(script->ownView, nullptr);
            if (script->ownView->captionFloor == 0) {
                EXPECT_TRUE(ValidText(GetScriptCaption(number)));
            }
        }
        for (int p = 0; p < script->pictureCount; ++p) {
            // Picture paths are stored as CP932 and are converted to match the manifest's UTF-8
            // keys exactly once.
            const std::string path = content_test::Cp932ToUtf8(script->pictures[p].path);
            EXPECT_EQ(listed.count(path), 1u) << path;
        }
    }
}

TEST_F(ScriptTables, EveryTextIsValidShiftJisAndKeyedOnce)
{
    for (int kind = 0; kind < SCRIPT_TEXT_KINDS; ++kind) {
        int count = 0;
        const ScriptText* table = ScriptTextTable(kind, &count);
        ASSERT_NE(table, nullptr);
        std::set<std::pair<int, int>> keys;
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(std::to_string(kind) + ": " + std::to_string(table[i].event) + "/" + std::to_string(table[i].phase));
            EXPECT_TRUE(ValidText(table[i].text));
            // `insert` reports false on an (event, phase) key that is already in the set, catching
            // a duplicate within one kind.
            EXPECT_TRUE(keys.insert({table[i].event, table[i].phase}).second);
        }
    }
    // The formats are used as they stand: one "%s" each, nothing else read as a format.
    for (const char* format : {kItemGotFormat, kItemReceivedFormat}) {
        const std::string f(format);
        // No `%` may come after the first `%s`, so no later conversion reads an argument that was
        // never passed.
        EXPECT_EQ(f.find("%s"), f.rfind("%"));
    }
}

}  // namespace
