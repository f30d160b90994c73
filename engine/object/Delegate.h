#pragma once

#include "object/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

class FDelegateHandle
{
public:
    FDelegateHandle() = default;
    explicit FDelegateHandle(uint64 InId) : Id(InId) {}
    bool IsValid() const { return Id != 0; }
    void Reset() { Id = 0; }
    bool operator==(const FDelegateHandle& Other) const { return Id == Other.Id; }
    uint64 GetId() const { return Id; }

    static FDelegateHandle Generate()
    {
        static uint64 Next = 0;
        return FDelegateHandle(++Next);
    }

private:
    uint64 Id = 0;
};

namespace DelegateDetail
{
// Identity of a bound member function, so that the same (object, function) pair can be found again.
struct FFunctionId
{
    std::array<unsigned char, 2 * sizeof(void*)> Bytes{};
    size_t Size = 0;

    template <typename MemFn> static FFunctionId Of(MemFn Fn)
    {
        static_assert(sizeof(MemFn) <= sizeof(Bytes));
        FFunctionId Id;
        std::memcpy(Id.Bytes.data(), &Fn, sizeof(MemFn));
        Id.Size = sizeof(MemFn);
        return Id;
    }
    bool operator==(const FFunctionId& Other) const
    {
        return Size == Other.Size && std::memcmp(Bytes.data(), Other.Bytes.data(), Size) == 0;
    }
};
} // namespace DelegateDetail

// The one multicast type behind both the reflected delegates (which scripts bind) and their native twins.
// Bindings run in the order they were added. A binding tied to an object is skipped once that object is
// gone. A broadcast is safe against bindings added (not called by that broadcast) or removed (not called
// afterwards) while it runs, and against handlers that broadcast again.
template <typename Signature> class TMulticastDelegate;

template <typename... ArgTypes> class TMulticastDelegate<void(ArgTypes...)>
{
public:
    using FFunction = std::function<void(ArgTypes...)>;

    TMulticastDelegate() = default;
    TMulticastDelegate(const TMulticastDelegate& Other) { CopyFrom(Other); }
    TMulticastDelegate& operator=(const TMulticastDelegate& Other)
    {
        if (this != &Other)
        {
            Clear();
            CopyFrom(Other);
        }
        return *this;
    }

    FDelegateHandle AddLambda(FFunction Fn) { return AddBinding(std::move(Fn), nullptr, false, {}); }

    template <typename Functor> FDelegateHandle AddWeakLambda(const UObject* Object, Functor&& Fn)
    {
        return AddBinding(FFunction(std::forward<Functor>(Fn)), Object, true, {});
    }

    template <typename UserClass, typename MemFn> FDelegateHandle AddUObject(UserClass* Object, MemFn Fn)
    {
        return AddBinding(MakeMemberCall(Object, Fn), Object, true, DelegateDetail::FFunctionId::Of(Fn));
    }

    // Script-style binding, identified by (object, function).
    template <typename UserClass, typename MemFn> void AddDynamic(UserClass* Object, MemFn Fn)
    {
        AddUObject(Object, Fn);
    }
    template <typename UserClass, typename MemFn> void AddUniqueDynamic(UserClass* Object, MemFn Fn)
    {
        if (!IsAlreadyBound(Object, Fn))
        {
            AddUObject(Object, Fn);
        }
    }
    template <typename UserClass, typename MemFn> void RemoveDynamic(UserClass* Object, MemFn Fn)
    {
        const auto Id = DelegateDetail::FFunctionId::Of(Fn);
        const UObject* Target = static_cast<const UObject*>(Object);
        for (const auto& B : GetBindings())
        {
            if (!B->bRemoved && B->bTied && B->FunctionId == Id && B->Object.Get(true) == Target)
            {
                MarkRemoved(*B);
            }
        }
        Compact();
    }
    template <typename UserClass, typename MemFn> bool IsAlreadyBound(UserClass* Object, MemFn Fn) const
    {
        const auto Id = DelegateDetail::FFunctionId::Of(Fn);
        const UObject* Target = static_cast<const UObject*>(Object);
        for (const auto& B : GetBindings())
        {
            if (!B->bRemoved && B->bTied && B->FunctionId == Id && B->Object.Get(true) == Target)
            {
                return true;
            }
        }
        return false;
    }

    bool Remove(FDelegateHandle Handle)
    {
        bool bFound = false;
        for (const auto& B : GetBindings())
        {
            if (!B->bRemoved && B->Handle == Handle)
            {
                MarkRemoved(*B);
                bFound = true;
            }
        }
        Compact();
        return bFound;
    }

    // Removes every binding tied to the object.
    void RemoveAll(const UObject* Object)
    {
        for (const auto& B : GetBindings())
        {
            if (!B->bRemoved && B->bTied && B->Object.Get(true) == Object)
            {
                MarkRemoved(*B);
            }
        }
        Compact();
    }

    // The bindings kept, with those removed or dead but not dropped yet; for tests of memory growth.
    size_t GetNumStoredBindings() const { return GetBindings().size(); }

    // Drops the bindings whose object is gone (a broadcast skips and drops them too).
    void RemoveStaleBindings()
    {
        for (const auto& B : GetBindings())
        {
            if (!B->bRemoved && B->bTied && !B->Object.IsValid())
            {
                MarkRemoved(*B);
            }
        }
        Compact();
    }

    void Clear()
    {
        for (const auto& B : GetBindings())
        {
            MarkRemoved(*B);
        }
        Compact();
    }

    // True when a binding would run: not removed, and its object (if tied) still alive.
    bool IsBound() const
    {
        for (const auto& B : GetBindings())
        {
            if (IsLive(*B))
            {
                return true;
            }
        }
        return false;
    }

    bool IsBoundToObject(const UObject* Object) const
    {
        for (const auto& B : GetBindings())
        {
            if (IsLive(*B) && B->bTied && B->Object.Get() == Object)
            {
                return true;
            }
        }
        return false;
    }

    void Broadcast(ArgTypes... Args) const
    {
        // An unbound delegate costs one pointer test.
        if (!List || List->Bindings.empty())
        {
            return;
        }
        FBindingList& L = *List;
        ++L.BroadcastDepth;
        const size_t Count = L.Bindings.size();
        for (size_t I = 0; I < Count; ++I)
        {
            FBinding& B = *L.Bindings[I];
            if (B.bRemoved)
            {
                continue;
            }
            if (B.bTied && !B.Object.IsValid())
            {
                MarkRemoved(B);
                continue;
            }
            B.Function(Args...);
        }
        --L.BroadcastDepth;
        Compact();
    }

private:
    struct FBinding
    {
        FFunction Function;
        FWeakObjectPtr Object;
        bool bTied = false;
        bool bRemoved = false;
        DelegateDetail::FFunctionId FunctionId;
        FDelegateHandle Handle;
    };

    template <typename UserClass, typename MemFn> static FFunction MakeMemberCall(UserClass* Object, MemFn Fn)
    {
        const FWeakObjectPtr Weak(static_cast<const UObject*>(Object));
        return [Weak, Fn](ArgTypes... Args)
        {
            if (UObject* Live = Weak.Get())
            {
                (static_cast<UserClass*>(Live)->*Fn)(Args...);
            }
        };
    }

    FDelegateHandle AddBinding(FFunction Fn, const UObject* Object, bool bTied,
                               DelegateDetail::FFunctionId Id)
    {
        auto B = std::make_unique<FBinding>();
        B->Function = std::move(Fn);
        B->Object = Object;
        B->bTied = bTied;
        B->FunctionId = Id;
        B->Handle = FDelegateHandle::Generate();
        const FDelegateHandle Handle = B->Handle;
        if (!List)
        {
            List = std::make_unique<FBindingList>();
        }
        List->Bindings.push_back(std::move(B));
        return Handle;
    }

    void CopyFrom(const TMulticastDelegate& Other)
    {
        for (const auto& B : Other.GetBindings())
        {
            if (IsLive(*B))
            {
                if (!List)
                {
                    List = std::make_unique<FBindingList>();
                }
                List->Bindings.push_back(std::make_unique<FBinding>(*B));
            }
        }
    }

    static bool IsLive(const FBinding& B) { return !B.bRemoved && (!B.bTied || B.Object.IsValid()); }

    void MarkRemoved(FBinding& B) const
    {
        B.bRemoved = true;
        List->bNeedsCompaction = true;
    }

    // Removed bindings are dropped only when no broadcast is running, so running ones keep their place.
    void Compact() const
    {
        if (List && List->BroadcastDepth == 0 && List->bNeedsCompaction)
        {
            List->bNeedsCompaction = false;
            std::erase_if(List->Bindings, [](const std::unique_ptr<FBinding>& B) { return B->bRemoved; });
        }
    }

    using FBindings = std::vector<std::unique_ptr<FBinding>>;
    struct FBindingList
    {
        FBindings Bindings;
        int32 BroadcastDepth = 0;
        bool bNeedsCompaction = false;
    };
    const FBindings& GetBindings() const
    {
        static const FBindings None;
        return List ? List->Bindings : None;
    }

    // Made by the first binding and kept from then on, so a running broadcast never loses it. An unbound
    // delegate is one null pointer: objects with many delegates stay small.
    std::unique_ptr<FBindingList> List;
};

// A single-cast delegate.
template <typename Signature> class TDelegate;

template <typename RetType, typename... ArgTypes> class TDelegate<RetType(ArgTypes...)>
{
public:
    using FFunction = std::function<RetType(ArgTypes...)>;

    void BindLambda(FFunction Fn)
    {
        Function = std::move(Fn);
        Object.Reset();
        bTied = false;
    }
    template <typename Functor> void BindWeakLambda(const UObject* InObject, Functor&& Fn)
    {
        Function = FFunction(std::forward<Functor>(Fn));
        Object = InObject;
        bTied = true;
    }
    template <typename UserClass, typename MemFn> void BindUObject(UserClass* InObject, MemFn Fn)
    {
        const FWeakObjectPtr Weak(static_cast<const UObject*>(InObject));
        Function = [Weak, Fn](ArgTypes... Args) -> RetType
        { return (static_cast<UserClass*>(Weak.Get())->*Fn)(Args...); };
        Object = InObject;
        bTied = true;
    }
    void Unbind()
    {
        Function = nullptr;
        Object.Reset();
        bTied = false;
    }

    bool IsBound() const { return Function && (!bTied || Object.IsValid()); }
    bool IsBoundToObject(const UObject* InObject) const
    {
        return IsBound() && bTied && Object.Get() == InObject;
    }

    // Unbound execution answers the default value.
    RetType Execute(ArgTypes... Args) const
    {
        if (!IsBound())
        {
            if constexpr (std::is_void_v<RetType>)
            {
                return;
            }
            else
            {
                return RetType{};
            }
        }
        const FFunction Copy = Function;
        return Copy(Args...);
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

private:
    FFunction Function;
    FWeakObjectPtr Object;
    bool bTied = false;
};

#define DECLARE_MULTICAST_DELEGATE(Name) using Name = TMulticastDelegate<void()>;
#define DECLARE_MULTICAST_DELEGATE_OneParam(Name, T1) using Name = TMulticastDelegate<void(T1)>;
#define DECLARE_MULTICAST_DELEGATE_TwoParams(Name, T1, T2) using Name = TMulticastDelegate<void(T1, T2)>;
#define DECLARE_MULTICAST_DELEGATE_ThreeParams(Name, T1, T2, T3)                                             \
    using Name = TMulticastDelegate<void(T1, T2, T3)>;
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE(Name) using Name = TMulticastDelegate<void()>;
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(Name, T1, N1) using Name = TMulticastDelegate<void(T1)>;
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(Name, T1, N1, T2, N2)                                   \
    using Name = TMulticastDelegate<void(T1, T2)>;
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(Name, T1, N1, T2, N2, T3, N3)                         \
    using Name = TMulticastDelegate<void(T1, T2, T3)>;
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(Name, T1, N1, T2, N2, T3, N3, T4, N4)                  \
    using Name = TMulticastDelegate<void(T1, T2, T3, T4)>;
#define DECLARE_DELEGATE(Name) using Name = TDelegate<void()>;
#define DECLARE_DELEGATE_OneParam(Name, T1) using Name = TDelegate<void(T1)>;
#define DECLARE_DELEGATE_RetVal(Ret, Name) using Name = TDelegate<Ret()>;
#define DECLARE_DELEGATE_RetVal_OneParam(Ret, Name, T1) using Name = TDelegate<Ret(T1)>;
