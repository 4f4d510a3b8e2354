// The title scene: splash, main menu, slot list, options and quit.
#pragma once

class CGameSystem;
class CTown;

// One particle of the menu background; ten ints, the last two unused.
struct TitleParticle {
    int active;
    int x;           // 1/100 px
    int y;           // 1/100 px
    int angle;       // 1/100 degree
    int spin;        // 1/100 degree per frame
    int brightness;  // additive strength
    int speed;       // 1/100 px per frame
    int scale;       // percent
    int unused[2];
};

// titleState: 0 splash, 1 main menu, 10 new-game fade, 20 slot list, 21 load confirmation,
// 22 load fade, 30 options, 40 quit fade.
class CTitleScene {
public:
    CGameSystem* system = nullptr;
    CTown* town = nullptr;

    int titleState;
    int menuCursor;      // 0 new game, 1 load, 2 options, 3 quit
    int highlightTimer;  // frames the menu cursor has rested
    int listCursor;      // slot 1..5 in the slot list, row 0..6 in the options
    int menuTimer;       // frames since the menu last appeared
    int images[100];
    TitleParticle particles[100];

    CTitleScene();

    // One frame of the title while the scene state is 0: the picture, then the logic.
    void Update();
    // Draws the title as it stands before this frame's input; moves the particles.
    void Draw();
    // Back to the main menu from another scene, with the title music.
    void ReturnToTitle();

private:
    void UpdateSplash();
    void UpdateMenu();
    void UpdateNewGame();
    void UpdateSlotList();
    void UpdateConfirm();
    void UpdateLoadFade();
    void UpdateOptions();
    void UpdateQuit();
    void OpenSlotList();
    void FreeSlotListPictures();

    void DrawSplash();
    void DrawMenuScreen();
    void DrawParticles();
    void DrawMenuEntries();
    void DrawSlotList();
    void DrawConfirm();
    void DrawOptions();
};
