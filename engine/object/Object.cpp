/*
 * Makes, names, finds and destroys the engine's objects, and keeps the registry of their classes.
 * One shared state ties it together: StaticConstructObject pushes parameters that the UObject
 * constructor reads, and the constructor takes a slot, a serial and a unique name there. An object
 * without strong references or a root flag waits in a pending list until CollectGarbage deletes
 * it. Classes register by path, and most questions about them are answered by walking from a class
 * up through its supers, so the nearest answer wins.
 */
#include "object/Class.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

FObjectItemTable GObjectItemTable;

namespace
{
// Carries what the argument-less UObject constructor needs. bConsumed lets one entry serve one
// object, so a second UObject built directly inside another's constructor is caught.
struct FConstructParams
{
    UClass* Class;
    UObject* Outer;
    FName Name;
    EObjectFlags Flags;
    bool bConsumed;
};

struct FObjectState
{
    // Indexed by an object's InternalIndex. Slots are reused, so an index names an object only
    // together with its serial.
    std::vector<FObjectItem> Items;
    std::vector<int32> FreeSlots;
    int32 NumLive = 0;
    int32 NextSerial = 1;
    // Objects to look at in the next collection; being listed does not doom them. An object is
    // listed at most once, guarded by its bQueued flag.
    std::vector<UObject*> Pending;
    // A stack, because a constructor may itself create objects; the innermost construction is at
    // the back.
    std::vector<FConstructParams> ConstructStack;
    // (outer index, name) -> object index, for the live objects of each outer.
    std::unordered_map<uint64, int32> Names;
    std::unordered_map<FString, UClass*, FStringCaseInsensitiveHash, FStringCaseInsensitiveEqual>
        ClassesByPath;
    std::vector<UClass*> ClassesInOrder;
    bool bCollecting = false;
    // The objects made in each running load, innermost last.
    std::vector<std::vector<FWeakObjectPtr>> Loads;
};

FObjectState& State()
{
    // Allocated once and never deleted, so objects destroyed during program exit still find it.
    static FObjectState* S = new FObjectState();
    return *S;
}

uint64 NameKey(const UObject* Outer, FName Name)
{
    // The outer's index fills the high 32 bits and the name's the low ones: outer 5 with name
    // index 9 gives 0x0000000500000009. Objects without an outer share the all-ones index as their
    // scope.
    const uint32 OuterIndex = Outer ? uint32(Outer->GetUniqueID()) : 0xFFFFFFFFu;
    return (uint64(OuterIndex) << 32) | uint32(Name.GetComparisonIndex());
}

bool IsNameFree(const UObject* Outer, FName Name)
{
    FObjectState& S = State();
    auto It = S.Names.find(NameKey(Outer, Name));
    return It == S.Names.end();
}

// The class's name without its one-letter prefix ("UQuelvanButton" -> "QuelvanButton").
FString StripPrefix(const char* CppName)
{
    // The second letter must be a capital for the prefix to go: "UObject" becomes "Object", while
    // "Actor" keeps its A because a small c follows.
    FString Name(CppName);
    if (Name.Len() > 1 && FString("UAFIS").Contains(Name.Left(1), ESearchCase::CaseSensitive) &&
        Name[1] >= U'A' && Name[1] <= U'Z')
    {
        return Name.Mid(1);
    }
    return Name;
}

// "ClassName_N" without formatting or fresh strings: objects are made often.
FName GeneratedName(const UClass* Class, int32 Number)
{
    static auto* Prefixes = new std::unordered_map<const UClass*, std::u32string>();
    static auto* Scratch = new FString();
    // The prefix is built at the first use for a class and reused afterwards, so later names only
    // append digits.
    std::u32string& Prefix = (*Prefixes)[Class];
    if (Prefix.empty())
    {
        Prefix = (Class ? Class->GetName() : FString("Object")).GetData() + U"_";
    }
    std::u32string& Text = Scratch->GetData();
    Text = Prefix;
    char32_t Digits[12];
    size_t Count = 0;
    uint32 Value = uint32(Number < 0 ? 0 : Number);
    // Digits come out lowest first and are read back in reverse: 405 is stored as 5, 0, 4. The
    // loop runs at least once, so zero still gives "0"; an int32 needs at most ten digits.
    do
    {
        Digits[Count++] = char32_t(U'0' + Value % 10);
        Value /= 10;
    } while (Value != 0);
    while (Count > 0)
    {
        Text.push_back(Digits[--Count]);
    }
    return FName(*Scratch);
}

FString NormaliseClassPath(const FString& Path)
{
    FString P = Path.TrimStartAndEnd();
    int32 First = INDEX_NONE;
    int32 Last = INDEX_NONE;
    // Takes the path out of a quoted reference: in "Class'/Game/A.A_C'" the quotes are at 5 and
    // 17, so 11 characters from 6 are kept. Text with fewer than two quotes stays whole.
    if (P.FindChar(U'\'', First) && P.FindLastChar(U'\'', Last) && Last > First)
    {
        P = P.Mid(First + 1, Last - First - 1);
    }
    return P;
}
} // namespace

// ---------------------------------------------------------------------------------------------------------
// Weak pointers

FWeakObjectPtr& FWeakObjectPtr::operator=(const UObject* Object)
{
    if (!Object || Object->GetUniqueID() == INDEX_NONE)
    {
        Reset();
        return *this;
    }
    ObjectIndex = Object->GetUniqueID();
    // The serial tells this object from a later one that reuses its slot.
    SerialNumber = State().Items[size_t(ObjectIndex)].Serial;
    return *this;
}

bool FWeakObjectPtr::operator==(const FWeakObjectPtr& Other) const
{
    // Compares what the pointers resolve to, so two that both resolve to null are equal whatever
    // index and serial they hold.
    return Get() == Other.Get();
}

size_t FWeakObjectPtr::GetHash() const
{
    return (size_t(uint32(ObjectIndex)) << 32) ^ size_t(uint32(SerialNumber));
}

// ---------------------------------------------------------------------------------------------------------
// Objects

UObject::UObject()
{
    FObjectState& S = State();
    // The top entry must be present and unused; anything else means the object did not come
    // through StaticConstructObject, and the program stops.
    if (S.ConstructStack.empty() || S.ConstructStack.back().bConsumed)
    {
        std::fprintf(stderr, "Fatal: a UObject was constructed outside NewObject\n");
        std::abort();
    }
    FConstructParams& P = S.ConstructStack.back();
    P.bConsumed = true;
    ClassPrivate = P.Class;
    Flags = P.Flags;
    OuterPrivate = P.Outer;

    if (S.FreeSlots.empty())
    {
        InternalIndex = int32(S.Items.size());
        S.Items.push_back({});
        // Growing the vector may move its storage, so the published table must be refreshed here
        // or it would point at freed memory.
        GObjectItemTable = {S.Items.data(), S.Items.size()};
    }
    else
    {
        InternalIndex = S.FreeSlots.back();
        S.FreeSlots.pop_back();
    }
    // Each occupant of a slot gets a new serial, which keeps weak pointers to the previous
    // occupant from matching this one.
    S.Items[size_t(InternalIndex)] = {this, S.NextSerial++};
    ++S.NumLive;

    FName Name = P.Name;
    UObject* Outer = P.Outer;
    if (Name.IsNone())
    {
        do
        {
            // The number is remembered so that ReleaseName can hand it back to the class.
            GeneratedNameNumber = ClassPrivate ? ClassPrivate->NextNameNumber() : 0;
            Name = GeneratedName(ClassPrivate, GeneratedNameNumber);
        } while (!IsNameFree(Outer, Name));
    }
    else if (!IsNameFree(Outer, Name))
    {
        // A requested name that is taken is not an error: the object gets a suffix instead,
        // "Button" becoming "Button_1", then "Button_2" if that is taken too. Callers must not
        // assume they got the name they asked for.
        const FString Base = Name.ToString();
        int32 Number = 1;
        do
        {
            Name = FName(FString::Printf("%s_%d", *Base, Number++));
        } while (!IsNameFree(Outer, Name));
    }
    NamePrivate = Name;
    // Stored so that ReleaseName erases exactly this entry without reading the outer again.
    RegisteredNameKey = NameKey(Outer, Name);
    S.Names.emplace(RegisteredNameKey, InternalIndex);
    bNameRegistered = true;
    // A new object has no strong reference yet, so it is queued at once; unless something
    // references or roots it, the next collection deletes it.
    QueueForCollection();
}

void UObject::ReleaseName()
{
    // Runs from MarkAsGarbage and again from the destructor. Without the flag the second run could
    // erase the entry of a newer object that has since taken the same name.
    if (bNameRegistered)
    {
        State().Names.erase(RegisteredNameKey);
        bNameRegistered = false;
    }
    if (GeneratedNameNumber != INDEX_NONE && ClassPrivate)
    {
        ClassPrivate->ReleaseNameNumber(GeneratedNameNumber);
    }
    GeneratedNameNumber = INDEX_NONE;
}

UObject::~UObject()
{
    FObjectState& S = State();
    ReleaseName();
    // The object may have been queued again while its batch was being collected; a pointer left in
    // the list would dangle.
    if (bQueued)
    {
        S.Pending.erase(std::remove(S.Pending.begin(), S.Pending.end(), this), S.Pending.end());
    }
    S.Items[size_t(InternalIndex)] = {};
    S.FreeSlots.push_back(InternalIndex);
    --S.NumLive;
}

UClass* UObject::StaticClass()
{
    static UClass* const Class =
        UClass::RegisterNative<UObject>("UObject", nullptr, "/Script/CoreUObject", CLASS_None);
    return Class;
}

FString UObject::GetPathName() const
{
    const UObject* Outer = GetOuter();
    return Outer ? Outer->GetPathName() + FString(".") + GetName() : GetName();
}

bool UObject::IsA(const UClass* SomeBase) const
{
    return ClassPrivate && ClassPrivate->IsChildOf(SomeBase);
}

UObject* UObject::GetTypedOuter(const UClass* Target) const
{
    // Starts at the outer, so the object itself is never the answer even when it is of the target
    // class.
    for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
    {
        if (Outer->IsA(Target))
        {
            return Outer;
        }
    }
    return nullptr;
}

UWorld* UObject::GetWorld() const
{
    const UObject* Outer = GetOuter();
    return Outer ? Outer->GetWorld() : nullptr;
}

void UObject::AddToRoot()
{
    bRooted = true;
}

void UObject::RemoveFromRoot()
{
    bRooted = false;
    // With strong references left nothing is queued here; ReleaseStrongRef does it when the last
    // one goes.
    if (StrongRefs == 0)
    {
        QueueForCollection();
    }
}

void UObject::MarkAsGarbage()
{
    if (bGarbage)
    {
        return;
    }
    bGarbage = true;
    // A destroyed object gives its name back at once.
    ReleaseName();
    // Called once per object, after the flag is set and the name is free, so code run from here
    // can already create a namesake. The memory stays until a collection.
    MarkedAsGarbage();
}

void UObject::RenewIdentity()
{
    FObjectState& S = State();
    if (InternalIndex != INDEX_NONE)
    {
        // The object keeps its slot but changes serial, so weak pointers taken earlier no longer
        // match it and new ones do.
        S.Items[size_t(InternalIndex)].Serial = S.NextSerial++;
    }
}

void UObject::ReleaseStrongRef()
{
    if (--StrongRefs <= 0)
    {
        StrongRefs = 0;
        // Only queues, never deletes. A rooted object may be queued too; CollectGarbage then
        // passes it over, and RemoveFromRoot queues it again.
        QueueForCollection();
    }
}

void UObject::QueueForCollection()
{
    // CollectGarbage relies on this check: an object listed twice in one batch would be deleted
    // twice.
    if (!bQueued)
    {
        bQueued = true;
        State().Pending.push_back(this);
    }
}

UObject* StaticConstructObject(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags)
{
    if (!Class)
    {
        return nullptr;
    }
    if (!Class->CanCreateInstance())
    {
        UE_LOG(LogEngine, Error, "Can't create an object of abstract class %s", *Class->GetName());
        return nullptr;
    }
    FObjectState& S = State();
    // Must precede the factory call, since the UObject constructor reads this entry. It is popped
    // right after, so that creations made by the steps below start from the enclosing state.
    S.ConstructStack.push_back({Class, Outer, Name, Flags, false});
    UObject* Object = Class->CreateInstanceInternal();
    S.ConstructStack.pop_back();
    // The order decides which value wins: class initializers first, then config over them, and
    // PostInitProperties sees the result of both.
    Class->RunInitializers(Object);
    if (!Class->GetConfigName().IsEmpty())
    {
        Object->LoadConfig();
    }
    Object->PostInitProperties();
    // Inside a load, PostLoad waits until the scope ends, for native classes too. Outside one,
    // only an object of a non-native class gets it, and at once.
    if (!S.Loads.empty())
    {
        S.Loads.back().emplace_back(Object);
    }
    else if (!Class->IsNative())
    {
        Object->PostLoad();
    }
    return Object;
}

FScopedObjectLoad::FScopedObjectLoad()
{
    // Scopes nest and must end in reverse order, because the destructor takes the last list.
    State().Loads.emplace_back();
}

FScopedObjectLoad::~FScopedObjectLoad()
{
    FObjectState& S = State();
    // Taken off first: what PostLoad makes belongs to the load around this one, if any.
    const std::vector<FWeakObjectPtr> Loaded = std::move(S.Loads.back());
    S.Loads.pop_back();
    for (const FWeakObjectPtr& Weak : Loaded)
    {
        // An object may be gone by now, for instance through the PostLoad of an earlier one, so
        // each is resolved just before its call.
        if (UObject* Object = Weak.Get())
        {
            Object->PostLoad();
        }
    }
}

UObject* StaticFindObjectFast(const UClass* Class, const UObject* Outer, FName Name)
{
    if (Name.IsNone())
    {
        return nullptr;
    }
    FObjectState& S = State();
    // A null Outer is a scope of its own: it finds objects that have no outer, not objects of any
    // outer.
    auto It = S.Names.find(NameKey(Outer, Name));
    if (It == S.Names.end())
    {
        return nullptr;
    }
    UObject* Found = S.Items[size_t(It->second)].Object;
    // A null Class accepts every type; a name held by an object of another class counts as not
    // found.
    if (!Found || Found->IsGarbage() || (Class && !Found->IsA(Class)))
    {
        return nullptr;
    }
    return Found;
}

FName MakeUniqueObjectName(UObject* Outer, UClass* Class, FName BaseName)
{
    FName Name;
    if (BaseName.IsNone())
    {
        const FString Base = Class ? Class->GetName() : FString("Object");
        do
        {
            Name = FName(FString::Printf("%s_%d", *Base, Class ? Class->NextNameNumber() : 0));
        } while (!IsNameFree(Outer, Name));
        return Name;
    }
    // The bare BaseName is never returned, even if free: "Door" gives "Door_1". Nothing is
    // reserved, so a second call gives the same name until an object takes it.
    const FString Base = BaseName.ToString();
    int32 Number = 1;
    do
    {
        Name = FName(FString::Printf("%s_%d", *Base, Number++));
    } while (!IsNameFree(Outer, Name));
    return Name;
}

UPackage* GetTransientPackage()
{
    static UPackage* const Package = []
    {
        UPackage* P = static_cast<UPackage*>(StaticConstructObject(UPackage::StaticClass(), nullptr,
                                                                   FName("/Engine/Transient"), RF_Transient));
        // Without the root flag the next collection would delete the package while the static
        // pointer still names it.
        P->AddToRoot();
        return P;
    }();
    return Package;
}

void CollectGarbage()
{
    FObjectState& S = State();
    // BeginDestroy or a destructor may call this again; the inner call returns and the running
    // loop picks up whatever they queue.
    if (S.bCollecting)
    {
        return;
    }
    S.bCollecting = true;
    // Repeats until nothing is pending, as deleting one object can release others. If a parent
    // holds the last reference to a child, the parent goes in one round and the child in the next.
    while (!S.Pending.empty())
    {
        std::vector<UObject*> Batch;
        Batch.swap(S.Pending);
        std::vector<UObject*> Doomed;
        for (UObject* Object : Batch)
        {
            // Cleared before anything else runs, so the object can be queued again if it survives
            // this round.
            Object->bQueued = false;
            if (Object->StrongRefs == 0 && !Object->bRooted)
            {
                Doomed.push_back(Object);
            }
        }
        // Every BeginDestroy runs before the first delete, so doomed objects can still reach one
        // another in it.
        for (UObject* Object : Doomed)
        {
            Object->BeginDestroy();
        }
        for (UObject* Object : Doomed)
        {
            // BeginDestroy of a neighbour may have taken a reference to it again.
            if (Object->StrongRefs == 0 && !Object->bRooted)
            {
                delete Object;
            }
        }
    }
    S.bCollecting = false;
}

int32 FObjectSystem::GetNumObjects()
{
    return State().NumLive;
}

// ---------------------------------------------------------------------------------------------------------
// Classes

UClass* UClass::RegisterNativeClass(UClass* NewClass, const char* CppName, UClass* SuperClass,
                                    const char* Package, EClassFlags Flags, FNativeFactory Factory)
{
    NewClass->CppName = FString(CppName);
    NewClass->Name = FName(StripPrefix(CppName));
    // The path uses the stripped name: "UObject" in "/Script/CoreUObject" becomes
    // "/Script/CoreUObject.Object".
    NewClass->PathName = FString(Package) + FString(".") + NewClass->Name.ToString();
    NewClass->SuperClass = SuperClass;
    NewClass->Factory = Factory;
    // A native class without a factory is marked abstract, so StaticConstructObject refuses it.
    NewClass->ClassFlags = Flags | CLASS_Native | (Factory ? CLASS_None : CLASS_Abstract);
    NewClass->Register();
    return NewClass;
}

UClass* UClass::CreateRuntimeClass(const FString& PathName, UClass* Parent, FInitializer Initializer,
                                   EClassFlags Flags)
{
    return RegisterRuntimeClass(new UClass(), PathName, Parent, std::move(Initializer), Flags);
}

UClass* UClass::RegisterRuntimeClass(UClass* NewClass, const FString& PathName, UClass* Parent,
                                     FInitializer Initializer, EClassFlags Flags)
{
    const FString Path = NormaliseClassPath(PathName);
    FString ObjectName = Path;
    int32 Dot = INDEX_NONE;
    // The object name follows the last dot, or the last slash if there is no dot: "/Game/A.A_C"
    // gives "A_C" and "/Game/A" gives "A". No prefix is stripped here.
    if (Path.FindLastChar(U'.', Dot))
    {
        ObjectName = Path.Mid(Dot + 1);
    }
    else if (Path.FindLastChar(U'/', Dot))
    {
        ObjectName = Path.Mid(Dot + 1);
    }
    NewClass->CppName = ObjectName;
    NewClass->Name = FName(ObjectName);
    NewClass->PathName = Path;
    NewClass->SuperClass = Parent;
    // No factory is set: instances are built by the nearest ancestor's factory and then shaped by
    // this initializer.
    NewClass->Initializer = std::move(Initializer);
    NewClass->ClassFlags = Flags;
    NewClass->Register();
    return NewClass;
}

void UClass::Register()
{
    // A later class under the same path replaces the earlier one for lookups; objects of the earlier one
    // keep it as their class.
    FObjectState& S = State();
    S.ClassesByPath[PathName] = this;
    S.ClassesInOrder.push_back(this);
}

std::vector<UClass*> UClass::GetDerivedClasses(const UClass* Base, bool bIncludeBase)
{
    std::vector<UClass*> Result;
    // Goes in registration order and still includes classes whose path was since taken over by a
    // later one. A null Base gives an empty list.
    for (UClass* Class : State().ClassesInOrder)
    {
        if (Class->IsChildOf(Base) && (bIncludeBase || Class != Base))
        {
            Result.push_back(Class);
        }
    }
    return Result;
}

UClass* UClass::FindByPath(const FString& PathName)
{
    FObjectState& S = State();
    auto It = S.ClassesByPath.find(NormaliseClassPath(PathName));
    return It == S.ClassesByPath.end() ? nullptr : It->second;
}

bool UClass::IsChildOf(const UClass* Base) const
{
    if (!Base)
    {
        return false;
    }
    // The walk starts at the class itself, so a class counts as its own child.
    for (const UClass* C = this; C; C = C->SuperClass)
    {
        if (C == Base)
        {
            return true;
        }
    }
    return false;
}

bool UClass::CanCreateInstance() const
{
    // The flag is read from this class alone, so a class derived from an abstract one can still be
    // created if a factory is found up the chain.
    if (HasAnyClassFlags(CLASS_Abstract))
    {
        return false;
    }
    for (const UClass* C = this; C; C = C->SuperClass)
    {
        if (C->Factory)
        {
            return true;
        }
    }
    return false;
}

UObject* UClass::CreateInstanceInternal() const
{
    for (const UClass* C = this; C; C = C->SuperClass)
    {
        if (C->Factory)
        {
            // The nearest factory fixes the C++ type, while the object's class comes from the
            // construct stack. Calling this without a pushed entry aborts in the UObject
            // constructor.
            return C->Factory();
        }
    }
    return nullptr;
}

void UClass::RunInitializers(UObject* Object) const
{
    // Supers run first, so a derived class's initializer can override what they set.
    if (SuperClass)
    {
        SuperClass->RunInitializers(Object);
    }
    if (Initializer)
    {
        Initializer(Object);
    }
}

UObject* UClass::GetDefaultObject(bool bCreateIfNeeded) const
{
    // Made on first request through the normal construction path; a class that cannot be
    // instantiated answers null.
    if (!DefaultObject && bCreateIfNeeded && CanCreateInstance())
    {
        const FName DefaultName(FString("Default__") + Name.ToString());
        DefaultObject =
            StaticConstructObject(const_cast<UClass*>(this), nullptr, DefaultName, RF_ClassDefaultObject);
    }
    return DefaultObject.Get();
}

FString UClass::GetConfigName() const
{
    for (const UClass* C = this; C; C = C->SuperClass)
    {
        if (!C->ClassConfigName.IsEmpty())
        {
            return C->ClassConfigName;
        }
    }
    return FString();
}

void UClass::AddInterface(const UClass* InterfaceClass)
{
    // Null, non-interface and already declared classes are ignored.
    if (InterfaceClass && InterfaceClass->HasAnyClassFlags(CLASS_Interface) &&
        std::find(DeclaredInterfaces.begin(), DeclaredInterfaces.end(), InterfaceClass) ==
            DeclaredInterfaces.end())
    {
        DeclaredInterfaces.push_back(InterfaceClass);
    }
}

bool UClass::ImplementsInterface(const UClass* InterfaceClass) const
{
    if (!InterfaceClass || !InterfaceClass->HasAnyClassFlags(CLASS_Interface))
    {
        return false;
    }
    for (const UClass* C = this; C; C = C->SuperClass)
    {
        for (const UClass* Declared : C->DeclaredInterfaces)
        {
            // Declaring an interface also counts for the interfaces it derives from.
            if (Declared->IsChildOf(InterfaceClass))
            {
                return true;
            }
        }
    }
    // The probe needs an object to test, so a class that cannot have a default object is judged by
    // declared interfaces alone.
    const UObject* Default = InterfaceClass->InterfaceProbe ? GetDefaultObject() : nullptr;
    return Default && InterfaceClass->InterfaceProbe(Default);
}

void UClass::AddFunctionEntry(FName FunctionName, std::type_index Signature,
                              std::shared_ptr<const void> Callable)
{
    if (FunctionName.IsNone())
    {
        return;
    }
    for (FFunctionEntry& Entry : Functions)
    {
        // A name has one entry per class: adding it again replaces signature and callable
        // together, so the recorded type keeps matching what is stored.
        if (Entry.Name == FunctionName)
        {
            Entry.Signature = Signature;
            Entry.Callable = std::move(Callable);
            return;
        }
    }
    Functions.push_back(FFunctionEntry{FunctionName, Signature, std::move(Callable)});
}

const UClass::FFunctionEntry* UClass::FindFunctionEntry(FName FunctionName) const
{
    if (FunctionName.IsNone())
    {
        return nullptr;
    }
    // The nearest class wins, so a function added to a derived class hides its super's. The entry
    // stays owned by the class, and AddFunctionEntry can change it in place.
    for (const UClass* C = this; C; C = C->SuperClass)
    {
        for (const FFunctionEntry& Entry : C->Functions)
        {
            if (Entry.Name == FunctionName)
            {
                return &Entry;
            }
        }
    }
    return nullptr;
}

UClass* StaticLoadClass(UClass* BaseClass, UObject* /*InOuter*/, const FString& Path)
{
    const FString Normalised = NormaliseClassPath(Path);
    if (Normalised.IsEmpty())
    {
        return nullptr;
    }
    // Looks only among registered classes; nothing is read from disk.
    UClass* Found = UClass::FindByPath(Normalised);
    int32 Slash = INDEX_NONE;
    int32 Dot = INDEX_NONE;
    if (!Found && !Normalised.FindChar(U'.', Dot) && Normalised.FindLastChar(U'/', Slash))
    {
        // The package-only form names the class generated from the asset of the same name.
        const FString Asset = Normalised.Mid(Slash + 1);
        // For "/Game/UI/Menu" this tries "/Game/UI/Menu.Menu_C", then "/Game/UI/Menu.Menu".
        Found = UClass::FindByPath(Normalised + FString(".") + Asset + FString("_C"));
        if (!Found)
        {
            Found = UClass::FindByPath(Normalised + FString(".") + Asset);
        }
    }
    // A class outside BaseClass is reported as not found; a null BaseClass accepts any.
    if (Found && BaseClass && !Found->IsChildOf(BaseClass))
    {
        return nullptr;
    }
    return Found;
}
