/*
 * Checks the order of a frame and the life of scenes and nodes by having them write into one
 * diary. Street is a scene and Diarist a component on its root; the factory set in Frame builds
 * both for a loaded scene. Enter loads a scene, wipes the diary and hands the scene back, so a
 * test sees only what follows.
 */
#include "engine/ui/Button.h"
#include "support/Sandbox.h"

namespace Engine
{
namespace
{
using namespace testing;

using Diary = std::vector<std::string>;

struct Diarist : Component
{
    Diarist(Node& node, Diary& pages) : Component(node), diary(pages) {}
    ~Diarist() override { diary.push_back("view freed"); }

    void Start() override { diary.push_back("start"); }
    void Update() override { diary.push_back("update"); }
    void Animate() override { diary.push_back("animate"); }
    void OnDisable() override { diary.push_back("view hidden"); }

    Task<> Follow()
    {
        co_await NextFrame();
        diary.push_back("task");
        co_await EndOfFrame();
        diary.push_back("end of frame");
    }

    Diary& diary;
};

struct Street : Scene, Owner
{
    Street(Node& root, Diary& pages) : runtime(root.GetRuntime()), diary(pages), view(root.Add<Diarist>(pages))
    {
        diary.push_back("built " + runtime.SceneName());
        runtime.services.Provide(*this);
        // A load asked for while the scene is being built waits for the next frame, so Detour is
        // finished and entered first.
        if (runtime.SceneName() == "Detour")
            runtime.LoadScene("Home");
    }

    ~Street() override { diary.push_back("scope gone"); }
    void Tick() override { diary.push_back("tick"); }

    Task<> Leave()
    {
        co_await EndOfFrame();
        // LoadScene only leaves a request here, so the next line still runs; the scene and this
        // task are gone before another frame could resume it.
        runtime.LoadScene("Home");
        diary.push_back("asked");
        co_await NextFrame();
        diary.push_back("resumed");
    }

    Runtime& runtime;
    Diary& diary;
    Diarist& view;
};

struct Frame : Test
{
    Frame()
    {
        box.runtime.SetSceneFactory([this](auto&, Node& root) { return std::make_unique<Street>(root, diary); });
    }

    Street& Enter(std::string name)
    {
        box.runtime.LoadScene(std::move(name));
        diary.clear();
        return box.runtime.services.Get<Street>();
    }

    // Declared before box because scenes and views write to it from their destructors, when box
    // goes.
    Diary diary;
    Sandbox box{{{"views/Coin.xml", R"(<node><button id="Face" size="100"/></node>)"}}};
};

TEST_F(Frame, RunsItsStepsInOrder)
{
    Enter("Shop").view.Follow().Forget();
    box.runtime.Frame(0.1f, [this] { diary.push_back("draw"); });
    EXPECT_THAT(diary, ElementsAre("start", "task", "tick", "update", "animate", "draw", "end of frame"));
}

TEST_F(Frame, ASceneIsReplacedFromItsOwnTaskAndIsGoneBeforeTheNextIsBuilt)
{
    Enter("Shop").Leave().Forget();
    // The draw step clears the diary, leaving just what comes after it: the old scene goes whole,
    // scope before view, and then Home is built.
    box.runtime.Frame(0.1f, [this] { diary.clear(); });
    EXPECT_THAT(diary, ElementsAre("asked", "view hidden", "scope gone", "view freed", "built Home"));
    box.Step(2);
    EXPECT_THAT(diary, Not(Contains("resumed")));
    box.runtime.UnloadScene();
    EXPECT_THROW(box.runtime.services.Get<Street>(), std::logic_error);
}

TEST_F(Frame, ASceneMayAskForTheNextWhileItIsBeingBuilt)
{
    Enter("Detour");
    EXPECT_EQ(box.runtime.SceneName(), "Detour");
    box.Step();
    EXPECT_EQ(box.runtime.SceneName(), "Home");
}

TEST_F(Frame, ANodeIsDestroyedInItsOwnTapHandlerEvenOneThatThrows)
{
    Node& coin = box.Show("Coin");
    Diarist& view = coin.Add<Diarist>(diary);
    const Handle<Node> face = coin.Get("Face");
    face->As<Button>().onClick().Subscribe(view, [&] {
        face->Destroy();
        coin.Destroy();
        // Destroy has already emptied the handle and hidden the view, but the node is freed only
        // in a later step, so the name of coin can still be read here.
        diary.push_back(face ? "held" : "let go of " + coin.Name());
        throw std::runtime_error("dropped");
    });
    box.Click(designSize / 2);
    box.Tap("Face");
    box.Step();
    EXPECT_THAT(diary, ElementsAre("view hidden", "let go of Coin", "view freed"));
    EXPECT_EQ(box.TakeErrors(), 1);
}
}
}
