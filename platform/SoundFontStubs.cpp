// Weak stand-ins for the text and sound parts of the kit and for the game's entry point, so the
// platform library links on its own. The real definitions (platform/Text.cpp, platform/Sound.cpp,
// core/) replace these. In a static library a weak definition in an earlier member keeps a later
// member with the real one from being linked at all, so each group also steps aside at compile
// time once its real source is present.
#include "Kit.h"
#include "KitInternal.h"

#define WEAK __attribute__((weak))

#if !__has_include("Text.cpp")
namespace kit {
WEAK void ReleaseAllFonts() {}
}  // namespace kit

WEAK int CreateFontToHandle(const char*, int, int, int, int, int, int, int)
{
    return -1;
}
WEAK int DrawFormatStringToHandle(int, int, unsigned int, int, const char*, ...)
{
    return -1;
}
WEAK int GetDrawFormatStringWidth(const char*, ...)
{
    return 0;
}
WEAK int SetFontSize(int size)
{
    kit::State().defaultFontSize = size;
    return 0;
}
#endif

#if !__has_include("Sound.cpp")
namespace kit {
WEAK void ReleaseAllSounds() {}
WEAK void InitAudio() {}
WEAK void ShutdownAudio() {}
}  // namespace kit

WEAK int SetCreateSoundDataType(int)
{
    return 0;
}
WEAK int LoadSoundMem(const char*, int, int)
{
    return -1;
}
WEAK int PlaySoundMem(int, int, int)
{
    return -1;
}
WEAK int StopSoundMem(int)
{
    return -1;
}
WEAK int DeleteSoundMem(int, int)
{
    return -1;
}
WEAK int ChangeVolumeSoundMem(int, int)
{
    return -1;
}
WEAK int SetLoopPosSoundMem(int, int)
{
    return -1;
}
#endif

WEAK int WinMain()
{
    return 0;
}
