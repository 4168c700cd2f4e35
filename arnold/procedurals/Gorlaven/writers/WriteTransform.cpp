#include "writers/WriteTransform.h"

#include "writers/NodeParameters.h"

#include <vector>

namespace
{

// At most kMaxTransformKeys samples: the map itself, or the transform at evenly
// spaced times from its first to its last time.
MatrixSampleMap LimitedSamples(const MatrixSampleMap& samples)
{
    if (samples.size() <= kMaxTransformKeys)
        return samples;
    const double first = samples.begin()->first;
    const double last = samples.rbegin()->first;
    MatrixSampleMap limited;
    for (size_t i = 0; i < kMaxTransformKeys; ++i)
    {
        const double t = i + 1 == kMaxTransformKeys
                             ? last
                             : first + (last - first) * static_cast<double>(i) / (kMaxTransformKeys - 1);
        limited[t] = MatrixAtTime(samples, t);
    }
    return limited;
}

} // namespace

void SetNodeTransform(AtNode* node, const MatrixSampleMap* xformSamples, const ProcArgs& args)
{
    if (!node || !xformSamples || xformSamples->empty() || !HasParameter(node, "matrix"))
        return;
    if (xformSamples->size() == 1 && xformSamples->begin()->second == Imath::M44d())
        return;
    if (xformSamples->size() > kMaxTransformKeys)
        AiMsgWarning("[ABC] %s: %u transform samples resampled to %u motion keys", AiNodeGetName(node),
                     static_cast<unsigned>(xformSamples->size()), static_cast<unsigned>(kMaxTransformKeys));
    const MatrixSampleMap samples = LimitedSamples(*xformSamples);

    std::vector<float> times;
    std::vector<float> values;
    times.reserve(samples.size());
    values.reserve(samples.size() * 16);
    for (const auto& sample : samples)
    {
        times.push_back(static_cast<float>(RelativeSampleTime(args, sample.first)));
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                values.push_back(static_cast<float>(sample.second[r][c]));
    }
    const AtByte keys = static_cast<AtByte>(samples.size());
    AiNodeSetArray(node, "matrix", AiArrayConvert(1, keys, AI_TYPE_MATRIX, values.data()));
    if (samples.size() < 2)
        return;
    const char* timesName = HasParameter(node, "transform_time_samples") ? "transform_time_samples"
                            : HasParameter(node, "time_samples")         ? "time_samples"
                                                                         : nullptr;
    if (timesName)
        AiNodeSetArray(node, timesName,
                       AiArrayConvert(static_cast<AtUInt32>(times.size()), 1, AI_TYPE_FLOAT, times.data()));
}
