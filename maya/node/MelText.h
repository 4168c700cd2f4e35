#pragma once
// MEL command texts: procedure("arg","arg") with every argument a
// double-quoted MEL string whose backslashes and double quotes are escaped.

#include <string>
#include <vector>

// text as a double-quoted MEL string literal.
std::string MelStringLiteral(const std::string& text);

// procedure, "(", the quoted arguments separated by "," without blanks, ")".
std::string MelCall(const std::string& procedure, const std::vector<std::string>& arguments);
