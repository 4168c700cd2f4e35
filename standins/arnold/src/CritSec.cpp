// Critical sections: one recursive mutex per handle.
#include <ai_critsec.h>

#include <mutex>

namespace
{

// Puts a heap-allocated lock behind each opaque handle, with a flag set at creation choosing which
// of its two mutexes Enter and Leave use until Close deletes it.
struct CritSec
{
   bool recursive;
   std::recursive_mutex rmutex;
   std::mutex mutex;
};

} // namespace

AI_API void AiCritSecInit(AtCritSec* cs)
{
   if (cs)
      *cs = new CritSec{ false, {}, {} };
}

AI_API void AiCritSecInitRecursive(AtCritSec* cs)
{
   if (cs)
      *cs = new CritSec{ true, {}, {} };
}

AI_API void AiCritSecClose(AtCritSec* cs)
{
   if (cs && *cs)
   {
      delete static_cast<CritSec*>(*cs);
      *cs = nullptr;
   }
}

AI_API void AiCritSecEnter(AtCritSec* cs)
{
   if (!cs || !*cs)
      return;
   CritSec* c = static_cast<CritSec*>(*cs);
   if (c->recursive)
      c->rmutex.lock();
   else
      c->mutex.lock();
}

AI_API void AiCritSecLeave(AtCritSec* cs)
{
   if (!cs || !*cs)
      return;
   CritSec* c = static_cast<CritSec*>(*cs);
   if (c->recursive)
      c->rmutex.unlock();
   else
      c->mutex.unlock();
}
