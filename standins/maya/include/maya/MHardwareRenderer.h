#pragma once
// The legacy hardware renderer; here only the way to Maya's OpenGL function table.

class MGLFunctionTable;

class MHardwareRenderer
{
public:
    // The renderer of the session; null when there is none.
    static MHardwareRenderer* theRenderer();
    // The OpenGL function table; null when OpenGL is not available.
    MGLFunctionTable* glFunctionTable() const;

    MHardwareRenderer(const MHardwareRenderer&) = delete;
    MHardwareRenderer& operator=(const MHardwareRenderer&) = delete;

private:
    MHardwareRenderer() = default;
    ~MHardwareRenderer() = default;
};
