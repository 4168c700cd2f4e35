#ifndef ALEMBIC_ABC_ARCHIVEINFO_H
#define ALEMBIC_ABC_ARCHIVEINFO_H

#include <Alembic/Abc/IArchive.h>
#include <Alembic/Abc/OArchive.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

// These strings end up in written files: changing one makes the matching value of existing
// archives read back as missing.
constexpr const char *kApplicationNameKey = "_ai_Application";
constexpr const char *kDateWrittenKey = "_ai_DateWritten";
constexpr const char *kUserDescriptionKey = "_ai_Description";
constexpr const char *kDCCFPSKey = "_ai_DCC_FPS";

// Creates an archive whose metadata names the application, the date and a description.
template <class ARCHIVE_CTOR>
OArchive CreateArchiveWithInfo(ARCHIVE_CTOR ctor, const std::string &fileName, const std::string &application,
                               const std::string &description, const AbcA::MetaData &md = AbcA::MetaData(),
                               ErrorHandler::Policy policy = ErrorHandler::kThrowPolicy);

// This overload also records a frame rate; the double in third place tells it apart from the one
// above.
template <class ARCHIVE_CTOR>
OArchive CreateArchiveWithInfo(ARCHIVE_CTOR ctor, const std::string &fileName, double fps,
                               const std::string &application, const std::string &description,
                               const AbcA::MetaData &md = AbcA::MetaData(),
                               ErrorHandler::Policy policy = ErrorHandler::kThrowPolicy);

// The archive-info metadata that CreateArchiveWithInfo writes.
AbcA::MetaData ArchiveInfoMetaData(const std::string &application, const std::string &description, double fps,
                                   const AbcA::MetaData &md);

// What the archive metadata says about its writer.
void GetArchiveInfo(IArchive &archive, std::string &application, std::string &alembicVersion,
                    Util::uint32_t &alembicApiVersion, std::string &dateWritten, std::string &description);
// dccFPS comes back as 0.0 if the archive stores no frame rate.
void GetArchiveInfo(IArchive &archive, std::string &application, std::string &alembicVersion,
                    Util::uint32_t &alembicApiVersion, std::string &dateWritten, std::string &description,
                    double &dccFPS);

// The earliest and latest sample time of the archive's animated time samplings.
void GetArchiveStartAndEndTime(IArchive &archive, double &start, double &end);

template <class ARCHIVE_CTOR>
OArchive CreateArchiveWithInfo(ARCHIVE_CTOR ctor, const std::string &fileName, const std::string &application,
                               const std::string &description, const AbcA::MetaData &md,
                               ErrorHandler::Policy policy)
{
    // The -1.0 fails the fps > 0.0 test, so no frame rate is added, though one already in md is
    // kept.
    return OArchive(ctor, fileName, ArchiveInfoMetaData(application, description, -1.0, md), policy);
}

template <class ARCHIVE_CTOR>
OArchive CreateArchiveWithInfo(ARCHIVE_CTOR ctor, const std::string &fileName, double fps,
                               const std::string &application, const std::string &description,
                               const AbcA::MetaData &md, ErrorHandler::Policy policy)
{
    // The rate is written just when it is above zero, so passing 0.0 here acts like the overload
    // without fps.
    return OArchive(ctor, fileName, ArchiveInfoMetaData(application, description, fps, md), policy);
}

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic

#endif
