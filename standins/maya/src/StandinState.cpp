#include "StandinState.h"
#include "StandinRecorder.h"

#include <cstdlib>

namespace mayastandin {

StandinState& state()
{
    static StandinState* instance = [] {
        auto* s = new StandinState;
        s->selectionTypes = builtInSelectionTypes();
        return s;
    }();
    return *instance;
}

std::map<std::string, int> builtInSelectionTypes()
{
    // Maya's object selection types; priorities as Maya's defaults go
    // (higher is picked first), the exact numbers are the stand-in's.
    return {{"polymesh", 9}, {"nurbsSurface", 9}, {"subdiv", 9}, {"nurbsCurve", 8}, {"locator", 5},
            {"joint", 10}, {"light", 5}, {"camera", 5}, {"handle", 11}, {"ikHandle", 10}};
}

std::optional<std::string> environmentValue(const std::string& name)
{
    StandinState& s = state();
    auto found = s.environment.find(name);
    if (found != s.environment.end())
        return found->second;
    for (const std::string& unset : s.unsetVariables)
        if (unset == name)
            return std::nullopt;
    if (s.inheritProcessEnvironment) {
        if (const char* value = std::getenv(name.c_str()))
            return std::string(value);
    }
    return std::nullopt;
}

static bool isNameChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

std::string expandVariablesAndTilde(const std::string& text)
{
    std::string out;
    size_t i = 0;
    if (!text.empty() && text[0] == '~' && (text.size() == 1 || text[1] == '/')) {
        std::optional<std::string> home = environmentValue("HOME");
        out = home ? *home : std::string("~");
        i = 1;
    }
    while (i < text.size()) {
        char c = text[i];
        if (c == '$' && i + 1 < text.size()) {
            if (text[i + 1] == '{') {
                size_t close = text.find('}', i + 2);
                if (close != std::string::npos) {
                    std::string name = text.substr(i + 2, close - i - 2);
                    std::optional<std::string> value = environmentValue(name);
                    out += value ? *value : text.substr(i, close - i + 1);
                    i = close + 1;
                    continue;
                }
            } else if (isNameChar(text[i + 1])) {
                size_t end = i + 1;
                while (end < text.size() && isNameChar(text[end]))
                    ++end;
                std::string name = text.substr(i + 1, end - i - 1);
                std::optional<std::string> value = environmentValue(name);
                out += value ? *value : text.substr(i, end - i);
                i = end;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

void recordCall(const std::string& callName, const std::string& arguments)
{
    state().callLog.push_back(arguments.empty() ? callName : callName + " " + arguments);
}

void recordLastCallFailed()
{
    StandinState& s = state();
    if (!s.callLog.empty())
        s.callLog.back() += " -> failed";
}

bool takeInjectedFailure(const std::string& callName, MStatus* status)
{
    StandinState& s = state();
    auto found = s.failures.find(callName);
    if (found == s.failures.end())
        return false;
    InjectedFailure& failure = found->second;
    if (status)
        *status = MStatus(failure.code);
    if (failure.remaining > 0 && --failure.remaining == 0)
        s.failures.erase(found);
    return true;
}

MStatus injectedStatus(const std::string& callName)
{
    MStatus status;
    if (takeInjectedFailure(callName, &status))
        return status;
    return MStatus::kSuccess;
}

void noteStandin(const std::string& text)
{
    state().standinLog.push_back(text);
}

void noteDisplayed(const std::string& kind, const std::string& text)
{
    state().displayed.push_back(kind + ": " + text);
}

}  // namespace mayastandin
