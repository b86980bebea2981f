// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <Port/PortExport.h>

#include <atomic>
#include <mutex>
#include <thread>

class PORT_EXPORT Port_ThrMutex
{
public:
    void lock() { m_mutex.lock(); }
    void unlock() { m_mutex.unlock(); }

private:
    std::mutex m_mutex;
};

class PORT_EXPORT Port_ThrThreadID
{
public:
    // The identity of the calling thread.
    static Port_ThrThreadID getID() { return Port_ThrThreadID(std::this_thread::get_id()); }

    friend bool operator==(const Port_ThrThreadID& a, const Port_ThrThreadID& b) { return a.m_id == b.m_id; }
    friend bool operator!=(const Port_ThrThreadID& a, const Port_ThrThreadID& b) { return a.m_id != b.m_id; }

private:
    explicit Port_ThrThreadID(std::thread::id id)
        : m_id(id)
    {
    }
    std::thread::id m_id;
};

namespace Port {

// Atomic increment and decrement; each returns the new value.
inline int SafeIncr(std::atomic<int>& value)
{
    return ++value;
}
inline int SafeDecr(std::atomic<int>& value)
{
    return --value;
}

} // namespace Port
