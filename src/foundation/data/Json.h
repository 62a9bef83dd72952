#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

// Records to and from JSON. This header is heavy: include it from source files only.
namespace Kettlemoor::Json
{
// Keeps its keys in order, and prints a float with no more digits than read back the same.
using Value =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// A text that is not JSON, or not the record that was asked for. The message says where.
class Error : public std::runtime_error
{
public:
    using runtime_error::runtime_error;
};

Value Parse(std::string_view text);

template <class Record>
struct Fields;

#define JSON_FIELD(field) visit(#field, record.field);

// Names a record's fields once, for both directions. Leaving one out does not compile.
#define JSON_RECORD(Record, ...)                                                                                       \
    template <>                                                                                                        \
    struct Fields<Record>                                                                                              \
    {                                                                                                                  \
        static void Each(auto& record, auto visit)                                                                     \
        {                                                                                                              \
            [[maybe_unused]] auto& [__VA_ARGS__] = record;                                                             \
            NLOHMANN_JSON_PASTE(JSON_FIELD, __VA_ARGS__)                                                               \
        }                                                                                                              \
    }

template <class T>
concept Record = requires { sizeof(Fields<T>); };

template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
concept Dictionary = std::same_as<typename T::key_type, std::string>;

// What stands in a file for an absent record: zero, false and empty throughout.
template <class T>
T Zeroed()
{
    T value{};
    if constexpr (Record<T>)
        Fields<T>::Each(value, []<class Field>(const char*, Field& field) { field = Zeroed<Field>(); });
    return value;
}

template <class T>
Value Write(const T& value)
{
    if constexpr (Record<T>)
    {
        Value object = Value::object();
        Fields<T>::Each(value, [&](const char* key, const auto& field) { object[key] = Write(field); });
        return object;
    }
    else if constexpr (List<T>)
    {
        Value array = Value::array();
        for (const auto& item : value)
            array.push_back(Write(item));
        return array;
    }
    else if constexpr (Optional<T>)
        return Write(value ? *value : Zeroed<typename T::value_type>());
    else if constexpr (std::is_floating_point_v<T>)
        return std::isfinite(value) ? value : 0; // JSON cannot say the others, and the file must stay readable.
    else
        return value;
}

enum class UnknownKeys
{
    Skip,
    // For files written by hand, where one is a misspelling.
    Refuse,
};

// Fills a record by key. A field whose key is missing keeps the value it has.
class Reader
{
public:
    explicit Reader(UnknownKeys unknownKeys) : m_UnknownKeys(unknownKeys) {}

    template <Record T>
    void Read(const Value& json, T& record)
    {
        Expect(json.is_object(), "is not an object");
        for (const auto& item : json.items())
        {
            const Step step(*this, "." + item.key());
            Expect(ReadField(item.key(), item.value(), record) || m_UnknownKeys == UnknownKeys::Skip, "is not a field");
        }
    }

    template <List T>
    void Read(const Value& json, T& list)
    {
        Expect(json.is_array(), "is not a list");
        list.clear();
        for (const Value& item : json)
        {
            const Step step(*this, "[" + std::to_string(list.size()) + "]");
            Read(item, list.emplace_back());
        }
    }

    template <Dictionary T>
    void Read(const Value& json, T& dictionary)
    {
        Expect(json.is_object(), "is not an object");
        for (const auto& item : json.items())
        {
            const Step step(*this, "." + item.key());
            Read(item.value(), dictionary[item.key()]);
        }
    }

    template <class T>
    void Read(const Value& json, std::optional<T>& record)
    {
        Read(json, record.emplace(Zeroed<T>()));
        if (record == Zeroed<T>())
            record.reset();
    }

    template <class T>
        requires std::is_enum_v<T>
    void Read(const Value& json, T& value)
    {
        int number = 0;
        Read(json, number);
        value = static_cast<T>(number);
    }

    void Read(const Value& json, int& value);
    void Read(const Value& json, float& value);
    void Read(const Value& json, bool& value);
    void Read(const Value& json, std::string& value);

private:
    // Lengthens the path that errors quote, for as long as it lives.
    class Step
    {
    public:
        Step(Reader& reader, const std::string& name) : m_Path(reader.m_Path), m_Length(m_Path.size())
        {
            m_Path += name;
        }
        ~Step() { m_Path.resize(m_Length); }

    private:
        std::string& m_Path;
        std::size_t m_Length;
    };

    template <class T>
    bool ReadField(std::string_view key, const Value& json, T& record)
    {
        bool found = false;
        Fields<T>::Each(record, [&](const char* name, auto& field) {
            if (key != name)
                return;
            Read(json, field);
            found = true;
        });
        return found;
    }

    void Expect(bool condition, const char* problem) const;

    UnknownKeys m_UnknownKeys;
    std::string m_Path;
};

// Reads a file of the game's own content into a record; any fault is a ContentError.
void ReadContent(const std::string& path, const std::function<void(Reader&, const Value&)>& read);

template <Record T>
T LoadContent(const std::string& path)
{
    T record;
    ReadContent(path, [&](Reader& reader, const Value& json) { reader.Read(json, record); });
    return record;
}
}
