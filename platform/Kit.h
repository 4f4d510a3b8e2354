// The game kit's operations, as the game calls them, on our own Linux layer.
// Integers are 32-bit, handles are positive ints, -1 is failure; strings are Shift-JIS.
// Only platform/ includes SDL, libpng, libvorbis or FreeType: the game sees this header.
#pragma once

// ---- matrices and vectors (row vectors, single precision)
struct VECTOR {
    float x, y, z;
};
struct MATRIX {
    float m[4][4];
};

// Screen handle of the back screen for SetDrawScreen.
constexpr int DX_SCREEN_BACK = -2;

// Blend modes the game uses.
constexpr int DX_BLENDMODE_NOBLEND = 0;
constexpr int DX_BLENDMODE_ALPHA = 1;
constexpr int DX_BLENDMODE_ADD = 2;
constexpr int DX_BLENDMODE_SUB = 3;
constexpr int DX_BLENDMODE_MUL = 4;
constexpr int DX_BLENDMODE_MULA = 11;

// Filters of GraphFilterBlt.
constexpr int DX_GRAPH_FILTER_GAUSS = 1;
constexpr int DX_GRAPH_FILTER_DOWN_SCALE = 2;
constexpr int DX_GRAPH_FILTER_LEVEL = 7;

// Sound play types.
constexpr int DX_PLAYTYPE_NORMAL = 0;
constexpr int DX_PLAYTYPE_BACK = 1;
constexpr int DX_PLAYTYPE_LOOP = 3;

// Joypad bits of GetJoypadInputState(DX_INPUT_KEY_PAD1).
constexpr int DX_INPUT_KEY_PAD1 = 0x1001;
constexpr int PAD_INPUT_DOWN = 0x1;
constexpr int PAD_INPUT_LEFT = 0x2;
constexpr int PAD_INPUT_RIGHT = 0x4;
constexpr int PAD_INPUT_UP = 0x8;
constexpr int PAD_INPUT_1 = 0x10;
constexpr int PAD_INPUT_2 = 0x20;
constexpr int PAD_INPUT_3 = 0x40;
constexpr int PAD_INPUT_4 = 0x80;
constexpr int PAD_INPUT_5 = 0x100;

// Key codes of CheckHitKey (the kit's numbering).
constexpr int KEY_INPUT_1 = 2;
constexpr int KEY_INPUT_2 = 3;
constexpr int KEY_INPUT_3 = 4;
constexpr int KEY_INPUT_Q = 16;
constexpr int KEY_INPUT_W = 17;
constexpr int KEY_INPUT_E = 18;
constexpr int KEY_INPUT_M = 50;

// ---- 1. start-up and window
int SetMainWindowText(const char* title);
int ChangeWindowMode(int windowed);
int SetGraphMode(int w, int h, int colourBits, int refreshHz = 60);
int SetOutApplicationLogValidFlag(int flag);
int DxLib_Init();
int SetWindowSizeChangeEnableFlag(int enable, int fitScreen = 1);
int SetDrawMode(int mode);
int DxLib_End();

// ---- 2. frame loop and timing
int ClsDrawScreen();
int ScreenFlip();
int ProcessMessage();
int GetNowCount(int useHighRes = 0);

// ---- 3. screens and off-screens
int SetDrawScreen(int screen);
int MakeScreen(int w, int h, int useAlpha = 0);
int GetDrawScreenGraph(int x1, int y1, int x2, int y2, int dstHandle, int useClient = 1);

// ---- 4. pictures
int LoadGraph(const char* path, int notUse3D = 0);
int LoadDivGraph(const char* path, int allNum, int xNum, int yNum, int w, int h, int* handles, int notUse3D = 0);
int DeleteGraph(int handle, int logOut = 0);
int GetGraphSize(int handle, int* w, int* h);

// ---- 5. drawing
int DrawGraph(int x, int y, int handle, int trans);
int DrawTurnGraph(int x, int y, int handle, int trans);
int DrawExtendGraph(int x1, int y1, int x2, int y2, int handle, int trans);
int DrawRotaGraph(int x, int y, double scale, double angle, int handle, int trans, int turn = 0);
int DrawModiGraph(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int handle, int trans);
int DrawBox(int x1, int y1, int x2, int y2, unsigned int colour, int fill);
int DrawLine(int x1, int y1, int x2, int y2, unsigned int colour, int thickness = 1);
unsigned int GetColor(int r, int g, int b);

// ---- 6. blend and brightness
int SetDrawBlendMode(int mode, int strength);
int SetDrawBright(int r, int g, int b);

// ---- 7. filters: (src, dst, filter, parameters of the filter...)
int GraphFilterBlt(int src, int dst, int filter, ...);

// ---- 8. matrices and vectors
int CreateIdentityMatrix(MATRIX* out);
int CreateRotationZMatrix(MATRIX* out, float angle);
int CreateScalingMatrix(MATRIX* out, float sx, float sy, float sz);
int CreateTranslationMatrix(MATRIX* out, float x, float y, float z);
int CreateMultiplyMatrix(MATRIX* out, const MATRIX* a, const MATRIX* b);
int VectorTransform(VECTOR* out, const VECTOR* in, const MATRIX* m);

// ---- 9. fonts and text
int CreateFontToHandle(const char* name, int size, int thick, int fontType = -1, int charSet = -1, int edgeSize = -1,
                       int italic = 0, int handle = -1);
int DrawFormatStringToHandle(int x, int y, unsigned int colour, int font, const char* fmt, ...)
    __attribute__((format(printf, 5, 6)));
int GetDrawFormatStringWidth(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// The width of a text in a given font (the call above measures the default font).
int GetDrawFormatStringWidthToHandle(int font, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
int SetFontSize(int size);

// ---- 10. sound
int SetCreateSoundDataType(int type);
int LoadSoundMem(const char* path, int bufferNum = 3, int unionHandle = -1);
int PlaySoundMem(int handle, int playType, int topPositionFlag = 1);
int StopSoundMem(int handle);
int DeleteSoundMem(int handle, int logOut = 0);
int ChangeVolumeSoundMem(int volume, int handle);
int SetLoopPosSoundMem(int ms, int handle);

// ---- 11. input
int GetJoypadInputState(int inputType);
int CheckHitKey(int keyCode);

// ---- 12. random
int GetRand(int n);

// ---- 13. files and archives
int SetDXArchiveKeyString(const char* key);
