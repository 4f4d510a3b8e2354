// Looks at a content folder the way a person would.
//   content_preview <content dir> <out.png>
//     the digit sheets and icon sheets, enlarged on a dark screen: is every number readable?
//   content_preview <content dir> <out.png> <path prefixes> [manifest dir]
//     a contact sheet of every picture under the prefixes (comma-separated: "img1/Battle/" or
//     "img1/Spell/005,img1/Spell/009"), each with its path under it (and the kind and words the
//     manifest gives it), on as many pages as it takes: out.png, out_2.png ...
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "tools/gen_content/Charset.h"
#include "tools/gen_content/Manifest.h"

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

// Manifest text and file names are UTF-8, the kit's text Shift-JIS.
std::string Printable(const std::string& utf8)
{
    std::string cp932;
    return Utf8ToCp932(utf8, cp932) ? cp932 : std::string("?");
}

std::string PageName(const std::string& out, int page)
{
    if (page == 1) return out;
    const size_t dot = out.rfind('.');
    const std::string stem = dot == std::string::npos ? out : out.substr(0, dot);
    return stem + "_" + std::to_string(page) + (dot == std::string::npos ? "" : out.substr(dot));
}

// Every picture under the prefix, on pages of 4 x 3 cells: the picture fitted into its cell over
// a checkerboard (so transparency shows), its path below, then its kind and words.
int ContactSheet(const std::string& out, const std::string& prefix, const std::string& manifestDir)
{
    namespace fs = std::filesystem;
    std::map<std::string, const ManifestEntry*> listed;
    std::vector<ManifestEntry> entries;
    if (!manifestDir.empty()) {
        std::string error;
        if (!ReadManifest(manifestDir, entries, error)) {
            std::fprintf(stderr, "content_preview: %s\n", error.c_str());
            return 1;
        }
        for (const ManifestEntry& e : entries) listed[e.path] = &e;
    }
    std::vector<std::string> paths;
    std::error_code ec;
    for (const fs::directory_entry& d : fs::recursive_directory_iterator(".", ec)) {
        if (!d.is_regular_file() || d.path().extension() != ".png") continue;
        std::string rel = fs::relative(d.path(), ".").generic_string();
        size_t start = 0;
        while (true) {
            const size_t comma = prefix.find(',', start);
            const std::string one = prefix.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            if (!one.empty() && rel.rfind(one, 0) == 0) {
                paths.push_back(rel);
                break;
            }
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    std::sort(paths.begin(), paths.end());
    if (paths.empty()) {
        std::fprintf(stderr, "content_preview: no picture under %s\n", prefix.c_str());
        return 1;
    }
    const int font = CreateFontToHandle("メイリオ", 12, 3, 3);
    constexpr int kCols = 4, kRows = 3, kCellW = 200, kCellH = 200, kPicH = 150;
    const int perPage = kCols * kRows;
    int page = 0;
    for (size_t first = 0; first < paths.size(); first += perPage) {
        ++page;
        ClsDrawScreen();
        DrawBox(0, 0, 800, 600, GetColor(24, 26, 34), 1);
        for (size_t i = first; i < paths.size() && i < first + perPage; ++i) {
            const int k = int(i - first);
            const int cx = (k % kCols) * kCellW, cy = (k / kCols) * kCellH;
            for (int ty = 0; ty < kPicH - 8; ty += 8) {
                for (int tx = 0; tx < kCellW - 8; tx += 8) {
                    const int v = ((tx + ty) / 8) % 2 ? 70 : 90;
                    DrawBox(cx + 4 + tx, cy + 4 + ty, cx + 12 + tx, cy + 12 + ty, GetColor(v, v, v), 1);
                }
            }
            const int handle = LoadGraph(paths[i].c_str());
            int w = 0, h = 0;
            if (handle != -1 && GetGraphSize(handle, &w, &h) == 0 && w > 0 && h > 0) {
                // Fitted, never enlarged past twice its size.
                const double scale = std::min({double(kCellW - 8) / w, double(kPicH - 8) / h, 2.0});
                const int dw = std::max(1, int(w * scale)), dh = std::max(1, int(h * scale));
                const int x = cx + 4 + (kCellW - 8 - dw) / 2, y = cy + 4 + (kPicH - 8 - dh) / 2;
                SetDrawBlendMode(DX_BLENDMODE_ALPHA, 255);
                DrawExtendGraph(x, y, x + dw, y + dh, handle, 1);
                SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 255);
                DeleteGraph(handle);
            }
            // The path below the folder the prefixes share, so sheets of one folder stay short.
            const size_t folder = prefix.find(',') == std::string::npos ? prefix.rfind('/') : std::string::npos;
            std::string name = Printable(folder == std::string::npos ? paths[i] : paths[i].substr(folder + 1));
            char size[32];
            std::snprintf(size, sizeof size, " %dx%d", w, h);
            DrawFormatStringToHandle(cx + 4, cy + kPicH, GetColor(230, 230, 230), font, "%s", (name + size).c_str());
            auto it = listed.find(paths[i]);
            if (it != listed.end()) {
                std::string about = KindName(it->second->pictureKind);
                if (!it->second->words.empty()) about += ": " + it->second->words;
                // Kept to the cell: at most 24 characters (UTF-8 lead bytes counted).
                size_t chars = 0, cut = 0;
                while (cut < about.size() && chars < 24) {
                    ++cut;
                    while (cut < about.size() && (static_cast<unsigned char>(about[cut]) & 0xC0) == 0x80) ++cut;
                    ++chars;
                }
                if (cut < about.size()) about = about.substr(0, cut) + "...";
                DrawFormatStringToHandle(cx + 4, cy + kPicH + 16, GetColor(150, 200, 255), font, "%s", Printable(about).c_str());
            }
        }
        if (KitTest_SavePng(DX_SCREEN_BACK, PageName(out, page).c_str()) != 0) return 1;
    }
    std::printf("content_preview: %zu pictures on %d page(s)\n", paths.size(), page);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr, "usage: content_preview <content dir> <out.png> [folder prefix [manifest dir]]\n");
        return 2;
    }
    std::string manifestDir;
    if (argc == 5) {
        char full[4096];
        manifestDir = realpath(argv[4], full) ? full : argv[4];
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
    if (argc >= 4) {
        const int result = ContactSheet(out, argv[3], manifestDir);
        DxLib_End();
        return result;
    }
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
