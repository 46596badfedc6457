#pragma once

#include <functional>

// The program's end as the system asks for it, one request at a time: a
// request that comes while an earlier one is still being answered (its
// question about unsaved work waits in a loop of its own, where the next
// request is delivered) is the same request, and is not asked again.
class EndRequest {
public:
    // end runs the program's own way out and answers whether the program ends.
    explicit EndRequest(std::function<bool()> end) : m_end(std::move(end)) {}

    // Whether the program ends; false for a request that comes while one is
    // being answered.
    bool ask();

private:
    std::function<bool()> m_end;
    bool m_asking = false;
};
