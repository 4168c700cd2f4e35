#include "BenchSupport.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace bench
{

bool ParseInteger(const std::string& text, long min, long max, long* value)
{
    long parsed = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto result = std::from_chars(begin, end, parsed);
    if (text.empty() || result.ec != std::errc() || result.ptr != end || parsed < min || parsed > max)
        return false;
    *value = parsed;
    return true;
}

Arguments::Arguments(int argc, char** argv, const std::vector<std::string>& valued,
                     const std::vector<std::string>& flags)
{
    auto known = [](const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    for (int i = 1; i < argc && m_error.empty(); ++i)
    {
        std::string word = argv[i];
        std::string value;
        bool hasValue = false;
        const std::string::size_type equals = word.find('=');
        if (word.compare(0, 2, "--") == 0 && equals != std::string::npos)
        {
            value = word.substr(equals + 1);
            word = word.substr(0, equals);
            hasValue = true;
        }
        if (word == "-h")
            word = "--help";
        if (word.compare(0, 2, "--") != 0)
        {
            m_error = "unexpected argument \"" + word + "\"";
            break;
        }
        const std::string name = word.substr(2);
        if (known(flags, name) && !hasValue)
            m_flags.push_back(name);
        else if (known(valued, name))
        {
            if (!hasValue)
            {
                if (i + 1 >= argc)
                {
                    m_error = "--" + name + " needs a value";
                    break;
                }
                value = argv[++i];
            }
            m_values.emplace_back(name, value);
        }
        else
            m_error = "unknown option \"" + word + "\"";
    }
}

bool Arguments::Has(const std::string& name) const
{
    if (std::find(m_flags.begin(), m_flags.end(), name) != m_flags.end())
        return true;
    for (const auto& v : m_values)
        if (v.first == name)
            return true;
    return false;
}

std::string Arguments::Text(const std::string& name, const std::string& fallback) const
{
    std::string text = fallback;
    for (const auto& v : m_values)
        if (v.first == name)
            text = v.second;
    return text;
}

long Arguments::Integer(const std::string& name, long fallback, long min, long max)
{
    if (!Has(name))
        return fallback;
    long value = fallback;
    const std::string text = Text(name, "");
    if (!ParseInteger(text, min, max, &value) && m_error.empty())
        m_error = "--" + name + " needs a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                  ", not \"" + text + "\"";
    return value;
}

std::vector<long> Arguments::IntegerList(const std::string& name, const std::vector<long>& fallback, long min,
                                         long max)
{
    if (!Has(name))
        return fallback;
    std::vector<long> values;
    const std::string text = Text(name, "");
    std::string::size_type start = 0;
    while (start <= text.size())
    {
        std::string::size_type comma = text.find(',', start);
        if (comma == std::string::npos)
            comma = text.size();
        long value = 0;
        if (!ParseInteger(text.substr(start, comma - start), min, max, &value))
        {
            if (m_error.empty())
                m_error = "--" + name + " needs comma-separated whole numbers from " + std::to_string(min) + " to " +
                          std::to_string(max) + ", not \"" + text + "\"";
            return fallback;
        }
        values.push_back(value);
        start = comma + 1;
    }
    return values;
}

TempFolder::TempFolder(const std::string& stem)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + stem + "-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()))
        m_path = buffer.data();
}

TempFolder TempFolder::Existing(const std::string& path)
{
    TempFolder folder;
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        folder.m_path = path;
    folder.m_remove = false;
    return folder;
}

TempFolder::~TempFolder()
{
    if (m_path.empty() || !m_remove)
        return;
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

Run RunCommand(const std::vector<std::string>& argv, const std::vector<std::string>& settings)
{
    Run run;
    // The child's environment, made before the fork: this one's, with each
    // NAME=VALUE of settings in place of the variable of that name.
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e)
    {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        const bool replaced = std::any_of(settings.begin(), settings.end(), [&name](const std::string& s) {
            return s.compare(0, name.size() + 1, name + "=") == 0;
        });
        if (!replaced)
            environment.push_back(entry);
    }
    environment.insert(environment.end(), settings.begin(), settings.end());
    std::vector<char*> envp;
    for (const std::string& e : environment)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    int pipeFd[2];
    if (argv.empty() || pipe(pipeFd) != 0)
        return run;
    const double start = Now();
    const pid_t pid = fork();
    if (pid < 0)
    {
        close(pipeFd[0]);
        close(pipeFd[1]);
        return run;
    }
    if (pid == 0)
    {
        dup2(pipeFd[1], 1);
        dup2(pipeFd[1], 2);
        close(pipeFd[0]);
        close(pipeFd[1]);
        execve(args[0], args.data(), envp.data());
        _exit(127);
    }
    close(pipeFd[1]);
    char buffer[65536];
    while (true)
    {
        const ssize_t n = read(pipeFd[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        run.output.append(buffer, static_cast<size_t>(n));
    }
    close(pipeFd[0]);
    int status = 0;
    struct rusage usage;
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR)
    {
    }
    run.seconds = SecondsSince(start);
    run.peakKb = usage.ru_maxrss;
    run.minorFaults = usage.ru_minflt;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string ProgramFolder()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : self.parent_path().string();
}

int Cores()
{
    const long n = sysconf(_SC_NPROCESSORS_ONLN);
    return n > 0 ? static_cast<int>(n) : 1;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : 0.5 * (values[mid - 1] + values[mid]);
}

bool PrintGoal(const std::string& text, bool met)
{
    std::printf("goal            %s: %s\n", text.c_str(), met ? "met" : "NOT met");
    return met;
}

double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double SecondsSince(double start)
{
    return Now() - start;
}

} // namespace bench
