// Draws the digit sheets and icon sheets of a content folder on a dark screen, enlarged, and saves
// the screen as a PNG: a quick look at whether every number of the game will be readable.
// Usage: content_preview <content dir> <out.png>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "Kit.h"
#include "KitTest.h"

namespace {

struct Sheet {
    const char* path;
    int cells, w, h;
};

constexpr Sheet kSheets[] = {
    {"img3/System/NumberL.png", 15, 32, 44},
    {"img3/System/NumberM.png", 15, 23, 30},
    {"img3/System/NumberS.png", 15, 15, 18},
    {"img3/System/NumberSS.png", 15, 13, 15},
    {"img1/System/ElemIcon.png", 27, 26, 26},
    {"img1/Battle/ElemIcon.png", 8, 30, 30},
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: content_preview <content dir> <out.png>\n");
        return 2;
    }
    char out[4096];
    if (!realpath(argv[2], out)) {
        // The file need not exist yet: keep the path as given, made absolute by hand.
        char cwd[2048];
        if (!getcwd(cwd, sizeof cwd)) return 1;
        std::snprintf(out, sizeof out, "%s%s%s", argv[2][0] == '/' ? "" : cwd, argv[2][0] == '/' ? "" : "/", argv[2]);
    }
    if (chdir(argv[1]) != 0) {
        std::fprintf(stderr, "content_preview: cannot enter %s\n", argv[1]);
        return 1;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SetOutApplicationLogValidFlag(0);
    ChangeWindowMode(1);
    SetGraphMode(800, 600, 32, 60);
    if (DxLib_Init() == -1) return 1;
    SetDrawScreen(DX_SCREEN_BACK);
    SetDrawMode(0);
    ClsDrawScreen();
    DrawBox(0, 0, 800, 600, GetColor(40, 44, 60), 1);

    int y = 8;
    for (const Sheet& s : kSheets) {
        int cells[32];
        if (LoadDivGraph(s.path, s.cells, s.cells, 1, s.w, s.h, cells) != 0) {
            std::fprintf(stderr, "content_preview: cannot load %s\n", s.path);
            continue;
        }
        // Twice the size for the small sheets, so their glyphs can be judged by eye.
        const int scale = s.h < 32 ? 2 : 1;
        int x = 8;
        for (int k = 0; k < s.cells; ++k) {
            if (x + s.w * scale > 792) {
                x = 8;
                y += s.h * scale + 4;
            }
            DrawExtendGraph(x, y, x + s.w * scale, y + s.h * scale, cells[k], 1);
            x += s.w * scale + 2;
        }
        y += s.h * scale + 12;
    }
    const int result = KitTest_SavePng(DX_SCREEN_BACK, out);
    DxLib_End();
    return result == 0 ? 0 : 1;
}
