#pragma once

// The parameters of the Tindral shader node, in declaration order: the order
// is the parameter index that shader evaluation reads.
enum TindralParameterIndex
{
    p_file = 0,    // "file": path of the material library archive
    p_shader = 1,  // "shader": name of the material under "materials"
    p_shaderIn = 2 // "shaderIn": linked from the network's surface terminal
};

// Version text written into the node-library record.
#define TINDRAL_ARNOLD_VERSION "4.2.13.6"
