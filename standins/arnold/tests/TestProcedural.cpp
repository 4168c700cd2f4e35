// A procedural library for the stand-in's tests. Every callback logs one
// info line "[testproc] <what> <node>" so that tests read the call order.
//
// "data" words: "count=N" emits N polymesh nodes; "nested=N" also emits one
// procedural node of this library with "count=N"; "sleep=MS" makes Init
// wait; "fail" makes Init return 0. The plug-in data init fails when the
// environment variable STANDIN_TESTPROC_FAIL_PLUGIN_INIT is set.
#include <ai.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{

// Counters shared by every Init call of the plug-in. They are atomic because nodes may be
// initialised on several threads at once.
struct PluginData
{
   std::atomic<int> active{ 0 };
   // Highest value that active has reached; PluginCleanup logs it.
   std::atomic<int> maxActive{ 0 };
   std::atomic<int> inits{ 0 };
};

// The nodes made by one Init call, in the order GetNode hands them out. It holds bare pointers, so
// deleting it leaves the nodes themselves alone.
struct NodeData
{
   std::vector<AtNode*> nodes;
};

// Returns the number after "key=" in the first word that starts with it. Including the equals sign
// in the comparison keeps "counter=5" from matching "count". With "sleep=20 count=3" and key
// "count" the result is 3; text that isn't a number gives 0, not the fallback.
int Option(const std::string& data, const std::string& key, int fallback)
{
   std::istringstream in(data);
   std::string word;
   while (in >> word)
      if (word.compare(0, key.size() + 1, key + "=") == 0)
         return std::atoi(word.c_str() + key.size() + 1);
   return fallback;
}

bool HasWord(const std::string& data, const std::string& key)
{
   std::istringstream in(data);
   std::string word;
   while (in >> word)
      if (word == key)
         return true;
   return false;
}

// Logs before looking at the environment, so a failed attempt shows up in the log too. On failure
// the plug-in data pointer is left untouched.
bool PluginInit(void** plugin_data)
{
   AiMsgInfo("[testproc] plugin-init");
   if (std::getenv("STANDIN_TESTPROC_FAIL_PLUGIN_INIT"))
      return false;
   *plugin_data = new PluginData;
   return true;
}

bool PluginCleanup(void* plugin_data)
{
   PluginData* pd = static_cast<PluginData*>(plugin_data);
   AiMsgInfo("[testproc] plugin-cleanup inits=%d max-concurrent=%d", pd->inits.load(), pd->maxActive.load());
   delete pd;
   return true;
}

bool Bounds(AtNode* node, AtBBox* box)
{
   AiMsgInfo("[testproc] bounds %s", AiNodeGetName(node));
   box->min = AiPoint(-1, -2, -3);
   box->max = AiPoint(1, 2, 3);
   return true;
}

// Creates the child nodes that NumNodes and GetNode later report. The node data is stored in
// user_ptr before any early return, so it is set even when the "fail" word makes this return 0.
int Init(AtNode* node, void** user_ptr)
{
   const char* name = AiNodeGetName(node);
   PluginData* pd = static_cast<PluginData*>(AiProceduralGetPluginData(node));
   AiMsgInfo("[testproc] init %s%s", name, pd ? "" : " without plugin data");
   NodeData* nd = new NodeData;
   *user_ptr = nd;
   std::string data = AiNodeGetStr(node, "data");
   if (pd)
   {
      pd->inits++;
      int now = ++pd->active;
      int seen = pd->maxActive.load();
      // Raises the maximum without a lock. If now is 3 and seen is 2, but another thread stores 4
      // first, the exchange fails, seen is reloaded as 4 and the loop ends without lowering the
      // maximum.
      while (now > seen && !pd->maxActive.compare_exchange_weak(seen, now))
      {
      }
   }
   // The wait sits between raising and lowering active, so calls that overlap in time are counted
   // as concurrent.
   int sleep = Option(data, "sleep", 0);
   if (sleep > 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(sleep));
   if (pd)
      pd->active--;
   // Checked only after active has been lowered, otherwise a failing node would inflate the count
   // for later ones.
   if (HasWord(data, "fail"))
      return 0;
   int count = Option(data, "count", 0);
   for (int i = 0; i < count; ++i)
   {
      AtNode* mesh = AiNode("polymesh");
      AiNodeSetStr(mesh, "name", (std::string(name) + "_mesh" + std::to_string(i)).c_str());
      nd->nodes.push_back(mesh);
   }
   // The fallback of -1 tells a missing word from "nested=0", which still creates a child, one
   // that emits no meshes.
   int nested = Option(data, "nested", -1);
   if (nested >= 0)
   {
      AtNode* child = AiNode("procedural");
      AiNodeSetStr(child, "name", (std::string(name) + "_nested").c_str());
      AiNodeSetStr(child, "dso", AiNodeGetStr(node, "dso"));
      // The child's data has a count but no nested word, so the nesting stops after one level.
      AiNodeSetStr(child, "data", ("count=" + std::to_string(nested)).c_str());
      AiNodeSetBool(child, "load_at_init", true);
      nd->nodes.push_back(child);
   }
   return 1;
}

int Cleanup(void* user_ptr)
{
   AiMsgInfo("[testproc] cleanup");
   delete static_cast<NodeData*>(user_ptr);
   return 1;
}

int NumNodes(void* user_ptr)
{
   int n = static_cast<int>(static_cast<NodeData*>(user_ptr)->nodes.size());
   AiMsgInfo("[testproc] num-nodes %d", n);
   return n;
}

// An index outside the list gives null instead of reading past the end.
AtNode* GetNode(void* user_ptr, int i)
{
   AiMsgInfo("[testproc] get-node %d", i);
   NodeData* nd = static_cast<NodeData*>(user_ptr);
   return i >= 0 && static_cast<size_t>(i) < nd->nodes.size() ? nd->nodes[static_cast<size_t>(i)] : nullptr;
}

} // namespace

proc_loader
{
   vtable->Init = Init;
   vtable->Cleanup = Cleanup;
   vtable->NumNodes = NumNodes;
   vtable->GetNode = GetNode;
   std::strcpy(vtable->version, AI_VERSION);
   vtable->InitPlugin = PluginInit;
   vtable->CleanupPlugin = PluginCleanup;
   vtable->InitBounds = Bounds;
   return 1;
}
