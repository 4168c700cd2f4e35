#ifndef ALEMBIC_ABC_TYPEDMATCHING_H
#define ALEMBIC_ABC_TYPEDMATCHING_H

#include <Alembic/Abc/Foundation.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

// Whether a property header fits a typed property's traits: same kind and
// POD, same extent unless the expected interpretation is empty, and under
// strict matching the same interpretation.
template <class TRAITS>
inline bool TypedHeaderMatches(const AbcA::PropertyHeader &h, AbcA::PropertyType kind,
                               SchemaInterpMatching matching)
{
    if (h.getPropertyType() != kind) { return false; }
    if (h.getDataType().getPod() != TRAITS::pod_enum) { return false; }
    const std::string interp = TRAITS::interpretation();
    if (!interp.empty() && int(h.getDataType().getExtent()) != TRAITS::extent) { return false; }
    if (matching == kStrictMatching) { return h.getMetaData().get("interpretation") == interp; }
    return true;
}

template <class TRAITS>
inline bool TypedMetaDataMatches(const AbcA::MetaData &md, SchemaInterpMatching matching)
{
    if (matching == kStrictMatching) { return md.get("interpretation") == TRAITS::interpretation(); }
    return true;
}

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic

#endif
