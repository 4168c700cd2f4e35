#pragma once
// The per-node argument and state record of a procedural node: the values of
// its "data" string, the render camera's shutter, and what Init gathers for the
// node's writers (caches, lock, override documents, shader maps, archives).

#include <ai.h>

#include <Alembic/Abc/All.h>
#include <json/json.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class FileCache;
class NodeCollector;
class NodeCache;

// Override key (object path, pattern or tag) to shader node.
typedef std::map<std::string, AtNode*> ShaderMap;

class ProcArgs
{
public:
    // Initialises every field, reads the render camera's shutter and parses
    // the data string (ParseDataString).
    explicit ProcArgs(const char* data);
    ~ProcArgs();

    ProcArgs(const ProcArgs&) = delete;
    ProcArgs& operator=(const ProcArgs&) = delete;

    // Values of the data string.
    std::string filename;
    std::string nameprefix;
    std::string objectpath;
    double frame;
    double fps;
    // Frame-relative shutter, from the render camera.
    double shutterOpen;
    double shutterClose;
    bool excludexform;
    int32_t subditerations;
    int32_t subdivtype;
    int32_t subdivadaptivemetric;
    float subdivpixelerror;
    int32_t subdivuvsmoothing;

    // Shared state, set by Init.
    AtNode* proceduralNode;
    // The collector the nodes go to: Init's own (ownCollector) or, in tests, a
    // borrowed one; null until Init creates it.
    NodeCollector* nodeCollector;
    std::unique_ptr<NodeCollector> ownCollector; // freed with the record
    NodeCache* nodeCache;         // borrowed from the plug-in data
    FileCache* fileCache;         // borrowed from the plug-in data; Cleanup stores into it
    AtCritSec lock;               // copy of the plug-in data's lock handle

    bool hasDisplacements;
    bool hasAttributes;
    bool hasShadersAttribute;
    std::string shadersNamespace; // ends with ":" when set
    std::string shadersAttribute;

    bool hasUvArchive;
    std::string uvArchiveName; // the "uvsArchive" text, part of the cache key
    Alembic::Abc::IObject uvArchiveTop;

    ShaderMap shaders;
    ShaderMap displacements;
    std::map<std::string, std::string> pathRemapping;
    std::vector<std::string> attributeKeys; // member names of attributes, ascending
    Json::Value attributes;
    mutable int overridesApplied = 0; // applications counted by ApplyOverrides, for the summary line

    bool hasMaterials;
    Alembic::Abc::IObject materials;

    // Set once a walk of the main archive has completed: only such a node's
    // nodes are stored in the file cache (not an instancer's child procedurals,
    // not the remains of a walk that failed half-way).
    bool walkedArchive;
};

// Parses a data string into args: blank-separated tokens, flags compared
// without regard to case, a valued flag takes the next token whatever it is.
// Unknown tokens are skipped; numbers take their numeric prefix or 0. An
// "-fps" that is not a positive finite number is refused with a warning and
// leaves the default.
void ParseDataString(const char* data, ProcArgs* args);

// Writes the usage text to the standard error stream.
void PrintUsage();
