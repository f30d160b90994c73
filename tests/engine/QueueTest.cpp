/*
 * Checks that the queue hands values out in the order they went in, and what its calls return when
 * it is empty.
 */
#include "core/Queue.h"

#include <gtest/gtest.h>

#include <string>

TEST(QueueTest, FirstInFirstOut)
{
    TQueue<std::string, EQueueMode::Spsc> Queue;
    std::string Out = "untouched";
    EXPECT_TRUE(Queue.IsEmpty());
    // An empty queue reports failure and leaves Out as it was.
    EXPECT_FALSE(Queue.Dequeue(Out));
    EXPECT_EQ(Out, "untouched");
    EXPECT_EQ(Queue.Peek(), nullptr);
    EXPECT_FALSE(Queue.Pop());

    const std::string B = "b";
    EXPECT_TRUE(Queue.Enqueue(std::string("a")));
    EXPECT_TRUE(Queue.Enqueue(B));
    EXPECT_TRUE(Queue.Enqueue(std::string("c")));
    ASSERT_NE(Queue.Peek(), nullptr);
    EXPECT_EQ(*Queue.Peek(), "a");
    EXPECT_TRUE(Queue.Dequeue(Out));
    EXPECT_EQ(Out, "a");
    // Pop drops "b" without handing it out, so "c" is next.
    EXPECT_TRUE(Queue.Pop());
    EXPECT_TRUE(Queue.Dequeue(Out));
    EXPECT_EQ(Out, "c");
    EXPECT_TRUE(Queue.IsEmpty());

    Queue.Enqueue(std::string("d"));
    Queue.Empty();
    EXPECT_TRUE(Queue.IsEmpty());
}
