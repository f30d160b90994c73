#pragma once

#include "object/Class.h"

// The reflection half of an interface: a class that makes no objects and stands for its I class in
// UClass::ImplementsInterface. A native class implements the interface by deriving from the I class; a
// script class (made at run time) by UClass::AddInterface and script functions named after the events.
class UInterface : public UObject
{
    DECLARE_UCLASS_FLAGS(UInterface, UObject, "/Script/CoreUObject", CLASS_Interface | CLASS_Abstract)
};

// In the U class of an interface; IMPLEMENT_UINTERFACE, in one .cpp, registers it with its I class.
#define DECLARE_UINTERFACE(UType)                                                                            \
public:                                                                                                      \
    using Super = UInterface;                                                                                \
    using ThisClass = UType;                                                                                 \
    static UClass* StaticClass();                                                                            \
                                                                                                             \
private:

#define IMPLEMENT_UINTERFACE(UType, IType, Package)                                                          \
    UClass* UType::StaticClass()                                                                             \
    {                                                                                                        \
        static UClass* const Class = []                                                                      \
        {                                                                                                    \
            UClass* C = ::UClass::RegisterNative<UType>(#UType, UInterface::StaticClass(), Package,          \
                                                        CLASS_Interface | CLASS_Abstract);                   \
            C->SetInterfaceProbe([](const UObject* Object)                                                   \
                                 { return dynamic_cast<const IType*>(Object) != nullptr; });                 \
            return C;                                                                                        \
        }();                                                                                                 \
        return Class;                                                                                        \
    }

// Raises an interface's native event on an object, as the I class's Execute_ functions do: the script
// function of the event's name when the object's class has one (a script override), else the native
// _Implementation when the object's C++ type implements the interface, else the default value.
template <typename TInterface, typename RetType, typename... ArgTypes, typename... CallTypes>
RetType ExecuteInterfaceEvent(UObject* Object, FName EventName,
                              RetType (TInterface::*Implementation)(ArgTypes...), CallTypes&&... Args)
{
    if (Object)
    {
        if (const auto* Script = Object->GetClass()->template FindFunction<RetType(ArgTypes...)>(EventName))
        {
            return (*Script)(Object, std::forward<CallTypes>(Args)...);
        }
        if (TInterface* Native = dynamic_cast<TInterface*>(Object))
        {
            return (Native->*Implementation)(std::forward<CallTypes>(Args)...);
        }
    }
    if constexpr (!std::is_void_v<RetType>)
    {
        return RetType{};
    }
}
