#pragma once

#include "core/RandSource.h"

#include <algorithm>
#include <vector>

// rand() answers Values in order, then the last one again and again; Count tells how many values were
// asked of it. Installed for the life of the object.
class FScopedRandSource
{
public:
    explicit FScopedRandSource(std::vector<int32> InValues) : Values(std::move(InValues))
    {
        FRandSource::SetSource(
            [this]
            {
                const size_t Index = std::min(size_t(Count), Values.size() - 1);
                ++Count;
                return Values.empty() ? 0 : Values[Index];
            });
    }
    ~FScopedRandSource() { FRandSource::SetSource(nullptr); }
    FScopedRandSource(const FScopedRandSource&) = delete;
    FScopedRandSource& operator=(const FScopedRandSource&) = delete;

    std::vector<int32> Values;
    int32 Count = 0;
};
