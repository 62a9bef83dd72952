/*
 * Fills a row with a dish and its ingredient and switches between the two buttons for them. The
 * row starts in the state its data gives, and OpenIngredient later moves it to the open state with
 * an animation and particles.
 */
#include "ramen/pickers/IngredientContent.h"

#include "engine/animation/Particles.h"
#include "foundation/LoadUtility.h"

namespace Kettlemoor
{
IngredientContent::IngredientContent(Node& node, const IngredientViewData& data)
    : Component(node), m_Id(data.m_IngredientData.m_Id), m_Type(data.m_RecipeViewData.m_MasterData.m_FoodType)
{
    // The row carries two ids: the dish's, used for the food icon and name, and the ingredient's
    // in m_Id, which names the node and picks the other icon.
    const int foodId = data.m_RecipeViewData.m_MasterData.m_Id;
    node.SetName(Format("Ingredient{0}", m_Id));
    LoadUtility::LoadFoodIcon(Part<Image>("m_FoodIcon"), foodId);
    Part<Label>("m_FoodName").Bind("Food", FoodMasterData::NameKeyOf(foodId));
    Part("m_TypeIconList").ShowOnly(ToString(m_Type));

    LoadUtility::LoadGuzaiIcon(Part<Image>("m_GuzaiIcon"), m_Id);
    Part<Label>("m_GuzaiName").Bind("Guzai", data.m_IngredientData.m_IngredientName);
    Part("m_NgMask").SetActive(data.m_Enable);
    // Sets the starting state without the animation, so an ingredient opened earlier does not play
    // its opening again whenever the list is built.
    ShowOpen(data.m_IngredientData.m_IsOpen);
}

void IngredientContent::OpenIngredient()
{
    ShowOpen(true);
    GetNode().As<Animator>().Play("GuzaiGet");
    Part<Particles>("m_GetParticleSystem").Play();
}

void IngredientContent::ShowOpen(bool isOpen)
{
    // Exactly one of the two buttons is active at a time, so a tap either opens the ingredient or
    // chooses it.
    m_SelectButton.SetActive(isOpen);
    m_OpenButton.SetActive(!isOpen);
}
}
