#pragma once

#include "object/Class.h"

// A single-cast delegate that scripts bind by (object, function name), as the engine's dynamic delegates
// are: it names a script function of the object's class (UClass::AddFunction) and holds the object
// weakly. It is bound only while the object lives, the name is not None and the object's class has a
// function of that name and signature, so a delegate whose function was never registered, or whose
// object is gone, runs nothing.
template <typename Signature> class TDynamicDelegate;

template <typename RetType, typename... ArgTypes> class TDynamicDelegate<RetType(ArgTypes...)>
{
public:
    void BindUFunction(UObject* InObject, FName InFunctionName)
    {
        Object = InObject;
        FunctionName = InFunctionName;
    }
    void Unbind()
    {
        Object.Reset();
        FunctionName = NAME_None;
    }

    bool IsBound() const { return FindCallable() != nullptr; }
    bool IsBoundToObject(const UObject* InObject) const { return IsBound() && Object.Get() == InObject; }
    UObject* GetUObject() const { return Object.Get(); }
    FName GetFunctionName() const { return FunctionName; }

    // Unbound execution answers the default value.
    RetType Execute(ArgTypes... Args) const
    {
        if (const auto* Callable = FindCallable())
        {
            // A copy, so a function that rebinds this delegate does not run on a replaced callable.
            const auto Call = *Callable;
            return Call(Object.Get(), Args...);
        }
        if constexpr (!std::is_void_v<RetType>)
        {
            return RetType{};
        }
    }
    bool ExecuteIfBound(ArgTypes... Args) const
    {
        if (!IsBound())
        {
            return false;
        }
        Execute(Args...);
        return true;
    }

    bool operator==(const TDynamicDelegate& Other) const
    {
        return Object == Other.Object && FunctionName == Other.FunctionName;
    }

private:
    const typename TScriptFunction<RetType(ArgTypes...)>::FCallable* FindCallable() const
    {
        const UObject* Target = Object.Get();
        return Target && !FunctionName.IsNone()
                   ? Target->GetClass()->template FindFunction<RetType(ArgTypes...)>(FunctionName)
                   : nullptr;
    }

    TWeakObjectPtr<UObject> Object;
    FName FunctionName;
};

#define DECLARE_DYNAMIC_DELEGATE(Name) using Name = TDynamicDelegate<void()>;
#define DECLARE_DYNAMIC_DELEGATE_OneParam(Name, T1, N1) using Name = TDynamicDelegate<void(T1)>;
#define DECLARE_DYNAMIC_DELEGATE_TwoParams(Name, T1, N1, T2, N2) using Name = TDynamicDelegate<void(T1, T2)>;
#define DECLARE_DYNAMIC_DELEGATE_RetVal(Ret, Name) using Name = TDynamicDelegate<Ret()>;
