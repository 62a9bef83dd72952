#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Whole files by path. Failures are std::system_error, naming the path.
namespace Engine::Files
{
bool Exists(const std::string& path);
std::string Read(const std::string& path);
// Writes a sibling, syncs it, renames it over the file and syncs the folder: whatever happens, the file holds
// all of the old content or all of the new.
void Replace(const std::string& path, std::string_view content);
void Rename(const std::string& from, const std::string& to);
void MakeFolder(const std::string& path);
// The paths of the files with this ending in a folder and below it, sorted. A missing folder has none.
std::vector<std::string> List(const std::string& folder, std::string_view ending);
// The file's name without its folder and extension.
std::string Stem(const std::string& path);
// What List finds, by stem: assets are known by their names alone, so two of one name are a ContentError.
using Index = std::map<std::string, std::string, std::less<>>;
Index ListByStem(const std::string& folder, std::string_view ending);

// Asked before each system call of Replace and Rename, with the call's name; an errno other than 0 makes
// that call fail. Durability tests set it.
void SetFaultInjector(std::function<int(std::string_view call)> injector);
}
