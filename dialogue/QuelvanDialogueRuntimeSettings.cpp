/*
 * Ties each setting to the configuration key of the same name; the strings are the stored keys, so
 * changing one cuts the setting off from values already written in the ini file.
 */
#include "QuelvanDialogueRuntimeSettings.h"

#include "object/ConfigPropertyArchive.h"

void UQuelvanDialogueRuntimeSettings::SerializeConfig(FConfigPropertyArchive& Ar)
{
    Ar.Property("GlobalTimeDilationForSkipEvent", GlobalTimeDilationForSkipEvent);
    Ar.Property("GlobalTimeDilation", GlobalTimeDilation);
    Ar.Property("AutoMsgEventIntervalRate", AutoMsgEventIntervalRate);
    Ar.Property("AutoEventTime", AutoEventTime);
    Ar.Property("bClickShouldSkipTweenEvent", bClickShouldSkipTweenEvent);
    Ar.Property("bEnableHistory", bEnableHistory);
    Ar.Property("MaxDialogueHistory", MaxDialogueHistory);
    Ar.Property("DefaultDialogueWidgetClass", DefaultDialogueWidgetClass);
}
