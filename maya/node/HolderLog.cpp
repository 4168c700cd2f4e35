#include "node/HolderLog.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MString.h>

#include <iostream>

void LogHolderError(const MObject& node, const std::string& operation, const std::string& detail)
{
    std::string name = "Vantrel";
    MStatus status;
    MFnDependencyNode fn(node, &status);
    if (status)
        name = fn.name().asChar();
    std::cerr << "[blvVantrel] " << name << ": " << operation << " failed: " << detail << std::endl;
}
