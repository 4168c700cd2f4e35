#include "ViewportFailures.h"

namespace mayastandin {

MStatus viewportCallStatus(const char* /*callName*/)
{
    return MStatus::kSuccess;
}

}  // namespace mayastandin
