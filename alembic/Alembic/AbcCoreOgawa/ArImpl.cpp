#include <Alembic/AbcCoreOgawa/ArImpl.h>
#include <Alembic/AbcCoreOgawa/OrData.h>
#include <Alembic/AbcCoreOgawa/OrImpl.h>
#include <Alembic/AbcCoreOgawa/ReadUtil.h>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

shared_ptr<ArImpl> ArImpl::open(const std::string &fileName, size_t numStreams, bool useMMap)
{
    shared_ptr<ArImpl> a(new ArImpl(fileName, numStreams, useMMap));
    // If this throws, the shared pointer frees the half-built archive.
    a->init();
    return a;
}

ArImpl::ArImpl(const std::string &fileName, size_t numStreams, bool useMMap)
    : m_fileName(fileName), m_ogawa(fileName, numStreams, useMMap)
{
}

ArImpl::~ArImpl() {}

void ArImpl::init()
{
    Ogawa::IGroupPtr root = m_ogawa.getGroup();
    if (root->getNumChildren() < kRootNumChildren || !root->isChildData(kRootArchiveVersion) ||
        !root->isChildData(kRootLibraryVersion) || !root->isChildGroup(kRootTopObject) ||
        !root->isChildData(kRootMetaData) || !root->isChildData(kRootTimeSamplings) ||
        !root->isChildData(kRootIndexedMetaData))
    {
        ABCA_THROW("Invalid Alembic file.");
    }

    Ogawa::IDataPtr version = root->getData(kRootArchiveVersion);
    if (version->getSize() == 4) { version->read(4, &m_archiveVersion); }
    if (m_archiveVersion != ARCHIVE_VERSION) { ABCA_THROW("Unsupported file version detected: " << m_archiveVersion); }

    Ogawa::IDataPtr lib = root->getData(kRootLibraryVersion);
    if (lib->getSize() == 4) { lib->read(4, &m_libraryVersion); }
    if (m_libraryVersion < 9999) { ABCA_THROW("Unsupported Alembic library version: " << m_libraryVersion); }

    ReadTimeSamplings(root->getData(kRootTimeSamplings), m_timeSamplings, m_maxSamples);
    ReadIndexedMetaData(root->getData(kRootIndexedMetaData), m_indexedMetaData);
    m_metaData.deserialize(ReadAll(*root->getData(kRootMetaData)));

    Ogawa::IGroupPtr top = root->getGroup(kRootTopObject, root);
    if (!top) { ABCA_THROW("Invalid Alembic file: no top object."); }
    m_topHeader = std::make_shared<AbcA::ObjectHeader>("ABC", "/", m_metaData);
    claimGroup(top->getPos(), root->getPos(), kRootTopObject);
    m_topData = std::make_shared<OrData>(top, m_topHeader, *this);
    m_topData->parseAll();
}

AbcA::ObjectReaderPtr ArImpl::getTop()
{
    // Each call makes a new reader over the same parsed data. The archive must be owned by a
    // shared pointer, which open sees to.
    return std::make_shared<OrImpl>(shared_from_this(), AbcA::ObjectReaderPtr(), m_topData, m_topHeader);
}

AbcA::TimeSamplingPtr ArImpl::getTimeSampling(uint32_t index)
{
    ABCA_ASSERT(index < m_timeSamplings.size(), "Invalid index provided to getTimeSampling: " << index);
    return m_timeSamplings[index];
}

index_t ArImpl::getMaxNumSamplesForTimeSamplingIndex(uint32_t index)
{
    // Unlike getTimeSampling, an unknown index gives -1 here instead of an exception.
    return index < m_maxSamples.size() ? m_maxSamples[index] : index_t(-1);
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic
