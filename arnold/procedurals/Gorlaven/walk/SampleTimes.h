#pragma once
// Time in one place: the frame and shutter times of a procedural, sample times
// over the shutter window, the floor sample, and transform samples by time.

#include <Alembic/Abc/All.h>

#include <Imath/ImathMatrix.h>
#include <Imath/ImathQuat.h>
#include <Imath/ImathVec.h>

#include <map>
#include <set>

class ProcArgs;

// Sample times in seconds, ascending.
typedef std::set<double> SampleTimeSet;
// Transform samples by time in seconds (row-vector matrices: p' = p * M).
typedef std::map<double, Imath::M44d> MatrixSampleMap;

// Two sample times closer than this are taken as one (seconds, and frames for
// relative times).
constexpr double kSampleTimeTolerance = 0.0001;

// The frame's time in seconds: frame / fps.
double FrameTime(const ProcArgs& args);
// The shutter's opening and closing in seconds: (frame + shutter) / fps.
double ShutterOpenTime(const ProcArgs& args);
double ShutterCloseTime(const ProcArgs& args);

// The frame-relative value (t - frame / fps) * fps of a time in seconds; 0 when
// it lies within kSampleTimeTolerance (in single precision) of the frame.
double RelativeSampleTime(const ProcArgs& args, double t);

// The time of the last stored sample at or before the frame (the frame time
// when nothing is stored), and a selector at that time.
double FloorSampleTime(const Alembic::Abc::TimeSamplingPtr& timeSampling, size_t numSamples, const ProcArgs& args);
Alembic::Abc::ISampleSelector FloorSelector(const Alembic::Abc::TimeSamplingPtr& timeSampling, size_t numSamples,
                                            const ProcArgs& args);

// Inserts into out the sample times that cover the shutter window (widened to
// the span of parent's samples when it holds several): the samples inside it,
// the last one at or before its opening and the first one at or after its
// closing; the frame time alone when no stored sample falls inside.
void RelevantSampleTimes(const ProcArgs& args, Alembic::Abc::TimeSamplingPtr timeSampling,
                         size_t numSamples, SampleTimeSet* out,
                         const MatrixSampleMap* parent = nullptr);

// out[t] = local at t times parent at t, for every time of either map (each
// rounded to single precision).
void ConcatXformSamples(const ProcArgs& args, const MatrixSampleMap& parent,
                        const MatrixSampleMap& local, MatrixSampleMap* out);

// The transform at time t: a stored sample, the first or last one outside
// their span, otherwise the interpolation of the two neighbours (scale, shear
// and translation linearly, rotation along the shorter arc). A neighbour that
// cannot be decomposed (a zero scale) gives the nearer neighbour instead.
Imath::M44d MatrixAtTime(const MatrixSampleMap& samples, double t);

// scale * shear * rotation * translation, shear given as (xy, xz, yz).
Imath::M44d ComposeMatrix(const Imath::V3d& scale, const Imath::V3d& shear, const Imath::Quatd& rotation,
                          const Imath::V3d& translation);
