#include "CommandLine.h"

#include <Alembic/Ogawa/FileKind.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace AlembicTools {

std::string WhyNotAFile(const std::string &path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
    {
        if (errno == ENOENT || errno == ENOTDIR) { return "no such file: " + path; }
        return "cannot read " + path + ": " + std::strerror(errno);
    }
    const char *kind = Alembic::Ogawa::NonRegularFileKind(st.st_mode);
    return kind ? path + " is " + kind : std::string();
}

bool ParseCount(const std::string &text, unsigned long long min, unsigned long long max,
                unsigned long long &value)
{
    if (text.empty() || text.size() > 20) { return false; }
    for (char c : text)
    {
        if (c < '0' || c > '9') { return false; }
    }
    errno = 0;
    const unsigned long long v = std::strtoull(text.c_str(), nullptr, 10);
    if (errno != 0 || v < min || v > max) { return false; }
    value = v;
    return true;
}

bool ParsePositive(const std::string &text, double max, double &value)
{
    if (text.empty() || text[0] == '-' || text[0] == '+' || text[0] == ' ') { return false; }
    char *end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(v) || v <= 0 || v > max) { return false; }
    value = v;
    return true;
}

} // namespace AlembicTools
