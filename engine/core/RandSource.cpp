/*
 * Gives callers random integers from one process-wide source, a function a caller may install,
 * else from std::rand.
 */
#include "core/RandSource.h"

#include <cstdlib>

namespace
{
FRandSource::FSource& InstalledSource()
{
    static FRandSource::FSource Source;
    return Source;
}
} // namespace

int32 FRandSource::Rand()
{
    const FSource& Source = InstalledSource();
    return Source ? Source() : int32(std::rand());
}

void FRandSource::SetSource(FSource InSource)
{
    InstalledSource() = std::move(InSource);
}
