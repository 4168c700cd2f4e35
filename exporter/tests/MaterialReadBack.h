// Test helper: reads a material library back through the public reading API
// into plain values that tests can compare.

#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

struct PropertyContent
{
    bool isArray = false;
    // POD name, "[extent]" when above one, ":interpretation" when present,
    // e.g. "float32_t", "float32_t[3]:rgb", "uint32_t".
    std::string kind;
    // Values separated by one blank; floats with nine significant digits,
    // booleans as 0 and 1, strings as they are.
    std::string text;
    std::vector<std::string> strings; // string values, one per element
    size_t count = 0;                 // elements of an array sample
    std::map<std::string, std::string> metadata; // without "interpretation"
};

typedef std::pair<std::string, std::string> NodeAndPort;

struct NetworkNodeContent
{
    std::string target;
    std::string type;
    std::map<std::string, PropertyContent> params;
    std::map<std::string, NodeAndPort> connections; // input -> (node, output)
};

struct MaterialContent
{
    std::map<std::string, NetworkNodeContent> nodes;
    // target + "/" + shader type -> (node, output)
    std::map<std::string, NodeAndPort> terminals;
    std::map<std::string, NodeAndPort> interface; // name -> (node, parameter)
};

// Names of the children of "materials", in archive order. Throws when the
// archive cannot be read or has no "materials" object.
std::vector<std::string> MaterialNames(const std::string& archivePath);

// Everything of one material. Throws when it is absent.
MaterialContent ReadMaterial(const std::string& archivePath, const std::string& materialName);

