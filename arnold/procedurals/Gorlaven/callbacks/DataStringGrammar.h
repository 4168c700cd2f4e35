#pragma once
// The grammar of a procedural's "data" string, in one place for the parser,
// its warnings and the instancer's rewrite of the name prefix: blank-separated
// tokens, flags compared without regard to case, a valued flag taking the
// next token whatever it reads.

#include <cstddef>
#include <string>
#include <vector>

enum class DataFlag
{
    Frame,
    Fps,
    Filename,
    NamePrefix,
    ObjectPath,
    ExcludeXform,
    SubdIterations,
    SubdivType,
    SubdivAdaptiveMetric,
    SubdivPixelError,
    SubdivUvSmoothing,
    None // not a flag of the grammar
};

// One token and where it stands in the text: [begin, end).
struct DataToken
{
    std::string text;
    size_t begin;
    size_t end;
};

// The tokens between the blanks (" " only) of data, in order; null reads as "".
std::vector<DataToken> SplitDataString(const char* data);

// The token in lower case, as flags are compared.
std::string LoweredToken(const std::string& token);

// The flag a token names, compared without regard to case.
DataFlag DataFlagOf(const std::string& token);

// Whether the flag takes the next token as its value ("-excludexform" alone
// stands by itself).
bool DataFlagTakesValue(DataFlag flag);

// The flags in the order the usage text lists them, for messages.
const char* DataFlagNames();
