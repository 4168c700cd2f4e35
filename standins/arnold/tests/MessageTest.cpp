// Messages: levels, formatting, indentation, flags, callback and capture.
#include "TestSupport.h"

#include <cstdio>
#include <thread>

namespace
{

// Checks how messages are formatted and where they go: to a capture object, a callback, the
// console or a log file. g_callback is shared by the callback and the test that installs it, which
// clears it before use. Console flags, callback and log file are global settings, so a test that
// changes them puts them back for those that follow.
std::vector<std::pair<int, std::string>> g_callback;

void Callback(int logmask, int, const char* msg, int)
{
   g_callback.emplace_back(logmask, msg);
}

TEST(MessageTest, CaptureSeesEveryLevelWithItsText)
{
   // Silencing the console must not hide anything from the capture, which still sees all four
   // levels.
   AiMsgSetConsoleFlags(AI_LOG_NONE);
   AiStandinMessageCapture capture;
   AiMsgDebug("debug %d", 1);
   AiMsgInfo("info %s", "two");
   AiMsgWarning("warning %.1f", 3.0);
   AiMsgError("error %c", '4');
   std::vector<AiStandinMessage> m = capture.Messages();
   ASSERT_EQ(m.size(), 4u);
   EXPECT_EQ(m[0].logmask, AI_LOG_DEBUG);
   EXPECT_EQ(m[0].text, "debug 1");
   EXPECT_EQ(m[1].logmask, AI_LOG_INFO);
   EXPECT_EQ(m[1].text, "info two");
   EXPECT_EQ(m[2].logmask, AI_LOG_WARNINGS);
   EXPECT_EQ(m[2].severity, AI_SEVERITY_WARNING);
   EXPECT_EQ(m[2].text, "warning 3.0");
   EXPECT_EQ(m[3].logmask, AI_LOG_ERRORS);
   EXPECT_EQ(m[3].severity, AI_SEVERITY_ERROR);
   EXPECT_EQ(capture.Lines(AI_LOG_WARNINGS | AI_LOG_ERRORS), (std::vector<std::string>{ "warning 3.0", "error 4" }));
   capture.Clear();
   EXPECT_TRUE(capture.Messages().empty());
   AiMsgSetConsoleFlags(AI_LOG_WARNINGS | AI_LOG_ERRORS);
}

TEST(MessageTest, LongMessagesAreNotCut)
{
   AiStandinMessageCapture capture;
   // Far longer than a usual fixed formatting buffer; the ! added at the end shows that the tail
   // survives.
   std::string longText(5000, 'x');
   AiMsgDebug("%s!", longText.c_str());
   ASSERT_EQ(capture.Lines().size(), 1u);
   EXPECT_EQ(capture.Lines()[0], longText + "!");
}

TEST(MessageTest, TabsIndentTheFollowingMessages)
{
   AiStandinMessageCapture capture;
   AiMsgInfo("a");
   AiMsgTab(+2);
   AiMsgInfo("b");
   AiMsgTab(-1);
   AiMsgInfo("c");
   // The level has gone from 0 to 2 to 1; -5 would make it -4, but it stops at 0.
   AiMsgTab(-5);
   AiMsgInfo("d");
   std::vector<AiStandinMessage> m = capture.Messages();
   ASSERT_EQ(m.size(), 4u);
   EXPECT_EQ(m[0].tabs, 0);
   EXPECT_EQ(m[1].tabs, 2);
   EXPECT_EQ(m[2].tabs, 1);
   EXPECT_EQ(m[3].tabs, 0) << "indentation never goes below zero";
   EXPECT_EQ(m[1].text, "b");
}

TEST(MessageTest, ConsoleFlagsFilterTheCallbackAndTheLogFile)
{
   std::string log = TempPath("messages.log");
   std::remove(log.c_str());
   g_callback.clear();
   AiMsgSetConsoleFlags(AI_LOG_WARNINGS);
   AiMsgSetCallback(Callback);
   AiMsgSetLogFileName(log.c_str());
   AiMsgSetLogFileFlags(AI_LOG_INFO | AI_LOG_ERRORS);
   AiMsgInfo("to the file");
   AiMsgWarning("to the console");
   AiMsgError("to the file too");
   AiMsgDebug("nowhere");
   // The settings are undone before the first check, because a failing ASSERT leaves the test at
   // once.
   AiMsgResetCallback();
   AiMsgSetLogFileName(nullptr);
   AiMsgSetConsoleFlags(AI_LOG_WARNINGS | AI_LOG_ERRORS);
   // The callback follows the console mask, so only the warning gets there, while the log file has
   // a mask of its own.
   ASSERT_EQ(g_callback.size(), 1u);
   EXPECT_EQ(g_callback[0].first, AI_LOG_WARNINGS);
   EXPECT_EQ(g_callback[0].second, "to the console");
   std::string text = ReadFile(log);
   EXPECT_NE(text.find("to the file\n"), std::string::npos) << text;
   EXPECT_NE(text.find("ERROR   | to the file too"), std::string::npos) << text;
   EXPECT_EQ(text.find("console"), std::string::npos) << text;
   EXPECT_EQ(text.find("nowhere"), std::string::npos) << text;
}

void LoggingCallback(int, int, const char* msg, int)
{
   AiMsgDebug("callback saw: %s", msg); // debug is not on the console: no loop
}

TEST(MessageTest, CallbackMayLogInTurn)
{
   AiStandinMessageCapture capture;
   AiMsgSetCallback(LoggingCallback);
   AiMsgWarning("outer");
   AiMsgResetCallback();
   // The outer message is recorded before the callback runs, and logging from inside the callback
   // must not deadlock.
   EXPECT_EQ(capture.Lines(), (std::vector<std::string>{ "outer", "callback saw: outer" }));
}

TEST(MessageTest, CapturesCollectFromEveryThread)
{
   AiStandinMessageCapture capture;
   std::vector<std::thread> threads;
   for (int t = 0; t < 4; ++t)
      threads.emplace_back([t] {
         for (int i = 0; i < 50; ++i)
            AiMsgDebug("thread %d line %d", t, i);
      });
   for (std::thread& t : threads)
      t.join();
   // Four threads times 50 lines; only the number is checked, as the threads may interleave in any
   // order.
   EXPECT_EQ(capture.Lines(AI_LOG_DEBUG).size(), 200u);
}

} // namespace
