// Deep-floor and late bosses 9400..9413 and the multi-head classes 9420..9435.
#pragma once

#include "enemies/CBossEnemy.h"
