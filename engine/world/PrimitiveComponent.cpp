#include "world/PrimitiveComponent.h"

#include "world/Actor.h"

#include <algorithm>
#include <cmath>

AActor* FHitResult::GetActor() const
{
    return Actor.Get();
}

UPrimitiveComponent* FHitResult::GetComponent() const
{
    return Component.Get();
}

namespace
{
// The primitives registered with a world, in registration order; every sweep walks them. Kept for the
// life of the program (never destroyed), since components may outlive static destruction.
std::vector<TWeakObjectPtr<UPrimitiveComponent>>& RegisteredPrimitives()
{
    static auto* const Registry = new std::vector<TWeakObjectPtr<UPrimitiveComponent>>();
    return *Registry;
}

// The sweep works in double precision: the bisections below need more than float's 24 bits to settle.
struct FVec3d
{
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;

    FVec3d() = default;
    FVec3d(double InX, double InY, double InZ) : X(InX), Y(InY), Z(InZ) {}
    explicit FVec3d(const FVector& V) : X(V.X), Y(V.Y), Z(V.Z) {}
    FVec3d operator+(const FVec3d& V) const { return {X + V.X, Y + V.Y, Z + V.Z}; }
    FVec3d operator-(const FVec3d& V) const { return {X - V.X, Y - V.Y, Z - V.Z}; }
    FVec3d operator*(double S) const { return {X * S, Y * S, Z * S}; }
    double Dot(const FVec3d& V) const { return X * V.X + Y * V.Y + Z * V.Z; }
    double Size() const { return std::sqrt(Dot(*this)); }
    FVec3d Normal() const
    {
        const double S = Size();
        return S > 0.0 ? *this * (1.0 / S) : FVec3d();
    }
    double operator[](int I) const { return I == 0 ? X : (I == 1 ? Y : Z); }
    FVector ToFloat() const { return FVector(float(X), float(Y), float(Z)); }
};

double SignOf(double V)
{
    return V < 0.0 ? -1.0 : 1.0;
}

// The set of centres at which the moving shape touches an obstacle: the obstacle grown by the moving
// shape, a box of half extents E rounded by radius R (box against box: R = 0; sphere against sphere:
// E = 0). Its signed distance is convex, so along a straight move it falls, then rises, at most once.
struct FGrownShape
{
    FVec3d Centre;
    FVec3d Extent;
    double Radius = 0.0;

    double SignedDistance(const FVec3d& P) const
    {
        const FVec3d D = P - Centre;
        const FVec3d Q(std::abs(D.X) - Extent.X, std::abs(D.Y) - Extent.Y, std::abs(D.Z) - Extent.Z);
        const FVec3d Outside(std::max(Q.X, 0.0), std::max(Q.Y, 0.0), std::max(Q.Z, 0.0));
        const double Inside = std::min(std::max(Q.X, std::max(Q.Y, Q.Z)), 0.0);
        return Outside.Size() + Inside - Radius;
    }

    // The direction in which the distance grows fastest: away from the obstacle. At the very centre,
    // where every direction leads out, Fallback is used.
    FVec3d Gradient(const FVec3d& P, const FVec3d& Fallback) const
    {
        const FVec3d D = P - Centre;
        if (D.X == 0.0 && D.Y == 0.0 && D.Z == 0.0)
        {
            return Fallback.Normal();
        }
        const FVec3d Q(std::abs(D.X) - Extent.X, std::abs(D.Y) - Extent.Y, std::abs(D.Z) - Extent.Z);
        if (Q.X > 0.0 || Q.Y > 0.0 || Q.Z > 0.0)
        {
            return FVec3d(std::max(Q.X, 0.0) * SignOf(D.X), std::max(Q.Y, 0.0) * SignOf(D.Y),
                          std::max(Q.Z, 0.0) * SignOf(D.Z))
                .Normal();
        }
        // Inside the box part: out through the nearest face.
        const int Axis = Q.X >= Q.Y && Q.X >= Q.Z ? 0 : (Q.Y >= Q.Z ? 1 : 2);
        return FVec3d(Axis == 0 ? SignOf(D.X) : 0.0, Axis == 1 ? SignOf(D.Y) : 0.0,
                      Axis == 2 ? SignOf(D.Z) : 0.0);
    }
};

struct FSweepContact
{
    double Time = 0.0;
    FVec3d Normal;
    double Depth = 0.0;
    bool bStartPenetrating = false;
};

// Starting this far inside counts as touching, not as penetrating.
constexpr double TouchTolerance = 1e-4;

// The first time in [0, 1] at which the centre, moving from Start by Delta, reaches the grown shape while
// going into it. A start on or inside the shape blocks at time 0 unless the move leads out of it.
bool SweepCentre(const FGrownShape& Shape, const FVec3d& Start, const FVec3d& Delta, FSweepContact& Out)
{
    const auto At = [&](double T) { return Shape.SignedDistance(Start + Delta * T); };
    const double F0 = At(0.0);
    if (!std::isfinite(F0))
    {
        return false;
    }
    const FVec3d G0 = Shape.Gradient(Start, Delta);
    const bool bGoingIn = G0.Dot(Delta) < 0.0;
    if (F0 <= 0.0)
    {
        if (!bGoingIn)
        {
            return false;
        }
        Out.Time = 0.0;
        Out.Normal = G0;
        Out.Depth = -F0;
        Out.bStartPenetrating = F0 < -TouchTolerance;
        return true;
    }
    if (!bGoingIn)
    {
        return false;
    }
    double Hi = 1.0;
    if (At(1.0) > 0.0)
    {
        // The move ends outside: it touches only if the lowest point of the convex distance is inside.
        constexpr double InvPhi = 0.6180339887498949;
        double A = 0.0;
        double B = 1.0;
        double C = B - (B - A) * InvPhi;
        double D = A + (B - A) * InvPhi;
        double FC = At(C);
        double FD = At(D);
        for (int I = 0; I < 80; ++I)
        {
            if (FC < FD)
            {
                B = D;
                D = C;
                FD = FC;
                C = B - (B - A) * InvPhi;
                FC = At(C);
            }
            else
            {
                A = C;
                C = D;
                FC = FD;
                D = A + (B - A) * InvPhi;
                FD = At(D);
            }
        }
        const double Lowest = 0.5 * (A + B);
        if (!(At(Lowest) <= 0.0))
        {
            return false;
        }
        Hi = Lowest;
    }
    // Outside at Lo, on or inside at Hi.
    double Lo = 0.0;
    for (int I = 0; I < 64; ++I)
    {
        const double Mid = 0.5 * (Lo + Hi);
        if (At(Mid) > 0.0)
        {
            Lo = Mid;
        }
        else
        {
            Hi = Mid;
        }
    }
    Out.Time = Lo;
    Out.Normal = Shape.Gradient(Start + Delta * Lo, Delta * -1.0);
    Out.Depth = 0.0;
    Out.bStartPenetrating = false;
    return true;
}

double SafeSize(float V)
{
    const double D = std::abs(double(V));
    return std::isfinite(D) ? D : 0.0;
}
} // namespace

UPrimitiveComponent::~UPrimitiveComponent()
{
    std::erase_if(RegisteredPrimitives(),
                  [](const TWeakObjectPtr<UPrimitiveComponent>& P) { return !P.Get(true); });
}

void UPrimitiveComponent::OnRegister()
{
    USceneComponent::OnRegister();
    auto& Registry = RegisteredPrimitives();
    std::erase_if(Registry, [](const TWeakObjectPtr<UPrimitiveComponent>& P) { return !P.Get(true); });
    Registry.emplace_back(this);
}

void UPrimitiveComponent::OnUnregister()
{
    std::erase_if(RegisteredPrimitives(), [this](const TWeakObjectPtr<UPrimitiveComponent>& P)
                  { return P.Get(true) == this || !P.Get(true); });
    USceneComponent::OnUnregister();
}

FCollisionShape UPrimitiveComponent::GetScaledCollisionShape() const
{
    const FVector Scale = GetComponentScale();
    FCollisionShape Shape = CollisionShape;
    if (Shape.IsBox())
    {
        Shape.HalfExtent = FVector(float(SafeSize(CollisionShape.HalfExtent.X) * SafeSize(Scale.X)),
                                   float(SafeSize(CollisionShape.HalfExtent.Y) * SafeSize(Scale.Y)),
                                   float(SafeSize(CollisionShape.HalfExtent.Z) * SafeSize(Scale.Z)));
    }
    else if (Shape.IsSphere())
    {
        const double Smallest = std::min(SafeSize(Scale.X), std::min(SafeSize(Scale.Y), SafeSize(Scale.Z)));
        Shape.Radius = float(SafeSize(CollisionShape.Radius) * Smallest);
    }
    return Shape;
}

bool UPrimitiveComponent::BlocksSweeps() const
{
    const bool bQueries = CollisionEnabled == ECollisionEnabled::QueryOnly ||
                          CollisionEnabled == ECollisionEnabled::QueryAndPhysics;
    return CollisionShape.HasVolume() && bQueries && CollisionResponse == ECR_Block && IsRegistered() &&
           !IsBeingDestroyed();
}

bool UPrimitiveComponent::SweepComponent(const FVector& Start, const FVector& End, FHitResult& OutHit) const
{
    if (!BlocksSweeps())
    {
        return false;
    }
    const UWorld* World = GetWorld();
    const AActor* Owner = GetOwner();
    const FCollisionShape Mover = GetScaledCollisionShape();
    const FVec3d From(Start);
    const FVec3d Delta = FVec3d(End) - From;
    const double Length = Delta.Size();
    if (!(Length > 0.0) || !std::isfinite(Length))
    {
        return false;
    }

    const UPrimitiveComponent* Blocker = nullptr;
    FSweepContact Best;
    FCollisionShape BlockerShape;
    for (const TWeakObjectPtr<UPrimitiveComponent>& Entry : RegisteredPrimitives())
    {
        const UPrimitiveComponent* Other = Entry.Get();
        if (!Other || Other == this || Other->GetOwner() == Owner || !Other->BlocksSweeps() ||
            Other->GetWorld() != World)
        {
            continue;
        }
        const FCollisionShape OtherShape = Other->GetScaledCollisionShape();
        FGrownShape Grown;
        Grown.Centre = FVec3d(Other->GetComponentLocation());
        Grown.Extent = FVec3d(Mover.HalfExtent) + FVec3d(OtherShape.HalfExtent);
        Grown.Radius = double(Mover.Radius) + double(OtherShape.Radius);
        FSweepContact Contact;
        if (SweepCentre(Grown, From, Delta, Contact) && (!Blocker || Contact.Time < Best.Time))
        {
            Blocker = Other;
            Best = Contact;
            BlockerShape = OtherShape;
        }
    }
    if (!Blocker)
    {
        return false;
    }

    const double Made = std::max(0.0, Best.Time - double(SweepPullBack) / Length);
    const FVec3d Contact = From + Delta * Best.Time;
    const FVec3d Centre(Blocker->GetComponentLocation());
    FVec3d Impact;
    if (BlockerShape.IsBox())
    {
        const FVec3d E(BlockerShape.HalfExtent);
        Impact = FVec3d(std::clamp(Contact.X, Centre.X - E.X, Centre.X + E.X),
                        std::clamp(Contact.Y, Centre.Y - E.Y, Centre.Y + E.Y),
                        std::clamp(Contact.Z, Centre.Z - E.Z, Centre.Z + E.Z));
    }
    else
    {
        Impact = Centre + (Contact - Centre).Normal() * double(BlockerShape.Radius);
    }
    OutHit = FHitResult();
    OutHit.bBlockingHit = true;
    OutHit.bStartPenetrating = Best.bStartPenetrating;
    OutHit.PenetrationDepth = float(Best.Depth);
    OutHit.Time = float(Made);
    OutHit.Distance = float(Length * Made);
    OutHit.Location = Made > 0.0 ? (From + Delta * Made).ToFloat() : Start;
    OutHit.ImpactPoint = Impact.ToFloat();
    OutHit.Normal = Best.Normal.ToFloat();
    OutHit.ImpactNormal = OutHit.Normal;
    OutHit.TraceStart = Start;
    OutHit.TraceEnd = End;
    OutHit.Actor = Blocker->GetOwner();
    OutHit.Component = const_cast<UPrimitiveComponent*>(Blocker);
    return true;
}
