// The shared script steps of the events: the typewriter, the portrait slides, lines, the
// Yes/No prompt, event battles and recruitment.
#include <cstdio>
#include <cstring>

#include "tables/CItemDatabase.h"
#include "tests/events/EventWorld.h"

namespace {

using eventtest::ScriptEvent;
using EventSteps = eventtest::EventWorld;

// Reveal counts the calls, one per frame: after the first call nothing shows, after the second the
// first four bytes sit on row y 466, and after the third the '@' puts the last four bytes on y
// 486, 20 lower, while the first row stays unchanged.
TEST_F(EventSteps, TypewriterRevealsFourBytesAFrameAndBreaksRowsAtTheAtSign)
{
    // Two double-byte characters, '@', two more; the first character's second byte is 0x40,
    // which must not end the row.
    const char text[] = "\x83\x40\x82\xa0@\x82\xa2\x82\xa4";
    event->SetLine(text, 0);
    KitTest_SetRecording(true);
    event->DrawMessageBox(255, 255, 255);
    auto first = Rows(KitTest_TakeLog());
    event->DrawMessageBox(255, 255, 255);
    auto second = Rows(KitTest_TakeLog());
    event->DrawMessageBox(255, 255, 255);
    auto third = Rows(KitTest_TakeLog());

    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].second, "");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].first, 466);
    EXPECT_EQ(second[0].second, std::string("\x83\x40\x82\xa0"));
    ASSERT_EQ(third.size(), 2u);
    EXPECT_EQ(third[0], second[0]);
    EXPECT_EQ(third[1].first, 486);
    EXPECT_EQ(third[1].second, std::string("\x82\xa2\x82\xa4"));
    EXPECT_EQ(event->Reveal, 3);
}

TEST_F(EventSteps, TypewriterNeverReadsPastTheTextAndLinesAreCutOnlyBetweenCharacters)
{
    // A new event's Text is 1000 line feeds with no zero byte: nothing past byte 999 is read
    // (the sanitizers would see it).
    system->textSpeed = 5;
    // With Reveal at 1000 over the untouched Text, the draw must stop at the buffer's end although
    // no terminator is there.
    event->Reveal = 1000;
    event->DrawMessageBox(255, 255, 255);

    std::string longLine(1200, '\x82');
    // 600 two-byte characters made of the same byte pair.
    for (size_t i = 1; i < longLine.size(); i += 2) longLine[i] = '\xa0';
    // The string is then 1201 bytes; SetLine keeps 999, the '@' plus 499 whole characters, rather
    // than 1000 bytes, which would split the 500th character.
    longLine.insert(0, "@");  // makes every later character start on an even byte
    event->SetLine(longLine.c_str(), 0);
    EXPECT_EQ(strlen(event->Text), 999u);  // '@' plus 499 whole characters
    EXPECT_EQ(event->Text[997], '\x82');
    EXPECT_EQ(event->Text[998], '\xa0');

    // A percent sign in the text is drawn as it stands.
    event->SetLine("100%d", 0);
    event->Reveal = 10;
    KitTest_SetRecording(true);
    event->DrawMessageBox(255, 255, 255);
    auto rows = Rows(KitTest_TakeLog());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].second, "100%d");  // shown, not read as a format
}

TEST_F(EventSteps, ASettingsFileOfZerosOrOfOnesStillShowsTheDialogueText)
{
    coretest::ScopedGameDir dir;
    dir.MakeDirs("save");
    // Writes a 106-byte save/sys.ngd of all 0 and then all 0xFF, reads it back, and requires that
    // two DrawMessageBox calls still show the four-byte line whole.
    for (uint8_t fill : {uint8_t(0), uint8_t(0xFF)}) {
        FILE* f = fopen("save/sys.ngd", "wb");
        ASSERT_NE(f, nullptr);
        for (int i = 0; i < 106; ++i) fputc(fill, f);
        fclose(f);
        system->textSpeed = 3;
        system->ReadSettings();
        event->SetLine("\x82\xa0\x82\xa2", 0);
        // The unrecorded first call advances the reveal; only the second call's rows are checked.
        event->DrawMessageBox(255, 255, 255);
        KitTest_SetRecording(true);
        event->DrawMessageBox(255, 255, 255);
        auto rows = Rows(KitTest_TakeLog());
        KitTest_SetRecording(false);
        ASSERT_EQ(rows.size(), 1u) << int(fill);
        EXPECT_EQ(rows[0].second, std::string("\x82\xa0\x82\xa2")) << int(fill);
    }
}

TEST_F(EventSteps, PortraitsSlideAndFadeOverTwentyFrames)
{
    roster->records[1]->portraitL = KitTest_MakePicture(10, 10, 0xFFFFFFFF);
    event->Images[5] = KitTest_MakePicture(10, 10, 0xFFFFFFFF);
    // Slot 10 is drawn with Images[5] and slot 1 with member 1's portraitL through DrawTurnGraph;
    // the right one moves 0, -30, -60 with alpha 0, 130, 255 and the left one -38, -8, 22 at
    // frames 0, 10, 20, then both hold, as frame 25 shows.
    event->SetPortrait(10, 105);
    event->SetPortrait(1, 1);
    struct Case {
        int t;
        int rightX, rightAlpha;
        int leftX;
    };
    const Case cases[] = {{0, 0, 0, -38}, {10, -30, 130, -8}, {20, -60, 255, 22}, {25, -60, 255, 22}};
    int t = 0;
    for (const Case& c : cases) {
        // Draws unrecorded frames up to the case's time so that exactly frame t is recorded; t
        // counts every DrawPortraits call.
        while (t < c.t) {
            event->DrawPortraits();
            ++t;
        }
        KitTest_SetRecording(true);
        event->DrawPortraits();
        ++t;
        auto log = KitTest_TakeLog();
        KitTest_SetRecording(false);
        auto draws = coretest::Only(log, {"DrawGraph", "DrawTurnGraph", "SetDrawBlendMode"});
        std::string right = coretest::Call("DrawGraph", {c.rightX, 0, event->Images[5], 1});
        std::string left = coretest::Call("DrawTurnGraph", {c.leftX, 0, roster->records[1]->portraitL, 1});
        EXPECT_NE(coretest::Find(draws, left), -1) << "t " << c.t;
        int at = coretest::Find(draws, right);
        ASSERT_NE(at, -1) << "t " << c.t;
        // The blend mode with the case's alpha must be set immediately before the right portrait's
        // draw.
        EXPECT_EQ(draws[at - 1], coretest::Call("SetDrawBlendMode", {1, c.rightAlpha})) << "t " << c.t;
    }

    // Twelve zeros fade every shown slot out; the empty ones stay skipped.
    event->ClearPortraits();
    EXPECT_EQ(event->Portraits[10].Previous, 105);
    EXPECT_EQ(event->Portraits[1].Previous, 1);
    for (int i = 0; i < 20; ++i) event->DrawPortraits();
    for (const PortraitSlot& p : event->Portraits) {
        EXPECT_EQ(p.Current, 0);
        EXPECT_EQ(p.Previous, 0);
    }
    EXPECT_EQ(event->Portraits[3].Timer, 0);
}

TEST_F(EventSteps, ALineIsPassedOnTheFirstDecideFromItsBound)
{
    event->Phase = 10;
    // Decide is held on odd frames only; the presses on frames 1 to 7 leave Phase at 10, and the
    // one on frame 9 moves it to 20, resets Frame and leaves Speaker 3 with the dialogue box on.
    for (int frame = 1; frame <= 9; ++frame) {
        event->Frame = frame;
        Hold(frame % 2 == 1 ? PAD_INPUT_1 : 0);  // decide on frames 1, 3, 5, 7, 9
        event->ShowLine(1, "line", 3);
        if (frame < 9) {
            ASSERT_EQ(event->Phase, 10) << frame;
        }
    }
    EXPECT_EQ(event->Phase, 20);
    EXPECT_EQ(event->Frame, 0);
    EXPECT_EQ(event->Speaker, 3);
    EXPECT_EQ(event->DialogueOn, 1);
}

TEST_F(EventSteps, PromptWaitsTenFramesTogglesBeforeDecidingAndCancelMeansNo)
{
    system->yesNoCursor = 0;
    event->Phase = 10;
    // For frames 1 to 9 the prompt ignores presses: it returns 0 and changes neither cursor nor
    // Phase.
    for (int frame = 1; frame <= 9; ++frame) {
        event->Frame = frame;
        Hold(frame % 2 == 1 ? PAD_INPUT_LEFT | PAD_INPUT_1 : 0);
        EXPECT_EQ(event->RunYesNoPrompt("q"), 0);
    }
    EXPECT_EQ(system->yesNoCursor, 0);
    EXPECT_EQ(event->Phase, 10);

    // Left and decide together only toggle.
    Hold(0);
    event->Frame = 10;
    Hold(PAD_INPUT_LEFT | PAD_INPUT_1);
    EXPECT_EQ(event->RunYesNoPrompt("q"), 0);
    EXPECT_EQ(system->yesNoCursor, 1);
    EXPECT_EQ(event->Phase, 10);

    // Cancel while Yes is chosen takes the No outcome.
    system->yesNoCursor = 0;
    event->Frame = 11;
    // Cancel returns 1, the No outcome, although the cursor is on 0.
    Hold(PAD_INPUT_2);
    EXPECT_EQ(event->RunYesNoPrompt("q"), 1);
    Hold(0);
    event->Frame = 12;
    Hold(PAD_INPUT_2);
    // With the longer form, No sends Phase to the last argument, 70.
    event->RunYesNoPrompt("q", nullptr, nullptr, 0, -1, 70);
    EXPECT_EQ(event->Phase, 70);

    // Decide on Yes goes on.
    event->Phase = 10;
    event->Frame = 13;
    Hold(0);
    Hold(PAD_INPUT_1);
    EXPECT_EQ(event->RunYesNoPrompt("q"), 0);
    EXPECT_EQ(event->Phase, 20);
}

TEST_F(EventSteps, EventBattleHandsOverOnFrameSixtyWithTheRetryLineUp)
{
    // Party slots 0 and 1 hold members 1 and 2, both marked recruited; the other ten slots are 0.
    for (int slot = 0; slot < 12; ++slot) roster->words[Word::PartyFormation + slot] = slot < 2 ? slot + 1 : 0;
    roster->words[Word::recruitedFlags + 1] = 1;
    roster->words[Word::recruitedFlags + 2] = 1;
    const EventEnemy boss[] = {{13, 101, 1}};
    event->Phase = 30;
    // Frames 1 to 59 return false and leave the scene alone; frame 60 switches to SCENE_BATTLE
    // with current music 210, battle music 220 and kind 4, moves Phase from 30 to 40 and saves the
    // formation and enemies for a retry.
    for (int frame = 1; frame < 60; ++frame) {
        event->Frame = frame;
        ASSERT_FALSE(event->StartEventBattle(210, 220, boss, 1, 4));
    }
    EXPECT_EQ(system->sceneState, 0);
    event->Frame = 60;
    EXPECT_TRUE(event->StartEventBattle(210, 220, boss, 1, 4));
    EXPECT_EQ(system->sceneState, SCENE_BATTLE);
    EXPECT_EQ(system->currentBgm, 210);
    EXPECT_EQ(battle->battleBgm, 220);
    EXPECT_EQ(battle->battleKind, 4);
    EXPECT_EQ(event->Phase, 40);
    EXPECT_EQ(event->Frame, 0);
    const int formation[12] = {1, 2};
    for (int slot = 0; slot < 12; ++slot) EXPECT_EQ(battle->savedFormation[slot], formation[slot]);
    // The single boss entry {13, 101, 1} puts 101 in savedEnemies[1] and creates units[13].
    const int enemies[5] = {0, 101, 0, 0, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(battle->savedEnemies[i], enemies[i]);
    ASSERT_NE(battle->units[13], nullptr);

    // Back from the battle: the record and the floor's music on the first frame.
    labyrinth->Floor = 3;
    system->currentBgm = 210;
    roster->records[1]->level = 10;
    roster->records[2]->level = 20;
    const int bosses[] = {9001};
    event->Frame = 1;
    event->DialogueOn = 1;
    event->ResumeAfterBattle(bosses, 1, kRecordAverageLevel);
    EXPECT_EQ(roster->words[Word::DefeatCounts + 9001], roster->GetAverageLevel());
    EXPECT_EQ(event->DialogueOn, 0);
    EXPECT_EQ(system->currentBgm, 100);
}

TEST_F(EventSteps, JoiningRecruitsOnceWithThePartysExperience)
{
    // Joining sets the recruited flag, copies the 64-bit totalExp into the member's exp and gives
    // 3 skill points; a second join with another total and 1 skill point changes neither, so
    // recruitment happens once.
    roster->Set64(Word::totalExp, 123456789012LL);
    roster->records[7]->exp = 5;
    roster->records[7]->skillPoints = 0;
    event->JoinRosterMember(7);
    EXPECT_EQ(roster->words[Word::recruitedFlags + 7], 1);
    EXPECT_EQ(roster->records[7]->exp, 123456789012LL);
    EXPECT_EQ(roster->records[7]->skillPoints, 3);

    roster->Set64(Word::totalExp, 999);
    roster->records[7]->skillPoints = 1;
    event->JoinRosterMember(7);
    EXPECT_EQ(roster->records[7]->exp, 123456789012LL);
    EXPECT_EQ(roster->records[7]->skillPoints, 1);
}

TEST_F(EventSteps, FinishWritesFlagsFromFrameTwentyAndItemStepsHaveNoCap)
{
    // Frames 1 to 19 return 0 and write nothing; on frame 20 the own flag 300 is set first, then
    // the writes in order, so the write {300, 1} leaves 300 at 1.
    const FlagWrite writes[] = {{301, 1}, {302, 0}, {300, 1}};
    events->eventFlags[302] = 1;
    event->Phase = 50;
    for (int frame = 1; frame < 20; ++frame) {
        event->Frame = frame;
        ASSERT_EQ(event->FinishWithFlags(writes, 3, 2), 0);
    }
    EXPECT_EQ(events->eventFlags[300], 0);
    event->Frame = 20;
    EXPECT_EQ(event->FinishWithFlags(writes, 3, 2), 2);
    // The own flag first, then the writes in order: a later write wins.
    EXPECT_EQ(events->eventFlags[300], 1);
    EXPECT_EQ(events->eventFlags[301], 1);
    EXPECT_EQ(events->eventFlags[302], 0);

    // GiveItem raises 250 by 3 to 253 with no cap and marks the item obtained; GiveItemOnce with
    // obtained 0 and count 2 changes neither. The ItemStock arrays are zeroed at the end because
    // they are shared beyond this fixture.
    ItemStock::count[900] = 250;
    ItemStock::obtained[900] = 0;
    event->GiveItem(900, 3);
    EXPECT_EQ(ItemStock::count[900], 253);
    EXPECT_EQ(ItemStock::obtained[900], 1);
    ItemStock::obtained[901] = 0;
    ItemStock::count[901] = 2;
    event->GiveItemOnce(901);
    EXPECT_EQ(ItemStock::count[901], 2);
    EXPECT_EQ(ItemStock::obtained[901], 0);
    ItemStock::count[900] = 0;
    ItemStock::obtained[900] = 0;
    ItemStock::count[901] = 0;
}

// The end marks the event's own flag done (2) by itself: the writes a script gives name only the
// other events. A 1 left there would make the event fire again on its cell.
TEST_F(EventSteps, TheEndMarksTheOwnFlagDoneWithoutBeingToldTo)
{
    const FlagWrite others[] = {{301, 1}, {302, 0}};
    struct Case {
        const char* what;
        bool town;
        const FlagWrite* writes;
        int count;
        int endFrame;
        int result;
    };
    // Floor ends go through FinishWithFlags and end on frame 20 with 1; town ends go through
    // FinishTownScene and end on frame 60 with -1. In every case flag 300 turns from 1 to 2 only
    // on the end frame, while 301 and 302 change only when writes are given.
    const Case cases[] = {
        {"floor end, no writes", false, nullptr, 0, 20, 1},
        {"floor end, other writes", false, others, 2, 20, 1},
        {"town end, no writes", true, nullptr, 0, 60, -1},
        {"town end, other writes", true, others, 2, 60, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flags are reset at the start of each case because all cases share one fixture.
        events->eventFlags[300] = 1;
        events->eventFlags[301] = 0;
        events->eventFlags[302] = 1;
        event->Phase = 50;
        const auto finish = [&] {
            return c.town ? event->FinishTownScene(c.writes, c.count) : event->FinishWithFlags(c.writes, c.count);
        };
        event->Frame = c.endFrame - 1;
        ASSERT_EQ(finish(), 0);
        EXPECT_EQ(events->eventFlags[300], 1);
        event->Frame = c.endFrame;
        EXPECT_EQ(finish(), c.result);
        EXPECT_EQ(events->eventFlags[300], 2);
        EXPECT_EQ(events->eventFlags[301], c.count > 0 ? 1 : 0);
        EXPECT_EQ(events->eventFlags[302], c.count > 0 ? 0 : 1);
    }
}

}  // namespace
