#pragma once
// What the fuzz targets share: the input as a file, since the code under
// test opens archives by path, and plug-ins kept loaded for the whole run.

#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzzinput
{

// The input in a file made with mkstemp under $TMPDIR (or /tmp), which
// scripts/fuzz.sh points at a folder of the run's own; removed when the
// object goes.
class InputFile
{
public:
    // prefix names the target, for a file left behind by a crash.
    InputFile(const std::string& prefix, const uint8_t* data, size_t size)
    {
        const char* tmp = std::getenv("TMPDIR");
        m_path = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + prefix + "-XXXXXX";
        const int fd = ::mkstemp(&m_path[0]);
        if (fd < 0)
        {
            m_path.clear();
            return;
        }
        bool written = true;
        while (size > 0 && written)
        {
            const ssize_t n = ::write(fd, data, size);
            written = n > 0;
            if (written)
            {
                data += n;
                size -= static_cast<size_t>(n);
            }
        }
        ::close(fd);
        m_written = written;
    }
    ~InputFile()
    {
        if (!m_path.empty())
            ::unlink(m_path.c_str());
    }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // False when the file could not be made or written whole.
    bool ok() const { return m_written; }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    bool m_written = false;
};

// A fuzz target's whole LLVMFuzzerTestOneInput: the input written to a file
// named after prefix, then run(path) on it; an input that cannot be written
// is skipped. Always 0, as libFuzzer asks.
template <class RUN>
int RunOnInputFile(const char* prefix, const uint8_t* data, size_t size, RUN&& run)
{
    const InputFile input(prefix, data, size);
    if (input.ok())
        run(input.path());
    return 0;
}

// Loads the plug-in for the whole run, or ends it with a line naming what
// failed. The renderer closes a plug-in at AiEnd, and libFuzzer reads the
// coverage counters of every module it saw: they must stay mapped.
inline void KeepPluginLoaded(const std::string& plugin, const char* target)
{
    if (!dlopen(plugin.c_str(), RTLD_NOW))
    {
        std::fprintf(stderr, "%s: cannot load %s: %s\n", target, plugin.c_str(), dlerror());
        std::exit(1);
    }
}

} // namespace fuzzinput
