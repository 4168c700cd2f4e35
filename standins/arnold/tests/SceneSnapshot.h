// A text description of every node of the universe, read through the
// public interface only, to compare two universes.
#pragma once

#include <map>
#include <string>

/// Node name -> its type, every parameter value, user parameters and links.
std::map<std::string, std::string> SnapshotUniverse();
