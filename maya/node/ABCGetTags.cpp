#include "node/ABCGetTags.h"

#include "node/FilePaths.h"
#include "node/TagIndex.h"

#include <JsonUtils.h>

#include <Alembic/AbcCoreFactory/All.h>

#include <exception>
#include <iostream>

void* ABCGetTags::creator()
{
    return new ABCGetTags;
}

namespace
{

MStatus ReadFailure(MPxCommand& command)
{
    std::cout << "error reading archive" << std::endl;
    command.displayError("Unable to read file");
    return MS::kFailure;
}

} // namespace

MStatus ABCGetTags::doIt(const MArgList& args)
{
    for (unsigned int i = 0; i < args.length() && i < 2; ++i)
    {
        MStatus status;
        const MString argument = args.asString(i, &status);
        if (!status)
            continue;
        if (i == 0)
            filePath = ResolveMayaFilePath(argument).c_str();
        else
            objectPath = argument;
    }
    try
    {
        Alembic::AbcCoreFactory::IFactory factory;
        factory.setPolicy(Alembic::Abc::ErrorHandler::kQuietNoopPolicy);
        Alembic::Abc::IArchive archive;
        if (filePath.length() > 0)
            archive = factory.getArchive(filePath.asChar());
        if (!archive.valid())
            return ReadFailure(*this);
        Alembic::Abc::IObject start = archive.getTop();
        if (objectPath.length() > 0 && !FindObjectByPath(start, objectPath.asChar()))
            return MS::kFailure;
        Json::Value index;
        BuildTagIndex(start, index);
        setResult(MString(JsonFastText(index).c_str()));
        return MS::kSuccess;
    }
    catch (const std::exception&)
    {
        return ReadFailure(*this);
    }
    catch (...)
    {
        return ReadFailure(*this);
    }
}
