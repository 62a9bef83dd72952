/*
 * Parses JSON text and reads its plain values into fields, checking the kind of each before
 * converting it. A mismatch throws an Error that names the field's path, and ReadContent rethrows
 * it as a ContentError with the file's path.
 */
#include "foundation/data/Json.h"

#include "engine/core/ContentError.h"
#include "engine/platform/Files.h"

#include <fmt/core.h>

namespace Kettlemoor::Json
{
namespace
{
// Far deeper than any record, and far too shallow to exhaust the stack.
constexpr int s_DepthMax = 32;

bool LimitDepth(int depth, Value::parse_event_t, Value&)
{
    if (depth > s_DepthMax)
        throw Error("nested too deeply");
    return true;
}

bool FitsInt(const Value& json)
{
    // Large unsigned numbers need their own check: read as signed, 18446744073709551615 would wrap
    // to -1 and seem to fit.
    if (json.is_number_unsigned())
        return std::in_range<int>(json.get<std::uint64_t>());
    return json.is_number_integer() && std::in_range<int>(json.get<std::int64_t>());
}
}

Value Parse(std::string_view text)
{
    try
    {
        return Value::parse(text, LimitDepth);
    }
    catch (const Value::exception& error)
    {
        // The parser quotes what it last read, which may be a secret setting.
        const std::string message = error.what();
        // If the marker is absent, find gives npos and the whole message is kept.
        throw Error(message.substr(0, message.find("; last read")));
    }
}

void Reader::Read(const Value& json, int& value)
{
    // The check comes first because get_to converts silently, and would cut 1.5 down to 1.
    Expect(FitsInt(json), "is not a 32-bit whole number");
    json.get_to(value);
}

void Reader::Read(const Value& json, float& value)
{
    Expect(json.is_number(), "is not a number");
    json.get_to(value);
}

void Reader::Read(const Value& json, bool& value)
{
    Expect(json.is_boolean(), "is neither true nor false");
    json.get_to(value);
}

void Reader::Read(const Value& json, std::string& value)
{
    Expect(json.is_string(), "is not a text");
    json.get_to(value);
}

void Reader::Expect(bool condition, const char* problem) const
{
    // Each key is added with a dot before it, so the first character is dropped: ".m_Level" is
    // reported as "m_Level".
    if (!condition)
        throw Error(fmt::format("{} {}", m_Path.empty() ? "the record" : m_Path.substr(1), problem));
}

void ReadContent(const std::string& path, const std::function<void(Reader&, const Value&)>& read)
{
    try
    {
        Reader reader(UnknownKeys::Refuse);
        read(reader, Parse(Engine::Files::Read(path)));
    }
    catch (const std::runtime_error& error)
    {
        throw Engine::ContentError(path, error.what());
    }
}
}
