/*
 * Fills an object's config members from its ini section. LoadConfig finds the ini file through the
 * object's class, builds an archive for that section and hands it to SerializeConfig, whose
 * Property calls come back here, one per key. Numbers pass through ReadNumber first, so text that
 * is not numeric never reaches the conversion.
 */
#include "object/ConfigPropertyArchive.h"

#include "core/ConfigCacheIni.h"
#include "object/Class.h"
#include "object/SoftObjectPath.h"

DEFINE_LOG_CATEGORY_STATIC(LogConfig, "LogConfig")

void FConfigPropertyArchive::Property(const char* Key, bool& Value)
{
    GConfig->GetBool(Section, FString(Key), Value, IniName);
}

bool FConfigPropertyArchive::ReadNumber(const char* Key, FString& OutText)
{
    // OutText may be overwritten even when the answer is false, so callers pass a local and touch
    // the member only on true.
    if (!GConfig->GetString(Section, FString(Key), OutText, IniName))
    {
        return false;
    }
    OutText = OutText.TrimStartAndEnd();
    if (!OutText.IsNumeric())
    {
        UE_LOG(LogConfig, Warning, "%s: %s=%s is not a number; the default stays", *Section, Key, *OutText);
        return false;
    }
    return true;
}

void FConfigPropertyArchive::Property(const char* Key, int32& Value)
{
    FString Text;
    if (ReadNumber(Key, Text))
    {
        Value = FCString::Atoi(*Text);
    }
}

void FConfigPropertyArchive::Property(const char* Key, float& Value)
{
    FString Text;
    if (ReadNumber(Key, Text))
    {
        Value = FCString::Atof(*Text);
    }
}

void FConfigPropertyArchive::Property(const char* Key, FString& Value)
{
    GConfig->GetString(Section, FString(Key), Value, IniName);
}

void FConfigPropertyArchive::Property(const char* Key, FSoftObjectPath& Value)
{
    FString Path;
    if (GConfig->GetString(Section, FString(Key), Path, IniName))
    {
        Value.SetPath(Path);
    }
}

void UObject::LoadConfig()
{
    const UClass* Class = GetClass();
    // A null class also ends in the empty name, so the return below protects the use of Class
    // after it.
    const FString IniName = Class ? Class->GetConfigName() : FString();
    if (IniName.IsEmpty())
    {
        return;
    }
    // The section is the class's script path: "/Script/Module.ClassName".
    FConfigPropertyArchive Archive(Class->GetPathName(), IniName);
    SerializeConfig(Archive);
}
