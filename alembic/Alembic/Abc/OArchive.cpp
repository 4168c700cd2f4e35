#include <Alembic/Abc/OArchive.h>
#include <Alembic/Abc/OObject.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

const std::string &OArchive::getName() const
{
    // Static because the function returns a reference, which must outlive the call.
    static const std::string empty;
    return m_archive ? m_archive->getName() : empty;
}

const AbcA::MetaData &OArchive::getMetaData() const
{
    static const AbcA::MetaData empty;
    return m_archive ? m_archive->getMetaData() : empty;
}

OObject OArchive::getTop() const
{
    // Passes this handle's policy on, so objects created below the top start from it too.
    return OObject(*this, kTop, getErrorHandlerPolicy());
}

uint32_t OArchive::addTimeSampling(const AbcA::TimeSampling &ts)
{
    ALEMBIC_ABC_SAFE_CALL_BEGIN("OArchive::addTimeSampling()");
    ABCA_ASSERT(m_archive, "Adding a time sampling to an invalid archive");
    return m_archive->addTimeSampling(ts);
    ALEMBIC_ABC_SAFE_CALL_END();
    // Reached after a failure under a policy that does not throw.
    return 0;
}

AbcA::TimeSamplingPtr OArchive::getTimeSampling(uint32_t index) const
{
    ALEMBIC_ABC_SAFE_CALL_BEGIN("OArchive::getTimeSampling()");
    if (m_archive) { return m_archive->getTimeSampling(index); }
    ALEMBIC_ABC_SAFE_CALL_END();
    return AbcA::TimeSamplingPtr();
}

uint32_t OArchive::getNumTimeSamplings() const
{
    return m_archive ? m_archive->getNumTimeSamplings() : 0;
}

index_t OArchive::getMaxNumSamplesForTimeSamplingIndex(uint32_t index) const
{
    // An empty handle gives -1, which keeps it distinct from a count of zero samples.
    return m_archive ? m_archive->getMaxNumSamplesForTimeSamplingIndex(index) : index_t(-1);
}

void OArchive::setCompressionHint(int32_t hint)
{
    if (m_archive) { m_archive->setCompressionHint(hint); }
}

int32_t OArchive::getCompressionHint() const
{
    return m_archive ? m_archive->getCompressionHint() : -1;
}

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic
