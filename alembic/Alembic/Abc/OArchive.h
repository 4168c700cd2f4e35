#ifndef ALEMBIC_ABC_OARCHIVE_H
#define ALEMBIC_ABC_OARCHIVE_H

#include <Alembic/Abc/Argument.h>
#include <Alembic/Abc/Base.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

class OObject;

// An archive being written. The file is completed when the last handle to
// the archive and everything in it is released.
class OArchive : public Base
{
public:
    typedef OArchive this_type;

    OArchive() {}

    // Creates a file with a core writer, e.g. AbcCoreOgawa::WriteArchive().
    // Arguments: the archive metadata and the error policy.
    template <class ARCHIVE_CTOR>
    OArchive(ARCHIVE_CTOR ctor, const std::string &fileName, const Argument &arg0 = Argument(),
             const Argument &arg1 = Argument())
    {
        Arguments args;
        arg0.setInto(args);
        arg1.setInto(args);
        getErrorHandler().setPolicy(args.getErrorHandlerPolicy());
        ALEMBIC_ABC_SAFE_CALL_BEGIN("OArchive::OArchive()");
        m_archive = ctor(fileName, args.getMetaData());
        ALEMBIC_ABC_SAFE_CALL_END_RESET();
    }

    OArchive(AbcA::ArchiveWriterPtr ptr, WrapExistingFlag = kWrapExisting,
             ErrorHandler::Policy policy = ErrorHandler::kThrowPolicy)
        : Base(policy), m_archive(ptr) {}

    const std::string &getName() const;
    const AbcA::MetaData &getMetaData() const;
    OObject getTop() const;

    // Returns the index of an equal sampling when there is one.
    uint32_t addTimeSampling(const AbcA::TimeSampling &ts);
    AbcA::TimeSamplingPtr getTimeSampling(uint32_t index) const;
    uint32_t getNumTimeSamplings() const;
    index_t getMaxNumSamplesForTimeSamplingIndex(uint32_t index) const;

    void setCompressionHint(int32_t hint);
    int32_t getCompressionHint() const;

    AbcA::ArchiveWriterPtr getPtr() const { return m_archive; }

    void reset()
    {
        m_archive.reset();
        Base::reset();
    }
    bool valid() const { return Base::getErrorHandler().valid() && m_archive != nullptr; }
    explicit operator bool() const { return valid(); }

private:
    AbcA::ArchiveWriterPtr m_archive;
};

inline AbcA::ArchiveWriterPtr GetArchiveWriterPtr(const OArchive &a) { return a.getPtr(); }

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic

#endif
