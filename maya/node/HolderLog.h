#pragma once
// One log line for a holder operation that failed and was contained.

#include <maya/MObject.h>

#include <string>

// Writes "[blvVantrel] <node>: <operation> failed: <detail>" on standard error.
void LogHolderError(const MObject& node, const std::string& operation, const std::string& detail);
