#pragma once

#include "core/Paths.h"

#include <memory>

// A file layer whose writes stop after a number of bytes, as a crash in the middle of a save would.
class FCrashingFile : public IPlatformFile
{
public:
    explicit FCrashingFile(int64 InBytesBeforeCrash) : BytesBeforeCrash(InBytesBeforeCrash) {}
    std::unique_ptr<IFileHandle> OpenWrite(const FString& Filename) override
    {
        struct FHandle : IFileHandle
        {
            std::unique_ptr<IFileHandle> Real;
            int64 Left = 0;
            bool Write(const uint8* Data, int64 Size) override
            {
                const int64 Now = Size < Left ? Size : Left;
                Real->Write(Data, Now);
                Left -= Now;
                return Now == Size;
            }
            bool Flush() override { return Real->Flush(); }
            bool Close() override { return Real->Close(); }
        };
        auto Handle = std::make_unique<FHandle>();
        Handle->Real = IPlatformFile::OpenWrite(Filename);
        Handle->Left = BytesBeforeCrash;
        return Handle->Real ? std::move(Handle) : nullptr;
    }
    int64 BytesBeforeCrash;
};
