#pragma once
// The draw requests a shape UI queues, drawn first in, first out.

#include <maya/MDrawRequest.h>

#include <deque>

class MDrawRequestQueue
{
public:
    MDrawRequestQueue() = default;
    MDrawRequestQueue(const MDrawRequestQueue& other) = default;
    MDrawRequestQueue& operator=(const MDrawRequestQueue& other) = default;
    ~MDrawRequestQueue() = default;

    bool isEmpty() const { return mRequests.empty(); }
    void add(MDrawRequest& request) { mRequests.push_back(request); }
    // The oldest request, taken out of the queue (a default request when empty).
    MDrawRequest remove();

    // The stand-in's look at the queue without taking from it.
    unsigned int standinLength() const { return static_cast<unsigned int>(mRequests.size()); }
    const MDrawRequest& standinAt(unsigned int index) const { return mRequests[index]; }

private:
    std::deque<MDrawRequest> mRequests;
};
