// Music and sound effects: one music track at a time, chosen by BgmId, and system sounds
// played once at the effect volume.
#include "Kit.h"
#include "core/CGameSystem.h"
#include "core/ContentNames.h"

void CGameSystem::PlayBgm(int id)
{
    // Asking again for the playing track is free, so scenes may ask on every entry.
    if (id == currentBgm) return;

    StopSoundMem(bgmHandle);
    DeleteSoundMem(bgmHandle, 0);
    currentBgm = id;

    const char* path = ContentNames::BgmPath(id);
    if (id == 0 || path == nullptr) {
        bgmHandle = 0;
    } else {
        bgmHandle = LoadSoundMem(path, 3, -1);
        if (id == 250) SetLoopPosSoundMem(673527, bgmHandle);
        if (id == 251) SetLoopPosSoundMem(80347, bgmHandle);
    }
    ChangeVolumeSoundMem(bgmVolume, bgmHandle);
    PlaySoundMem(bgmHandle, id == BGM_DEFEAT ? DX_PLAYTYPE_BACK : DX_PLAYTYPE_LOOP, 1);
}

void CGameSystem::PlaySe(int handle)
{
    ChangeVolumeSoundMem(seVolume, handle);
    PlaySoundMem(handle, DX_PLAYTYPE_BACK, 1);
}
