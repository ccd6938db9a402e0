#pragma once

#include <QByteArray>
#include <QVariantList>

#include <chrono>

// Runs a show rule: the script's global "shouldDisplay" called with the arguments, its answer
// taken by JavaScript truth. Each call gets a fresh engine without extensions or objects of
// the program; a script still running at the deadline is interrupted. Any failure (not UTF-8,
// no such function, a thrown error, the deadline) answers false.
class JSHandler {
public:
    static constexpr std::chrono::milliseconds defaultDeadline { 2000 };

    explicit JSHandler(std::chrono::milliseconds deadline = defaultDeadline)
        : m_deadline(deadline)
    {
    }

    bool shouldDisplay(const QByteArray& script, const QVariantList& arguments) const;

private:
    std::chrono::milliseconds m_deadline;
};
