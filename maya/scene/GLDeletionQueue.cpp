#include "scene/GLDeletionQueue.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <mutex>

namespace Vantrel
{
namespace
{

struct Queue
{
    std::mutex mutex;
    QueuedGLDeletions names;
};

// Never destroyed: destructors of cached draw data may still queue names while
// the library's other statics are torn down at unload.
Queue& TheQueue()
{
    static Queue* queue = new Queue;
    return *queue;
}

} // namespace

void QueueDisplayListDeletion(unsigned int list)
{
    if (list == 0)
        return;
    Queue& queue = TheQueue();
    std::lock_guard<std::mutex> lock(queue.mutex);
    queue.names.displayLists.push_back(list);
}

void QueueBufferDeletion(unsigned int buffer)
{
    if (buffer == 0)
        return;
    Queue& queue = TheQueue();
    std::lock_guard<std::mutex> lock(queue.mutex);
    queue.names.buffers.push_back(buffer);
}

QueuedGLDeletions TakeQueuedGLDeletions()
{
    Queue& queue = TheQueue();
    std::lock_guard<std::mutex> lock(queue.mutex);
    QueuedGLDeletions taken;
    taken.displayLists.swap(queue.names.displayLists);
    taken.buffers.swap(queue.names.buffers);
    return taken;
}

void DrainGLDeletionQueue()
{
    const QueuedGLDeletions taken = TakeQueuedGLDeletions();
    for (unsigned int list : taken.displayLists)
        glDeleteLists(list, 1);
    if (!taken.buffers.empty())
        glDeleteBuffers(static_cast<GLsizei>(taken.buffers.size()), taken.buffers.data());
}

void DropQueuedGLDeletions()
{
    TakeQueuedGLDeletions();
}

std::size_t QueuedGLDeletionCount()
{
    Queue& queue = TheQueue();
    std::lock_guard<std::mutex> lock(queue.mutex);
    return queue.names.displayLists.size() + queue.names.buffers.size();
}

} // namespace Vantrel
