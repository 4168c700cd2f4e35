#pragma once
// What every benchmark program shares: checked arguments, a temporary work
// folder that is removed afterwards, child programs run with their output
// captured, medians, and the closing lines that say whether each goal is met.

#include <string>
#include <utility>
#include <vector>

namespace bench
{

// Command-line options of the form "--name value" (or "--name=value") and
// "--flag". Anything else is an error that names what was wrong.
class Arguments
{
public:
    // valued: the names that take a value; flags: those that do not.
    Arguments(int argc, char** argv, const std::vector<std::string>& valued, const std::vector<std::string>& flags);

    bool ok() const { return m_error.empty(); }
    const std::string& error() const { return m_error; }
    bool Has(const std::string& name) const;

    // The value as a whole decimal number within [min, max], or fallback when
    // the option is absent. A value that is no such number sets the error.
    long Integer(const std::string& name, long fallback, long min, long max);
    // The value as text, or fallback.
    std::string Text(const std::string& name, const std::string& fallback) const;
    // A comma-separated list of whole numbers within [min, max].
    std::vector<long> IntegerList(const std::string& name, const std::vector<long>& fallback, long min, long max);

private:
    std::vector<std::pair<std::string, std::string>> m_values;
    std::vector<std::string> m_flags;
    std::string m_error;
};

// Parses a whole decimal number within [min, max]; false for anything else.
bool ParseInteger(const std::string& text, long min, long max, long* value);

// A fresh folder under $TMPDIR (or /tmp), removed with its content when the
// object goes away, so that no run leaves files in the working folder.
class TempFolder
{
public:
    explicit TempFolder(const std::string& stem);
    // An existing folder given by the user: used as it is and left in place.
    static TempFolder Existing(const std::string& path);
    ~TempFolder();
    TempFolder(TempFolder&& other) noexcept : m_path(std::move(other.m_path)), m_remove(other.m_remove)
    {
        other.m_path.clear();
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    bool ok() const { return !m_path.empty(); }
    const std::string& path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }

private:
    TempFolder() = default;
    std::string m_path;
    bool m_remove = true;
};

struct Run
{
    double seconds = 0;
    long peakKb = 0;
    long minorFaults = 0; // pages the child touched first (its page faults served without a read)
    int status = -1; // exit status, -1 when the program could not run or was killed
    std::string output; // standard output and standard error, interleaved
};

// Runs argv[0] with its arguments, capturing what it prints, its wall time
// and the peak resident memory of the child. settings (NAME=VALUE) are set
// in the child's environment.
Run RunCommand(const std::vector<std::string>& argv, const std::vector<std::string>& settings = {});

// The folder of the running program (its bin/ folder), from /proc/self/exe.
std::string ProgramFolder();

// The number of processors online (at least 1).
int Cores();

double Median(std::vector<double> values);

// "goal    <text>: met" or "... NOT met"; returns met.
bool PrintGoal(const std::string& text, bool met);

double SecondsSince(double start);
double Now();

} // namespace bench
