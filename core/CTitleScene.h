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

class CTitleScene {
public:
    CGameSystem* system = nullptr;
    CTown* town = nullptr;

    int titleState;
    int menuCursor;
    int highlightTimer;
    int listCursor;
    int menuTimer;
    int images[100];
    TitleParticle particles[100];

    CTitleScene();

    // One frame of the title while the scene state is 0.
    void Update();
    // Back to the main menu from another scene, with the title music.
    void ReturnToTitle();
};
