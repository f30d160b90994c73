#pragma once

#include "world/StringTable.h"

// The suite's string-table asset class: the engine's string table under a class of its own.
class UQuelvanStringTable : public UStringTable
{
    DECLARE_UCLASS(UQuelvanStringTable, UStringTable, "/Script/QuelvanFramework")
};
