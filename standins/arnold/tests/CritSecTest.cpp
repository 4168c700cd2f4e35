// Critical sections: the recursive kind may be entered again by its holder.
#include "TestSupport.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace
{

// Checks both kinds of critical section with real threads. A recursive one must be left as often
// as it was entered before another thread gets in, and a plain one must keep concurrent increments
// from being lost.
TEST(CritSecTest, RecursiveSectionIsReentrantAndExcludesOtherThreads)
{
   AtCritSec cs = nullptr;
   AiCritSecInitRecursive(&cs);
   ASSERT_NE(cs, nullptr);
   std::atomic<bool> otherEntered{ false };
   AiCritSecEnter(&cs);
   AiCritSecEnter(&cs); // the holder enters again without blocking
   std::thread other([&] {
      AiCritSecEnter(&cs);
      otherEntered = true;
      AiCritSecLeave(&cs);
   });
   // Gives the other thread time to reach its blocked enter; a wrong early entry would show by
   // then.
   std::this_thread::sleep_for(std::chrono::milliseconds(50));
   EXPECT_FALSE(otherEntered) << "held twice";
   AiCritSecLeave(&cs);
   std::this_thread::sleep_for(std::chrono::milliseconds(50));
   EXPECT_FALSE(otherEntered) << "still held once";
   AiCritSecLeave(&cs);
   other.join();
   EXPECT_TRUE(otherEntered);
   AiCritSecClose(&cs);
   EXPECT_EQ(cs, nullptr);
}

TEST(CritSecTest, SectionSerialisesIncrements)
{
   AtCritSec cs = nullptr;
   AiCritSecInit(&cs);
   long counter = 0;
   std::vector<std::thread> threads;
   for (int t = 0; t < 8; ++t)
      threads.emplace_back([&] {
         for (int i = 0; i < 2000; ++i)
         {
            AiCritSecEnter(&cs);
            ++counter;
            AiCritSecLeave(&cs);
         }
      });
   for (std::thread& t : threads)
      t.join();
   // Eight threads times 2000 steps; counter is a plain long, so only the section protects it.
   EXPECT_EQ(counter, 16000);
   AiCritSecClose(&cs);
}

} // namespace
