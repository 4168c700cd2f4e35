#include "walk/SampleTimes.h"

#include "callbacks/ProcArgs.h"

#include <Imath/ImathMatrixAlgo.h>

#include <cmath>
#include <exception>

double FrameTime(const ProcArgs& args)
{
    return args.frame / args.fps;
}

double ShutterOpenTime(const ProcArgs& args)
{
    return (args.frame + args.shutterOpen) / args.fps;
}

double ShutterCloseTime(const ProcArgs& args)
{
    return (args.frame + args.shutterClose) / args.fps;
}

double RelativeSampleTime(const ProcArgs& args, double t)
{
    const double x = (t - FrameTime(args)) * args.fps;
    // The tolerance in single precision, as the motion keys are written.
    if (std::fabs(x) < static_cast<double>(static_cast<float>(kSampleTimeTolerance)))
        return 0.0;
    return x;
}

double FloorSampleTime(const Alembic::Abc::TimeSamplingPtr& timeSampling, size_t numSamples, const ProcArgs& args)
{
    const double frameTime = FrameTime(args);
    if (!timeSampling || numSamples == 0)
        return frameTime;
    return timeSampling->getFloorIndex(frameTime, static_cast<Alembic::Abc::index_t>(numSamples)).second;
}

Alembic::Abc::ISampleSelector FloorSelector(const Alembic::Abc::TimeSamplingPtr& timeSampling, size_t numSamples,
                                            const ProcArgs& args)
{
    return Alembic::Abc::ISampleSelector(FloorSampleTime(timeSampling, numSamples, args),
                                         Alembic::Abc::ISampleSelector::kNearIndex);
}

void RelevantSampleTimes(const ProcArgs& args, Alembic::Abc::TimeSamplingPtr timeSampling,
                         size_t numSamples, SampleTimeSet* out, const MatrixSampleMap* parent)
{
    const double frameTime = FrameTime(args);
    double open = ShutterOpenTime(args);
    double close = ShutterCloseTime(args);
    if (parent && parent->size() > 1)
    {
        open = std::min(open, parent->begin()->first);
        close = std::max(close, parent->rbegin()->first);
    }
    if (!timeSampling || numSamples == 0)
    {
        if (out->empty())
            out->insert(frameTime);
        return;
    }
    const auto floor = timeSampling->getFloorIndex(open, numSamples);
    const auto ceil = timeSampling->getCeilIndex(close, numSamples);
    Alembic::Abc::index_t fi = floor.first;
    const Alembic::Abc::index_t ci = ceil.first;
    if (fi < ci)
    {
        // A floor sample just before a sample that practically coincides with
        // the opening is not taken.
        if (open > floor.second && std::fabs(timeSampling->getSampleTime(fi + 1) - open) <= kSampleTimeTolerance)
            ++fi;
        for (Alembic::Abc::index_t i = fi; i < ci; ++i)
            out->insert(timeSampling->getSampleTime(i));
    }
    if (!out->empty())
    {
        const double last = *out->rbegin();
        if (close > last && close - last > kSampleTimeTolerance)
            out->insert(ceil.second);
    }
    else
        out->insert(frameTime);
}

void ConcatXformSamples(const ProcArgs& args, const MatrixSampleMap& parent,
                        const MatrixSampleMap& local, MatrixSampleMap* out)
{
    (void)args;
    std::set<double> times;
    for (const auto& sample : parent)
        times.insert(static_cast<double>(static_cast<float>(sample.first)));
    for (const auto& sample : local)
        times.insert(static_cast<double>(static_cast<float>(sample.first)));
    for (double t : times)
        (*out)[t] = MatrixAtTime(local, t) * MatrixAtTime(parent, t);
}

namespace
{

struct Decomposed
{
    Imath::V3d scale;
    Imath::V3d shear;
    Imath::Quatd rotation;
    Imath::V3d translation;
};

// False when the matrix has a zero scale (or cannot be split otherwise).
bool Decompose(const Imath::M44d& matrix, Decomposed* parts)
{
    try
    {
        Imath::M44d remainder(matrix);
        if (!Imath::extractAndRemoveScalingAndShear(remainder, parts->scale, parts->shear, true))
            return false;
        parts->rotation = Imath::extractQuat(remainder);
        parts->translation = Imath::V3d(matrix[3][0], matrix[3][1], matrix[3][2]);
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

double Lerp(double a, double b, double u)
{
    return a + (b - a) * u;
}

Imath::V3d Lerp(const Imath::V3d& a, const Imath::V3d& b, double u)
{
    return Imath::V3d(Lerp(a.x, b.x, u), Lerp(a.y, b.y, u), Lerp(a.z, b.z, u));
}

} // namespace

Imath::M44d MatrixAtTime(const MatrixSampleMap& samples, double t)
{
    const auto exact = samples.find(t);
    if (exact != samples.end())
        return exact->second;
    if (samples.empty())
        return Imath::M44d();
    if (t <= samples.begin()->first)
        return samples.begin()->second;
    if (t >= samples.rbegin()->first)
        return samples.rbegin()->second;

    const auto hi = samples.upper_bound(t);
    const auto lo = std::prev(hi);
    const double u = (t - lo->first) / (hi->first - lo->first);

    Decomposed a, b;
    if (!Decompose(lo->second, &a) || !Decompose(hi->second, &b))
        return u < 0.5 ? lo->second : hi->second;

    Imath::Quatd qb = b.rotation;
    if ((a.rotation ^ qb) < 0.0)
        qb = -qb;
    const Imath::Quatd rotation = Imath::slerp(a.rotation, qb, u).normalized();
    return ComposeMatrix(Lerp(a.scale, b.scale, u), Lerp(a.shear, b.shear, u), rotation,
                         Lerp(a.translation, b.translation, u));
}

Imath::M44d ComposeMatrix(const Imath::V3d& scale, const Imath::V3d& shear, const Imath::Quatd& rotation,
                          const Imath::V3d& translation)
{
    Imath::M44d s;
    s[0][0] = scale.x;
    s[1][1] = scale.y;
    s[2][2] = scale.z;
    Imath::M44d h;
    h[1][0] = shear.x;
    h[2][0] = shear.y;
    h[2][1] = shear.z;
    const Imath::M44d r = rotation.toMatrix44();
    Imath::M44d tr;
    tr[3][0] = translation.x;
    tr[3][1] = translation.y;
    tr[3][2] = translation.z;
    return s * h * r * tr;
}
