#pragma once
// The result of an API call: a code and an optional text.

#include <maya/MTypes.h>

#include <string>

class MString;

class MStatus
{
public:
    enum MStatusCode {
        kSuccess = 0,
        kFailure = 1,
        kInsufficientMemory = 2,
        kInvalidParameter = 3,
        kLicenseFailure = 4,
        kUnknownParameter = 5,
        kNotImplemented = 6,
        kNotFound = 7,
        kEndOfFile = 8
    };

    MStatus();
    MStatus(MStatusCode code);
    MStatus(const MStatus& other);
    MStatus& operator=(const MStatus& other);
    ~MStatus();

    bool operator==(const MStatus& other) const;
    bool operator==(MStatusCode code) const;
    bool operator!=(const MStatus& other) const;
    bool operator!=(MStatusCode code) const;
    operator bool() const;

    bool error() const;
    void clear();
    MStatusCode statusCode() const;
    MString errorString() const;
    void setErrorString(const MString& text);
    // Writes "<text>: <errorString()>" and a line end to std::cerr.
    void perror(const char* text) const;
    void perror(const MString& text) const;

private:
    MStatusCode mCode;
    std::string mText;   // set by setErrorString; else the code's own text
};

// A code on the left compares with the status's code (MS::kSuccess == status).
inline bool operator==(MStatus::MStatusCode code, const MStatus& status) { return status == code; }
inline bool operator!=(MStatus::MStatusCode code, const MStatus& status) { return status != code; }

#define CHECK_MSTATUS_AND_RETURN(_status, _retVal) \
    { \
        MStatus _maStat = (_status); \
        if (MS::kSuccess != _maStat) { \
            _maStat.perror(__FILE__); \
            return (_retVal); \
        } \
    }

#define CHECK_MSTATUS_AND_RETURN_IT(_status) CHECK_MSTATUS_AND_RETURN((_status), (_status))

#define CHECK_MSTATUS(_status) \
    { \
        MStatus _maStat = (_status); \
        if (MS::kSuccess != _maStat) { \
            _maStat.perror(__FILE__); \
        } \
    }

// Maya's shorthand for the status codes (MS::kSuccess).
typedef MStatus MS;
