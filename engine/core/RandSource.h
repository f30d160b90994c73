#pragma once

#include "core/Types.h"

#include <functional>

// The C runtime's rand(): a number from 0 to at least 32767 (RAND_MAX differs between platforms, so
// callers that want the same reach everywhere keep its low 15 bits). A test puts a source of its own in
// its place, so that what a random pick chooses is the test's to say.
class FRandSource
{
public:
    using FSource = std::function<int32()>;

    // The installed source's next value, or std::rand's.
    static int32 Rand();
    // Null puts std::rand back.
    static void SetSource(FSource InSource);
};
