#pragma once

#include "core/Log.h"

#include <functional>
#include <type_traits>

class FConfigPropertyArchive;
class UClass;
class UObject;
class UWorld;

enum EObjectFlags : uint32
{
    RF_NoFlags = 0,
    RF_Public = 1u << 0,
    RF_Transient = 1u << 1,
    RF_ClassDefaultObject = 1u << 2,
    RF_DefaultSubObject = 1u << 3,
};
constexpr EObjectFlags operator|(EObjectFlags A, EObjectFlags B)
{
    return EObjectFlags(uint32(A) | uint32(B));
}

enum EClassFlags : uint32
{
    CLASS_None = 0,
    CLASS_Abstract = 1u << 0,
    CLASS_Native = 1u << 1,
    CLASS_Config = 1u << 2,
    CLASS_CompiledFromBlueprint = 1u << 3,
    CLASS_Interface = 1u << 4,
    CLASS_DefaultConfig = 1u << 5,
};
constexpr EClassFlags operator|(EClassFlags A, EClassFlags B)
{
    return EClassFlags(uint32(A) | uint32(B));
}

// Declares the reflection entry of an object class. Package is the module's script package name;
// ConfigName, when not null, the ini file of a config-backed class.
#define DECLARE_UCLASS_WITH_CONFIG(TClass, TSuperClass, Package, Flags, ConfigName)                          \
public:                                                                                                      \
    using Super = TSuperClass;                                                                               \
    using ThisClass = TClass;                                                                                \
    static UClass* StaticClass()                                                                             \
    {                                                                                                        \
        static UClass* const Class = ::UClass::RegisterNative<TClass>(#TClass, TSuperClass::StaticClass(),   \
                                                                      Package, Flags, ConfigName);           \
        return Class;                                                                                        \
    }                                                                                                        \
                                                                                                             \
private:

#define DECLARE_UCLASS_FLAGS(TClass, TSuperClass, Package, Flags)                                            \
    DECLARE_UCLASS_WITH_CONFIG(TClass, TSuperClass, Package, Flags, nullptr)

#define DECLARE_UCLASS(TClass, TSuperClass, Package)                                                         \
    DECLARE_UCLASS_FLAGS(TClass, TSuperClass, Package, CLASS_None)

// A config-backed class (the engine's "config=Name, defaultconfig"): its objects read their keys from the
// named ini file under the section named by the class's path when they are made (LoadConfig).
#define DECLARE_UCLASS_CONFIG(TClass, TSuperClass, Package, ConfigName)                                      \
    DECLARE_UCLASS_WITH_CONFIG(TClass, TSuperClass, Package, CLASS_Config | CLASS_DefaultConfig, ConfigName)

// Index and serial number of a live object; stale once the object is deleted.
struct FWeakObjectPtr
{
    FWeakObjectPtr() = default;
    FWeakObjectPtr(const UObject* Object) { *this = Object; }
    FWeakObjectPtr& operator=(const UObject* Object);

    // Null once the object is deleted, and also once it is marked as garbage unless asked otherwise.
    // Inline (below UObject): resolving costs the read of one slot of the object table and, unless
    // bEvenIfGarbage, of the object's header.
    UObject* Get(bool bEvenIfGarbage = false) const;
    // Asks for the memory of the pointer's slot in the object table, for code that resolves many weak
    // pointers in a row and wants the next ones' slots on the way.
    void PrefetchSlot() const;
    bool IsValid() const { return Get() != nullptr; }
    bool IsStale() const { return ObjectIndex != INDEX_NONE && !IsValid(); }
    bool IsExplicitlyNull() const { return ObjectIndex == INDEX_NONE; }
    void Reset()
    {
        ObjectIndex = INDEX_NONE;
        SerialNumber = 0;
    }
    // Two pointers are equal when they name the same live object, or when neither names a live object.
    bool operator==(const FWeakObjectPtr& Other) const;
    size_t GetHash() const;

    int32 ObjectIndex = INDEX_NONE;
    int32 SerialNumber = 0;
};

class UObject
{
public:
    // Objects are made only through NewObject, which hands the name, outer and class to this constructor.
    UObject();
    virtual ~UObject();
    UObject(const UObject&) = delete;
    UObject& operator=(const UObject&) = delete;

    static UClass* StaticClass();
    using ThisClass = UObject;

    FName GetFName() const { return NamePrivate; }
    FString GetName() const { return NamePrivate.ToString(); }
    UObject* GetOuter() const { return OuterPrivate.Get(true); }
    UClass* GetClass() const { return ClassPrivate; }
    FString GetPathName() const;
    int32 GetUniqueID() const { return InternalIndex; }

    bool IsA(const UClass* SomeBase) const;
    template <typename T> bool IsA() const { return IsA(T::StaticClass()); }
    // The first outer of the given class, walking up the outer chain.
    UObject* GetTypedOuter(const UClass* Target) const;
    template <typename T> T* GetTypedOuter() const
    {
        return static_cast<T*>(GetTypedOuter(T::StaticClass()));
    }

    // The world this object lives in, found through the outer chain unless a class knows better.
    virtual UWorld* GetWorld() const;

    virtual void PostInitProperties() {}
    // Config-backed classes name their keys here (Ar.Property("Key", Member)); LoadConfig reads them.
    virtual void SerializeConfig(FConfigPropertyArchive& /*Ar*/) {}
    // Reads the keys of the class's config section into this object; keys that are missing keep their
    // value. NewObject runs it for objects of config-backed classes, their default objects included.
    void LoadConfig();
    // Once an object loaded from saved data has its values (see StaticConstructObject, FScopedObjectLoad);
    // where a class mends what older saves hold.
    virtual void PostLoad() {}
    // Called by garbage collection right before the object is deleted.
    virtual void BeginDestroy() {}

    void AddToRoot();
    void RemoveFromRoot();
    bool IsRooted() const { return bRooted; }

    // Weak pointers answer null from now on; memory stays until nothing holds the object.
    void MarkAsGarbage();
    // Weak pointers made so far go stale, as if the object had been destroyed and a new one had taken
    // its place; for pools that hand an object they hold alone out again as a new one.
    void RenewIdentity();
    bool IsGarbage() const { return bGarbage; }

    bool HasAnyFlags(EObjectFlags Mask) const { return (uint32(Flags) & uint32(Mask)) != 0; }
    bool IsTemplate() const { return HasAnyFlags(RF_ClassDefaultObject); }

    // Strong reference count held by TObjectPtr; an object nobody holds is deleted at the next collection.
    void AddStrongRef() { ++StrongRefs; }
    void ReleaseStrongRef();
    int32 GetStrongRefCount() const { return StrongRefs; }

    // Object-system internals used by NewObject and the collector.
    void QueueForCollection();

protected:
    // Called once, at the end of the MarkAsGarbage that made the object garbage: for classes whose
    // owners keep a note of it in storage of their own, where they need not touch the object to see it.
    virtual void MarkedAsGarbage() {}

private:
    friend class FObjectSystem;
    friend class UClass;
    friend void CollectGarbage();

    FName NamePrivate;
    FWeakObjectPtr OuterPrivate;
    UClass* ClassPrivate = nullptr;
    EObjectFlags Flags = RF_NoFlags;
    int32 InternalIndex = INDEX_NONE;
    int32 StrongRefs = 0;
    bool bRooted = false;
    bool bGarbage = false;
    bool bQueued = false;
    bool bNameRegistered = false;
    uint64 RegisteredNameKey = 0;
    // The number of a generated name, given back to the class when the name is freed.
    int32 GeneratedNameNumber = INDEX_NONE;

    void ReleaseName();
};

// The object table as weak pointers read it: slot i holds the live object of index i (null while the slot
// is free) and the serial number the object was given there. The object system keeps it in step with its
// own storage; it is constant-initialised, so it reads as empty before the first object is made.
struct FObjectItem
{
    UObject* Object = nullptr;
    int32 Serial = 0;
};
struct FObjectItemTable
{
    const FObjectItem* Items = nullptr;
    size_t Num = 0;
};
extern FObjectItemTable GObjectItemTable;

inline UObject* FWeakObjectPtr::Get(bool bEvenIfGarbage) const
{
    // A negative index is past every slot as an unsigned one.
    if (size_t(uint32(ObjectIndex)) >= GObjectItemTable.Num)
    {
        return nullptr;
    }
    const FObjectItem& Item = GObjectItemTable.Items[size_t(ObjectIndex)];
    if (!Item.Object || Item.Serial != SerialNumber)
    {
        return nullptr;
    }
    if (!bEvenIfGarbage && Item.Object->IsGarbage())
    {
        return nullptr;
    }
    return Item.Object;
}

inline void FWeakObjectPtr::PrefetchSlot() const
{
    if (size_t(uint32(ObjectIndex)) < GObjectItemTable.Num)
    {
        __builtin_prefetch(&GObjectItemTable.Items[size_t(ObjectIndex)]);
    }
}

// Holds an object and keeps it alive (an intrusive strong reference).
template <typename T> class TObjectPtr
{
public:
    TObjectPtr() = default;
    TObjectPtr(std::nullptr_t) {}
    TObjectPtr(T* InPtr) : Ptr(InPtr) { Acquire(); }
    TObjectPtr(const TObjectPtr& Other) : Ptr(Other.Ptr) { Acquire(); }
    TObjectPtr(TObjectPtr&& Other) noexcept : Ptr(Other.Ptr) { Other.Ptr = nullptr; }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    TObjectPtr(const TObjectPtr<U>& Other) : Ptr(Other.Get())
    {
        Acquire();
    }
    ~TObjectPtr() { Release(); }

    TObjectPtr& operator=(const TObjectPtr& Other)
    {
        if (Ptr != Other.Ptr)
        {
            T* Old = Ptr;
            Ptr = Other.Ptr;
            Acquire();
            ReleasePtr(Old);
        }
        return *this;
    }
    TObjectPtr& operator=(TObjectPtr&& Other) noexcept
    {
        if (this != &Other)
        {
            T* Old = Ptr;
            Ptr = Other.Ptr;
            Other.Ptr = nullptr;
            ReleasePtr(Old);
        }
        return *this;
    }
    TObjectPtr& operator=(T* InPtr) { return *this = TObjectPtr(InPtr); }
    TObjectPtr& operator=(std::nullptr_t)
    {
        Reset();
        return *this;
    }

    T* Get() const { return Ptr; }
    T* operator->() const { return Ptr; }
    T& operator*() const { return *Ptr; }
    operator T*() const { return Ptr; }
    explicit operator bool() const { return Ptr != nullptr; }
    void Reset()
    {
        T* Old = Ptr;
        Ptr = nullptr;
        ReleasePtr(Old);
    }

private:
    void Acquire()
    {
        if (Ptr)
        {
            static_cast<UObject*>(Ptr)->AddStrongRef();
        }
    }
    void Release() { ReleasePtr(Ptr); }
    static void ReleasePtr(T* P)
    {
        if (P)
        {
            static_cast<UObject*>(P)->ReleaseStrongRef();
        }
    }
    T* Ptr = nullptr;
};

template <typename T> class TWeakObjectPtr
{
public:
    TWeakObjectPtr() = default;
    TWeakObjectPtr(std::nullptr_t) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    TWeakObjectPtr(U* Object) : Weak(static_cast<const UObject*>(static_cast<T*>(Object)))
    {
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    TWeakObjectPtr(const TWeakObjectPtr<U>& Other) : Weak(Other.GetWeak())
    {
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    TWeakObjectPtr(const TObjectPtr<U>& Other) : TWeakObjectPtr(Other.Get())
    {
    }

    T* Get(bool bEvenIfGarbage = false) const { return static_cast<T*>(Weak.Get(bEvenIfGarbage)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    bool IsValid() const { return Weak.IsValid(); }
    bool IsStale() const { return Weak.IsStale(); }
    bool IsExplicitlyNull() const { return Weak.IsExplicitlyNull(); }
    void Reset() { Weak.Reset(); }
    const FWeakObjectPtr& GetWeak() const { return Weak; }

    template <typename U> bool operator==(const TWeakObjectPtr<U>& Other) const
    {
        return Weak == Other.GetWeak();
    }
    bool operator==(const T* Other) const { return Get() == Other; }
    bool operator==(std::nullptr_t) const { return !IsValid(); }

private:
    FWeakObjectPtr Weak;
};

template <typename T> struct std::hash<TWeakObjectPtr<T>>
{
    size_t operator()(const TWeakObjectPtr<T>& P) const { return P.GetWeak().GetHash(); }
};

struct FWeakObjectPtrHash
{
    size_t operator()(const FWeakObjectPtr& P) const { return P.GetHash(); }
};

// True for a non-null object that is not marked as garbage.
inline bool IsValid(const UObject* Object)
{
    return Object && !Object->IsGarbage();
}

template <typename T>
requires std::is_base_of_v<UObject, T> T* Cast(UObject* Object)
{
    return Object && Object->IsA<T>() ? static_cast<T*>(Object) : nullptr;
}
template <typename T>
requires std::is_base_of_v<UObject, T>
const T* Cast(const UObject* Object)
{
    return Object && Object->IsA<T>() ? static_cast<const T*>(Object) : nullptr;
}
// To an interface (an I class that a native class derives from): null when the object's C++ type does not
// implement it.
template <typename T>
requires(!std::is_base_of_v<UObject, T>) T* Cast(UObject* Object)
{
    return dynamic_cast<T*>(Object);
}
template <typename T>
requires(!std::is_base_of_v<UObject, T>) const T* Cast(const UObject* Object)
{
    return dynamic_cast<const T*>(Object);
}
template <typename T, typename U> T* Cast(const TObjectPtr<U>& Object)
{
    return Cast<T>(static_cast<UObject*>(Object.Get()));
}
