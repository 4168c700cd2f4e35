#include "InputCheck.h"

#include <boost/filesystem.hpp>

bool InputExists(const std::string& inputPath)
{
    boost::system::error_code ec;
    const boost::filesystem::file_status status = boost::filesystem::status(inputPath, ec);
    return status.type() != boost::filesystem::file_not_found &&
           status.type() != boost::filesystem::status_error;
}
