#ifndef ALEMBIC_ABCGEOM_SCHEMAPROPERTIES_H
#define ALEMBIC_ABCGEOM_SCHEMAPROPERTIES_H

// How the schema readers open their own properties: by name, requiring the
// documented POD, extent and kind (but not the interpretation), so a
// property of the wrong type is reported instead of misread.

#include <Alembic/AbcGeom/Foundation.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

// The header has exactly the POD, extent and kind of the typed property.
// (Typed matching skips the extent for types without an interpretation; a
// scalar read into one value must not be wider than that value.)
template <class PROP>
bool HasExactType(const AbcA::PropertyHeader &iHeader)
{
    return PROP::matches(iHeader, kNoMatching) &&
           int(iHeader.getDataType().getExtent()) == PROP::traits_type::extent;
}

// The property, or an invalid one when the schema has none; throws when a
// required one is missing or one of that name has another type.
template <class PROP>
PROP OpenSchemaProperty(const ICompoundProperty &iSchema, const std::string &iName, bool iRequired,
                        ErrorHandler::Policy iPolicy)
{
    const AbcA::PropertyHeader *header = iSchema.getPropertyHeader(iName);
    if (!header) {
        ABCA_ASSERT(!iRequired, "Schema " << iSchema.getMetaData().get("schema") << " has no property "
                                          << iName);
        return PROP();
    }
    ABCA_ASSERT(HasExactType<PROP>(*header),
                "Property " << iName << " of schema " << iSchema.getMetaData().get("schema")
                            << " has an unexpected type (" << Util::PODName(header->getDataType().getPod())
                            << "[" << int(header->getDataType().getExtent()) << "])");
    return PROP(iSchema, iName, iPolicy);
}

// The geometry parameter, or an invalid one when absent or of another type.
template <class PARAM>
PARAM OpenSchemaGeomParam(const ICompoundProperty &iSchema, const std::string &iName,
                          ErrorHandler::Policy iPolicy)
{
    const AbcA::PropertyHeader *header = iSchema.getPropertyHeader(iName);
    if (!header || !PARAM::matches(*header, kNoMatching)) { return PARAM(); }
    return PARAM(iSchema, iName, iPolicy);
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

#endif
