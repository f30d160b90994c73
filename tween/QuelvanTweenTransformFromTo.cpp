/*
 * Logs a deprecation warning that names a tween and its target, then raises a notification for it.
 */
#include "QuelvanTweenTransformFromTo.h"

#include "core/Log.h"

namespace QuelvanTween
{
void WarnShortestPathDeprecated(const char* KindName, const UQuelvanTweenEvent& Event, const UObject* Target)
{
    FMessageLog Log(FName("QuelvanTweenPlugin"));
    // The target is held weakly by the tween and may be null here, in which case its name is
    // printed as an empty string.
    Log.Warning(FText::FromString(FString::Printf(
        "%s paramImpl.bShortestPath in TweenEvent(%s) TweenTargetObjectName(%s) is deprecated and will be "
        "removed in future plugin release, please recreate paramImpl and use bUseShortestPath instead.",
        KindName, Event.GetTweenEventParamRef().TweenEventName.ToString(),
        Target ? Target->GetName() : FString())));
    Log.Notify(FText::FromString(FString("QuelvanTweenPlugin: Some parameter is deprecated")),
               EMessageSeverity::Info, false);
}
} // namespace QuelvanTween
