#pragma once

#include <string>
#include <string_view>

// Where this machine keeps a program's files. The paths are absolute, and the user's folders may not exist yet.
namespace Engine::SystemFolders
{
// Beside the executable, as built; or under share/, as installed. A ContentError if they are in neither place.
std::string Assets(std::string_view program);
std::string Data(std::string_view program);
std::string Cache(std::string_view program);
}
