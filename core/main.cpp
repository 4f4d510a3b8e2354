// Process entry: the whole game runs inside WinMain, as on the original platform.
#include "core/WinMain.h"

int main()
{
    return WinMain();
}
