#pragma once

#include "platform/SerialQueue.h"

class QThreadPool;

// The queues the performers run on, one of each for the whole program; they live until the
// program ends, so a performer released on one of them never waits for its own thread.
class PerformerQueues {
public:
    PerformerQueues() = delete;

    // Progress computations and completion reports.
    static platform::SerialQueue& progressQueue();
    static platform::SerialQueue& copyQueue();
    static platform::SerialQueue& moveQueue();
    // Moves to the Trash, at most four at once.
    static QThreadPool& removeQueue();

    // At quit during a run: the performers finish the item they are on and leave the others
    // as they are (counted as done, unprocessed), so the program can end without cutting a
    // copy short. Tests resume.
    static void stopStartingItems();
    static void resumeStartingItems();
    static bool startsItems();
    // Waits until the copy, move and remove queues have no work under way.
    static void waitUntilIdle();
};
