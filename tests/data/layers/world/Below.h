#pragma once

// Includes the upper folder both ways the compiler would find it.
#include "../ui/Shown.h"
#include "ui/Shown.h"
// Neither a header of its own folder nor a system header counts.
#include "world/Below.h"
#include <vector>
