// A parameter value with every byte cleared.
#pragma once

#include <ai_params.h>

#include <cstring>

namespace standin
{

/// AtParamValue{} clears only the union's first member (one byte); reading
/// another member of such a value, a pointer above all, reads whatever the
/// stack or heap held before. Every slot the stand-in makes starts here.
inline AtParamValue ClearedValue()
{
   AtParamValue v;
   std::memset(&v, 0, sizeof v);
   return v;
}

} // namespace standin
