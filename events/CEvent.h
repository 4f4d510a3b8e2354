// Base of every event: its cell and number, its script position, the dialogue line and the
// pictures and sounds its script loads.
#pragma once

class CBattleManager;
class CEventManager;
class CPartyRoster;
class CGameSystem;
class CLabyrinth;

// One picture a script loads on its first frame into an entry of Images.
struct EventPicture {
    int entry;
    const char* path;
};

// A portrait change that comes with a dialogue line; slot -1 changes nothing.
struct PortraitChange {
    int slot;
    int id;
};
constexpr PortraitChange kNoPortrait = {-1, 0};

// A flag written when an event ends: 1 arms a follow-up, 0 disarms one, 2 marks one done.
struct FlagWrite {
    int number;
    int value;
};

// One enemy of an event battle: its slot 12..16, enemy number and tier.
struct EventEnemy {
    int slot;
    int number;
    int tier;
};

// A guest fighter of an event battle: a roster character who fights in a front-row battle slot at
// a raised level for one battle. The guest comes only while the recruited mark of
// `unlessRecruited` (0: the guest's own) is 0.
struct GuestFighter {
    int character;
    int slot;
    int level;
    int unlessRecruited = 0;
};

// How every frame of an event dims the scene behind its dialogue.
enum EventDim : int {
    DIM_DIALOGUE = 0,   // labyrinth dialogue: up over 20 frames, 200 held, down in the fade-out phases
    DIM_NONE = 1,       // mechanisms: switches, gates, passages, notices
    DIM_TOWN = 2,       // town scenes: black fading out over the opening phase
};

// What the frame layout of an event class needs to know, fixed per class.
struct EventLayout {
    EventDim dim;
    const EventPicture* pictures;  // loaded on the first frame, in order
    int pictureCount;
    int fadeOutPhases[3];  // DIM_DIALOGUE: phases whose dim falls as 200 - 10 x Frame; -1 unused
    int drawsDialogue;     // 0 for the chests, which draw neither portraits nor the message box
    int loadsPictures;     // 0 for the mechanisms that load nothing, not even the message box
    int tint[3];           // town scenes' message-box colour; tint[0] -1 keeps FloorTint
    int yesNoCursor;       // the prompt's preset answer, -1 keeps the last one
    int townClosingPhase;  // DIM_TOWN: the phase that fades to black after the handler
};

// Value of ResumeAfterBattle's victory record that stands for the party's average level.
constexpr int kRecordAverageLevel = -1;

// One on-screen portrait slot of the dialogue.
struct PortraitSlot {
    int Current;   // portrait id shown, 0 none
    int Timer;     // frames drawn since Current changed
    int Previous;  // portrait id fading out, 0 none
};

class CEvent {
public:
    CEventManager* Manager = nullptr;
    CGameSystem* System = nullptr;
    CLabyrinth* Labyrinth = nullptr;
    int Number = 0;
    int Param = 0;
    int Trigger = 0;
    int Symbol = 0;
    int Mark = 0;  // set by a few classes; nothing reads it
    int CellX = 0;
    int CellY = 0;
    int Phase;
    int Frame;
    int DialogueOn;
    char Text[1000];
    int Reveal;
    int Speaker;
    int BoxBase = 0;  // 0 until the event's first frame loads it
    int BoxFrame = 0;
    int Work[10000];
    PortraitSlot Portraits[12];
    int Images[128];
    int Sounds[128];

    CEvent();
    // Virtual so that an event is always destroyed whole through the base pointer.
    virtual ~CEvent();
    CEvent(const CEvent&) = delete;
    CEvent& operator=(const CEvent&) = delete;

    // One frame of the event's script; the result tells the frame loop what follows:
    // 0 run on, 1 or more back to the labyrinth (2 also removes the placed event that started
    // it), -1 back to the town, any other value runs on.
    virtual int Update();

    // ---- Dialogue box and portraits
    // Takes the next line (at most 999 bytes, never cut inside a double-byte character).
    void SetLine(const char* text, int speaker);
    // The box, the speaker's small portrait and name, and the line revealed so far.
    void DrawMessageBox(int red, int green, int blue);
    void SetPortrait(int slot, int id);
    void SetPortraits(const int ids[12]);
    void ClearPortraits();  // SetPortraits with twelve zeros
    void DrawPortraits();

    // ---- Script steps shared by the event classes
    // Steps 1..6 of every frame: first-call loading, Frame + 1, background, dim, portraits, box.
    void BeginFrame(const EventLayout& layout);
    // The same with an own view drawn in place of the background, a layer drawn between the dim
    // and the portraits, and one between the portraits and the message box (any nullptr for none).
    void BeginFrame(const EventLayout& layout, void (*view)(CEvent&), void (*layer)(CEvent&),
                    void (*underBox)(CEvent&) = nullptr);
    // Step 8 and the result: town scenes fade to black in their closing phase.
    int EndFrame(const EventLayout& layout, int result);
    void LoadEventPictures(const EventLayout& layout);
    void WaitFrames(int n, int next = -1);
    void ShowLine(int lineFrame, const char* text, int speaker, PortraitChange first = kNoPortrait,
                  PortraitChange second = kNoPortrait, int bound = -1, int next = -1);
    // True when decide moved the script on.
    bool AdvanceOnConfirm(int bound = 8, int next = -1);
    // A panel without a speaker over two phases, the first of them firstPhase; true on the frame
    // the closing phase ends.
    // The closing phase fades at 255 - outRate x Frame; it is firstPhase + step.
    bool ShowNotice(int firstPhase, const char* line1, const char* line2 = nullptr, const char* line3 = nullptr,
                    int panel = 0, int bound = 10, int closing = 10, int outRate = 50, int step = 10);
    // One page of a system notice in one phase: the dim (none when dim is 0), the Alert panel of
    // image entry panel opening out, and up to four rows ('@' between them) at (128, 244 + 18k).
    // An opening page holds the panel back for 30 frames. Decide ends it once Frame > bound.
    void DrawNoticePage(const char* rows, int opening, int dim, int bound, int panel = 0);
    // The notice panel at strength a (alpha, then additive) with up to three lines.
    void DrawNoticePanel(int panel, int a, const char* line1, const char* line2 = nullptr,
                         const char* line3 = nullptr);
    // The Yes/No question of one phase. Yes goes to yesPhase (-1: Phase + 10); No goes to noPhase,
    // or with noPhase -1 the answer is result 1, which the caller returns (the event fires again).
    // With framePopsIn false the frame stands at full size from the first frame. The two choices
    // are the system's Yes and No, or the event's image entries choices and choices + 1; with
    // readsCancel 0 only decide answers.
    int RunYesNoPrompt(const char* line1, const char* line2 = nullptr, const char* line3 = nullptr,
                       int tinted = 0, int yesPhase = -1, int noPhase = -1, int frame = 0, bool framePopsIn = true,
                       int choices = -1, int readsCancel = 1);
    // The same question drawn as on its frame, answers popping in anew, with no input read.
    void DrawYesNoPrompt(const char* line1, const char* line2, const char* line3, int tinted, int frame,
                         bool framePopsIn);
    // The prompt drawn at rest, as the stairs and pits show it while they fade out; fade below
    // 255 lets the whole prompt fade with it.
    void DrawPromptAtRest(const char* line1, const char* line2, const char* line3, int tinted, int frame = 0,
                          int fade = 255, int glow = -1);
    // The prompt's tinted frame alone, popping in over Frame 1..4 or at full size with its first
    // copy at fade and its additive copy at glow; for prompts that draw their own rows.
    void DrawPromptFrame(bool popIn, int fade = 255, int glow = 255, int picture = 0);
    // A Yes/No question on the notice panel (the lines at y 264, 282, 300) with the prompt's
    // answers popping in; answered as RunYesNoPrompt.
    int RunYesNoBanner(const char* line1, const char* line2 = nullptr, const char* line3 = nullptr,
                       int yesPhase = -1, int noPhase = -1);
    // A phase of white light added over the screen: rise x Frame up to Frame 59, then
    // fallFrom - 8 x Frame; true on Frame 60, when what the light brings lands; at Frame end the
    // phase advances by 10.
    bool FlashWhite(int rise = 8, int fallFrom = 960, int end = 120);
    // A second prompt frame with its lines, popping in from Frame 1 over whatever is drawn; no
    // answers, the script waits for decide itself.
    void DrawPromptPopIn(const char* line1, const char* line2 = nullptr, const char* line3 = nullptr, int frame = 0);
    // The closing phase: portraits out on Frame 1, flags and result from Frame 20.
    int FinishWithFlags(const FlagWrite* writes = nullptr, int count = 0, int result = 1, int recruit = 0);
    // A town scene's closing phase: flags and result -1 from Frame 60.
    int FinishTownScene(const FlagWrite* writes = nullptr, int count = 0);
    void GiveItem(int item, int amount);
    void GiveItemSet(int item);
    void GiveItemOnce(int item);
    void TakeItem(int item, int amount);
    void ClearItem(int item);

    // ---- Event battles and recruitment
    // 60 frames of fade and tiles, then the battle; true on the frame it hands over, on which the
    // script returns 0 at once and draws nothing more.
    // Guests take their slots right after the party's units are built, before the enemies.
    bool StartEventBattle(int music, int retryMusic, const EventEnemy* enemies, int count, int kind = 1,
                         int phaseStep = 10, const GuestFighter* guests = nullptr, int guestCount = 0);
    // The phase after the battle: bosses' DefeatCounts written with record (kRecordAverageLevel or a
    // value; count 0 writes none), the floor music back, and an optional first line at Frame 120.
    void ResumeAfterBattle(const int* bosses, int bossCount, int record, const char* line = nullptr, int speaker = 0,
                           PortraitChange portrait = kNoPortrait);
    // The banner of a new companion over two phases, the first of them firstPhase and the second
    // step after it; its bar and plate are the pictures of image entries bar and plate.
    void DrawJoinBanner(int firstPhase, const char* line1, const char* line2 = nullptr, int bar = 1, int plate = 2,
                        int step = 10);
    void JoinRosterMember(int character);

protected:
    // The part of every event class's constructor that the classes share: the manager's
    // wiring, the cell, the number, the param (0 for a class without one) and the class's
    // fixed trigger and symbol.
    void Attach(CEventManager* manager, int x, int y, int number, int param, int trigger, int symbol);
};

// Puts the guests whose mark allows it into their battle slots, in order: each unit is built from a
// copy of the character's record raised to the guest's level with every further raise count at
// 100, its stats recomputed and HP, MP and TP full. The roster's own records are never written, so
// a lost battle leaves nothing to undo, and the units are marked as guests, so the end of the
// battle writes nothing of theirs back either. The unit a slot held is deleted.
void PlaceGuestFighters(CBattleManager& battle, const CPartyRoster& roster, const GuestFighter* guests, int count);

// Black box over the whole screen at the given alpha.
void DimScreen(int alpha);
// White light added over the whole screen at the given strength (held to 0..255).
void WhiteScreen(int strength);

// Destroys an event (running or placed), releasing what it loaded.
void DeleteEvent(CEvent* event);
