#pragma once
// Holds an Arnold critical section for the lifetime of the guard, so that it
// is left on every way out of a scope, exceptions included.

#include <ai.h>

class ScopedCritSec
{
public:
    // A null handle (no plug-in data) guards nothing.
    explicit ScopedCritSec(AtCritSec lock) : m_lock(lock)
    {
        if (m_lock)
            AiCritSecEnter(&m_lock);
    }
    ~ScopedCritSec()
    {
        if (m_lock)
            AiCritSecLeave(&m_lock);
    }

    ScopedCritSec(const ScopedCritSec&) = delete;
    ScopedCritSec& operator=(const ScopedCritSec&) = delete;

private:
    AtCritSec m_lock;
};
