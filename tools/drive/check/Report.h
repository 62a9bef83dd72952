#pragma once

#include "engine/core/ContentError.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Drive
{
// The breaches that the content check has found, each naming its file and record.
class Report
{
public:
    // One file, or one record in it.
    class Place
    {
    public:
        Place(Report& report, std::string where) : m_Report(report), m_Where(std::move(where)) {}

        // Gives the condition back, so that rules that depend on it can be skipped.
        bool Require(bool condition, std::string_view rule) const
        {
            if (!condition)
                m_Report.Add(fmt::format("{}: {}", m_Where, rule));
            return condition;
        }

    private:
        Report& m_Report;
        std::string m_Where;
    };

    Place File(std::string path) { return {*this, std::move(path)}; }
    Place Asset(std::string_view name) { return File(fmt::format("master/{}Asset.json", name)); }
    Place Record(std::string_view name, int id)
    {
        return File(fmt::format("master/{}Asset.json, record {}", name, id));
    }

    // For rules that ask a template for its parts: what it lacks is a breach, and ends those rules alone.
    void Attempt(const std::function<void()>& rules)
    {
        try
        {
            rules();
        }
        catch (const Engine::ContentError& error)
        {
            Add(error.what());
        }
    }

    // A fault in a shared part is found wherever the part is used, and named once.
    void Add(std::string breach)
    {
        if (std::ranges::count(m_Breaches, breach) == 0)
            m_Breaches.push_back(std::move(breach));
    }

    const std::vector<std::string>& Breaches() const { return m_Breaches; }

private:
    std::vector<std::string> m_Breaches;
};

template <class T>
bool Within(T value, T min, T max)
{
    return value >= min && value <= max;
}

template <class List, class Value, class Field = std::identity>
bool Has(const List& list, const Value& value, Field field = {})
{
    return std::ranges::find(list, value, field) != std::end(list);
}

template <class List, class Field = std::identity>
bool AreDistinct(const List& list, Field field = {})
{
    std::set<std::remove_cvref_t<std::invoke_result_t<Field, const typename List::value_type&>>> seen;
    return std::ranges::all_of(list,
                               [&](const auto& record) { return seen.insert(std::invoke(field, record)).second; });
}
}
