#include <Alembic/AbcGeom/IPolyMesh.h>
#include <Alembic/AbcGeom/SchemaProperties.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

void IPolyMeshSchema::init(const Argument &iArg0, const Argument &iArg1)
{
    // Only the base check fits here: this class's valid() also needs the three properties opened
    // below, so it would be false at this point.
    if (!IGeomBaseSchema<PolyMeshSchemaInfo>::valid()) { return; }
    // The policy starts as the schema's own. Either argument can replace it, and iArg1 wins over
    // iArg0 because it is applied last.
    Arguments args(getErrorHandlerPolicy());
    iArg0.setInto(args);
    iArg1.setInto(args);
    const ErrorHandler::Policy policy = args.getErrorHandlerPolicy();
    ALEMBIC_ABC_SAFE_CALL_BEGIN("IPolyMeshSchema::init()");
    const ICompoundProperty self(*this);
    m_positionsProperty = OpenSchemaProperty<Abc::IP3fArrayProperty>(self, "P", true, policy);
    m_indicesProperty = OpenSchemaProperty<Abc::IInt32ArrayProperty>(self, ".faceIndices", true, policy);
    m_countsProperty = OpenSchemaProperty<Abc::IInt32ArrayProperty>(self, ".faceCounts", true, policy);
    m_velocitiesProperty = OpenSchemaProperty<Abc::IV3fArrayProperty>(self, ".velocities", false, policy);
    m_uvsParam = OpenSchemaGeomParam<IV2fGeomParam>(self, "uv", policy);
    m_normalsParam = OpenSchemaGeomParam<IN3fGeomParam>(self, "N", policy);
    // A failure above resets the whole schema, so it never stays half open.
    ALEMBIC_ABC_SAFE_CALL_END_RESET();
}

size_t IPolyMeshSchema::getNumSamples() const
{
    if (!valid()) { return 0; }
    return std::max(m_positionsProperty.getNumSamples(),
                    std::max(m_indicesProperty.getNumSamples(), m_countsProperty.getNumSamples()));
}

AbcA::TimeSamplingPtr IPolyMeshSchema::getTimeSampling() const
{
    if (m_positionsProperty) { return m_positionsProperty.getTimeSampling(); }
    return AbcA::TimeSamplingPtr();
}

// Faces are judged before points. One sample of indices and counts with 24 differing position
// samples is homogenous; once indices or counts vary, the answer is heterogenous whatever the
// positions do.
MeshTopologyVariance IPolyMeshSchema::getTopologyVariance() const
{
    if (!valid()) { return kConstantTopology; }
    if (m_indicesProperty.isConstant() && m_countsProperty.isConstant()) {
        return m_positionsProperty.isConstant() ? kConstantTopology : kHomogenousTopology;
    }
    return kHeterogenousTopology;
}

void IPolyMeshSchema::get(Sample &oSample, const ISampleSelector &iSS) const
{
    oSample.reset();
    if (!valid()) { return; }
    ALEMBIC_ABCGEOM_CALL_BEGIN("IPolyMeshSchema::get()");
    m_positionsProperty.get(oSample.m_positions, iSS);
    m_indicesProperty.get(oSample.m_indices, iSS);
    m_countsProperty.get(oSample.m_counts, iSS);
    if (m_selfBoundsProperty && m_selfBoundsProperty.getNumSamples() > 0) {
        m_selfBoundsProperty.get(oSample.m_selfBounds, iSS);
    }
    if (m_velocitiesProperty && m_velocitiesProperty.getNumSamples() > 0) {
        m_velocitiesProperty.get(oSample.m_velocities, iSS);
    }
    ALEMBIC_ABCGEOM_CALL_END();
}

void IPolyMeshSchema::getFaceSetNames(std::vector<std::string> &oFaceSetNames) const
{
    oFaceSetNames.clear();
    if (!valid()) { return; }
    ALEMBIC_ABCGEOM_CALL_BEGIN("IPolyMeshSchema::getFaceSetNames()");
    GetFaceSetNames(getObject(), oFaceSetNames);
    ALEMBIC_ABCGEOM_CALL_END();
}

bool IPolyMeshSchema::hasFaceSet(const std::string &iFaceSetName) const
{
    if (!valid()) { return false; }
    // Declared ahead of the guarded call because it is returned after it; it stays false unless
    // the lookup completes.
    bool found = false;
    ALEMBIC_ABCGEOM_CALL_BEGIN("IPolyMeshSchema::hasFaceSet()");
    found = HasFaceSet(getObject(), iFaceSetName);
    ALEMBIC_ABCGEOM_CALL_END();
    return found;
}

IFaceSet IPolyMeshSchema::getFaceSet(const std::string &iFaceSetName) const
{
    // A missing name is the caller's mistake, not damage: the schema stays usable.
    if (!hasFaceSet(iFaceSetName)) {
        // An invalid schema also ends up here, since hasFaceSet() returns false for it. Under the
        // other policies the caller gets an empty IFaceSet and must test it.
        if (getErrorHandlerPolicy() == ErrorHandler::kThrowPolicy) {
            ABCA_THROW("The mesh has no face set named " << iFaceSetName);
        }
        return IFaceSet();
    }
    IFaceSet result;
    ALEMBIC_ABCGEOM_CALL_BEGIN("IPolyMeshSchema::getFaceSet()");
    result = IFaceSet(getObject(), iFaceSetName, getErrorHandlerPolicy());
    ALEMBIC_ABCGEOM_CALL_END();
    return result;
}

void IPolyMeshSchema::reset()
{
    m_positionsProperty.reset();
    m_velocitiesProperty.reset();
    m_indicesProperty.reset();
    m_countsProperty.reset();
    m_uvsParam.reset();
    m_normalsParam.reset();
    IGeomBaseSchema<PolyMeshSchemaInfo>::reset();
}

bool IPolyMeshSchema::valid() const
{
    return IGeomBaseSchema<PolyMeshSchemaInfo>::valid() && m_positionsProperty.valid() &&
           m_indicesProperty.valid() && m_countsProperty.valid();
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic
