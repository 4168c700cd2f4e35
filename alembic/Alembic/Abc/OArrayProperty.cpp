#include <Alembic/Abc/OArrayProperty.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

OArrayProperty::OArrayProperty(const OCompoundProperty &parent, const std::string &name,
                                 const AbcA::DataType &dataType, const Argument &arg0, const Argument &arg1,
                                 const Argument &arg2)
{
    Arguments args(parent.getErrorHandlerPolicy());
    arg0.setInto(args); arg1.setInto(args); arg2.setInto(args);
    init(parent.getPtr(), name, dataType, args, std::string());
}

OArrayProperty::OArrayProperty(AbcA::ArrayPropertyWriterPtr ptr, WrapExistingFlag, const Argument &arg0)
    : OBasePropertyT<AbcA::ArrayPropertyWriterPtr>(ptr, GetErrorHandlerPolicyFromArgs(arg0))
{
}

void OArrayProperty::init(AbcA::CompoundPropertyWriterPtr parent, const std::string &name,
                           const AbcA::DataType &dataType, const Arguments &args, const std::string &interpretation)
{
    getErrorHandler().setPolicy(args.getErrorHandlerPolicy());
    ALEMBIC_ABC_SAFE_CALL_BEGIN("OArrayProperty::init()");
    ABCA_ASSERT(parent, "Invalid parent compound for \"" << name << "\"");
    AbcA::MetaData md = args.getMetaData();
    if (!interpretation.empty()) { md.set("interpretation", interpretation); }
    uint32_t tsIndex = args.getTimeSamplingIndex();
    if (args.getTimeSampling())
    {
        tsIndex = parent->getObject()->getArchive()->addTimeSampling(*args.getTimeSampling());
    }
    m_property = parent->createArrayProperty(name, md, dataType, tsIndex);
    ALEMBIC_ABC_SAFE_CALL_END_RESET();
}

size_t OArrayProperty::getNumSamples() const
{
    return m_property ? m_property->getNumSamples() : 0;
}

void OArrayProperty::set(const AbcA::ArraySample &sample)
{
    ALEMBIC_ABC_SAFE_CALL_BEGIN("OArrayProperty::set()");
    ABCA_ASSERT(m_property, "Setting a sample of an invalid property");
    m_property->setSample(sample);
    ALEMBIC_ABC_SAFE_CALL_END();
}

void OArrayProperty::setFromPrevious()
{
    ALEMBIC_ABC_SAFE_CALL_BEGIN("OArrayProperty::setFromPrevious()");
    ABCA_ASSERT(m_property, "Setting a sample of an invalid property");
    m_property->setFromPreviousSample();
    ALEMBIC_ABC_SAFE_CALL_END();
}

void OArrayProperty::setTimeSampling(uint32_t index)
{
    ALEMBIC_ABC_SAFE_CALL_BEGIN("OArrayProperty::setTimeSampling()");
    ABCA_ASSERT(m_property, "Setting the time sampling of an invalid property");
    m_property->setTimeSamplingIndex(index);
    ALEMBIC_ABC_SAFE_CALL_END();
}

void OArrayProperty::setTimeSampling(AbcA::TimeSamplingPtr ts)
{
    ALEMBIC_ABC_SAFE_CALL_BEGIN("OArrayProperty::setTimeSampling(ptr)");
    ABCA_ASSERT(m_property && ts, "Setting the time sampling of an invalid property");
    m_property->setTimeSamplingIndex(m_property->getObject()->getArchive()->addTimeSampling(*ts));
    ALEMBIC_ABC_SAFE_CALL_END();
}

OCompoundProperty OArrayProperty::getParent() const
{
    if (!m_property) { return OCompoundProperty(); }
    return OCompoundProperty(m_property->getParent(), kWrapExisting, getErrorHandlerPolicy());
}

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic
