#pragma once
// Maya's string: UTF-8 text with value semantics.

#include <maya/MStatus.h>
#include <maya/MTypes.h>

#include <iosfwd>
#include <string>

class MStringArray;

class MString
{
public:
    MString();
    MString(const char* text);
    MString(const char* text, int charCount);
    MString(const MString& other);
    MString(const wchar_t* text);
    ~MString();

    MString& operator=(const MString& other);
    MString& operator=(const char* other);
    MString& operator=(double value);

    MString& operator+=(const MString& other);
    MString& operator+=(const char* other);
    MString& operator+=(double value);
    MString& operator+=(float value);
    MString& operator+=(int value);
    MString& operator+=(unsigned int value);

    MString operator+(const MString& other) const;
    MString operator+(const char* other) const;
    MString operator+(double value) const;
    MString operator+(float value) const;
    MString operator+(int value) const;
    MString operator+(unsigned int value) const;

    bool operator==(const MString& other) const;
    bool operator==(const char* other) const;
    bool operator!=(const MString& other) const;
    bool operator!=(const char* other) const;
    bool operator<(const MString& other) const;
    bool operator>(const MString& other) const;

    // Bytes of the text (UTF-8), zero-terminated; valid until the string changes.
    const char* asChar() const;
    const char* asUTF8() const;
    const char* asChar(int& length) const;
    unsigned int length() const;
    unsigned int numChars() const;
    void clear();

    MStatus set(const char* text);
    MStatus set(const char* text, int charCount);
    MStatus set(double value);
    MStatus set(double value, int precision);

    int index(char c) const;
    int rindex(char c) const;
    int indexW(const MString& text) const;
    int indexW(char c) const;
    int rindexW(const MString& text) const;
    int rindexW(char c) const;
    // The characters from start to end, both included.
    MString substring(int start, int end) const;
    MString substringW(int start, int end) const;
    MStatus split(char separator, MStringArray& output) const;
    MString& toUpperCase();
    MString& toLowerCase();
    MStatus substitute(const MString& match, const MString& replacement);
    MStatus substituteFirst(const MString& match, const MString& replacement);

    bool isShort() const;
    short asShort() const;
    bool isInt() const;
    int asInt() const;
    bool isUnsigned() const;
    unsigned int asUnsigned() const;
    bool isFloat() const;
    float asFloat() const;
    bool isDouble() const;
    double asDouble() const;

    // Environment variables ($NAME, ${NAME}) and a leading ~ expanded;
    // backslashes become forward slashes.
    MString expandFilePath() const;
    // Environment variables ($NAME, ${NAME}) and a leading ~ expanded.
    MString expandEnvironmentVariablesAndTilde(MStatus* ReturnStatus = NULL) const;

    friend std::ostream& operator<<(std::ostream& out, const MString& text);
    friend MString operator+(const char* left, const MString& right);

private:
    std::string mText;
};

MString operator+(const char* left, const MString& right);
std::ostream& operator<<(std::ostream& out, const MString& text);
