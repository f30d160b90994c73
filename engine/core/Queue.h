#pragma once

#include <deque>
#include <utility>

enum class EQueueMode
{
    // One thread enqueues, one dequeues.
    Spsc,
    // Several threads enqueue, one dequeues.
    Mpsc,
};

// A first-in, first-out queue. Nothing here runs on more than one thread, so the mode is kept for the
// declarations' sake and every mode is a plain queue.
template <typename T, EQueueMode Mode = EQueueMode::Spsc> class TQueue
{
public:
    bool Enqueue(const T& Item)
    {
        Items.push_back(Item);
        return true;
    }
    bool Enqueue(T&& Item)
    {
        Items.push_back(std::move(Item));
        return true;
    }
    // Moves the head into OutItem; false (OutItem untouched) when empty.
    bool Dequeue(T& OutItem)
    {
        if (Items.empty())
        {
            return false;
        }
        OutItem = std::move(Items.front());
        Items.pop_front();
        return true;
    }
    // Drops the head; false when empty.
    bool Pop()
    {
        if (Items.empty())
        {
            return false;
        }
        Items.pop_front();
        return true;
    }
    // The head, or null when empty; valid until the queue changes.
    T* Peek() { return Items.empty() ? nullptr : &Items.front(); }
    const T* Peek() const { return Items.empty() ? nullptr : &Items.front(); }
    bool IsEmpty() const { return Items.empty(); }
    void Empty() { Items.clear(); }

private:
    std::deque<T> Items;
};
