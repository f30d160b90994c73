#include "core/Log.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Tests read the log; echoing every expected warning would bury real failures.
    FLog::SetEcho(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
