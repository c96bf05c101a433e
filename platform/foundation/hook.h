#pragma once

#include <functional>
#include <mutex>
#include <utility>

/// A function that one thread may replace while others call it.
template <class Signature>
class Hook {
public:
    using Function = std::function<Signature>;

    explicit Hook(Function initial) : m_function(std::move(initial)) {}

    /// Returns the function that was in place.
    Function Replace(Function function) {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_function, std::move(function));
    }

    /// A copy, so that a call which waits for another thread holds no lock meanwhile.
    Function Get() const {
        const std::lock_guard lock(m_mutex);
        return m_function;
    }

private:
    mutable std::mutex m_mutex;
    Function m_function;
};
