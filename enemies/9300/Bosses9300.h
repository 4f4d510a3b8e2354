// Rematch bosses 9301..9314 and optional bosses 9341..9362.
#pragma once

#include "enemies/CBossEnemy.h"
