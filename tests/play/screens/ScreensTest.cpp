/*
 * Takes the game through the tours of the screen table in six languages and fails for whatever the
 * inspection complains about. A Visitor owns one running game, started from the tour's scene and
 * save; for each screen it performs the steps, waits for the expected dialog, looks over what is
 * shown and then tries further texts. The screens of a tour share that run, so each begins where
 * the last one ended. Two more tests check the means themselves: that the table covers the dialogs
 * of both scenes, and that planted faults are noticed.
 */
#include "drive/Script.h"
#include "engine/platform/ImageFiles.h"
#include "play/ShopTest.h"
#include "play/screens/Inspection.h"
#include "play/screens/ScreenTable.h"

#include <nlohmann/json.hpp>

#include <regex>

namespace Kettlemoor
{
namespace
{
using namespace testing;

// What a player would have to wait long for, or be unlucky to see.
const std::map<std::string, void (*)(GameLifetimeScope&, const std::string&)> s_Cues{
    {"ring", [](auto& shop, auto&) { shop.delivery.ActiveDebug(); }},
    {"return", [](auto& shop, auto&) { shop.delivery.ResultDebug(); }},
    {"error", [](auto& shop, auto& key) { shop.errorModalRepository.errorMessageKey = key; }},
    {"question",
     [](auto& shop, auto&) {
         shop.frontEnd.confirmRepository.Set("", shop.base.localize.GetEntry("UI", "STR_QUIT_INFO"));
     }},
    {"review-after-ending", [](auto& shop, auto&) { shop.frontEnd.reviewModal.SetIsTitle(true); }},
    {"television",
     [](auto& shop, auto& reward) {
         // Any word but "fever" asks for stamina. The reward is drawn again until the wanted one
         // comes up.
         const AdRewardType wanted = reward == "fever" ? AdRewardType::Fever : AdRewardType::RecoverStamina;
         while (shop.rewardChecker.GetAdRewardType() != wanted)
             shop.rewardChecker.EnableReward();
     }},
    {"requests-done",
     [](auto& shop, auto&) {
         for (const RequestRamenData& request : shop.master.m_RequestRamenDataList)
             shop.requestRamenManager.GetSaveData(request.m_Id) = {request.m_Id, true, true, false};
     }},
    {"level-up", [](auto& shop, auto&) { shop.information.ShopLevelUp(); }},
    {"news",
     [](auto& shop, auto&) {
         shop.information.PlayFoodLevelUp(1);
         shop.information.PlayNewRecipe({2});
         shop.information.PlayNewCustomer(3);
         shop.information.PlayNewStory(shop.master.m_StoryTriggerDataList.front());
         shop.information.PlayRequestRamenReceip(shop.master.m_RequestRamenDataList.front());
     }},
};

// getenv returns null for a variable that is not set, and a std::string must not be made from
// null. Callers cannot tell unset from empty, and treat both as off.
std::string Environment(const char* name)
{
    const char* const value = std::getenv(name);
    return value ? value : "";
}

// Walks through the screens of a tour in one language.
class Visitor
{
public:
    Visitor(const Tour& tour, const std::string& language) : m_Language(language), m_Driver(OptionsFor(tour)) {}

    Drive::Driver& driver() { return m_Driver; }
    Node& Root() { return m_Driver.Runtime().stage.Root(); }

    std::set<std::string> Visit(const Screen& screen)
    {
        // The fit steps are held back until the screen has been reached and looked over, since
        // they need their label to be shown and they change its text.
        for (const std::string& step : screen.steps)
            if (!step.starts_with("fit "))
                Take(step);
        // For a screen with dialog 4 this runs "until /dialog == 4", so the steps themselves need
        // not wait for the dialog.
        Take(fmt::format("until /dialog == {}", screen.dialog));
        // For the entrance to end.
        m_Driver.Wait(0.6f);
        // Taken before the fit steps, so that the picture holds the texts that belong there. The
        // language in the name keeps the runs from overwriting each other's pictures.
        if (const std::string folder = Environment("BROTHWYNNE_SCREENSHOTS"); !folder.empty())
        {
            Engine::Files::MakeFolder(folder);
            Engine::WritePng(fmt::format("{}/{}.{}.png", folder, screen.name, m_Language),
                             m_Driver.Runtime().CaptureScreen());
        }

        Inspection inspection;
        inspection.LookOver(Root());
        for (const std::string& step : screen.steps)
            if (step.starts_with("fit "))
                TryTexts(step, inspection);
        // One more frame, so that an error logged because of the last texts is thrown here and
        // counted against this screen.
        m_Driver.Step();
        return inspection.Complaints();
    }

private:
    Drive::Options OptionsFor(const Tour& tour) const
    {
        Drive::Options options{
            .folders = {Engine::SystemFolders::Assets("brothwynne"), m_Folder.Path(), m_Folder.Path("cache")},
            .application = {.firstScene = tour.scene, .debug = true},
            .locale = m_Language,
            .fps = 5};
        // Expects a size such as 1080x1920. When the variable is not set nothing matches, and the
        // default size stays.
        std::sscanf(Environment("BROTHWYNNE_WINDOW").c_str(), "%fx%f", &options.size.x, &options.size.y);
        if (tour.save.empty())
            return options;

        auto save = nlohmann::json::parse(Engine::Files::Read(BROTHWYNNE_SOURCE_DIR "/tests/play/saves/" + tour.save));
        // The pointer has to lead to a value that exists, because at throws instead of adding one.
        // The new value is parsed as JSON, so a text needs its quotes.
        for (const auto& [pointer, value] : tour.changes)
            save.at(nlohmann::json::json_pointer(pointer)) = nlohmann::json::parse(value);
        options.save = save.dump();
        return options;
    }

    void Take(const std::string& step)
    {
        std::string command, subject, detail;
        std::istringstream(step) >> command >> subject >> detail;
        if (command == "cue")
        {
            // Null outside the shop scene, where a cue has nothing to act on. A cue that is not in
            // the table makes at throw.
            GameLifetimeScope* const shop = m_Driver.Application().Game();
            return shop ? s_Cues.at(subject)(*shop, detail) : throw std::runtime_error("cues are for the shop");
        }
        if (command == "see")
        {
            // The result of the wait is dropped, because the shown step that follows gives the
            // verdict.
            m_Driver.WaitUntil([&] { return !Drive::FindShown(Root(), subject).empty(); }, 30);
            return Take("shown " + subject);
        }
        // The back key does nothing while a dialog comes or goes.
        if (command == "back")
            m_Driver.Wait(0.6f);
        // A plain tap first waits for its target. Like the back key, it then goes on to RunLine,
        // which does the actual tapping.
        if (command == "tap" && detail.empty())
            Take("until " + subject);
        Drive::RunLine(m_Driver, step);
    }

    // Puts each text in the label in turn, since some boxes grow with what they hold.
    void TryTexts(const std::string& step, Inspection& inspection)
    {
        std::string command, name, table, keys;
        std::istringstream(step) >> command >> name >> table >> keys;
        Take("shown " + name);
        // If several nodes go by this name, only the first is tried.
        auto& label = Drive::FindShown(Root(), name).front()->As<Label>();
        const std::string original = label.Text();
        const std::regex pattern(keys);
        int tried = 0;
        for (const auto& [key, text] : m_Driver.Runtime().strings.Table(table))
        {
            // The whole key has to match: STR_A takes only that key, while STR_A.* also takes
            // STR_AB.
            if (!std::regex_match(key, pattern))
                continue;
            label.SetText(text);
            inspection.Read(label);
            ++tried;
        }
        // Later screens of the tour meet the same label, so it gets its own text back.
        label.SetText(original);
        // A pattern that matches no key would otherwise pass without having tried anything.
        EXPECT_GT(tried, 0) << step;
    }

    // The order of these members matters. They are built from top to bottom, and OptionsFor, which
    // prepares the driver, already uses the language and the folder. They are destroyed in
    // reverse, so the folder outlasts the game that runs in it.
    const std::string m_Language;
    TemporaryFolder m_Folder;
    Drive::Driver m_Driver;
};

using Screens = TestWithParam<std::tuple<std::size_t, std::string>>;

TEST_P(Screens, CanBeRead)
{
    const auto& [number, language] = GetParam();
    const Tour tour = ReadTours().at(number);
    Visitor visitor(tour, language);
    // In the wrong language the rest could pass without having checked the texts it is meant for.
    ASSERT_EQ(visitor.driver().Runtime().strings.Locale(), language);
    for (const Screen& screen : tour.screens)
    {
        std::set<std::string> complaints;
        // An exception ends the tour, since the next screen could not be reached from here.
        // Complaints only add failures, and the tour goes on.
        ASSERT_NO_THROW(complaints = visitor.Visit(screen)) << screen.name;
        for (const std::string& complaint : complaints)
            ADD_FAILURE() << screen.name << ": " << complaint;
    }
}

// The table is read while the tests are being registered, and a test knows its tour only by its
// position, which is why the tour is looked up again for the name.
INSTANTIATE_TEST_SUITE_P(Tour, Screens,
                         Combine(Range<std::size_t>(0, ReadTours().size()),
                                 Values("en", "ja", "ko", "zh-CN", "zh-TW", "id")),
                         [](const auto& info) {
                             std::string language = std::get<1>(info.param);
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so zh-CN becomes zhCN. The tour names have to keep to that
                             // as well.
                             std::erase(language, '-');
                             return ReadTours().at(std::get<0>(info.param)).name + "_" + language;
                         });

TEST(ScreenTable, HasEveryDialogOfBothScenes)
{
    for (const std::string scene : {"Title", "Game"})
    {
        std::set<int> listed;
        for (const Tour& tour : ReadTours())
            for (const Screen& screen : tour.screens)
                if (tour.scene == scene)
                    listed.insert(screen.dialog);

        Visitor visitor({.scene = scene}, "en");
        visitor.driver().Step();
        const auto& dialogs = visitor.driver().Application().Common().dialogs.modalList;
        // With an empty list the loop below would pass without comparing anything.
        EXPECT_THAT(dialogs, Not(IsEmpty()));
        for (const Pendral::IModal* dialog : dialogs)
            EXPECT_THAT(listed, Contains(dialog->selfIndex().value)) << scene;
    }
}

TEST(ScreenInspection, FindsPlantedFaults)
{
    const std::pair<const char*, std::function<void(Label&)>> faults[] = {
        {"overflows", [](Label& label) { label.SetText(std::string(90, 'm')); }},
        {"not yet words", [](Label& label) { label.SetText("{0}"); }},
        {"sticks out", [](Label& label) { label.GetNode().scale = {3, 3}; }},
        {"outside the window", [](Label& label) { label.GetNode().position.x = 600; }},
        {"a target of", [](Label& label) { label.GetNode().Parent()->SetSize({640, 80}); }},
        {"logged an error", [](Label& label) { label.Bind("UI", "STR_UNWRITTEN"); }},
        {"logged an error", [](Label& label) { label.SetText("\U000f0000"); }},
        {"logged an error", [](Label& label) { label.SetText("<sprite=77>"); }},
    };
    for (const auto& [complaint, plant] : faults)
    {
        // A new game for each fault, so that the one before cannot be what is found.
        Visitor visitor({.scene = "Title"}, "en");
        // The screen must be free of complaints first; only then does a complaint after planting
        // prove that the fault was noticed.
        ASSERT_THAT(visitor.Visit({.steps = {"until TitleView/m_StartButton"}}), IsEmpty());
        plant(Drive::FindShown(visitor.Root(), "TitleView/m_StartButton/Label").at(0)->As<Label>());
        try
        {
            // Some faults end up as complaints, while others make the game log an error, which the
            // driver throws. Both are compared with the same expected words.
            EXPECT_THAT(visitor.Visit({}), Contains(HasSubstr(complaint)));
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_THAT(error.what(), HasSubstr(complaint));
        }
    }
}
}
}
