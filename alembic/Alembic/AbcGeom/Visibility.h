#ifndef ALEMBIC_ABCGEOM_VISIBILITY_H
#define ALEMBIC_ABCGEOM_VISIBILITY_H

// Per-object visibility: the int8 scalar "visible" in an object's top
// compound. -1 defers to the nearest ancestor that says more, 0 hides, 1 shows.

#include <Alembic/AbcGeom/Foundation.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

enum ObjectVisibility
{
    kVisibilityDeferred = -1,
    kVisibilityHidden = 0,
    kVisibilityVisible = 1
};

static const char *const kVisibilityPropertyName = "visible";

typedef Abc::ICharProperty IVisibilityProperty;
typedef Abc::OCharProperty OVisibilityProperty;

// The object's "visible" property; invalid when it has none (or it is not an int8 scalar).
IVisibilityProperty GetVisibilityProperty(const IObject &iObject);

// The object's own value at the selector; deferred when it has no property,
// or the stored value is none of -1, 0, 1.
ObjectVisibility GetVisibility(const IObject &iObject,
                               const ISampleSelector &iSS = ISampleSelector());

// True when the nearest object, from this one up to the top object's
// children, that does not defer says hidden.
bool IsAncestorInvisible(const IObject &iObject, const ISampleSelector &iSS = ISampleSelector());

// Makes the "visible" property of an object, with the given time sampling.
OVisibilityProperty CreateVisibilityProperty(const OObject &iObject, uint32_t iTimeSamplingIndex);
OVisibilityProperty CreateVisibilityProperty(const OObject &iObject,
                                             AbcA::TimeSamplingPtr iTimeSampling);

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

#endif
