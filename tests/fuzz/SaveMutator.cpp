/*
 * Parses a save, makes at most one change in it and writes it out again. The walk picks a random
 * child at each level until it meets a plain value, which it alters or replaces from the tables,
 * or until it decides to change a list as a whole. The choices all come from the random source
 * passed in, so the same text and the same state of that source give the same result.
 */
#include "fuzz/SaveMutator.h"

#include <nlohmann/json.hpp>

namespace Kettlemoor
{
namespace
{
using Json = nlohmann::ordered_json;

const Json s_WholeNumbers{-2147483648, -1000000, -2,  -1,  0,    0,     1,       2,         3,         4,
                          5,           6,        7,   8,   9,    10,    12,      13,        20,        21,
                          90,          99,       100, 120, 1010, 99999, 9999999, 999999000, 2147483647};
// The entries are all floating-point literals, so the value stays a fraction in the text: 1e4 is
// written as 10000.0.
const Json s_Fractions{-3e38, -1e9, -1.0, -0.5, 0.0, 1e-38, 0.001, 1.0, 2.5, 1e4, 1e9, 3e38};
const Json s_Texts{"", "x", "{0}{", "../x", "Tutorial", "00010101000000", "20260101115959", "99991231235959"};

class Mutator
{
public:
    explicit Mutator(Engine::Random& random) : m_Random(random) {}

    // Goes down from the top, so that a long list draws no more changes than a single number does.
    void ChangeSomethingIn(Json& value)
    {
        // An empty list falls through to the last branch, which puts something in it. An empty
        // object or a null matches no branch and stays as it is.
        if (value.is_array() && !value.empty() && Chance(5))
            ChangeList(value);
        else if (value.is_structured() && !value.empty())
            ChangeSomethingIn(Any(value));
        else if (value.is_boolean())
            value = !value.get<bool>();
        else if (value.is_number_float())
            value = Any(s_Fractions);
        else if (value.is_number())
            value = Chance(4) ? Json(value.get<int>() ^ 1) : Any(s_WholeNumbers);
        else if (value.is_string())
            value = Any(s_Texts);
        else if (value.is_array())
            value.push_back(Chance(2) ? Json::object() : Any(s_WholeNumbers));
    }

private:
    // The upper bound of Range is exclusive: Chance(5) is true for 0 out of 0 to 4.
    bool Chance(int oneIn) { return m_Random.Range(0, oneIn) == 0; }

    // The list must not be empty. The result refers to the entry itself, which lets the walk edit
    // it in place.
    template <class List>
    List& Any(List& list)
    {
        return *std::next(list.begin(), m_Random.Range(0, static_cast<int>(list.size())));
    }

    void ChangeList(Json& list)
    {
        if (Chance(4))
            list.clear();
        else if (Chance(2))
            list.erase(m_Random.Range(0, static_cast<int>(list.size())));
        else
            list.push_back(Json(Any(list)));
    }

    Engine::Random& m_Random;
};
}

std::string ChangeAValue(const std::string& json, Engine::Random& random)
{
    Json save = Json::parse(json);
    Mutator(random).ChangeSomethingIn(save);
    return save.dump();
}
}
