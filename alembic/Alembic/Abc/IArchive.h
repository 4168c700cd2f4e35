#ifndef ALEMBIC_ABC_IARCHIVE_H
#define ALEMBIC_ABC_IARCHIVE_H

#include <Alembic/Abc/Argument.h>
#include <Alembic/Abc/Base.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

// A forward declaration is enough to declare getTop(); code that calls it needs the full type from
// IObject.h.
class IObject;

// An archive opened for reading.
class IArchive : public Base
{
public:
    typedef IArchive this_type;

    IArchive() {}

    // Opens a file with a core reader, e.g. AbcCoreOgawa::ReadArchive().
    template <class ARCHIVE_CTOR>
    IArchive(ARCHIVE_CTOR ctor, const std::string &fileName,
             ErrorHandler::Policy policy = ErrorHandler::kThrowPolicy)
        : Base(policy)
    {
        ALEMBIC_ABC_SAFE_CALL_BEGIN("IArchive::IArchive()");
        // Under a noop policy a failed open leaves the pointer null and the error logged, so
        // callers must test valid() instead of expecting an exception.
        m_archive = ctor(fileName);
        ALEMBIC_ABC_SAFE_CALL_END_RESET();
    }

    IArchive(AbcA::ArchiveReaderPtr ptr, WrapExistingFlag = kWrapExisting,
             ErrorHandler::Policy policy = ErrorHandler::kThrowPolicy)
        : Base(policy), m_archive(ptr) {}

    const std::string &getName() const;
    const AbcA::MetaData &getMetaData() const;
    IObject getTop() const;

    uint32_t getNumTimeSamplings() const;
    AbcA::TimeSamplingPtr getTimeSampling(uint32_t index) const;
    index_t getMaxNumSamplesForTimeSamplingIndex(uint32_t index) const;
    int32_t getArchiveVersion() const;

    AbcA::ArchiveReaderPtr getPtr() const { return m_archive; }

    void reset()
    {
        m_archive.reset();
        Base::reset();
    }
    bool valid() const { return Base::getErrorHandler().valid() && m_archive != nullptr; }
    explicit operator bool() const { return valid(); }

private:
    AbcA::ArchiveReaderPtr m_archive;
};

inline AbcA::ArchiveReaderPtr GetArchiveReaderPtr(const IArchive &a) { return a.getPtr(); }

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic

#endif
