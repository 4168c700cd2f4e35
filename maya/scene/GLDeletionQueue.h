#pragma once
// OpenGL objects that wait for a context to be deleted in.
//
// Display lists and buffers belong to Maya's OpenGL context, which is current
// only while a viewport draws. Code that gives up a GL object anywhere else
// (the holder's compute, its removal callback, a scene closed by the last
// holder, destructors of cached draw data) never calls OpenGL: it queues the
// object's name here, and the next draw, with the context current, drains the
// queue. Names left in the queue when the plug-in is unloaded are dropped
// without any GL call (the context may be gone by then).
//
// Everything runs on Maya's main thread; the queue is still guarded by a mutex
// so that a stray caller cannot corrupt it.

#include <cstddef>
#include <vector>

namespace Vantrel
{

struct QueuedGLDeletions
{
    std::vector<unsigned int> displayLists; // each deleted with glDeleteLists(name, 1)
    std::vector<unsigned int> buffers;      // each deleted with glDeleteBuffers
};

// Queue one name for deletion; the name 0 (no object) is ignored.
void QueueDisplayListDeletion(unsigned int list);
void QueueBufferDeletion(unsigned int buffer);

// Takes every queued name out of the queue, for a caller that deletes them
// itself (through Maya's OpenGL function table, for instance).
QueuedGLDeletions TakeQueuedGLDeletions();

// Deletes every queued name with plain OpenGL calls. Call only with a GL
// context current (at the start of a draw).
void DrainGLDeletionQueue();

// Forgets the queued names without any GL call (unload).
void DropQueuedGLDeletions();

// Number of names waiting (both kinds).
std::size_t QueuedGLDeletionCount();

} // namespace Vantrel
