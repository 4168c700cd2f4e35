#pragma once
// Standard streams for plug-in code.

#include <iostream>
#include <iomanip>
#include <fstream>
