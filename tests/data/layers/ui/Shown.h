#pragma once

// A header of the upper folder, for the include-order check's own test.
struct FShown
{
};
