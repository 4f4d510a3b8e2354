// The small drawing shorthands the facility screens of the town share.
#pragma once
#include "Kit.h"

namespace facility {

inline unsigned int White()
{
    return GetColor(255, 255, 255);
}

// The blend at an alpha held to 0..255: the fades compute theirs from the frame count.
inline void Blend(int mode, int alpha)
{
    SetDrawBlendMode(mode, alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha));
}

inline void NoBlend()
{
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

}  // namespace facility
