// The four option values of the exporter's command line.

#ifndef BREVASK_EXPORTER_OPTIONS_H
#define BREVASK_EXPORTER_OPTIONS_H

#include <string>

struct ExporterOptions
{
    std::string assPath;    // input scene description ("ass")
    std::string outputPath; // output archive ("output"); derived from the input when empty
    std::string libraries;  // plug-in search path ("libraries"); nothing is loaded when empty
    std::string logPath;    // Arnold log file ("log")
};

#endif
