#include <Alembic/Abc/IArchive.h>
#include <Alembic/Abc/IObject.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

const std::string &IArchive::getName() const
{
    // Static, so the returned reference stays valid after the call.
    static const std::string empty;
    return m_archive ? m_archive->getName() : empty;
}

const AbcA::MetaData &IArchive::getMetaData() const
{
    static const AbcA::MetaData empty;
    return m_archive ? m_archive->getMetaData() : empty;
}

IObject IArchive::getTop() const
{
    return IObject(*this, kTop, getErrorHandlerPolicy());
}

uint32_t IArchive::getNumTimeSamplings() const
{
    return m_archive ? m_archive->getNumTimeSamplings() : 0;
}

AbcA::TimeSamplingPtr IArchive::getTimeSampling(uint32_t index) const
{
    ALEMBIC_ABC_SAFE_CALL_BEGIN("IArchive::getTimeSampling()");
    if (m_archive) { return m_archive->getTimeSampling(index); }
    ALEMBIC_ABC_SAFE_CALL_END();
    // Reached with no archive, or after an error that the policy did not rethrow.
    return AbcA::TimeSamplingPtr();
}

index_t IArchive::getMaxNumSamplesForTimeSamplingIndex(uint32_t index) const
{
    return m_archive ? m_archive->getMaxNumSamplesForTimeSamplingIndex(index) : index_t(-1);
}

int32_t IArchive::getArchiveVersion() const
{
    return m_archive ? m_archive->getArchiveVersion() : -1;
}

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic
