#include <Alembic/AbcGeom/IFaceSet.h>
#include <Alembic/AbcGeom/SchemaProperties.h>

#include <algorithm>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

void IFaceSetSchema::init(const Argument &iArg0, const Argument &iArg1)
{
    if (!IGeomBaseSchema<FaceSetSchemaInfo>::valid()) { return; }
    Arguments args(getErrorHandlerPolicy());
    iArg0.setInto(args);
    iArg1.setInto(args);
    ALEMBIC_ABC_SAFE_CALL_BEGIN("IFaceSetSchema::init()");
    const ICompoundProperty self(*this);
    m_facesProperty = OpenSchemaProperty<Abc::IInt32ArrayProperty>(self, ".faces", true,
                                                                   args.getErrorHandlerPolicy());
    m_exclusiveProperty = OpenSchemaProperty<Abc::IUInt32Property>(self, ".facesExclusive", false,
                                                                   args.getErrorHandlerPolicy());
    ALEMBIC_ABC_SAFE_CALL_END_RESET();
}

AbcA::TimeSamplingPtr IFaceSetSchema::getTimeSampling() const
{
    if (m_facesProperty) { return m_facesProperty.getTimeSampling(); }
    return AbcA::TimeSamplingPtr();
}

void IFaceSetSchema::get(Sample &oSample, const ISampleSelector &iSS) const
{
    oSample.reset();
    if (!valid()) { return; }
    ALEMBIC_ABCGEOM_CALL_BEGIN("IFaceSetSchema::get()");
    m_facesProperty.get(oSample.m_faces, iSS);
    if (m_selfBoundsProperty && m_selfBoundsProperty.getNumSamples() > 0) {
        m_selfBoundsProperty.get(oSample.m_selfBounds, iSS);
    }
    ALEMBIC_ABCGEOM_CALL_END();
}

FaceSetExclusivity IFaceSetSchema::getFaceExclusivity() const
{
    if (!m_exclusiveProperty || m_exclusiveProperty.getNumSamples() == 0) { return kFaceSetNonExclusive; }
    // Declared outside the guarded block so that an error the handler absorbs still returns a
    // defined answer.
    FaceSetExclusivity result = kFaceSetNonExclusive;
    ALEMBIC_ABCGEOM_CALL_BEGIN("IFaceSetSchema::getFaceExclusivity()");
    uint32_t value = 0;
    // The last sample decides: with three stored, index 2 is read. The test for zero samples above
    // keeps this subtraction from wrapping.
    m_exclusiveProperty.get(value, ISampleSelector(index_t(m_exclusiveProperty.getNumSamples() - 1)));
    // Only the exact value 1 means exclusive; a stored 2 reads as non-exclusive.
    result = value == kFaceSetExclusive ? kFaceSetExclusive : kFaceSetNonExclusive;
    ALEMBIC_ABCGEOM_CALL_END();
    return result;
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

void GetFaceSetNames(const IObject &iMesh, std::vector<std::string> &oNames)
{
    oNames.clear();
    if (!iMesh.valid()) { return; }
    IObject mesh = iMesh;
    for (size_t i = 0; i < mesh.getNumChildren(); ++i) {
        const AbcA::ObjectHeader &header = mesh.getChildHeader(i);
        if (IFaceSet::matches(header)) { oNames.push_back(header.getName()); }
    }
    // Face sets are known by name, and callers number them in this order:
    // by name, whatever order they were stored in.
    std::sort(oNames.begin(), oNames.end());
}

bool HasFaceSet(const IObject &iMesh, const std::string &iName)
{
    if (!iMesh.valid()) { return false; }
    IObject mesh = iMesh;
    const AbcA::ObjectHeader *header = mesh.getChildHeader(iName);
    // A child of that name but of another type gives false, and so does a name that is not found.
    return header != nullptr && IFaceSet::matches(*header);
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic
