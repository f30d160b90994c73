#pragma once

#include "object/Class.h"

#include <algorithm>
#include <cstddef>
#include <utility>

// The name of a script event as a template argument, so that each event's name is made once for the
// program rather than at every call (an event such as a scene's tick is raised every frame).
template <std::size_t N> struct TScriptEventName
{
    char Text[N];
    constexpr TScriptEventName(const char (&InText)[N]) { std::copy_n(InText, N, Text); }
};

// Raises a script event on Object as native callers do: the script function of the event's name and
// signature when Object's class (or its nearest parent with a function of that name) has one, so that a
// script override replaces the native default; else Default, the native event, which is virtual, so a
// C++ subclass's override runs. Default is the empty virtual of an event that scripts implement, or the
// _Implementation of an event with a native default.
template <TScriptEventName EventName, typename ObjectType, typename ClassType, typename RetType,
          typename... ArgTypes, typename... CallTypes>
RetType RaiseScriptEvent(ObjectType* Object, RetType (ClassType::*Default)(ArgTypes...), CallTypes&&... Args)
{
    static const FName Name(EventName.Text);
    if (const auto* Script = Object->GetClass()->template FindFunction<RetType(ArgTypes...)>(Name))
    {
        return (*Script)(Object, std::forward<CallTypes>(Args)...);
    }
    return (Object->*Default)(std::forward<CallTypes>(Args)...);
}
