#include <Alembic/AbcGeom/GeometryScope.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

GeometryScope GetGeometryScope(const AbcA::MetaData &iMetaData)
{
    const std::string val = iMetaData.get("geoScope");
    // A missing key reads back as an empty string, so it counts as constant just like "con".
    if (val.empty() || val == "con") { return kConstantScope; }
    if (val == "uni") { return kUniformScope; }
    if (val == "var") { return kVaryingScope; }
    if (val == "vtx") { return kVertexScope; }
    if (val == "fvr") { return kFacevaryingScope; }
    return kUnknownScope;
}

void SetGeometryScope(AbcA::MetaData &ioMetaData, GeometryScope iScope)
{
    switch (iScope) {
    case kConstantScope: ioMetaData.set("geoScope", "con"); break;
    case kUniformScope: ioMetaData.set("geoScope", "uni"); break;
    case kVaryingScope: ioMetaData.set("geoScope", "var"); break;
    case kVertexScope: ioMetaData.set("geoScope", "vtx"); break;
    case kFacevaryingScope: ioMetaData.set("geoScope", "fvr"); break;
    // The metadata is left untouched, so a code set earlier stays.
    default: break;
    }
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic
