#pragma once

#include "object/Object.h"

#include <memory>
#include <typeindex>
#include <vector>

// A function that scripts call by name on objects of a class (the stand-in for a reflected function):
// what a dynamic delegate runs and what overrides an interface's native event. The callable takes the
// object first, then the arguments of Signature.
template <typename Signature> struct TScriptFunction;
template <typename RetType, typename... ArgTypes> struct TScriptFunction<RetType(ArgTypes...)>
{
    using FCallable = std::function<RetType(UObject*, ArgTypes...)>;
};

// The reflection entry of a class: its parent, how to make instances, its default object and its path.
// Native classes register themselves on first use of StaticClass; the game's own classes (the stand-ins
// for its blueprints) are made at run time with CreateRuntimeClass and registered under content paths.
class UClass
{
public:
    using FNativeFactory = UObject* (*)();
    using FInitializer = std::function<void(UObject*)>;

    virtual ~UClass() = default;

    template <typename T>
    static UClass* RegisterNative(const char* CppName, UClass* SuperClass, const char* Package,
                                  EClassFlags Flags, const char* ConfigName = nullptr)
    {
        FNativeFactory Factory = nullptr;
        if constexpr (!std::is_abstract_v<T>)
        {
            Factory = []() -> UObject* { return new T(); };
        }
        UClass* Class = RegisterNativeClass(new UClass(), CppName, SuperClass, Package, Flags, Factory);
        if (ConfigName)
        {
            Class->ClassConfigName = FString(ConfigName);
        }
        return Class;
    }

    // A class made at run time below Parent, registered under PathName; Initializer runs on every new
    // instance after the native constructor, parents' initializers first.
    static UClass* CreateRuntimeClass(const FString& PathName, UClass* Parent, FInitializer Initializer = {},
                                      EClassFlags Flags = CLASS_CompiledFromBlueprint);
    // Registers a class made by a subclass of UClass (for example a widget blueprint class).
    static UClass* RegisterRuntimeClass(UClass* NewClass, const FString& PathName, UClass* Parent,
                                        FInitializer Initializer = {},
                                        EClassFlags Flags = CLASS_CompiledFromBlueprint);

    static UClass* FindByPath(const FString& PathName);
    // Every registered class at or below Base, in the order the classes registered.
    static std::vector<UClass*> GetDerivedClasses(const UClass* Base, bool bIncludeBase = false);

    FName GetFName() const { return Name; }
    FString GetName() const { return Name.ToString(); }
    FString GetPathName() const { return PathName; }
    UClass* GetSuperClass() const { return SuperClass; }
    bool IsChildOf(const UClass* Base) const;
    template <typename T> bool IsChildOf() const { return IsChildOf(T::StaticClass()); }
    bool HasAnyClassFlags(EClassFlags Mask) const { return (uint32(ClassFlags) & uint32(Mask)) != 0; }
    bool IsNative() const { return HasAnyClassFlags(CLASS_Native); }
    bool CanCreateInstance() const;

    // The ini file ("Game") of the nearest config-backed class at or above this one; empty for others.
    FString GetConfigName() const;

    // Interfaces. An interface class (CLASS_Interface) knows how to test an object for its I class. A class
    // implements it when its objects do (asked of its default object, so a class that makes no objects
    // answers false), or when it or a parent declared it (AddInterface: a script class that implements
    // the interface's events as script functions).
    using FInterfaceProbe = bool (*)(const UObject*);
    void SetInterfaceProbe(FInterfaceProbe InProbe) { InterfaceProbe = InProbe; }
    void AddInterface(const UClass* InterfaceClass);
    bool ImplementsInterface(const UClass* InterfaceClass) const;

    // Script functions, found by name in this class or the nearest parent that has one of that name; a
    // later function of the same name in the same class replaces the earlier.
    template <typename Signature>
    void AddFunction(FName FunctionName, typename TScriptFunction<Signature>::FCallable Callable)
    {
        AddFunctionEntry(
            FunctionName, std::type_index(typeid(Signature)),
            std::make_shared<typename TScriptFunction<Signature>::FCallable>(std::move(Callable)));
    }
    template <typename T, typename RetType, typename... ArgTypes>
    void AddFunction(FName FunctionName, RetType (T::*Member)(ArgTypes...))
    {
        AddFunction<RetType(ArgTypes...)>(FunctionName,
                                          [Member](UObject* Object, ArgTypes... Args) -> RetType
                                          { return (static_cast<T*>(Object)->*Member)(Args...); });
    }
    // Null when no function has the name, or when the nearest one of that name has another signature.
    template <typename Signature>
    const typename TScriptFunction<Signature>::FCallable* FindFunction(FName FunctionName) const
    {
        const FFunctionEntry* Entry = FindFunctionEntry(FunctionName);
        return Entry && Entry->Signature == std::type_index(typeid(Signature))
                   ? static_cast<const typename TScriptFunction<Signature>::FCallable*>(Entry->Callable.get())
                   : nullptr;
    }

    // The class default object, made on first request and kept for the life of the program.
    UObject* GetDefaultObject(bool bCreateIfNeeded = true) const;
    template <typename T> T* GetDefaultObject() const { return Cast<T>(GetDefaultObject()); }

    // Makes the C++ object of the nearest native ancestor; used by StaticConstructObject only.
    UObject* CreateInstanceInternal() const;
    void RunInitializers(UObject* Object) const;

    // The next number for generated object names of this class. Numbers of objects that are gone come
    // back first, so making and dropping objects does not grow the name table.
    int32 NextNameNumber()
    {
        if (FreeNameNumbers.empty())
        {
            return NameCounter++;
        }
        const int32 Number = FreeNameNumbers.back();
        FreeNameNumbers.pop_back();
        return Number;
    }
    void ReleaseNameNumber(int32 Number) { FreeNameNumbers.push_back(Number); }

protected:
    UClass() = default;

private:
    struct FFunctionEntry
    {
        FName Name;
        std::type_index Signature;
        std::shared_ptr<const void> Callable;
    };
    void AddFunctionEntry(FName FunctionName, std::type_index Signature,
                          std::shared_ptr<const void> Callable);
    const FFunctionEntry* FindFunctionEntry(FName FunctionName) const;

    static UClass* RegisterNativeClass(UClass* NewClass, const char* CppName, UClass* SuperClass,
                                       const char* Package, EClassFlags Flags, FNativeFactory Factory);
    void Register();

    FName Name;
    FString CppName;
    FString PathName;
    UClass* SuperClass = nullptr;
    FNativeFactory Factory = nullptr;
    FInitializer Initializer;
    EClassFlags ClassFlags = CLASS_None;
    mutable TObjectPtr<UObject> DefaultObject;
    int32 NameCounter = 0;
    std::vector<int32> FreeNameNumbers;
    FString ClassConfigName;
    FInterfaceProbe InterfaceProbe = nullptr;
    std::vector<const UClass*> DeclaredInterfaces;
    std::vector<FFunctionEntry> Functions;
};

// A class value that is null or T or below it; assigning any other class gives null.
template <typename T> class TSubclassOf
{
public:
    TSubclassOf() = default;
    TSubclassOf(std::nullptr_t) {}
    TSubclassOf(UClass* InClass) : Class(InClass && InClass->IsChildOf(T::StaticClass()) ? InClass : nullptr)
    {
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    TSubclassOf(const TSubclassOf<U>& Other) : Class(Other.Get())
    {
    }

    UClass* Get() const { return Class; }
    UClass* operator*() const { return Class; }
    UClass* operator->() const { return Class; }
    operator UClass*() const { return Class; }
    T* GetDefaultObject() const { return Class ? Class->GetDefaultObject<T>() : nullptr; }
    bool operator==(const TSubclassOf& Other) const { return Class == Other.Class; }

private:
    UClass* Class = nullptr;
};

// The root package and the transient package are plain packages.
class UPackage : public UObject
{
    DECLARE_UCLASS(UPackage, UObject, "/Script/CoreUObject")
};

UPackage* GetTransientPackage();

// Runs the native constructor, the initializers of the classes made at run time, LoadConfig and
// PostInitProperties. An object of a class made at run time is loaded from that class's saved defaults
// (its initializers), so it gets PostLoad after them; inside a load, PostLoad waits for the load's end.
UObject* StaticConstructObject(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags);

// A load of saved objects (an asset's file, a designed widget tree). The objects made while it runs are
// loaded objects: each one still alive gets PostLoad, once, when the load ends, after the loader has given
// them their saved values. Loads nest; the objects made in an inner load are finished at its end.
class FScopedObjectLoad
{
public:
    FScopedObjectLoad();
    ~FScopedObjectLoad();
    FScopedObjectLoad(const FScopedObjectLoad&) = delete;
    FScopedObjectLoad& operator=(const FScopedObjectLoad&) = delete;
};

// Makes an object of Class (which must be T or below it) with Outer and Name. A name taken by a live
// object of the same outer gets a free numbered variant; no name gives a generated one. Null (with a log
// line) for a missing, abstract or unrelated class.
template <typename T>
T* NewObject(UObject* Outer, UClass* Class, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags)
{
    if (!Class || !Class->IsChildOf(T::StaticClass()))
    {
        UE_LOG(LogEngine, Error, "NewObject: class %s is not a %s", Class ? *Class->GetName() : U"None",
               *T::StaticClass()->GetName());
        return nullptr;
    }
    return static_cast<T*>(StaticConstructObject(Class, Outer, Name, Flags));
}
template <typename T> T* NewObject(UObject* Outer = GetTransientPackage())
{
    return NewObject<T>(Outer, T::StaticClass());
}
template <typename T> T* NewObject(UObject* Outer, FName Name, EObjectFlags Flags = RF_NoFlags)
{
    return NewObject<T>(Outer, T::StaticClass(), Name, Flags);
}

// The live object named Name directly inside Outer (of Class or below, when a class is given), or null.
UObject* StaticFindObjectFast(const UClass* Class, const UObject* Outer, FName Name);

// A name that no live object of Outer uses: the first free "BaseName_N" (N from 1), the rule NewObject
// applies to a taken name; without a base name, the generated "ClassName_N".
FName MakeUniqueObjectName(UObject* Outer, UClass* Class, FName BaseName = NAME_None);

// A class by path ("/Script/QuelvanUI.QuelvanButton", "/Game/UI/LinkButton.LinkButton_C", also in the
// "Class'...'" form); null when it is not registered or not below BaseClass.
UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const FString& Path);

template <typename T> const T* GetDefault()
{
    return T::StaticClass()->template GetDefaultObject<T>();
}
template <typename T> T* GetMutableDefault()
{
    return T::StaticClass()->template GetDefaultObject<T>();
}

// Deletes every object that nothing holds and that is not in the root set. Never runs inside a call on
// an object: the engine loop collects once at the end of each frame, tests whenever they choose.
void CollectGarbage();

class FObjectSystem
{
public:
    static int32 GetNumObjects();
};
