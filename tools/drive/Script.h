#pragma once

#include <iosfwd>
#include <string>

namespace Drive
{
class Driver;

// Carries out one line of a script. docs/drive.md lists the commands.
void RunLine(Driver& driver, const std::string& line);

// A failure names the script and the line.
void RunScript(Driver& driver, std::istream& script, const std::string& name);
}
