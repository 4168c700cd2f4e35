#pragma once
// Where a scene time falls between two stored samples.

#include <Alembic/Abc/All.h>

namespace Vantrel
{

struct SampleBlend
{
    double weight = 0.0;            // 0: show the base sample as it is
    Alembic::Abc::index_t base = 0; // the sample blended from
    Alembic::Abc::index_t next = 0; // the sample blended toward
};

// The floor sample of time and the weight toward its ceiling sample; times
// within 1e-4 of a sample (or a weight within 1e-4 of 1) show that sample
// unblended. A sample count of 0 counts as 1.
SampleBlend InterpolationWeight(double time, const Alembic::AbcCoreAbstract::TimeSamplingPtr& sampling,
                                size_t sampleCount);

} // namespace Vantrel
