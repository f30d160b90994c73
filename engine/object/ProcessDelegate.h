#pragma once

#include "object/Delegate.h"

#include <algorithm>
#include <vector>

class FProcessDelegateBase;

// Every process-wide notification, so that tests can start each case with none bound.
class FProcessDelegates
{
public:
    // Removes every binding of every process-wide notification.
    static void ResetAll();

private:
    friend class FProcessDelegateBase;
    static std::vector<FProcessDelegateBase*>& All()
    {
        // Never destroyed: notifications that are statics of other files may unregister at exit.
        static auto* List = new std::vector<FProcessDelegateBase*>();
        return *List;
    }
};

class FProcessDelegateBase
{
public:
    FProcessDelegateBase(const FProcessDelegateBase&) = delete;
    FProcessDelegateBase& operator=(const FProcessDelegateBase&) = delete;

protected:
    FProcessDelegateBase() { FProcessDelegates::All().push_back(this); }
    virtual ~FProcessDelegateBase() { std::erase(FProcessDelegates::All(), this); }
    virtual void Reset() = 0;

private:
    friend class FProcessDelegates;
};

inline void FProcessDelegates::ResetAll()
{
    for (FProcessDelegateBase* Delegate : All())
    {
        Delegate->Reset();
    }
}

// A native multicast that lives for the whole process (a static member), outliving the game instances
// and worlds whose objects bind it. Bindings tied to an object that is gone are skipped and dropped by a
// broadcast, and dropped whenever a binding is added, so a long run does not gather dead ones; they never
// count as bound.
template <typename Signature> class TProcessMulticastDelegate;

template <typename... ArgTypes>
class TProcessMulticastDelegate<void(ArgTypes...)> : public TMulticastDelegate<void(ArgTypes...)>,
                                                     private FProcessDelegateBase
{
    using FBase = TMulticastDelegate<void(ArgTypes...)>;

public:
    TProcessMulticastDelegate() = default;

    FDelegateHandle AddLambda(typename FBase::FFunction Fn)
    {
        FBase::RemoveStaleBindings();
        return FBase::AddLambda(std::move(Fn));
    }
    template <typename Functor> FDelegateHandle AddWeakLambda(const UObject* Object, Functor&& Fn)
    {
        FBase::RemoveStaleBindings();
        return FBase::AddWeakLambda(Object, std::forward<Functor>(Fn));
    }
    template <typename UserClass, typename MemFn> FDelegateHandle AddUObject(UserClass* Object, MemFn Fn)
    {
        FBase::RemoveStaleBindings();
        return FBase::AddUObject(Object, Fn);
    }

private:
    void Reset() override { FBase::Clear(); }
};
