#pragma once

#include <utility>

// Qt is not built for ThreadSanitizer, so the sanitizer cannot see that work handed to
// another thread through a Qt queue or thread pool runs after everything its poster did
// before posting, nor that a thread waiting in Qt for such work resumes after it. In builds
// with -fsanitize=thread SPACE_ATLAS_THREAD_SANITIZER is defined and these hand-offs are told
// to the sanitizer; in every other build they cost nothing.
#if defined(__SANITIZE_THREAD__)
#define SPACE_ATLAS_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define SPACE_ATLAS_THREAD_SANITIZER 1
#endif
#endif

#ifdef SPACE_ATLAS_THREAD_SANITIZER
#include <sanitizer/tsan_interface.h>
#endif

namespace platform {

class ThreadHandOff {
public:
    // What this thread did so far comes before what a thread does after `acquire` of the
    // same key.
    static void release([[maybe_unused]] const void* key)
    {
#ifdef SPACE_ATLAS_THREAD_SANITIZER
        __tsan_release(const_cast<void*>(key));
#endif
    }
    static void acquire([[maybe_unused]] const void* key)
    {
#ifdef SPACE_ATLAS_THREAD_SANITIZER
        __tsan_acquire(const_cast<void*>(key));
#endif
    }

#ifdef SPACE_ATLAS_THREAD_SANITIZER
    // A closure that releases at its own address each time it is made, copied or moved, and
    // acquires there before it runs. A Qt queue makes its last move into the slot object that
    // it posts, as that object's last member, so what the poster wrote, the slot object
    // included, comes before the run. The run releases again: Qt may free the closure on the
    // poster's thread once it has run, and the destructor acquires.
    template <typename Work> class Posted {
    public:
        explicit Posted(Work work)
            : m_work(std::move(work))
        {
            release(this);
        }
        Posted(Posted&& other)
            : m_work(std::move(other.m_work))
        {
            release(this);
        }
        Posted(const Posted& other)
            : m_work(other.m_work)
        {
            release(this);
        }
        Posted& operator=(const Posted&) = delete;
        ~Posted() { acquire(this); }

        void operator()()
        {
            acquire(this);
            m_work();
            release(this);
        }

    private:
        Work m_work;
    };

    // `work` to be run on another thread through a Qt queue.
    template <typename Work> static Posted<Work> posted(Work work)
    {
        return Posted<Work>(std::move(work));
    }
#else
    template <typename Work> static Work posted(Work work)
    {
        return work;
    }
#endif
};

} // namespace platform
