#include "OutputPath.h"

#include <boost/filesystem.hpp>

std::string DeriveOutputPath(const std::string& inputPath)
{
    // Only the file name is looked at: a ".ass" in a folder name ("proj.ass/")
    // would send the archive into another folder, over whatever lies there.
    std::string output = inputPath;
    const std::string::size_type slash = output.rfind('/');
    const std::string::size_type nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::string::size_type pos = output.rfind(".ass");
    if (pos != std::string::npos && pos >= nameStart)
        output.replace(pos, 4, ".abc");
    return output;
}

bool IsSameFile(const std::string& inputPath, const std::string& outputPath)
{
    if (inputPath == outputPath)
        return true;
    namespace fs = boost::filesystem;
    boost::system::error_code ec;
    const bool same = fs::equivalent(inputPath, outputPath, ec);
    if (!ec && same)
        return true;
    // Files that do not exist yet: compare the names with "." and ".."
    // resolved and the existing part of each path followed.
    boost::system::error_code ecIn, ecOut;
    const fs::path in = fs::weakly_canonical(fs::absolute(inputPath), ecIn);
    const fs::path out = fs::weakly_canonical(fs::absolute(outputPath), ecOut);
    return !ecIn && !ecOut && in == out;
}
