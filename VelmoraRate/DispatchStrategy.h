#pragma once

#include "platform/SerialQueue.h"

#include <functional>

// How an addition reaches its log's queue.
class DispatchStrategy {
public:
    virtual ~DispatchStrategy() = default;
    virtual void dispatch(platform::SerialQueue& queue, std::function<void()> work) = 0;
};

// Submits the work and returns at once.
class RealDispatchStrategy : public DispatchStrategy {
public:
    void dispatch(platform::SerialQueue& queue, std::function<void()> work) override
    {
        queue.async(std::move(work));
    }
};
