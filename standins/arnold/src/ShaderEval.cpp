// Shader evaluation: parameters, through links to other shaders.
#include "MessageLog.h"
#include "Universe.h"

#include <ai_shaderglobals.h>
#include <ai_ray.h>
#include <ai_shaders.h>

#include <cstring>

namespace standin
{
namespace
{

/// A value with its type.
struct Typed
{
   int type = AI_TYPE_NONE;
   AtParamValue v = ClearedValue();
};

// Counts nested Evaluate calls per thread, so shading on one thread does not use up another's
// allowance.
thread_local int t_depth = 0;
const int kMaxDepth = 64;

bool IsInteger(int t) { return t == AI_TYPE_BYTE || t == AI_TYPE_INT || t == AI_TYPE_UINT || t == AI_TYPE_ENUM; }
// These three types are all read and written through v.RGB in the functions below.
bool IsTriple(int t) { return t == AI_TYPE_RGB || t == AI_TYPE_VECTOR || t == AI_TYPE_POINT; }

// Reads one channel as a float. A plain float answers with itself for every comp, a missing third
// channel of a point2 gives 0, and types without a case give 0. RGBA is indexed directly, so comp
// must lie in 0 to 3 there.
float Component(const Typed& t, int comp)
{
   switch (t.type)
   {
   case AI_TYPE_RGB:
   case AI_TYPE_VECTOR:
   case AI_TYPE_POINT: return comp < 3 ? t.v.RGB[static_cast<unsigned>(comp)] : 0.0f;
   case AI_TYPE_RGBA: return t.v.RGBA[static_cast<unsigned>(comp)];
   case AI_TYPE_POINT2: return comp == 0 ? t.v.PNT2.x : (comp == 1 ? t.v.PNT2.y : 0.0f);
   case AI_TYPE_FLOAT: return t.v.FLT;
   default: return 0.0f;
   }
}

void SetComponent(Typed& t, int comp, float f)
{
   // Types without a case are left as they are, so a component link changes nothing on a plain
   // float.
   switch (t.type)
   {
   case AI_TYPE_RGB:
   case AI_TYPE_VECTOR:
   case AI_TYPE_POINT:
      if (comp < 3)
         t.v.RGB[static_cast<unsigned>(comp)] = f;
      break;
   case AI_TYPE_RGBA: t.v.RGBA[static_cast<unsigned>(comp)] = f; break;
   case AI_TYPE_POINT2:
      if (comp == 0)
         t.v.PNT2.x = f;
      else if (comp == 1)
         t.v.PNT2.y = f;
      break;
   }
}

/// Converts between link-compatible types; zero when incompatible.
Typed ConvertTo(const Typed& in, int want)
{
   // Starts out zeroed; a pair of types that no branch below handles returns it that way.
   Typed out;
   out.type = want;
   bool pointers = (in.type == AI_TYPE_NODE || in.type == AI_TYPE_POINTER) && (want == AI_TYPE_NODE || want == AI_TYPE_POINTER);
   // Equal types, node and pointer, and the integer kinds among themselves take the stored value
   // over unchanged.
   if (in.type == want || pointers || (IsInteger(in.type) && IsInteger(want)))
   {
      out.v = in.v;
      return out;
   }
   float f = 0;
   bool scalar = false;
   if (in.type == AI_TYPE_FLOAT)
   {
      f = in.v.FLT;
      scalar = true;
   }
   else if (IsInteger(in.type))
   {
      f = static_cast<float>(in.v.INT);
      scalar = true;
   }
   // A float 0.5 becomes (0.5, 0.5, 0.5) as RGB, and as RGBA the same with alpha 1. RGBA to a
   // triple drops alpha, a triple to RGBA gains alpha 1, and a point2 fills the third channel with
   // 0. No branch turns a colour into a float; that takes a component link.
   switch (want)
   {
   case AI_TYPE_FLOAT:
      if (scalar)
         out.v.FLT = f;
      break;
   case AI_TYPE_RGB:
   case AI_TYPE_VECTOR:
   case AI_TYPE_POINT:
      if (scalar)
         out.v.RGB = AiColor(f);
      else if (IsTriple(in.type) || in.type == AI_TYPE_RGBA)
         out.v.RGB = AiColor(Component(in, 0), Component(in, 1), Component(in, 2));
      else if (in.type == AI_TYPE_POINT2)
         out.v.RGB = AiColor(in.v.PNT2.x, in.v.PNT2.y, 0);
      break;
   case AI_TYPE_RGBA:
      if (scalar)
         out.v.RGBA = AiRGBACreate(f, f, f, 1);
      else if (IsTriple(in.type))
         out.v.RGBA = AiRGBACreate(in.v.RGB.r, in.v.RGB.g, in.v.RGB.b, 1);
      break;
   case AI_TYPE_POINT2:
      if (scalar)
         out.v.PNT2 = AiPoint2(f, f);
      else if (IsTriple(in.type) || in.type == AI_TYPE_RGBA)
         out.v.PNT2 = AiPoint2(Component(in, 0), Component(in, 1));
      break;
   case AI_TYPE_BOOLEAN:
      if (scalar)
         out.v.BOOL = f != 0;
      break;
   default:
      // The cast cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
      if (IsInteger(want) && in.type == AI_TYPE_FLOAT)
         out.v.INT = static_cast<int>(in.v.FLT);
      break;
   }
   return out;
}

/// Runs a source shader and returns its output.
Typed EvaluateSource(AtShaderGlobals* sg, AtNode* src)
{
   Typed result;
   // Set first, so the early returns below give an empty value of the node's declared output type.
   result.type = src->entry->outputType;
   const AtNodeMethods* m = src->entry->methods;
   const AtShaderNodeMethods* sm = m ? static_cast<const AtShaderNodeMethods*>(m->dmethods) : nullptr;
   if (!sm || !sm->Evaluate)
      return result;
   // At most 64 evaluations nest on one thread; the next is refused with an error. In a cycle of
   // links this ends the recursion, and the refused source contributes its empty value.
   if (t_depth >= kMaxDepth)
   {
      Error(Format("shader evaluation: links through \"%s\" are nested too deeply (a cycle?)", src->name.c_str()));
      return result;
   }
   InitializeNode(src);
   // One globals block serves the whole chain. A shader may ask for a linked parameter after
   // writing part of its own output, so out and shader are saved here and put back once the source
   // has run.
   AtParamValue saved = sg->out;
   AtNode* savedShader = sg->shader;
   // Cleared so that the source does not inherit output from the shader that asked for it.
   std::memset(&sg->out, 0, sizeof sg->out);
   sg->shader = src;
   ++t_depth;
   sm->Evaluate(src, sg);
   --t_depth;
   // Must be read before the saved output is restored over it.
   result.v = sg->out;
   sg->out = saved;
   sg->shader = savedShader;
   return result;
}

// A negative comp passes the whole output on. Otherwise one channel is picked as a float: comp 1
// of (0.2, 0.5, 0.9) gives 0.5.
Typed EvaluateLink(AtShaderGlobals* sg, const Link& link)
{
   Typed out = EvaluateSource(sg, link.src);
   if (link.comp >= 0)
   {
      Typed f;
      f.type = AI_TYPE_FLOAT;
      f.v.FLT = Component(out, link.comp);
      return f;
   }
   return out;
}

Typed EvalParam(AtShaderGlobals* sg, const AtNode* node, int pid, int want)
{
   Typed none;
   none.type = want;
   if (!node || pid < 0 || static_cast<size_t>(pid) + 1 >= node->entry->params.size())
   {
      Error(Format("shader evaluation: node \"%s\" has no parameter index %d", node ? node->name.c_str() : "(null)", pid));
      return none;
   }
   const AtParamEntry* p = node->entry->params[static_cast<size_t>(pid) + 1].get();
   Typed value;
   value.type = p->type;
   value.v = node->values[static_cast<size_t>(pid)];
   if (p->type == AI_TYPE_ARRAY)
      value.v.ARRAY = OwnArray(node, static_cast<size_t>(pid));
   AtShaderGlobals local{};
   if (!sg)
      sg = &local;
   auto whole = node->links.find(p->name);
   if (whole != node->links.end())
      value = EvaluateLink(sg, whole->second);
   else
      for (const char* c : { "r", "g", "b", "a", "x", "y", "z" })
      {
         auto it = node->links.find(p->name + "." + c);
         if (it == node->links.end())
            continue;
         int comp = (*c == 'r' || *c == 'x') ? 0 : (*c == 'g' || *c == 'y') ? 1 : (*c == 'b' || *c == 'z') ? 2 : 3;
         SetComponent(value, comp, Component(EvaluateLink(sg, it->second), 0));
      }
   return ConvertTo(value, want);
}

} // namespace
} // namespace standin

using namespace standin;

AI_API AtShaderGlobals* AiShaderGlobals()
{
   AtShaderGlobals* sg = new AtShaderGlobals();
   sg->out = ClearedValue(); // value-initialisation clears the union's first member only
   AiM4Identity(sg->M);
   AiM4Identity(sg->Minv);
   sg->Rt = AI_RAY_CAMERA;
   sg->we = 1;
   return sg;
}

AI_API void AiShaderGlobalsDestroy(AtShaderGlobals* sg)
{
   delete sg;
}

AI_API void AiShaderEvaluate(AtNode* node, AtShaderGlobals* sg)
{
   if (!node || !sg)
      return;
   Typed t = EvaluateSource(sg, node);
   // EvaluateSource puts the earlier output back before it returns, so the result has to be stored
   // here.
   sg->out = t.v;
}

AI_API AtByte AiShaderEvalParamFuncByte(AtShaderGlobals* sg, const AtNode* node, int pid)
{
   // The type requested from EvalParam must match the union member read, here and in the functions
   // that follow.
   return EvalParam(sg, node, pid, AI_TYPE_BYTE).v.BYTE;
}

AI_API int AiShaderEvalParamFuncInt(AtShaderGlobals* sg, const AtNode* node, int pid)
{
   return EvalParam(sg, node, pid, AI_TYPE_INT).v.INT;
}

AI_API unsigned int AiShaderEvalParamFuncUInt(AtShaderGlobals* sg, const AtNode* node, int pid)
{
   return EvalParam(sg, node, pid, AI_TYPE_UINT).v.UINT;
}

AI_API bool AiShaderEvalParamFuncBool(AtShaderGlobals* sg, const AtNode* node, int pid)
{
   // Numeric values convert too: any other than 0 is true.
   return EvalParam(sg, node, pid, AI_TYPE_BOOLEAN).v.BOOL;
}

AI_API float AiShaderEvalParamFuncFlt(AtShaderGlobals* sg, const AtNode* node, int pid)
{
   return EvalParam(sg, node, pid, AI_TYPE_FLOAT).v.FLT;
}

AI_API AtRGB AiShaderEvalParamFuncRGB(AtShaderGlobals* sg, const AtNode* node, int pid)
{
   return EvalParam(sg, node, pid, AI_TYPE_RGB).v.RGB;
}

AI_API AtRGBA AiShaderEvalParamFuncRGBA(AtShaderGlobals* sg, const AtNode* node, int pid)
{
   return EvalParam(sg, node, pid, AI_TYPE_RGBA).v.RGBA;
}

AI_API AtVector AiShaderEvalParamFuncVec(AtShaderGlobals* sg, const AtNode* node, int pid)
{
   return EvalParam(sg, node, pid, AI_TYPE_VECTOR).v.VEC;
}

AI_API AtPoint AiShaderEvalParamFuncPnt(AtShaderGlobals* sg, const AtNode* node, int pid)
{
   return EvalParam(sg, node, pid, AI_TYPE_POINT).v.PNT;
}

AI_API AtPoint2 AiShaderEvalParamFuncPnt2(AtShaderGlobals* sg, const AtNode* node, int pid)
{
   return EvalParam(sg, node, pid, AI_TYPE_POINT2).v.PNT2;
}

AI_API const char* AiShaderEvalParamFuncStr(AtShaderGlobals* sg, const AtNode* node, int pid)
{
   const char* s = EvalParam(sg, node, pid, AI_TYPE_STRING).v.STR;
   // Callers get an empty string in place of null, also when pid is out of range.
   return s ? s : "";
}

AI_API void* AiShaderEvalParamFuncPtr(AtShaderGlobals* sg, const AtNode* node, int pid)
{
   // Node parameters can be read this way as well, since ConvertTo treats node and pointer alike.
   Typed t = EvalParam(sg, node, pid, AI_TYPE_POINTER);
   return t.v.PTR;
}

AI_API AtArray* AiShaderEvalParamFuncArray(AtShaderGlobals* sg, const AtNode* node, int pid)
{
   // ConvertTo has no conversion into arrays, so only a value that is already an array comes
   // through.
   return EvalParam(sg, node, pid, AI_TYPE_ARRAY).v.ARRAY;
}

AI_API AtMatrix* AiShaderEvalParamFuncMtx(AtShaderGlobals* sg, const AtNode* node, int pid)
{
   // Returns the stored pointer, not a copy of the matrix, so writing through it changes the
   // shared value.
   return EvalParam(sg, node, pid, AI_TYPE_MATRIX).v.pMTX;
}

AI_API int AiShaderEvalParamFuncEnum(AtShaderGlobals* sg, const AtNode* node, int pid)
{
   // Yields the number held for the enum, not its text; other integer kinds pass unchanged.
   return EvalParam(sg, node, pid, AI_TYPE_ENUM).v.INT;
}
