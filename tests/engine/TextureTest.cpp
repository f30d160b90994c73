/*
 * Checks that a transient texture gets exactly one mip of width * height * bytes per pixel,
 * whether the factory allocates the pixels or takes over a buffer made by the caller, and that bad
 * sizes give null instead of a texture.
 */
#include "media/Texture.h"

#include <gtest/gtest.h>

TEST(TextureTest, TransientTexturesHaveOneMipOfTheirSize)
{
    UTexture2D* Texture = UTexture2D::CreateTransient(3, 2);
    ASSERT_NE(Texture, nullptr);
    EXPECT_EQ(Texture->GetSizeX(), 3);
    EXPECT_EQ(Texture->GetSizeY(), 2);
    ASSERT_EQ(Texture->GetPlatformData()->Mips.size(), 1u);
    EXPECT_EQ(Texture->GetPlatformData()->Mips[0].BulkData.GetBulkDataSize(), 3 * 2 * 4);
    EXPECT_EQ(UTexture2D::CreateTransient(2, 2, PF_FloatRGBA)
                  ->GetPlatformData()
                  ->Mips[0]
                  .BulkData.GetBulkDataSize(),
              2 * 2 * 8);
    // Zero, a negative number and 16385 are each tried on one axis while the other axis holds a
    // valid 1.
    for (const auto& [X, Y] : {std::pair{0, 1}, {1, -1}, {16385, 1}, {1, 16385}})
    {
        EXPECT_EQ(UTexture2D::CreateTransient(X, Y), nullptr) << X << " " << Y;
    }
    CollectGarbage();
}

TEST(TextureTest, PixelsAlreadyMadeBecomeTheMipWithoutACopy)
{
    std::vector<uint8> Pixels(4 * 2 * 4, 7);
    // The address is taken before the move, since Pixels no longer owns the buffer afterwards.
    const uint8* Buffer = Pixels.data();
    UTexture2D* Texture = UTexture2D::CreateTransient(4, 2, PF_B8G8R8A8, std::move(Pixels));
    ASSERT_NE(Texture, nullptr);
    const FByteBulkData& Mip = Texture->GetPlatformData()->Mips[0].BulkData;
    EXPECT_EQ(Mip.LockReadOnly(), Buffer);
    EXPECT_EQ(Mip.GetBulkDataSize(), 32);
    EXPECT_EQ(Texture->GetSizeX(), 4);

    // Pixels that do not fill the size exactly make no texture.
    EXPECT_EQ(UTexture2D::CreateTransient(4, 2, PF_B8G8R8A8, std::vector<uint8>(31)), nullptr);
    EXPECT_EQ(UTexture2D::CreateTransient(0, 0, PF_B8G8R8A8, std::vector<uint8>()), nullptr);
    CollectGarbage();
}
