#include "draw/InterpolationWeight.h"

#include <cmath>

namespace Vantrel
{

SampleBlend InterpolationWeight(double time, const Alembic::AbcCoreAbstract::TimeSamplingPtr& sampling,
                                size_t sampleCount)
{
    SampleBlend blend;
    if (!sampling)
        return blend;
    const Alembic::Abc::index_t count =
        static_cast<Alembic::Abc::index_t>(sampleCount == 0 ? 1 : sampleCount);
    const std::pair<Alembic::Abc::index_t, double> floor = sampling->getFloorIndex(time, count);
    blend.base = blend.next = floor.first;
    if (std::fabs(time - floor.second) < 1e-4)
        return blend;
    const std::pair<Alembic::Abc::index_t, double> ceil = sampling->getCeilIndex(time, count);
    if (ceil.first == floor.first)
        return blend;
    blend.next = ceil.first;
    const double w = (time - floor.second) / (ceil.second - floor.second);
    if (std::fabs(1.0 - w) < 1e-4) {
        blend.base = ceil.first;
        return blend;
    }
    blend.weight = w;
    return blend;
}

} // namespace Vantrel
