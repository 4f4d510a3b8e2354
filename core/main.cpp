// Process entry: the whole game runs inside WinMain, as on the original platform.
#include "KitStatus.h"
#include "core/WinMain.h"

int main()
{
    const int result = WinMain();
    // A start that went wrong but let the game run (no font) still ends as a failure.
    if (result == 0 && Kit_StartupFailures() > 0) return 1;
    return result;
}
