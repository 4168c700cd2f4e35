#ifndef ALEMBIC_ABCGEOM_FOUNDATION_H
#define ALEMBIC_ABCGEOM_FOUNDATION_H

// What every geometry schema shares: the Abc layer's names, topology
// variance, bounds from positions and the "use the previous sample when
// nothing was given" helpers the writers rely on.

#include <Alembic/Abc/All.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

// Brackets one read or write of a schema: under the throw policy an error
// reaches the caller and leaves the schema usable for its other samples;
// under the other policies the schema's error handler records it.
#define ALEMBIC_ABCGEOM_CALL_BEGIN(CONTEXT)       \
    do {                                          \
        const char *abcGeomCallContext_ = CONTEXT; \
        try {

#define ALEMBIC_ABCGEOM_CALL_END()                                                                  \
        }                                                                                          \
        catch (std::exception & abcGeomCallExc_)                                                   \
        {                                                                                          \
            if (this->getErrorHandlerPolicy() == ::Alembic::Abc::ErrorHandler::kThrowPolicy) { throw; } \
            this->getErrorHandler()(abcGeomCallExc_, abcGeomCallContext_);                         \
        }                                                                                          \
        catch (...)                                                                                \
        {                                                                                          \
            if (this->getErrorHandlerPolicy() == ::Alembic::Abc::ErrorHandler::kThrowPolicy) { throw; } \
            this->getErrorHandler()(::Alembic::Abc::ErrorHandler::kUnknownException, abcGeomCallContext_); \
        }                                                                                          \
    } while (0)

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

namespace AbcA = ::Alembic::AbcCoreAbstract;
using namespace ::Alembic::Abc;

// How the topology of a mesh-like schema changes over its samples.
enum MeshTopologyVariance
{
    kConstantTopology,
    kHomogenousTopology,
    kHeterogenousTopology
};

inline double DegreesToRadians(double iDegrees) { return iDegrees * M_PI / 180.0; }
inline double RadiansToDegrees(double iRadians) { return iRadians * 180.0 / M_PI; }

// Bounds of an array of float32 x 3 positions; the empty box when there are none.
Abc::Box3d ComputeBoundsFromPositions(const AbcA::ArraySample &iPositions);

// The same values seen as another typed sample of the same value type (a
// V3f array handed where points are expected, for instance).
template <class TRAITS>
inline Abc::TypedArraySample<TRAITS> AsTypedSample(const AbcA::ArraySample &iSamp)
{
    return Abc::TypedArraySample<TRAITS>(static_cast<const typename TRAITS::value_type *>(iSamp.getData()),
                                         iSamp.getDimensions());
}

// Sets an array property, or repeats its previous sample when the sample
// holds no data and the property already has a sample.
template <class PROP, class SAMP>
inline void SetPropUsePrevIfNull(PROP &iProp, const SAMP &iSamp)
{
    if (!iProp) { return; }
    if (iSamp.getData() != nullptr || iProp.getNumSamples() == 0) { iProp.set(iSamp); }
    else { iProp.setFromPrevious(); }
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

#endif
