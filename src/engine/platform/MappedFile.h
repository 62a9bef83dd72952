#pragma once

#include <string>
#include <string_view>

namespace Engine
{
// A large file of which little is wanted: only the parts that are looked at are read from the disk.
class MappedFile
{
public:
    // A file that cannot be read is a ContentError.
    explicit MappedFile(const std::string& path);
    MappedFile(const MappedFile&) = delete;
    ~MappedFile();

    std::string_view Bytes() const { return {static_cast<const char*>(m_Start), m_Size}; }

private:
    void* m_Start = nullptr;
    std::size_t m_Size = 0;
};
}
