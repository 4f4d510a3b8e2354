// The game's hub: scene state, frame clocks, input, shake, settings, shared pictures and
// sounds, and the helpers every scene uses to draw, play music and touch the save files.
#pragma once
#include <cstdint>
#include <cstdio>

class CTitleScene;
class CTown;
class CCampMenu;
class CPartyRoster;
class CLabyrinth;
class CBattleManager;
class CEventManager;
class CSkillCatalogue;
class CItemDatabase;

// Values of CGameSystem::sceneState: which scene the frame loop runs.
enum SceneState : int {
    SCENE_TITLE = 0,
    SCENE_TOWN = 1,
    SCENE_LABYRINTH = 2,
    SCENE_BATTLE = 3,
    SCENE_EVENT = 4,
    SCENE_CAMP_MENU = 5,
    SCENE_QUIT = 10,
};

// Argument of CGameSystem::IsInputPressed.
enum InputKind : int {
    INPUT_UP = 1,
    INPUT_DOWN = 2,
    INPUT_LEFT = 3,
    INPUT_RIGHT = 4,
    INPUT_DECIDE = 5,   // button 1
    INPUT_CANCEL = 6,   // button 2
    INPUT_BUTTON4 = 7,
    INPUT_BUTTON5 = 8,
};

// Sheet argument of CGameSystem::DrawNumber.
enum DigitSheet : int {
    DIGITS_SS = 0,  // numberSS, 13 x 15, advance 7
    DIGITS_S = 1,   // numberS, 15 x 18, advance 9
    DIGITS_L = 2,   // numberL, 32 x 44, advance 24
    DIGITS_M = 3,   // numberM, 23 x 30, advance 15
};

// Music tracks of CGameSystem::PlayBgm. The floor and battle tracks are asked for by number
// (100..106, 110..113, 120..122, 130, 200..204, 210, 220, 221, 230, 240, 241, 250, 251, 252).
enum BgmId : int {
    BGM_NONE = 0,
    BGM_TITLE = 1,
    BGM_TOWN = 10,
    BGM_CORRIDOR = 130,
    BGM_VICTORY = 280,
    BGM_DEFEAT = 290,  // the only track played once
};

class CGameSystem {
public:
    // The other nine long-lived objects; written by WinMain right after each is built.
    CTitleScene* title = nullptr;
    CTown* town = nullptr;
    CCampMenu* campMenu = nullptr;
    CPartyRoster* roster = nullptr;
    CLabyrinth* labyrinth = nullptr;
    CBattleManager* battle = nullptr;
    CEventManager* events = nullptr;
    CSkillCatalogue* catalogue = nullptr;
    CItemDatabase* items = nullptr;

    int sceneState;
    int sceneTimer;
    int playTime;   // seconds
    int playFrame;  // 0..59 within the current second
    int scratchInts[10000];
    int triggerSlot;  // placed-event slot (or event number) that started the running event

    int font16 = 0;
    int font32 = 0;

    // Button 1, button 2, button 4, button 5, up, down, right, left.
    int pressed[8];
    int holdCount[8];

    int shakeAmplitude;
    int shakeX;
    int shakeY;

    // Settings (the settings file keeps the seven of them; SettingRanges.h gives their ranges).
    int bgmVolume;
    int seVolume;
    int battleAnimation;
    int screenEffect;
    int blurStrength;
    int glowStrength;
    int labyrinthEffect;  // 0 = ambience shown

    int measuredFps;
    int fpsSampleTime;
    int fpsFrameCount;

    int textSpeed;

    int bgmHandle;
    int currentBgm;

    int numberL[15];
    int numberM[15];
    int numberS[15];
    int numberSS[15];
    int choiceBarS[9];
    int choiceBarM[9];
    int choiceBarL[9];
    int elementIcons[27];
    int nBase;
    int triangle;
    int alert;
    int choiceYes;
    int choiceNo;
    int yesNoCursor;  // 0 yes, 1 no
    int wipeTiles[60];

    int seSelect;
    int seDecide;
    int seCancel;
    int seError;
    // Played by the level-up house, the training house and the shop, but given no file, so
    // those moments are silent.
    int ItemUseSound = 0;
    int CraftSound = 0;
    int LevelChangeSound = 0;

    CGameSystem();

    // Frame services and input.
    void UpdateTimers();
    void UpdateInput();
    int IsInputPressed(int kind);
    void UpdateFps();

    // Drawing helpers.
    void DrawSprite(int x, int y, int handle, int transFlag, int shakeFlag);
    void DrawSpriteRotated(int x, int y, double scale, double angle, int handle, int transFlag, int turnFlag,
                           int shakeFlag);
    void DrawSpriteTransformed(int x, int y, double scaleX, double scaleY, double angle, int handle, int shakeFlag);
    void DrawSpriteScaledRotated(int x, int y, double scaleX, double scaleY, double angle, int handle,
                                 int shakeFlag);
    void DrawNumber(int64_t value, int x, int y, int sheet, int alignment);
    int CountDigits(int64_t value);
    int Max(int a, int b);
    int Min(int a, int b);
    int Abs(int a);
    // Mode 1 covers one more tile, mode 0 uncovers one; then every covered tile is drawn.
    void StepTileWipe(int mode);
    // The change of one step alone, without the drawing.
    void ChangeTileWipe(int mode);

    // Music and sound effects.
    void PlayBgm(int id);
    void PlaySe(int handle);

    // Settings file.
    void WriteSettings();
    void ReadSettings();
    // The story's clear marks in the settings file: cleared, and cleared in hard mode or with
    // all four pillars when those are set.
    void WriteClearMarks(int hard, int allPillars);

    // The one integer encoding of the .ngd files.
    void WriteBigEndian(int64_t value, int width, FILE* file);
    int64_t ReadBigEndian(int width, FILE* file);

    // Save slots: slot 1..5, slot 0 = a new game where a load accepts it. The writers and
    // LoadGame answer 1 when done and 0 when nothing was changed (a file that could not be
    // written, or a slot that is missing or damaged); the slot and the game stay as they were.
    // A save writes the slot's header with its other files and puts them in place at once.
    int SaveGame(int slot);
    int LoadGame(int slot);
    // The slot header's 21 bytes of the current game (the summary the slot lists show).
    void WriteSlotHeader(FILE* file);
    void ReadSlotHeader(int slot);
    // The used flag (first byte) of a slot's header; a slot without a readable header is empty.
    int ReadSlotUsedFlag(int slot);
    int SaveFloorMap(int slot, int floor);
    void LoadFloorMap(int slot, int floor);
    int SaveCharacter(int slot, int character);
    void LoadCharacter(int slot, int character);
};
