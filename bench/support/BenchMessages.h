#pragma once

// The typed messages of the typing, rebuild and idle-frame benchmarks.
#include "core/String.h"

// The paragraph repeated while it fits in Chars characters, then plain words up to exactly Chars.
inline FString RepeatToLength(const FString& Paragraph, int32 Chars)
{
    FString Text;
    while (Text.Len() + Paragraph.Len() <= Chars)
    {
        Text += Paragraph;
    }
    while (Text.Len() < Chars)
    {
        Text += FString("a");
        if (Text.Len() < Chars)
        {
            Text += FString(" ");
        }
    }
    return Text;
}

// Prose with a coloured word, a ruby word, Japanese text and line breaks, Chars characters long.
inline FString MakeTypedMessage(int32 Chars)
{
    return RepeatToLength(
        FString(
            "The lantern flickered as the caravan crossed the dunes; <text color='#FFCC00'>golden "
            "sand</text> "
            "drifted over the old road, and the <text ruby.text='かぜ'>wind</text> carried voices from the "
            "far "
            "side of the valley. 旅人は砂漠を越えて東へ向かった。 Nobody spoke until the lights rose.<br/>"),
        Chars);
}
