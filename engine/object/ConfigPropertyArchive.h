#pragma once

#include "core/String.h"

class FSoftObjectPath;

// The keys of a config-backed object, as its SerializeConfig names them: each Property call reads the
// key of that name from the object's section of its ini file into the member. A key that is missing
// leaves the member as it is; a number that does not read as one is reported in the engine log (LogConfig)
// and leaves it too.
class FConfigPropertyArchive
{
public:
    FConfigPropertyArchive(const FString& InSection, const FString& InIniName)
        : Section(InSection), IniName(InIniName)
    {
    }

    void Property(const char* Key, bool& Value);
    void Property(const char* Key, int32& Value);
    void Property(const char* Key, float& Value);
    void Property(const char* Key, FString& Value);
    void Property(const char* Key, FSoftObjectPath& Value);

private:
    bool ReadNumber(const char* Key, FString& OutText);

    FString Section;
    FString IniName;
};
