/*
 * Carries out a script on a driver, one command a line. RunScript() numbers the lines and adds the
 * place to a failure, which ends the script. RunLine() looks up the first word in s_Commands and
 * gives the command the rest as Words, to be taken from the front. Checks of a value are built as
 * a Comparison, which is looked at again after each frame until it holds or the patience runs out.
 */
#include "drive/Script.h"

#include "drive/Driver.h"
#include "drive/Nodes.h"
#include "drive/monkey/Invariants.h"
#include "drive/monkey/Watch.h"
#include "engine/core/ContentError.h"
#include "engine/core/Strings.h"
#include "engine/platform/ImageFiles.h"
#include "engine/ui/Label.h"
#include "framework/CommonLifetimeScope.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>

namespace Drive
{
namespace
{
using Json = nlohmann::ordered_json;

constexpr float s_DefaultPatience = 30;

// The words of a line after its command, up to any comment. Double quotes make one word of several.
class Words
{
public:
    explicit Words(std::istream& line)
    {
        // A # opens a comment just at the start of a word, so a#b is one word, and "#1" in quotes
        // is kept because its first character is the quote.
        for (std::string word; (line >> std::ws).peek() != '#' && line >> std::quoted(word);)
            m_Words.push_back(word);
    }

    bool IsEmpty() const { return m_Next == m_Words.size(); }
    const std::string& Peek() const { return IsEmpty() ? throw std::runtime_error("too few words") : m_Words[m_Next]; }

    std::string Word()
    {
        std::string word = Peek();
        ++m_Next;
        return word;
    }

    // Takes the next word if it is this one.
    bool Take(std::string_view word)
    {
        const bool isNext = !IsEmpty() && Peek() == word;
        m_Next += isNext;
        return isNext;
    }

    float Number()
    {
        const std::string word = Word();
        const std::optional<float> number = Engine::ParseFloat(word);
        return number ? *number : throw std::runtime_error("\"" + word + "\" is no number");
    }

    // Braces evaluate from left to right, so x is read before y; parentheses would leave the order
    // open.
    Vec2 Point() { return {Number(), Number()}; }

private:
    std::vector<std::string> m_Words;
    std::size_t m_Next = 0;
};

// POINTER OP VALUE, of the game's state; or NAME OP VALUE, of a label's text.
class Comparison
{
public:
    // Members are initialised in the order of their declaration, so m_Subject must stay above
    // m_Operator for the words to be taken in order.
    explicit Comparison(Words& words) : m_Subject(words.Word()), m_Operator(words.Word())
    {
        const std::string text = words.Word();
        // Against the state, 5 is a number and true a boolean, while a word that is not JSON stays
        // a text. A label gives text, so there 5 must stay "5".
        m_Expected = IsOfState() && Json::accept(text) ? Json::parse(text) : Json(text);
    }

    bool Holds(Driver& driver)
    {
        m_Actual = Look(driver);
        if (m_Operator == "contains" || m_Operator == "lacks")
            return Contains() == (m_Operator == "contains");
        // Comes before the test for null below, so that "expect /save == null" can hold.
        if (m_Operator == "==")
            return m_Actual == m_Expected;

        const std::map<std::string, bool> relations{{"!=", m_Actual != m_Expected},
                                                    {"<", m_Actual < m_Expected},
                                                    {"<=", m_Actual <= m_Expected},
                                                    {">", m_Actual > m_Expected},
                                                    {">=", m_Actual >= m_Expected}};
        // Thrown on the first look, so a wrong operator does not use up the patience.
        if (!relations.contains(m_Operator))
            throw std::runtime_error("\"" + m_Operator + "\" is no comparison");
        // Or a misspelt pointer would differ from everything, and pass.
        return !m_Actual.is_null() && relations.at(m_Operator);
    }

    std::string Complaint() const
    {
        return fmt::format("expected {} {} {}, but it is {}", m_Subject, m_Operator, m_Expected.dump(),
                           m_Actual.dump());
    }

private:
    bool IsOfState() const { return m_Subject.starts_with('/'); }

    Json Look(Driver& driver) const
    {
        if (!IsOfState())
        {
            const std::vector<Node*> found = FindShown(driver.Runtime().stage.Root(), m_Subject);
            return found.empty() ? Json() : Json(found.front()->As<Engine::Label>().Text());
        }

        // "/sounds/#" loses its last 2 characters and gives the number of entries in /sounds.
        const bool wantsLength = m_Subject.ends_with("/#");
        const Json::json_pointer pointer(m_Subject.substr(0, m_Subject.size() - (wantsLength ? 2 : 0)));
        const Json state = driver.State();
        // Gives null, as for a label that is not found; the subscript below needs the pointer to
        // exist.
        if (!state.contains(pointer))
            return {};
        return wantsLength ? Json(state[pointer].size()) : state[pointer];
    }

    bool Contains() const
    {
        if (m_Actual.is_string())
            return m_Actual.get<std::string>().find(m_Expected.get<std::string>()) != std::string::npos;
        // A missing subject is null and ends here, so "lacks" cannot pass on a misspelt name.
        if (!m_Actual.is_array())
            throw std::runtime_error(m_Subject + " is neither a list nor a text");
        return std::find(m_Actual.begin(), m_Actual.end(), m_Expected) != m_Actual.end();
    }

    std::string m_Subject;
    std::string m_Operator;
    Json m_Expected;
    Json m_Actual;
};

void Expect(Driver& driver, Comparison comparison, float patience)
{
    // Each look stores the value in the comparison, so the complaint shows the last one seen. With
    // a patience of 0 there is one look and no frame.
    if (!driver.WaitUntil([&] { return comparison.Holds(driver); }, patience))
        throw std::runtime_error(comparison.Complaint());
}

void Until(Driver& driver, Words& words)
{
    // A lambda, because the number comes last on the line and must be read after the words before
    // it.
    const auto patience = [&] { return words.IsEmpty() ? s_DefaultPatience : words.Number(); };
    if (words.Peek().starts_with('/'))
    {
        // Built in a statement of its own: as an argument it might come after patience() had taken
        // its first word.
        Comparison comparison(words);
        return Expect(driver, std::move(comparison), patience());
    }

    const std::string name = words.Word();
    if (!driver.WaitUntil([&] { return driver.TapPoint(name).has_value(); }, patience()))
        throw std::runtime_error(WhyNotTappable(driver.Runtime(), name));
}

void ExpectShown(Driver& driver, const std::string& name, bool isShown)
{
    // Covers both failures: nothing found when it should be shown, and something found when it
    // should not. No frame runs first.
    if (FindShown(driver.Runtime().stage.Root(), name).empty() == isShown)
        throw std::runtime_error(fmt::format("\"{}\" is {}", name, isShown ? "not shown" : "shown"));
}

void Tap(Driver& driver, Words& words)
{
    if (Engine::ParseFloat(words.Peek()))
        driver.Tap(words.Point());
    else
        driver.Tap(words.Word());
}

void Drag(Driver& driver, Words& words)
{
    // Read beforehand, since the order in which arguments are evaluated is not fixed.
    const Vec2 from = words.Point();
    driver.Drag(from, words.Point());
}

void Restart(Driver& driver, Words& words)
{
    // Take() comes first so that the word is used up even when the game has quit. After "kill",
    // Start() drops the process without Runtime().Quit().
    if (!words.Take("kill") && driver.IsRunning())
        driver.Quit();
    driver.Start();
}

void Disk(Driver& driver, Words& words)
{
    const std::string state = words.Word();
    if (state != "full" && state != "free")
        throw std::runtime_error("a disk is either full or free");
    driver.SetDiskFull(state == "full");
}

// A command takes the words it needs, and RunLine() rejects what is left. Those that reach no
// Step(), such as expect, shown and clock, let no frame pass.
const std::map<std::string, void (*)(Driver&, Words&)> s_Commands{
    {"wait", [](Driver& driver, Words& words) { driver.Wait(words.Number()); }},
    {"until", Until},
    {"tap", Tap},
    {"drag", Drag},
    {"type", [](Driver& driver, Words& words) { driver.Type(words.Word()); }},
    {"back", [](Driver& driver, Words&) { driver.Press(Engine::Key::Back); }},
    {"f1", [](Driver& driver, Words&) { driver.Press(Engine::Key::F1); }},
    {"modal", [](Driver& driver,
                 Words& words) { driver.Application().Common().modalChanger.Push(static_cast<int>(words.Number())); }},
    {"away", [](Driver& driver, Words& words) { driver.GoAway(words.Number()); }},
    {"clock", [](Driver& driver, Words& words) { driver.MoveClock(words.Number()); }},
    {"disk", Disk},
    {"restart", Restart},
    {"shot", [](Driver& driver, Words& words) { Engine::WritePng(words.Word(), driver.Runtime().CaptureScreen()); }},
    {"tree", [](Driver& driver, Words&) { PrintTree(driver.Runtime().stage.Root(), std::cout); }},
    {"state", [](Driver& driver, Words&) { std::cout << driver.State() << '\n'; }},
    {"expect", [](Driver& driver, Words& words) { Expect(driver, Comparison(words), 0); }},
    {"shown", [](Driver& driver, Words& words) { ExpectShown(driver, words.Word(), true); }},
    {"hidden", [](Driver& driver, Words& words) { ExpectShown(driver, words.Word(), false); }},
    {"watch", [](Driver& driver, Words&) { driver.SetWatcher(std::make_unique<Watch>()); }},
    {"home", [](Driver& driver, Words&) { TheShopCanBeGotBackTo(driver); }},
    {"quit", [](Driver& driver, Words&) { driver.Quit(); }},
};
}

void RunLine(Driver& driver, const std::string& line)
{
    std::istringstream stream(line);
    std::string name;
    if (!(stream >> name) || name.starts_with('#'))
        return;

    const auto command = s_Commands.find(name);
    if (command == s_Commands.end())
        throw std::runtime_error("there is no command \"" + name + "\"");
    Words words(stream);
    command->second(driver, words);
    // Checked after the command has run, so its effects stand when this throws.
    if (!words.IsEmpty())
        throw std::runtime_error("too many words");
}

void RunScript(Driver& driver, std::istream& script, const std::string& name)
{
    int number = 0;
    for (std::string line; std::getline(script, line);)
    {
        // Blank lines and comments count too, so that the number matches the line in the file.
        ++number;
        try
        {
            RunLine(driver, line);
        }
        catch (const std::exception& failure)
        {
            throw Engine::ContentError(fmt::format("{}:{}", name, number), failure.what());
        }
    }
}
}
