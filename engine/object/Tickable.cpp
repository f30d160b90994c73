/*
 * Keeps a process-wide list that objects join on construction and leave on destruction, and ticks
 * them in order of registration.
 */
#include "object/Tickable.h"

#include <algorithm>
#include <vector>

namespace
{
struct FTickables
{
    std::vector<FTickableGameObject*> Objects;
    int32 TickDepth = 0;
    bool bHasHoles = false;
};

FTickables& Tickables()
{
    static auto* T = new FTickables();
    return *T;
}
} // namespace

FTickableGameObject::FTickableGameObject()
{
    Tickables().Objects.push_back(this);
}

FTickableGameObject::~FTickableGameObject()
{
    FTickables& T = Tickables();
    auto It = std::find(T.Objects.begin(), T.Objects.end(), this);
    if (It == T.Objects.end())
    {
        return;
    }
    // Erasing during a pass would shift later objects down under TickAll's index and make it skip
    // one, so the slot is nulled instead.
    if (T.TickDepth > 0)
    {
        *It = nullptr;
        T.bHasHoles = true;
    }
    else
    {
        T.Objects.erase(It);
    }
}

void FTickableGameObject::TickAll(float DeltaTime, bool bPaused)
{
    FTickables& T = Tickables();
    ++T.TickDepth;
    const size_t Count = T.Objects.size();
    for (size_t I = 0; I < Count; ++I)
    {
        FTickableGameObject* Object = T.Objects[I];
        if (Object && (!bPaused || Object->IsTickableWhenPaused()) && Object->IsTickable())
        {
            Object->Tick(DeltaTime);
        }
    }
    // Tick may call TickAll again; only the outermost pass closes the holes, since outer passes
    // still index the list.
    if (--T.TickDepth == 0 && T.bHasHoles)
    {
        T.bHasHoles = false;
        std::erase(T.Objects, nullptr);
    }
}
