// The dialogue box with its typewriter line and speaker block, and the twelve portrait slots
// that slide and cross-fade above it.
#include <cstring>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "events/CEvent.h"
#include "party/CPartyRoster.h"

namespace {

constexpr int kTextLimit = 999;  // bytes of Text before its zero byte
constexpr int kSlideFrames = 20;
constexpr int kEnemyTint[3] = {220, 150, 220};  // characters not yet met, shown as a "？"
constexpr unsigned int kWhite = 0xFFFFFF;

CRosterRecord* RosterRecord(CGameSystem* system, int character)
{
    return system != nullptr && system->roster != nullptr ? system->roster->GetRecord(character) : nullptr;
}

// The small portrait and the name of a speaker code; name is "" when none is shown.
int SpeakerPortrait(const CEvent& event, int speaker)
{
    if (speaker >= 1 && speaker <= 99) {
        CRosterRecord* record = RosterRecord(event.System, speaker);
        return record != nullptr ? record->portraitS : 0;
    }
    if (speaker >= 100 && speaker <= 226) return event.Images[speaker - 99];
    if (speaker >= 1001 && speaker <= 1099) {
        CRosterRecord* record = RosterRecord(event.System, speaker - 1000);
        return record != nullptr ? record->portraitS : 0;
    }
    return 0;
}

const char* FixedSpeakerName(int speaker)
{
    switch (speaker) {
    case 101: return "Pc56";
    case 102: return "Pc07";
    case 103:
    case 106: return "Pc40";
    case 105: return "Pc33";
    case 108: return "Npc01";
    default: return "";
    }
}

void DrawRow(CGameSystem* system, const char* row, int index)
{
    // Rows are plain text: a '%' in a line is shown, never read as a format.
    DrawFormatStringToHandle(200, 466 + 20 * index, kWhite, system->font16, "%s", row);
}

// The picture of a portrait id: roster portraits through their record, event pictures from Images.
int PortraitPicture(const CEvent& event, int id)
{
    if (id >= 1 && id <= 99) {
        CRosterRecord* record = RosterRecord(event.System, id);
        return record != nullptr ? record->portraitL : 0;
    }
    if (id >= 100 && id <= 227) return event.Images[id - 100];
    if (id >= 1000) {
        CRosterRecord* record = RosterRecord(event.System, id - 1000);
        return record != nullptr ? record->portraitL : 0;
    }
    return 0;
}

void DrawPortrait(const CEvent& event, int slot, int id, int x, int alpha)
{
    if (id == 0) return;
    if (id >= 1000) SetDrawBright(kEnemyTint[0], kEnemyTint[1], kEnemyTint[2]);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, alpha);
    if (slot <= 5)
        DrawTurnGraph(x, 0, PortraitPicture(event, id), 1);
    else
        DrawGraph(x, 0, PortraitPicture(event, id), 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    if (id >= 1000) SetDrawBright(255, 255, 255);
}

}  // namespace

void CEvent::SetLine(const char* text, int speaker)
{
    int length = 0;
    // Copy whole characters only: a double-byte character never loses its second byte.
    while (text != nullptr && text[length] != '\0') {
        int unit = (text[length] == '@' || text[length + 1] == '\0') ? 1 : 2;
        if (length + unit > kTextLimit) break;
        length += unit;
    }
    if (length > 0) memcpy(Text, text, length);
    Text[length] = '\0';
    Speaker = speaker;
    DialogueOn = 1;
    Reveal = 0;
}

void CEvent::DrawMessageBox(int red, int green, int blue)
{
    const int r = Reveal;
    if (Speaker != -1) SetDrawBright(red, green, blue);
    DrawGraph(3, 443, BoxBase, 1);
    SetDrawBright(255, 255, 255);
    DrawGraph(3, 440, BoxFrame, 1);

    if (Speaker > 0) {
        // The speaker's block slides in over the first 15 frames of a line.
        int x = r < 15 ? 25 + r : 40;
        int alpha = r < 15 ? 25 * r : 255;
        int picture = SpeakerPortrait(*this, Speaker);
        int w = 0;
        int h = 0;
        GetGraphSize(picture, &w, &h);
        const bool unmet = Speaker > 1000;
        if (unmet) SetDrawBright(kEnemyTint[0], kEnemyTint[1], kEnemyTint[2]);
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, alpha);
        DrawGraph(x, 566 - h, picture, 1);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        if (unmet) SetDrawBright(255, 255, 255);

        int nameX = r < 15 ? 90 + 2 * r : 120;
        const char* name = "";
        CRosterRecord* record = nullptr;
        if (Speaker <= 99) record = RosterRecord(System, Speaker);
        else if (Speaker > 1000) record = RosterRecord(System, Speaker - 1000);
        else name = FixedSpeakerName(Speaker);
        if (record != nullptr) name = record->fullName;
        if (name[0] != '\0' || unmet) {
            SetDrawBlendMode(DX_BLENDMODE_ALPHA, alpha);
            if (unmet)
                DrawFormatStringToHandle(nameX, 570, kWhite, System->font16, "%s？", name);
            else
                DrawFormatStringToHandle(nameX, 570, kWhite, System->font16, "%s", name);
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        }
    }

    // The typewriter: 4 bytes a frame at text speed 1; '@' ends a row, every other character
    // is two bytes (its second byte may itself be 0x40).
    const int limit = r * System->textSpeed * 4;
    char row[kTextLimit + 1];
    int rowLength = 0;
    int rowIndex = 0;
    for (int i = 0; i < kTextLimit && i < limit && Text[i] != '\0';) {
        if (Text[i] == '@') {
            row[rowLength] = '\0';
            DrawRow(System, row, rowIndex++);
            rowLength = 0;
            i += 1;
            continue;
        }
        row[rowLength++] = Text[i];
        if (i + 1 >= kTextLimit || Text[i + 1] == '\0') break;
        row[rowLength++] = Text[i + 1];
        i += 2;
    }
    row[rowLength] = '\0';
    DrawRow(System, row, rowIndex);
    Reveal = r + 1;
}

void CEvent::SetPortrait(int slot, int id)
{
    if (slot < 0 || slot >= 12) return;
    PortraitSlot& p = Portraits[slot];
    p.Previous = p.Current;
    p.Current = id;
    p.Timer = 0;
    if (System != nullptr && System->roster != nullptr) System->roster->LoadPortrait(id < 1000 ? id : id - 1000);
}

void CEvent::SetPortraits(const int ids[12])
{
    for (int slot = 0; slot < 12; ++slot) {
        PortraitSlot& p = Portraits[slot];
        if (p.Current == ids[slot]) continue;
        if (p.Current != 0) p.Previous = p.Current;
        p.Current = ids[slot];
        p.Timer = 0;
    }
}

void CEvent::ClearPortraits()
{
    static constexpr int kNone[12] = {};
    SetPortraits(kNone);
}

void CEvent::DrawPortraits()
{
    static constexpr int kOrder[12] = {5, 4, 3, 2, 1, 0, 6, 7, 8, 9, 10, 11};
    for (int slot : kOrder) {
        PortraitSlot& p = Portraits[slot];
        if (p.Current == 0 && p.Previous == 0) continue;
        const int t = p.Timer;
        const bool left = slot <= 5;
        const int rest = left ? 142 * slot - 120 : 160 * slot - 1660;
        int newX = rest;
        int oldX = rest;
        if (t < kSlideFrames) {
            // Left slots slide in rightward, right slots leftward; the old picture leaves outward.
            newX = left ? rest + 3 * t - 60 : rest + 60 - 3 * t;
            oldX = left ? rest - 3 * t : rest + 3 * t;
        }
        const int alpha = t < kSlideFrames ? 13 * t : 255;
        DrawPortrait(*this, slot, p.Previous, oldX, 255 - alpha);
        DrawPortrait(*this, slot, p.Current, newX, alpha);
        p.Timer = t + 1;
        if (p.Timer == kSlideFrames) p.Previous = 0;
    }
}
