#include "draw/MayaTime.h"

#include <maya/MAnimControl.h>
#include <maya/MTime.h>

namespace Vantrel
{

double MayaCurrentTimeValue()
{
    return MAnimControl::currentTime().value();
}

} // namespace Vantrel
