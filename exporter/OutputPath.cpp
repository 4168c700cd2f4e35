#include "OutputPath.h"

#include <boost/filesystem.hpp>

std::string DeriveOutputPath(const std::string& inputPath)
{
    std::string output = inputPath;
    const std::string::size_type pos = output.rfind(".ass");
    if (pos != std::string::npos)
        output.replace(pos, 4, ".abc");
    return output;
}

bool IsSameFile(const std::string& inputPath, const std::string& outputPath)
{
    if (inputPath == outputPath)
        return true;
    boost::system::error_code ec;
    const bool same = boost::filesystem::equivalent(inputPath, outputPath, ec);
    return !ec && same;
}
