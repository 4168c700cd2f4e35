#include <Alembic/AbcMaterial/MaterialAssignment.h>

namespace Alembic {
namespace AbcMaterial {
inline namespace ALEMBIC_VERSION_NS {

const char *MaterialAssignmentPropertyName() { return ".material.assign"; }

// iValue is stored as given, in one sample; nothing here checks that it names an existing
// material.
void addMaterialAssignment(Abc::OObject iObject, const std::string &iValue, const std::string &iPropName)
{
    Abc::OStringProperty prop(iObject.getProperties(), iPropName);
    prop.set(iValue);
}

bool getMaterialAssignmentPath(Abc::IObject iObject, std::string &oResult, const std::string &iPropName)
{
    if (!iObject.valid()) { return false; }
    try {
        Abc::ICompoundProperty props = iObject.getProperties();
        const AbcA::PropertyHeader *h = props.valid() ? props.getPropertyHeader(iPropName) : nullptr;
        // Only a scalar of exactly one string fits the single std::string that get() fills below.
        if (!h || !h->isScalar() || h->getDataType().getPod() != Util::kStringPOD ||
            h->getDataType().getExtent() != 1) {
            return false;
        }
        Abc::IStringProperty prop(props, iPropName);
        if (prop.getNumSamples() == 0) { return false; }
        prop.get(oResult, Abc::ISampleSelector(Abc::index_t(0)));
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

OMaterialSchema addMaterial(Abc::OObject iObject, const std::string &iPropName)
{
    return addMaterial(iObject.getProperties(), iPropName);
}

OMaterialSchema addMaterial(Abc::OCompoundProperty iProp, const std::string &iPropName)
{
    return OMaterialSchema(iProp.getPtr(), iPropName, iProp.getErrorHandlerPolicy());
}

bool hasMaterial(Abc::IObject iObject, IMaterialSchema &oResult, const std::string &iPropName)
{
    if (!iObject.valid()) { return false; }
    // A material object's own schema compound is what it is, not what it has.
    if (iPropName == MaterialSchemaInfo::defaultName() && IMaterial::matches(iObject.getHeader())) { return false; }
    return hasMaterial(iObject.getProperties(), oResult, iPropName);
}

bool hasMaterial(Abc::ICompoundProperty iCompound, IMaterialSchema &oResult, const std::string &iPropName)
{
    if (!iCompound.valid()) { return false; }
    const AbcA::PropertyHeader *h = iCompound.getPropertyHeader(iPropName);
    if (!h || !IMaterialSchema::matches(*h)) { return false; }
    try {
        // Under the quiet policy a failed open leaves the schema invalid instead of throwing, so
        // valid() is tested in addition to the catch. oResult is assigned only after that.
        IMaterialSchema schema(iCompound, iPropName, Abc::ErrorHandler::kQuietNoopPolicy);
        if (!schema.valid()) { return false; }
        oResult = schema;
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcMaterial
} // namespace Alembic
