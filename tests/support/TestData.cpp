/*
 * Finds files by name under QUELVAN_TEST_DATA_DIR and loads their bytes.
 */
#include "TestData.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace TestData
{
std::string Path(const char* Name)
{
    return std::string(QUELVAN_TEST_DATA_DIR) + "/" + Name;
}

std::vector<unsigned char> Read(const char* Name)
{
    std::ifstream In(Path(Name), std::ios::binary);
    // EXPECT_TRUE does not stop the test, so a missing file returns an empty vector.
    EXPECT_TRUE(In.good()) << "missing test data " << Name;
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}
} // namespace TestData
