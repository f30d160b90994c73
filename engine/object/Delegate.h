#pragma once

#include "object/Object.h"

#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

class FDelegateHandle
{
public:
    FDelegateHandle() = default;
    explicit FDelegateHandle(uint64 InId) : Id(InId) {}
    bool IsValid() const { return Id != 0; }
    void Reset() { Id = 0; }
    bool operator==(const FDelegateHandle& Other) const { return Id == Other.Id; }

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
    uint8 Size = 0;

    template <typename MemFn> static FFunctionId Of(MemFn Fn)
    {
        static_assert(sizeof(MemFn) <= sizeof(Bytes));
        FFunctionId Id;
        std::memcpy(Id.Bytes.data(), &Fn, sizeof(MemFn));
        Id.Size = uint8(sizeof(MemFn));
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
//
// bInlineFirst keeps the first binding inside the delegate itself, for delegates broadcast every frame:
// their handler is then called without following a pointer. The others keep every binding behind one
// pointer, so that a delegate nobody binds stays one null pointer.
template <typename Signature, bool bInlineFirst = false> class TMulticastDelegate;

template <bool bInlineFirst, typename... ArgTypes> class TMulticastDelegate<void(ArgTypes...), bInlineFirst>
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
        FindBinding(
            [&](FBinding& B)
            {
                if (!B.Flags.bRemoved && B.Flags.bTied && B.FunctionId == Id && B.Object.Get(true) == Target)
                {
                    MarkRemoved(B);
                }
                return false;
            });
        Compact();
    }
    template <typename UserClass, typename MemFn> bool IsAlreadyBound(UserClass* Object, MemFn Fn) const
    {
        const auto Id = DelegateDetail::FFunctionId::Of(Fn);
        const UObject* Target = static_cast<const UObject*>(Object);
        return FindBinding(
            [&](const FBinding& B) {
                return !B.Flags.bRemoved && B.Flags.bTied && B.FunctionId == Id &&
                       B.Object.Get(true) == Target;
            });
    }

    bool Remove(FDelegateHandle Handle)
    {
        bool bFound = false;
        FindBinding(
            [&](FBinding& B)
            {
                if (!B.Flags.bRemoved && B.Handle == Handle)
                {
                    MarkRemoved(B);
                    bFound = true;
                }
                return false;
            });
        Compact();
        return bFound;
    }

    // Removes every binding tied to the object.
    void RemoveAll(const UObject* Object)
    {
        FindBinding(
            [&](FBinding& B)
            {
                if (!B.Flags.bRemoved && B.Flags.bTied && B.Object.Get(true) == Object)
                {
                    MarkRemoved(B);
                }
                return false;
            });
        Compact();
    }

    // The bindings kept, with those removed or dead but not dropped yet; for tests of memory growth.
    size_t GetNumStoredBindings() const
    {
        size_t Count = 0;
        FindBinding(
            [&Count](const FBinding&)
            {
                ++Count;
                return false;
            });
        return Count;
    }

    // Drops the bindings whose object is gone (a broadcast skips and drops them too).
    void RemoveStaleBindings()
    {
        FindBinding(
            [this](FBinding& B)
            {
                if (!B.Flags.bRemoved && B.Flags.bTied && !B.Object.IsValid())
                {
                    MarkRemoved(B);
                }
                return false;
            });
        Compact();
    }

    void Clear()
    {
        FindBinding(
            [&](FBinding& B)
            {
                MarkRemoved(B);
                return false;
            });
        Compact();
    }

    // True when a binding would run: not removed, and its object (if tied) still alive.
    bool IsBound() const
    {
        return FindBinding([](const FBinding& B) { return IsLive(B); });
    }

    bool IsBoundToObject(const UObject* Object) const
    {
        return FindBinding([Object](const FBinding& B)
                           { return IsLive(B) && B.Flags.bTied && B.Object.Get() == Object; });
    }

    // Inlined where it is called: an unbound delegate then costs one test there.
    [[gnu::always_inline]] void Broadcast(ArgTypes... Args) const
    {
        FBinding* Head = HeadBinding();
        if constexpr (bInlineFirst)
        {
            // A lone binding tied to no object (a lambda) is called in place without the walk, told by one
            // comparison; only for the inline form, which is broadcast every frame from few places.
            if (std::bit_cast<uint32>(Head->Flags) ==
                std::bit_cast<uint32>(FBindingFlags{false, false, true, false}))
            {
                ++Head->BroadcastDepth;
                Head->Function(Args...);
                --Head->BroadcastDepth;
                if (Head->bNeedsCompaction)
                {
                    Compact();
                }
                return;
            }
        }
        // An unbound delegate costs one test; the first binding is called in place.
        if (Head && Head->Flags.bUsed)
        {
            BroadcastBound(*Head, Args...);
        }
    }

private:
    // The members a broadcast reads come first. The first binding of a delegate (its head) also keeps the
    // delegate's broadcast state, in what would otherwise be padding, so that a broadcast of an inline
    // delegate reads one cache line.
    // Together, so that the inline form tells a lone untied binding by one comparison.
    struct FBindingFlags
    {
        bool bTied = false;
        bool bRemoved = false;
        // Head only: whether it holds a binding, whether others follow it.
        bool bUsed = false;
        bool bHasRest = false;
    };
    static_assert(sizeof(FBindingFlags) == sizeof(uint32));
    struct FBinding
    {
        FFunction Function;
        FWeakObjectPtr Object;
        FBindingFlags Flags;
        // Head only: whether removed bindings wait to be dropped, and how many broadcasts run.
        bool bNeedsCompaction = false;
        int16 BroadcastDepth = 0;
        FDelegateHandle Handle;
        DelegateDetail::FFunctionId FunctionId;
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

    void BroadcastBound(FBinding& Head, ArgTypes... Args) const
    {
        // The bindings present now: those added by a handler wait for the next broadcast.
        FBindings* Rest = Head.Flags.bHasRest ? &List->Rest : nullptr;
        const size_t Count = Rest ? Rest->size() : 0;
        ++Head.BroadcastDepth;
        Call(Head, Args...);
        for (size_t I = 0; I < Count; ++I)
        {
            Call(*(*Rest)[I], Args...);
        }
        --Head.BroadcastDepth;
        if (Head.bNeedsCompaction)
        {
            Compact();
        }
    }

    void Call(FBinding& B, ArgTypes... Args) const
    {
        if (B.Flags.bRemoved)
        {
            return;
        }
        if (B.Flags.bTied && !B.Object.IsValid())
        {
            MarkRemoved(B);
            return;
        }
        B.Function(Args...);
    }

    FDelegateHandle AddBinding(FFunction Fn, const UObject* Object, bool bTied,
                               DelegateDetail::FFunctionId Id)
    {
        FBinding B;
        B.Function = std::move(Fn);
        B.Object = Object;
        B.Flags.bTied = bTied;
        B.FunctionId = Id;
        B.Handle = FDelegateHandle::Generate();
        const FDelegateHandle Handle = B.Handle;
        Append(std::move(B));
        return Handle;
    }

    void Append(FBinding&& B)
    {
        B.Flags.bUsed = false;
        B.Flags.bHasRest = false;
        B.bNeedsCompaction = false;
        B.BroadcastDepth = 0;
        if (!bInlineFirst && !List)
        {
            List = std::make_unique<FBindingList>();
        }
        // The head is in use whenever any binding exists (no broadcast runs otherwise), so it always holds
        // the earliest.
        FBinding& First = *HeadBinding();
        if (!First.Flags.bUsed)
        {
            First = std::move(B);
            First.Flags.bUsed = true;
            return;
        }
        if (!List)
        {
            List = std::make_unique<FBindingList>();
        }
        List->Rest.push_back(std::make_unique<FBinding>(std::move(B)));
        First.Flags.bHasRest = true;
    }

    void CopyFrom(const TMulticastDelegate& Other)
    {
        Other.FindBinding(
            [this](const FBinding& B)
            {
                if (IsLive(B))
                {
                    Append(FBinding(B));
                }
                return false;
            });
    }

    static bool IsLive(const FBinding& B)
    {
        return !B.Flags.bRemoved && (!B.Flags.bTied || B.Object.IsValid());
    }

    FBinding* HeadBinding() const
    {
        if constexpr (bInlineFirst)
        {
            return &Head;
        }
        else
        {
            return List ? &List->Head : nullptr;
        }
    }

    // Visits the bindings in order until Visit answers true; answers whether it did.
    template <typename Fn> bool FindBinding(Fn&& Visit) const
    {
        FBinding* First = HeadBinding();
        if (!First || !First->Flags.bUsed)
        {
            return false;
        }
        if (Visit(*First))
        {
            return true;
        }
        if (List)
        {
            for (const auto& B : List->Rest)
            {
                if (Visit(*B))
                {
                    return true;
                }
            }
        }
        return false;
    }

    void MarkRemoved(FBinding& B) const
    {
        B.Flags.bRemoved = true;
        HeadBinding()->bNeedsCompaction = true;
    }

    // Removed bindings are dropped only when no broadcast is running, so running ones keep their place.
    void Compact() const
    {
        FBinding* First = HeadBinding();
        if (!First || First->BroadcastDepth > 0 || !First->bNeedsCompaction)
        {
            return;
        }
        First->bNeedsCompaction = false;
        if (List)
        {
            std::erase_if(List->Rest, [](const std::unique_ptr<FBinding>& B) { return B->Flags.bRemoved; });
        }
        if (First->Flags.bRemoved)
        {
            // The earliest of the others moves up, so the head stays the first binding.
            if (List && !List->Rest.empty())
            {
                *First = std::move(*List->Rest.front());
                List->Rest.erase(List->Rest.begin());
                First->Flags.bUsed = true;
            }
            else
            {
                *First = FBinding();
            }
        }
        First->Flags.bHasRest = List && !List->Rest.empty();
    }

    using FBindings = std::vector<std::unique_ptr<FBinding>>;
    struct FRestList
    {
        FBindings Rest;
    };
    struct FHeadAndRestList
    {
        FBinding Head;
        FBindings Rest;
    };
    struct FNoHead
    {
    };
    using FBindingList = std::conditional_t<bInlineFirst, FRestList, FHeadAndRestList>;

    // The head of an inline delegate; the other delegates keep theirs in the list.
    [[no_unique_address]] mutable std::conditional_t<bInlineFirst, FBinding, FNoHead> Head;
    // Made by the first binding kept here (by the second, in an inline delegate) and kept from then on,
    // so a running broadcast never loses it. A delegate without an inline head is one null pointer until
    // bound: objects with many delegates stay small.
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
