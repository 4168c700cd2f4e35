#ifndef ALEMBIC_TESTS_SCHEMAS_SCHEMATESTSUPPORT_H
#define ALEMBIC_TESTS_SCHEMAS_SCHEMATESTSUPPORT_H

// Shared helpers of the schema tests: where the shared archives and the
// scratch folder are, and how to open an archive.

#include <Alembic/AbcCoreOgawa/All.h>
#include <Alembic/AbcGeom/All.h>
#include <Alembic/AbcMaterial/All.h>

#include <TestFolder.h>

#include <gtest/gtest.h>

#include <string>

namespace SchemaTests {

inline std::string SharedArchive(const std::string &iName)
{
    return std::string(PIPELINE_SHARED_DATA) + "/abc/" + iName;
}

// A fresh path in the running test's scratch folder.
inline std::string ScratchPath(const std::string &iName)
{
    return testfolder::TestFile("schemas", iName);
}

inline Alembic::Abc::IArchive OpenArchive(const std::string &iPath)
{
    return Alembic::Abc::IArchive(Alembic::AbcCoreOgawa::ReadArchive(), iPath);
}

// The object at a full path ("/a/b"), invalid when some part is missing.
inline Alembic::Abc::IObject FindObject(const Alembic::Abc::IArchive &iArchive, const std::string &iPath)
{
    Alembic::Abc::IObject current = iArchive.getTop();
    std::string::size_type start = 1;
    while (current.valid() && start < iPath.size()) {
        std::string::size_type slash = iPath.find('/', start);
        if (slash == std::string::npos) { slash = iPath.size(); }
        const std::string name = iPath.substr(start, slash - start);
        if (!current.getChildHeader(name)) { return Alembic::Abc::IObject(); }
        current = Alembic::Abc::IObject(current, name);
        start = slash + 1;
    }
    return current;
}

} // namespace SchemaTests

#endif
