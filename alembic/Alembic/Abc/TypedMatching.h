#ifndef ALEMBIC_ABC_TYPEDMATCHING_H
#define ALEMBIC_ABC_TYPEDMATCHING_H

#include <Alembic/Abc/Foundation.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

// The metadata keys matched below, made once.
inline const std::string &InterpretationKey()
{
    static const std::string key = "interpretation";
    return key;
}
inline const std::string &SchemaKey()
{
    static const std::string key = "schema";
    return key;
}
inline const std::string &SchemaObjTitleKey()
{
    static const std::string key = "schemaObjTitle";
    return key;
}

// Whether a property header fits a typed property's traits: same kind and
// POD, same extent unless the expected interpretation is empty, and under
// strict matching the same interpretation.
template <class TRAITS>
inline bool TypedHeaderMatches(const AbcA::PropertyHeader &h, AbcA::PropertyType kind,
                               SchemaInterpMatching matching)
{
    if (h.getPropertyType() != kind) { return false; }
    if (h.getDataType().getPod() != TRAITS::pod_enum) { return false; }
    const char *interp = TRAITS::interpretation();
    if (*interp && int(h.getDataType().getExtent()) != TRAITS::extent) { return false; }
    if (matching == kStrictMatching) { return h.getMetaData().valueOf(InterpretationKey()) == interp; }
    return true;
}

template <class TRAITS>
inline bool TypedMetaDataMatches(const AbcA::MetaData &md, SchemaInterpMatching matching)
{
    if (matching == kStrictMatching) { return md.valueOf(InterpretationKey()) == TRAITS::interpretation(); }
    return true;
}

// Whether metadata names a schema of the given title: under title matching
// (and strict matching, for a schema's compound) "schema" is the title; no
// title, or no matching, matches everything.
inline bool SchemaMetaDataMatches(const AbcA::MetaData &md, const char *title, SchemaInterpMatching matching)
{
    if (!title || !*title || matching == kNoMatching) { return true; }
    return md.valueOf(SchemaKey()) == title;
}

// The same for an object: strictly, "schemaObjTitle" (or an old-style
// "schema") is "<title>:<compound>", given as objTitle.
inline bool SchemaObjectMetaDataMatches(const AbcA::MetaData &md, const char *title, const std::string &objTitle,
                                        SchemaInterpMatching matching)
{
    if (!title || !*title || matching == kNoMatching) { return true; }
    if (matching == kStrictMatching)
    {
        return md.valueOf(SchemaObjTitleKey()) == objTitle || md.valueOf(SchemaKey()) == objTitle;
    }
    return md.valueOf(SchemaKey()) == title;
}

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic

#endif
