#pragma once
// The stand-in's process-wide state: Maya's state, the environment, the
// workspace, the current time and layer, recorders, logs and injected
// failures. One instance, reached through state().

#include <maya/MGlobal.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTime.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mayastandin {

struct InjectedFailure {
    MStatus::MStatusCode code = MStatus::kFailure;
    int remaining = 1;   // negative: every call
};

struct StandinState {
    MGlobal::MMayaState mayaState = MGlobal::kInteractive;
    bool renderEditorExists = true;
    std::map<std::string, std::string> environment;
    std::vector<std::string> unsetVariables;
    bool inheritProcessEnvironment = true;
    std::string workspace;
    MTime::Unit uiUnit = MTime::kFilm;
    double currentTimeSeconds = 0.0;
    double minTimeSeconds = 1.0 / 24.0;
    double maxTimeSeconds = 120.0 / 24.0;

    std::vector<std::string> callLog;
    std::vector<std::string> melCommands;
    std::map<std::string, MStatus::MStatusCode> melStatus;
    std::map<std::string, std::string> melResult;
    std::vector<std::string> pythonIdleQueue;
    std::vector<std::string> displayed;
    std::vector<std::string> standinLog;
    std::vector<std::string> geometryDrawDirty;
    std::map<std::string, InjectedFailure> failures;

    std::map<std::string, int> selectionTypes;
    std::map<std::string, std::string> stringResources;   // "module:key" -> text

    // The command result of the command being run.
    std::vector<MString> commandResult;
    bool commandResultIsArray = false;
};

StandinState& state();

// The value of an environment variable as the stand-in sees it.
std::optional<std::string> environmentValue(const std::string& name);
// $NAME and ${NAME} replaced by their values (unknown ones kept as written),
// a leading "~" (alone or before "/") by $HOME.
std::string expandVariablesAndTilde(const std::string& text);

// Built-in selection types with their priorities.
std::map<std::string, int> builtInSelectionTypes();

}  // namespace mayastandin
