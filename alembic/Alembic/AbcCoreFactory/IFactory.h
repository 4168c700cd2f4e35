#ifndef ALEMBIC_ABCCOREFACTORY_IFACTORY_H
#define ALEMBIC_ABCCOREFACTORY_IFACTORY_H

#include <Alembic/Abc/IArchive.h>

namespace Alembic {
namespace AbcCoreFactory {
inline namespace ALEMBIC_VERSION_NS {

namespace Abc = ::Alembic::Abc;
namespace AbcA = ::Alembic::AbcCoreAbstract;

// Opens an archive of whatever kind a file holds. Only Ogawa archives are
// readable; for anything else, HDF5 archives included, the archive returned
// is invalid and the type tells what was found.
class IFactory
{
public:
    enum CoreType
    {
        kHDF5,
        kOgawa,
        kLayer,
        kUnknown
    };

    enum OgawaReadStrategy
    {
        kFileStreams,
        kMemoryMappedFiles
    };

    IFactory() {}

    Abc::IArchive getArchive(const std::string &fileName);
    Abc::IArchive getArchive(const std::string &fileName, CoreType &type);
    // Several files as one view is not supported: only the first readable
    // archive of the list is returned.
    Abc::IArchive getArchive(const std::vector<std::string> &fileNames, CoreType &type);

    // The policy of the archives returned (errors while opening are never thrown).
    void setPolicy(Abc::ErrorHandler::Policy policy) { m_policy = policy; }
    Abc::ErrorHandler::Policy getPolicy() const { return m_policy; }

    void setOgawaNumStreams(size_t numStreams) { m_numStreams = numStreams ? numStreams : 1; }
    size_t getOgawaNumStreams() const { return m_numStreams; }

    void setOgawaReadStrategy(OgawaReadStrategy strategy) { m_strategy = strategy; }
    OgawaReadStrategy getOgawaReadStrategy() const { return m_strategy; }

    // Why the last getArchive returned an invalid archive (empty after success).
    const std::string &getLastError() const { return m_lastError; }

private:
    Abc::ErrorHandler::Policy m_policy = Abc::ErrorHandler::kThrowPolicy;
    size_t m_numStreams = 1;
    OgawaReadStrategy m_strategy = kMemoryMappedFiles;
    std::string m_lastError;
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreFactory
} // namespace Alembic

#endif
