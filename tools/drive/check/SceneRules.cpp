/*
 * Builds the shop scene and a guest for each customer who can enter, then checks their node trees
 * against what the game expects of them: routes, seats, dish piles, facilities, hidden parts and
 * taps. CheckScene puts each build and its rules in one Report::Attempt, so a template that lacks
 * a part costs only its own remaining rules. Breaches name the source of the node at fault, or the
 * seat or master record concerned. The nodes are examined as freshly built, so the rules speak of
 * the state at the start.
 */
#include "drive/check/Check.h"
#include "engine/Runtime.h"
#include "engine/core/Strings.h"
#include "engine/scene/Prototype.h"
#include "engine/ui/Button.h"
#include "foundation/FoodTypeFilter.h"

namespace Drive
{
using namespace Kettlemoor;

namespace
{
// In world units.
constexpr float s_DoorReach = 2.5f;
// How far the last way point may lie from the point where the guest sits.
constexpr float s_StoolReach = 0.5f;
// Every stretch takes a second, so this is how much a guest's pace may vary.
constexpr float s_PaceRatioMax = 2.5f;

// Names the place where the node was written, so a fault in a shared part gives the same text for
// each user of it, and Report keeps it once.
Report::Place PlaceOf(const Node& node, Report& report)
{
    return report.File(node.Source().where);
}

void CheckHidden(const Node& root, std::initializer_list<const char*> ids, Report& report)
{
    for (const char* id : ids)
        PlaceOf(root.Get(id), report).Require(!root.Get(id).IsActive(), fmt::format("{} starts hidden", id));
}

bool IsButton(const Node& node)
{
    return node.FindComponent<Engine::Button>() != nullptr;
}

// An inactive node hides its whole subtree from taps, so the search stops there. Otherwise one
// button or blocker anywhere below is enough.
bool TakesTaps(const Node& node)
{
    return node.IsActive() &&
           (node.blocksTaps || IsButton(node) ||
            std::ranges::any_of(node.Children(), [](const auto& child) { return TakesTaps(*child); }));
}

// Takes the way points in the order that FindAll gives them, as the path from the street to the
// seat.
void CheckRoute(const Node& seat, Vec2 door, const Report::Place& place)
{
    std::vector<Vec2> route;
    for (Node* point : seat.FindAll("WayPoint"))
        route.push_back(point->WorldPosition());
    // front() and back() below need points to read, and a single point makes no way.
    if (!place.Require(route.size() >= 2, "it has way points"))
        return;

    const auto isAtDoor = [door](Vec2 point) { return (point - door).Length() <= s_DoorReach; };
    const Vec2 sitPoint = seat.Get("m_SitPoint").WorldPosition();
    // The first point must lie more than 2.5 units from the door, some point within 2.5 of it, and
    // the last within 0.5 of the sitting point.
    place.Require(!isAtDoor(route.front()) && std::ranges::any_of(route, isAtDoor) &&
                      (route.back() - sitPoint).Length() <= s_StoolReach,
                  "its way leads from the street, through the door, to the seat");
    place.Require(!isAtDoor(sitPoint), "its guest sits too far from the door to hold it open");

    // A point that is given twice only changes the drawing order.
    route.erase(std::unique(route.begin(), route.end()), route.end());
    // Repeated neighbours are gone by now; one left in would give a stretch of 0, and no positive
    // stretch could pass against that.
    std::vector<float> stretches;
    for (std::size_t index = 1; index < route.size(); ++index)
        stretches.push_back((route[index] - route[index - 1]).Length());
    // Stretches of 1, 2 and 2.5 pass, as 2.5 is no more than 2.5 times 1, while 1 and 3 do not. If
    // all points coincide there are no stretches, and max and min must not be asked about an empty
    // list.
    place.Require(stretches.empty() || std::ranges::max(stretches) <= s_PaceRatioMax * std::ranges::min(stretches),
                  "its way points are evenly spaced");
}

// Expects one set of pictures per kind of pile, and among them one whose food type is Empty, which
// serves as the default.
void CheckPile(const Node& dish, const Report::Place& place)
{
    bool hasDefault = false;
    for (const Node* set : dish.FindAll("DishWashSprite"))
    {
        const std::vector<std::string_view> sprites = Engine::Split(set->Source().Text("m_DishSpriteList"));
        const auto exists = [&](std::string_view sprite) { return dish.GetRuntime().sprites.Find(sprite) != nullptr; };
        // all_of is true for an empty list, so the list has to be tested for emptiness separately.
        place.Require(!sprites.empty() && std::ranges::all_of(sprites, exists), "each kind of pile has its pictures");
        hasDefault |= FoodTypeOf(*set) == FoodType::Empty;
    }
    place.Require(hasDefault, "it has a default pile");

    // The button belongs to the node above the picture. Asking that the whole dish takes no taps
    // means that the pile, or something above it up to the dish, starts inactive.
    const Node& pile = *dish.Get("m_DishSpriteRender").Parent();
    place.Require(IsButton(pile) && !TakesTaps(dish), "its pile starts hidden, and takes taps only while it is shown");
}

void CheckSeat(const Node& seat, Vec2 door, const Report::Place& place)
{
    CheckRoute(seat, door, place);
    CheckPile(seat.Get("m_Dish"), place);
    place.Require(seat.FindAll("FoodPoint").size() == 3, "it has three food points");
    for (const char* id : {"WayPoint", "m_SitPoint", "FoodPoint"})
        for (const Node* point : seat.FindAll(id))
            place.Require(point->sortingOrder.has_value(), fmt::format("each {} has a drawing order", id));
}

void CheckSeats(const MasterData& master, const Node& scene, Report& report)
{
    std::vector<int> numbers;
    for (const Node* seat : scene.FindAll("SeatObjectManager/Seat"))
    {
        numbers.push_back(seat->Source().Integer("m_Id"));
        // The number just read is the last in the list, and it names the seat in the breaches.
        CheckSeat(*seat, scene.Get("m_Door").WorldPosition(),
                  report.File(fmt::format("views/customers/seats/ShopSeats.xml, seat {}", numbers.back())));
    }

    std::vector<int> forSale;
    // The effect is part of the loop's condition, so a facility that is not for seats adds
    // nothing. Two seat facilities with 2 and 3 seats give the numbers 1 to 5.
    for (const FacilityData& facility : master.m_FacilityDataList)
        for (int seat = 0; facility.m_Effect == FacilityEffect::CustomerSeat && seat < facility.m_Int; ++seat)
            forSale.push_back(static_cast<int>(forSale.size()) + 1);
    // The seats may stand in any order, but a gap or a repeat fails: for 1 to 3, {2, 1, 3} passes
    // and {1, 1, 3} does not.
    report.Asset("Facility")
        .Require(std::ranges::is_permutation(numbers, forSale),
                 fmt::format("the shop has one seat for each number from 1 to {}, and no other", forSale.size()));
}

void CheckFacilities(const MasterData& master, const Node& scene, Report& report)
{
    const std::vector<Node*> objects = scene.FindAll("FacilityObjectManager/Facility");
    for (const FacilityData& facility : master.m_FacilityDataList)
    {
        // The object has to match both the effect's name and its effect id, and to have an
        // m_Object.
        const auto showsIt = [&](const Node* object) {
            return object->Source().Text("m_effect") == ToString(facility.m_Effect) &&
                   object->Source().Integer("m_Id", -1) == facility.m_EffectId && object->Find("m_Object");
        };
        report.Record("Facility", facility.m_Id)
            .Require(std::ranges::any_of(objects, showsIt), "something appears in the shop for it");
    }
}

void CheckRoom(const MasterData& master, const Node& scene, Report& report)
{
    CheckSeats(master, scene, report);
    CheckFacilities(master, scene, report);
    CheckHidden(scene, {"m_Wash", "m_WashPromptText", "m_DisableAddDishText", "m_StoryIcon"}, report);
    // Climbs from the guests' parent until a world node or the root is passed; the world node
    // itself is not judged. An offset, scale or rotation on any node in between would carry over
    // to the guests below it.
    for (const Node* floor = &scene.Get("PlayArea/m_Customer"); floor && !floor->isWorld; floor = floor->Parent())
        PlaceOf(*floor, report)
            .Require(floor->position == Vec2() && floor->scale == Vec2{1, 1} && floor->rotation == 0,
                     "what the guests hang from has no offset, scale or rotation");
}

void CheckGuest(Node& guest, Report& report)
{
    // A look is a prototype, so a copy is made inside the guest and that copy is examined. This is
    // why the guest is not const.
    for (Node* look : guest.FindAll("Look"))
        CheckHidden(look->As<Engine::Prototype>().Copy(guest), {"m_Bad"}, report);
    CheckHidden(guest, {"m_HintParent", "m_Order", "m_Payment", "m_Story", "m_RequestRamen", "m_EatBar"}, report);
    // What blocks a tap hands it to the button that it is in.
    for (const char* id : {"TapArea", "m_Order", "m_Payment", "m_Story", "m_RequestRamen"})
        PlaceOf(guest.Get(id), report)
            .Require(IsButton(guest) && guest.Get(id).blocksTaps, fmt::format("a tap on {} reaches the guest", id));
}
}

void CheckScene(const MasterData& master, Engine::Runtime& runtime, Report& report)
{
    // Each call adds a new tree to the scene layer, and the reference points into that tree.
    const auto build = [&](const std::string& address) -> Node& {
        return runtime.templates.Instantiate(address, runtime.stage.SceneLayer());
    };
    report.Attempt([&] { CheckRoom(master, build("GameScene"), report); });
    for (const CustomerMasterData& customer : master.m_CustomerDataList)
    {
        // The number is padded to two digits: id 7 gives Customer07, and 12 gives Customer12.
        const std::string address = fmt::format("Customer{:02}", customer.m_Id);
        // A customer who cannot enter needs no template. For the others, a missing template is
        // reported against the record, and nothing is built.
        if (customer.m_CanEntry &&
            report.Record("Customer", customer.m_Id).Require(runtime.templates.Has(address), "a guest has a template"))
            report.Attempt([&] { CheckGuest(build(address), report); });
    }
}
}
