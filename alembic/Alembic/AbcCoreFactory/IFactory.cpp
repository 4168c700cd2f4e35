#include <Alembic/AbcCoreFactory/IFactory.h>
#include <Alembic/AbcCoreOgawa/ReadWrite.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Alembic {
namespace AbcCoreFactory {
inline namespace ALEMBIC_VERSION_NS {

namespace {

bool startsWithHDF5Signature(const std::string &fileName)
{
    static const unsigned char sig[8] = {0x89, 'H', 'D', 'F', '\r', '\n', 0x1a, '\n'};
    // Not blocking, and regular files only: a FIFO at the path is not waited on.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) { return false; }
    struct stat st;
    unsigned char buf[8] = {0};
    const bool got = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::pread(fd, buf, 8, 0) == 8;
    ::close(fd);
    return got && std::memcmp(buf, sig, 8) == 0;
}

} // namespace

Abc::IArchive IFactory::getArchive(const std::string &fileName)
{
    CoreType type;
    return getArchive(fileName, type);
}

Abc::IArchive IFactory::getArchive(const std::string &fileName, CoreType &type)
{
    m_lastError.clear();
    try
    {
        AbcCoreOgawa::ReadArchive reader(m_numStreams, m_strategy == kMemoryMappedFiles);
        AbcA::ArchiveReaderPtr ptr = reader(fileName);
        type = kOgawa;
        return Abc::IArchive(ptr, Abc::kWrapExisting, m_policy);
    }
    catch (std::exception &e)
    {
        m_lastError = e.what();
    }
    catch (...)
    {
        m_lastError = "unknown error";
    }
    if (startsWithHDF5Signature(fileName))
    {
        type = kHDF5;
        // Replaces the Ogawa reader's message, which stays in place for kUnknown.
        m_lastError = "HDF5 Alembic archives are not supported: " + fileName;
    }
    else
    {
        type = kUnknown;
    }
    return Abc::IArchive();
}

Abc::IArchive IFactory::getArchive(const std::vector<std::string> &fileNames, CoreType &type)
{
    // An empty list thus reports kUnknown. When no file opens, the type is that of the last one
    // tried.
    type = kUnknown;
    for (const std::string &f : fileNames)
    {
        Abc::IArchive a = getArchive(f, type);
        if (a.valid()) { return a; }
    }
    return Abc::IArchive();
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreFactory
} // namespace Alembic
